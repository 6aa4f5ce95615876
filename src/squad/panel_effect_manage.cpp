/*
 * Hands out the times of two animators and runs a looping tween that moves one alpha value between
 * 0 and 1. Start and stop test the same flag, so a repeated call to either changes nothing.
 * InnerPanelEnable passes its own enabling on to its target panel.
 */
#include "squad/panel_effect_manage.h"

#include "formation/player_panel.h"
#include "platform/scene/animator.h"
#include "platform/scene/tween.h"

REGISTER_COMPONENT(PanelEffectManage);
REGISTER_COMPONENT(InnerPanelEnable);

namespace {

float TimeOf(const Ref<platform::Animator>& animator) { return animator ? animator->NormalizedTime() : 0; }

}  // namespace

float PanelEffectManage::mFriendEffFrame() const { return TimeOf(mFriendEffect); }

float PanelEffectManage::mFootEffFrame() const { return TimeOf(mFootEffect); }

Ref<Node> PanelEffectManage::GetPositionFrame(int id) const {
  return id >= 0 && id < static_cast<int>(ePositionFrames.size()) ? ePositionFrames[id] : nullptr;
}

void PanelEffectManage::StartNationalityFlagEffect() {
  // Without this test a second start would set the alpha back to 0 in the middle of a fade.
  if (mNationalityFlagEffectEnable) return;
  mNationalityFlagEffectEnable = true;
  mNationalityFlagAlphaColor = 0;
  platform::Tween::StopAll(node());
  platform::Tween::Value(
      node(), 0, 1,
      {.seconds = FLAG_PULSE_SECONDS, .ease = platform::Ease::Linear, .loop = platform::TweenLoop::PingPong},
      Bind([this](float alpha) { mNationalityFlagAlphaColor = alpha; }));
}

void PanelEffectManage::StopNationalityFlagEffect() {
  if (!mNationalityFlagEffectEnable) return;
  mNationalityFlagEffectEnable = false;
  mNationalityFlagAlphaColor = 0;
  platform::Tween::StopAll(node());
}

void InnerPanelEnable::OnStart() {
  if (eTarget) eTarget->SwitchEnable();
}
