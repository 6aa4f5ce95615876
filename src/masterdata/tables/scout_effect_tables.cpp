/*
 * Registers the scout effect table, finds a row by rarity and specialty together, and presents its
 * three weight columns as an ordered map.
 */
#include "masterdata/tables/scout_effect_tables.h"

REGISTER_TABLE(ScoutEffectDataManager, .name = "scout_effects");

auto ScoutEffectData::EffectWeights() const -> platform::OrderedMap<EffectType, int> {
  return {{EffectType::NORMAL, effect_weight_normal},
          {EffectType::SILVER, effect_weight_silver},
          {EffectType::GOLD, effect_weight_gold}};
}

auto ScoutEffectDataManager::GetScoutEffectData(int rarity_id, int pc_footballers_specialty_id) -> Row {
  // Both ids must match; there is no fallback to a row for the rarity alone.
  return First([&](const auto& row) {
    return row.rarity_id == rarity_id && row.pc_footballers_specialty_id == pc_footballers_specialty_id;
  });
}
