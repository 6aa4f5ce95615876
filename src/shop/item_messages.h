#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/message.h"
#include "core/award_item.h"
#include "core/item_stack.h"
#include "core/session_types.h"
#include "masterdata/master_version.h"

// How much of a shop item the club has bought, and until when it is sold.
struct UserShop {
  int shop_item_id = 0;
  int buy_count = 0;
  std::string shop_close_time;

  RECORD(UserShop, FIELDS(shop_item_id, buy_count, shop_close_time))
};

struct BuyItem : AwardItem {
  RECORD(BuyItem)
};

struct ShopHistory {
  int shop_item_id = 0;
  int cnt = 0;
  int cost_type = 0;
  int cost_value = 0;
  int my_cost_value = 0;
  std::vector<BuyItem> purchase_result;
  std::string created;

  RECORD(ShopHistory, FIELDS(shop_item_id, cnt, cost_type, cost_value, my_cost_value, purchase_result, created))
};

// One line of a sale: an item, or a footballer named by his master id (see SellListManager::ItemType).
struct SellItem {
  int sell_target_type = 0;
  int sell_target_value = 0;
  int sell_target_cnt = 0;

  RECORD(SellItem, FIELDS(sell_target_type, sell_target_value, sell_target_cnt))
};

namespace Network {

// Without a category it asks for all of the club's items.
class MessageGetUserItemStacks : public Message {
 public:
  MessageGetUserItemStacks(Callback callback, std::optional<int> category,
                           CallbackErrorDialog on_error_dialog = nullptr);

  const std::optional<int> Category;
  ItemStackList mItems;

 private:
  bool Read(const Json& data) override { return GetListData(data, "items", mItems); }
};

class MessageGetUserShops : public Message {
 public:
  explicit MessageGetUserShops(Callback callback);

  std::vector<std::shared_ptr<UserShop>> mUserShops;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;

 private:
  bool Read(const Json& data) override;
};

class MessagePurchaseShopItem : public Message {
 public:
  // `version_list` names the tables whose versions the server checks.
  MessagePurchaseShopItem(Callback callback, int shop_item_id, int count, int payment_method,
                          const std::optional<std::vector<MasterVersion>>& master_versions,
                          const std::optional<std::vector<int>>& campaign_schedule_ids,
                          std::vector<std::string> version_list);

  std::vector<std::shared_ptr<UserShop>> mUserShops;
  std::vector<std::shared_ptr<AwardItem>> mBuyResults;
  std::vector<std::shared_ptr<UserItemStack>> mUserItemStacks;

 private:
  bool Read(const Json& data) override;
};

class MessageGetShopHistories : public Message {
 public:
  MessageGetShopHistories(Callback callback, int page);

  int mNowPage = 0;
  int mMaxPage = 0;
  int mCountPerPage = 0;
  std::vector<std::shared_ptr<ShopHistory>> mShopHistories;

 private:
  bool Read(const Json& data) override;
};

// Sells items, or footballers. The reply's lists replace the squad and the decks.
class MessageSellItem : public Message {
 public:
  MessageSellItem(Callback callback, const std::vector<SellItem>& sellItems);

  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::vector<std::shared_ptr<TeamData>> mUserTeams;
  std::vector<std::shared_ptr<GetItem>> mGetItems;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
