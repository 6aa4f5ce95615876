/*
 * Plays the presentation that follows a limit break. StartEffect builds the figure and keeps the
 * callback, while Sequence, started in OnStart, runs the timed steps one after another and leaves
 * the fire to a task of its own. OnStep watches for a tap and OnLateStep keeps the camera on its
 * target. The end of the sequence, a tap and the skip button all meet in End, which calls back
 * once and destroys the node.
 */
#include "squad/profile/growth/spilit_effect.h"

#include <cmath>
#include <numbers>

#include "avatar/animation_id.h"
#include "avatar/avatar_controller.h"
#include "avatar/avatar_infomation.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/item_tables.h"
#include "model/pc_footballer_data.h"
#include "platform/render/bloom.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/animator.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "scout/reveal/scout_figures.h"
#include "ui/back_button_manager.h"
#include "ui/controls/animation_controler.h"

REGISTER_COMPONENT(SpilitEffect);

namespace {

constexpr int kBodySize = 2;

}  // namespace

void SpilitEffect::OnWake() {
  BackButtonManager::Instance()->AddList(node());
  if (eTelopAnimator) {
    // The caption is cued at its first frame but stays disabled and hidden until Sequence turns it
    // on.
    eTelopAnimator->SetEnabled(false);
    eTelopAnimator->Play(TELOP_ANIM_NAME, 0.f);
    eTelopAnimator->node()->SetActive(false);
  }
  if (eTelopAnimControler) eTelopAnimControler->m_IsFinish = false;
  for (const auto& hidden : {eFireFarParticle, eGrowParticle}) {
    if (hidden) hidden->SetActive(false);
  }
  if (eSpilitIcon) eSpilitIcon->node()->SetActive(false);
}

void SpilitEffect::StartEffect(const std::shared_ptr<PcFootballerData>& pc_data,
                               const std::shared_ptr<ItemData>& item_data, std::function<void()> end_callback) {
  if (!pc_data || !item_data) return;
  m_pcData = pc_data;
  // Stored before the figure is checked, so the caller is still called back when there is no
  // figure to show.
  m_endCallback = std::move(end_callback);
  if (!eFootballer) return;
  eFootballer->Init(pc_data->id, false, 0, nullptr, Scout::FigureBase::SHOES_TEX::NORMAL, false, kBodySize);
  m_avatarController = eFootballer->node()->GetInChildren<PlayerAvatar::AvatarController>(platform::Include::Inactive);
  if (!m_avatarController) return;
  // Moves the avatar's whole tree to the figure's layer, so that no part stays on the layer it was
  // built on.
  m_avatarController->node()->SetLayerOfTree(eFootballer->node()->layer);
  m_avatarController->PlayAnimation(PlayerAvatar::AnimationId::F_StandB);
  m_avatarController->SetFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::NORMAL, pc_data, 0, 0);
}

void SpilitEffect::OnStart() { StartTask(Sequence()); }

// With every part present the waits add up to 2.5 + 0.2 + 0.8 + 0.1 + 1.0 + 2.2 + 0.4 = 7.2 s. The
// fire adds nothing, as it runs beside the bloom.
platform::Task SpilitEffect::Sequence() {
  if (eFadeImage) eFadeImage->CrossFadeAlpha(0, ENTER_FADE_DURATION);
  co_await platform::Seconds(START_DELAY);

  if (eSpilitIcon) {
    eSpilitIcon->node()->SetActive(true);
    // Not awaited: the icon shrinks for 1 s while the fades below run over it.
    platform::Tween::ScaleTo(eSpilitIcon->node(), Vec3(0),
                             {.seconds = SPILIT_ICON_DURATION, .ease = platform::Ease::InQuint});
    co_await FadeAlpha(eSpilitIcon, 0, SPILIT_ICON_FADE_ALPHA, SPILIT_ICON_FADEIN_DURATION);
  }
  // Waits out the 0.8 s of shrinking left after the fade-in.
  co_await platform::Seconds(SPILIT_ICON_DURATION - SPILIT_ICON_FADEIN_DURATION);
  if (eSpilitIcon) co_await FadeAlpha(eSpilitIcon, eSpilitIcon->color.a, 0, SPILIT_ICON_FADEOUT_DURATION);

  if (eGrowParticle) eGrowParticle->SetActive(true);
  StartTask(FireFade());
  bool caption = false;
  for (float elapsed = 0;; elapsed += platform::Time::Delta()) {
    if (eBloomOptimized) {
      // Half a sine wave: 0 at the start, 0.71 after a quarter of a second, the full 1 at half a
      // second, then down again. The min holds a late frame at the end of the curve.
      eBloomOptimized->intensity =
          std::sin(std::numbers::pi_v<float> * std::min(elapsed / BLOOM_DURATION, 1.f)) * BLOOM_INTENSITY_MAX;
    }
    // The caption comes in at the peak of the flash, and the flag makes that happen once.
    if (!caption && elapsed >= BLOOM_DURATION * 0.5f) {
      caption = true;
      if (eTelopAnimator) {
        eTelopAnimator->SetEnabled(true);
        eTelopAnimator->node()->SetActive(true);
      }
      if (eTelopAnimControler) eTelopAnimControler->m_IsFinish = false;
    }
    if (elapsed >= BLOOM_DURATION) break;
    co_await platform::NextFrame();
  }
  // The sine of a float pi is not exactly 0, so the glow is cleared by hand.
  if (eBloomOptimized) eBloomOptimized->intensity = 0;

  co_await FaceChange();

  if (eFadeImage) {
    // Turns the image black but keeps its present alpha, so the closing fade goes to black without
    // a jump.
    eFadeImage->color = Color::Black().WithAlpha(eFadeImage->color.a);
    eFadeImage->CrossFadeAlpha(1, EXIT_FADE_DURATION);
  }
  co_await platform::Seconds(FADEOUT_TO_EXIT_DELAY);
  End();
}

