#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_base.h"
#include "core/sound.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_define.h"
#include "platform/render/material.h"
#include "platform/scene/collider.h"
#include "platform/scene/node.h"
#include "platform/scene/physics.h"
#include "platform/scene/task.h"

class Flick;
class FreeKickScene;
struct DailyTrainingGameData;
namespace platform {
class Animator;
class Camera;
class ClipPlayer;
class ParticleEmitter;
class LineRenderer;
class RigidBody;
class TrailRenderer;
}  // namespace platform
namespace MiniGame {
class MiniGameManager;
}

namespace FreeKick {

// The launch of a valid flick: where it points on the screen becomes where the ball goes, its height share how high.
struct Launch {
  // `flick` and `start` in canvas units, y up; `fov` the camera's vertical field of view in degrees. Zero for a flick
  // that does not point up, or of no length.
  static Vec3 FromFlick(Vec3 flick, Vec3 start, float canvas_height, Vec3 ball, Vec3 goal, float fov, float perspective,
                        float bar_height, float speed);
  // The in-flight curve of a swipe: sideways or down, never up. Zero for a still finger.
  static Vec3 CurveForce(Vec3 movement, float power);
  // The spin that goes with a push: a unit vector, or zero.
  static Vec3 SpinOf(Vec3 push);
};

// The moving target in the goal mouth, whose zones grade a shot.
class Target : public platform::Component {
 public:
  MEMBER_ENUM(Size, LARGE, MIDDLE, SMALL, NUM);
  MEMBER_ENUM(Speed, LATE, MIDDLE, FAST, NUM);
  MEMBER_ENUM(Area, LOWER, CENTER, UPPER, NUM);

  void SetInternalState(int level);
  void Reset();
  void Stop() { m_stop = true; }
  void Move() { m_stop = false; }
  void SetBaseSpeed(float speed) { m_base_speed = speed; }
  void SetSize(Size size);
  void SetSpeed(Speed speed);
  void SetArea(Area area);
  void SetBasePosition(Vec3 position) { m_base_position = position; }
  // The look of a shot's grade in place of the normal one; a miss hides the target.
  void SetGrade(MiniGameDefine::GRADE grade);
  bool m_stop = true;
  float m_base_speed = 0;

  void OnWake() override;
  void OnStep() override;

  // Its normal look and the three looks of the grades.
  Ref<Node> eTarget;
  Ref<Node> eExcellent;
  Ref<Node> eGreat;
  Ref<Node> eGood;
  // Its scale by size, and its speed factor by speed class.
  std::vector<float> eSize = {0.88f, 0.66f, 0.44f};
  std::vector<float> eSpeed = {1, 2, 3};
  // Where it starts, by area: two rectangles each, the first at negative z, the second at positive z. A rectangle is
  // (z, y, width, height).
  std::vector<platform::Rect> eAreaTargetRect = {{-3.2f, 0.4f, 1, 0.5f},     {2.2f, 0.4f, 1, 0.5f},
                                                 {-3.3f, 0.8f, 0.6f, 0.75f}, {2.7f, 0.8f, 0.6f, 0.75f},
                                                 {-3.4f, 1.1f, 0.3f, 1},     {3.1f, 1.1f, 0.3f, 1}};
  // The rectangle that it moves in, by size.
  std::vector<platform::Rect> eMoveRange = {
      {-3.2f, 0.4f, 6.4f, 1.55f}, {-3.3f, 0.3f, 6.6f, 1.75f}, {-3.4f, 0.2f, 6.8f, 1.95f}};

 private:
  Vec3 m_base_position{52.4f, 1.175f, 0};
  Vec3 m_direction{0, 1, 0};
  Size m_size = Size::MIDDLE;
  Speed m_speed = Speed::MIDDLE;
  Area m_area = Area::CENTER;
  platform::Rect m_rect{-3.2f, 0.4f, 6.4f, 1.55f};
  int m_level = 0;

