#pragma once

#include <array>

#include "core/scene_base.h"
#include "minigame/minigame_define.h"
#include "platform/render/material.h"

#include "minigame/minigame_cast.h"

namespace platform {
class Animator;
class Camera;
class ClipPlayer;
class Material;
}  // namespace platform
namespace MiniGame {
class MiniGameManager;
}

// One of the hard chaser's three footballers: the club's own or a campaign's, moved by his controller of the hard
// chaser's bundle.
class HardChaserPlayer : public platform::Component {
 public:
  MEMBER_ENUM(PositionType, NONE, DEFENDER, ATTACKER, GOALKEEPER);
  static constexpr std::string_view ANIME_PATH = "animator_hardchaser";

  void Init(const MiniGameCast::Casting& who);
  // His avatar back on his place.
  void PositionReset();
  void Exit();
  const Ref<platform::Animator>& Animator() const { return e_Animator; }
  const Ref<platform::ClipPlayer>& Clips() const { return m_clips; }

  PositionType e_PositionType = PositionType::NONE;
  std::string e_AnimationName;
  // The animator that takes his controller; one of his own place's when the scene sets none.
  Ref<platform::Animator> e_Animator;

 private:
  Ref<platform::ClipPlayer> m_clips;

  COMPONENT(HardChaserPlayer, FIELDS(e_PositionType, e_AnimationName), OPTIONAL(e_Animator))
};

// The hard chaser: a defender runs after a dribbler while the player stops a sweeping cursor to wear him down. The
// chase, the ball, the keeper and the camera are moved by their animators, whose controllers come from the hard
// chaser's bundle.
class HardChaserScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(STATE, INIT, IDLE, GAME, GAME_HOLD, GAME_WAIT, GAME_CLEAR, GAME_MISS, GAME_NEXT, GAME_END, RESULT, END);
  MEMBER_ENUM(GameCondition, CHANCE, NORMAL, DANGER);
  MEMBER_ENUM(AnimState, NONE, START, CHASE, PRESS, SLIDING, CLEAR, SHOT, SAVE, MAX);
  static constexpr float TIME_GAUGE_FADE = 1.7f;
  static constexpr float TIME_GAUGECLEAR_FADE = 1.2f;
  static constexpr float TIME_GAUGE_FADE_WAIT = 2.0f;
  // The controllers of the move root, the camera rig, the ball root and the keeper's move root in the bundle.
  static constexpr std::string_view MOVE_ANIMATION_NAME = "HardChaserMove";
  static constexpr std::string_view CAMERA_ANIMATION_NAME = "HardChaserCamera";
  static constexpr std::string_view BALL_ANIMATION_NAME = "HardChaserBall";
  static constexpr std::string_view KEEPER_MOVE_ANIMATION_NAME = "HardChaserKeeperMove";
  // The ball root's depth past which a cleared ball or a shot is heard.
  static constexpr float CLEAR_SE_DEPTH = -7.7f;
  static constexpr float SHOT_SE_DEPTH = -6.1f;

  // The tuning tables, from the master rows of the hard chaser where they exist.
  struct Tables {
    std::array<std::array<int, 9>, 20> ConditionChanger{};
    std::array<float, 5> GaugeMoveTime = {1.8f, 1.7f, 1.4f, 1.2f, 1.0f};
    std::array<std::array<int, 5>, 3> GaugeMoveTimeLottery = {
        {{50, 25, 20, 5, 0}, {5, 20, 50, 20, 5}, {0, 5, 15, 50, 30}}};
    std::array<std::array<int, 10>, 3> GaugeTypeLottery = {
        {{20, 20, 20, 20, 6, 6, 2, 2, 2, 2}, {2, 2, 6, 20, 20, 20, 20, 6, 2, 2}, {5, 5, 5, 5, 10, 10, 10, 10, 20, 20}}};
    std::array<int, 2> ChanceBallLottery = {90, 10};
    std::array<int, 2> ChanceBallRate = {1, 2};
    std::array<int, 4> staminaDamage = {0, 2, 4, 6};
    std::array<int, 4> gamescore = {0, 1, 5, 10};
    std::array<int, 100> comboscore{};

    Tables();
    void InitMasterData(int game_type);
  };

  // The level after an attempt: up two after a win, down two after a loss, within 1 to 5.
  static int NextLevel(int level, bool won) { return won ? std::min(level + 2, 5) : std::max(level - 2, 1); }

  // What the chase's names are, by AnimState: its animators' states, triggers and flags.
  static constexpr std::array<std::string_view, 8> animName = {"dummy",   "Start", "Chase", "Press",
                                                               "Sliding", "Clear", "Shot",  "Save"};
  // The chase loops' states, without the layer.
  static constexpr std::string_view ATTACKER_LOOP = "(Chase)Dribble";
  static constexpr std::string_view DEFENDER_LOOP = "(Chase)Run";

  void OnClickPressButton();
  // What the chase's clips may call.
  void AnimPress() { Play(AnimState::PRESS); }
  void AnimStartChase() { Play(AnimState::CHASE); }
  void AnimShoot() { Play(AnimState::SHOT); }
  void AnimKeeperSave() { Play(AnimState::SAVE); }
  void AnimSliding() { m_reserveAnimState = AnimState::SLIDING; }
  void AnimDefenderClear() { m_reserveAnimState = AnimState::CLEAR; }
  void GameLevelJudge() { eGameLevel = NextLevel(eGameLevel, eGameResult == 1); }
  // Both are in their chase loops: the dribbler dribbles and the defender runs.
  bool AnimStartPressCheck() const;
  STATE state() const { return m_state; }
  int Level() const { return eGameLevel; }
  const Tables& tables() const { return m_tables; }

  void OnWake() override;
  void init() override;
  void exit() override;
  void SetActive(bool active) override;
  void OnStep() override;

  Ref<platform::Animator> eMove;
  Ref<platform::Animator> eCamera;
  Ref<platform::Animator> eBallRoot;
  Ref<platform::Animator> eAttacker;
  Ref<platform::Animator> eDefender;
  Ref<platform::Animator> eKeeperMove;
  Ref<platform::Animator> eKeeper;
  Ref<Node> eRunning;
  int eStadiumId = 0;
  int eClearStamina = 6;
  float eButtonTimeSpan = 0.6f;
  float eEndTimeSpan = 1.2f;
  float eDeadLinePos = 37;
  float ePressLinePos = 35;
  // For trying the scene out: a chance ball every attempt, and no shooting line.
  bool eChanceBallFlag = false;
  bool eNoShootFlag = false;
  // The chance ball's look; without one a chance ball looks as any other.
  std::shared_ptr<platform::Material> eGoldBallMaterial;

 private:
  void InitMiniGameManager();
  void InitAnimators();
  void SetupCharacter();
  void Reset();
  void PlayReset();
  void GameLottery();
  void AddScorePoint(int point, int combo_add, MiniGameDefine::GRADE grade);
  bool IsChanceBall();
  void SetBallLook();
  void Play(AnimState state);
  void AnimAllReset();
  void StepAnimation();
  void Finish(bool won, MiniGameDefine::GRADE grade, AnimState outcome);
  bool CheckDeadLine();
  float RunningX() const;
  platform::Task GameReset();

  Ref<MiniGame::MiniGameManager> m_minigameManager;
  Ref<HardChaserPlayer> PlayerOf(const Ref<platform::Animator>& animator) const;
  AnimState m_reserveAnimState = AnimState::NONE;
  Tables m_tables;
  STATE m_state = STATE::INIT;
  GameCondition m_gameCondition = GameCondition::NORMAL;
  int eButtonResult = 0;
  int eGameResult = 0;
  int eGameLevel = 1;
  bool m_isChanceBall = false;
  bool m_is_shot_se = false;
  // After a tackle or a clearance the move root stays where the chase had got to.
  bool m_clearFlag = false;
  Vec3 m_clearPosition{0};
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::MISS;
  float m_timer = 0;
  float m_wait_time = 0;
  Ref<Node> m_BallObj;
  // The ball's own look, taken from it the first time.
  std::shared_ptr<platform::Material> m_baseMaterial;
  bool m_setActiveFlag = false;

  COMPONENT(HardChaserScene,
            FIELDS(eMove, eCamera, eBallRoot, eAttacker, eDefender, eKeeperMove, eKeeper, eRunning, eStadiumId,
                   eClearStamina, eButtonTimeSpan, eEndTimeSpan, eDeadLinePos, ePressLinePos),
            OPTIONAL(eGoldBallMaterial, eChanceBallFlag, eNoShootFlag),
            HANDLERS(AnimPress, AnimStartChase, AnimShoot, AnimKeeperSave, AnimSliding, AnimDefenderClear,
                     GameLevelJudge))
};

