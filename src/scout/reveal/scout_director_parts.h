#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "platform/ui/forward.h"
#include "scout/reveal/scout_figures.h"

namespace platform {
class Animator;
class Canvas;
}  // namespace platform
namespace Scout {
class ScoutModel;
}
class AcquisitionPlayer;
class AcquisitionItem;
class ScoutDirector2DScene;

// What picks the scenes of a reveal: the kind of its first prize and the rarity of its stage. The director and its
// part scenes read the same tables.
struct ScoutDirectorTables {
  using SceneName = SceneChanger::SceneName;
  MEMBER_ENUM(Target, FOOTBALLER, ITEM, COACH, TRAINER, NUM);
  MEMBER_ENUM(PartA, COMMON, NUM);
  MEMBER_ENUM(PartB, NORMAL, RARE, NUM);
  MEMBER_ENUM(PartC, NORMAL, RARE, NUM);

  static constexpr SceneName PART_A_TABLE[1][4] = {{SceneName::SCOUT_DIRECTOR_A, SceneName::SCOUT_DIRECTOR_A,
                                                    SceneName::SCOUT_DIRECTOR_A, SceneName::SCOUT_DIRECTOR_A}};
  static constexpr SceneName PART_B_TABLE[2][4] = {
      {SceneName::SCOUT_DIRECTOR_B_01_01, SceneName::SCOUT_DIRECTOR_B_01_02, SceneName::SCOUT_DIRECTOR_B_01_03,
       SceneName::SCOUT_DIRECTOR_B_01_04},
      {SceneName::SCOUT_DIRECTOR_B_02_01, SceneName::SCOUT_DIRECTOR_B_01_02, SceneName::SCOUT_DIRECTOR_B_01_03,
       SceneName::SCOUT_DIRECTOR_B_01_04}};
  static constexpr SceneName PART_C_TABLE[2] = {SceneName::SCOUT_DIRECTOR_C_01_01, SceneName::SCOUT_DIRECTOR_C_02_01};
};

// What the three timed parts share. Each sits on the root of its own scene, which the director loads beside its
// caller: the scene stays hidden while the director builds its figures, plays its timeline when shown, and unloads
// itself when it is hidden after it has played.
class ScoutDirectorPartBase : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(State, IDLE, INIT, MAIN, TERM);

  bool IsEnd() const { return m_term; }
  // The next hiding unloads the scene.
  void SuicidePermit() { m_destroy = true; }
  void SetActive(bool active) override;
  void OnStep() override;

  Ref<Node> eTestData;

 protected:
  void WakePart(SceneChanger::SceneName scene);
  void initialize();
  // The part's own steps: once when it starts, then each frame.
  virtual void initStep() {}
  virtual void mainStep() {}
  virtual bool IsClockStopped() const { return false; }
  // The figures follow the scene's own visibility.
  virtual void ShowFigures(bool /*active*/) {}
  virtual void BeforeUnload() {}
  // The scene's authored tweens stop where they are, and the part ends.
  void EndTimeline();
  void PauseTweens();

  SceneChanger::SceneName m_scene = SceneChanger::SceneName::INVALID;
  float m_time = 0;
  State m_state = State::IDLE;
  bool m_destroy = false;
  bool m_term = false;

  COMPONENT(ScoutDirectorPartBase, OPTIONAL(eTestData))
};

// The build-up: the prize's figures stand dark, light up with the effect that the draw chose, and darken again.
class ScoutDirectorPartAScene : public ScoutDirectorPartBase {
 public:
  enum class Effect { NON = -1, NORMAL = 0, SPECIAL = 1 };
  // The shoes catch the light.
  static constexpr Sound::SE SE_SHOES = Sound::SE::ID_004;

  // Builds the figures while the scene is hidden.
  Task Init(int target_type, int target_value, Effect effect);
  void OnWake() override;
  void OnEnable() override;

  std::vector<Ref<Scout::Footballer>> eFootballer;
  std::vector<Ref<Scout::MobPlayer>> eMobPlayer;
  // The effect animations, by effect: silver, then gold.
  std::vector<Ref<platform::Animator>> eAnimator;
  float eAvatarFallColorRatio = 15.0f;
  float eTotalTime = 5.5f;
  float eColorFullTiming = 2.08f;
  float eColorHalfTiming = 3.32f;

  float AvatarHalfColorRatio() const { return 1 / eAvatarFallColorRatio; }

 protected:
  void initStep() override;
  void mainStep() override;

 private:
  bool IsFootballerTarget() const;
  void ShowFigures(bool active) override;
  void ColorTargetFigures(float ratio);
  static void setAvatarColor(const Ref<Node>& figure, float ratio);

  int m_targetType = 0;
  int m_targetValue = 1;
  int m_effectNo = -1;
  bool m_colorFullFlag = false;
  bool m_colorHalfFlag = false;
  bool m_effectFlag = false;

  COMPONENT(ScoutDirectorPartAScene, FIELDS(eAvatarFallColorRatio, eTotalTime, eColorFullTiming, eColorHalfTiming),
            OPTIONAL(eFootballer, eMobPlayer, eAnimator))
};

