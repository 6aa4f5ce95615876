#pragma once

#include "platform/scene/component.h"

namespace platform {

// The shade that a window or a question lays over the screen behind it. The live ones are known, so that what lies
// beneath can tell whether it is shaded already.
class Scrim final : public Component {
 public:
  // Whether a shade that can be seen is painted in front of the layer of canvases that holds `node`.
  static bool Over(const Node& node);

  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(Scrim)
};

}  // namespace platform
