#include "scout/scout_stars.h"

#include "platform/scene/node.h"
#include "platform/ui/graphic.h"

namespace Scout {

const char* RarityColour(int rarity) {
  if (rarity >= 7) return "violet";
  if (rarity >= 5) return "gold";
  if (rarity >= 3) return "silver";
  return "bronze";
}

}  // namespace Scout