  COMPONENT(Target, OPTIONAL(eTarget, eExcellent, eGreat, eGood, eSize, eSpeed, eAreaTargetRect, eMoveRange))
};

// What the keeper and the kicker share: colliders on the bones of their models, and the free kick's motions.
class CollisionPlayer : public platform::Component {
 public:
  // Gives each avatar's bones the scene's body colliders.
  void ColliderSet(const std::vector<Ref<Node>>& avatars);
  // Gives every animator of the models the controller `eAnimationName` of the free kick's bundle. Without it, they
  // keep playing the match's motions by name.
  void AnimatorControllerSet();

  Ref<FreeKickScene> e_FreeKickScene;
  std::optional<platform::PhysicsMaterial> e_PhysicMaterial;
  std::string eAnimationName;

 protected:
  // Sets a trigger of the animator, or, without its controller, plays the motion of that name.
  void SetTrigger(size_t model, std::string_view trigger);
  void ResetTrigger(size_t model, std::string_view trigger);
  // The animators of the models, and the clips that they take their motions from.
  std::vector<Ref<platform::Animator>> eAnimators;
  std::vector<Ref<platform::ClipPlayer>> m_clips;

  COMPONENT(CollisionPlayer, FIELDS(eAnimationName), OPTIONAL(e_FreeKickScene, e_PhysicMaterial))
};

// The keeper: a kind drawn by level, a place beside the target, and a save chosen from the launch alone.
class Keeper : public CollisionPlayer {
 public:
  MEMBER_ENUM(Size, Small, Midium, Large, NUM);
  MEMBER_ENUM(Level, Low, Middle, High, NUM);
  MEMBER_ENUM(AnimationID, Ready, JumpLeft, JumpRight, HighJumpLeft, HighJumpRight, VerticalJump, CatchFront, CatchLeft,
              CatchRight, NUM);
  static constexpr std::array<std::string_view, 9> AnimationName = {"Ready",        "JumpLeft",      "JumpRight",
                                                                    "HighJumpLeft", "HighJumpRight", "VerticalJump",
                                                                    "CatchFront",   "CatchLeft",     "CatchRight"};

  // Builds the small, medium and large models: master footballer ids, 0 for the club's own keeper.
  void Init(const std::array<int, 3>& ids);
  // Lets the models go.
  void Release();
  void SetInternalState(int level);
  void Reset();
  void PredictPosition(Vec3 launch);
  void Move(Vec3 launch);
  void Jump();
  bool IsMove() const { return m_moved; }
  bool IsJump() const { return m_jumped; }

  void OnStep() override;

  Ref<Node> e_Ball;
  Ref<Node> e_Kicker;
  Ref<Node> e_Target;
  std::vector<std::array<int, 5>> m_level_lottery;  // Set by the scene.
  float e_FrontWidth = 0.75f;
  float e_FootHeight = 0.85f;
  float e_ChestHeight = 1.75f;
  float e_BlockHeight = 0.75f;
  float e_JumpHeight = 1.35f;
  float e_VerticalJumpTimimg = 0.5f;
  float e_VerticalJumpDelay = 0.15f;
  float e_VerticalJumpTime = 1.1f;
  float e_SideJumpTiming = 0.25f;
  float e_SideJumpDelay = 0.2f;
  float e_SideJumpTime = 1.1f;
  float e_SideAdjustRate = 0.8f;
  Vec3 e_GoalPosition{52.45f, 0, 0};
  float e_GoalOffset = 2.75f;
  std::array<float, 3> e_Scale = {0.9f, 1, 1.15f};
  std::array<Size, 5> e_KeeperSize = {Size::Small, Size::Small, Size::Small, Size::Large, Size::Large};
  std::array<Level, 5> e_KeeperLevel = {Level::Low, Level::Middle, Level::High, Level::Low, Level::High};
  std::array<float, 3> e_LimitVerticalRange = {0.9f, 1.05f, 1.5f};
  std::array<float, 3> e_LimitSideRange = {6, 8, 10};
  std::array<float, 3> e_Amplitude = {4.5f, 4, 3};

 private:
  void Trigger(AnimationID id);

