/*
 * Describes how a chance is played out: the patterns, the cutscenes that show them, the choice of
 * footballers at each step, and the energy a shot costs the keeper. A pattern leads to its
 * cutscene through finish_pattern_cutscene_id and to its selection rows through finish_pattern_id.
 * Selection rows keep their weights twice, as named columns and as an array that AfterSetup fills
 * for access by ParameterType. The managers hold no state of their own here and offer static
 * lookups.
 */
#pragma once

#include <array>
#include <string>

#include "masterdata/manager_base.h"
#include "masterdata/tables/team_skill_tables.h"

// One way in which a chance unfolds.
struct FinishPatternsData : DataBase::DataBasis {
  // Names without a number count on from the one before, so ShortRange_FreeKick is 102 and All is
  // 203. An entry put in the middle shifts those after it, and table ids with them. Left does not
  // always come first: RtoC_FourPlayersCounter precedes its LtoC twin, so a mirrored pattern can't
  // be found by adding 1.
  MEMBER_ENUM(FinishPatternId, CtoC_Counter, CtoC_Through, CtoC_Dribble, CtoC_Middle, CtoC_PostPlay, LtoC_Cross,
              RtoC_Cross, LtoC_Cross_backpass, RtoC_Cross_backpass, LtoC_EarlyCross, RtoC_EarlyCross, LtoL_ShortPass,
              RtoR_ShortPass, CtoL_OneTwo, CtoR_OneTwo, CtoL_PostPlay, CtoR_PostPlay, LtoC_CutInDribble,
              RtoC_CutInDribble, LtoC_CutInShot, RtoC_CutInShot, LtoL_SideBackAttack, RtoR_SideBackAttack, L_CornerKick,
              R_CornerKick, L_ShortCorner, R_ShortCorner, LtoR_FarSideVolley, RtoL_FarSideVolley, LtoC_GrounderCross,
              RtoC_GrounderCross, LtoC_Volley, RtoC_Volley, LtoL_OneTwoThree, RtoR_OneTwoThree, CtoL_TwoTopCounter,
              CtoR_TwoTopCounter, LtoC_TikiTaka, RtoC_TikiTaka, LtoC_Decoy, RtoC_Decoy, RtoC_FourPlayersCounter,
              LtoC_FourPlayersCounter, LtoR_SideChangeAttack, RtoL_SideChangeAttack, L_FreeKick = 101,
              ShortRange_FreeKick, PenaltyKick, L_IndirectFreeKick, R_IndirectFreeKick, Foul = 201, FoulNearPenaltyArea,
              All);

  int id = 0;  // A FinishPatternId.
  std::string scene_name;
  int finish_pattern_cutscene_id = 0;
  int reverser_flag = 0;  // Not 0: played mirrored.

  RECORD(FinishPatternsData, FIELDS(id, scene_name, finish_pattern_cutscene_id, reverser_flag))
};

class FinishPatternsDataManager : public DataBase::ManagerBase<FinishPatternsDataManager, FinishPatternsData> {
 public:
  // Gives a list because several patterns may share one cutscene, for instance a pattern and its
  // mirrored form.
  static Rows GetFinishPatternsDataFromCutSceneID(int cut_scene_id);
};

struct FinishPatternCutScenesData : DataBase::DataBasis {
  int id = 0;
  std::string scene_name;
  int interceptable = 0;
  int cutscene_id_after_intercept = 0;
  TacticsSkillData::TriggerTacticsType trigger_tactics_type{};

  RECORD(FinishPatternCutScenesData,
         FIELDS(id, scene_name, interceptable, cutscene_id_after_intercept, trigger_tactics_type))
};

class FinishPatternCutScenesDataManager
    : public DataBase::ManagerBase<FinishPatternCutScenesDataManager, FinishPatternCutScenesData> {
 public:
  static Row GetCutSceneData(int cut_scene_id) { return Get(cut_scene_id); }
};

