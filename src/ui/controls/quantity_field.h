#pragma once

#include "platform/ui/forward.h"

// The count that the typed field of a "how many" stepper stands for, from 1 to `most`, read at each key and at the end
// of typing. While the player types, a number above `most` becomes `most` at once, and an empty field or a 0 stays
// as it was typed, so that the next key goes on from it ("0" then "5" is 5), and counts as 1, as the end of typing
// will make it: what the dialog says beside the field is what its button would do. At the end of typing the field
// shows the count.
int TypedQuantity(platform::InputField& field, int most);