  std::array<Ref<Node>, 3> m_models;
  size_t m_keeper_id = 0;
  Vec3 m_predict_ball{0};
  Vec3 m_move_position{0};
  Vec3 m_velocity{0};
  float m_move_time = 0;
  float m_jump_timing = 0;
  float m_jump_delay = 0;
  float m_jump_time = 1;
  bool m_moved = false;
  bool m_jumped = false;
  float m_scale = 1;
  float m_limit_vertical = 0.9f;
  float m_limit_side = 6;
  float m_footHeight = 0.85f, m_chestHeight = 1.75f, m_blockHeight = 0.75f, m_jumpHeight = 1.35f;
  // The reach in front of the body: the near one when the ball comes across from the kicker's side, the far one else.
  float m_nearWidth = 0.75f;
  float m_farWidth = 0.75f;
  float m_frontWidth = 0.75f, m_frontFootWidth = 0.25f, m_frontChestWidth = 0.375f;
  static constexpr float m_jumpWidth = 2.25f;
  static constexpr float m_largeJumpWidth = 4.5f;
  static constexpr float m_adjustFallHeight = 5;

  COMPONENT(Keeper,
            FIELDS(e_Ball, e_Kicker, e_Target, e_FrontWidth, e_FootHeight, e_ChestHeight, e_BlockHeight, e_JumpHeight,
                   e_VerticalJumpTimimg, e_VerticalJumpDelay, e_VerticalJumpTime, e_SideJumpTiming, e_SideJumpDelay,
                   e_SideJumpTime, e_SideAdjustRate, e_GoalPosition, e_GoalOffset, e_Scale, e_KeeperSize, e_KeeperLevel,
                   e_LimitVerticalRange, e_LimitSideRange, e_Amplitude))
};

// The kicker: he waits beside the ball on the side of his foot, runs up on a flick and strikes it a set time later.
class Kicker : public CollisionPlayer {
 public:
  MEMBER_ENUM(PreferredFoot, Left, Right, Both, NUM);
  MEMBER_ENUM(AnimationID, Ready, PlaySetLeft, PlaySetRight, NUM);
  static constexpr std::array<std::string_view, 3> AnimationName = {"Ready", "PlaySetLeft", "PlaySetRight"};
  // Where he waits and where his run-up heads, from the ball, by foot.
  static constexpr std::array<Vec3, 3> STAND_POSITION = {Vec3{-1.8f, 0, -1.25f}, Vec3{-1.8f, 0, 1.25f},
                                                         Vec3{-1.8f, 0, -1.25f}};
  static constexpr std::array<Vec3, 3> KICK_POSITION = {Vec3{1, 0, 0.3f}, Vec3{1, 0, -0.3f}, Vec3{1, 0, 0.3f}};

  void Init(PreferredFoot foot, const MiniGameCast::Casting& who);
  void Reset();
  void Kick();
  void SetPreferredFoot(PreferredFoot foot) { m_preferred_foot = foot; }
  bool IsKick() const { return m_kicked; }
  PreferredFoot KickFoot() const { return m_kick_foot; }

  void OnStep() override;

  Ref<Node> e_Ball;
  Ref<Node> e_Target;
  float e_KickTiming = 1.05f;

 private:
  void ResolveFoot();

  PreferredFoot m_preferred_foot = PreferredFoot::Left;
  PreferredFoot m_kick_foot = PreferredFoot::Both;
  float m_kick_timing = 0;
  bool m_kicked = false;
  bool m_kicking = false;
  Vec3 m_velocity{0};

  COMPONENT(Kicker, FIELDS(e_Ball, e_KickTiming), OPTIONAL(e_Target))
};

// On the main camera: once enabled, it glides behind the followed node at a distance and a height, looking at it.
class FollowCamera : public platform::Component {
 public:
  void Enable() { m_enable = true; }
  void Disable() { m_enable = false; }
  bool IsEnabled() const { return m_enable; }

  void OnLateStep() override;

