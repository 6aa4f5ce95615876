#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/dialog_kind_forward.h"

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
  // Runs the action once when the dialog goes, answered (a button, the back key) or put away by the manager (as on
  // the way back to the title), and not when the game itself ends: for what must know that the player has had it
  // before him. A null window runs nothing.
  static void WhenGone(const Ref<Node>& window, std::function<void()> action);
  // Runs the action once when the dialog has stood whole in sight for a glance (opened, and the screen not black), or
  // when it goes before that: for what the player has had before him once he could read it. A null window runs
  // nothing.
  static void WhenSeen(const Ref<Node>& window, std::function<void()> action);
  // Runs what waits for the dialog's going, once.
  void Gone();
  void SetClose(bool is_close) { mIsClose = is_close; }
  DialogKind CallType() const { return m_callType; }

  Callback m_callback;
  DialogKind m_callType{};  // The first kind, System, until the manager sets it.
  bool mIsClose = true;

 protected:
  // Runs the action when the back key is pressed and this dialog is on top. Call it every frame.
  void OnBackKey(const std::function<void()>& action);
  // A frame of a dialog that opens at once, by its status (an enum with None, In, Normal and Out): it opens, then the
  // back key runs `back` (none without it), and once it is out it answers `result`.
  template <class Status>
  void StepOpenAtOnce(Status& state, int result, const std::function<void()>& back) {
    switch (state) {
      case Status::In:
        state = Status::Normal;
        break;
      case Status::Normal:
        if (back) OnBackKey(back);
        break;
      case Status::Out:
        state = Status::None;
        Finish(result);
        break;
      default:
        break;
    }
  }

 private:
  std::vector<std::function<void()>> m_whenGone;

  COMPONENT(Dialog)
};

// Runs its action once, when its node has stood drawn whole for a glance: active, with nothing above it faded, and the
// screen neither black nor fading.
class SightWatch final : public platform::Component {
 public:
  std::function<void()> mAction;

  void OnStep() override;

 private:
  float m_inSightSince = -1;

  COMPONENT(SightWatch)
};
