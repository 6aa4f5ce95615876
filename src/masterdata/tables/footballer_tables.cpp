/*
 * Registers the footballer tables, measures names for display, loads specialty icons and looks up
 * role bonuses. Specialties are ordered by `seq`, through a comparison that takes either ids or
 * rows, the first form resolving its ids and passing them to the second.
 */
#include "masterdata/tables/footballer_tables.h"

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/text.h"
#include "platform/render/texture.h"

REGISTER_TABLE(PcFootballerDataManager, .name = "pc_footballers", .per_language = true);
REGISTER_TABLE(MaxFootballerDataManager, .name = "max_footballers");
REGISTER_TABLE(RarityDataManager, .name = "rarities");
// Its names are shown beside footballers, so each language has its own file.
REGISTER_TABLE(PcFootballerSpecialtiesDataManager, .name = "pc_footballer_specialties", .per_language = true);
REGISTER_TABLE(PositionBonusDataManager, .name = "position_bonuses");

int PcFootballerDataManager::GetNameLength(std::string_view name) {
  int width = 0;
  // Counts UTF-16 units, not bytes, so "Ab 1" is 1 + 1 + 2 + 1 = 5. A character outside the basic
  // plane takes two units and counts 4.
  for (const char16_t unit : platform::ToUtf16(name)) {
    const bool half_width_katakana = unit >= 0xFF66 && unit <= 0xFF9F;
    width += (unit >= '!' && unit <= '~') || half_width_katakana ? 1 : 2;
  }
  return width;
}

std::shared_ptr<platform::Texture> PcFootballerSpecialtiesData::LoadShortIcon() const {
  return platform::Texture::Load(std::string(FILE_PATH) + short_name_base_image);
}

std::shared_ptr<platform::Texture> PcFootballerSpecialtiesData::LoadFullIcon() const {
  return platform::Texture::Load(std::string(FILE_PATH) + full_name_base_image);
}

int PcFootballerSpecialtiesDataManager::ComparePriority(int id1, int id2) {
  return ComparePriority(Get(id1), Get(id2));
}

int PcFootballerSpecialtiesDataManager::ComparePriority(const Row& a, const Row& b) {
  // The second minus the first gives descending order: 5 against 3 yields -2, so the first goes
  // ahead.
  return (b ? b->seq : 0) - (a ? a->seq : 0);
}

auto PositionBonusDataManager::GetConstantData(int position_id) -> Row {
  // Several roles can share a position code; this takes the first of them in the table,
  // GetBonusData all.
  return First([&](const auto& row) { return row.position_id == position_id; });
}

auto PositionBonusDataManager::GetBonusData(int position_id) -> Rows {
  return Where([&](const auto& row) { return row.position_id == position_id; });
}
