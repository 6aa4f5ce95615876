/*
 * Tells how another club stands to the user's own, and narrows or orders lists of clubs by the
 * friend list's settings. The tests read the club and, where they compare, the shared user data,
 * and change neither. FilterList and SortList work on the caller's own list.
 */
#include "social/other_user_util.h"

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/date_time.h"
#include "ui/dialogs/friend_list_settings.h"

namespace FriendList {

namespace {

// Null while no user data is loaded, so the callers test it before they read a field.
const std::shared_ptr<UserData>& User() { return GameStateManager::mUserData.mValue(); }

}  // namespace

bool OtherUserUtil::IsTrading(const std::shared_ptr<OtherUser>& club) {
  return club && club->trade_alive == TRADE_STATUS_TRADE;
}

bool OtherUserUtil::IsFriendship(const std::shared_ptr<OtherUser>& club) {
  return club && club->friendship == FRIENDSHIP_STATUS_FRIEND;
}

bool OtherUserUtil::IsGuildMember(const std::shared_ptr<OtherUser>& club) {
  // Clubs without a guild share GUILD_ID_NONE, so without the test for it two of them would pass
  // as members of one guild.
  return club && User() && club->guild_id != GUILD_ID_NONE && club->guild_id == User()->guild_id;
}

bool OtherUserUtil::IsCanEnrolling(const std::shared_ptr<OtherUser>& club) {
  if (!club || !User()) return false;
  const int limit = GameConstantDataManager::Get("LIMIT_DISCIPLE_LEVEL")->intValue;
  // With a limit of 30, a user at level 30 may learn from a club at 31 but not from one at 30, and
  // a user at 31 from nobody.
  return User()->level <= limit && club->level > limit;
}

bool OtherUserUtil::IsSamePublisher(const std::shared_ptr<OtherUser>& club) {
  return club && ClientEditionGroupsDataManager::IsSamePublisher(CLIENT_EDITION, club->client_edition);
}

bool OtherUserUtil::IsSameDivision(const std::shared_ptr<OtherUser>& club) {
  return club && User() && club->division_id == User()->division_id;
}

bool OtherUserUtil::IsCreatedFriendChatRoom(const std::shared_ptr<OtherUser>& club) {
  return club && !club->friend_chat_room_no.empty();
}

void OtherUserUtil::FilterList(List& list, const FilterSetting* filter) {
  // An early return leaves null entries in the list, while the nationality filter removes them
  // along with the other clubs.
  if (!filter || filter->m_Type != FilterSetting::Type::NATIONALITY_ID) return;
  std::erase_if(list, [&](const auto& club) { return !club || club->nationality_id != filter->m_Value; });
}

void OtherUserUtil::SortList(List& list, const SortSetting* sort) {
  // Without a sort the list keeps its order and its null entries, which are dropped further down
  // only when there is something to sort.
  if (!sort || sort->m_Type == SortSetting::Type::NONE) return;
  const bool up = sort->m_Rule == SortSetting::Rule::UP;
  // Whether `a` goes before `b`.
  const auto before = [&](const OtherUser& a, const OtherUser& b) {
    long long key_a = 0, key_b = 0;
    switch (sort->m_Type) {
      case SortSetting::Type::LAST_PLAY_TIME: {
        platform::DateTime time_a, time_b;
        if (!platform::DateTime::TryParse(a.played_at, time_a) || !platform::DateTime::TryParse(b.played_at, time_b))
          return a.user_id < b.user_id;
        key_a = time_a.Ticks();
        key_b = time_b.Ticks();
        break;
      }
      case SortSetting::Type::NATIONALITY_ID:
        key_a = a.nationality_id;
        key_b = b.nationality_id;
        break;
      // Any type without a case of its own sorts by level.
      default:
        key_a = a.level;
        key_b = b.level;
    }
    // The tie rule ignores the direction. Sorted downwards by level, user 7 at level 10, user 9 at
    // 20 and user 4 at 20 come out as 4, 9, 7.
    if (key_a == key_b) return a.user_id < b.user_id;
    return up ? key_a < key_b : key_a > key_b;
  };
  // The rule for an unreadable time is not transitive, so the sort must stay in bounds whatever the comparison says:
  // an insertion sort only ever compares neighbours inside the list.
  std::erase(list, nullptr);
  // The entries before `i` are already in order, and entry `i` moves forward until its neighbour
  // may stay before it. The work can grow with the square of the list's length.
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j > 0 && before(*list[j], *list[j - 1]); --j) std::swap(list[j], list[j - 1]);
  }
}

}  // namespace FriendList
