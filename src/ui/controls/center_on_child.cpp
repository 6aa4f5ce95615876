/*
 * Hands drags to the scroll view around the content and, when one ends, picks the shown child to
 * centre. Choose halts the view's own motion, CenterOn turns the child into a target position, and
 * OnStep eases the content there over the next frames. Beginning or continuing a drag stops that
 * easing, so that it does not pull against the finger.
 */
#include "ui/controls/center_on_child.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

using platform::PointerEvent;
using platform::ScrollView;

REGISTER_COMPONENT(CenterOnChild);

namespace {

std::vector<Ref<Node>> ShownChildren(const Node& content) {
  std::vector<Ref<Node>> items = content.Children();
  std::erase_if(items, [](const Ref<Node>& item) { return !item->active(); });
  return items;
}

Vec3 CenterOf(const Node& node) { return node.ToWorld({node.LocalRect().center(), 0}); }

}  // namespace

Ref<ScrollView> CenterOnChild::View() const { return node()->GetInParents<ScrollView>(); }

// Compares rect centres in world space; the earlier child wins a tie. The empty check comes first
// because std::ranges::min needs at least one element.
Ref<Node> CenterOnChild::GetCloseTransform() const {
  const std::vector<Ref<Node>> items = ShownChildren(*node());
  if (items.empty() || !View()) return nullptr;
  const Vec3 center = CenterOf(*View()->node());
  return std::ranges::min(items, {}, [&](const Ref<Node>& item) { return glm::distance(CenterOf(*item), center); });
}

void CenterOnChild::CenterOn(const Ref<Node>& item) {
  const Ref<ScrollView> view = View();
  if (!item || !view) return;
  platform::RebuildLayout(node());
  const Ref<Node> space = node()->parent();
  // With the view's centre at x 100 and the item's at 300 in the parent's space, way is -200, so
  // an anchored x of 50 gets the target -150. The bools make the factor 0 on a locked axis.
  const Vec2 way = space->ToLocal(CenterOf(*view->node())) - space->ToLocal(CenterOf(*item));
  m_TargetPosition = node()->anchored_position() + way * Vec2(view->horizontal, view->vertical);
  m_IsAnimation = true;
}

void CenterOnChild::Recenter() {
  platform::RebuildLayout(node());
  Choose(GetCloseTransform());
}

void CenterOnChild::Choose(const Ref<Node>& item) {
  if (!item) return;
  View()->StopMovement();
  CenterOn(item);
  e_OnCenter.Invoke(item);
}

// The item itself where the row ends.
Ref<Node> CenterOnChild::Neighbour(const Ref<Node>& item, int axis, int step) const {
  std::vector<Ref<Node>> items = ShownChildren(*node());
  std::ranges::sort(items, {}, [&](const Ref<Node>& each) { return each->local_position()[axis]; });
  const auto place = std::ranges::find(items, item) - items.begin() + step;
  return place >= 0 && place < std::ssize(items) ? items[place] : item;
}

void CenterOnChild::OnBeginDrag(const PointerEvent& event) {
  Stop();
  m_isDrag = true;
  m_beginCloseTransform = GetCloseTransform();
  if (View()) View()->OnBeginDrag(event);
}

void CenterOnChild::OnDrag(const PointerEvent& event) {
  Stop();
  if (View()) View()->OnDrag(event);
}

void CenterOnChild::OnEndDrag(const PointerEvent& event) {
  m_isDrag = false;
  const Ref<ScrollView> view = View();
  if (!view) return;
  view->OnEndDrag(event);
  const Ref<Node> close = GetCloseTransform();
  // If the drag itself has already changed the nearest item, the threshold adds no further step.
  const bool stayed = close && close == std::exchange(m_beginCloseTransform, nullptr);
  const int axis = view->horizontal ? 0 : 1;
  const float distance = view->horizontal || view->vertical ? (event.position - event.press_position)[axis] : 0;
  const bool turns = stayed && e_NextPageThreshold > 0 && std::abs(distance) >= e_NextPageThreshold;
  // With a threshold of 50, a drag of -80 gives step 1, the item with the next greater coordinate.
  Choose(turns ? Neighbour(close, axis, distance > 0 ? -1 : 1) : close);
}

void CenterOnChild::OnStep() {
  if (!m_IsAnimation) return;
  Vec2 position = node()->anchored_position();
  for (int axis : {0, 1}) {
    float velocity = 0;
    position[axis] =
        platform::SmoothDamp(position[axis], m_TargetPosition[axis], velocity, e_SmoothTime, platform::Time::Delta());
  }
  // Within e_NearDistance the content is put exactly on the target, which ends the motion.
  m_IsAnimation = glm::distance(position, m_TargetPosition) >= e_NearDistance;
  node()->SetAnchoredPosition(m_IsAnimation ? position : m_TargetPosition);
}
