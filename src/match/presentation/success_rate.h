#pragma once

#include "match/presentation/cut_scene.h"
#include "platform/scene/collider.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The rolling number of a success counter, and the gauge beside it: the attack's share of the strengths that have met
// in the chance's duels so far, even at the middle.
class DegreesOfSuccess : public platform::Component {
 public:
  static constexpr float kRollSeconds = 0.45f;

  void UpdateTheNumber(int numberTo);
  // The same, with the strengths met so far, attack's and defence's together.
  void UpdateTheNumber(int numberTo, int reachTo);
  void ShowValueChanging(float newValue);
  // Where the gauge stands for a number out of the strengths met: 0.5 when the two sides are even, 1 when all of it
  // is the attack's and 0 when all of it is the defence's.
  static float AttackShare(float value, float reach);

  Ref<platform::Text> label;
  Ref<platform::Image> gauge;
  int number = 0;
  int reach = 0;

 private:
  float m_rollFrom = 0;
  int m_reachFrom = 0;

  COMPONENT(DegreesOfSuccess, OPTIONAL(label, gauge, number, reach))
};

// How likely the attacking side's attack is to succeed, for one side.
class SuccessRateController : public platform::Component {
 public:
  void Activate();
  void UpdateTheNumber(int rate, int reach = 0);

  Ref<Node> eSuccessRateBase;
  Ref<platform::Text> eDegreeOfSuccessLabel;
  Ref<DegreesOfSuccess> eDegreeOfSuccessRate;

  COMPONENT(SuccessRateController, OPTIONAL(eSuccessRateBase, eDegreeOfSuccessLabel, eDegreeOfSuccessRate))
};

// Adds the first step's attacking strength when the play reaches it.
class ShowSuccessRatioTrigger : public platform::Component, public platform::TriggerListener {
 public:
  static constexpr int SHOW_ATTACK_STEP = 1;
  static constexpr int SHOW_ATTACK_STEP_BRANCH = 11;
  static constexpr int SHOW_ATTACK_STEP_SECOND_KICKER = 12;

  void OnWake() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;

  bool e_IsBranchScene = false;
  Ref<CutScene> e_CutScene;

  COMPONENT(ShowSuccessRatioTrigger, OPTIONAL(e_IsBranchScene, e_CutScene))
};

// Shows a set number on the attacking side's success counter when something enters, leaving the running total alone.
class UpdateSuccessRateTrigger : public platform::Component, public platform::TriggerListener {
 public:
  void OnWake() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;

  Ref<CutScene> e_CutScene;
  int e_SetSuccessRatioNum = 0;

  COMPONENT(UpdateSuccessRateTrigger, OPTIONAL(e_CutScene, e_SetSuccessRatioNum))
};

// Switches a spark effect on, a moment after something enters.
class ShotSparkEffectTrigger : public platform::Component, public platform::TriggerListener {
 public:
  void OnWake() override;
  void OnTriggerEnter(Ref<platform::Collider> other) override;
  Task Activate();

  Ref<Node> eActivateObject;
  float eActivateDelayTime = 0;

  COMPONENT(ShotSparkEffectTrigger, OPTIONAL(eActivateObject, eActivateDelayTime))
};

// Switches an animation on after a wait in real time.
class GoalPerformanceUIManager : public platform::Component {
 public:
  void OnWake() override;
  void OnStep() override;

  Ref<Node> eAnim;
  float eWaitTimer = 0;

  COMPONENT(GoalPerformanceUIManager, OPTIONAL(eAnim, eWaitTimer))
};
