#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "model/gacha_result.h"
#include "platform/ui/forward.h"
#include "scout/reveal/scout_director_parts.h"
#include "scout/reveal/scout_figures.h"

class SNSPostTrigger;
struct OwnedFootballerData;
struct ScoutEffectData;

// The reveal of what a draw or an award gave, told as a chain of scenes that it loads beside its caller: the build-up
// (part A), the first prize (part B), the further prizes of a multi-draw one after another (part C), and the card over
// them (the 2D overlay). The first prize picks the scenes, and the draw's footballers pick the build-up's light. A
// touch after the first second ends it all; the caller is called back once, when it is over.
class ScoutDirectorController : public SceneBaseInMenuCommon {
 public:
  using Callback = std::function<void()>;
  using SceneName = SceneChanger::SceneName;
  using Target = ScoutDirectorTables::Target;
  using PartA = ScoutDirectorTables::PartA;
  using PartB = ScoutDirectorTables::PartB;
  using PartC = ScoutDirectorTables::PartC;
  using Effect = ScoutDirectorPartAScene::Effect;
  MEMBER_ENUM(State, IDLE, INIT, IN, A_PART, B_PART, C_PART, OUT, TERM);
  MEMBER_ENUM(Part, A, B, C);

  // One footballer of the draw that may decide the build-up's effect.
  struct ScoutEffectDataSet {
    Effect effect = Effect::NON;
    int pc_footballer_id = 0;
    std::shared_ptr<ScoutEffectData> eff_data;
  };
  // The scenes that stage a prize, by its kind and the rarity of its stage.
  struct SceneChoice {
    Target target = Target::FOOTBALLER;
    SceneName part_a = SceneName::SCOUT_DIRECTOR_A;
    SceneName part_b = SceneName::SCOUT_DIRECTOR_B_01_01;
    SceneName part_c = SceneName::SCOUT_DIRECTOR_C_01_01;
  };

