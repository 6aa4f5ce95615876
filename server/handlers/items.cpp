// Spending an item to meet a cost.

#include "masterdata/tables/item_tables.h"
#include "server/handler.h"

namespace server {

// A match item refills the match points; one is not spent on full points.
API_HANDLER(UseItem) {
  Club& club = request.club();
  const auto item = ItemDataManager::Get(request.Arg("item_id"));
  Require(item, StatusCode::USER_ITEM_NOT_FOUND);
  Require(item->category == ItemCategoryId::FOR_MATCH);
  Require(club.user.match_point < club.user.match_point_max(), StatusCode::ITEM_NEED_NOT_BE_USED);
  club.Spend(item->id, 1);
  club.RefillMatchPoints();
}

}  // namespace server
