#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace Scout {

// The pages' small helpers: each does nothing for a missing object.
inline void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
inline void Say(const Ref<platform::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Bronze, silver, gold or violet.
const char* RarityColour(int rarity);

}  // namespace Scout
