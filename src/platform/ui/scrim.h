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
  // Whether a clear shade locks it in sight: one is painted in front of it, and no shade that darkens it lies there
  // too. Under a question's or a sheet's shade the screen is darkened once, which shows already that it takes no tap,
  // and not again by the locked look of the wait that it waits on.
  static bool LocksInSight(const Node& node);

  // A shade left clear on purpose, as a talk that keeps the screen in sight has: it shows nothing and still takes
  // every tap.
  void SetClear(bool clear);
  bool clear() const { return clear_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static bool AnyClear();

  bool clear_ = false;

  COMPONENT(Scrim)
};

}  // namespace platform
