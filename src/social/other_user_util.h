// How another club stands to the user's own.
#pragma once

#include <memory>
#include <vector>

struct OtherUser;

namespace FriendList {

struct FilterSetting;
struct SortSetting;

class OtherUserUtil {
 public:
  static constexpr int FRIENDSHIP_STATUS_NONE = 0;
  static constexpr int FRIENDSHIP_STATUS_INVITING = 1;  // The user has asked this club.
  static constexpr int FRIENDSHIP_STATUS_INVITED = 2;   // This club has asked the user.
  static constexpr int FRIENDSHIP_STATUS_FRIEND = 3;
  static constexpr int TRADE_STATUS_NONE = 0;
  static constexpr int TRADE_STATUS_TRADE = 1;
  static constexpr int TRADE_STATUS_LOGIN_RESTRICTION = 2;
  static constexpr int GUILD_ID_NONE = 0;
  // The edition of this client, as the edition groups know it.
  static constexpr int CLIENT_EDITION = 4;

  // Each is false for no club, and those that compare with the user's own while that is not loaded.
  static bool IsTrading(const std::shared_ptr<OtherUser>& club);
  static bool IsFriendship(const std::shared_ptr<OtherUser>& club);
  static bool IsGuildMember(const std::shared_ptr<OtherUser>& club);
  // A user up to the disciples' level may learn from a club above it.
  static bool IsCanEnrolling(const std::shared_ptr<OtherUser>& club);
  static bool IsSamePublisher(const std::shared_ptr<OtherUser>& club);
  static bool IsSameDivision(const std::shared_ptr<OtherUser>& club);
  static bool IsCreatedFriendChatRoom(const std::shared_ptr<OtherUser>& club);

  using List = std::vector<std::shared_ptr<OtherUser>>;
  // In place; a filter other than by nationality keeps every club.
  static void FilterList(List& list, const FilterSetting* filter);
  // In place. Equal keys, and a pair of which one last play cannot be read, go by user id ascending.
  static void SortList(List& list, const SortSetting* sort);
};

}  // namespace FriendList
