/*
 * Filters and orders the union items, loads their pictures, and builds the item stacks and kits
 * that a new union starts with. The item table leads: the initial stacks are found by walking the
 * matching items, so they take over both the filter and the order of those items. Trophies have no
 * stored position; it is worked out from the table order within their type. The starting kits are
 * put together from game constants, not from item rows.
 */
#include "masterdata/tables/guild_tables.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"

REGISTER_TABLE(GuildAchievementDataManager, .name = "guild_achievements", .per_language = true);
REGISTER_TABLE(GuildItemsDataManager, .name = "guild_items", .per_language = true);
REGISTER_TABLE(GuildInitialItemStacksDataManager, .name = "guild_initial_item_stacks");
REGISTER_TABLE(GuildStanceDataManager, .name = "guild_stance", .per_language = true);
REGISTER_TABLE(GuildScoutStanceDataManager, .name = "guild_scout_stances", .per_language = true);

// Category -1 returns before the parts and the player type are looked at, so those two have no
// effect then. For an emblem the parts filter still applies, but the player type does not.
bool GuildItemsData::Matches(int wanted_category, int parts, int player) const {
  if (wanted_category == -1) return true;
  return category == wanted_category && (parts == 0 || parts == avatar_part_type) &&
         (GetCategory() != GuildItemCategory::UNIFORM || player == avatar_player_type);
}

// The category chooses the bundle family and the row's bundle number completes the name. An item
// that is neither emblem nor uniform has no picture and gives null.
std::shared_ptr<platform::Texture> GuildItemsData::LoadImage() const {
  switch (GetCategory()) {
    case GuildItemCategory::EMBLEM:
      return DataBase::LoadPicture(IMAGE_EMBLEM_BUNDLE_NAME, assetbundle_no, image);
    case GuildItemCategory::UNIFORM:
      return DataBase::LoadPicture(IMAGE_AVATAR_BUNDLE_NAME, assetbundle_no, image);
    default:
      return nullptr;
  }
}

std::shared_ptr<platform::Texture> GuildItemsData::LoadTexture() const {
  if (GetCategory() != GuildItemCategory::UNIFORM) return nullptr;
  return DataBase::LoadPicture(platform::Format(TEXTURE_AVATAR_BUNDLE_NAME, texture_assetbundle_no), texture_name);
}

auto GuildItemsDataManager::MakeList(int category, int parts, int player) -> Rows {
  return DataBase::SortedBy(Where([&](const auto& item) { return item.Matches(category, parts, player); }),
                            &GuildItemsData::seq);
}

auto GuildInitialItemStacksDataManager::MakeList(int category, int parts, int player) -> Rows {
  Rows stacks;
  // The outer loop sets the order: stacks follow the `seq` of their items, and several rows for
  // one item stay together in table order.
  for (const auto& item : GuildItemsDataManager::MakeList(category, parts, player)) {
    const Rows of_item = Where([&](const auto& row) { return row.guild_item_id == item->id; });
    stacks.insert(stacks.end(), of_item.begin(), of_item.end());
  }
  return stacks;
}

std::vector<std::shared_ptr<GuildItemStack>> GuildInitialItemStacksDataManager::MakeListForGuildItemStack(int category,
                                                                                                          int parts,
                                                                                                          int player) {
  std::vector<std::shared_ptr<GuildItemStack>> stacks;
  for (const Row& row : MakeList(category, parts, player)) {
    if (const auto item = GuildItemsDataManager::Get(row->guild_item_id)) {
      // Each stack is a new object, so a caller can change its count without touching the table
      // row. The values are set by position and must follow the field order of GuildItemStack.
      stacks.push_back(std::make_shared<GuildItemStack>(GuildItemStack{item->id, item->category, row->cnt}));
    }
  }
  return stacks;
}

auto GuildAchievementDataManager::GetTypeList(GuildAchievementType type) -> Rows {
  return Where([type](const GuildAchievementData& row) { return row.guild_achievement_type == type; });
}

int GuildAchievementDataManager::GetTrophyNumber(int achievement_id) {
  const Row row = Get(achievement_id);
  if (!row) return 0;
  const Rows ladder = GetTypeList(row->guild_achievement_type);
  // The place is counted, not read from the id: on a ladder with ids 11, 12 and 15, trophy 15 is
  // number 3. Reordering the rows of a type therefore renumbers its trophies.
  for (size_t i = 0; i < ladder.size(); ++i)
    if (ladder[i]->id == achievement_id) return static_cast<int>(i) + 1;
  return 0;
}

namespace {

// The two kit types only need to share these five field names. The constant name is joined from
// its pieces, as in INIT_GUILD_FIELD_SHIRT_ITEM_ID, so the constants must be loaded and present
// for all five parts before a kit is built.
template <class Kit>
Kit InitialUniform(const char* player) {
  const auto part = [player](const char* name) {
    return GameConstantDataManager::Get(std::string("INIT_GUILD_") + player + "_" + name + "_ITEM_ID")->intValue;
  };
  Kit kit;
  kit.shirt_guild_item_id = part("SHIRT");
  kit.pants_guild_item_id = part("PANTS");
  kit.socks_guild_item_id = part("SOCKS");
  kit.shoes_guild_item_id = part("SHOES");
  kit.gloves_guild_item_id = part("GLOVES");
  return kit;
}

}  // namespace

FieldGuildUniformItems GuildItemsDataManager::InitialFieldUniform() {
  return InitialUniform<FieldGuildUniformItems>("FIELD");
}

KeeperGuildUniformItems GuildItemsDataManager::InitialKeeperUniform() {
  return InitialUniform<KeeperGuildUniformItems>("KEEPER");
}
