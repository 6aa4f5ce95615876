/*
 * Lets whatever enters a collider in a cut scene set off movement, animation, sound, commentary
 * and changes of the director's progress. An entry goes from OnTriggerEnter to Enter, where each
 * class may turn it away by foot, shot type or level of success, then through a wait counted in
 * fixed steps, and ends in afterWaiting, which does the work. The triggers share the CutScene
 * director they find from their own node: the progress one of them writes can release another that
 * waits for it. The conditional objects at the end decide once, on start, whether they stay, from
 * the chance the director holds.
 */
#include "match/presentation/cut_scene_triggers.h"

#include "avatar/avatar_controller.h"
#include "core/sound.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene_camera.h"
#include "model/player.h"
#include "platform/render/renderer.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/world.h"

REGISTER_COMPONENT(Triggers);
REGISTER_COMPONENT(CutSceneTriggerBase);
REGISTER_COMPONENT(PlayerTriggerBase);
REGISTER_COMPONENT(MoveTrigger);
REGISTER_COMPONENT(MoveTriggerSwitcher);
REGISTER_COMPONENT(CatchBallTrigger);
REGISTER_COMPONENT(StartPosition);
REGISTER_COMPONENT(AnimationTrigger);
REGISTER_COMPONENT(SceneObjectSuicide_byReverseFlag);
REGISTER_COMPONENT(SceneObjectSuicide_byShot);
REGISTER_COMPONENT(SceneObjectSuicide_bySuccess);
REGISTER_COMPONENT(SceneObjectSuicide_2ndAndNonRev);
REGISTER_COMPONENT(SceneObjectSuicide_complicateSwitchCam);
REGISTER_COMPONENT(CutSceneTriggerSwitcher);

using platform::Time;
using platform::World;
using PlayerAvatar::AvatarController;

namespace {

// The clip of an avatar or, on a plain model, of its clip player.
void CrossFade(const Ref<Node>& target, PlayerAvatar::AnimationId id, bool backwards, float fade) {
  if (const auto avatar = target->GetInChildren<AvatarController>()) {
    avatar->CrossFadeAnimation(id, backwards, fade, AvatarController::StopMode::SameLayer);
    return;
  }
  const auto clips = target->GetInChildren<platform::ClipPlayer>();
  if (!clips) return;
  // The clip is looked up by the label of its AnimationId, so a plain model's clips must carry
  // those names.
  const std::string name = platform::EnumLabel(id);
  // Only the sign of the speed changes, so a clip once played backwards runs forwards again at its
  // own pace.
  if (const auto state = clips->State(name))
    state->speed = backwards ? -std::abs(state->speed) : std::abs(state->speed);
  clips->CrossFade(name, fade);
}

}  // namespace

// CutSceneTriggerBase

Ref<CutScene> CutSceneTriggerBase::FindDirector(const Ref<Node>& inside) { return CutScene::Of(inside); }

void CutSceneTriggerBase::OnStart() { cutScene = FindDirector(node()); }

// With reverseTheFlag the trigger works for every outcome except the chosen one. Without a
// director nothing is equal, so only a reversed trigger passes.
bool CutSceneTriggerBase::CheckLevelOfSuccess() const {
  if (ignoreLevelOfSuccess) return true;
  const bool equal = cutScene && cutScene->levelOfSuccess == levelOfSuccess;
  return equal != reverseTheFlag;
}

void CutSceneTriggerBase::OnTriggerEnter(Ref<platform::Collider> other) {
  // Something may enter before OnStart has run, so the director is looked up again here.
  if (!cutScene) cutScene = FindDirector(node());
  if (other) Enter(other->node());
}

void CutSceneTriggerBase::Enter(const Ref<Node>& target) {
  m_targetObj = target;
  if (!CheckLevelOfSuccess()) {
    mIsReturnBreak = true;
    return;
  }
  // With neither a flag nor a time to wait for, the work is done at once, within the entry itself.
  if (useFlag || waitTime != 0) {
    m_waitStart = true;
  } else {
    afterWaiting();
  }
}

// The time starts to count only when the director's progress has reached whenStart. canStart then
// stays set, so later progress does not stop the count. With steps of 0.02 and a waitTime of 0.05,
// the third step reaches 0.06 and fires.
void CutSceneTriggerBase::StepWait() {
  if (!m_waitStart) return;
  if (useFlag && !canStart) {
    if (!cutScene || cutScene->progress != whenStart) return;
    canStart = true;
  }
  m_nowWaitTime += Time::kFixedDelta;
  if (m_nowWaitTime >= waitTime) {
    m_waitStart = false;
    afterWaiting();
  }
}

