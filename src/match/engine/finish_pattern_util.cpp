/*
 * Maps a pattern to its cut-scene, puts role slots in the order a row asks for, and turns a
 * player's use ratio for a skill logic into a sorted set, which replaces the caller's previous
 * one.
 */
#include "match/engine/finish_pattern_util.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "model/player.h"

int FinishPatternUtil::FinishPatternIDtoCutSceneID(int finish_pattern_id) {
  const auto pattern = FinishPatternsDataManager::Get(finish_pattern_id);
  return pattern ? pattern->finish_pattern_cutscene_id : -1;
}

std::vector<int> FinishPatternUtil::ConvertRoleIndexesFromOrder(
    std::vector<int> indexes, FinishPatternPlayerSelection::PositionRoleGroup1Order order) {
  if (order == FinishPatternPlayerSelection::PositionRoleGroup1Order::HighIndex) std::ranges::reverse(indexes);
  return indexes;
}

auto FinishPatternUtil::PoolSkillValues(int logic_id, const RatioOf& ratio_of) -> std::vector<SkillValue> {
  // Without a ratio function the logic still gets an entry, at 0. With one, a ratio below 1 gives
  // an empty pool, and that is what makes GetHigherSkillRatios return false.
  if (!ratio_of) return {{logic_id, 0}};
  const int ratio = ratio_of(logic_id);
  if (ratio < 1) return {};
  return {{logic_id, ratio}};
}

auto FinishPatternUtil::GetHigherSkillValues(int logic_id, const RatioOf& ratio_of) -> std::vector<SkillValue> {
  std::vector<SkillValue> pool = PoolSkillValues(logic_id, ratio_of);
  if (pool.size() > 1) std::ranges::stable_sort(pool, std::greater(), &SkillValue::skillValue);
  return pool;
}

bool FinishPatternUtil::GetHigherSkillRatios(SKillSet& skill_set, const Player& player, int logic_id) {
  skill_set.skillValues = GetHigherSkillValues(logic_id, [&](int id) { return player.GetSkillUseRatioByLogicID(id); });
  return skill_set.IsExist();
}
