// What the squad's list screens share.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/forward.h"

struct OwnedFootballerData;

namespace SquadLists {

// A reply's footballers, which are always the whole squad, take the session's place.
void StoreSquad(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers);
// The squad's objects of footballers who have left it go.
void DropGoneReserves();
// "shown / limit": the limit is the squad's size while filtering, else the club's capacity; yellow while filtering.
void ShowSquadCount(platform::Text& text, int shown, bool filtering);

}  // namespace SquadLists
