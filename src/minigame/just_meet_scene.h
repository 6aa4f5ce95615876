#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "minigame/minigame_cast.h"
#include "minigame/minigame_define.h"
#include "platform/base/easing.h"
#include "platform/render/material.h"

namespace platform {
class Animator;
class Camera;
class ClipPlayer;
class Material;
}  // namespace platform
namespace MiniGame {
class MiniGameManager;
}
class JustMeetScene;

// The just meet's tables: the weights of the courses and speeds by stage, the timing windows and the points.
struct JustMeetDefine {
  MEMBER_ENUM(COURSE, HIGH, MIDDLE, LOW, ALL);
  MEMBER_ENUM(TIMING, MISS, GOOD_GR, GOOD_YE, GREAT, ALL);
  static constexpr std::string_view ASSET_BUNDLE_PATH = "animator_justmeet";
  static constexpr int STAGE = 5;
  static constexpr int DIFFICULT = 7;

  using Courses = std::array<std::array<float, 3>, STAGE>;
  using Speeds = std::array<std::array<std::array<float, DIFFICULT>, 3>, STAGE>;
  static constexpr Courses BuiltInCourses() {
    Courses table{};
    for (auto& row : table) row.fill(1 / 3.f);
    return table;
  }
  static constexpr Speeds BuiltInSpeeds() {
    Speeds table{};
    for (auto& stage : table) {
      stage[0] = {0.1f, 0.2f, 0.3f, 0.2f, 0.1f, 0.05f, 0.05f};
      stage[1] = {0.05f, 0.1f, 0.2f, 0.3f, 0.2f, 0.1f, 0.05f};
      stage[2] = {0.05f, 0.05f, 0.1f, 0.2f, 0.3f, 0.2f, 0.1f};
    }
    return table;
  }
  static constexpr std::array<int, 4> kBuiltInScores = {0, 5, 10, 10};
  static constexpr std::array<int, 2> kBuiltInChanceBallLottery = {90, 10};
  static constexpr std::array<int, 2> kBuiltInChanceBallRate = {1, 2};

  static inline Courses COURSE_TBL = BuiltInCourses();
  static inline Speeds DIFFICULT_TBL = BuiltInSpeeds();
  static constexpr std::array<float, DIFFICULT> SPEED_TBL = {2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 0.75f, 0.5f};
  static constexpr std::array<float, 4> TIME_TBL = {1.0f, 1.3f, 1.6f, 2.0f};
  static constexpr std::array<MiniGameDefine::GRADE, 4> GRADE_TBL = {
      MiniGameDefine::GRADE::MISS, MiniGameDefine::GRADE::GOOD, MiniGameDefine::GRADE::GOOD,
      MiniGameDefine::GRADE::EXELLENT};
  static inline std::array<int, 4> SCORE_TBL = kBuiltInScores;
  static inline std::array<int, 2> ChanceBallLottery = kBuiltInChanceBallLottery;
  static inline std::array<int, 2> ChanceBallRate = kBuiltInChanceBallRate;

  // Fills the tables from the master rows of the just meet; a missing row leaves its cells built in, also where the
  // master read before, as one of another version, had it.
  static void InitMasterData();
  // The grade of a tap `since_release` seconds after the cross left, at time factor `time_scale`: nothing when the tap
  // came after the last window, which still meets the ball.
  static std::optional<MiniGameDefine::GRADE> GradeOfTap(float since_release, float time_scale);
};

// A move along a named path over a time with an ease.
struct MotionController {
  std::string ePathName;
  float eMotionTime = 1;
  platform::Ease eEaseType = platform::Ease::Linear;

  RECORD(MotionController, FIELDS(ePathName, eMotionTime, eEaseType))
};

namespace JustMeet {

using COURSE = JustMeetDefine::COURSE;

// A footballer who runs along a path, moved by his controller of the just meet's bundle.
class Actor : public platform::Component {
 public:
  void Init(const MiniGameCast::Casting& who);
  void ResetActor();
  void Exit();
  Ref<platform::ClipPlayer> Clips() const { return m_clips; }
  const Ref<platform::Animator>& Animator() const { return m_animator; }

  void OnEnable() override;

  std::string eAnimationName;

 protected:
  void Run(const MotionController& motion, bool orient, float time_factor = 1);
  virtual const MotionController& BaseMotion() const = 0;

  Ref<platform::ClipPlayer> m_clips;
  Ref<platform::Animator> m_animator;
  Vec3 m_basePos{0};
  Quat m_baseRotation{1, 0, 0, 0};
  bool m_placed = false;

