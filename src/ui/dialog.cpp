#include "ui/dialog.h"

#include <utility>

#include "platform/base/log.h"
#include "ui/back_button_manager.h"

void Dialog::OnStart() { BackButtonManager::Instance()->AddList(node()); }

void Dialog::Finish(int result) {
  if (m_callback) platform::Guard("a dialog's callback", [&] { Callback{m_callback}(this, result); });
  if (!mIsClose || !node()) return;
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

void Dialog::Gone() {
  for (const auto& action : std::exchange(m_whenGone, {})) platform::Guard("a dialog's going", action);
}
