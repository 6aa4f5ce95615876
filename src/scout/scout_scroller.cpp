/*
 * Fills the recycled lines of the lottery list and moves the list's content so that a row stands
 * at the centre mark. Row n is at the mark when the content's y is m_minY plus n row heights, and
 * clamping, snapping and the arrows all rest on that line. UpdateBounds sets it and must therefore
 * come before ScrollTo. In each frame OnStep reads drag and wheel and moves the content, then
 * OnLateStep clamps it and notes where it rests, which the next frame's wheel check needs.
 */
#include "scout/scout_scroller.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_view.h"

using platform::ScrollView;

namespace Scout {

// All or nothing: the holders are gathered aside, so an entry of a foreign type returns false and
// leaves the former rows in place.
bool ScoutScrollItemController::GetItemContent(const Contents& item_contents) {
  std::vector<ScoutContentHolder> holders;
  holders.reserve(item_contents.size());
  for (const std::any& content : item_contents) {
    const auto* holder = std::any_cast<ScoutContentHolder>(&content);
    if (!holder) return false;
    holders.push_back(*holder);
  }
  m_contents = std::move(holders);
  return true;
}

void ScoutScrollItemController::OnUpdateItem(int item_no, const Ref<Node>& item) {
  if (item_no < 0 || item_no >= std::ssize(m_contents)) return;
  if (const auto button = item->GetInChildren<TopButton>(platform::Include::Inactive))
    button->UpdateView(m_contents[item_no]);
}

}  // namespace Scout

REGISTER_COMPONENT(Scout::ScoutScrollItemController);
REGISTER_COMPONENT(ScoutScroller);

namespace {

Vec3 CenterOf(const Node& node) { return node.ToWorld({node.LocalRect().center(), 0}); }

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

}  // namespace

void ScoutScroller::init() {
  // Both OnWake and UpdateBounds call this, so whichever comes first does the work.
  if (m_isInit) return;
  m_isInit = true;
  m_scrollArea = node()->GetInParents<ScrollView>();
  m_layoutRect = node();
}

void ScoutScroller::SetArrow(const Ref<Node>& up, const Ref<Node>& down) {
  m_upArrow = up;
  m_DownArrow = down;
}

float ScoutScroller::Pitch() const { return e_ItemBase ? e_ItemBase->size().y : 0; }

void ScoutScroller::UpdateBounds(int count) {
  init();
  m_count = count;
  const float h = Pitch();
  if (m_scrollArea) {
    platform::RebuildLayout(m_scrollArea->node());
    // The list clamps the content itself, so the view must not pull it back to its own ends.
    m_scrollArea->movement = ScrollView::Movement::Unrestricted;
  }
  const Vec2 kept = node()->anchored_position();
  // The mark's place relative to the content changes with scrolling, so it is measured with the
  // content at y 0, and the old position is put back afterwards.
  node()->SetAnchoredPosition({kept.x, 0});
  const Vec2 c = e_CenterTransform ? Vec2(node()->ToLocal(CenterOf(*e_CenterTransform))) : Vec2(0);
  node()->SetAnchoredPosition(kept);
  // With rows 100 high, the mark at -250 and 5 rows, m_minY is -200 and m_maxY is 500 - 200 - 100
  // = 200, four rows further. With no rows m_maxY falls below m_minY, which is why Clamp leaves
  // early then.
  m_minY = h / 2 + c.y;
  m_maxY = static_cast<float>(count) * h + m_minY - h;
}

Vec2 ScoutScroller::GetPositionByIndex(int index) const { return {0, m_minY + static_cast<float>(index) * Pitch()}; }

void ScoutScroller::ScrollTo(int index, bool is_animation) {
  m_settle = false;
  if (!is_animation) {
    m_isAnimation = false;
    node()->SetAnchoredPosition({node()->anchored_position().x, GetPositionByIndex(index).y});
    Clamp();
    // Noted at once, so that the next wheel check does not take this jump for somebody else's
    // move.
    m_restY = node()->anchored_position().y;
    return;
  }
  if (m_scrollArea) m_scrollArea->StopMovement();
  m_targetIndex = index;
  m_isAnimation = true;
}

