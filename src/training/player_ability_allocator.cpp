/*
 * Turns unspent points into a count for each ability, one weighted draw at a time.
 * CalcAbilityAllocation starts from empty counts and hands each point to addToAbility with its own
 * index, so later points see what earlier ones added. addToAbility takes the weight row that RowId
 * names, seeds the generator anew and skips the draws of lower indexes, so no generator state has
 * to be kept between calls.
 */
#include "training/player_ability_allocator.h"

#include <algorithm>
#include <numeric>

#include "core/utility.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"

namespace {

constexpr int kPositions = 18;

}  // namespace

int PlayerAbilityAllocator::RowId(const OwnedFootballerData& footballer) {
  if (footballer.commonData->IsGoalKeeper()) return GOAL_KEEPER_ROW;
  // Equal bonuses keep the lower position first.
  int best = 0;
  for (int position = 1; position < kPositions; ++position) {
    if (footballer.commonData->GetPositionBonus(position) > footballer.commonData->GetPositionBonus(best))
      best = position;
  }
  // Position rows count from 1: position 0 reads row 1 and position 17 reads row 18, which leaves
  // 19 to the keeper.
  return best + 1;
}

std::optional<PlayerAbilityAllocator::Counts> PlayerAbilityAllocator::CalcAbilityAllocation(
    const OwnedFootballerData& footballer) {
  if (!footballer.commonData || footballer.ability_bonus_point <= 0) return std::nullopt;
  Counts counts{};
  const int max = footballer.GetMaxAllocatableAbility();
  const int spent = footballer.GetParamTotal() - footballer.ability_bonus_point;
  // A point that cannot be placed is left unspent; the next may still find a place.
  for (int k = 0; k < footballer.ability_bonus_point; ++k) addToAbility(footballer, counts, max, spent + k);
  return counts;
}

bool PlayerAbilityAllocator::addToAbility(const OwnedFootballerData& footballer, Counts& counts, int max, int spent) {
  if (!footballer.commonData || max < 0 || spent < 0 || spent >= max) return false;
  const int master_id = footballer.footballer_id != 0 ? footballer.footballer_id
                        : footballer.pcData           ? footballer.pcData->id
                                                      : 0;
  const auto row = AbilityAllocationDataManager::Get(RowId(footballer));
  const auto rarity = RarityDataManager::Get(footballer.commonData->rarity_id);
  if (!row || !rarity) return false;

  std::array<int, 17> weights = row->GetAbilityArray();
  const auto stored = footballer.GetAbilityArray();
  for (size_t i = 0; i < weights.size(); ++i) {
    // Stored points and those placed earlier in this run count together against the cap, so an
    // ability that fills up midway drops out of the later draws.
    if (stored[i] + counts[i] >= rarity->ability_cap) weights[i] = 0;
  }
  uint32_t sum = 0;
  for (const int weight : weights) sum += static_cast<uint32_t>(weight);
  if (sum == 0) return false;

  // Every point replays the draws of the points before it from the footballer's own seed.
  Utility::Xorshift::Seed(static_cast<uint32_t>(master_id) + RANDOM_DEFAULT_SEED);
  for (int i = 0; i < spent; ++i) Utility::Xorshift::Rand();
  const uint32_t drawn = Utility::Xorshift::Rand() % sum;
  uint32_t running = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    // The first running sum above the draw wins: weights 0, 30, 20 sum to 50, so draws 0 to 29
    // pick index 1 and draws 30 to 49 pick index 2.
    running += static_cast<uint32_t>(weights[i]);
    if (running > drawn) {
      ++counts[i];
      return true;
    }
  }
  return false;
}
