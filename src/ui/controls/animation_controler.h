#pragma once

#include <functional>

#include "platform/scene/component.h"

// Passes the start and the end of its node's animations on to code, which may also poll `m_IsFinish`:
// `animator="slide in-end=OnAnimationFinish out-end=OnAnimationFinish"`.
class AnimationControler : public platform::Component {
 public:
  using OnAnimationStartCallback = std::function<void()>;
  using OnAnimationFinishCallback = std::function<void()>;

  void OnAnimationStart();
  void OnAnimationFinish();
  void OnDestroy() override { m_onAnimationStartCallback = m_onAnimationFinishCallback = nullptr; }

  bool m_IsFinish = false;

 private:
  OnAnimationStartCallback m_onAnimationStartCallback;
  OnAnimationFinishCallback m_onAnimationFinishCallback;

  COMPONENT(AnimationControler, HANDLERS(OnAnimationStart, OnAnimationFinish))
};
