#pragma once

#include <array>
#include <vector>

#include "core/scene_base.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_define.h"
#include "platform/scene/collider.h"
#include "platform/scene/physics.h"
#include "platform/scene/task.h"

class Flick;
class FreeKickScene;
namespace platform {
class Camera;
class ClipPlayer;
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
  void SetSize(Size size);
  void SetSpeed(Speed speed);
  void SetArea(Area area);
  void SetBasePosition(Vec3 position) { m_base_position = position; }
  bool m_stop = true;
  float m_base_speed = 0;

  void OnStep() override;

 private:
  Vec3 m_base_position{52.4f, 1.175f, 0};
  Vec3 m_direction{0, 1, 0};
  Size m_size = Size::MIDDLE;
  Speed m_speed = Speed::MIDDLE;
  Area m_area = Area::CENTER;
  int m_level = 0;

  COMPONENT(Target)
};

// The keeper: a kind drawn by level, a place beside the target, and a save chosen from the launch alone.
class Keeper : public platform::Component {
 public:
  MEMBER_ENUM(Size, Small, Midium, Large, NUM);

  // Builds the small, medium and large models: master footballer ids, 0 for the club's own keeper.
  void Init(const std::array<int, 3>& ids);
  // Lets the models go.
  void Release();
  void SetInternalState(int level);
  void Reset();
  void Move(Vec3 launch);
  void Jump();
  bool IsMove() const { return m_moved; }
  bool IsJump() const { return m_jumped; }

  void OnStep() override;

  Ref<Node> e_Ball;
  Ref<Node> e_Kicker;
  Ref<Node> e_Target;
  std::vector<std::array<int, 5>> m_level_lottery;  // Set by the scene.

 private:
  void Predict(Vec3 launch);
  void AddColliders(const Ref<Node>& model);

  std::array<Ref<Node>, 3> m_models;
  std::array<Ref<platform::ClipPlayer>, 3> m_model_clips;
  Ref<platform::ClipPlayer> m_clips;  // Those of the model shown.
  Vec3 m_predict{0};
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
  // The reach in front of the body: the near one when the ball comes across from the kicker's side, the far one else.
  float m_nearWidth = 0.75f;
  float m_farWidth = 0.75f;
  float m_frontWidth = 0.75f;

  COMPONENT(Keeper, FIELDS(e_Ball, e_Kicker, e_Target))
};

// The kicker: he waits beside the ball, runs up on a flick and strikes it a set time later.
class Kicker : public platform::Component {
 public:
  void Init(const MiniGameCast::Casting& who);
  void Reset();
  void Kick();
  bool IsKick() const { return m_kicked; }

  void OnStep() override;

  Ref<Node> e_Ball;
  float e_KickTiming = 1.05f;

 private:
  Ref<platform::ClipPlayer> m_clips;
  float m_kick_timing = 0;
  bool m_kicking = false;
  bool m_kicked = false;
  bool m_struck_clip = false;
  bool m_right = false;
  Vec3 m_velocity{0};

  COMPONENT(Kicker, FIELDS(e_Ball, e_KickTiming))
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
  std::string eDetectionLayer = "Ball";

 private:
  void Check(const std::string& name);

  std::array<Vec3, 3> m_old{};
  Ref<platform::TrailRenderer> m_trailRenderer;

  COMPONENT(Ball, FIELDS(e_Scene, eDetectionLayer), OPTIONAL(e_HitMark))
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

  // Outcome reports of the ball.
  void Miss();
  void Goal();
  void Good() { Raise(MiniGameDefine::GRADE::GOOD); }
  void Great() { Raise(MiniGameDefine::GRADE::GREAT); }
  void Exellent() { Raise(MiniGameDefine::GRADE::EXELLENT); }
  void TouchObstacle();
  // The score index of a shot's outcome: 0 a miss, 1 a goal alone, 2 to 4 a target.
  static int OutcomeIndex(MiniGameDefine::GRADE grade, bool goal);

  STATE state() const { return m_state; }
  int Level() const { return m_level; }
  MiniGameDefine::GRADE Grade() const { return m_grade; }

  void OnWake() override;
  void init() override;
  void exit() override;
  void SetActive(bool active) override;
  void OnStep() override;
  void OnLateStep() override;

  Ref<FreeKick::Ball> e_Ball;
  Ref<FreeKick::Keeper> e_Keeper;
  Ref<FreeKick::Kicker> e_Kicker;
  Ref<FreeKick::Target> e_Target;
  Ref<platform::Camera> e_MainCamera;
  Ref<Node> e_FlickLocus;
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
  float e_KeeperResponseNear = 7.5f;
  float e_PerformanceTime = 1.5f;
  float e_ResultTime = 1.5f;
  float e_CurvePower = 30;
  float e_FadeBlankTime = 0.5f;
  float e_BallSpeed = 15.5f;
  float e_CameraOffset = 15;
  float e_CameraHeight = 2;
  float e_KickerGoalBarHeight = 12.25f;
  Color e_ChanceBallColor = Color::Named("gold");

  static constexpr Vec3 kGoalPosition{52.45f, 0, 0};

 private:
  void SetupMasterTable();
  static MiniGameCast::Casting KickerCasting();
  std::array<int, 3> KeeperIds() const;
  void InitMiniGameManager();
  void reset();
  void SetLevel(bool forced);
  void ApplyDifficulty(VARIATION variation);
  void TargetLottery();
  bool FlickJudgment();
  void SwipeCurve();
  void GotoResult();
  void Raise(MiniGameDefine::GRADE grade);
  void PlaceCamera();
  Ref<platform::RigidBody> BallBody() const;

  Ref<MiniGame::MiniGameManager> m_minigameManager;
  Ref<Flick> m_flick;
  Ref<FreeKick::FlickLocus> m_locus;
  STATE m_state = STATE::IDLE;
  VARIATION m_variation = VARIATION::CENTER;
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::INVALID;
  MiniGameDefine::GRADE m_grade_old = MiniGameDefine::GRADE::INVALID;
  int m_level = 0;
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
            FIELDS(e_Ball, e_Keeper, e_Kicker, e_Target, e_MainCamera, e_FlickLocus, e_HitMark, e_StadiumId,
                   e_KeeperS_FootballerId, e_KeeperM_FootballerId, e_KeeperL_FootballerId, e_FlickTimeLimit,
                   e_FlickAngleLimit, e_BallRange, e_FlickPerspective, e_KeeperResponseNear, e_PerformanceTime,
                   e_ResultTime, e_CurvePower, e_FadeBlankTime, e_BallSpeed, e_CameraOffset, e_CameraHeight,
                   e_KickerGoalBarHeight, e_ChanceBallColor))
};
