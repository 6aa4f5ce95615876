/*
 * Registers four master tables and answers the questions asked of their rows. Patterns are found
 * by cutscene, selection rows by pattern, step and shot type, and a keeper's damage row by the gap
 * it covers. The selection lookup goes through an index shared by all its calls, while the others
 * test the rows one by one.
 */
#include "masterdata/tables/finish_pattern_tables.h"

#include "masterdata/row_index.h"

REGISTER_TABLE(FinishPatternsDataManager, .name = "finish_patterns");
REGISTER_TABLE(FinishPatternCutScenesDataManager, .name = "finish_pattern_cutscenes");
REGISTER_TABLE(FinishPatternPlayerSelectionManager, .name = "finish_pattern_player_selections");
REGISTER_TABLE(KeeperShotDamageLevelsDataManager, .name = "keeper_shot_damage_levels");

auto FinishPatternsDataManager::GetFinishPatternsDataFromCutSceneID(int cut_scene_id) -> Rows {
  return Where([&](const auto& row) { return row.finish_pattern_cutscene_id == cut_scene_id; });
}

void FinishPatternPlayerSelection::AfterSetup() {
  // The order has to follow ParameterType, since the array is read by position: heading is element
  // 1, and mental toughness closes the list as element 17.
  referenceAbilitys = {ability_finish,        ability_heading,        ability_control,     ability_assist,
                       ability_vision,        ability_defense,        ability_tackle,      ability_kick_power,
                       ability_kick_accuracy, ability_speed,          ability_toughness,   ability_stamina,
                       ability_saving,        ability_jump,           ability_positioning, ability_reaction,
                       ability_coaching,      talent_mental_toughness};
}

auto FinishPatternPlayerSelectionManager::GetFinishPatternPlayerSelection(int finish_pattern_id, int attack_step,
                                                                          int shot_type) -> Rows {
  // The key's parts stand in the same order as the values given to Find; all three are ints, so a
  // swap would compile and match the wrong rows.
  static DataBase::RowIndex<FinishPatternPlayerSelection> index(
      [](const auto& row) { return std::array{row.finish_pattern_id, row.attack_step, row.shot_type}; });
  return index.Find(Instance()->AllRows(), {finish_pattern_id, attack_step, shot_type});
}

bool FinishPatternPlayerSelectionManager::IsCanAttackGK(int finish_pattern_id) {
  return Any([&](const auto& row) {
    return row.finish_pattern_id == finish_pattern_id &&
           row.scene_type == FinishPatternPlayerSelection::SceneType::IncludeGK;
  });
}

auto KeeperShotDamageLevelsDataManager::GetDataFromRange(int range) -> Row {
  if (Row found = First([&](const auto& row) { return row.range_min <= range && range < row.range_max; })) return found;
  const Rows rows = AllData();
  if (rows.empty()) return nullptr;
  // This relies on table order: the first row must suit large gaps and the last one those of zero
  // or less. Null comes back only for an empty table.
  return range > 0 ? rows.front() : rows.back();
}
