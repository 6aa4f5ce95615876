#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/dialog_kind.h"

// The base of every dialog. DialogManager opens it; it ends itself with Finish.
class Dialog : public platform::Component {
 public:
  using Callback = std::function<void(Ref<Dialog> dialog, int result)>;

  // Called by the manager once the dialog has its slot.
  virtual void Enter() {}
  void OnStart() override;
  // Answers the opener, and closes unless `mIsClose` is clear.
  virtual void Finish(int result);

  void SetCallback(Callback callback) { m_callback = std::move(callback); }
  void SetClose(bool is_close) { mIsClose = is_close; }
  DialogKind CallType() const { return m_callType; }

  Callback m_callback;
  DialogKind m_callType = DialogKind::System;
  bool mIsClose = true;

 protected:
  // Runs the action when the back key is pressed and this dialog is on top. Call it every frame.
  void OnBackKey(const std::function<void()>& action);

  COMPONENT(Dialog)
};
