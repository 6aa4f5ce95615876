#pragma once

#include "platform/scene/tween.h"

class AlphaAnimationHelper;

// Plays a fade, a tween or both each time its node is shown.
class PlayAutomaticTween : public platform::Component {
 public:
  void OnEnable() override;

  Ref<AlphaAnimationHelper> e_animationHelper;
  Ref<platform::StoredTween> e_tween;

  COMPONENT(PlayAutomaticTween, OPTIONAL(e_animationHelper, e_tween))
};
