#pragma once

#include <string>

#include "match/presentation/cut_scene_triggers.h"

// Keeps the scene camera aimed at the ball, the shooter or a target.
class CutSceneCamera : public platform::Component {
 public:
  void OnStart() override;
  void OnFixedStep() override;
  void OnLateStep() override;
  void Aim();
  Task TakeShooter();

  Ref<CutScene> cutScene;
  bool lookAtBall = false;
  bool lookAtShooter = false;
  bool lookAtTarget = false;
  Ref<Node> ball;
  Ref<Node> shooter;
  Ref<Node> target;
  bool isFixed = false;

  COMPONENT(CutSceneCamera, OPTIONAL(cutScene, lookAtBall, lookAtShooter, lookAtTarget, ball, target, isFixed))
};

// Sends the scene camera along one of two paths, sets its aim, clears old boards and fades the scene in. Path B is
// taken when the user attacks in the second half or the opponent in the first; a mirrored scene swaps A and B.
class CameraTrigger : public CutSceneTriggerBase {
 public:
  // Whether a chance takes side B.
  static bool TakesSideB(const CutScene& director);

  void OnWake() override;
  void OnStart() override;
  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;

  std::string pathName;
  std::string cameraPathA;
  std::string cameraPathB;
  float speed = 0;
  platform::Ease easeType = platform::Ease::InQuad;
  bool orientToPath = true;
  bool moveToPath = false;
  Ref<CutSceneCamera> cutSceneCamera;
  bool lookAtBall = false;
  bool lookAtShooter = false;
  bool lookAtTarget = false;
  Ref<Node> cameraTarget;
  Ref<Node> cameraTargetA;
  Ref<Node> cameraTargetB;
  bool rotationOn = false;
  platform::Vec3 rotateTo{0};
  float rotationTime = 0;
  platform::Ease rotationEaseType = platform::Ease::InQuad;

  COMPONENT(CameraTrigger,
            OPTIONAL(cameraPathA, cameraPathB, speed, easeType, orientToPath, moveToPath, lookAtBall, lookAtShooter,
                     lookAtTarget, cameraTargetA, cameraTargetB, rotationOn, rotateTo, rotationTime, rotationEaseType))
};

// Copies the stored camera moves of one of two path objects onto a camera, optionally aimed at a role of the chance,
// clears old boards and fades the scene in. The sides are taken as by CameraTrigger; the trigger then switches off.
class CameraTweenEventTrigger : public CutSceneTriggerBase {
 public:
  MEMBER_ENUM(LookTarget, None, Initiator, LastPasser, Shooter);

  void OnStart() override;
  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  // The role's footballer, or the ball for None.
  Ref<Node> GetLookTargetTransform() const;

  Ref<Node> eCamera;
  Ref<Node> cameraPathA;
  Ref<Node> cameraPathB;
  LookTarget eLookTarget = LookTarget::None;

  COMPONENT(CameraTweenEventTrigger, OPTIONAL(eCamera, cameraPathA, cameraPathB, eLookTarget))
};

// A look target that follows the ball but never sinks below a height of 1, so that a camera aimed at it does not
// look into the turf.
class CameraTarget_ForBoundBall : public platform::Component {
 public:
  void OnStep() override;

  Ref<Node> ball;

 private:
  float Y = 1.5f;

  COMPONENT(CameraTarget_ForBoundBall, OPTIONAL(ball))
};

// Keeps a camera looking at a point of interest, its up direction taken from another object.
class SICamera : public platform::Component {
 public:
  void OnStep() override;

  Ref<Node> interest;
  Ref<Node> roll;

  COMPONENT(SICamera, OPTIONAL(interest, roll))
};
