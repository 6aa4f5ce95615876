/*
 * Loads and serves the arena's classes, class awards, computer clubs and formation layouts. During
 * set-up the rows turn their JSON cells into structs, so later lookups read parsed values. Award
 * lookups go from a level to its class row, from there to an award group, and then to that group's
 * rows in id order. GetConvertTeamData supplies the deck from which a computer opponent is built.
 */
#include "masterdata/tables/arena_tables.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "api/json_helper.h"
#include "masterdata/tables/table_support.h"
#include "model/team_data.h"
#include "platform/base/format.h"
#include "platform/render/texture.h"

REGISTER_TABLE(ArenaClassesDataManager, .name = "arena_classes");
REGISTER_TABLE(ArenaClassAwardsDataManager, .name = "arena_class_awards");
REGISTER_TABLE(ArenaNpcClubDataManager, .name = "arena_npc_clubs");
REGISTER_TABLE(ArenaFormationLayoutDataManager, .name = "arena_formation_layouts");

namespace {

// By class level, from 1.
constexpr std::array kStadiumIds = {2, 3, 5, 15, 8, 17, 4};

// An empty cell gives nothing, while a cell with other JSON, such as a list, throws.
std::optional<platform::Json> ParseObject(std::string_view cell) {
  std::optional<platform::Json> json = DataBase::ParseCell(cell);
  if (json && !json->IsObject()) throw std::runtime_error("not an object: " + std::string(cell));
  return json;
}

// The exchange empties the cell as it is read, so the row does not keep the text beside the parsed
// result. A configuration that fails to convert is dropped whole, not returned half filled.
std::optional<ArenaNpcConfiguration> TakeConfiguration(std::string& cell) {
  const std::optional<platform::Json> json = ParseObject(std::exchange(cell, {}));
  ArenaNpcConfiguration configuration;
  if (!json || !JsonHelper::FromJson(*json, configuration)) return std::nullopt;
  return configuration;
}

}  // namespace

// Run this once per row: a second run would find the cells empty and replace both results with
// nothing.
void ArenaClassData::AfterSetup() {
  promotion_opponent_configuration_result = TakeConfiguration(promotion_opponent_configuration);
  npc_opponent_configuration_result = TakeConfiguration(npc_opponent_configuration);
}

auto ArenaClassesDataManager::GetDataByLevel(int level) -> Row {
  return First([&](const auto& row) { return row.level == level; });
}

auto ArenaClassesDataManager::GetArenaClassPlayAwards(int level) -> Awards {
  const auto row = GetDataByLevel(level);
  return row ? ArenaClassAwardsDataManager::GetArenaClassAwardsDataGroup(row->play_award_group) : Awards{};
}

auto ArenaClassesDataManager::GetArenaClassPromotionAwards(int level) -> Awards {
  const auto row = GetDataByLevel(level);
  return row ? ArenaClassAwardsDataManager::GetArenaClassAwardsDataGroup(row->promotion_award_group) : Awards{};
}

// The rows come from the play awards; promotion awards are not included.
auto ArenaClassesDataManager::GetShowTopArenaClassAwards(int level) -> Awards {
  const auto row = GetDataByLevel(level);
  return row ? ArenaClassAwardsDataManager::GetShowTopArenaClassAwardsDataGroup(row->play_award_group) : Awards{};
}

// Class levels count from 1, so 0 cannot be mistaken for a class.
int ArenaClassesDataManager::GetCanEntryRankingLevel() {
  const auto row = First([](const auto& row) { return row.ranking_flag == 1; });
  return row ? row->level : 0;
}

auto ArenaClassAwardsDataManager::GetArenaClassAwardsDataGroup(int group) -> Rows {
  return DataBase::SortedBy(Where([&](const auto& row) { return row.group == group; }),
                            [](const auto& row) { return row->id; });
}

auto ArenaClassAwardsDataManager::GetShowTopArenaClassAwardsDataGroup(int group) -> Rows {
  Rows rows = GetArenaClassAwardsDataGroup(group);
  // Erasing keeps the remaining rows in id order.
  std::erase_if(rows, [](const auto& row) { return row->show_top != 1; });
  return rows;
}

