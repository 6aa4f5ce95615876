#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace Scout {

// The pages' small helpers: each does nothing for a missing object.

// Bronze, silver, gold or violet.
const char* RarityColour(int rarity);

}  // namespace Scout
