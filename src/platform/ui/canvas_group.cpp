/*
 * Combines the enabled groups on a node and above it by climbing its parents: opacities multiply,
 * and one group that forbids interaction settles the answer.
 */
#include "platform/ui/canvas_group.h"

#include "platform/ui/canvas_layer.h"

namespace platform {

REGISTER_COMPONENT(CanvasGroup);

float CanvasGroup::AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->raw_parent()) {
    // Two groups at 0.5 come to 0.25.
    if (const auto* group = EnabledOn<CanvasGroup>(*above)) alpha *= Clamp01(group->alpha);
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const Node* above = &node; above; above = above->raw_parent()) {
    if (const auto* group = EnabledOn<CanvasGroup>(*above); group && !group->interactable) return false;
  }
  return true;
}

}  // namespace platform
