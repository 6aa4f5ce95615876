#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match/presentation/cut_scene_triggers.h"
#include "platform/render/material.h"

struct SkillEmittersData;
namespace platform {
class Animator;
class ClipPlayer;
class RawImage;
class Text;
}  // namespace platform

// An effect object of a cut scene that goes when its time is up.
class EffectEmitter : public platform::Component {
 public:
  // Starts the clock again with a new duration.
  void Extend(float new_duration);

  void OnStep() override;

  float duration = 1;
  float t = 0;

  COMPONENT(EffectEmitter, OPTIONAL(duration))
};

// Follows the ball, and keeps its body part above the pitch.
class BallEffectController : public platform::Component {
 public:
  static constexpr float MIN_BALL_POSY = 0.23f;

  void OnLateStep() override;

  Ref<Node> m_Ball;
  Ref<Node> e_BodyEffect;
  bool m_IsOffenceSkill = false;

  COMPONENT(BallEffectController, OPTIONAL(e_BodyEffect))
};

// A translucent copy of the footballer that trails him for as long as its effect lasts.
class AfterimageEmitter : public platform::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;
  Task Emit(Ref<Node> director, Ref<Node> model);
  // The two ways of repeating the footballer's movement: by a state machine's states, or by a clip player's clips.
  Task AfterimageAnimatorUpdater(Ref<Node> director, Ref<Node> model, Ref<platform::Animator> animator);
  Task AfterimageAnimationUpdater(Ref<Node> director, Ref<Node> model, Ref<platform::ClipPlayer> clips);
  // Appends the dominant clip's name and time.
  static void AddAnimState(std::vector<std::string>& names, std::vector<float>& times,
                           const Ref<platform::ClipPlayer>& clips);

  float e_WaitTime = 0.001f;
  int e_Alpha = 30;
  // Its tint gives the afterimage's colour.
  platform::MaterialList e_AfterimageMaterial;
  Ref<EffectEmitter> eEmitter;

 private:
  struct Recording;
  Task Replay(Ref<Node> director, Ref<Node> model, std::shared_ptr<Recording> recording);
  void Tint();

  Ref<Node> m_afterimage;

  COMPONENT(AfterimageEmitter, OPTIONAL(e_WaitTime, e_Alpha, e_AfterimageMaterial, eEmitter))
};

// Dims the scene's light while afterimages show.
class AfterimageLightChanger : public platform::Component {
 public:
  void OnStart() override;
  void OnDestroy() override;
  Task Dim();

  float eIntensity = 0.2f;

 private:
  Ref<Node> m_light;

  COMPONENT(AfterimageLightChanger, OPTIONAL(eIntensity))
};

// The base of the skill triggers: the skills that the chance let fire at this trigger's emit position.
class SkillTriggerBase : public platform::Component, public platform::TriggerListener {
 public:
  void OnStart() override;
  bool CheckFootType() const;

  std::vector<std::shared_ptr<SkillEmittersData>> m_skillEmitData;
  Ref<CutScene> m_cutScene;
  bool e_UseBranchFootTypeWait = false;
  FinishPattern::PlayerRole e_RefFootTypeTarget = FinishPattern::PlayerRole::Dummy;
  PlayerTriggerBase::PreferredFootBranch e_BranchFootType = PlayerTriggerBase::PreferredFootBranch::Left;
  float e_BranchWaitTime = 0;
  bool m_useBranchWait = false;
  bool m_waitStart = false;
  float m_nowWaitTime = 0;
  Ref<Node> m_targetObj;

  COMPONENT(SkillTriggerBase,
            OPTIONAL(e_UseBranchFootTypeWait, e_RefFootTypeTarget, e_BranchFootType, e_BranchWaitTime))
};