  Ref<Node> e_Target;
  float e_Distance = 12;
  float e_Height = 2.5f;
  bool e_FixedHeight = false;
  Ref<Node> e_DuplicateCamera;

 private:
  Vec3 m_velocity{0};
  Vec3 m_distnation{0};
  bool m_enable = true;

  COMPONENT(FollowCamera, FIELDS(e_Distance, e_Height, e_FixedHeight), OPTIONAL(e_Target, e_DuplicateCamera))
};

// While enabled, copies the place, turn and size of its model node each frame, after the others have moved.
class Imitation : public platform::Component {
 public:
  void Enable() { m_enable = true; }
  void Disable() { m_enable = false; }
  void OnLateStep() override;

 protected:
  virtual Ref<Node> Model() const { return nullptr; }

 private:
  bool m_enable = true;

  COMPONENT(Imitation)
};

// A camera that copies another camera.
class ImitationCamera : public Imitation {
 public:
  Ref<Node> e_ModelCamera;

 protected:
  Ref<Node> Model() const override { return e_ModelCamera; }

  COMPONENT(ImitationCamera, OPTIONAL(e_ModelCamera))
};

// A node that copies another node.
class ImitationTransform : public Imitation {
 public:
  Ref<Node> e_ModelTransform;

 protected:
  Ref<Node> Model() const override { return e_ModelTransform; }

  COMPONENT(ImitationTransform, OPTIONAL(e_ModelTransform))
};

// Gives the materials of its node's renderer their draw order, one entry each.
class SetRenderQueue : public platform::Component {
 public:
  void OnStart() override;

  std::vector<int> e_Queue = {3000};

  COMPONENT(SetRenderQueue, FIELDS(e_Queue))
};

// Where the ball crossed the goal line: a mark of success after a target, of failure otherwise.
class HitMark : public platform::Component {
 public:
  MEMBER_ENUM(State, Invalid = -1, Success, Failure, NUM);

  void SetPosition(const std::array<Vec3, 3>& positions);
  void Success(bool force);
  void Failure(bool force);
  void Enable();
  void Reset();
  State state() const { return m_state; }

  std::vector<Ref<Node>> e_GameObject;
  float e_GoalLine = 52.45f;
  float e_Bias = 0.05f;

 private:
  bool m_hit = false;
  bool m_lerp = false;
  State m_state = State::Invalid;

  COMPONENT(HitMark, FIELDS(e_GameObject, e_GoalLine, e_Bias))
};

// The ball: it reports the zones that it passes, by the names of their parents, and what it strikes.
class Ball : public platform::Component, public platform::TriggerListener, public platform::CollisionListener {
 public:
  // The ball is where it lies, and its trail is hidden until it moves.
  void Reset();
  const std::array<Vec3, 3>& GetPositions() const { return m_old; }

  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  void OnCollisionEnter(Ref<platform::Collider> other) override;

  Ref<FreeKickScene> e_Scene;
  Ref<HitMark> e_HitMark;
  // The zones that the swept test reaches, on the layer of the first. They stay triggers: the test meets triggers, and
  // a solid zone would stop the ball.
  std::vector<Ref<platform::Collider>> eRayTriggerCollider;
  // The prefixes of the names that the ball knows things by: the keeper's body parts and the frame, which it strikes,
  // and the zones, by the names of their parents.
  std::vector<std::string> eKeeper;
  std::string eGoalPostBar;
  std::string eGoalPost;
  std::string eGoalBar;
  std::string eMiss;
  std::string eGoal;
  std::string eGood;
  std::string eGreat;
  std::string eExellent;

 private:
  void Check(const std::string& name);

  std::array<Vec3, 3> m_old{};
  Ref<platform::TrailRenderer> m_trailRenderer;

  COMPONENT(Ball,
            FIELDS(e_Scene, eRayTriggerCollider, eKeeper, eGoalPostBar, eGoalPost, eGoalBar, eMiss, eGoal, eGood,
                   eGreat, eExellent),
            OPTIONAL(e_HitMark))
};

// The finger's trail on the screen: a line along the flick that fades, from yellow to red as the flick's time runs out.
class FlickLocus : public platform::Component {
 public:
  void Reset();
  void SetProgress(float progress) { m_progress = progress; }
  bool IsLocus() const { return m_render_time > 0 && !m_locus.empty(); }
  float getRenderProgress() const;
  Vec2 getScreenSize() const;

