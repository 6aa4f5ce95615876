#include "social/sns_friend.h"

#include "core/uniform_items.h"
#include "masterdata/tables/club_tables.h"
#include "model/owned_footballer_data.h"

std::shared_ptr<SnsFriend> SnsFriend::GetSnsFriendData() const {
  auto copy = std::make_shared<SnsFriend>(*this);
  if (social_data) copy->social_data = std::make_shared<SocialData>(*social_data);
  return copy;
}

std::shared_ptr<OtherUser> SnsFriend::GetSnsFriendOtherUser() const {
  auto club = std::make_shared<OtherUser>(static_cast<const OtherUser&>(*this));
  // Kits of its own, empty when the record has none, so that the club can be dressed like any other.
  club->field_uniform_items =
      std::make_shared<FieldUniformItems>(field_uniform_items ? *field_uniform_items : FieldUniformItems{});
  club->keeper_uniform_items =
      std::make_shared<KeeperUniformItems>(keeper_uniform_items ? *keeper_uniform_items : KeeperUniformItems{});
  if (!club->friend_count) {
    const auto row = ClubLevelDataManager::Get(level);
    club->friend_count = row ? row->friend_cnt_max : 0;
  }
  return club;
}
