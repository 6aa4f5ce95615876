// Shows the current NativeAlert above everything else.

#include "platform/device/native_alert.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/input.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// Show fills a freshly made view once; a later change of the alert is met by a new view, not by a
// second call.
class AlertView final : public Component {
 public:
  void Show(const NativeAlert& alert) {
    title->SetText(alert.title);
    message->SetText(alert.message);
    for (int i = 0; i < std::ssize(alert.buttons); ++i) {
      // The button field serves as a template: each copy goes under the same parent and is
      // activated explicitly, so the template itself can stay inactive.
      const Ref<Node> copy = button->Clone(button->parent());
      copy->SetActive(true);
      copy->GetInChildren<Text>()->SetText(alert.buttons[i].label);
      // The index is captured by value because the handler outlives the loop.
      copy->Get<Button>()->on_click.Add([i] { NativeAlert::Press(i); });
    }
  }

  void OnStep() override {
    if (Input::BackKeyFed()) NativeAlert::Cancel();
  }

 private:
  Ref<Text> title, message;
  Ref<Node> button;

  COMPONENT(AlertView, FIELDS(title, message, button))
};

void FollowAlerts() {
  static int revision = 0;
  static Ref<Node> view;
  const int latest = NativeAlert::Revision();
  if (latest == revision) return;
  // Recorded before the early return below, so an alert that has gone away is handled once and not
  // again each frame.
  revision = latest;
  if (view) view->DestroyNow();
  const std::optional<NativeAlert> alert = NativeAlert::Current();
  if (!alert) return;
  view = Instantiate("Common/SystemAlert");
  view->KeepAcrossScenes();
  view->Get<AlertView>()->Show(*alert);
}

[[maybe_unused]] const bool hooked = World::AddPhaseHook(World::Phase::Input, &FollowAlerts);

}  // namespace

REGISTER_COMPONENT(AlertView);

}  // namespace platform
