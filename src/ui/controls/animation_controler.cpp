#include "ui/controls/animation_controler.h"

#include <utility>

REGISTER_COMPONENT(AnimationControler);

// Both call a copy, because a callback often replaces itself.

void AnimationControler::OnAnimationStart() {
  m_IsFinish = false;
  if (const auto callback = m_onAnimationStartCallback) callback();
}

void AnimationControler::OnAnimationFinish() {
  m_IsFinish = true;
  if (const auto callback = m_onAnimationFinishCallback) callback();
}
