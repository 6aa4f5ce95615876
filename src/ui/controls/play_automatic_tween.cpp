/*
 * Starts whichever of its two optional animations are set, whenever the component is enabled.
 */
#include "ui/controls/play_automatic_tween.h"

#include "ui/controls/alpha_animation_helper.h"

REGISTER_COMPONENT(PlayAutomaticTween);

void PlayAutomaticTween::OnEnable() {
  if (e_animationHelper) e_animationHelper->Play();
  if (e_tween) e_tween->Play();
}
