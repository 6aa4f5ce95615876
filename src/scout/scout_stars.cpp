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

void ShowStars(const Ref<Node>& row, int rarity) {
  if (!row) return;
  row->SetActive(rarity > 0);
  const Color colour = Color::Named(RarityColour(rarity));
  int index = 0;
  for (const Ref<Node>& star : row->Children()) {
    star->SetActive(index++ < rarity);
    for (const auto& graphic : star->GetAllInChildren<platform::Graphic>(platform::Include::Inactive))
      graphic->color = colour;
  }
}

}  // namespace Scout
