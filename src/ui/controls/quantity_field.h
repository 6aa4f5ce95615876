#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/ui/forward.h"

// The count that the typed field of a "how many" stepper stands for, from 1 to `most`, read at each key and at the end
// of typing. While the player types, a number above `most` becomes `most` at once, and an empty field or a 0 stays
// as it was typed, so that the next key goes on from it ("0" then "5" is 5), and counts as 1, as the end of typing
// will make it: what the dialog says beside the field is what its button would do. At the end of typing the field
// shows the count.
int TypedQuantity(platform::InputField& field, int most);

// The most that a "how many" stepper offers for a price: as many as `held` pays for at `unit` each (a unit of 0 or
// less sets no bound), and no more than any of `bounds`, such as the purchases or exchanges left and the room left (a
// negative one sets none). At least 1: a deal that cannot be made once still shows a count of one, whose button is
// locked and says why, and whose figures say nothing of a balance below zero.
int MostQuantity(int64_t held, int64_t unit, std::initializer_list<int64_t> bounds);

// Whether `held` pays for one at `unit` each.
inline bool PaysForOne(int64_t held, int64_t unit) { return unit <= 0 || held >= unit; }
