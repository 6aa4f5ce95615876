#include "ui/controls/slide_icon_panel.h"

#include "platform/scene/animator.h"
#include "ui/controls/animation_controler.h"

REGISTER_COMPONENT(SlideIconPanel);

// One that starts out inactive wakes in the middle of its first SlideIn.
void SlideIconPanel::awake() {
  if (!m_disp) node()->SetActive(false);
}

void SlideIconPanel::SlideIn() {
  m_disp = true;
  node()->SetActive(true);
  Slide(State::IN, "In");
}

void SlideIconPanel::SlideOut() {
  m_disp = false;
  if (node()->active()) Slide(State::OUT, "Out");
}

void SlideIconPanel::Slide(State state, const char* trigger) {
  m_state = state;
  if (const auto controller = Get<AnimationControler>()) controller->m_IsFinish = false;
  if (const auto animator = Get<platform::Animator>()) {
    // Of two slides asked for in one frame, the later one counts.
    for (const char* stale : {"In", "Out"}) animator->ResetTrigger(stale);
    animator->SetTrigger(trigger);
  }
}

void SlideIconPanel::OnStep() {
  const auto controller = Get<AnimationControler>();
  if (m_state == State::WAIT || (controller && !controller->m_IsFinish)) return;
  if (m_state == State::OUT && !m_disp) node()->SetActive(false);
  m_state = State::WAIT;
}

Task SlideIconPanel::ObjAnim(Ref<Node> obj, Ref<Node> drag) {
  co_await IconPanel::ObjAnim(obj, drag);
  if (!m_disp) SlideOut();
}
