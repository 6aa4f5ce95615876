#pragma once

#include "platform/scene/component.h"

namespace platform {

// The shade that a window or a question lays over the screen behind it. The live ones are known, so that what lies
// beneath can tell whether it is shaded already.
class Scrim final : public Component {
 public:
  // Whether a shade that can be seen is painted in front of the layer of canvases that holds `node`.
  static bool Over(const Node& node);
  // Whether a clear shade is painted in front of it: the controls there take no tap, and show it with their locked
  // look, as the shade does not darken them.
  static bool ClearOver(const Node& node);

  // A shade left clear on purpose, as a talk that keeps the screen in sight has: it shows nothing and still takes
  // every tap.
  void SetClear(bool clear);
  bool clear() const { return clear_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool clear_ = false;

  COMPONENT(Scrim)
};

}  // namespace platform
