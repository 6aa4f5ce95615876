/*
 * Builds the four present box requests and reads their replies. Each constructor turns its
 * arguments into request parameters and leaves out the optional ones that were not given. Each
 * Read returns false when a required key is missing or a value cannot be read, while a list sent
 * as null is accepted as carrying nothing. Fields read before a failure keep their new values, so
 * the results count only after a successful read.
 */
#include "shop/exchange/user_box_messages.h"

#include "api/command.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"

namespace Network {

MessageGetUserBoxItems::MessageGetUserBoxItems(Callback callback, std::optional<int> limit,
                                               std::optional<int> filter_type, std::optional<int> offset)
    : Message(Command::GetUserBoxItems, std::move(callback)),
      m_limit(limit),
      m_filterType(filter_type),
      m_offset(offset) {
  // These test whether a value was given, not whether it is nonzero, so an offset of 0 is still
  // sent.
  if (limit) Param("limit", *limit);
  if (filter_type) Param("filter_type", *filter_type);
  if (offset) Param("offset", *offset);
}

bool MessageGetUserBoxItems::Read(const Json& data) {
  mItems.clear();
  // A null list passes as empty, but the IsKeyData test that follows still refuses a reply without
  // the key.
  if (!data["items"].IsNull() && !GetListData(data, "items", mItems)) return false;
  return IsKeyData(data, "items") && GetData(data, "user_clubhouse_cnt", mUserClubhouseCnt) &&
         GetData(data, "total_count", mTotalCount) && GetData(data, "footballer_count", mFootballerCount);
}

MessageReceiveUserBoxItem::MessageReceiveUserBoxItem(Callback callback, std::vector<int> ids,
                                                     std::optional<int> receive_type, bool absorb)
    : Message(Command::ReceiveUserBoxItem, std::move(callback)),
      m_boxReceiveIds(std::move(ids)),
      m_receiveType(receive_type) {
  // Uses the member, because the ids parameter has already been moved from.
  Param("box_receive_ids", m_boxReceiveIds);
  if (receive_type) Param("receive_type", *receive_type);
  if (absorb) Param("absorb", 1);
}

bool MessageReceiveUserBoxItem::Read(const Json& data) {
  // All four keys must be present, even when their values are null.
  for (const char* key : {"user_footballers", "user_teams", "receive_item_results", "absorb_result"})
    if (!IsKeyData(data, key)) return false;
  if (!data["user_footballers"].IsNull()) {
    // Filled locally and handed over only when the whole list was read, so a failed read does not
    // leave a half-filled list in the member.
    auto footballers = std::make_shared<std::vector<std::shared_ptr<OwnedFootballerData>>>();
    if (!GetOwnFootballers(data, *footballers)) return false;
    mUserFootballers = std::move(footballers);
  }
  if (!data["user_teams"].IsNull()) {
    auto teams = std::make_shared<std::vector<std::shared_ptr<TeamData>>>();
    if (!GetUserTeams(data, *teams)) return false;
    mUserTeams = std::move(teams);
  }
  if (!data["receive_item_results"].IsNull()) {
    auto results = std::make_shared<std::vector<std::shared_ptr<ReceiveItemResult>>>();
    if (!GetListData(data, "receive_item_results", *results)) return false;
    mReceiveItemResults = std::move(results);
  }
  if (!data["absorb_result"].IsNull()) {
    auto absorbed = std::make_shared<AbsorbResult>();
    if (!GetData(data, "absorb_result", *absorbed)) return false;
    mAbsordResult = std::move(absorbed);
  }
  return true;
}

MessageSellUserBoxItem::MessageSellUserBoxItem(Callback callback, std::vector<int> ids_)
    : Message(Command::SellUserBoxItem, std::move(callback)), ids(std::move(ids_)) {
  Param("ids", ids);
}

bool MessageSellUserBoxItem::Read(const Json& data) {
  mGetItems.clear();
  if (!GetData(data, "game_point", mGamePoint) || !IsKeyData(data, "get_items")) return false;
  // The list was cleared above, so a null get_items is a success with no items.
  return data["get_items"].IsNull() || GetListData(data, "get_items", mGetItems);
}

MessageGetUserBoxHistories::MessageGetUserBoxHistories(Callback callback, int page, std::optional<int> type)
    : Message(Command::GetUserBoxHistories, std::move(callback)), m_page(page), m_type(type) {
  Param("page", page);
  if (type) Param("type", *type);
}

bool MessageGetUserBoxHistories::Read(const Json& data) {
  mUserBoxHistories.clear();
  if (!GetData(data, "now_page", mNowPage) || !GetData(data, "max_page", mMaxPage) ||
      !GetData(data, "count_per_page", mCountPerPage) || !IsKeyData(data, "user_box_histories"))
    return false;
  // The list is read before the totals, so a reply refused for its totals can leave the list
  // filled.
  if (!data["user_box_histories"].IsNull() && !GetListData(data, "user_box_histories", mUserBoxHistories)) return false;
  return GetData(data, "total_count", mTotalCount) && GetData(data, "footballer_count", mFootballerCount);
}

}  // namespace Network
