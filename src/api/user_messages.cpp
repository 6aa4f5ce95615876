/*
 * Builds the requests about the user's own account and reads their replies. Constructors turn
 * their arguments into named parameters; each Read fills the message's fields through chained
 * helpers and reports false at the first that fails. GetAdStatuses is shared by the badge reply
 * and the advert reply, so both lists have the same layout. Most results stay in the message, but
 * the advert reply is also written to GameStateManager.
 */
#include "api/user_messages.h"

#include <utility>

#include "api/command.h"
#include "api/network_manager.h"
#include "avatar/uniform_item_set.h"
#include "core/award_item.h"
#include "core/game_state_manager.h"
#include "core/reply_records.h"
#include "core/user_badges.h"
#include "model/team_data.h"
#include "platform/base/text.h"

namespace Network {

MessageSaveUserNotices::MessageSaveUserNotices(Callback callback, int id)
    : Message(Command::SaveUserNotices, callback) {
  Param("id", id);
}

MessageGetUserNicknames::MessageGetUserNicknames(Callback callback) : Message(Command::GetUserNicknames, callback) {}

MessageSaveUserNicknames::MessageSaveUserNicknames(Callback callback, int id)
    : Message(Command::SaveUserNicknames, callback) {
  Param("id", id);
}

MessageAddUserFootballer::MessageAddUserFootballer(Callback callback) : Message(Command::AddUserFootballer, callback) {}

namespace {

constexpr int kAdKinds = 4;

bool GetAdStatuses(const Json& data, std::vector<std::shared_ptr<AdStatus>>& statuses) {
  // Starts from four null entries, so nothing from an earlier reading survives and the size is
  // fixed whatever the reply holds.
  statuses.assign(kAdKinds, nullptr);
  // A reply without this object is valid and leaves all four entries null.
  if (!data["ad_statuses"].IsObject()) return true;
  for (const auto& [key, value] : data["ad_statuses"].members()) {
    int kind = 0;
    // Keys are kinds written as text and counted from 1: "3" fills index 2, while "0", "5" or "x"
    // fails the whole reading. The range test must precede the indexing below.
    if (!platform::TryParse(key, kind) || kind < 1 || kind > kAdKinds) return false;
    // A failure here leaves the entries read so far in place, so the list is to be used only after
    // true.
    if (!JsonHelper::FromJson(value, statuses[kind - 1])) return false;
  }
  return true;
}

}  // namespace

MessageSaveUser::MessageSaveUser(Callback callback, const Changes& changes) : Message(Command::SaveUser, callback) {
  Param("club_name", changes.clubName);
  Param("short_club_name", changes.shortClubName);
  Param("emblem_item_id", changes.emblemItemId);
  Param("hometown_id", changes.hometownId);
  Param("nationality_id", changes.nationalityId);
  Param("club_phrase_id", changes.clubPhraseId);
  Param("nickname_id", changes.nicknameId);
  Param("v260_tutorial_status", changes.tutorialStatus);
  Param("game_status", changes.gameStatus);
  Param("field_uniform_items", changes.fieldUniformItems);
  Param("keeper_uniform_items", changes.keeperUniformItems);
  Param("assistant_item_id", changes.assistantItemId);
  // An empty optional also differs from -1, so it reaches Param like the other fields; only an
  // explicit -1 is held back here.
  if (changes.language_id != -1) Param("language_id", changes.language_id);
}

bool MessageSaveUser::Read(const Json& data) {
  // The order matters only on failure: the lists before the failing one are already filled, those
  // after it are untouched.
  return GetListData(data, "get_items", mGetItems) && GetListData(data, "get_awards", mGetAwards) &&
         GetListData(data, "user_teams", mUserTeams) && GetOwnFootballers(data, mUserFootballers);
}

MessageGetBadge::MessageGetBadge(int max_team_power, Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetBadge, callback, nullptr, std::move(version_list)) {
  // The power travels as text: 1200 becomes "1200", and 0 becomes the word "null".
  Param("max_team_power", max_team_power == 0 ? "null" : std::to_string(max_team_power));
}

// Static and apart from Read, so that "user_badges" can be read from a reply without a
// MessageGetBadge object.
bool MessageGetBadge::GetDataBadge(const Json& data, std::shared_ptr<UserBadges>& badges) {
  return GetData(data, "user_badges", badges);
}

bool MessageGetBadge::Read(const Json& data) {
  return GetDataBadge(data, mUserBadges) && GetAdStatuses(data, mAdSatuses);
}

MessageGetUserNotices::MessageGetUserNotices(Callback callback, std::optional<int> limit,
                                             std::optional<int> filter_type, std::optional<int> offset)
    : Message(Command::GetUserNotices, callback) {
  Param("limit", limit);
  Param("filter_type", filter_type);
  Param("offset", offset);
}

bool MessageGetUserNotices::Read(const Json& data) {
  return GetListData(data, "user_notices", mUserNotices) && GetData(data, "total_count", mTotalCount);
}

MessageGetUserList::MessageGetUserList(Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetUserList, callback, nullptr, std::move(version_list)) {
  // The UUID is taken from the transport, which mInstance creates if needed.
  // MessageSaveUserActiveDivision takes it from its caller instead.
  Param("uuid", NetworkManager::mInstance()->mUUID);
}

bool MessageGetUserList::Read(const Json& data) {
  return GetListData(data, "user_list", mUserList) && GetListData(data, "division_list", mDivisionIdList) &&
         GetData(data, "active_division_id", mActiveDivisionId);
}

MessageSaveUserActiveDivision::MessageSaveUserActiveDivision(Callback callback, const std::string& uuid, int divisionId)
    : Message(Command::SaveUserActiveDivision, callback) {
  Param("uuid", uuid);
  Param("division_id", divisionId);
}

bool MessageGetUserNicknames::Read(const Json& data) { return GetListData(data, "nicknames", mNicknames); }

MessageSaveUserAdStatus::MessageSaveUserAdStatus(int ad_type, const std::string& watch_time, Callback callback)
    : Message(Command::SaveUserAdStatus, callback) {
  Param("ad_type", ad_type);
  Param("watch_time", watch_time);
}

bool MessageSaveUserAdStatus::Read(const Json& data) {
  // Both parts must be read before the shared state is touched; a failed reply leaves the statuses
  // in GameStateManager as they were.
  if (!GetListData(data, "rewards", mRewards) || !GetAdStatuses(data, mAdStatus)) return false;
  // Replaces the whole list and does not merge: a kind that this reply leaves out becomes null
  // there too.
  GameStateManager::mAdStatuses = mAdStatus;
  return true;
}

MessageSaveUserContentStatus::MessageSaveUserContentStatus(int content_status, Callback callback)
    : Message(Command::SaveUserContentStatus, callback) {
  // Sent as text, unlike the numeric parameters of the neighbouring messages.
  Param("content_status", std::to_string(content_status));
}

bool MessageAddUserFootballer::Read(const Json& data) {
  // Teams are read only after the footballers have been read successfully.
  return GetOwnedFootballerData(data, mOwnedFootballers) && GetUserTeams(data, mTeamDataList);
}

}  // namespace Network
