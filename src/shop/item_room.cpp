/*
 * Measures one awarded item against the club's stack of it and marks the result in an ItemRoom
 * that the caller carries from part to part.
 */
#include "shop/item_room.h"

#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"

void CountRoomFor(ItemRoom& room, const AwardItem& part, bool substituted) {
  if (part.target_type != GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue) return;
  const int id = substituted ? SubstituteItemDataManager::Substitute(part.target_value, true) : part.target_value;
  const auto item = ItemDataManager::Get(id);
  // Only the currencies have no stack: the scout tickets and the kits have theirs.
  if (!item || (item->category >= ItemCategoryId::POINT_CLUB_MONEY && item->category <= ItemCategoryId::POINT_UNION))
    return;
  const int64_t held = GameStateManager::HaveItemStack(id);
  // With 98 held, a limit of 99 and cnt 2, 100 is over 99, so room goes false while held_all stays
  // as it was; neither flag is ever set back here.
  if (held + part.cnt > item->max_stack) room.room = false;
  if (held >= item->max_stack) room.held_all = true;
}
