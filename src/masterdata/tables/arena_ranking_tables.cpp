/*
 * Registers the ranking tables and answers lookups for awards and banners. Setting up the
 * schedules also marks the squad filters as outdated and posts an Update, which rebuilds them
 * later.
 */
#include "masterdata/tables/arena_ranking_tables.h"

#include <memory>

#include "masterdata/tables/table_support.h"
#include "model/sort/sort_filters.h"
#include "platform/scene/world.h"

REGISTER_TABLE(ArenaRankingScheduleDataManager, .name = "arena_ranking_schedules", .per_language = true);
REGISTER_TABLE(ArenaRankingAwardsDataManager, .name = "arena_ranking_awards");
REGISTER_TABLE(ArenaBannerTypesDataManager, .name = "arena_banner_types");

void ArenaRankingScheduleDataManager::AfterSetup() {
  m_AfterSetupUpdate = true;
  // The flag is set before the post. The other way round, Update could run first, find it false
  // and skip the rebuild.
  platform::World::Post([] { Instance()->Update(); });
}

// Several set-ups between two frames make one rebuild.
void ArenaRankingScheduleDataManager::Update() {
  // The exchange reads and clears in one step: after two set-ups the first Update gets true and
  // rebuilds, the second gets false.
  if (m_AfterSetupUpdate.exchange(false)) setupFilter();
}

// The nationality list holds an arena-bonus entry for each schedule.
void ArenaRankingScheduleDataManager::setupFilter() {
  SortRarelity::UpdateFilter();
  SortSkills::UpdateFilter();
  SortNationalities::UpdateFilter();
}

std::shared_ptr<platform::Texture> ArenaBannerTypesData::LoadIcon() const {
  return DataBase::LoadPicture(assetbundle_file_name, file_name);
}

// A group without rows gives an empty list.
auto ArenaRankingAwardsDataManager::GetArenaRankingAwardsDataGroup(int group) -> Rows {
  return DataBase::SortedBy(Where([&](const auto& row) { return row.group == group; }),
                            [](const auto& row) { return row->id; });
}

std::optional<AwardItem> ArenaRankingAwardsDataManager::GetAwardItem(const ArenaRankingAwardsData* row) {
  if (!row) return std::nullopt;
  return AwardItem{row->target_type, row->target_value, row->cnt};
}

// The class is matched against the level column, not the id.
auto ArenaBannerTypesDataManager::GetBannerDataByType(int arena_class, ArenaBannerTypesData::Type type) -> Row {
  return First([&](const auto& row) { return row.level == arena_class && row.type == type; });
}
