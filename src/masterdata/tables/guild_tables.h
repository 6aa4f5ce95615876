#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/uniform_items.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/guild_item_stack.h"

namespace platform {
class Texture;
}

ENUM(GuildAchievementType, MENBER_NUMBER = 1, ELAPSED_DAYS, EVENT_ENTRY_COUNT, GET_EMBLEM_COUNT, GET_UNIFORM_COUNT);
ENUM(GuildItemCategory, INVALID, UNIFORM, EMBLEM);
ENUM(GuildItemAvatarPartsType, INVALID, SHIRT, PANTS, SOCKS, SHOES, GLOVES);
ENUM(GuildItemAvatarPlayerType, FIELD_PLAYER, GOAL_KEEPER);

// A trophy. Those of one type form a ladder, in table order.
struct GuildAchievementData : DataBase::DataBasis {
  int id = 0;
  GuildAchievementType guild_achievement_type{};
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  std::string name;

  RECORD(GuildAchievementData, FIELDS(id, guild_achievement_type, value1, value2, value3, name))
};

class GuildAchievementDataManager : public DataBase::ManagerBase<GuildAchievementDataManager, GuildAchievementData> {
 public:
  static Rows MakeList() { return AllData(); }
  // The trophies of one type, in table order: the ladder of that type.
  static Rows GetTypeList(GuildAchievementType type);
  // The place of a trophy on its type's ladder, from 1; 0 for an id that no row has.
  static int GetTrophyNumber(int achievement_id);
};

// A union's emblem or uniform part.
struct GuildItemsData : DataBase::DataBasis {
  static constexpr std::string_view IMAGE_AVATAR_BUNDLE_NAME = "avataricon_guild{0}";
  static constexpr std::string_view IMAGE_EMBLEM_BUNDLE_NAME = "emblem_guild{0}";
  static constexpr std::string_view TEXTURE_AVATAR_BUNDLE_NAME = "avatartexture_guild{0}";

  GuildItemCategory GetCategory() const { return static_cast<GuildItemCategory>(category); }
  GuildItemAvatarPlayerType GetPlayerType() const { return static_cast<GuildItemAvatarPlayerType>(avatar_player_type); }
  // Category -1 is every item and parts 0 every part. The player type counts for uniforms only.
  bool Matches(int wanted_category, int parts, int player) const;

  std::shared_ptr<platform::Texture> LoadImage() const;
  std::shared_ptr<platform::Texture> LoadIcon() const { return LoadImage(); }
  std::shared_ptr<platform::Texture> LoadTexture() const;

  int id = 0;
  std::string name;
  int category = 0;
  std::string description;
  std::string image;
  int seq = 0;
  int avatar_part_type = 0;
  int avatar_player_type = 0;
  int avatar_shirt_id = 0;
  int avatar_shirt_color_id = 0;
  int avatar_pants_id = 0;
  int avatar_pants_color_id = 0;
  int avatar_socks_id = 0;
  int avatar_socks_color_id = 0;
  int avatar_shoes_id = 0;
  int avatar_shoes_color_id = 0;
  int avatar_gloves_id = 0;
  int avatar_gloves_color_id = 0;
  int avatar_number_id = 0;
  int assetbundle_no = 0;
  std::string texture_assetbundle_no;
  std::string texture_name;

  RECORD(GuildItemsData,
         FIELDS(id, name, category, description, image, seq, avatar_part_type, avatar_player_type, avatar_shirt_id,
                avatar_shirt_color_id, avatar_pants_id, avatar_pants_color_id, avatar_socks_id, avatar_socks_color_id,
                avatar_shoes_id, avatar_shoes_color_id, avatar_gloves_id, avatar_gloves_color_id, avatar_number_id,
                assetbundle_no, texture_assetbundle_no, texture_name))
};

class GuildItemsDataManager : public DataBase::ManagerBase<GuildItemsDataManager, GuildItemsData> {
 public:
  // A new union's kits, from the game constants INIT_GUILD_FIELD_..._ITEM_ID and INIT_GUILD_KEEPER_..._ITEM_ID.
  static FieldGuildUniformItems InitialFieldUniform();
  static KeeperGuildUniformItems InitialKeeperUniform();
  // The items that match, by ascending `seq`.
  static Rows MakeList(int category, int parts, int player);
};

// An item that every union holds from the start.
struct GuildInitialItemStacksData : DataBase::DataBasis {
  int id = 0;
  int guild_item_id = 0;
  int cnt = 0;

  RECORD(GuildInitialItemStacksData, FIELDS(id, guild_item_id, cnt))
};

class GuildInitialItemStacksDataManager
    : public DataBase::ManagerBase<GuildInitialItemStacksDataManager, GuildInitialItemStacksData> {
 public:
  // Filtered and ordered by their items. A row whose item is unknown is left out.
  static Rows MakeList(int category, int parts, int player);
  static std::vector<std::shared_ptr<GuildItemStack>> MakeListForGuildItemStack(int category, int parts, int player);
};

struct GuildStanceData : DataBase::DataBasis {
  int id = 0;
  std::string text;

  RECORD(GuildStanceData, FIELDS(id, text))
};

class GuildStanceDataManager : public DataBase::ManagerBase<GuildStanceDataManager, GuildStanceData> {
 public:
  static Rows MakeList() { return AllData(); }
};

struct GuildScoutStanceData : DataBase::DataBasis {
  int id = 0;
  std::string text;

  RECORD(GuildScoutStanceData, FIELDS(id, text))
};

class GuildScoutStanceDataManager : public DataBase::ManagerBase<GuildScoutStanceDataManager, GuildScoutStanceData> {
 public:
  static Rows MakeList() { return AllData(); }
};
