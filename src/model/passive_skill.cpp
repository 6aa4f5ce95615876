/*
 * Keeps one footballer's passive skill together with the rates that skills in play have given him.
 * ApplyIfConditionsAreMet runs on one skill with the lists of both sides: it spreads the own
 * side's nationality boosts, tests the skill's trigger, then writes its gain into the skills it
 * targets. Results gather in those target objects, where a stronger value replaces a weaker one,
 * so the rates do not depend on the order of calls. Applying a skill never weakens a rate, so
 * Unboost has to run before a fresh round.
 */
#include "model/passive_skill.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "masterdata/tables/team_skill_tables.h"
#include "model/pc_footballer_data.h"

namespace {

using Target = PassiveSkillData::TargetTeamType;
using Trigger = PassiveSkillPatternData::TRIGGER_TYPE;

// Positions outside 1 to 4 become category 0, as does a footballer without master data: 3 stays 3,
// 7 becomes 0.
Player::Category CategoryOf(const OwnedFootballerData& footballer) {
  const int position = footballer.commonData ? static_cast<int>(footballer.commonData->position_id) : 0;
  return static_cast<Player::Category>(position >= 1 && position <= 4 ? position : 0);
}

// The caller picks formation_id by the skill's target, while the goals are read from the owner's
// side. A trigger type without a case here is never met.
bool IsMet(const PassiveSkillPatternData& pattern, int formation_id, const PassiveSkill::Situation& now) {
  const bool came_on = now.is_substitute && now.is_halftime;
  switch (pattern.trigger_type) {
    case Trigger::FORMATION:
      return pattern.IsSpecifiedFormation(formation_id);
    case Trigger::FORMATION_TYPE:
      return pattern.IsFormationTypeThatCovers(formation_id);
    case Trigger::SUBSTITUTION:
      return came_on;
    case Trigger::SUBSTITUTION_ON_GOAL_DIFF:
      return came_on && pattern.IsInSpecifiedGoalDiffRange(now.my_goals, now.opponent_goals);
  }
  return false;
}

// Runs again for each skill that is applied; the repeats change nothing because the setters keep
// the strongest value. A gain of 120 lifts the gain rate, 80 lowers the loss rate, and exactly 100
// touches neither.
void ApplyNationalityBoosts(const PassiveSkill::List& skills, const PassiveSkill::NationalityBoosts& boosts) {
  for (const auto& boost : boosts) {
    const NationalityBoostSkillData& row = *boost->nationalityBoostSkill;
    for (const auto& skill : skills) {
      if (std::ranges::count(row.TriggerNationalityIdList, skill->OwnerNationalityID()) == 0) continue;
      if (row.gain > 100) skill->SetGreaterNationalityBoostGain(row.gain);
      if (row.gain < 100) skill->SetGreaterNationalityBoostLoss(row.gain);
    }
  }
}

}  // namespace

PassiveSkill::PassiveSkill(int id, const Ref<Player>& player, Player::Category owner_position,
                           std::shared_ptr<OwnedFootballerData> footballer) {
  Init(id, player, owner_position, std::move(footballer));
}

// A null footballer leaves the defaults: ID 0, no owner and neutral rates.
PassiveSkill::PassiveSkill(const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (footballer) Init(footballer->passive_skill_id, nullptr, CategoryOf(*footballer), footballer);
}

void PassiveSkill::Init(int id, const Ref<Player>& player, Player::Category owner_position,
                        std::shared_ptr<OwnedFootballerData> footballer) {
  ID = id;
  m_player = player;
  // A missing record is looked up through the player, so his ids must be set before this runs.
  m_footballer_data = !footballer && player ? player->GetOwnedFootballer() : std::move(footballer);
  OwnerPosition = owner_position;
  Unboost();
}

OwnedFootballerID PassiveSkill::OwnerFootballerID() const {
  if (m_player) return m_player->OwnedFootballerID();
  return m_footballer_data ? m_footballer_data->OwnedFootballerID() : OwnedFootballerID();
}

int PassiveSkill::OwnerNationalityID() const {
  if (m_player) return m_player->mNationalityID;
  return m_footballer_data && m_footballer_data->commonData ? m_footballer_data->commonData->nationality_id : 0;
}

