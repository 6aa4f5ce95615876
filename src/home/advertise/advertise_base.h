#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "avatar/ambient_light_manager.h"
#include "avatar/fog_manager.h"
#include "core/scene_base.h"
#include "masterdata/tables/banner_tables.h"

namespace PlayerAvatar {
class AvatarController;
}
namespace platform {
class Animator;
class ClipPlayer;
}  // namespace platform
struct UniformAvatarInfomation;

// The footballer slots of a showing: ten field players and the keeper.
inline constexpr size_t kPlayerSlots = 11;

// The flags that a demo's animation raises through its events.
class AdvertiseAnimationControler : public SceneBase {
 public:
  void ChangeNextSceneTiming() { m_isChangeSceneTiming = true; }
  void SceneAnimationEndTiming() { m_isEndAnimation = true; }
  void SceneAnimationStartTiming() {}
  bool IsChangeSceneTiming() const { return m_isChangeSceneTiming; }
  bool IsEndAnimation() const { return m_isEndAnimation; }

  void OnWake() override;

 private:
  bool m_isChangeSceneTiming = false;
  bool m_isEndAnimation = false;

  COMPONENT(AdvertiseAnimationControler,
            HANDLERS(ChangeNextSceneTiming, SceneAnimationEndTiming, SceneAnimationStartTiming))
};

// Places one footballer on its own position object, whose animator poses him.
class AdvertisePlayerSetting : public platform::Component {
 public:
  // `_id` 0 is the user's own footballer at the position; `_uniform_number` -1 is the position's usual number.
  void SetPlayer(int _id, const std::shared_ptr<UniformAvatarInfomation>& uniform, bool is_fieldplayer,
                 int _uniform_number);
  void InitPlayerSetting();
  void ReleasePlayer();
  Ref<Node> Player() const { return m_Player; }

  // The shirt number that `_uniform_number` -1 stands for: 1 for a keeper, the position + 2 for field positions 0-9.
  static int DefaultUniformNumber(bool is_fieldplayer, int position);

  int e_PositionIndex = 0;
  std::string e_AnimationName;

 private:
  void CreateDummy(const std::shared_ptr<UniformAvatarInfomation>& uniform, bool is_fieldplayer);

  Ref<Node> m_Player;
  Ref<platform::ClipPlayer> m_pre_animator;
  std::string m_name;
  Ref<PlayerAvatar::AvatarController> m_avatar;  // Only when this component made it.

  COMPONENT(AdvertisePlayerSetting, FIELDS(e_PositionIndex, e_AnimationName))
};

// The controller of one demo scene: it builds the set pieces, places the footballers and sets the air.
class AdvertiseBase : public SceneBase {
 public:
  MEMBER_ENUM(STATE, INVALID, INIT, WAIT, PLAY, END);
  static constexpr const char* ADVERTISE_ANIMATION_ASSET_NAME = "animator_advertise";

  struct AssetParam {
    std::string e_AssetName;
    std::vector<std::string> e_ObjectNames;

    RECORD(AssetParam, FIELDS(e_AssetName), OPTIONAL(e_ObjectNames))
  };

  // The slot that a position object shows: field positions 0-9 show ID_10 to ID_1; anything else the first slot.
  static size_t FieldSlot(int position);
  static size_t KeeperSlot(int position);

  // Takes the footballers of this showing and starts the set-up.
  void Init(const std::array<Footballers, kPlayerSlots>& players);
  // In WAIT: shows the objects and plays.
  bool StartSceneAnimation();
  bool IsChangeSceneTiming() const;
  bool IsEndAnimation() const;
  bool m_IsLoadFinish() const { return m_isLoadFinish; }
  STATE State() const { return m_state; }

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 protected:
  // Each demo binds its scene before this runs.
  void WakeUp(SceneName scene);
  void ObjectSetActive(bool active);

  SceneName m_sceneName = SceneName::INVALID;
  Ref<AdvertiseAnimationControler> m_AdvertiseAnimationControler;
  Ref<Node> e_RootAnimation;
  std::vector<Ref<AdvertisePlayerSetting>> e_FieldPlayers;
  std::vector<Ref<AdvertisePlayerSetting>> e_GKs;
  int mPlayerCreateCountPerFrame = 1;

 private:
  Task SetUp();
  void LoadParts();
  void GiveAnimators();

  STATE m_state = STATE::INVALID;
  bool m_isLoadFinish = false;
  bool m_isFogSetting = false;
  std::array<Footballers, kPlayerSlots> m_player{};
  std::vector<Ref<Node>> m_parts;
  std::vector<AssetParam> e_Parts;
  FogManager::FogSetting e_FogSetting;
  FogManager::FogSetting e_BackUpFogSetting;
  AmbientLightManager::AmbientLightSetting e_AmbientLightSetting;
  bool e_HasAmbientLight = false;

  COMPONENT(AdvertiseBase, FIELDS(e_RootAnimation),
            OPTIONAL(e_FieldPlayers, e_GKs, e_Parts, e_FogSetting, e_AmbientLightSetting, e_HasAmbientLight,
                     mPlayerCreateCountPerFrame))
};

// The seven 3D demos: each only names its scene.
#define KELO_ADVERTISE_SCENE(N)                                  \
  class AdvertiseScene0##N : public AdvertiseBase {              \
   public:                                                       \
    void OnWake() override { WakeUp(SceneName::ADVERTISE0##N); } \
                                                                 \
   private:                                                      \
    COMPONENT(AdvertiseScene0##N)                                \
  };
KELO_ADVERTISE_SCENE(1)
KELO_ADVERTISE_SCENE(2)
KELO_ADVERTISE_SCENE(3)
KELO_ADVERTISE_SCENE(4)
KELO_ADVERTISE_SCENE(5)
KELO_ADVERTISE_SCENE(6)
KELO_ADVERTISE_SCENE(7)
#undef KELO_ADVERTISE_SCENE
