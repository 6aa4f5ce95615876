/*
 * Moves and aims the scene camera as footballers cross trigger volumes. In afterWaiting a trigger
 * picks side A or B by the rule in TakesSideB, starts the camera's moves for that side, and lifts
 * the black screen. CameraTrigger also writes its aim flags into the CutSceneCamera on the scene
 * camera, which goes on turning it step after step; CameraTweenEventTrigger copies whole stored
 * tweens instead. Both swap their sides in OnStart when the scene is mirrored, so the side rule
 * itself knows nothing of mirroring.
 */
#include "match/presentation/cut_scene_camera.h"

#include <utility>

#include "match/presentation/cut_scene_controls.h"
#include "platform/scene/world.h"

REGISTER_COMPONENT(CutSceneCamera);
REGISTER_COMPONENT(CameraTrigger);
REGISTER_COMPONENT(CameraTweenEventTrigger);
REGISTER_COMPONENT(CameraTarget_ForBoundBall);
REGISTER_COMPONENT(SICamera);

using platform::Tween;
using platform::TweenKind;
using platform::TweenPath;

namespace {

// Two points that all but coincide give no direction, so the camera then keeps the rotation it
// has.
void LookAt(const Ref<Node>& camera, const Ref<Node>& target) {
  const platform::Vec3 to = target->Position() - camera->Position();
  if (glm::length(to) > 1e-4f) camera->LookAt(target->Position());
}

// Only a camera with a kinematic body is set down on the path's first point; an unknown or empty
// path leaves it where it is.
void PlaceAtPathStart(const Ref<Node>& camera, const std::string& path_name) {
  if (!camera->Get<platform::KinematicBody>()) return;
  const Ref<TweenPath> path = TweenPath::Find(path_name);
  if (path && !path->points.empty()) camera->SetPosition(path->points.front());
}

}  // namespace

// CutSceneCamera

void CutSceneCamera::OnStart() { StartTask(TakeShooter()); }

// After the script, which may have put the scorer or the penalty taker there.
Task CutSceneCamera::TakeShooter() {
  co_await platform::While([this] { return cutScene && !cutScene->StartDone(); });
  if (cutScene && cutScene->shooter) shooter = cutScene->shooter;
}

// Each call turns the camera anew, so with several flags set the last one wins: target over
// shooter over ball.
void CutSceneCamera::Aim() {
  if (lookAtBall && ball) LookAt(node(), ball);
  if (lookAtShooter && shooter) LookAt(node(), shooter);
  if (lookAtTarget && target) LookAt(node(), target);
}

// isFixed picks the one step that aims, so the camera is never turned in both.
void CutSceneCamera::OnFixedStep() {
  if (isFixed) Aim();
}

void CutSceneCamera::OnLateStep() {
  if (!isFixed) Aim();
}

// CameraTrigger

bool CameraTrigger::TakesSideB(const CutScene& director) {
  // Side B is taken when both facts agree: user attacking in the second half, or not attacking in
  // the first. Without a result the attack counts as the opponent's.
  const bool users_attack = director.theResult && director.team == director.theResult->m_PlayerTeam;
  return (users_attack && director.is2ndHalf) || (!users_attack && !director.is2ndHalf);
}

void CameraTrigger::OnWake() {
  // Must come before the swap in OnStart, or a mirrored scene would move the empty B into A and
  // lose the path.
  if (cameraPathB.empty()) cameraPathB = cameraPathA;
  if (!cameraTargetB) cameraTargetB = cameraTargetA;
}

void CameraTrigger::OnStart() {
  CutSceneTriggerBase::OnStart();
  if (!cutScene || !cutScene->reverseFlag) return;
  if (const Ref<Node> camera = cutScene->SceneCamera()) {
    const platform::Vec3 euler = camera->LocalEuler();
    camera->SetLocalEuler({euler.x, -euler.y, euler.z});
  }
  std::swap(cameraPathA, cameraPathB);
  std::swap(cameraTargetA, cameraTargetB);
}

void CameraTrigger::Enter(const Ref<Node>& target) {
  // Only the first footballer to enter sets the camera off.
  if (std::exchange(m_isEnter, true)) return;
  if (cutScene && cutScene->SceneCamera()) cutSceneCamera = cutScene->SceneCamera()->Get<CutSceneCamera>();
  CutSceneTriggerBase::Enter(target);
}

