#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace platform {

// Clips everything below its node, and the hits on it, to the node's rectangle. The node's own graphic is not clipped.
class Mask final : public Component {
 public:
  float mask_radius = 0;
  // Its alpha gives the shape.
  std::shared_ptr<Sprite> mask_sprite;

  COMPONENT(Mask, FIELDS(mask_radius, mask_sprite))
};

}  // namespace platform
