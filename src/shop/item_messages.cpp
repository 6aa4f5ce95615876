/*
 * Builds the item and shop requests and reads their replies. Each constructor names its command
 * and adds the parameters under the server's keys; each Read fills the message's public lists and
 * stops with false at the first part it cannot read. Later lists then stay as they were, so
 * handlers should use them only after a success.
 */
#include "shop/item_messages.h"

#include "api/command.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"

namespace Network {

// The category is also kept in the message, because the reply's handler passes it on when it
// updates the session's stacks.
MessageGetUserItemStacks::MessageGetUserItemStacks(Callback callback, std::optional<int> category,
                                                   CallbackErrorDialog on_error_dialog)
    : Message(Command::GetUserItemStacks, std::move(callback), std::move(on_error_dialog)), Category(category) {
  Param("category", category);
}

MessageGetUserShops::MessageGetUserShops(Callback callback) : Message(Command::GetUserShops, std::move(callback)) {}

bool MessageGetUserShops::Read(const Json& data) {
  return GetListData(data, "user_shops", mUserShops) && GetListData(data, "user_item_stacks", mUserItemStacks);
}

// The table names go to the base class, not into the parameters below; the null before them leaves
// this request without an error dialog callback.
MessagePurchaseShopItem::MessagePurchaseShopItem(Callback callback, int shop_item_id, int count, int payment_method,
                                                 const std::optional<std::vector<MasterVersion>>& master_versions,
                                                 const std::optional<std::vector<int>>& campaign_schedule_ids,
                                                 std::vector<std::string> version_list)
    : Message(Command::PurchaseShopItem, std::move(callback), nullptr, std::move(version_list)) {
  Param("shop_item_id", shop_item_id);
  Param("count", count);
  Param("payment_method", payment_method);
  // These two travel as null when there are none.
  Param("master_versions", master_versions ? platform::ToJson(*master_versions) : Json());
  // Only a missing list becomes null; one that is present but empty is still converted as a list.
  Param("campaign_schedule_ids", campaign_schedule_ids ? platform::ToJson(*campaign_schedule_ids) : Json());
}

bool MessagePurchaseShopItem::Read(const Json& data) {
  return GetListData(data, "user_shops", mUserShops) && GetListData(data, "buy_results", mBuyResults) &&
         GetListData(data, "user_item_stacks", mUserItemStacks);
}

MessageGetShopHistories::MessageGetShopHistories(Callback callback, int page)
    : Message(Command::GetShopHistories, std::move(callback)) {
  Param("page", page);
}

// The paging numbers are required: without one of them the histories are not read at all.
bool MessageGetShopHistories::Read(const Json& data) {
  return GetData(data, "now_page", mNowPage) && GetData(data, "max_page", mMaxPage) &&
         GetData(data, "count_per_page", mCountPerPage) && GetListData(data, "shop_histories", mShopHistories);
}

MessageSellItem::MessageSellItem(Callback callback, const std::vector<SellItem>& sellItems)
    : Message(Command::SellItem, std::move(callback)) {
  // The server takes the lines as one text that holds a JSON array.
  Param("sell_items", platform::ToJson(sellItems).Dump());
}

// Footballers are read first, then teams, then the items received, and a failure at one step skips
// the rest.
bool MessageSellItem::Read(const Json& data) {
  if (!GetOwnFootballers(data, mUserFootballers)) return false;
  return GetUserTeams(data, mUserTeams) && GetListData(data, "get_items", mGetItems);
}

}  // namespace Network