void CameraTrigger::afterWaiting() {
  const bool side_b = cutScene && TakesSideB(*cutScene);
  pathName = side_b ? cameraPathB : cameraPathA;
  cameraTarget = side_b ? cameraTargetB : cameraTargetA;
  const Ref<Node> camera = cutScene ? cutScene->SceneCamera() : nullptr;
  if (!pathName.empty() && camera) {
    PlaceAtPathStart(camera, pathName);
    platform::TweenSettings settings;
    settings.kind = TweenKind::Path;
    settings.path = pathName;
    settings.speed = speed;
    settings.ease = easeType;
    settings.move_to_path = moveToPath;
    settings.orient_to_path = orientToPath;
    Tween::Start(camera, settings);
    cutScene->ClearParamBoardsAtCameraChange();
  }
  if (cutSceneCamera) {
    // At most one flag is passed on. With ball and shooter both ticked, only lookAtBall reaches
    // the camera, and its target is replaced only when it will be used.
    cutSceneCamera->lookAtBall = lookAtBall;
    cutSceneCamera->lookAtShooter = !lookAtBall && lookAtShooter;
    cutSceneCamera->lookAtTarget = !lookAtBall && !lookAtShooter && lookAtTarget && cameraTarget;
    if (cutSceneCamera->lookAtTarget) cutSceneCamera->target = cameraTarget;
  }
  // A turn by tween is started only when nothing aims, since Aim would overwrite it at every step.
  const bool aims = lookAtBall || lookAtShooter || (lookAtTarget && cameraTarget);
  if (!aims && rotationOn) {
    if (cutScene && cutScene->reverseFlag) rotateTo.y = -rotateTo.y;
    if (camera)
      Tween::Start(camera, TweenKind::RotateTo, rotateTo, {.seconds = rotationTime, .ease = rotationEaseType});
  }
  // Only the first FadeIn has an effect, so every camera trigger may ask for it. It also clears
  // canNotSkip, which the skip tasks wait on.
  if (cutScene && cutScene->blackScreen) cutScene->blackScreen->FadeIn();
}

// CameraTweenEventTrigger

void CameraTweenEventTrigger::OnStart() {
  CutSceneTriggerBase::OnStart();
  if (!cameraPathB) cameraPathB = cameraPathA;
  if (cutScene && cutScene->reverseFlag) std::swap(cameraPathA, cameraPathB);
}

void CameraTweenEventTrigger::Enter(const Ref<Node>& target) {
  if (std::exchange(m_isEnter, true)) return;
  CutSceneTriggerBase::Enter(target);
}

Ref<Node> CameraTweenEventTrigger::GetLookTargetTransform() const {
  if (!cutScene) return nullptr;
  switch (eLookTarget) {
    case LookTarget::Initiator:
      return cutScene->initiator;
    case LookTarget::LastPasser:
      return cutScene->lastPasser;
    case LookTarget::Shooter:
      return cutScene->shooter;
    default:
      return cutScene->theBall;
  }
}

void CameraTweenEventTrigger::afterWaiting() {
  const Ref<Node> path_object = cutScene && CameraTrigger::TakesSideB(*cutScene) ? cameraPathB : cameraPathA;
  if (eCamera) {
    // Old moves go before the new ones are added; afterwards this would remove the copies as well.
    for (const Ref<platform::StoredTween>& stored : eCamera->GetAll<platform::StoredTween>()) stored->RemoveNow();
    Tween::StopAll(eCamera);
  }
  if (path_object && eCamera) {
    for (const Ref<platform::StoredTween>& source : path_object->GetAll<platform::StoredTween>()) {
      if (source->kind == TweenKind::Path && source->delay == 0) PlaceAtPathStart(eCamera, source->path);
      // Written to the source before it is copied, so the copy carries the target too. A look
      // target already stored there is kept.
      if (eLookTarget != LookTarget::None && !source->look_target) source->look_target = GetLookTargetTransform();
      const Ref<platform::StoredTween> copy = eCamera->Add<platform::StoredTween>();
      // Assigns only the settings part, so the new component stays itself and takes over just the
      // move.
      static_cast<platform::TweenSettings&>(*copy) = *source;
      copy->delay = 0;  // The stored delay is not carried over.
    }
    if (cutScene) cutScene->ClearParamBoardsAtCameraChange();
  }
  node()->SetActive(false);
  if (cutScene && cutScene->blackScreen) cutScene->blackScreen->FadeIn();
}

// CameraTarget_ForBoundBall

void CameraTarget_ForBoundBall::OnStep() {
  if (!ball) return;
  const platform::Vec3 at = ball->Position();
  // A ball at height 0.2 gives 1, one at 2.4 gives 2.4; x and z follow it unchanged.
  Y = at.y > 1 ? at.y : 1;
  node()->SetPosition({at.x, Y, at.z});
}

// SICamera

void SICamera::OnStep() {
  if (interest) node()->LookAt(interest->Position(), roll ? roll->Up() : platform::Vec3(0, 1, 0));
}