 private:
  platform::Task PlaceAtPath();
};

// The team-mate who runs down the wing and crosses 1.04 s after his start.
class Assist : public Actor {
 public:
  static constexpr float BALL_START_TIME = 1.04f;

  void StartAssist();
  void ResetAssist();

  void OnStep() override;

  Ref<JustMeetScene> eScene;
  MotionController eMotion;

 private:
  const MotionController& BaseMotion() const override { return eMotion; }

  bool m_start = false;
  bool m_end = false;
  float m_time = BALL_START_TIME;

  COMPONENT(Assist, FIELDS(eScene, eMotion), OPTIONAL(eAnimationName))
};

// The striker who runs in to meet the cross: his run starts a set time before the ball arrives, by course.
class Kicker : public Actor {
 public:
  static constexpr std::array<float, 3> MOTION_TIME = {1.0f, 0.8f, 0.5f};

  void StartKicker(COURSE course);
  void Strike();
  void ResetKicker();

  std::vector<MotionController> eMotion;

 private:
  const MotionController& BaseMotion() const override;

  bool m_start = false;
  COURSE m_state = COURSE::LOW;

  COMPONENT(Kicker, FIELDS(eMotion), OPTIONAL(eAnimationName))
};

// The ball: the cross along its course, then into the net when met or on past the striker when not.
class Ball : public platform::Component {
 public:
  struct PassController {
    MotionController eAssist;
    MotionController eShoot;
    MotionController eMiss;

    RECORD(PassController, FIELDS(eAssist, eShoot, eMiss))
  };

  // The camera's animator, which goes in after a met ball.
  void Init(const Ref<platform::Animator>& camera) { m_cameraAnim = camera; }
  float CenteringTime(COURSE course, float time_factor) const;
  void StartBall(COURSE course, float time_factor);
  void ResetBall();
  bool mShoot = false;

  void OnEnable() override;

  std::vector<PassController> eMotion;
  Ref<Node> m_effect;

 private:
  void AssistEnd();
  const PassController* Course(COURSE course) const;

  Ref<platform::Animator> m_cameraAnim;
  COURSE m_state = COURSE::LOW;
  float m_timeScale = 1;
  Vec3 m_basePos{0};
  bool m_placed = false;

  COMPONENT(Ball, FIELDS(eMotion), OPTIONAL(m_effect))
};

}  // namespace JustMeet

// The just meet: a cross from the wing that the player meets with one timed tap.
class JustMeetScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(STATE, READY, KICK_START, CENTERING, AFTER, RESULT, ALL);
  static constexpr std::string_view CAMERA_ANIMATION_NAME = "JustMeetCamera";

  void StartBall();
  void OnClickStartAssist();
  void OnClickStartShot();
  STATE state() const { return m_state; }
  MiniGameDefine::GRADE grade() const { return m_grade; }
  JustMeetDefine::COURSE course() const { return mState; }
  int Stage() const { return m_currentStage; }

  void OnWake() override;
  void OnStart() override;
  void init() override;
  void exit() override;
  void SetActive(bool active) override;
  void OnStep() override;

  Ref<JustMeet::Assist> eAssist;
  Ref<JustMeet::Kicker> eKicker;
  Ref<JustMeet::Ball> eBall;
  Ref<platform::Camera> eCamera;
  int eStadiumId = 0;
  float eEndTimeSpan = 1.2f;
  // The chance ball's look and the normal one; without a normal one the ball keeps its own.
  std::shared_ptr<platform::Material> eGoldBallMaterial;
  std::shared_ptr<platform::Material> eBaseMaterial;

 private:
  void InitMiniGameManager();
  void SetupCharacter();
  void CourseSetting();
  void Reset();
  void resetAll();
  void AddScore();
  void SetBallLook();
  platform::Task GameReset();

  Ref<MiniGame::MiniGameManager> m_minigameManager;
  Ref<platform::Animator> m_cameraAnim;
  // A copy of the camera's settings and place, taken as the scene opens and put back as it closes.
  Ref<platform::Camera> m_camera_backup;
  JustMeetDefine::COURSE mState = JustMeetDefine::COURSE::LOW;
  float eTimeScale = 1;
  float m_time = 0;
  float m_centeringtime = 0;
  int m_currentStage = 1;
  bool m_isChanceBall = false;
  MiniGameDefine::GRADE m_grade = MiniGameDefine::GRADE::INVALID;
  STATE m_state = STATE::READY;
  bool m_isActive = false;

  COMPONENT(JustMeetScene, FIELDS(eAssist, eKicker, eBall, eCamera, eStadiumId, eEndTimeSpan),
            OPTIONAL(eGoldBallMaterial, eBaseMaterial))
};
