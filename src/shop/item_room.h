#pragma once

#include "core/award_item.h"

// Whether the club has room, beside what it holds, for what one purchase or one exchange brings, as the server counts
// it: every item of it but the currencies, which have no stack, must fit under its stack limit. One rule for the
// offer's card, its window and its Buy, so that an offer the club cannot take says so before it is tapped.
struct ItemRoom {
  bool room = true;       // Every item fits once more.
  bool held_all = false;  // The club holds all it may keep of one of them, as of a kit that it has.
};

// Counts one part of what is brought: `substituted` when its item is the one of the club's region, as the shop and the
// medal exchange show it; the ticket exchange gives its prizes as they stand.
void CountRoomFor(ItemRoom& room, const AwardItem& part, bool substituted);

// Each part of what is brought: a shop offer's contents or an exchange's prizes.
template <class Parts>
ItemRoom RoomForOne(const Parts& brought, bool substituted) {
  ItemRoom room;
  for (const AwardItem& part : brought) CountRoomFor(room, part, substituted);
  return room;
}
