/*
 * Reads layer names from left to right, starting from every layer if the text begins with a minus
 * and from none otherwise, so "-UI" clears one bit of a full mask.
 */
#include "platform/render/layer_mask.h"

#include <vector>

#include "platform/scene/node.h"

namespace platform {

LayerMask TextValue<LayerMask>::Parse(std::string_view text) {
  LayerMask mask{text.starts_with('-') ? UINT64_MAX : 0};
  for (std::string_view name : SplitNames(text)) {
    if (name == "all") {
      // A default mask has all bits set, so this overrides any names before it.
      mask = {};
    } else if (name.starts_with('-')) {
      mask.bits &= ~LayerMask::Only(LayerOf(name.substr(1))).bits;
    } else if (!name.empty() && name != "none") {
      mask.bits |= LayerMask::Only(LayerOf(name)).bits;
    }
  }
  return mask;
}

}  // namespace platform
