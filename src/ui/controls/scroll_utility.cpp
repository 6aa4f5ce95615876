/*
 * Positions or sizes a vertical list by the current measures of its content.
 */
#include "ui/controls/scroll_utility.h"

#include <algorithm>

#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

void ScrollRowToTop(platform::ScrollView& list, const Node& row) {
  platform::RebuildLayout(list.content);
  // In the content's own space, for a row directly under it: a content top of 0, a row at -250 and
  // its upper edge 50 above that give 200.
  const float from_top = list.content->LocalRect().max().y - row.local_position().y - row.LocalRect().max().y;
  const float range = list.content->size().y - (list.viewport ? list.viewport : list.node())->size().y;
  list.StopMovement();
  // Content shorter than the view makes the range negative, and std::clamp needs an upper bound no
  // lower than its lower one.
  list.content->SetAnchoredPosition({0, std::clamp(from_top, 0.f, std::max(range, 0.f))});
}

void FitListHeight(platform::ScrollView& list, float tallest) {
  list.node()->SetHeight(std::min(platform::PreferredSize(list.content).y, tallest));
}
