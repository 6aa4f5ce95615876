/*
 * Grants the prizes of a draw one by one and writes into each result where the prize went,
 * translating the SendType from Club::Grant to the draw's own codes.
 */
#include "server/club/prize_delivery.h"

#include <optional>

#include "server/club/club.h"
#include "server/framework/environment.h"

namespace server {
namespace {

int Destination(GetItem::SendType sent) {
  using enum GetItem::SendType;
  switch (sent) {
    case PLAYER_FRAME:
      return Constant("ADD_FOOTBALLER_TO_USER_FOOTBALLER");
    case STOCK_YARD:
      return Constant("ADD_FOOTBALLER_TO_CLUB_HOUSE");
    case PRESENT_BOX_FOR_STOCK_YARD_OVER:
      return Constant("ADD_FOOTBALLER_TO_PRESENT_BOX");
    case PRESENT_BOX_FOR_DUPLICATION_PLAYER:
      return Constant("ADD_FOOTBALLER_TO_PRESENT_BOX2");
    case PRESENT_BOX_FOR_POSSESSION_ITEM_OVER:
      return Constant("ADD_ITEM_TO_PRESENT_BOX1");
    case GET_TITLE:
      return Constant("ADD_NICKNAME");
    case GET_FOMATION:
      return Constant("ADD_FORMATION");
    default:
      // Covers stacked items and the balances of the user record, which share one code.
      return Constant("ADD_ITEM_TO_STAKS");
  }
}

// Must name each SendType under which Club::Grant has added a present, or the result would carry
// no present id.
bool IsPresent(GetItem::SendType sent) {
  using enum GetItem::SendType;
  return sent == PRESENT_BOX_FOR_STOCK_YARD_OVER || sent == PRESENT_BOX_FOR_DUPLICATION_PLAYER ||
         sent == PRESENT_BOX_FOR_POSSESSION_ITEM_OVER;
}

std::optional<int> NewestPresent(Club& club) {
  return club.db.Value("SELECT MAX(id) FROM presents WHERE user_id = ?", club.id()).Int();
}

}  // namespace

void DeliverPrizes(Club& club, std::vector<GachaResult>& results) {
  for (GachaResult& result : results) {
    const GetItem got = club.Grant(AwardItem{result.target_type, result.target_value, result.cnt});
    const auto sent = static_cast<GetItem::SendType>(got.get_result);
    result.gacha_result = Destination(sent);
    // Has to run before the next prize is granted: the newest present is then the one this grant
    // made, while a later grant could add another.
    if (IsPresent(sent)) result.user_box_id = NewestPresent(club);
  }
}

}  // namespace server
