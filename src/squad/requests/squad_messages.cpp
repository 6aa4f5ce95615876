/*
 * Builds the squad and club-house requests and unpacks their answers. A constructor picks the
 * command and adds the parameters; Read later fills the public fields and returns false at the
 * first part it cannot get, leaving what was read before in place. The club-house page requests
 * share StockQuery, AddQuery and one Read, so taking footballers out also brings back a page. The
 * position keys, the aptitude table and StockQuery::positions are matched by index alone and have
 * to keep the same order.
 */
#include "squad/requests/squad_messages.h"

#include <utility>

#include "api/command.h"
#include "core/game_state_manager.h"
#include "model/formation.h"
#include "model/owned_footballer_data.h"
#include "model/sort/player_sort_setting.h"
#include "model/team_data.h"

namespace Network {
namespace {

using Bonus = Formation::PositionBonus;

// The club-house keys of the position filter, in the order of the request; the last one is the keeper.
constexpr const char* kPositionKeys[] = {
    "is_filter_position_bonus_CB",  "is_filter_position_bonus_LB",  "is_filter_position_bonus_RB",
    "is_filter_position_bonus_DMF", "is_filter_position_bonus_CMF", "is_filter_position_bonus_CAM",
    "is_filter_position_bonus_SS",  "is_filter_position_bonus_LWB", "is_filter_position_bonus_RWB",
    "is_filter_position_bonus_LM",  "is_filter_position_bonus_RM",  "is_filter_position_bonus_LAM",
    "is_filter_position_bonus_RAM", "is_filter_position_bonus_FW",  "is_filter_position_bonus_LW",
    "is_filter_position_bonus_RW",  "is_filter_position_bonus_CF",  "is_filter_position_bonus_ST",
    "is_filter_position_bonus_GK"};

// Which aptitude each of the first eighteen keys carries.
constexpr Bonus kPositionOfKey[] = {Bonus::CenterBack,        Bonus::LeftSideBack,   Bonus::RightSideBack,
                                    Bonus::DeffensiveHalf,    Bonus::CenterHalf,     Bonus::OffensiveHalf,
                                    Bonus::ShadowStriker,     Bonus::LeftMidFielder, Bonus::RightMidFielder,
                                    Bonus::LeftSideHalf,      Bonus::RightSideHalf,  Bonus::LeftSideAttacker,
                                    Bonus::RightSideAttacker, Bonus::Forward,        Bonus::LeftWing,
                                    Bonus::RightWing,         Bonus::CenterForward,  Bonus::Striker};

}  // namespace

// The user id is kept as well as sent, because Read needs to know whose club was asked for.
MessageGetUserTeam::MessageGetUserTeam(Callback callback, std::optional<int> user_id, std::optional<int> deck_type,
                                       CallbackErrorDialog on_error_dialog)
    : Message(Command::GetUserTeam, std::move(callback), std::move(on_error_dialog)),
      m_userId(user_id),
      m_deckType(deck_type) {
  Param("user_id", user_id);
  Param("deck_type", deck_type);
}

bool MessageGetUserTeam::Read(const Json& data) {
  std::optional<int> cup_type;
  if (!GetData(data, "cup_type", cup_type) || !GetData(data, "target_schedule_value", mTargetScheduleValue)) {
    return false;
  }
  // A missing cup type becomes 0, so callers cannot tell it from a 0 that was sent.
  mCupType = cup_type.value_or(0);
  // A null team list is accepted and leaves mUserTeams as it was; one that is present but
  // unreadable fails the message.
  if (!data["user_teams"].IsNull() && !GetUserTeams(data, mUserTeams)) return false;
  if (!GetOwnedFootballerData(data, mUserFootballers)) return false;
  // Formation ids are read only for the own club. The test is whether an id was given, not its
  // value, so even passing the own id skips them and mFormationIds stays empty.
  return m_userId || GetFormationData(data, mFormationIds);
}

MessageSaveUserFootballer::MessageSaveUserFootballer(Callback callback, int64_t user_footballer_id,
                                                     std::optional<std::string> name, std::optional<int> uniform_number,
                                                     std::optional<int> protect)
    : Message(Command::SaveUserFootballer, std::move(callback)) {
  Param("user_footballer_id", user_footballer_id);
  Param("other_user_footballer_name", name);
  // The optional is passed on as it is, which keeps "not given" apart from a given 0; the same
  // holds for the protection.
  Param("other_uniform_number", uniform_number);
  Param("other_protect", protect);
}

bool MessageSaveUserFootballer::Read(const Json& data) { return GetOwnFootballers(data, mUserFootballers); }

StockQuery StockQuery::FromSetting(const PlayerSort::SettingData& setting, int page_size, int page) {
  StockQuery query;
  query.limit = page_size;
  // Fills the first eighteen slots, key 3 for example being DMF in both tables. The aptitude table
  // is one shorter than the positions, so its size has to bound the loop.
  for (size_t key = 0; key < std::size(kPositionOfKey); ++key)
    query.positions[key] = setting.GetPositionFilterForMessage(static_cast<int>(kPositionOfKey[key]));
  // The keeper has its own getter in the setting and takes the slot left over, the nineteenth.
  query.positions.back() = setting.GetKeeperFilterForMessage();
  query.filter_type = setting.GetFilterTypeForMessage();
  query.filter_value = setting.GetFilterValueForMessage();
  // The names mislead: the sort role goes out as the keyword and gives the direction, while the
  // sort type below is the key.
  query.sort_keyword = setting.GetSortRoleForMessage();
  query.sort_type = setting.GetSortTypeForMessage();
  // Pages count from 0: page 2 with 30 per page starts at offset 60.
  query.offset = page * page_size;
  return query;
}

MessageGetUserFootballerStocks::MessageGetUserFootballerStocks(Callback callback, const StockQuery& query)
    : MessageGetUserFootballerStocks(Command::GetUserFootballerStocks, std::move(callback)) {
  AddQuery(query);
}

// Adds no parameters, so that a derived request can use its own command and put its own parameters
// before the query.
MessageGetUserFootballerStocks::MessageGetUserFootballerStocks(Command command, Callback callback)
    : Message(command, std::move(callback)) {}

void MessageGetUserFootballerStocks::AddQuery(const StockQuery& query) {
  Param("limit", query.limit);
  // Both arrays have nineteen places, and key 18 pairs the GK name with the keeper filter. A new
  // position needs a place in the key names, the aptitude table and the array size together, with
  // the keeper still last.
  for (size_t key = 0; key < query.positions.size(); ++key) Param(kPositionKeys[key], query.positions[key]);
  Param("filter_type", query.filter_type);
  Param("filter_value", query.filter_value);
  Param("sort_keyword", query.sort_keyword);
  Param("sort_type", query.sort_type);
  Param("offset", query.offset);
}

bool MessageGetUserFootballerStocks::Read(const Json& data) {
  if (!GetListData(data, "user_footballer_stocks", mUserFootballerStocks)) return false;
  // Stocked footballers belong to the own club, so the owner is filled in here rather than read
  // from the list.
  for (const auto& footballer : mUserFootballerStocks) footballer->user_id = GameStateManager::mUserId;
  // Both counts are required, even when the list itself was read.
  return GetData(data, "total_count", mTotalCount) && GetData(data, "filter_count", m_FilterCount);
}

MessageReceiveUserFootballerStocks::MessageReceiveUserFootballerStocks(Callback callback,
                                                                       const std::vector<int>& user_footballer_ids,
                                                                       const StockQuery& query)
    : MessageGetUserFootballerStocks(Command::ReceiveUserFootballerStocks, std::move(callback)) {
  Param("user_footballer_ids", user_footballer_ids);
  AddQuery(query);
}

bool MessageReceiveUserFootballerStocks::CallbackNetworkContent(bool success, const Json& data, StatusCode status) {
  // Taking out the last footballer that matches the filter leaves nothing to show, and the server
  // reports that as a status of its own. It is let through here, but Read must still succeed;
  // other failures return before Read and leave the fields untouched.
  return (success || status == StatusCode::FILTER_RESULT_NOT_FOUND) && Read(data);
}

MessageSendUserFootballerStocks::MessageSendUserFootballerStocks(Callback callback,
                                                                 const std::vector<int>& user_footballer_ids)
    : Message(Command::SendUserFootballerStocks, std::move(callback)) {
  Param("user_footballer_ids", user_footballer_ids);
}

bool MessageSendUserFootballerStocks::Read(const Json& data) {
  // Sending footballers away can affect decks as well as the squad, so both are required; if the
  // teams fail, the footballers are not read.
  return GetUserTeams(data, mUserTeams) && GetOwnFootballers(data, mUserFootballers);
}

MessageUseItemLimitBreak::MessageUseItemLimitBreak(Callback callback, int user_footballer_id, int item_id)
    : Message(Command::UseItemLimitBreak, std::move(callback)) {
  Param("user_footballer_id", user_footballer_id);
  Param("item_id", item_id);
}

bool MessageUseItemLimitBreak::Read(const Json& data) {
  // The pointer is tested as well as the result, because the next line dereferences it.
  if (!GetData(data, "user_footballer", mOwnedFootballer) || !mOwnedFootballer) return false;
  mOwnedFootballer->user_id = GameStateManager::mUserId;
  return true;
}

}  // namespace Network
