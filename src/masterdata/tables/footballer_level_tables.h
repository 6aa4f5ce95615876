#pragma once

#include <array>
#include <vector>

#include "masterdata/manager_base.h"
#include "model/ability_points.h"

struct FootballerLevelData : DataBase::DataBasis {
  int id = 0;
  int rarity_id = 0;
  int level = 0;
  int experience = 0;  // What it takes to fill this level.
  int bonus_point = 0;
  int bonus_addexp = 0;
  int add_sell_price = 0;
  int limit_break_number = 0;  // The limit break that opens this level; 0 for those open from the start.
  float ability_rise_ratio = 0;

  RECORD(FootballerLevelData, FIELDS(id, rarity_id, level, experience, bonus_point, bonus_addexp, add_sell_price,
                                     limit_break_number, ability_rise_ratio))
};

class FootballerLevelDataManager : public DataBase::ManagerBase<FootballerLevelDataManager, FootballerLevelData> {
 public:
  using ManagerBase::Get;
  // `group` is the rarity. Throws when there is no such row.
  static Row Get(int group, int level);
  // The same, but null when there is none.
  static Row TryGet(int group, int level);
  static Rows MakeList(int group);
  // The level cap after that many limit breaks; 1 when no row matches.
  static int GetLevelMax(int rarity_id, int limit_break_number);
  // The points of the levels below `limit_level`, or of all levels for -1.
  static int GetTotalBonusPoint(int rarity_id, int limit_level);

  // A rarity's level cap once every limit break is made; 0 for a rarity without rows.
  static int LevelMax(int rarity_id);
  static int UnlimitedLevelMax(int rarity_id) { return LevelMax(rarity_id); }
};

struct LimitBreakData : DataBase::DataBasis {
  int id = 0;
  int limit_break_number = 0;
  float ability_rise_ratio = 0;

  RECORD(LimitBreakData, FIELDS(id, limit_break_number, ability_rise_ratio))
};

class LimitBreakDataManager : public DataBase::ManagerBase<LimitBreakDataManager, LimitBreakData> {};

struct LimitBreakItemData : DataBase::DataBasis {
  int id = 0;
  int limit_break_item_id = 0;
  int rarity_id = 0;
  int pc_footballer_speciality_id = 0;

  RECORD(LimitBreakItemData, FIELDS(id, limit_break_item_id, rarity_id, pc_footballer_speciality_id))
};

class LimitBreakItemDataManager : public DataBase::ManagerBase<LimitBreakItemDataManager, LimitBreakItemData> {
 public:
  static Row GetItem(int rarity_id, int specialty_id);
};

// The weights with which automatic allocation spreads a role's points.
struct AbilityAllocationData : DataBase::DataBasis {
  MEMBER_ENUM(AbilityPosition, CB = 1, LB, RB, DMF, CMF, LWB, RWB, LM, RM, LAM, RAM, CAM, SS, FW, LW, RW, CF, ST, GK);

  int id = 0;  // An AbilityPosition.
  int position_id = 0;
  ABILITY_POINT_MEMBERS;

  // The weights in the order of the abilities.
  std::array<int, 17> GetAbilityArray() const {
    return {ability_finish,    ability_heading, ability_control,    ability_assist,        ability_vision,
            ability_deffense,  ability_tackle,  ability_kick_power, ability_kick_accuracy, ability_speed,
            ability_toughness, ability_stamina, ability_saving,     ability_jump,          ability_positioning,
            ability_reaction,  ability_coaching};
  }

  RECORD(AbilityAllocationData, FIELDS(id, position_id), ABILITY_POINT_FIELDS)
};

class AbilityAllocationDataManager : public DataBase::ManagerBase<AbilityAllocationDataManager, AbilityAllocationData> {
};

struct CoachesData : DataBase::DataBasis {
  int id = 0;
  int item_id = 0;
  int next_coach_id = 0;  // The next rank; 0 ends the chain.
  int position_id = 0;    // A FootballerPositionType; 0 suits all.
  int club_money_cost = 0;
  int footballer_exp = 0;

  RECORD(CoachesData, FIELDS(id, item_id, next_coach_id, position_id, club_money_cost, footballer_exp))
};

class CoachesDataManager : public DataBase::ManagerBase<CoachesDataManager, CoachesData> {
 public:
  // Orders the coaching items by position, and within a position by experience, highest first.
  static void MakeSortItemList();
  // The coach that an item calls; null for an item that calls none.
  static Row GetCoachFromItemID(int item_id);

  static inline std::vector<int> m_SortItemList;
};
