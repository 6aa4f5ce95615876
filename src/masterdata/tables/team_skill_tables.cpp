/*
 * Decides when team-wide skills apply. Passive skill patterns test a formation or a goal
 * difference against `trigger_if`, whose meaning depends on `trigger_type`; tactics skills are
 * compared by their triggers; nationality boosts count the people on the pitch. Both boost
 * overloads first collect the members' nationalities and then call EnableBoosts, which tests each
 * member's own boosts against that list. Methods that reach into another table load it first if it
 * is empty.
 */
#include "masterdata/tables/team_skill_tables.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "masterdata/tables/field_effect_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "model/team_skills.h"
#include "platform/base/format.h"

REGISTER_TABLE(PassiveSkillDataManager, .name = "passive_skills", .per_language = true, .manager_version = 2);
REGISTER_TABLE(PassiveSkillPatternDataManager, .name = "passive_skill_patterns");
REGISTER_TABLE(TacticsSkillDataManager, .name = "tactics_skills");
REGISTER_TABLE(NationalityBoostSkillDataManager, .name = "nationality_boost_skills");

namespace {

// `Member` is an owned footballer or a player.
template <class Member>
NationalityBoostSkillDataManager::Enabled EnableBoosts(bool is_player_team, const std::vector<Member>& pitch,
                                                       const std::vector<int>& nationalities) {
  NationalityBoostSkillDataManager::Enabled enabled;
  for (const Member& member : pitch) {
    // A null entry in the pitch list is skipped, here and where the nationalities are collected.
    if (!member) continue;
    for (const auto& boost : member->NationalityBoostSkills()) {
      // The trigger is judged on the nationalities of the whole pitch, the owner's included. Two
      // owners of the same boost yield two entries.
      if (!boost->EnableTriggerNumberOfPeople(nationalities)) continue;
      EnabledNationalityBoostSkill entry{.nationalityBoostSkill = boost,
                                         .ownedFootballerID = member->OwnedFootballerID(),
                                         .isPlayerTeam = is_player_team};
      // Only the Player form fills `player`; for owned footballers the field keeps its default.
      // The choice is made at compile time, so the assignment need not compile for the other type.
      if constexpr (std::is_same_v<Member, Ref<Player>>) entry.player = member;
      enabled.push_back(std::make_shared<EnabledNationalityBoostSkill>(std::move(entry)));
    }
  }
  return enabled;
}

}  // namespace

bool PassiveSkillPatternData::IsSpecifiedFormation(int formation_id) const {
  return trigger_type == TRIGGER_TYPE::FORMATION && trigger_if == formation_id;
}

bool PassiveSkillPatternData::IsFormationTypeThatCovers(int formation_id) const {
  // The type is tested first because `trigger_if` is a condition key under this type alone.
  if (trigger_type != TRIGGER_TYPE::FORMATION_TYPE) return false;
  FieldEffectConditionsDataManager::LoadIfEmpty();
  const auto condition = FieldEffectConditionsDataManager::Get(trigger_if);
  // A missing condition means no match, while one of the wrong kind is an error in the data and
  // throws.
  if (!condition) return false;
  if (condition->condition_type != FieldEffectConditionsData::ConditionType::FORMATION) {
    throw std::runtime_error(
        platform::Format("Invalid FieldEffectConditionsData reference for formation type: "
                         "passive_skill_pattern id = {0}, field_effect_condition id = {1}",
                         id, condition->id));
  }
  return condition->HasTarget(formation_id);
}

bool PassiveSkillPatternData::IsInSpecifiedGoalDiffRange(int my_goals, int opponent_goals) const {
  if (trigger_type != TRIGGER_TYPE::SUBSTITUTION_ON_GOAL_DIFF) return false;
  const int lead = my_goals - opponent_goals;
  // 0 asks for a level score, 2 for a lead of two or more, and -1 for trailing by one or more. At
  // 1 to 3 the lead is -2, which meets -1 but not -3.
  if (trigger_if == 0) return lead == 0;
  return trigger_if > 0 ? lead >= trigger_if : lead <= trigger_if;
}