int ScoutScroller::NearestIndex() const {
  const float h = Pitch();
  if (h <= 0 || m_count <= 0) return 0;
  const int index = static_cast<int>(std::lround((node()->anchored_position().y - m_minY) / h));
  return std::clamp(index, 0, m_count - 1);
}

void ScoutScroller::OnStep() {
  const bool dragging = m_scrollArea && m_scrollArea->IsDragging();
  if (!dragging) TakeTheWheel();
  if (dragging) m_isAnimation = m_settle = false;
  // Only the release of a drag arms the settling; it then waits until the view has slowed down
  // below e_SettleSpeed.
  if (std::exchange(m_wasDragging, dragging) && !dragging) m_settle = true;
  if (m_settle && !m_isAnimation && m_scrollArea && !m_scrollArea->IsDragging() &&
      std::abs(m_scrollArea->velocity.y) < e_SettleSpeed) {
    ScrollTo(NearestIndex(), true);
  }
  if (!m_isAnimation) return;
  Vec2 position = node()->anchored_position();
  const float target = GetPositionByIndex(m_targetIndex).y;
  float velocity = 0;
  position.y = platform::SmoothDamp(position.y, target, velocity, e_SmoothDumpTime, platform::Time::Delta());
  if (std::abs(target - position.y) < e_NeerDistance) {
    position.y = target;
    m_isAnimation = false;
  }
  node()->SetAnchoredPosition(position);
}

void ScoutScroller::Clamp() {
  if (m_count <= 0) return;
  Vec2 position = node()->anchored_position();
  const float clamped = std::clamp(position.y, m_minY, m_maxY);
  if (clamped != position.y) {
    position.y = clamped;
    node()->SetAnchoredPosition(position);
    if (m_scrollArea) m_scrollArea->velocity.y = 0;
  }
  if (m_upArrow && m_DownArrow) {
    m_upArrow->SetActive(position.y > m_minY + kEpsilon);
    m_DownArrow->SetActive(position.y < m_maxY - kEpsilon);
  }
}

void ScoutScroller::OnLateStep() {
  Clamp();
  m_restY = node()->anchored_position().y;
}

// The row at the mark is the lottery that the page shows beside the list, so the wheel goes from row to row, as a touch
// on a row does: the view's own step would leave the list between two rows.
void ScoutScroller::TakeTheWheel() {
  const float notches = platform::Input::Wheel().y;
  if (notches == 0 || m_count <= 0 || !m_scrollArea) return;
  const Vec2 position = node()->anchored_position();
  // The shift that the view itself makes for this turn: one notch of -1 with a wheel_step of 40
  // gives +40. Only if the content has moved that far from its rest, within half a unit, was the
  // turn meant for this list.
  const float step = -notches * m_scrollArea->wheel_step;
  // Another wheel, or a list that code has put elsewhere, is left alone.
  if (std::abs(position.y - m_restY - step) > 0.5f) return;
  node()->SetAnchoredPosition({position.x, m_restY});
  m_scrollArea->StopMovement();
  m_wheelCarry -= notches;
  // Whole notches are taken out and the rest is kept: three parts of 0.4 make 1.2, which moves one
  // row and leaves 0.2.
  const float turns = std::trunc(m_wheelCarry);
  m_wheelCarry -= turns;
  if (turns == 0) return;
  // During an animation the count starts from its target, so quick notches add up instead of
  // repeating the same row.
  const int from = m_isAnimation ? m_targetIndex : NearestIndex();
  ScrollTo(std::clamp(from + static_cast<int>(turns), 0, m_count - 1), true);
}

Ref<Node> ScoutScroller::GetCloseChild() {
  Clamp();
  if (!e_ScrollList || !e_CenterTransform) return nullptr;
  const Vec3 center = CenterOf(*e_CenterTransform);
  Ref<Node> close;
  float best = std::numeric_limits<float>::max();
  for (const Ref<Node>& item : e_ScrollList->ScrollItemList()) {
    if (!item || !item->active()) continue;
    const auto children = item->Children();
    const Node& probe = children.empty() ? *item : *children.front();
    const Vec3 way = CenterOf(probe) - center;
    if (const float distance = glm::dot(way, way); distance < best) {
      best = distance;
      close = item;
    }
  }
  return close;
}