void CutSceneTriggerBase::OnFixedStep() { StepWait(); }

// PlayerTriggerBase

bool PlayerTriggerBase::FootTakesBranch(int foot, PreferredFootBranch branch) {
  // A foot of 2 goes with the Right branch only, so of a left and a right trigger just one lets
  // him through.
  if (foot == 2) return branch == PreferredFootBranch::Right;
  return foot == static_cast<int>(branch);
}

Ref<Node> PlayerTriggerBase::Kicker(const Ref<Node>& entering) const {
  const bool is_player = entering && entering->Get<Player>();
  // With no kicker chosen, the footballer who enters is judged himself; anything else that enters
  // gives null.
  if (eBallKicker == BallKicker::None && is_player) return entering;
  if (!cutScene) return nullptr;
  switch (eBallKicker) {
    case BallKicker::initiator:
      return cutScene->initiator;
    case BallKicker::lastPasser:
      return cutScene->lastPasser;
    case BallKicker::shooter:
      return cutScene->shooter;
    case BallKicker::freeKicker:
      return cutScene->secondFreeKickersShot ? cutScene->secondFreeKicker : cutScene->shooter;
    default:
      return nullptr;
  }
}

void PlayerTriggerBase::Enter(const Ref<Node>& target) {
  if (eUsePreferredFoot) {
    // In a mirrored scene left and right change places, and so does the branch this trigger stands
    // for.
    if (cutScene && cutScene->reverseFlag) {
      ePreferredFootBranch =
          ePreferredFootBranch == PreferredFootBranch::Left ? PreferredFootBranch::Right : PreferredFootBranch::Left;
    }
    const Ref<Node> kicker = Kicker(target);
    const Ref<Player> player = kicker ? kicker->Get<Player>() : nullptr;
    // Something that is not a footballer, such as the ball, has no foot to judge and passes when
    // no kicker is chosen.
    const bool none_counts = !player && eBallKicker == BallKicker::None;
    if (!none_counts && !(player && FootTakesBranch(player->mFoot, ePreferredFootBranch))) {
      mIsReturnBreak = true;
      return;
    }
  }
  if (!ignoreShotType) {
    const bool equal = cutScene && cutScene->shotType == shotType;
    // Turned away when the shot differs from the chosen type or, with excludeSelectedShotType,
    // when it matches.
    if (equal == excludeSelectedShotType) {
      mIsReturnBreak = true;
      return;
    }
  }
  CutSceneTriggerBase::Enter(target);
}

void PlayerTriggerBase::afterWaiting() {
  if (changeFlag && cutScene) cutScene->progress = changeTo;
  if (playSE) StartTask(PlaySE(se, seWait));
}

std::vector<Sound::SE> PlayerTriggerBase::SoundsOf(CutScene::SE se_num, bool user_attacks) {
  using S = Sound::SE;
  switch (se_num) {
    case CutScene::SE::BALL_KICK_HIGH:
      return {S::ID_014};
    case CutScene::SE::BALL_KICK_MIDDLE:
      return {S::ID_015};
    case CutScene::SE::BALL_KICK_LOW:
      return {S::ID_016};
    case CutScene::SE::PUNCHING:
      return {S::ID_032};
    case CutScene::SE::SAVE:
      return {S::ID_019};
    case CutScene::SE::WHISTLE:
      return {S::ID_012};
    case CutScene::SE::BOOING_OR_CHEERING_FOR_GOAL:
      return {user_attacks ? S::ID_028 : S::ID_027};
    case CutScene::SE::BOOING_OR_CHEERING_FOR_SAVING:
      // The sounds follow the user's side: ID_028 is heard when it scores and also when its goal
      // is saved, ID_027 in the opposite cases.
      return user_attacks ? std::vector<S>{S::ID_027} : std::vector<S>{S::ID_024, S::ID_028};
    case CutScene::SE::CHEERING_FOR_PROMOTION:
      return {S::ID_024, S::ID_006};
    default:
      return {S::ID_014};
  }
}

