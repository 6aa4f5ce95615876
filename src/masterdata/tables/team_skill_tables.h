#pragma once

#include <memory>
#include <string>
#include <vector>

#include "masterdata/manager_base.h"
#include "model/footballer_position_type.h"

namespace platform {
template <class T>
class Ref;
}
class Player;
struct EnabledNationalityBoostSkill;
struct OwnedFootballerData;

// The skills that change a whole team rather than fire in one duel.

// What triggers a passive skill, and whom it reaches.
struct PassiveSkillPatternData : DataBase::DataBasis {
  MEMBER_ENUM(TRIGGER_TYPE, FORMATION, FORMATION_TYPE, SUBSTITUTION, SUBSTITUTION_ON_GOAL_DIFF);

  bool IsSpecifiedFormation(int formation_id) const;
  // Throws when `trigger_if` names a condition that is no list of formations.
  bool IsFormationTypeThatCovers(int formation_id) const;
  bool IsInSpecifiedGoalDiffRange(int my_goals, int opponent_goals) const;
  // The numbers are also those of Player::Category.
  std::vector<FootballerPositionType> ApplicablePositions() const;

  int id = 0;
  TRIGGER_TYPE trigger_type{};
  int trigger_if = 0;  // A formation id, a key of "field_effect_conditions" or a goal difference.
  int apply_oneself = 0;
  int apply_fw = 0;
  int apply_mf = 0;
  int apply_df = 0;
  int apply_gk = 0;

  RECORD(PassiveSkillPatternData,
         FIELDS(id, trigger_type, trigger_if, apply_oneself, apply_fw, apply_mf, apply_df, apply_gk))
};

class PassiveSkillPatternDataManager
    : public DataBase::ManagerBase<PassiveSkillPatternDataManager, PassiveSkillPatternData> {};

struct PassiveSkillData : DataBase::DataBasis {
  MEMBER_ENUM(TargetTeamType, INVALID, MY_TEAM, OPPONENT_TEAM);

  // Throws when there is no such row.
  std::shared_ptr<PassiveSkillPatternData> GetPassiveSkillPatternData() const;

  int id = 0;
  std::string name;
  std::string short_name;
  int passive_skill_pattern_id = 0;
  int gain = 0;  // In percent: 100 changes nothing.
  int skill_text_id = 0;
  TargetTeamType target_team_type{};

  RECORD(PassiveSkillData,
         FIELDS(id, name, short_name, passive_skill_pattern_id, gain, skill_text_id, target_team_type))
};

class PassiveSkillDataManager : public DataBase::ManagerBase<PassiveSkillDataManager, PassiveSkillData> {};

struct TacticsSkillData : DataBase::DataBasis {
  MEMBER_ENUM(TriggerTacticsType, INVALID, COUNTER, POSSESSION, CENTER_ATTACK, SIDE_ATTACK);
  MEMBER_ENUM(TriggerAttackTurnType, OFFENCE = 1, DEFENCE);
  MEMBER_ENUM(TargetTeamType, MY_TEAM = 1, OPPONENT_TEAM);
  MEMBER_ENUM(EffectType, SKILL_RATIO_ADD = 1, SKILL_RATIO_SUB);

  // This form also compares the effect types.
  bool EqualsTrigger(const std::shared_ptr<TacticsSkillData>& other) const;
  bool EqualsTrigger(TriggerTacticsType tactics, TriggerAttackTurnType turn, TargetTeamType target) const;

  int id = 0;
  int skill_primary_id = 0;  // The `skill_id` whose holders carry this effect.
  TriggerTacticsType trigger_tactics_type{};
  TriggerAttackTurnType trigger_attack_turn_type{};
  TargetTeamType target_team_type{};
  EffectType effect_type{};
  int gain = 0;

  RECORD(TacticsSkillData, FIELDS(id, skill_primary_id, trigger_tactics_type, trigger_attack_turn_type,
                                  target_team_type, effect_type, gain))
};

class TacticsSkillDataManager : public DataBase::ManagerBase<TacticsSkillDataManager, TacticsSkillData> {
 public:
  static Rows FindData(int skill_id);
};

struct NationalityBoostSkillData : DataBase::DataBasis {
  void AfterSetup();
  // A nationality that the trigger list names twice counts twice.
  bool EnableTriggerNumberOfPeople(const std::vector<int>& nationality_ids) const;

  int id = 0;                // The `skill_id` that carries the boost.
  int skill_primary_id = 0;  // Equal for boosts of one kind.
  std::string trigger_nationality_ids;
  int trigger_number_of_people = 0;
  int gain = 0;

  std::vector<int> TriggerNationalityIdList;

  RECORD(NationalityBoostSkillData,
         FIELDS(id, skill_primary_id, trigger_nationality_ids, trigger_number_of_people, gain),
         DERIVED(TriggerNationalityIdList))
};

class NationalityBoostSkillDataManager
    : public DataBase::ManagerBase<NationalityBoostSkillDataManager, NationalityBoostSkillData> {
 public:
  static Rows FindData(int skill_id);

  // One entry for each boost that a footballer on the pitch owns and whose trigger the pitch meets.
  using Enabled = std::vector<std::shared_ptr<EnabledNationalityBoostSkill>>;
  static Enabled EnableNationalityBoostSkillDatas(bool is_player_team,
                                                  const std::vector<std::shared_ptr<OwnedFootballerData>>& pitch);
  static Enabled EnableNationalityBoostSkillDatas(bool is_player_team, const std::vector<platform::Ref<Player>>& pitch);
};
