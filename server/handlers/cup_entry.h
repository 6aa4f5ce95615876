// What the cups do when a club enters one with a deck.
#pragma once

#include "platform/base/json.h"
#include "server/framework/hooks.h"

namespace server {

class Request;

// A club asks to enter a normal, regulation or beginner cup (its kind and schedule) with a deck, or to move its entry
// there: refused as a cup that does not exist when the club's division is not offered it, and as out of its period
// unless its entries (or a continental or world stage's late entries) are open now.
using OnCupEntryAsked = Hook<struct CupEntryAsked, Request&, int, int>;

// A club has entered a normal or regulation cup (its kind and schedule): the campaign rewards that the entry reaches
// are added to `campaigns`, as the entry's reply says them.
using OnCupEntered = Hook<struct CupEntered, Request&, int, int, platform::Json&>;

}  // namespace server
