#pragma once

#include "ui/controls/icon_panel.h"

// A drop target that slides in while it is needed. Its animator has the triggers "In" and "Out", and reports their ends
// to an AnimationControler.
class SlideIconPanel : public IconPanel {
 public:
  MEMBER_ENUM(State, IN, WAIT, OUT);

  void SlideIn();
  void SlideOut();
  Task ObjAnim(Ref<Node> obj, Ref<Node> drag) override;
  void OnStep() override;

 protected:
  void awake() override;

  bool m_disp = false;
  State m_state = State::WAIT;

 private:
  void Slide(State state, const char* trigger);

  COMPONENT(SlideIconPanel, HANDLERS(SlideIn, SlideOut))
};
