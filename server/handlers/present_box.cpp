// The present box. Presents are written by Club::Grant when a reward does not fit; here one is released for its price.

#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "model/pc_footballer_data.h"
#include "server/handler.h"

namespace server {
namespace {

int ItemOf(ItemCategoryId category) {
  const auto item = ItemDataManager::First([&](const ItemData& row) { return row.category == category; });
  Require(item != nullptr);
  return item->id;
}

API_HANDLER(SellUserBoxItem) {
  Club& club = request.club();
  const auto present = club.db.Row("SELECT * FROM presents WHERE id = ? AND user_id = ?",
                                   request.Arg<int64_t>("user_box_id"), club.id());
  Require(present, StatusCode::GIFT_NOT_FOUND);
  const int type = (*present)["target_type"].Int(), value = (*present)["target_value"].Int();
  const int count = (*present)["cnt"].Int();
  int money = 0, medals = 0;
  if (type == Constant("TARGET_TYPE_ITEM")) {
    const auto item = ItemDataManager::Get(value);
    Require(item && item->can_sell == 1, StatusCode::ITEM_CANNOT_SELL);
    money = item->sell_price * count;
  } else {
    int footballer = value, level = count;
    if (type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      const auto max = MaxFootballerDataManager::Get(value);
      Require(max != nullptr, StatusCode::ITEM_CANNOT_SELL);
      footballer = max->pc_footballer_id;
      level = max->level;
    }
    Require(type == Constant("TARGET_TYPE_PC_FOOTBALLER") || type == Constant("TARGET_TYPE_MAX_FOOTBALLER"),
            StatusCode::ITEM_CANNOT_SELL);
    const auto row = PcFootballerDataManager::Get(footballer);
    Require(row && row->other_can_sell == 1, StatusCode::ITEM_CANNOT_SELL);
    const auto grown = FootballerLevelDataManager::TryGet(row->rarity_id, level);
    money = row->other_sell_price + (level > 1 && grown ? grown->add_sell_price : 0);
    medals = row->other_sell_medal;
  }
  club.db.Run("DELETE FROM presents WHERE id = ?", (*present)["id"].Long());
  std::vector<AwardItem> proceeds;
  if (money > 0) proceeds.push_back({Constant("TARGET_TYPE_ITEM"), ItemOf(ItemCategoryId::POINT_CLUB_MONEY), money});
  if (medals > 0) proceeds.push_back({Constant("TARGET_TYPE_ITEM"), ItemOf(ItemCategoryId::POINT_MEDAL), medals});
  request.Reply("get_items", club.Grant(proceeds));
}

}  // namespace
}  // namespace server
