#pragma once

#include <string>
#include <vector>

#include "avatar/animation_id.h"
#include "core/sound.h"
#include "match/presentation/cut_scene.h"
#include "platform/base/easing.h"
#include "platform/scene/collider.h"
#include "platform/scene/tween.h"

// The trigger boxes of a cut scene. When a footballer or the ball enters one, it checks that it belongs to this outcome
// of the chance, waits for its moment in fixed steps, and acts. A trigger reacts only to bodies on its own layer.

// The common base: the ability board that a trigger can show over a footballer.
class Triggers : public platform::Component {
 public:
  virtual Task ShowParameter(Ref<Node> player);

  Ref<CutScene> cutScene;
  float parameterWait = 0;
  Ref<Node> playerParameterTemplate;
  Ref<Node> opponentParameterTemplate;
  int eAttackStep = 1;
  bool eIsOffensiveTeam = true;

  COMPONENT(Triggers,
            OPTIONAL(parameterWait, playerParameterTemplate, opponentParameterTemplate, eAttackStep, eIsOffensiveTeam))
};

class CutSceneTriggerBase : public Triggers, public platform::TriggerListener {
 public:
  bool CheckLevelOfSuccess() const;
  // The action, once the wait is over.
  virtual void afterWaiting() {}
  // Filters the entry and starts the wait or the action.
  virtual void Enter(const Ref<Node>& target);

  void OnStart() override;
  void OnFixedStep() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;

  bool canStart = false;
  CutScene::Progress whenStart = CutScene::Progress::Level1;
  FinishPattern::Result levelOfSuccess = FinishPattern::Result::InitiateFailed;
  bool ignoreLevelOfSuccess = false;
  bool reverseTheFlag = false;
  bool useFlag = false;
  float waitTime = 0;
  bool mIsReturnBreak = false;
  bool m_isEnter = false;
  Ref<Node> m_targetObj;

 protected:
  // The step that the base counts the wait in; subclasses add to it.
  void StepWait();
  // Finds the scene's director.
  static Ref<CutScene> FindDirector(const Ref<Node>& inside);

 private:
  bool m_waitStart = false;
  float m_nowWaitTime = 0;

  COMPONENT(CutSceneTriggerBase,
            OPTIONAL(whenStart, levelOfSuccess, ignoreLevelOfSuccess, reverseTheFlag, useFlag, waitTime))
};

class PlayerTriggerBase : public CutSceneTriggerBase {
 public:
  MEMBER_ENUM(PreferredFootBranch, Left, Right);
  MEMBER_ENUM(BallKicker, None, initiator, lastPasser, shooter, freeKicker);

  // Whether a footballer of that foot (0 left, 1 right, 2 both) takes the branch.
  static bool FootTakesBranch(int foot, PreferredFootBranch branch);

  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  Task ShowCommentary();
  Task PlaySE(CutScene::SE se_num, float wait);
  Task ShowParameter(Ref<Node> player) override;
  // The sounds of one kind, for the attacking side.
  static std::vector<Sound::SE> SoundsOf(CutScene::SE se_num, bool user_attacks);

  bool ignoreShotType = false;
  bool excludeSelectedShotType = false;
  FinishPattern::ShotType shotType = FinishPattern::ShotType::Kick;
  bool commentary = false;
  CutScene::Commentary selectCommentary = CutScene::Commentary::Initiate;
  float commentaryWait = 0;
  bool changeFlag = false;
  CutScene::Progress changeTo = CutScene::Progress::Level1;
  bool showParameter = false;
  bool eUsePreferredFoot = false;
  bool playSE = false;
  CutScene::SE se = CutScene::SE::BALL_KICK_HIGH;
  float seWait = 0;
  PreferredFootBranch ePreferredFootBranch = PreferredFootBranch::Left;
  BallKicker eBallKicker = BallKicker::None;

 protected:
  Ref<Node> Kicker(const Ref<Node>& entering) const;

  COMPONENT(PlayerTriggerBase, OPTIONAL(ignoreShotType, excludeSelectedShotType, shotType, commentary, selectCommentary,
                                        commentaryWait, changeFlag, changeTo, showParameter, eUsePreferredFoot, playSE,
                                        se, seWait, ePreferredFootBranch, eBallKicker))
};

// Sends the footballer or the ball that entered along a named path, turns it and starts a clip on it.
class MoveTrigger : public PlayerTriggerBase {
 public:
  static bool CheckColliderAndRigidBody(const Ref<Node>& target);

  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  Task PlayAnimation(Ref<Node> target);

  std::string pathName;
  bool animationPlay = false;
  bool useReverseAnimation = false;
  bool isPlayBackwords = false;
  PlayerAvatar::AnimationId animationID = PlayerAvatar::AnimationId::F_Stand;
  PlayerAvatar::AnimationId revAnimationID = PlayerAvatar::AnimationId::F_Stand;
  float revAnimWait = 0;
  float crossFadeTime = 0;
  float speed = 0;
  platform::Ease easeType = platform::Ease::InQuad;
  bool orientToPath = true;
  bool moveToPath = false;
  double m_LookTime = -1;
  bool rotationOn = false;
  platform::Vec3 rotateTo{0};
  float rotationTime = 0;
  platform::Ease rotationEaseType = platform::Ease::InQuad;
  platform::TweenLoop loop = platform::TweenLoop::None;

