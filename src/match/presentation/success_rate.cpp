/*
 * Keeps the running success total of an attack and shows it as a rolling number with a gauge.
 * Colliders entering the triggers drive it: one kind adds a logged contribution to the cut scene's
 * total, another shows a fixed number without changing that total. The cut scene passes the
 * number, with the farthest the total can go in this chance, to the attacking side's controller,
 * which hands it to the rolling counter if that is active. The spark and goal animation components
 * are separate and only switch objects on after a delay.
 */
#include "match/presentation/success_rate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(DegreesOfSuccess);
REGISTER_COMPONENT(SuccessRateController);
REGISTER_COMPONENT(ShowSuccessRatioTrigger);
REGISTER_COMPONENT(UpdateSuccessRateTrigger);
REGISTER_COMPONENT(ShotSparkEffectTrigger);
REGISTER_COMPONENT(GoalPerformanceUIManager);

// Adds one logged contribution of one step to the total, at most once for each type and step. With
// a total of 30, a defence power of 12 brings it to 18.
void CutScene::UpdateSuccessRate(FinishPattern::SuccessRateType type, int attack_step) {
  if (!theResult || attack_step < 0 || attack_step >= FinishPattern::kAttackSteps) return;
  const FinishPattern::SuccessRateLog& log = theResult->m_SuccessRateLog[attack_step];
  int contribution = 0;
  switch (type) {
    case FinishPattern::SuccessRateType::DEFENSE_PARAM:
      // The exchange marks the contribution as counted and tells whether it was already, so a
      // second trigger for the same step changes nothing.
      if (std::exchange(m_isUpdateDifenseParam[attack_step], true)) return;
      contribution = -log.m_DefensePower;
      break;
    case FinishPattern::SuccessRateType::ATTACK_SKILL:
      if (std::exchange(m_isUpdateAttackSkill[attack_step], true)) return;
      contribution = log.m_AttackSkillIntensity;
      break;
    case FinishPattern::SuccessRateType::ATTACK_PARAM:
      if (std::exchange(m_isUpdateAttackParam[attack_step], true)) return;
      contribution = log.m_AttackPower;
      break;
    default:
      return;
  }
  // Nothing to add means no new roll is started, though the step stays marked as counted.
  if (contribution == 0) return;
  m_nowSuccessRate += contribution;
  UpdateSuccessRate(m_nowSuccessRate);
}

// Only shows the number. The running total is left alone, so the next contribution continues from
// the old total and not from the number shown here.
void CutScene::UpdateSuccessRate(int rate) {
  if (!e_PlayerSuccessRate || !e_OpponentSuccessRate) return;
  (IsPlayerTeamAttacking() ? e_PlayerSuccessRate : e_OpponentSuccessRate)->UpdateTheNumber(rate, SuccessGaugeReach());
}

// Sets the scale of the gauge from the whole log, not from the steps played so far, so the ends
// stay put during the chance. Steps of attack 30, skill 10, defence 25 and then 20, 0, 35 give
// totals of 30, 40, 15, 35, 35, 0, and a reach of 40.
int CutScene::SuccessGaugeReach() const {
  if (!theResult) return 0;
  // The total as the duels go, each step's attack and skills, then its defence: the farthest it gets either way.
  int total = 0, farthest = 0;
  for (const FinishPattern::SuccessRateLog& log : theResult->m_SuccessRateLog) {
    for (const int contribution : {log.m_AttackPower, log.m_AttackSkillIntensity, -log.m_DefensePower}) {
      total += contribution;
      farthest = std::max(farthest, std::abs(total));
    }
  }
  return farthest;
}

// DegreesOfSuccess

void DegreesOfSuccess::UpdateTheNumber(int numberTo) { UpdateTheNumber(numberTo, reach); }

void DegreesOfSuccess::UpdateTheNumber(int numberTo, int reachTo) {
  // Set before the roll starts, because each change of the rolling value is placed against it.
  reach = reachTo;
  platform::Tween::Value(node(), static_cast<float>(number), static_cast<float>(numberTo), {.seconds = kRollSeconds},
                         Bind([this](float value) { ShowValueChanging(value); }));
  // Holds the target, not the value on show: an update that comes in mid-roll starts from the
  // previous target.
  number = numberTo;
}

void DegreesOfSuccess::ShowValueChanging(float newValue) {
  if (label) {
    // Truncation goes towards zero, so 12.9 shows as 12 and -3.7 as -3.
    label->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MATCH_NOW_T_SUCCESS_01"),
                                         std::to_string(static_cast<int>(std::trunc(newValue)))));
  }
  // The gauge and its mark roll with the number: one place on the bar for each number.
  const float at = GaugePlace(newValue, static_cast<float>(reach));
  if (gauge) gauge->fill_amount = at;
  if (mark && mark->parent()) {
    const Vec2 place = mark->anchored_position();
    // The place is turned into an offset from the bar's middle: 0.75 on a parent 400 wide gives x
    // = 100. The height is kept.
    mark->SetAnchoredPosition({(at - 0.5f) * mark->parent()->size().x, place.y});
  }
}

