/*
 * A drag is given to one receiver for its whole length: its first movement decides between a
 * handler further up the tree and this view, and one flag holds that choice until the end.
 */
#include "ui/controls/stats_scroll_rect.h"

#include <utility>

#include "platform/ui/scroll_bar.h"
#include "ui/controls/find_interface.h"

using platform::PointerEvent;

REGISTER_COMPONENT(StatsScrollRect);

void StatsScrollRect::OnPotentialDrag(const PointerEvent& event) {
  // No direction is known yet, so both sides hear it.
  FindInterface::PassUp(node(), &PotentialDragHandler::OnPotentialDrag, event);
  ScrollView::OnPotentialDrag(event);
}

void StatsScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 moved = glm::abs(event.delta);
  // With only horizontal off, a delta of (5, 2) goes up and (2, 5) stays here; a tie stays too.
  routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);
  if (routeToParent) return FindInterface::PassUp(node(), &BeginDragHandler::OnBeginDrag, event);
  ScrollView::OnBeginDrag(event);
}

void StatsScrollRect::OnDrag(const PointerEvent& event) {
  if (routeToParent) return FindInterface::PassUp(node(), &DragHandler::OnDrag, event);
  ScrollView::OnDrag(event);
}

void StatsScrollRect::OnEndDrag(const PointerEvent& event) {
  if (std::exchange(routeToParent, false)) return FindInterface::PassUp(node(), &EndDragHandler::OnEndDrag, event);
  ScrollView::OnEndDrag(event);
}
