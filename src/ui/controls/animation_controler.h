#pragma once

#include <functional>

#include "platform/scene/component.h"

// Passes the start and end events of its node's animations on to code.
class AnimationControler : public platform::Component {
 public:
  using OnAnimationStartCallback = std::function<void()>;
  using OnAnimationFinishCallback = std::function<void()>;

  Ref<AnimationControler> SetOnAnimationStartCalback(OnAnimationStartCallback onStart);
  Ref<AnimationControler> SetOnAnimationFinishCalback(OnAnimationFinishCallback onFinish);
  void OnAnimationStart();
  void OnAnimationFinish();

  bool m_IsFinish = false;

 private:
  OnAnimationStartCallback m_onAnimationStartCallback;
  OnAnimationFinishCallback m_onAnimationFinishCallback;

  COMPONENT(AnimationControler, HANDLERS(OnAnimationStart, OnAnimationFinish))
};
