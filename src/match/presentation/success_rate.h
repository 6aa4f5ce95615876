#pragma once

#include "match/presentation/cut_scene.h"
#include "platform/scene/collider.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The rolling number of a success counter, and the gauge under it: the number's place between the defence's end and
// the attack's, even at the middle, filled in the attack's colour from the attack's end up to a mark at that place.
class DegreesOfSuccess : public platform::Component {
 public:
  static constexpr float kRollSeconds = 0.45f;

  void UpdateTheNumber(int numberTo);
  // The same, with how far the number can go either way in the chance: the gauge's ends.
  void UpdateTheNumber(int numberTo, int reachTo);
  void ShowValueChanging(float newValue);
  // Where on the gauge a number stands, 0 at the attack's end and 1 at the defence's: 0.5 for 0, and the ends for a
  // number of the reach or beyond.
  static float GaugePlace(float value, float reach);

  Ref<platform::Image> gauge;
  Ref<Node> mark;
  Ref<platform::Text> label;
  int number = 0;
  int reach = 0;

  COMPONENT(DegreesOfSuccess, OPTIONAL(label, gauge, mark, number, reach))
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