platform::Task SpilitEffect::FadeAlpha(Ref<platform::Graphic> graphic, float from, float to, float seconds) {
  for (float elapsed = 0;; elapsed += platform::Time::Delta()) {
    // Tested again each frame, since the graphic can go away while the task waits.
    if (!graphic) co_return;
    // From 0 to 0.3 over 0.2 s, the alpha is 0.15 after 0.1 s; the min makes the last pass land on
    // the target exactly.
    graphic->color.a = from + (to - from) * std::min(elapsed / seconds, 1.f);
    if (elapsed >= seconds) co_return;
    co_await platform::NextFrame();
  }
}

platform::Task SpilitEffect::FireFade() {
  co_await platform::Seconds(FIRE_START_DELAY);
  if (!eFireFarParticle) co_return;
  // The first pass of the loop sets alpha to 0 before any wait, so the fire does not show at full
  // strength for a frame.
  eFireFarParticle->SetActive(true);
  // A fire in the world fades its material's tint; one drawn on the canvas fades its group.
  const auto emitter = eFireFarParticle->Get<platform::ParticleEmitter>();
  const auto material = emitter && !emitter->materials.empty() ? emitter->OwnMaterial(0) : nullptr;
  const auto group = eFireFarParticle->Get<platform::CanvasGroup>();
  Color tint = material ? material->GetColor("_TintColor") : Color::White();
  for (float elapsed = 0;; elapsed += platform::Time::Delta()) {
    const float alpha = std::min(elapsed / FIRE_FADE_DURATION, 1.f);
    tint.a = alpha;
    if (material) material->SetColor("_TintColor", tint);
    if (group) group->alpha = alpha;
    if (elapsed >= FIRE_FADE_DURATION) co_return;
    co_await platform::NextFrame();
  }
}

platform::Task SpilitEffect::FaceChange() {
  co_await platform::Seconds(FACE_START_DELAY);
  if (m_avatarController && m_pcData) {
    m_avatarController->SetFaceLook(PlayerAvatar::AvatarDefine::FaceLookType::SMILE, m_pcData, 0,
                                    FACE_LOOK_ANIM_DURATION);
  }
  // Waits even without an avatar, which keeps the timing of the ending the same.
  co_await platform::Seconds(FACE_LOOK_ANIM_DELAY);
}

// A tap anywhere ends it; a touch that began before it opened is no tap on it.
void SpilitEffect::OnStep() {
  // Only the first touch counts, and only its end closes the presentation.
  if (platform::Input::TouchCount() == 0) return;
  const platform::TouchPhase phase = platform::Input::GetTouch(0).phase;
  if (phase == platform::TouchPhase::Began) m_touchBegan = true;
  if (phase == platform::TouchPhase::Ended && m_touchBegan) End();
}

void SpilitEffect::OnLateStep() {
  // Aims anew each frame, so the view follows the target when it moves.
  if (eCamera && eCameraTarget) eCamera->node()->LookAt(eCameraTarget->Position());
}

void SpilitEffect::OnSkipButtonClicked() { End(); }

void SpilitEffect::End() {
  if (m_ended) return;
  // Set before the callback, so a call that comes back here from inside it does nothing.
  m_ended = true;
  StopAllTasks();
  if (m_endCallback) m_endCallback();
  node()->Destroy();
}

void SpilitEffect::OnDestroy() { BackButtonManager::Instance()->DeleteList(node()); }
