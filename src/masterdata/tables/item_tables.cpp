/*
 * Looks up items by category or avatar design, names and loads their pictures, puts avatar items
 * on uniforms, and swaps items and footballers that a region may not see. One table of member
 * pointers ties each uniform part to its fields in the item row, the item set and the uniform, so
 * the setters and the design search share it instead of branching per part. The setters throw for
 * an item that is no avatar, while the lookups report a miss with null. Substitution depends on
 * the user's region groups held by GameStateManager.
 */
#include "masterdata/tables/item_tables.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/avatar_parts.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"
#include "platform/render/texture.h"

REGISTER_TABLE(ItemDataManager, .name = "items", .per_language = true);
REGISTER_TABLE(SubstituteItemDataManager, .name = "substitute_items", .key = nullptr);
REGISTER_TABLE(SubstituteFootballerDataManager, .name = "substitute_footballers", .key = nullptr);

namespace {

using Uniform = UniformAvatarInfomation;

// Where one uniform part lives in an item row, an item set and a uniform.
struct PartSlots {
  // The design and color members are the search key of GetAvatarItemData; the color is also copied
  // onto the uniform.
  int ItemData::* design;
  int ItemData::* color;
  int UniformItemSet::* set_item;
  int Uniform::* uniform_item;
  int Uniform::* uniform_color;
};

// The order matters: FindSlots reads this table by part number, so the entries must stay in the
// order of ItemAvatarPartType, shirt first and gloves last.
constexpr PartSlots kParts[] = {
    {&ItemData::avatar_shirt_id, &ItemData::avatar_shirt_color_id, &UniformItemSet::shirt_item_id, &Uniform::shirt_id,
     &Uniform::shirt_color_id},
    {&ItemData::avatar_pants_id, &ItemData::avatar_pants_color_id, &UniformItemSet::pants_item_id, &Uniform::pants_id,
     &Uniform::pants_color_id},
    {&ItemData::avatar_socks_id, &ItemData::avatar_socks_color_id, &UniformItemSet::socks_item_id, &Uniform::socks_id,
     &Uniform::socks_color_id},
    {&ItemData::avatar_shoes_id, &ItemData::avatar_shoes_color_id, &UniformItemSet::shoes_item_id, &Uniform::shoes_id,
     &Uniform::shoes_color_id},
    {&ItemData::avatar_gloves_id, &ItemData::avatar_gloves_color_id, &UniformItemSet::gloves_item_id,
     &Uniform::gloves_id, &Uniform::gloves_color_id},
};

const PartSlots* FindSlots(ItemAvatarPartType part) {
  if (part < ItemAvatarPartType::SHIRT || part > ItemAvatarPartType::GLOVE) return nullptr;
  // Part numbers start at 1 and the table at 0, so the shirt, part 1, reads entry 0. The range
  // check above keeps other values from indexing outside the table.
  return &kParts[static_cast<int>(part) - 1];
}

void RequireAvatar(const ItemData& item) {
  if (!item.IsAvatar()) throw std::runtime_error(platform::Format("not avatar id={0}", item.id));
}

// The two checks throw different messages: one for an item that is no avatar, one for an avatar
// whose part has no slots. The reference is to the constant table and stays valid.
const PartSlots& RequireSlots(const ItemData& item) {
  RequireAvatar(item);
  if (const PartSlots* slots = FindSlots(item.avatar_part_type)) return *slots;
  throw std::runtime_error(
      platform::Format("wrong avatar_part_type={0} id={1}", platform::EnumName(item.avatar_part_type), item.id));
}

// The lists are indexed by player type. A list too short for the type gives null, and a negative
// type becomes a huge unsigned index and ends the same way.
template <class T>
std::shared_ptr<T> ForPlayerType(const std::vector<std::shared_ptr<T>>& list, PlayerAvatarType type) {
  const auto index = static_cast<size_t>(type);
  return index < list.size() ? list[index] : nullptr;
}

// Scout avatars share the avatar icons and the four status resets share one bundle family. A
// category without a case of its own falls back to the general item bundle.
std::string_view IconBundleFormat(ItemCategoryId category) {
  switch (category) {
    case ItemCategoryId::AVATAR:
    case ItemCategoryId::SCOUT_AVATAR:
      return ItemData::AVATAR_ICON_BUNDLE_NAME;
    case ItemCategoryId::EMBLEM:
      return ItemData::EMBLEM_BUNDLE_NAME;
    case ItemCategoryId::COACH:
      return ItemData::ITEM_COACH_BUNDLE_NAME;
    case ItemCategoryId::ASSISTANT:
      return ItemData::ASSISTANT_ICON_BUNDLE_NAME;
    case ItemCategoryId::STATUS_RESET:
    case ItemCategoryId::STATUS_RESET6:
    case ItemCategoryId::STATUS_RESET5:
    case ItemCategoryId::STATUS_RESET4:
      return ItemData::ITEM_MENTAL_BUNDLE_NAME;
    default:
      return ItemData::ITEM_BUNDLE_NAME;
  }
}

}  // namespace

void ItemData::AfterSetup() { description = DataBase::WithLineBreaks(description); }

std::string ItemData::AssetBundleFilename() const {
  return platform::Format(IconBundleFormat(category), assetbundle_no);
}