  COMPONENT(MoveTrigger, OPTIONAL(pathName, animationPlay, useReverseAnimation, isPlayBackwords, animationID,
                                  revAnimationID, revAnimWait, crossFadeTime, speed, easeType, orientToPath, moveToPath,
                                  m_LookTime, rotationOn, rotateTo, rotationTime, rotationEaseType, loop))
};

// Swaps a set of path triggers for another when a skill changes the play.
class MoveTriggerSwitcher : public platform::Component {
 public:
  void SwitchMoveTrigger();
  void OnStart() override;

  std::vector<Ref<Node>> eRootMoveTriggers;
  std::vector<Ref<Node>> eBrunchMoveTriggers;
  bool eDebugOn = false;

  COMPONENT(MoveTriggerSwitcher, OPTIONAL(eRootMoveTriggers, eBrunchMoveTriggers, eDebugOn))
};

// Puts the ball into the left hand of the footballer who enters: a keeper's catch.
class CatchBallTrigger : public platform::Component, public platform::TriggerListener {
 public:
  static constexpr const char* HAND_PATH = "PlayerAvatar/root/Upperbody/chest/L_shoulder/L_uparm/L_forearm/L_hand";

  void OnTriggerEnter(Ref<platform::Collider> other) override;
  void OnDestroy() override;
  Task Catch(Ref<Node> keeper);

  Ref<Node> e_BallObject;
  float e_WaitTime = 0;

  COMPONENT(CatchBallTrigger, OPTIONAL(e_BallObject, e_WaitTime))
};

// Marks a start position.
class StartPosition : public platform::Component {
 public:
  platform::Color gizmoColor{1};

  COMPONENT(StartPosition, OPTIONAL(gizmoColor))
};

// Cross-fades the footballer who enters to one clip.
class AnimationTrigger : public PlayerTriggerBase {
 public:
  void Enter(const Ref<Node>& target) override;
  void afterWaiting() override;
  void OnFixedStep() override;
  void PlayAnimation(const Ref<Node>& target);

  PlayerAvatar::AnimationId animationID = PlayerAvatar::AnimationId::F_Stand;
  bool useReverseAnimation = false;
  PlayerAvatar::AnimationId revAnimationID = PlayerAvatar::AnimationId::F_Stand;
  float revAnimWait = 0;
  float crossFadeTime = 0;

 private:
  float m_nowRevAnimWait = 0;
  bool m_isRevWaitStart = false;

  COMPONENT(AnimationTrigger, OPTIONAL(animationID, useReverseAnimation, revAnimationID, revAnimWait, crossFadeTime))
};

// Switches its object off at start in the chances it does not belong to. With `Reverse` it belongs to the unmirrored
// chances, or with `IsSwitch` to the mirrored ones; on a camera trigger the side that the camera takes counts as well.
class CutSceneTriggerSwitcher : public platform::Component {
 public:
  MEMBER_ENUM(Kind, None = -1, Reverse = 0);

  void OnStart() override;

  Kind FlagKind = Kind::None;
  bool IsSwitch = false;

  COMPONENT(CutSceneTriggerSwitcher, OPTIONAL(FlagKind, IsSwitch))
};

// Scene objects that belong only to some chances remove themselves at start.
class SceneObjectSuicide : public platform::Component {
 public:
  void OnStart() override;

 protected:
  // Whether the object stays, for the scene's director.
  virtual bool Lives(const CutScene& director) const = 0;
};

class SceneObjectSuicide_byReverseFlag : public SceneObjectSuicide {
 public:
  bool ReverseFlagBeToLive = false;

 protected:
  bool Lives(const CutScene& director) const override;

  COMPONENT(SceneObjectSuicide_byReverseFlag, OPTIONAL(ReverseFlagBeToLive))
};

class SceneObjectSuicide_byShot : public SceneObjectSuicide {
 public:
  FinishPattern::ShotType shotTypeToLive = FinishPattern::ShotType::Kick;
  bool excludeSelectedShotType = false;

 protected:
  bool Lives(const CutScene& director) const override;

  COMPONENT(SceneObjectSuicide_byShot, OPTIONAL(shotTypeToLive, excludeSelectedShotType))
};

class SceneObjectSuicide_bySuccess : public SceneObjectSuicide {
 public:
  FinishPattern::Result successToDie = FinishPattern::Result::InitiateFailed;
  bool ReverseTheFlag = false;

 protected:
  bool Lives(const CutScene& director) const override;

  COMPONENT(SceneObjectSuicide_bySuccess, OPTIONAL(successToDie, ReverseTheFlag))
};

class SceneObjectSuicide_2ndAndNonRev : public SceneObjectSuicide {
 public:
  bool isReverse = false;

 protected:
  bool Lives(const CutScene& director) const override;

  COMPONENT(SceneObjectSuicide_2ndAndNonRev, OPTIONAL(isReverse))
};

class SceneObjectSuicide_complicateSwitchCam : public SceneObjectSuicide {
 public:
  bool isRevrese = false;

 protected:
  bool Lives(const CutScene& director) const override;

  COMPONENT(SceneObjectSuicide_complicateSwitchCam, OPTIONAL(isRevrese))
};
