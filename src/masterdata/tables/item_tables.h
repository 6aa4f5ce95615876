#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/uniform_item_set.h"
#include "masterdata/manager_base.h"

namespace platform {
// A declaration is enough, since Texture appears only inside shared_ptr return types; code that
// uses the picture itself needs its full definition.
class Texture;
}

// A name without a number is one above the name before it: NONE is 0, AVATAR 5, UNION_WHISTLE 15,
// STATUS_RESET4 23 and POINT_UNION 104. Inserting a name into a run therefore renumbers the rest
// of that run. GACHA_TICKET and GACHA_GOLD are both 200, so their values cannot be told apart and
// one switch cannot have a case for each.
ENUM(ItemCategoryId, FRIEND_POINT = -1, NONE, FOR_TRAINING, FOR_MATCH, REVENGE_TICKET, EXP_UP_TICKET, AVATAR, EMBLEM,
     COACH, STUDENT_TICKET, ASSISTANT, SKILL_EEASER, SKILL_BALL, SKILL_SPOIT, TRADE_TICKET, BAZAAR, UNION_WHISTLE,
     STATUS_RESET = 20, STATUS_RESET6, STATUS_RESET5, STATUS_RESET4, LIMIT_BREAK = 30, POINT_CLUB_MONEY = 100,
     POINT_KELO_FREE, POINT_KELO_TOLL, POINT_MEDAL, POINT_UNION, SCOUT_AVATAR = 150, GACHA_TICKET = 200,
     GACHA_GOLD = 200, GACHA_TICKET_PREMIUM, GACHA_TICKET_END = 299);
// SHIRT to GLOVE have the numbers of the avatar's body parts.
ENUM(ItemAvatarPartType, NONE, SHIRT, TROUSERS, SOCKS, SHOES, GLOVE, KIND);

struct ItemData : DataBase::DataBasis {
  // In these bundle names {0} is the slot for a number; the row keeps several bundle numbers, so
  // name and number have to be paired by kind.
  static constexpr std::string_view ITEM_BUNDLE_NAME = "item{0}";
  static constexpr std::string_view AVATAR_ICON_BUNDLE_NAME = "avataricon{0}";
  static constexpr std::string_view AVATAR_TEXTURE_BUNDLE_NAME = "avatartexture{0}";
  static constexpr std::string_view EMBLEM_BUNDLE_NAME = "emblem{0}";
  static constexpr std::string_view ITEM_COACH_BUNDLE_NAME = "item_coach{0}";
  static constexpr std::string_view ASSISTANT_ICON_BUNDLE_NAME = "item_assistant{0}";
  static constexpr std::string_view ITEM_MENTAL_BUNDLE_NAME = "item_mental{0}";

  void AfterSetup();

  std::string AssetBundleFilename() const;
  // Empty unless the category is AVATAR.
  std::string TextureAssetBundleFilename() const;
  std::shared_ptr<platform::Texture> LoadIcon() const;
  std::shared_ptr<platform::Texture> LoadTexture() const;

