/*
 * Turns the text cells of career rows into lists and uniforms as they load, and picks out the rows
 * that a screen asks for. Area lookups check the running period on each call, so their results
 * change with time, while leagues are picked by their area alone.
 */
#include "masterdata/tables/career_tables.h"

#include <optional>

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(CareerModesDataManager, .name = "career_modes", .per_language = true);
REGISTER_TABLE(CareerAreasDataManager, .name = "career_areas", .per_language = true);
REGISTER_TABLE(CareerLeaguesDataManager, .name = "career_leagues", .per_language = true);
REGISTER_TABLE(CareerRaidsDataManager, .name = "career_raids", .per_language = true);

void CareerModeData::AfterSetup() { text = DataBase::WithLineBreaks(text); }

void CareerAreasData::AfterSetup() {
  // A null or broken entry is passed over and the reading goes on, so one bad entry does not cost
  // the ones after it.
  DataBase::ReadList(unlock_area_evaluations, unlock_area_list, {.skip_null = true, .skip_broken = true});
}

auto CareerAreasDataManager::MakeList(CareerAreasData::AREA_TYPE season_type) -> Rows {
  return Where([&](const auto& area) { return area.area_type == season_type && DataBase::IsRunning(area); });
}

auto CareerAreasDataManager::MakeListAll() -> Rows {
  return Where([](const auto& area) { return DataBase::IsRunning(area); });
}

bool CareerAreasDataManager::IsCareerAreas(int id) {
  const Row area = Get(id);
  return area && DataBase::IsRunning(*area);
}

void CareerLeaguesData::AfterSetup() {
  // The raw text is dropped only after a complete read; otherwise it stays beside whatever was
  // parsed.
  if (DataBase::ReadList(official_game_npc_club_ids, official_game_npc_club_id_data) == DataBase::ListEnd::Complete) {
    official_game_npc_club_ids.clear();
  }
}

auto CareerLeaguesDataManager::MakeList(int career_area_id) -> Rows {
  return Where([&](const auto& league) { return league.career_area_id == career_area_id; });
}

void CareerRaidsData::AfterSetup() {
  field_uniform = DataBase::TakeUniform(field_uniform_items, false);
  keeper_uniform = DataBase::TakeUniform(keeper_uniform_items, true);
}

auto CareerRaidsDataManager::GetOpeningDataInside1Year() -> Row {
  return First([](const CareerRaidsData& raid) {
    const std::optional<platform::DateTime> end = DataBase::ParseDate(raid.end_at);
    // The end must parse, or the raid is passed over. Now is taken in the raid's own time zone,
    // and a raid that ends exactly one year from now does not count.
    return end && DataBase::IsRunning(raid) && *end < DataBase::NowIn(raid.time_zone_type).AddYears(1);
  });
}