  void OnStart() override;
  void OnLateStep() override;

  Ref<platform::LineRenderer> eLineRenderer;
  Ref<Flick> eFlick;
  float eRenderTime = 0.5f;
  Color e_FlickColorStart = Color::Named("gold");
  Color e_FlickColorEnd = Color::Named("danger");
  float e_AlphaStart = 0.5f;
  float e_AlphaEnd = 0;
  // The canvas whose size is the flick's.
  Ref<Node> e_CanvasRect;

 private:
  platform::Task SizeFlick();

  std::vector<Vec3> m_locus;
  float m_render_time = 0;
  float m_progress = 0;
  bool m_shown = false;

  COMPONENT(FlickLocus, FIELDS(eLineRenderer, eFlick, eRenderTime, e_FlickColorStart, e_FlickColorEnd, e_AlphaStart,
                               e_AlphaEnd, e_CanvasRect))
};

}  // namespace FreeKick

// The free kick: flick the ball past the keeper into the target, and swipe while it flies to bend it.
class FreeKickScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(STATE, IDLE, FLICK, KICK, PERFORMANCE, RESULT, FADE_OUT, FADE_IN, END, NUM);
  MEMBER_ENUM(VARIATION, CENTER, HALF_LEFT, HALF_RIGHT, LEFT, RIGHT, NUM);
  MEMBER_ENUM(CUSTOM_MODE, OFF, ON);
  MEMBER_ENUM(SETTING_TYPE, CHANCE_LOTTERY = 1, CHANCE_MAGNIFICATION = 2, POINT = 4, COMBO_POINT = 5,
              KEERPER_S_LEVEL_LOW = 114, KEERPER_S_LEVEL_MIDDLE = 115, KEERPER_S_LEVEL_HIGH = 116,
              KEERPER_L_LEVEL_LOW = 117, KEERPER_L_LEVEL_HIGH = 118, TARGET_SIZE_LARGE_RATE = 119,
              TARGET_SIZE_MIDDLE_RATE = 120, TARGET_SIZE_SMALL_RATE = 121, TARGET_SIZE_SMALL_MOVE_RATE = 122,
              TARGET_HEIGHT_LOW_RATE = 123, TARGET_HEIGHT_MIDDLE_RATE = 124, TARGET_HEIGHT_HIGH_RATE = 125,
              KICK_POINT_CENTER = 126, KICK_POINT_CENTER_LEFT = 127, KICK_POINT_CENTER_RIGHT = 128,
              KICK_POINT_LEFT = 129, KICK_POINT_RIGHT = 130);

  // A body collider of the keeper: a sphere or a capsule on the bone of that name.
  struct ColliderInfo {
    std::string name;
    bool sphere = true;
    Vec3 center{0};
    float radius = 0.1f;

    RECORD(ColliderInfo, FIELDS(name, sphere, center, radius))
  };

  static constexpr int MINIGAME_TYPE_FREE_KICK = 4;
  static constexpr std::string_view FLICK_LOCUS_PREFAB = "Scene/Minigame/FreeKick/Prefab/FlickLocus";
  static constexpr std::string_view MINIGAME_MANAGER_PREFAB = "Scene/Minigame/MiniGameManager";
  static constexpr std::string_view MINIGAME_MANAGER_NAME = "MiniGameManager";
  static constexpr std::string_view GAME_NAME = "Game";
  static constexpr std::string_view BALL_EFFECT_NAME = "Ball/Effect Emitter BallEffect";
  static constexpr std::string_view BALL_NAME = "Ball";
  static constexpr std::string_view MAIN_CAMERA_NAME = "FreeKickMainCamera";
  static constexpr std::string_view FIELD_NAME = "Field 1";
  // Its sounds. A ball that bounces off the ground or the net sounds as one that the keeper stops.
  static constexpr Sound::SE SE_WHISTLE_START = Sound::SE::ID_012;
  static constexpr Sound::SE SE_WHISTLE_END = Sound::SE::ID_013;
  static constexpr Sound::SE SE_SHOOT = Sound::SE::ID_014;
  static constexpr Sound::SE SE_BOUND_POST = Sound::SE::ID_019;
  static constexpr Sound::SE SE_HIT_TARGET = Sound::SE::ID_029;
  static constexpr Sound::SE SE_SAVING = Sound::SE::ID_032;
  static constexpr Sound::SE SE_BOUND = Sound::SE::ID_032;
  static constexpr Sound::SE SE_MARVELLOUS = Sound::SE::ID_033;

  // Outcome reports of the ball.
  void Miss();
  void Goal();
  void Good() { Raise(MiniGameDefine::GRADE::GOOD); }
  void Great() { Raise(MiniGameDefine::GRADE::GREAT); }
  void Exellent() { Raise(MiniGameDefine::GRADE::EXELLENT); }
  void TouchObstacle();
  // The score index of a shot's outcome: 0 a miss, 1 a goal alone, 2 to 4 a target.
  static int OutcomeIndex(MiniGameDefine::GRADE grade, bool goal);

  float GetElapsedTimeFlick() const { return m_flick_time; }
  // The master row of that game and setting, or null.
  static std::shared_ptr<DailyTrainingGameData> getGameSettingData(int minigame_type, SETTING_TYPE setting_type);

  STATE state() const { return m_state; }
  int Level() const { return m_level; }
  MiniGameDefine::GRADE Grade() const { return m_grade; }

  void OnWake() override;
  void init() override;
  void exit() override;
  void SetActive(bool active) override;
  void OnStep() override;

  Ref<FreeKick::Ball> e_Ball;
  Ref<FreeKick::Keeper> e_Keeper;
  Ref<FreeKick::Kicker> e_Kicker;
  Ref<FreeKick::Target> e_Target;
  Ref<FreeKick::HitMark> e_HitMark;
  int e_StadiumId = 12;
  // Master footballers of the small, medium and large keeper models; 0 for the club's own keeper.
  int e_KeeperS_FootballerId = 0;
  int e_KeeperM_FootballerId = 0;
  int e_KeeperL_FootballerId = 0;
  float e_FlickTimeLimit = 0.2f;
  float e_FlickAngleLimit = 75;
  float e_BallRange = 256;
  float e_FlickPerspective = 72;
  float e_ApproachSmoothTime = 1.05f;
  float e_KeeperResponseNear = 7.5f;
  float e_PerformanceTime = 1.5f;
  float e_ResultTime = 1.5f;
  float e_BallCurveFactor = 19.6f;
  bool e_CurvePowerFixed = true;
  float e_CurvePower = 30;
  float e_FadeBlankTime = 0.5f;
  float e_BallSpeed = 15.5f;
  float e_CameraOffset = 15;
  float e_CameraHeight = 2;
  bool e_FollowCamera = true;
  Vec3 e_TargetPosition{52.4f, 1.175f, 0};
  std::array<FreeKick::Target::Size, 4> e_TargetSize = {FreeKick::Target::Size::LARGE, FreeKick::Target::Size::MIDDLE,
                                                        FreeKick::Target::Size::SMALL, FreeKick::Target::Size::SMALL};
  std::deque<bool> e_TargetMove = {false, false, false, true};
  float e_KickerGoalBarHeight = 12.25f;
  // The looks of the normal ball and of the chance ball; an empty entry is the ball's own look.
  std::vector<std::shared_ptr<platform::Material>> e_BallMaterial;
  CUSTOM_MODE e_Custom = CUSTOM_MODE::OFF;
  VARIATION e_Variation = VARIATION::CENTER;
  bool e_Reset = false;
  std::vector<ColliderInfo> COLLIDER_INFO;

  static constexpr Vec3 kGoalPosition{52.45f, 0, 0};

 private:
  void SetupMasterTable();
  static MiniGameCast::Casting KickerCasting();
  std::array<int, 3> KeeperIds() const;
  void InitMiniGameManager();
  void reset();
  void SetLevel(bool forced);
  void SetFollowing(bool on);
  void ApplyDifficulty(VARIATION variation);
  void TargetLottery();
  bool FlickJudgment();
  void SwipeCurve();
  void GotoResult();
  void Raise(MiniGameDefine::GRADE grade);
  void PlaceCamera();
  Ref<platform::RigidBody> BallBody() const;

  Ref<MiniGame::MiniGameManager> m_minigameManager;
  Ref<Node> m_game;
  Ref<Node> m_ball;
  std::shared_ptr<platform::Material> m_ball_own_material;
  Ref<Node> m_ball_effect;
  Ref<platform::Camera> m_main_camera;
  Ref<FreeKick::FollowCamera> m_follow_camera;
  Ref<Node> m_flick_object;
  Ref<Flick> m_flick;
  Ref<FreeKick::FlickLocus> m_flick_locus;
  STATE m_state = STATE::IDLE;
  VARIATION m_variation = VARIATION::CENTER;
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::INVALID;
  MiniGameDefine::GRADE m_grade_old = MiniGameDefine::GRADE::INVALID;
  int m_level = 0;
  FreeKick::Kicker::PreferredFoot m_preferred_foot = FreeKick::Kicker::PreferredFoot::Left;
  int m_chance_ball = 0;
  bool m_target_move = false;
  bool m_curve = false;
  bool m_goal = false;
  bool m_request_set = false;
  bool m_active = false;
  float m_proc_time = 0;
  float m_flick_time = 0;
  Vec3 m_ball_distnation{0};
  Vec3 m_camera_velocity{0};

  std::array<int, 2> CHANCE_BALL_LOTTERY = {90, 10};
  std::array<int, 2> CHANCE_MAGNIFICATION_TBL = {1, 2};
  std::array<int, 5> FREE_KICK_POINT_TBL = {0, 1, 5, 10, 20};
  std::array<int, 10> FREE_KICK_COMBO_POINT_TBL{};
  std::vector<std::vector<int>> TARGET_SIZE_LOTTERY, TARGET_POS_LOTTERY, BALL_POS_LOTTERY, KEEPER_LEVEL_LOTTERY;
  std::vector<std::vector<int>> TARGET_SPEED_LOTTERY = {
      {100, 0, 0}, {70, 30, 0}, {0, 100, 0}, {0, 75, 25}, {0, 0, 100}};
  std::array<float, 5> e_TargetBaseSpeed = {0, 0, 0.001f, 0.002f, 0.005f};
  // The spots: centre, half left, half right, left, right.
  std::array<Vec3, 5> e_BallPosition = {Vec3{15, 0.11f, 0}, Vec3{16.25f, 0.11f, -7.5f}, Vec3{16.25f, 0.11f, 7.5f},
                                        Vec3{17.5f, 0.11f, -15}, Vec3{17.5f, 0.11f, 15}};

  COMPONENT(FreeKickScene,
            FIELDS(e_Ball, e_Keeper, e_Kicker, e_Target, e_HitMark, e_StadiumId, e_KeeperS_FootballerId,
                   e_KeeperM_FootballerId, e_KeeperL_FootballerId, e_FlickTimeLimit, e_FlickAngleLimit, e_BallRange,
                   e_FlickPerspective, e_ApproachSmoothTime, e_KeeperResponseNear, e_PerformanceTime, e_ResultTime,
                   e_BallCurveFactor, e_CurvePowerFixed, e_CurvePower, e_FadeBlankTime, e_BallSpeed, e_CameraOffset,
                   e_CameraHeight, e_FollowCamera, e_TargetPosition, e_TargetSize, e_TargetMove, e_KickerGoalBarHeight,
                   e_BallMaterial, e_Custom, e_Variation, e_Reset, COLLIDER_INFO))
};
