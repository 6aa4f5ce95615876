#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct ItemData;
struct PcFootballerData;
class AnimationControler;
namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Bloom;
}
namespace Scout {
class Footballer;
}

// The full-screen presentation after a limit break: the figure before its own camera, the item's icon shrinking
// away, a glow, fire and a bloom flash, a caption and a smile; about 7.2 s, and a tap ends it.
class SpilitEffect : public platform::Component {
 public:
  static constexpr const char* TELOP_ANIM_NAME = "RaidBossIn";
  static constexpr float ENTER_FADE_DURATION = 0.8f;
  static constexpr float START_DELAY = 2.5f;
  static constexpr float SPILIT_ICON_DURATION = 1.0f;
  static constexpr float SPILIT_ICON_FADE_ALPHA = 0.3f;
  static constexpr float SPILIT_ICON_FADEIN_DURATION = 0.2f;
  static constexpr float SPILIT_ICON_FADEOUT_DURATION = 0.1f;
  static constexpr float BLOOM_DURATION = 1.0f;
  static constexpr float BLOOM_INTENSITY_MAX = 1.0f;
  static constexpr float EXIT_FADE_DURATION = 0.3f;
  static constexpr float FADEOUT_TO_EXIT_DELAY = 0.4f;
  static constexpr float FACE_LOOK_ANIM_DURATION = 0.2f;
  static constexpr float FIRE_START_DELAY = 0.3f;
  static constexpr float FIRE_FADE_DURATION = 0.1f;
  static constexpr float FACE_START_DELAY = 0;
  static constexpr float FACE_LOOK_ANIM_DELAY = 2.2f;

  // Without either record no figure is built and nothing is called back; the presentation plays all the same.
  void StartEffect(const std::shared_ptr<PcFootballerData>& pc_data, const std::shared_ptr<ItemData>& item_data,
                   std::function<void()> end_callback);
  void OnSkipButtonClicked();

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  void OnLateStep() override;
  void OnDestroy() override;

 private:
  platform::Task Sequence();
  platform::Task FadeAlpha(Ref<platform::Graphic> graphic, float from, float to, float seconds);
  platform::Task FireFade();
  platform::Task FaceChange();
  void End();

  Ref<Scout::Footballer> eFootballer;
  Ref<platform::Image> eFadeImage;
  Ref<platform::Animator> eTelopAnimator;
  Ref<AnimationControler> eTelopAnimControler;
  Ref<Node> eFireFarParticle, eGrowParticle;
  Ref<platform::Bloom> eBloomOptimized;
  Ref<platform::RawImage> eSpilitIcon;
  Ref<platform::Camera> eCamera;
  Ref<Node> eCameraTarget;

  Ref<PlayerAvatar::AvatarController> m_avatarController;
  std::shared_ptr<PcFootballerData> m_pcData;
  std::function<void()> m_endCallback;
  bool m_ended = false;
  bool m_touchBegan = false;

  COMPONENT(SpilitEffect,
            OPTIONAL(eFootballer, eFadeImage, eTelopAnimator, eTelopAnimControler, eFireFarParticle, eGrowParticle,
                     eBloomOptimized, eSpilitIcon, eCamera, eCameraTarget),
            HANDLERS(OnSkipButtonClicked))
};