std::optional<AwardItem> ArenaClassAwardsDataManager::GetAwardItem(const ArenaClassAwardsData* row) {
  if (!row) return std::nullopt;
  return AwardItem{row->target_type, row->target_value, row->cnt};
}

// Only the item itself is carried over; the award class and the gauge values are left out.
std::optional<AwardItem> ArenaClassAwardsDataManager::GetAwardItem(const ArenaGachaResult* result) {
  if (!result) return std::nullopt;
  return AwardItem{result->target_type, result->target_value, result->cnt};
}

auto ArenaFormationLayoutDataManager::GetArenaFormationLayoutData(int formation_id) -> Row {
  return First([&](const auto& row) { return row.formation_id == formation_id; });
}

bool ArenaFormationLayoutDataManager::IsValidFormationLayout(const ArenaFormationLayoutData* data) {
  // Nine places fail and ten pass; more than ten pass too.
  return data && data->arena_field_layout.field_layout.size() > 9;
}

// Level 1 reads index 0 and gives 2, and level 7 gives 4. Levels 0 and 8 return false and set
// stadiumId to 0, so it is written in either case.
bool ArenaClassesDataManager::TryGetStadiumId(int level, int& stadiumId) {
  const bool known = level >= 1 && level <= std::ssize(kStadiumIds);
  stadiumId = known ? kStadiumIds[level - 1] : 0;
  return known;
}

std::shared_ptr<platform::Texture> ArenaClassesDataManager::LoadClassImage(int level, ClassImages& cache) {
  if (const auto found = cache.find(level); found != cache.end()) return found->second;
  auto image = platform::Texture::Load(platform::Format(ARENA_RANK_RESOURCES_PATH, level));
  // Only a loaded image is cached, so a failed load is tried again at the next call.
  if (image) cache[level] = image;
  return image;
}

std::shared_ptr<TeamData> ArenaNpcClubData::GetConvertTeamData() const {
  // The players count from 0 and the members from 1: player 0 goes to user_footballer_id1. The
  // list needs an entry for each of the kFieldPlayers.
  constexpr std::array kSlots = {&TeamData::user_footballer_id1, &TeamData::user_footballer_id2,
                                 &TeamData::user_footballer_id3, &TeamData::user_footballer_id4,
                                 &TeamData::user_footballer_id5, &TeamData::user_footballer_id6,
                                 &TeamData::user_footballer_id7, &TeamData::user_footballer_id8,
                                 &TeamData::user_footballer_id9, &TeamData::user_footballer_id10};
  auto team = std::make_shared<TeamData>();
  team->formation_id = formation_id;
  for (int i = 0; i < kFieldPlayers; ++i) (*team).*kSlots[i] = GetPlayerId(i);
  team->user_footballer_id_keeper = pc_footballer_id_keeper;
  // Comes last, when the formation and all the ids are in place.
  team->ParamToWork(false);
  return team;
}

void ArenaFormationLayoutData::AfterSetup() {
  const std::optional<platform::Json> cell = ParseObject(field_layout_items);
  const platform::Json* pairs = cell ? cell->Find("field_layout") : nullptr;
  if (!pairs || pairs->IsNull()) return;

  for (const platform::Json& pair : pairs->items()) {
    // A pair that is null or has fewer than two values ends the reading. If the fifth pair is such
    // a one, four places remain, which IsValidFormationLayout rejects, and the cell keeps its
    // text.
    if (pair.IsNull() || pair.items().size() < 2) return;
    // The column comes first: [3, 1] becomes column 3, row 1.
    arena_field_layout.field_layout.push_back({.col = platform::FromJson<int>(pair.At(ArenaFormationLayout::COL_COL)),
                                               .row = platform::FromJson<int>(pair.At(ArenaFormationLayout::COL_ROW))});
  }
  field_layout_items.clear();
}
