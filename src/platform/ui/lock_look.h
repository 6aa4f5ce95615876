#pragma once

#include "platform/scene/component.h"
#include "platform/ui/control.h"

namespace platform {

// What stands among controls and reads as one of them, though it takes no tap, as a figure of what the club holds in a
// pill beside buttons of the same shape: under a clear shade, which takes every tap beneath it and shows the controls
// there with their locked look, it takes that look with them, so that a screen that waits looks locked as a whole and
// not as a few dim buttons among bright figures. Inside a control it follows that control's look and none of its own.
class LockLook final : public Component {
 public:
  Color disabled_tint = Control::kDisabledTint;

  bool ShowsLocked() const;
  // Shows the look of every one again, once a clear shade has come or gone.
  static void RefreshEvery();

  void OnEnable() override { Refresh(); }
  void OnDisable() override;
  void OnFieldsChanged() override { Refresh(); }
  void Refresh();

 private:
  Color shown_tint_ = Color::White();

  COMPONENT(LockLook, OPTIONAL(disabled_tint))
};

}  // namespace platform
