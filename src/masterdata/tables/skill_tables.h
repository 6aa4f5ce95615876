/*
 * Declares the rows and managers that tell which skills exist and when they may fire in a cut
 * scene. A cut scene id with a step or a trigger leads to emit positions, an emit position's id to
 * its emitters, and an emitter's `skill_logic_id` to the skills that share that logic. Each row
 * struct lists its columns in RECORD, and the managers offer static lookups over them. AfterSetup
 * fills or rewrites members from the columns, so it has to run before those members are read.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "masterdata/manager_base.h"

struct ItemData;

// A normal or set-play skill at one level.
struct SkillData : DataBase::DataBasis {
  static constexpr int kFieldPlayerSkill = 1;
  static constexpr int kGoalKeeperSkill = 2;

  int id = 0;  // skill_id * 100 + level.
  int skill_id = 0;
  int level = 0;
  int next_skill_id = 0;
  std::string name;
  std::string short_name;
  int possibility = 0;     // The use ratio, in percent.
  int skill_logic_id = 0;  // Skills of one logic replace each other in a slot.
  int skill_type = 0;
  int item_id = 0;
  int seq = 0;
  int skill_text_id = 0;

  RECORD(SkillData, FIELDS(id, skill_id, level, next_skill_id, name, short_name, possibility, skill_logic_id,
                           skill_type, item_id, seq, skill_text_id))
};

// Two ways lead to one level of a skill: the pair lookup compares the `skill_id` and `level`
// columns, while GetFromSkillIdAndLevel computes the primary key. They agree as long as the ids in
// the data follow the scheme noted at `id`.
class SkillDataManager : public DataBase::ManagerBase<SkillDataManager, SkillData> {
 public:
  using ManagerBase::Get;
  static Row Get(int skill_id, int level);
  // Skill 12 at level 3 has the key 1203. Levels have to stay below 100, since level 100 of skill
  // 12 would give 1300, which belongs to the range of skill 13.
  static Row GetFromSkillIdAndLevel(int skill_id, int level) { return Get(skill_id * 100 + level); }
  static Rows MakeList(int skill_id);
};

// Keyed by `seq`, not by `id`.
struct SkillTextsData : DataBase::DataBasis {
  // Rewrites `text` in place, so readers get real line breaks and need not convert them.
  void AfterSetup();

  int id = 0;
  std::string name;
  int seq = 0;
  std::string text;

  RECORD(SkillTextsData, FIELDS(id, name, seq, text))
};

// The inherited Get takes a `seq` here; callers that hold an `id` go through GetSkillTextsData.
class SkillTextsDataManager : public DataBase::ManagerBase<SkillTextsDataManager, SkillTextsData> {
 public:
  static Row GetSkillTextsData(int id);
  // Empty for an unknown id, which looks the same as a row whose text is empty.
  static std::string GetSkillText(int id);
  static int GetSkillTextsCount();
  // Ascending by `seq`; IndexToSkillID counts along this list.
  static Rows SortedAllDataToArray();
  // The id at a place in the sorted list; 0 outside it.
  static int IndexToSkillID(int index);

 private:
  AnyRow MakeData(DataBase::CsvMapper& csv, size_t line) override;
};

struct SkillLogicIdData : DataBase::DataBasis {
  int id = 0;
  int seq = 0;
  std::string name;

  RECORD(SkillLogicIdData, FIELDS(id, seq, name))
};

class SkillLogicIdDataManager : public DataBase::ManagerBase<SkillLogicIdDataManager, SkillLogicIdData> {
 public:
  // 0 for an unknown logic, the same value as a row's default `seq`.
  static int GetSeqFromID(int skill_logic_id);
};

// A moment of a cut scene at which skills may fire.
struct SkillEmitPositionsData : DataBase::DataBasis {
  int id = 0;
  int finish_pattern_cutscene_id = 0;
  int skill_emit_step = 0;
  std::string emit_position_trigger;

  RECORD(SkillEmitPositionsData, FIELDS(id, finish_pattern_cutscene_id, skill_emit_step, emit_position_trigger))
};

class SkillEmitPositionsDataManager
    : public DataBase::ManagerBase<SkillEmitPositionsDataManager, SkillEmitPositionsData> {
 public:
  // Gives a list because several positions may share one step; it is empty when none match.
  static Rows GetSkillEmitPositionsData(int cutscene_id, int skill_emit_step);
  // The trigger must equal the whole column text. The first such row is returned, or null.
  static Row GetSkillEmitPositionsData(int cutscene_id, std::string_view trigger);
  static Row GetSkillEmitPositionsDataFromPositionID(int id) { return Get(id); }
};

// Which skill logic may fire at an emit position, for whom, and what it does to the chance.
struct SkillEmittersData : DataBase::DataBasis {
  // These values are the last digit of `prop_type`; the tens tell kicks from headers.
  MEMBER_ENUM(PropType, Shot = 1, AttackUp, Clear, Save, DefenceUp);
  // Indexes the two group arrays. `Max` equals their size of 18, so a new position needs wider
  // arrays, a column in both groups and an entry at the same place in AfterSetup.
  MEMBER_ENUM(PropFieldPlayerEmitGroup, CB, LB, RB, DMF, CMF, LWB, RWB, LM, RM, LAM, RAM, CAM, SS, FW, LW, RW, CF, ST,
              Max);
  static constexpr int PROP_TYPE_BASE = 10;
  static constexpr int PROP_TYPE_KICK = 10;
  static constexpr int PROP_TYPE_HEAD = 20;

  void AfterSetup();
  // Drops the tens: 21 gives 1 (Shot) and 13 gives 3 (Clear). A multiple of 10 gives 0, which
  // names no member.
  PropType GetBasePropType() const { return static_cast<PropType>(prop_type % PROP_TYPE_BASE); }

  int id = 0;
  int skill_logic_id = 0;
  int skill_emit_position_id = 0;
  int vs_keeper_priority = 0;
  int intensity = 0;
  int possibility_scale = 0;
  int effect_ball = 0;
  int effect_player = 0;
  int prop_type = 0;  // 10 to 19 never fire on a header, 20 to 39 never on a kick.
  int prop_lead_to_shot = 0;
  int prop_avoid_damage = 0;
  int prop_give_damage = 0;
  int prop_intercept = 0;
  int prop_continuous_to = 0;
  int prop_continuous_from = 0;
  std::string prop_move_trigger;
  // 1: the acting player may fire it from that position.
  int group1_GK = 0;
  // From here on the columns are copied into mPropFieldPlayerGroup1. `group1_GK` is not, so a
  // goalkeeper has to be checked through that field.
  int group1_CB = 0;
  int group1_LB = 0;
  int group1_RB = 0;
  int group1_DMF = 0;
  int group1_CMF = 0;
  int group1_LWB = 0;
  int group1_RWB = 0;
  int group1_LM = 0;
  int group1_RM = 0;
  int group1_LAM = 0;
  int group1_RAM = 0;
  int group1_CAM = 0;
  int group1_SS = 0;
  int group1_FW = 0;
  int group1_LW = 0;
  int group1_RW = 0;
  int group1_CF = 0;
  int group1_ST = 0;
  // 1: a supporting player may.
  int group2_GK = 0;
  // Likewise copied into mPropFieldPlayerGroup2, without `group2_GK`.
  int group2_CB = 0;
  int group2_LB = 0;
  int group2_RB = 0;
  int group2_DMF = 0;
  int group2_CMF = 0;
  int group2_LWB = 0;
  int group2_RWB = 0;
  int group2_LM = 0;
  int group2_RM = 0;
  int group2_LAM = 0;
  int group2_RAM = 0;
  int group2_CAM = 0;
  int group2_SS = 0;
  int group2_FW = 0;
  int group2_LW = 0;
  int group2_RW = 0;
  int group2_CF = 0;
  int group2_ST = 0;

  // By PropFieldPlayerEmitGroup.
  std::array<int, 18> mPropFieldPlayerGroup1{};
  std::array<int, 18> mPropFieldPlayerGroup2{};

  // DERIVED names the members that AfterSetup computes; they have no column of their own.
  RECORD(SkillEmittersData,
         FIELDS(id, skill_logic_id, skill_emit_position_id, vs_keeper_priority, intensity, possibility_scale,
                effect_ball, effect_player, prop_type, prop_lead_to_shot, prop_avoid_damage, prop_give_damage,
                prop_intercept, prop_continuous_to, prop_continuous_from, prop_move_trigger, group1_GK, group1_CB,
                group1_LB, group1_RB, group1_DMF, group1_CMF, group1_LWB, group1_RWB, group1_LM, group1_RM, group1_LAM,
                group1_RAM, group1_CAM, group1_SS, group1_FW, group1_LW, group1_RW, group1_CF, group1_ST, group2_GK,
                group2_CB, group2_LB, group2_RB, group2_DMF, group2_CMF, group2_LWB, group2_RWB, group2_LM, group2_RM,
                group2_LAM, group2_RAM, group2_CAM, group2_SS, group2_FW, group2_LW, group2_RW, group2_CF, group2_ST),
         DERIVED(mPropFieldPlayerGroup1, mPropFieldPlayerGroup2))
};

class SkillEmittersDataManager : public DataBase::ManagerBase<SkillEmittersDataManager, SkillEmittersData> {
 public:
  static Rows GetSkillEmittersData(int skill_emit_position_id);
  static Row GetSkillEmittersDataFromID(int id) { return Get(id); }
};