std::string ItemData::TextureAssetBundleFilename() const {
  // Only AVATAR has a texture bundle name; SCOUT_AVATAR gives an empty string although its icon
  // comes from the avatar bundles.
  return category == ItemCategoryId::AVATAR ? platform::Format(AVATAR_TEXTURE_BUNDLE_NAME, texture_assetbundle_no) : "";
}

std::shared_ptr<platform::Texture> ItemData::LoadIcon() const {
  return DataBase::LoadPicture(AssetBundleFilename(), image);
}

std::shared_ptr<platform::Texture> ItemData::LoadTexture() const {
  return DataBase::LoadPicture(AVATAR_TEXTURE_BUNDLE_NAME, texture_assetbundle_no, texture_name);
}

// The slot picks which member of the set receives this item's id; the other parts of the set are
// left as they are.
void ItemData::SetUniformItem(UniformItemSet& itemset) const { itemset.*RequireSlots(*this).set_item = id; }

void ItemData::SetUniformItem(const std::shared_ptr<UniformItemSet>& itemset) const {
  // Checked before the null test, so an item that is no avatar throws even when there is no set to
  // fill. For an avatar item, a null set is simply skipped.
  RequireAvatar(*this);
  if (itemset) SetUniformItem(*itemset);
}

void ItemData::SetUniformItem(const std::vector<std::shared_ptr<UniformItemSet>>& itemsets) const {
  SetUniformItem(ForPlayerType(itemsets, avatar_player_type));
}

void ItemData::SetupUniform(UniformAvatarInfomation& uniform) const {
  const PartSlots& slots = RequireSlots(*this);
  uniform.*slots.uniform_item = id;
  uniform.*slots.uniform_color = this->*slots.color;
  // The shirt number belongs to the shirt, so putting on another part must not overwrite it.
  if (avatar_part_type == ItemAvatarPartType::SHIRT) uniform.number_id = avatar_number_id;
}

void ItemData::SetupUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform) const {
  RequireAvatar(*this);
  if (uniform) SetupUniform(*uniform);
}

void ItemData::SetupUniform(const std::vector<std::shared_ptr<UniformAvatarInfomation>>& uniforms) const {
  SetupUniform(ForPlayerType(uniforms, avatar_player_type));
}

int ItemDataManager::GetItemCountFromCategoryID(ItemCategoryId category) {
  return static_cast<int>(GetItemListFromCategoryID(category).size());
}

int ItemDataManager::GetItemCountMaxFromCategoryID(ItemCategoryId category) {
  int total = 0;
  // Adds up the stack limits: two items with limits of 99 and 10 give 109. A category without
  // items gives 0.
  for (const Row& item : GetItemListFromCategoryID(category)) total += item->max_stack;
  return total;
}

auto ItemDataManager::GetItemFromCategoryID(ItemCategoryId category, int index) -> Row {
  const Rows items = GetItemListFromCategoryID(category);
  return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

// The second argument's type selects the overload: 1 asks for the second item of the category,
// while true asks for the first one whose ticket flag is 1.
auto ItemDataManager::GetItemFromCategoryID(ItemCategoryId category, bool is_my_gacha_ticket) -> Row {
  return First([&](const auto& item) {
    return item.category == category && item.is_my_gacha_ticket == int{is_my_gacha_ticket};
  });
}

auto ItemDataManager::GetItemListFromCategoryID(ItemCategoryId category) -> Rows {
  return Where([&](const auto& item) { return item.category == category; });
}

auto ItemDataManager::GetAvatarItemData(ItemAvatarPartType part, PlayerAvatarType player_type, int design_id,
                                        int color_id) -> Row {
  const PartSlots* slots = FindSlots(part);
  if (!slots) return nullptr;
  // Part, player type, design and color must all match. The part also decides which pair of
  // columns is compared, so a shirt is never matched by its pants columns.
  return First([&](const ItemData& item) {
    return item.avatar_part_type == part && item.avatar_player_type == player_type &&
           item.*slots->design == design_id && item.*slots->color == color_id;
  });
}

bool SubstituteData::IsOkRegionGroup(const std::vector<int>& region_groups) const {
  // Group 0 stands for every region; another group must be among the user's groups.
  return public_region_group == 0 || std::ranges::count(region_groups, public_region_group) > 0;
}

// Outside the allowed regions, the user's own entry is always replaced, but someone else's only
// when `can_display` is 0. With group 3 and a user in group 1, a row with `can_display` 1 is
// swapped if it is mine and kept if it is not.
bool SubstituteData::IsReplaced(bool mine) const {
  return !IsOkRegionGroup(GameStateManager::mUserRegionGroup) && (mine || can_display == 0);
}

int SubstituteItemDataManager::Substitute(int item_id, bool mine) {
  // Only the first rule for an id counts, and its result is not looked up again, so replacements
  // do not chain. An id without a rule comes back unchanged.
  const Row rule = First([&](const auto& row) { return row.item_id == item_id; });
  return rule && rule->IsReplaced(mine) ? rule->substitute_item_id : item_id;
}

int SubstituteFootballerDataManager::Substitute(int pc_footballer_id, bool mine) {
  const Row rule = First([&](const auto& row) { return row.pc_footballer_id == pc_footballer_id; });
  return rule && rule->IsReplaced(mine) ? rule->substitute_footballer_id : pc_footballer_id;
}