  static constexpr float SKIP_WAIT_TIME = 1.0f;
  static constexpr float FADE_TIME = 0.25f;
  static constexpr Sound::BGM BGM_DEFAULT = Sound::BGM::ID_000;
  static constexpr Sound::JINGLE JINGLE_TBL[2] = {Sound::JINGLE::ID_000, Sound::JINGLE::ID_001};
  static constexpr float JINGLE_DELAY_TBL[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  // Where the calling screen's team waits while the reveal runs, out of every camera's way.
  static constexpr Vec3 TEAM_PARK_POSITION{10000, 10000, 10000};
  // A share gives the card this much longer once the post is written, and while the button is offered.
  static constexpr float WAIT_TIME_AFTER_SNS_POST = 2.0f;
  static constexpr float EXTENDED_TIME_AT_POST_TRIGGER = 2.0f;

  // `target` starts as the kind that the director had before: a footballer on a new one.
  static SceneChoice ChooseScenes(int target_type, int target_value, Target target = Target::FOOTBALLER);
  // The highest effect drawn among the candidates, each drawn by its row's weights; NON without candidates.
  static Effect selectScoutEffect(std::vector<ScoutEffectDataSet>& candidates);
  static Effect testScoutEffect(const ScoutEffectData& row);
  static PartB selectScoutEffectBgForPartB(const std::shared_ptr<OwnedFootballerData>& record);
  static PartC SelectScoutEffectBgForPartC(const std::shared_ptr<OwnedFootballerData>& record);
  static Scout::FigureBase::SHOES_TEX SelectScoutEffectShoesTex(Effect effect);
  // The footballer record of a footballer prize; null for anything else.
  static std::shared_ptr<OwnedFootballerData> MakeRecord(int target_type, int target_value);

  // One prize alone: chooses the scenes and starts loading part B's. The caller loads part A's.
  void Init(int target_type, int target_value, Callback callback, Part part);
  // A whole draw: part C shows every prize after the first.
  void Init(const std::vector<std::shared_ptr<GachaResult>>& results, Callback callback, Part part);
  // Every scene that the run needs is loaded.
  bool IsInitEnd() const;
  bool IsEnd() const { return m_term; }
  // Ends the run early; before it is under way, at once.
  void End();
  void ClickSkipButton();
  // The arena lottery's build-up shows the effect that its draw names; call it after Init.
  void setArenaPartAEffect(Effect effect) {
    m_isArenaPartA = true;
    m_arenaPartAEffect = effect;
  }
  bool isNeedAPart() const { return m_part == Part::A; }
  bool isNeedCPart() const { return m_results && m_results->size() > 1; }
  State GetState() const { return m_state; }
  float Time() const { return m_time; }

  // Sharing the card is offered in the lottery and for a career match's awards.
  bool isSNSPostTriggerValid() const;
  void setPause(bool is_pause, float extend_time);
  bool IsPause() const { return mIsPause; }
  void setFaceLookBPartPlayer(const std::vector<Ref<Scout::Footballer>>& figures);
  void setFaceLookCPartPlayer(const Ref<Scout::Footballer>& figure);

  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;
  void SetActive(bool active) override;

  Ref<Node> eTestData;
  Ref<Node> eSkip;
  Ref<platform::Button> eSkipButton;
  Ref<platform::Text> eTextSkip;

 private:
  void TakeTheStage();
  void procInit();
  void procIn();
  void procAPart();
  void procBPart();
  void procCPart();
  void procOut();
  void endScene();
  // The backdrops that the overlay shows the prizes on are made aside and held for the run.
  void ReadyTheOverlay();
  Effect ChooseEffect() const;
  Task InitPartA();
  Task InitPartB();
  Task InitPartC();
  Task enterSNSPostTrigger();
  Task releasePause();
  void OnLayouted(bool is_layouted);
  void OnPost(bool is_start);
  void RegisterBackKey();
  template <class T>
  Ref<T> PartController(SceneName scene) const;

  Ref<ScoutDirectorPartAScene> m_scoutPartA;
  Ref<ScoutDirectorPartBScene> m_scoutPartB;
  Ref<ScoutDirectorPartCScene> m_scoutPartC;
  int m_targetType = 0;
  int m_targetValue = 1;
  std::shared_ptr<std::vector<std::shared_ptr<GachaResult>>> m_results;
  Target m_target = Target::FOOTBALLER;
  Callback m_callback;
  Part m_part = Part::A;
  SceneName m_partAScene = SceneName::SCOUT_DIRECTOR_A;
  SceneName m_partBScene = SceneName::SCOUT_DIRECTOR_B_01_01;
  SceneName m_partCScene = SceneName::SCOUT_DIRECTOR_C_01_01;
  bool m_teamMove = false;
  Vec3 m_teamMovePosion{0};
  Vec3 m_teamMovedPosion = TEAM_PARK_POSITION;
  bool m_initEndPartA = false;
  bool m_initEndPartB = false;
  bool m_initEndPartC = false;
  bool m_skip = false;
  // The run has hidden the menu, stopped the music and parked the team: once the caller's fade is over.
  bool m_staged = false;
  float m_time = 0;
  float m_deltaTime = 0;
  float m_soundDelayTime = 0;
  bool m_jingleRequest = false;
  State m_state = State::IDLE;
  bool m_destroy = false;
  bool m_term = false;
  Effect m_arenaPartAEffect = Effect::NON;
  bool m_isArenaPartA = false;
  Ref<SNSPostTrigger> mPostTrigger;
  bool mIsPause = false;
  std::vector<platform::TaskHandle> m_setupTasks;
  std::vector<std::shared_ptr<platform::Texture>> m_overlayAhead;
  bool m_overlayReadied = false;

  COMPONENT(ScoutDirectorController, FIELDS(eSkip, eSkipButton, eTextSkip), OPTIONAL(eTestData),
            HANDLERS(ClickSkipButton))
};
