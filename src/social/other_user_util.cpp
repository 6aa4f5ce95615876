#include "social/other_user_util.h"

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"

namespace FriendList {

namespace {

const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

}  // namespace

bool OtherUserUtil::IsTrading(const std::shared_ptr<OtherUser>& club) {
  return club && club->trade_alive == TRADE_STATUS_TRADE;
}

bool OtherUserUtil::IsFriendship(const std::shared_ptr<OtherUser>& club) {
  return club && club->friendship == FRIENDSHIP_STATUS_FRIEND;
}

bool OtherUserUtil::IsGuildMember(const std::shared_ptr<OtherUser>& club) {
  return club && User() && club->guild_id != GUILD_ID_NONE && club->guild_id == User()->guild_id;
}

bool OtherUserUtil::IsCanEnrolling(const std::shared_ptr<OtherUser>& club) {
  if (!club || !User()) return false;
  const int limit = GameConstantDataManager::Get("LIMIT_DISCIPLE_LEVEL")->intValue;
  return User()->level < limit && club->level >= limit;
}

bool OtherUserUtil::IsSamePublisher(const std::shared_ptr<OtherUser>& club) {
  return club && ClientEditionGroupsDataManager::IsSamePublisher(CLIENT_EDITION, club->client_edition);
}

bool OtherUserUtil::IsSameDivision(const std::shared_ptr<OtherUser>& club) {
  return club && User() && club->division_id == User()->division_id;
}

}  // namespace FriendList