Task PlayerTriggerBase::PlaySE(CutScene::SE se_num, float wait) {
  co_await platform::Seconds(wait);
  // Even without a wait the sound comes a frame later, not within the entry.
  if (wait <= 0) co_await platform::NextFrame();
  for (const Sound::SE sound : SoundsOf(se_num, cutScene && cutScene->IsPlayerTeamAttacking())) Sound::Play(sound);
}

Task PlayerTriggerBase::ShowCommentary() {
  if (!commentary) co_return;
  co_await platform::Seconds(commentaryWait);
  if (cutScene) cutScene->ShowCommentaryText(selectCommentary);
}

Task PlayerTriggerBase::ShowParameter(Ref<Node> player) {
  if (!showParameter || !player) co_return;
  const auto body = player->GetInChildren<platform::SkinnedRenderer>();
  // A target whose body is not drawn, or that has none, shows no parameters.
  if (!body || !body->enabled()) co_return;
  co_await Triggers::ShowParameter(player);
}

// MoveTrigger

bool MoveTrigger::CheckColliderAndRigidBody(const Ref<Node>& target) {
  const bool shape = target->Get<platform::BoxCollider>() || target->Get<platform::SphereCollider>();
  return shape && target->Get<platform::KinematicBody>();
}

void MoveTrigger::Enter(const Ref<Node>& target) {
  // Only the first entry counts. Another would start the tweens again and, in a mirrored scene,
  // turn the foot's branch and the rotation back.
  if (std::exchange(m_isEnter, true)) return;
  m_targetObj = target;
  PlayerTriggerBase::Enter(target);
}

void MoveTrigger::afterWaiting() {
  PlayerTriggerBase::afterWaiting();
  if (mIsReturnBreak) return;
  canStart = false;
  const Ref<Node> target = m_targetObj;
  // A target without such a collider and body is not moved or turned, but its animation,
  // commentary and parameters still follow.
  const bool movable = target && CheckColliderAndRigidBody(target);
  if (!pathName.empty() && movable) {
    platform::TweenSettings settings;
    settings.kind = platform::TweenKind::Path;
    settings.path = pathName;
    settings.speed = speed;
    settings.ease = easeType;
    settings.move_to_path = moveToPath;
    settings.orient_to_path = orientToPath;
    // A negative m_LookTime leaves the look time of the tween's settings as it is.
    if (m_LookTime >= 0) settings.look_time = static_cast<float>(m_LookTime);
    platform::Tween::Start(target, settings);
  }
  if (rotationOn && movable) {
    // A mirrored scene turns the other way about the upright axis: 90 becomes -90.
    if (cutScene && cutScene->reverseFlag) rotateTo.y = -rotateTo.y;
    platform::Tween::Start(target, platform::TweenKind::RotateBy, rotateTo,
                           {.seconds = rotationTime, .ease = rotationEaseType, .loop = loop});
  }
  if (animationPlay && target) StartTask(PlayAnimation(target));
  if (target) {
    StartTask(ShowCommentary());
    StartTask(ShowParameter(target));
  }
}

Task MoveTrigger::PlayAnimation(Ref<Node> target) {
  if (cutScene && cutScene->reverseFlag && useReverseAnimation) {
    if (revAnimWait > 0) co_await platform::Seconds(revAnimWait);
    animationID = revAnimationID;
  }
  // Asked after the wait, since the target may have gone in the meantime.
  if (!target) co_return;
  CrossFade(target, animationID, isPlayBackwords, crossFadeTime);
}

// MoveTriggerSwitcher

void MoveTriggerSwitcher::SwitchMoveTrigger() {
  for (const Ref<Node>& branch : eBrunchMoveTriggers) {
    if (branch) branch->SetActive(true);
  }
  for (const Ref<Node>& root : eRootMoveTriggers) {
    if (root) root->SetActive(false);
  }
}

void MoveTriggerSwitcher::OnStart() {
  // Takes effect only where a scene runs without TheGame and eDebugOn is set.
  if (!World::Find<TheGame>() && eDebugOn) SwitchMoveTrigger();
}

// CatchBallTrigger

void CatchBallTrigger::OnTriggerEnter(Ref<platform::Collider> other) {
  if (other) StartTask(Catch(other->node()));
}

