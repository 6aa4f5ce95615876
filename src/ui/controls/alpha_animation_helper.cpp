/*
 * Fades a target's alpha from e_From to e_To with a tween that hands its values to setAlpha.
 * OnStart begins the fade if e_IsPlayAutomatically is set, and Stop removes the tween that Play
 * left in m_tween.
 */
#include "ui/controls/alpha_animation_helper.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

REGISTER_COMPONENT(AlphaAnimationHelper);

void AlphaAnimationHelper::OnStart() {
  if (e_IsPlayAutomatically) Play();
}

void AlphaAnimationHelper::Play() {
  // A loop never ends by itself, so an earlier one would run on beyond the reach of Stop.
  if (e_LoopType != platform::TweenLoop::None) Stop();
  // Set at once, so that the starting alpha also holds during e_Delay.
  setAlpha(e_From);
  m_tween = platform::Tween::Value(Target(), e_From, e_To,
                                   {.seconds = e_Time, .ease = e_EaseType, .delay = e_Delay, .loop = e_LoopType},
                                   Bind(&AlphaAnimationHelper::setAlpha));
  // A looping fade never raises e_OnComplete.
  if (e_LoopType == platform::TweenLoop::None) m_tween->on_complete.Add(Bind([this] { e_OnComplete.Invoke(); }));
}

void AlphaAnimationHelper::Stop() {
  if (m_tween) m_tween->RemoveNow();
}

void AlphaAnimationHelper::setAlpha(float alpha) {
  const Ref<Node> target = Target();
  if (!target) return;
  if (const auto group = target->Get<platform::CanvasGroup>()) {
    group->alpha = alpha;
  } else if (const auto graphic = target->Get<platform::Graphic>()) {
    graphic->SetAlpha(alpha);
  }
}