// A preview of the chase's animations: its buttons drive the seven animators as the scene does, except that the keeper
// takes every name, and it shows whether both footballers are in their chase loops.
class HardChaserTest : public platform::Component {
 public:
  MEMBER_ENUM(AnimState, START, CHASE, PRESS, SLIDING, CLEAR, SHOT, SAVE, MAX);
  static constexpr std::array<std::string_view, 7> animName = {"Start", "Chase", "Press", "Sliding",
                                                               "Clear", "Shot",  "Save"};

  // The buttons.
  void OnRestart();
  void OnChase() { Play(AnimState::CHASE); }
  void OnPress() { Trigger(AnimState::PRESS); }
  void OnSliding() { Trigger(AnimState::SLIDING), ArmHold(); }
  void OnClear() { Trigger(AnimState::CLEAR), ArmHold(); }
  void OnShot() { Trigger(AnimState::SHOT); }
  void OnSave() { Trigger(AnimState::SAVE); }

  void OnStep() override;

  Ref<platform::Animator> eMove;
  Ref<platform::Animator> eCamera;
  Ref<platform::Animator> eBall;
  Ref<platform::Animator> eAttacker;
  Ref<platform::Animator> eDefender;
  Ref<platform::Animator> eKeeperMove;
  Ref<platform::Animator> eKeeper;
  Ref<Node> eRunning;
  // With it, a tackle or a clearance holds the move root where the chase had got to, and a restart lets it go.
  bool ePositionSetting = false;
  // Whether both footballers are in their chase loops, written each frame.
  bool eAnimCheck = false;

 private:
  void Play(AnimState state);
  void Trigger(AnimState state);
  void Send(AnimState state, bool play);
  void ArmHold();

  Vec3 m_runningPosition{0};
  int m_holdFrames = 0;

  COMPONENT(HardChaserTest,
            OPTIONAL(eMove, eCamera, eBall, eAttacker, eDefender, eKeeperMove, eKeeper, eRunning, ePositionSetting,
                     eAnimCheck),
            HANDLERS(OnRestart, OnChase, OnPress, OnSliding, OnClear, OnShot, OnSave))
};
