/*
 * Converts a kit between a set of five item ids and a look, which also carries colours and a
 * number design, and checks that the ids of a set belong together. The shirt's item row decides
 * whether the kit is a goalkeeper's, and the other parts are measured against it.
 */
#include "avatar/uniform_item_set.h"

#include <algorithm>
#include <array>

#include "core/utility.h"
#include "masterdata/tables/item_tables.h"

namespace {

// In the order of ItemAvatarPartType, from SHIRT on.
std::array<int, 5> PartIds(const UniformItems& items) {
  return {items.shirt_item_id, items.pants_item_id, items.socks_item_id, items.shoes_item_id, items.gloves_item_id};
}

}  // namespace

std::string UniformItemSet::ToString() const { return Utility::ToDefaultString(*this); }

PlayerAvatarType UniformItemSet::GetPlayerType() const {
  const auto shirt = ItemDataManager::Get(shirt_item_id);
  // A shirt without a row counts as a field player's.
  return shirt ? shirt->avatar_player_type : PlayerAvatarType::FieldPlayer;
}

void UniformItemSet::SetupUniform(const std::shared_ptr<UniformAvatarInfomation>& uniform) const {
  if (!uniform) return;
  uniform->player_type = GetPlayerType();
  for (const int id : PartIds(*this)) {
    // Parts without an id or a row are passed over, so the look keeps what it held for them.
    if (const auto item = id > 0 ? ItemDataManager::Get(id) : nullptr) item->SetupUniform(*uniform);
  }
}

void UniformItemSet::SetupUniform(const std::vector<std::shared_ptr<UniformAvatarInfomation>>& uniforms) const {
  // A list that is not empty must reach the shirt's type, or at() throws: a goalkeeper's shirt
  // needs two entries.
  if (!uniforms.empty()) SetupUniform(uniforms.at(static_cast<size_t>(GetPlayerType())));
}

bool UniformItemSet::IsValid() const {
  int part = static_cast<int>(ItemAvatarPartType::SHIRT);
  for (const int id : PartIds(*this)) {
    // All five ids are required, yet an id without a row passes; only a known item can contradict
    // its slot.
    if (id < 1) return false;
    const auto item = ItemDataManager::Get(id);
    if (item && (item->category != ItemCategoryId::AVATAR || static_cast<int>(item->avatar_part_type) != part ||
                 item->avatar_player_type != GetPlayerType())) {
      return false;
    }
    ++part;
  }
  return true;
}

void UniformAvatarInfomation::CopyFrom(const std::shared_ptr<UniformAvatarInfomation>& src) {
  if (src) *this = *src;
}

std::string UniformAvatarInfomation::ToString() const { return Utility::ToDefaultString(*this); }

void UniformAvatarInfomation::SetItem(const UniformItemSet& items) {
  shirt_id = items.shirt_item_id;
  pants_id = items.pants_item_id;
  socks_id = items.socks_item_id;
  shoes_id = items.shoes_item_id;
  gloves_id = items.gloves_item_id;
}

std::shared_ptr<UniformItemSet> UniformAvatarInfomation::ToItemSet() const {
  // The inner braces fill the UniformItems base. Colours and number design are not carried over.
  return std::make_shared<UniformItemSet>(UniformItemSet{{shirt_id, pants_id, socks_id, shoes_id, gloves_id}});
}