// How the footballer for one role is chosen at one step of a pattern.
struct FinishPatternPlayerSelection : DataBase::DataBasis {
  MEMBER_ENUM(PositionRoleGroup1Order, None, LowIndex, HighIndex);
  // One IncludeGK row is enough for IsCanAttackGK to accept the whole pattern.
  MEMBER_ENUM(SceneType, Normal, IncludeGK);
  MEMBER_ENUM(PlayerType, FieldPlayer, GoalKeeper);
  // Each value is an index into referenceAbilitys. Max is no ability but their number, 18, and has
  // to stay last.
  MEMBER_ENUM(ParameterType, Finish, Heading, Control, Assist, Vision, Defense, Tackle, KickPower, KickAccuracy, Speed,
              Toughness, Stamina, Saving, Jump, Positioning, Reaction, Coaching, MentalToughness, Max);

  // Copies the weight columns into referenceAbilitys, which holds zeros until this has run. A
  // weight changed later does not reach the array by itself.
  void AfterSetup();

  int id = 0;
  int finish_pattern_id = 0;
  int attack_step = 0;
  int player_role = 0;
  int position_role_group1 = 0;  // The role group to choose from by score; 99 is every field player.
  int position_role_group2 = 0;  // The role group to choose from by skill; negative for none.
  PositionRoleGroup1Order position_role_group1_order{};
  SceneType scene_type{};
  PlayerType player_type{};
  int shot_type = 0;
  int energy_flag = 0;  // Not 0: a score is scaled by the energy left.
  // Comes first among the weight columns but last in referenceAbilitys, at
  // ParameterType::MentalToughness.
  float talent_mental_toughness = 0;
  float ability_finish = 0;
  float ability_heading = 0;
  float ability_control = 0;
  float ability_assist = 0;
  float ability_vision = 0;
  float ability_defense = 0;
  float ability_tackle = 0;
  float ability_kick_power = 0;
  float ability_kick_accuracy = 0;
  float ability_speed = 0;
  float ability_toughness = 0;
  float ability_stamina = 0;
  float ability_saving = 0;
  float ability_jump = 0;
  float ability_positioning = 0;
  float ability_reaction = 0;
  float ability_coaching = 0;

  // The size equals ParameterType::Max. A new ability needs an enumerator before Max, a column, an
  // entry in FIELDS, a larger size here and a place in AfterSetup's list that matches the
  // enumerator.
  std::array<float, 18> referenceAbilitys{};  // The weights, by ParameterType.

  // The array is listed as DERIVED, apart from the columns, because AfterSetup computes it from
  // them.
  RECORD(FinishPatternPlayerSelection,
         FIELDS(id, finish_pattern_id, attack_step, player_role, position_role_group1, position_role_group2,
                position_role_group1_order, scene_type, player_type, shot_type, energy_flag, talent_mental_toughness,
                ability_finish, ability_heading, ability_control, ability_assist, ability_vision, ability_defense,
                ability_tackle, ability_kick_power, ability_kick_accuracy, ability_speed, ability_toughness,
                ability_stamina, ability_saving, ability_jump, ability_positioning, ability_reaction, ability_coaching),
         DERIVED(referenceAbilitys))
};

class FinishPatternPlayerSelectionManager
    : public DataBase::ManagerBase<FinishPatternPlayerSelectionManager, FinishPatternPlayerSelection> {
 public:
  // All three values must match exactly; no value stands for any step or any shot type.
  static Rows GetFinishPatternPlayerSelection(int finish_pattern_id, int attack_step, int shot_type);
  // Looks at the pattern's rows for every step and shot type, and is false for a pattern without
  // rows.
  static bool IsCanAttackGK(int finish_pattern_id);
};

// The energy that a shot costs a keeper, by his toughness less its power. Both ranges exclude their maximum.
struct KeeperShotDamageLevelsData : DataBase::DataBasis {
  int id = 0;
  // A row from 0 to 10 covers gaps 0 to 9, so the next one has to start at 10 to leave no hole.
  // Where rows overlap, the earlier one wins.
  int range_min = 0;
  int range_max = 0;
  // With 5 here and 8 as the maximum, a shot can cost 5, 6 or 7.
  int damage_min = 0;
  int damage_max = 0;

  RECORD(KeeperShotDamageLevelsData, FIELDS(id, range_min, range_max, damage_min, damage_max))
};

class KeeperShotDamageLevelsDataManager
    : public DataBase::ManagerBase<KeeperShotDamageLevelsDataManager, KeeperShotDamageLevelsData> {
 public:
  // Outside every row, a positive gap takes the first row and any other the last.
  static Row GetDataFromRange(int range);
};