float DegreesOfSuccess::GaugePlace(float value, float reach) {
  // With no reach there is no scale to divide by, so only the sign counts: full, empty or the
  // middle.
  if (!(reach > 0)) return value > 0 ? 1.0f : value < 0 ? 0.0f : 0.5f;
  // A value of 20 with a reach of 40 stands at 0.5 + 20 / 80 = 0.75, and -40 stands at 0.
  return std::clamp(0.5f + value / (2 * reach), 0.0f, 1.0f);
}

// SuccessRateController

void SuccessRateController::Activate() {
  node()->SetActive(true);
  if (eSuccessRateBase) eSuccessRateBase->SetActive(true);
  if (eDegreeOfSuccessLabel) {
    eDegreeOfSuccessLabel->node()->SetActive(true);
    eDegreeOfSuccessLabel->SetText(TextDataManager::Change("MSG_MATCH_NOW_T_SUCCESS"));
  }
  if (eDegreeOfSuccessRate) eDegreeOfSuccessRate->node()->SetActive(true);
}

void SuccessRateController::UpdateTheNumber(int rate, int reach) {
  // A number that comes while the counter is hidden is dropped, not kept for later, so Activate
  // has to come first.
  if (eDegreeOfSuccessRate && eDegreeOfSuccessRate->node()->IsActiveInTree())
    eDegreeOfSuccessRate->UpdateTheNumber(rate, reach);
}

// ShowSuccessRatioTrigger

void ShowSuccessRatioTrigger::OnWake() {
  if (!e_CutScene) e_CutScene = CutScene::Of(node());
}

void ShowSuccessRatioTrigger::OnTriggerEnter(Ref<platform::Collider> other) {
  if (!e_CutScene || !other) return;
  int step = e_IsBranchScene ? SHOW_ATTACK_STEP_BRANCH : SHOW_ATTACK_STEP;
  // In this script two kickers can run through the trigger. The one who does not take the shot as
  // logged is what counts: a FreeKick ignores the shooter and uses the second kicker's step, a
  // ShortRangeFK ignores the second kicker and keeps the usual step.
  if (e_CutScene->ScriptKind() == CutScene::Script::ShortRangeFreeKick && e_CutScene->theResult) {
    const Ref<Node> entering = other->node();
    const auto shot = e_CutScene->theResult->m_WhichTypeOfShot;
    if (entering == e_CutScene->shooter && shot == FinishPattern::ShotType::FreeKick) return;
    if (entering == e_CutScene->secondFreeKicker && shot == FinishPattern::ShotType::ShortRangeFK) return;
    if (shot == FinishPattern::ShotType::FreeKick) step = SHOW_ATTACK_STEP_SECOND_KICKER;
  }
  e_CutScene->UpdateSuccessRate(FinishPattern::SuccessRateType::ATTACK_PARAM, step);
}

// UpdateSuccessRateTrigger

void UpdateSuccessRateTrigger::OnWake() {
  if (!e_CutScene) e_CutScene = CutScene::Of(node());
}

void UpdateSuccessRateTrigger::OnTriggerEnter(Ref<platform::Collider>) {
  if (e_CutScene) e_CutScene->UpdateSuccessRate(e_SetSuccessRatioNum);
}

// ShotSparkEffectTrigger

void ShotSparkEffectTrigger::OnWake() {
  if (!eActivateObject) return;
  // The particles' own delays are cleared so that eActivateDelayTime alone decides when the effect
  // shows. Inactive children are included, since they would otherwise keep theirs.
  for (const auto& particles :
       eActivateObject->GetAllInChildren<platform::ParticleEmitter>(platform::Include::Inactive))
    particles->start_delay = 0;
  eActivateObject->SetActive(false);
}

void ShotSparkEffectTrigger::OnTriggerEnter(Ref<platform::Collider> other) {
  if (other) StartTask(Activate());
}

Task ShotSparkEffectTrigger::Activate() {
  if (eActivateDelayTime > 0) co_await platform::Seconds(eActivateDelayTime);
  if (eActivateObject) eActivateObject->SetActive(true);
}

// GoalPerformanceUIManager

void GoalPerformanceUIManager::OnWake() {
  if (eAnim) eAnim->SetActive(false);
}

void GoalPerformanceUIManager::OnStep() {
  // Below zero means done, or switched off from the start by a negative wait. A wait of 0 still
  // passes and fires as soon as some real time has gone by.
  if (eWaitTimer < 0) return;
  eWaitTimer -= platform::Time::RealDelta();
  if (eWaitTimer < 0 && eAnim) eAnim->SetActive(true);
}