// Shows the fired skills as effects on the footballer and the ball, with their sounds, and moves the success number.
class SkillEffect : public SkillTriggerBase {
 public:
  MEMBER_ENUM(SeType, Afterimage, Particle, Aura, Max);
  static constexpr int SKILL_BODY_EFFECT_TYPE = 4;
  static constexpr int INTERCEPT_EFFECT_NUM = 3;
  static constexpr const char* m_EffectPrefabPath = "Scene/CutScene/Prefab/";
  static constexpr std::array<const char*, SKILL_BODY_EFFECT_TYPE> PLAYER_BODY_EFFECT_PREFAB_NAMES = {
      "Skill Effect Emitter BodyA (Player)", "Skill Effect Emitter BodyB (Player)",
      "Skill Effect Emitter BodyC (Player)", "Skill Effect Emitter BodyD (Player)"};
  static constexpr std::array<const char*, SKILL_BODY_EFFECT_TYPE> OPPONENT_BODY_EFFECT_NAMES = {
      "Skill Effect Emitter BodyA (Opposing)", "Skill Effect Emitter BodyB (Opposing)",
      "Skill Effect Emitter BodyC (Opposing)", "Skill Effect Emitter BodyD (Opposing)"};
  static constexpr std::array<const char*, 1> PLAYER_BALL_EFFECT_PREFAB_NAMES = {"Skill Effect Emitter Ball (Player)"};
  static constexpr std::array<const char*, 1> OPPONENT_BALL_EFFECT_NAMES = {"Skill Effect Emitter Ball (Opposing)"};
  // The sounds of each body effect, and the clip of each sound.
  static const std::array<std::vector<SeType>, SKILL_BODY_EFFECT_TYPE> PLAY_SE_TYPE;
  static constexpr std::array<Sound::SE, 3> EFFECT_SE_LIST = {Sound::SE::ID_029, Sound::SE::ID_030, Sound::SE::ID_031};

  void OnStart() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  void OnFixedStep() override;
  void InstatiateSkillEffect();
  void InstantiatePlayerSkillEffect(const Ref<Node>& target, int index, std::vector<SeType>& sounds);
  static void setEffectTransForm(const Ref<Node>& target, const Ref<Node>& effect);
  void destroyShooterSkill();

  platform::Color gizmoColor{1};
  bool isChildOfTarget = true;
  float waitTime = 0;
  float duration = 1.5f;
  int e_debugPlayerSkillID = 0;
  int e_debugBallSkillID = 0;
  bool e_DebugSkillEmition = false;
  int m_skillEmitStep = 0;
  bool e_IsShooterSkillDestroy = false;

 private:
  void MakeBallEffect(int effect_ball, bool users, bool attacker);

  COMPONENT(SkillEffect, OPTIONAL(gizmoColor, isChildOfTarget, waitTime, duration, e_debugPlayerSkillID,
                                  e_debugBallSkillID, e_DebugSkillEmition, e_IsShooterSkillDestroy))
};

// Shows the names of the fired skills on boards.
class ShowSkillTrigger : public SkillTriggerBase {
 public:
  void OnStart() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  void OnFixedStep() override;
  Task ShowSkillName(Ref<Node> player_obj);
  Task DebugShowSkillName(Ref<Node> player_obj);
  // Makes a board for each line, on the side's templates, with the club's emblem when given.
  Task ShowBoards(Ref<Node> player_obj, bool users, std::optional<int> emblem, std::vector<std::string> lines);
  static void setSkillBoardInfo(const Ref<Node>& show_skill_obj, bool is_player_team, int skill_count, int skill_index);

  float parameterWait = 0;
  float duration = 1.5f;
  int eDebugSkillCount = 1;

 private:
  bool m_isDone = false;

  COMPONENT(ShowSkillTrigger, OPTIONAL(parameterWait, duration, eDebugSkillCount))
};

// One skill board: the skill's name and the club's emblem, sliding with the scene.
class ShowingParameterKai : public platform::Component {
 public:
  void SetTarget(const Ref<Node>& go) { trigger = go; }
  void DrawBoard(const Ref<Node>& target, float seconds);
  Task continueShowing();
  bool isDoneGetTriggerPosition(const Ref<Node>& target);
  void DestroyAll();

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;
  Task Place();

  float timer = 5;
  float speed = 12;
  bool isDone = false;
  float dx = 0;
  Ref<platform::Text> paramType;
  Ref<platform::RawImage> eEmblem;
  Ref<Node> player;
  float t = 0;
  Ref<Node> trigger;
  bool isDestroying = false;
  bool eIsNoExpandedTime = false;
  float eLowerPositionOffset = -24;
  float eSkillBoardEnterAnimTime = 0.5f;
  float eSkillBoardExitAnimTime = 1.2f;
  float eSkillBoardExpandDuration = 1.2f;
  bool IsPlayerTeam = false;
  bool IsSubBoard = false;
  bool HasSubBoard = false;
  bool mIsLowerPos = false;
  float mTimeScale = 1;

  COMPONENT(ShowingParameterKai, OPTIONAL(timer, speed, paramType, eEmblem, eIsNoExpandedTime, eLowerPositionOffset,
                                          eSkillBoardEnterAnimTime, eSkillBoardExitAnimTime, eSkillBoardExpandDuration))
};
