#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Scout {

// Shows the first `rarity` stars of a row of seven, in the colour of the rarity; none for 0.
void ShowStars(const Ref<Node>& row, int rarity);
// Bronze, silver, gold or violet.
const char* RarityColour(int rarity);

}  // namespace Scout
