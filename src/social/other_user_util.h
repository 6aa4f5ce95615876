// How another club stands to the user's own.
#pragma once

#include <memory>

struct OtherUser;

namespace FriendList {

class OtherUserUtil {
 public:
  static constexpr int FRIENDSHIP_STATUS_NONE = 0;
  static constexpr int FRIENDSHIP_STATUS_INVITING = 1;  // The user has asked this club.
  static constexpr int FRIENDSHIP_STATUS_FRIEND = 3;
  static constexpr int TRADE_STATUS_TRADE = 1;
  static constexpr int GUILD_ID_NONE = 0;
  // The edition of this client, as the edition groups know it.
  static constexpr int CLIENT_EDITION = 4;

  // Each is false for no club, and those that compare with the user's own while that is not loaded.
  static bool IsTrading(const std::shared_ptr<OtherUser>& club);
  static bool IsFriendship(const std::shared_ptr<OtherUser>& club);
  static bool IsGuildMember(const std::shared_ptr<OtherUser>& club);
  static bool IsCanEnrolling(const std::shared_ptr<OtherUser>& club);
  static bool IsSamePublisher(const std::shared_ptr<OtherUser>& club);
  static bool IsSameDivision(const std::shared_ptr<OtherUser>& club);
};

}  // namespace FriendList
