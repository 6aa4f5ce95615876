#pragma once

#include "platform/scene/component.h"

namespace platform {

// Fades, disables or lets pointers through its node and everything below.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_hits = true;

  // What all the groups on and above a node come to.
  static float AlphaOf(const Node& node);
  static bool AllowsInteraction(const Node& node);

  COMPONENT(CanvasGroup, FIELDS(alpha, interactable, blocks_hits))
};

}  // namespace platform