// The first prize: its figure (the footballer, an anonymous player for an item, the coach or the trainer) with the
// card over it.
class ScoutDirectorPartBScene : public ScoutDirectorPartBase {
 public:
  using PartB = ScoutDirectorTables::PartB;
  using Target = ScoutDirectorTables::Target;

  Task Init(int target_type, int target_value);
  bool IsChangeTiming() const { return !IsPause && m_time >= eChangeTime + mLoopExtendedTime; }
  void SetLoopExtendedTime(float extend_time, bool to_end);
  void OnWake() override;
  void OnEnable() override;

  PartB ePartB = PartB::NORMAL;
  Target eTarget = Target::FOOTBALLER;
  std::vector<Ref<Scout::Footballer>> eFootballer;
  std::vector<Ref<Scout::MobPlayer>> eMobPlayer;
  std::vector<Ref<Scout::Coach>> eCoach;
  std::vector<Ref<Scout::Trainer>> eTrainer;
  Ref<platform::RawImage> eImageItem;
  float eTotalTime = 4.5f;
  float eChangeTime = 3.5f;

  bool IsPause = false;
  float mLoopExtendedTime = 0;

 protected:
  void mainStep() override;
  bool IsClockStopped() const override { return IsPause; }
  void ShowFigures(bool active) override;

 private:
  int m_targetType = 0;
  int m_targetValue = 1;

  COMPONENT(ScoutDirectorPartBScene, FIELDS(ePartB, eTarget, eTotalTime, eChangeTime),
            OPTIONAL(eFootballer, eMobPlayer, eCoach, eTrainer, eImageItem))
};

// The further prizes of a multi-draw, one after another, each with its own figure and card.
class ScoutDirectorPartCScene : public ScoutDirectorPartBase {
 public:
  using PartC = ScoutDirectorTables::PartC;

  struct ResultData {
    int targetType = 0;
    int targetValue = 0;
    Ref<Scout::Footballer> footballer;
    Ref<Scout::MobPlayer> mobPlayer;
    Ref<Scout::Coach> coach;
    Ref<Scout::Trainer> trainer;
    Ref<platform::RawImage> imageItem;
  };

  // An empty list.
  void Init();
  // One further prize, appended in order.
  Task Init(int target_type, int target_value);
  // The rarity of the overlay's backdrop that a further prize is shown on.
  static int OverlayRarity(int target_type, int target_value);
  Ref<Scout::Footballer> CurrFootballer() const;
  void SetLoopExtendedTime(float extend_time, bool to_end);
  int LoopCount() const { return m_loopCount; }
  int ResultCount() const { return m_resultDatas ? static_cast<int>(m_resultDatas->size()) : 0; }
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

  PartC ePartC = PartC::NORMAL;
  Ref<Scout::ScoutModel> eModel;
  Ref<platform::Canvas> eCanvas;
  Ref<Node> eEffect;
  Ref<platform::RawImage> eImageItem;
  float e2dSetTime = 1.25f;
  float eLoopTime = 2.25f;
  float eTotalTime = 4.5f;

  bool IsPause = false;
  float mLoopExtendedTime = 0;

 protected:
  void initStep() override;
  void mainStep() override;
  bool IsClockStopped() const override { return IsPause; }
  void BeforeUnload() override { clear(); }

 private:
  void partInitialize();
  void reset();
  void clear();
  Ref<ScoutDirector2DScene> Overlay();

  Ref<ScoutDirector2DScene> m_ScoutDirector2D;
  int m_loopCount = 0;
  std::shared_ptr<std::vector<ResultData>> m_resultDatas;

  COMPONENT(ScoutDirectorPartCScene, FIELDS(ePartC, e2dSetTime, eLoopTime, eTotalTime),
            OPTIONAL(eModel, eCanvas, eEffect, eImageItem))
};

// The card of a prize on the background of its rarity, over the figure of parts B and C.
class ScoutDirector2DScene : public SceneBaseInMenuCommon {
 public:
  static constexpr const char* FILE_PATH = "Scene/Scout/Sprite/";
  static constexpr std::array<const char*, 2> SCOUT_BG_FILE = {"scout_bg_00", "scout_bg_10"};

  void Init(int target_type, int target_value, int rarity);
  // The backdrop that Init shows for a rarity, made aside at the size that it is drawn at here, for a run to hold until
  // it shows: as large as the window, it was rasterised on the game's thread as the reveal showed it, a frame of a
  // fifth of a second. Null for a rarity without one.
  std::shared_ptr<platform::Texture> BackdropAhead(int rarity) const;
  void SetTime(float time);
  void Clear() { clear(); }
  void Finish() { m_destroy = true; }
  void SuicidePermit() { m_destroy = true; }
  void SetActive(bool active) override;
  void OnWake() override;
  void OnStep() override;

  Ref<AcquisitionPlayer> ePlayer;
  Ref<AcquisitionItem> eItem;
  Ref<platform::RawImage> eImageBg;

 private:
  void clear();

  bool m_destroy = false;

  COMPONENT(ScoutDirector2DScene, OPTIONAL(ePlayer, eItem, eImageBg))
};
