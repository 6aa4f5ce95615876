/*
 * Answers questions about level caps, bonus points, limit break items and coaches by going through
 * the table rows on each call. A rarity's level rows carry the limit break that opens them, so the
 * caps are computed from the rows and stored nowhere. The coaching item order is the exception:
 * MakeSortItemList has to run before m_SortItemList is read.
 */
#include "masterdata/tables/footballer_level_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "masterdata/tables/table_support.h"
#include "model/footballer_position_type.h"
#include "platform/base/format.h"

REGISTER_TABLE(FootballerLevelDataManager, .name = "footballer_levels");
REGISTER_TABLE(LimitBreakDataManager, .name = "limit_breaks");
REGISTER_TABLE(LimitBreakItemDataManager, .name = "limit_break_items");
REGISTER_TABLE(AbilityAllocationDataManager, .name = "ability_allocations");
REGISTER_TABLE(CoachesDataManager, .name = "coaches");

auto FootballerLevelDataManager::Get(int group, int level) -> Row {
  if (Row row = TryGet(group, level)) return row;
  throw std::runtime_error(platform::Format("not found data. group={0} level={1}", group, level));
}

auto FootballerLevelDataManager::TryGet(int group, int level) -> Row {
  return First([&](const auto& row) { return row.rarity_id == group && row.level == level; });
}

auto FootballerLevelDataManager::MakeList(int group) -> Rows {
  return Where([&](const auto& row) { return row.rarity_id == group; });
}

int FootballerLevelDataManager::GetLevelMax(int rarity_id, int limit_break_number) {
  int highest = 1;
  for (const Row& row : MakeList(rarity_id)) {
    // Only rows with exactly this number count. If levels 1 to 50 have 0 and 51 to 60 have 1, one
    // limit break gives 60 and none gives 50.
    if (row->limit_break_number == limit_break_number) highest = std::max(highest, row->level);
  }
  return highest;
}

int FootballerLevelDataManager::GetTotalBonusPoint(int rarity_id, int limit_level) {
  int total = 0;
  for (const Row& row : MakeList(rarity_id)) {
    // The limit itself is left out: a limit of 3 adds up levels 1 and 2, the points gained on the
    // way to level 3.
    if (limit_level == -1 || row->level < limit_level) total += row->bonus_point;
  }
  return total;
}

int FootballerLevelDataManager::LevelMax(int rarity_id) {
  int highest = 0;
  for (const Row& row : MakeList(rarity_id)) highest = std::max(highest, row->level);
  return highest;
}

auto LimitBreakItemDataManager::GetItem(int rarity_id, int specialty_id) -> Row {
  return First(
      [&](const auto& row) { return row.rarity_id == rarity_id && row.pc_footballer_speciality_id == specialty_id; });
}

void CoachesDataManager::MakeSortItemList() {
  // Position 0, which suits all, passes the filter and sorts to the front; positions outside 0 to
  // GK are dropped.
  const Rows coaches = Where([](const auto& row) {
    return row.position_id >= 0 && row.position_id <= static_cast<int>(FootballerPositionType::GK);
  });
  // Pairs compare by position first. The negated experience puts 500 before 200, as -500 is the
  // smaller, and widening to 64 bits first keeps the negation from overflowing.
  const auto order = [](const Row& row) { return std::pair(row->position_id, -int64_t{row->footballer_exp}); };
  // Emptied first so that another run replaces the order instead of appending to it.
  m_SortItemList.clear();
  for (const Row& row : DataBase::SortedBy(coaches, order)) m_SortItemList.push_back(row->item_id);
}

auto CoachesDataManager::GetCoachFromItemID(int item_id) -> Row {
  return First([&](const auto& row) { return row.item_id == item_id; });
}