  // Wider than the test for a texture bundle: a SCOUT_AVATAR item is an avatar here, yet its
  // TextureAssetBundleFilename is empty.
  bool IsAvatar() const { return category == ItemCategoryId::AVATAR || category == ItemCategoryId::SCOUT_AVATAR; }
  // These put a uniform part in its slot, and throw for any other item. The list forms are indexed by player type.
  void SetUniformItem(UniformItemSet& itemset) const;
  void SetUniformItem(const std::shared_ptr<UniformItemSet>& itemset) const;
  void SetUniformItem(const std::vector<std::shared_ptr<UniformItemSet>>& itemsets) const;
  // The same three shapes as SetUniformItem, but writing to a UniformAvatarInfomation instead of a
  // UniformItemSet.
  void SetupUniform(UniformAvatarInfomation& uniform) const;
  void SetupUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform) const;
  void SetupUniform(const std::vector<std::shared_ptr<UniformAvatarInfomation>>& uniforms) const;

  int id = 0;
  std::string name;
  // Value-initialised to 0, which is NONE, so a row without a category is never taken for an
  // avatar.
  ItemCategoryId category{};
  int rarity_id = 0;
  std::string description;
  std::string image;
  int assetbundle_no = 0;
  int max_stack = 0;
  int other_can_present = 0;
  int other_can_trade = 0;
  int can_send_guild_box = 0;
  int can_sell = 0;
  int sell_price = 0;
  int seq = 0;
  int is_my_gacha_ticket = 0;
  int substitute_item_id = 0;
  ItemAvatarPartType avatar_part_type{};
  PlayerAvatarType avatar_player_type{};
  // One pair of id and color id for each part, in the order of ItemAvatarPartType from SHIRT, 1,
  // to GLOVE, 5.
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
  // From here on, texture, coach, jersey, skin and mental trainer names each have a bundle number
  // of their own, separate from assetbundle_no above.
  std::string texture_name;
  int texture_assetbundle_no = 0;
  std::string coach_model_name;
  std::string coach_head_name;
  int coach_assetbundle_no = 0;
  std::string jersey_texture_name;
  int jersey_assetbundle_no = 0;
  std::string skin_texture_name;
  int skin_assetbundle_no = 0;
  std::string mental_trainer_model_name;
  int mental_trainer_assetbundle_no = 0;
  int awake_point = 0;
  int sell_result_item_id = 0;  // What selling it pays in.

  // Every data member is listed, so a new column has to be added both above and here.
  RECORD(ItemData,
         FIELDS(id, name, category, rarity_id, description, image, assetbundle_no, max_stack, other_can_present,
                other_can_trade, can_send_guild_box, can_sell, sell_price, seq, is_my_gacha_ticket, substitute_item_id,
                avatar_part_type, avatar_player_type, avatar_shirt_id, avatar_shirt_color_id, avatar_pants_id,
                avatar_pants_color_id, avatar_socks_id, avatar_socks_color_id, avatar_shoes_id, avatar_shoes_color_id,
                avatar_gloves_id, avatar_gloves_color_id, avatar_number_id, texture_name, texture_assetbundle_no,
                coach_model_name, coach_head_name, coach_assetbundle_no, jersey_texture_name, jersey_assetbundle_no,
                skin_texture_name, skin_assetbundle_no, mental_trainer_model_name, mental_trainer_assetbundle_no,
                awake_point, sell_result_item_id))
};

class ItemDataManager : public DataBase::ManagerBase<ItemDataManager, ItemData> {
 public:
  static int GetItemCountFromCategoryID(ItemCategoryId category);
  // The sum of the category's stack limits.
  static int GetItemCountMaxFromCategoryID(ItemCategoryId category);
  // The type of the second argument picks the overload: 1 is an index, true is the ticket flag.
  // The row's is_my_gacha_ticket is an int, so passing it on unconverted selects by index.
  static Row GetItemFromCategoryID(ItemCategoryId category, int index);
  static Row GetItemFromCategoryID(ItemCategoryId category, bool is_my_gacha_ticket);
  static Rows GetItemListFromCategoryID(ItemCategoryId category);
  static Row GetAvatarItemData(ItemAvatarPartType part, PlayerAvatarType player_type, int design_id, int color_id);
};

// Names a stand-in for something that is published in one region group only.
struct SubstituteData : DataBase::DataBasis {
  bool IsOkRegionGroup(const std::vector<int>& region_groups) const;
  // `mine`: the thing is the user's own.
  bool IsReplaced(bool mine) const;

  int id = 0;
  int public_region_group = 0;
  int can_display = 0;  // 0: replaced even when it is somebody else's.

  RECORD(SubstituteData, FIELDS(id, public_region_group, can_display))
};

// Adds only the pair of ids; the key, region group and can_display come from SubstituteData, as
// does the IsReplaced rule.
struct SubstituteItemData : SubstituteData {
  int item_id = 0;
  int substitute_item_id = 0;

  RECORD(SubstituteItemData, FIELDS(item_id, substitute_item_id))
};

class SubstituteItemDataManager : public DataBase::ManagerBase<SubstituteItemDataManager, SubstituteItemData> {
 public:
  // The id to show. Only the first row for an id counts.
  static int Substitute(int item_id, bool mine);
};

struct SubstituteFootballerData : SubstituteData {
  int pc_footballer_id = 0;
  int substitute_footballer_id = 0;

  RECORD(SubstituteFootballerData, FIELDS(pc_footballer_id, substitute_footballer_id))
};

class SubstituteFootballerDataManager
    : public DataBase::ManagerBase<SubstituteFootballerDataManager, SubstituteFootballerData> {
 public:
  // Takes a footballer's id where the item form takes an item's.
  static int Substitute(int pc_footballer_id, bool mine);
};
