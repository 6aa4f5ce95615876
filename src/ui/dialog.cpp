/*
 * Ends dialogs and runs what waits on them. Finish answers the opener first, then runs the waiting
 * actions, leaves the back button's list and destroys the node; SightWatch times how long a dialog
 * has been in full view.
 */
#include "ui/dialog.h"

#include <memory>
#include <utility>

#include "platform/base/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input.h"
#include "ui/back_button_manager.h"
#include "ui/fader.h"

REGISTER_COMPONENT(SightWatch);

void Dialog::OnStart() { BackButtonManager::Instance()->AddList(node()); }

void Dialog::Finish(int result) {
  // A copy is called, so the callback may set another one while it runs.
  if (m_callback) platform::Guard("a dialog's callback", [&] { Callback{m_callback}(this, result); });
  // Tested after the callback, which may itself have changed either.
  if (!mIsClose || !node()) return;
  // A tap made on it that has not reached it yet is for nothing once it has gone (Input::WentFromFront); the dialog
  // manager also gives the shade of the dialogs that it opens, before their opener hears.
  platform::Input::WentFromFront({node()});
  Gone();
  BackButtonManager::Instance()->DeleteList(node());
  node()->Destroy();
}

void Dialog::OnBackKey(const std::function<void()>& action) {
  BackButtonManager::Instance()->BackButtonProc(node(), action);
}

void Dialog::WhenGone(const Ref<Node>& window, std::function<void()> action) {
  const Ref<Dialog> dialog = window ? window->Get<Dialog>() : nullptr;
  if (dialog) dialog->m_whenGone.push_back(std::move(action));
}

void Dialog::WhenSeen(const Ref<Node>& window, std::function<void()> action) {
  if (!window || !window->Get<Dialog>()) return;
  // Two copies of this are handed out; the shared flag lets only the first of them act.
  auto once = [ran = std::make_shared<bool>(false), action = std::move(action)] {
    if (!std::exchange(*ran, true)) action();
  };
  window->Add<SightWatch>()->mAction = once;
  WhenGone(window, std::move(once));
}

void SightWatch::OnStep() {
  if (!mAction) return;
  const float now = platform::Time::RealNow();
  const bool screen_shows = !Fader::IsInstance() || Fader::Instance()->GetState() == FaderState::FADE_NONE;
  if (!node()->IsActiveInTree() || !screen_shows || platform::CanvasGroup::AlphaOf(*node()) < 0.99f) {
    // Any loss of sight starts the glance over.
    m_inSightSince = -1;
    return;
  }
  if (m_inSightSince < 0) m_inSightSince = now;
  if (now - m_inSightSince < platform::Input::kFirstGlance) return;
  platform::Guard("a dialog seen", std::exchange(mAction, nullptr));
}

void Dialog::Gone() {
  // The list is emptied first, so an action may add another without disturbing this loop.
  for (const auto& action : std::exchange(m_whenGone, {})) platform::Guard("a dialog's going", action);
}