// A flag counts only when it is exactly 1. `apply_oneself` is not part of the result, so a pattern
// with that flag alone gives an empty list.
std::vector<FootballerPositionType> PassiveSkillPatternData::ApplicablePositions() const {
  std::vector<FootballerPositionType> positions;
  if (apply_fw == 1) positions.push_back(FootballerPositionType::FW);
  if (apply_mf == 1) positions.push_back(FootballerPositionType::MF);
  if (apply_df == 1) positions.push_back(FootballerPositionType::DF);
  if (apply_gk == 1) positions.push_back(FootballerPositionType::GK);
  return positions;
}

std::shared_ptr<PassiveSkillPatternData> PassiveSkillData::GetPassiveSkillPatternData() const {
  PassiveSkillPatternDataManager::LoadIfEmpty();
  if (auto pattern = PassiveSkillPatternDataManager::Get(passive_skill_pattern_id)) return pattern;
  throw std::runtime_error(
      platform::Format("No such PassiveSkillPatternData: passive_skill id = {0}, passive_skill_pattern id = {1}", id,
                       passive_skill_pattern_id));
}

bool TacticsSkillData::EqualsTrigger(const std::shared_ptr<TacticsSkillData>& other) const {
  // A null `other` equals nothing, and the test must come before its fields are read.
  return other && effect_type == other->effect_type &&
         EqualsTrigger(other->trigger_tactics_type, other->trigger_attack_turn_type, other->target_team_type);
}

bool TacticsSkillData::EqualsTrigger(TriggerTacticsType tactics, TriggerAttackTurnType turn,
                                     TargetTeamType target) const {
  return trigger_tactics_type == tactics && trigger_attack_turn_type == turn && target_team_type == target;
}

// The argument is compared with `skill_primary_id`, not with the table's key, so one skill may
// have several effect rows.
auto TacticsSkillDataManager::FindData(int skill_id) -> Rows {
  return Where([&](const auto& row) { return row.skill_primary_id == skill_id; });
}

void NationalityBoostSkillData::AfterSetup() {
  // A cell that gives nothing leaves the list as it was, so running this again on the emptied text
  // keeps the numbers.
  if (auto ids = DataBase::ReadIntList(trigger_nationality_ids)) TriggerNationalityIdList = std::move(*ids);
  trigger_nationality_ids.clear();
}

bool NationalityBoostSkillData::EnableTriggerNumberOfPeople(const std::vector<int>& nationality_ids) const {
  int64_t people = 0;
  // Counts people, not nations. With trigger ids 3 and 5, a pitch of 3, 3, 5 and 7 gives 1 + 1 + 1
  // + 0 = 3, enough when 3 are required but not when 4 are.
  for (const int nationality : nationality_ids) people += std::ranges::count(TriggerNationalityIdList, nationality);
  // A required number of 0 is met even by an empty pitch.
  return people >= trigger_number_of_people;
}

// Finds the boosts of one kind; a single boost is found by `id` through the inherited Get.
auto NationalityBoostSkillDataManager::FindData(int skill_id) -> Rows {
  return Where([&](const auto& row) { return row.skill_primary_id == skill_id; });
}

auto NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(
    bool is_player_team, const std::vector<std::shared_ptr<OwnedFootballerData>>& pitch) -> Enabled {
  std::vector<int> nationalities;
  for (const auto& footballer : pitch) {
    // A footballer without `commonData` adds no nationality, yet EnableBoosts still tests the
    // boosts that this footballer owns.
    if (footballer && footballer->commonData) nationalities.push_back(footballer->commonData->nationality_id);
  }
  return EnableBoosts(is_player_team, pitch, nationalities);
}

auto NationalityBoostSkillDataManager::EnableNationalityBoostSkillDatas(bool is_player_team,
                                                                        const std::vector<Ref<Player>>& pitch)
    -> Enabled {
  std::vector<int> nationalities;
  for (const Ref<Player>& player : pitch) {
    // Duplicates stay in the list on purpose of the count: three players of one nationality have
    // to count as three.
    if (player) nationalities.push_back(player->mNationalityID);
  }
  return EnableBoosts(is_player_team, pitch, nationalities);
}