Task CatchBallTrigger::Catch(Ref<Node> keeper) {
  if (e_WaitTime > 0) co_await platform::Seconds(e_WaitTime);
  if (!keeper || !e_BallObject) co_return;
  // Without a hand there is nothing to hold the ball with.
  const Ref<Node> hand = keeper->Find(HAND_PATH);
  if (!hand) co_return;
  e_BallObject->SetParent(hand, platform::Keep::WorldPose);
  // The hand's pose replaces the position kept by SetParent; the rotation and scale from the world
  // stay.
  e_BallObject->SetLocalPosition({-0.053f, -0.19f, -0.019f});
  if (const Ref<Node> shadow = World::Find("BallShadow")) shadow->Destroy();
}

void CatchBallTrigger::OnDestroy() {
  // Once caught, the ball hangs from the keeper's hand and would not go with the trigger's scene,
  // so it is destroyed here.
  if (e_BallObject) e_BallObject->Destroy();
}

// AnimationTrigger

void AnimationTrigger::Enter(const Ref<Node>& target) {
  if (std::exchange(m_isEnter, true)) return;
  PlayerTriggerBase::Enter(target);
}

// The base's work is left to PlayAnimation, so the progress and the sound come together with the
// clip, also after the extra wait of a mirrored scene.
void AnimationTrigger::afterWaiting() {
  if (cutScene && cutScene->reverseFlag && useReverseAnimation) {
    animationID = revAnimationID;
    if (revAnimWait > 0) {
      m_isRevWaitStart = true;
      return;
    }
  }
  PlayAnimation(m_targetObj);
}

void AnimationTrigger::OnFixedStep() {
  // This override replaces the base's step, so the first wait has to be counted from here.
  StepWait();
  if (!m_isRevWaitStart) return;
  m_nowRevAnimWait += Time::kFixedDelta;
  if (m_nowRevAnimWait >= revAnimWait) {
    m_isRevWaitStart = false;
    PlayAnimation(m_targetObj);
  }
}

void AnimationTrigger::PlayAnimation(const Ref<Node>& target) {
  PlayerTriggerBase::afterWaiting();
  if (!target) return;
  CrossFade(target, animationID, false, crossFadeTime);
  if (mIsReturnBreak) return;
  StartTask(ShowCommentary());
  StartTask(ShowParameter(target));
}

// Conditional scene objects

void CutSceneTriggerSwitcher::OnStart() {
  if (FlagKind != Kind::Reverse) return;
  const Ref<CutScene> director = CutScene::Of(node());
  if (!director || !director->theResult) return;
  const bool camera_side = node()->Get<CameraTrigger>() && CameraTrigger::TakesSideB(*director);
  // Switched off when an odd number of the three is true: m_ReverseFlag alone turns the node off,
  // together with IsSwitch it stays. The camera's side counts only on a node with a CameraTrigger.
  if (camera_side != director->theResult->m_ReverseFlag != IsSwitch) node()->SetActive(false);
}

void SceneObjectSuicide::OnStart() {
  const Ref<CutScene> director = CutScene::Of(node());
  // Lives reads theResult without a check, so this test must come first. With no chance the object
  // stays.
  if (!director || !director->theResult) return;
  if (!Lives(*director)) node()->Destroy();
}

namespace {
// True when an odd number of the three holds: opponents attacking in the second half, not
// mirrored, make two and give false; mirrored, they give true. Needs theResult.
bool SideParity(const CutScene& director) {
  const bool opponent_attacks = director.team == director.opposingTeam;
  return opponent_attacks != director.is2ndHalf != director.theResult->m_ReverseFlag;
}
}  // namespace

bool SceneObjectSuicide_byReverseFlag::Lives(const CutScene& director) const {
  return director.theResult->m_ReverseFlag == ReverseFlagBeToLive;
}

bool SceneObjectSuicide_byShot::Lives(const CutScene& director) const {
  const bool equal = director.theResult->m_WhichTypeOfShot == shotTypeToLive;
  return equal != excludeSelectedShotType;
}

// Without ReverseTheFlag the object goes at successToDie; with it, that is the only outcome at
// which it stays.
bool SceneObjectSuicide_bySuccess::Lives(const CutScene& director) const {
  const bool equal = director.theResult->m_LevelOfSuccess == successToDie;
  return equal == ReverseTheFlag;
}

bool SceneObjectSuicide_2ndAndNonRev::Lives(const CutScene& director) const {
  return SideParity(director) != isReverse;
}

// The opposite of SceneObjectSuicide_2ndAndNonRev: with equal flags, one of the two stays exactly
// when the other goes.
bool SceneObjectSuicide_complicateSwitchCam::Lives(const CutScene& director) const {
  return SideParity(director) == isRevrese;
}
