/*
 * Compares lottery states by their master row and draw results by what they gave. Both functions
 * are "comes before" tests for a sort, so two elements that are equal in rank give false both
 * ways. For a draw result, the footballer is first built as an owned record, because his level and
 * total are part of the order.
 */
#include "scout/gacha_sort.h"

#include <tuple>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"

namespace {

// Both constants need a row in the table, as the values are read straight from it.
bool IsFootballer(const GachaResult& result) {
  return result.target_type == GameConstantDataManager::Get("TARGET_TYPE_PC_FOOTBALLER")->intValue ||
         result.target_type == GameConstantDataManager::Get("TARGET_TYPE_MAX_FOOTBALLER")->intValue;
}

// As the user's club would have him: a fully grown one at his row's level.
std::shared_ptr<OwnedFootballerData> Shown(const GachaResult& result) {
  int id = result.target_value, level = result.cnt;
  if (result.target_type == GameConstantDataManager::Get("TARGET_TYPE_MAX_FOOTBALLER")->intValue) {
    // A fully grown footballer's target value is the id of a row that holds the real id and level.
    // Without that row, the target value and count are used as they are.
    if (const auto max = MaxFootballerDataManager::Get(result.target_value)) {
      id = max->pc_footballer_id;
      level = max->level;
    }
  }
  const auto record = std::make_shared<OwnedFootballerData>(0, 0, OwnedFootballerType::Pc, id);
  record->SetupMyTeam(level);
  // A record without master data cannot be ranked; null makes the caller put it behind the other
  // footballers.
  return record->commonData ? record : nullptr;
}

}  // namespace

bool UserGachaComparer(const std::shared_ptr<UserGacha>& a, const std::shared_ptr<UserGacha>& b) {
  if (!a || !b) return false;
  const auto row_a = GachaSchedulesDataManager::Get(a->gacha_schedule_id);
  const auto row_b = GachaSchedulesDataManager::Get(b->gacha_schedule_id);
  // With one row missing, the one that has a row goes first; with both missing, they are equal.
  if (!row_a || !row_b) return row_a && !row_b;
  return row_a->seq < row_b->seq;
}

bool GachaResultRearitySort(const std::shared_ptr<GachaResult>& a, const std::shared_ptr<GachaResult>& b) {
  if (!a || !b) return a && !b;
  const bool footballer_a = IsFootballer(*a), footballer_b = IsFootballer(*b);
  // Two results that are not footballers are equal, so nothing orders them among themselves.
  if (!footballer_a || !footballer_b) return footballer_a && !footballer_b;
  // Built anew for each comparison, so a long list costs many records.
  const auto shown_a = Shown(*a), shown_b = Shown(*b);
  if (!shown_a || !shown_b) return shown_a && !shown_b;
  // The tuples compare from left to right, and a later value counts only when those before it are
  // equal. The position is negated to turn its direction: of positions 2 and 4, -2 is greater than
  // -4, so 2 comes first.
  const CommonFootballerData& master_a = *shown_a->commonData;
  const CommonFootballerData& master_b = *shown_b->commonData;
  // Higher first, except the position, where the lower number comes first.
  return std::make_tuple(master_a.rarity_id, master_a.other_pc_footballers_specialty_id,
                         -static_cast<int>(master_a.position_id), shown_a->level, shown_a->GetTotal()) >
         std::make_tuple(master_b.rarity_id, master_b.other_pc_footballers_specialty_id,
                         -static_cast<int>(master_b.position_id), shown_b->level, shown_b->GetTotal());
}