std::shared_ptr<PassiveSkillData> PassiveSkill::GetData(int id) {
  if (id == 0) return nullptr;
  PassiveSkillDataManager::LoadIfEmpty();
  auto data = PassiveSkillDataManager::Get(id);
  if (!data) throw std::runtime_error("No such PassiveSkillData: id = " + std::to_string(id));
  return data;
}

std::string PassiveSkill::Name() const {
  const auto data = GetData();
  return data ? data->name : "";
}

std::string PassiveSkill::ShortName() const {
  const auto data = GetData();
  return data ? data->short_name : "";
}

// BoostGain and BoostLoss take 100 as no change: gains of 120 from a skill and 110 from
// nationality make 130.
void PassiveSkill::Unboost() {
  m_boostGain = m_nationalityBoostGain = NEUTRAL_BOOST_GAIN;
  m_boostLoss = m_nationalityBoostLoss = NEUTRAL_BOOST_LOSS;
}

void PassiveSkill::SetGreaterBoostGain(int gain) { m_boostGain = std::max(m_boostGain, gain); }

// A loss is a rate under 100, so the greater loss is the smaller number: 80 replaces 90.
void PassiveSkill::SetGreaterBoostLoss(int loss) { m_boostLoss = std::min(m_boostLoss, loss); }

void PassiveSkill::SetGreaterNationalityBoostGain(int gain) {
  m_nationalityBoostGain = std::max(m_nationalityBoostGain, gain);
}

void PassiveSkill::SetGreaterNationalityBoostLoss(int loss) {
  m_nationalityBoostLoss = std::min(m_nationalityBoostLoss, loss);
}

void PassiveSkill::ApplyIfConditionsAreMet(const List& my_skills_on_the_pitch, const List& op_skills_on_the_pitch,
                                           const Situation& situation,
                                           const NationalityBoosts& my_enable_nationality_boost_skills,
                                           std::vector<std::shared_ptr<EnabledPassiveSkill>>* enabled_passive_skills) {
  // Comes before the early returns, so nationality boosts apply even when this skill has id 0 or
  // its condition fails.
  ApplyNationalityBoosts(my_skills_on_the_pitch, my_enable_nationality_boost_skills);

  const auto data = GetData();
  if (!data) return;
  const bool for_my_team = data->target_team_type == Target::MY_TEAM;
  const auto pattern = data->GetPassiveSkillPatternData();
  if (!IsMet(*pattern, for_my_team ? situation.my_formation_id : situation.op_formation_id, situation)) return;

  // Listed as soon as the condition holds, so a skill that targets neither team is still reported
  // although it changes no rate.
  if (enabled_passive_skills)
    enabled_passive_skills->push_back(std::make_shared<EnabledPassiveSkill>(m_player, data, situation.is_player_team));
  if (!for_my_team && data->target_team_type != Target::OPPONENT_TEAM) return;

  std::vector<Player::Category> positions;
  for (const auto position : pattern->ApplicablePositions())
    positions.push_back(static_cast<Player::Category>(position));
  const int gain_before = BoostGain();
  applyToPositions(for_my_team ? my_skills_on_the_pitch : op_skills_on_the_pitch, positions, *data);
  // Lets the owner gain when the pass above did not raise his own rate, for instance because the
  // opponents were the target. The setter ignores a gain below his present rate.
  if (BoostGain() == gain_before && pattern->apply_oneself == 1) SetGreaterBoostGain(data->gain);
}

void PassiveSkill::applyToPositions(const List& skills_on_the_pitch, const std::vector<Player::Category>& positions,
                                    const PassiveSkillData& data) {
  // TYPED_CATEGORY_ALL anywhere in the list overrides the other entries; an empty list reaches
  // nobody.
  const bool everybody = std::ranges::count(positions, Player::TYPED_CATEGORY_ALL) > 0;
  for (const auto& skill : skills_on_the_pitch) {
    if (!everybody && std::ranges::count(positions, skill->OwnerPosition) == 0) continue;
    if (data.gain > 100) skill->SetGreaterBoostGain(data.gain);
    if (data.gain < 100) skill->SetGreaterBoostLoss(data.gain);
  }
}
