#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/input.h"
#include "platform/ui/scroll_bar.h"

namespace platform {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float kNegligible = 0.01f;
// A list coming to rest on its steps: below this speed, in steps a second, a flicked list is brought to its step; above
// this one it still goes its way, which picks the step; one moved less than this share of a step goes back; and the
// share of the way left that goes in a second is about 1 - e^-kRestPull.
constexpr float kRestSpeed = 2;
constexpr float kRestCoasting = 0.1f;
constexpr float kRestLeeway = 0.25f;
constexpr float kRestPull = 14;

// The further the content is pulled past its end, the less it follows; never more than the view's length.
float Resist(float overshoot, float view_length) {
  if (view_length <= 0) return 0;
  return std::copysign((1 - 1 / (std::abs(overshoot) * 0.55f / view_length + 1)) * view_length, overshoot);
}

// Every scroll view that exists, live or template.
std::mutex views_lock;
std::vector<ScrollView*>& Views() {
  static std::vector<ScrollView*> views;
  return views;
}

}  // namespace

const bool ScrollView::rows_noted_each_frame_ =
    World::AddPhaseHook(World::Phase::Layout, &ScrollView::NoteRowsOfEveryViewInSight);

ScrollView::ScrollView() {
  const std::scoped_lock lock(views_lock);
  Views().push_back(this);
}

ScrollView::~ScrollView() {
  const std::scoped_lock lock(views_lock);
  std::erase(Views(), this);
}

void ScrollView::NoteRowsOfEveryViewInSight() {
  const std::scoped_lock lock(views_lock);
  for (ScrollView* view : Views()) {
    if (view->content && view->raw_node() && view->raw_node()->IsActiveInTree()) view->NoteRowsInSight();
  }
}

REGISTER_COMPONENT(ScrollView);

// In the view's space. Content that is smaller than the view counts as filling it, grown away from its pivot.
Rect ScrollView::ContentBounds() const {
  const Rect own = content->LocalRect();
  Vec2 a = own.min(), b = own.max();
  // Not by way of world space: the whole view may be scaled to nothing, as at the start of a pop-up.
  for (const Node *at = content.get(), *view = &View(); at && at != view; at = at->raw_parent()) {
    a = a * Vec2(at->local_scale()) + Vec2(at->local_position());
    b = b * Vec2(at->local_scale()) + Vec2(at->local_position());
  }
  const Vec2 lacking = glm::max(View().size() - glm::abs(b - a), Vec2(0));
  return Rect::FromCorners(glm::min(a, b) - lacking * content->pivot(),
                           glm::max(a, b) + lacking * (Vec2(1) - content->pivot()));
}

// What would have to be added to `move` for the content to still cover the view.
Vec2 ScrollView::WayBack(Vec2 move) const {
  if (movement == Movement::Unrestricted) return {0, 0};
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  Vec2 way = glm::min(view.min() - bounds.min() - move, Vec2(0)) + glm::max(view.max() - bounds.max() - move, Vec2(0));
  for (int axis : {0, 1}) {
    if (std::abs(way[axis]) < kNegligible) way[axis] = 0;
  }
  return way * FreeAxes();
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!content) return {0, 1};
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  const Vec2 hidden = bounds.size() - view.size(), before = view.min() - bounds.min();
  return {hidden.x > kNegligible ? before.x / hidden.x : 0, hidden.y > kNegligible ? before.y / hidden.y : 1};
}

void ScrollView::SetNormalized(int axis, float value) {
  if (!content) return;
  RebuildLayout(content);
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  Vec2 move(0);
  move[axis] = view.min()[axis] - value * (bounds.size() - view.size())[axis] - bounds.min()[axis];
  if (!std::isfinite(move[axis])) return;
  content->SetAnchoredPosition(content->anchored_position() + move);
  own_position_ = content->anchored_position();
  velocity[axis] = 0;
  // Put where the code wants it, as a turn of a list's arrows does.
  if (axis == 0) settling_ = false;
}

float ScrollView::HiddenBefore() const { return View().LocalRect().min().x - ContentBounds().min().x; }

float ScrollView::HiddenWidth() const { return ContentBounds().size().x - View().LocalRect().size().x; }

float ScrollView::NearestRest(float hidden) const {
  if (!content) return 0;
  if (rest_step > 0) hidden = std::round(hidden / rest_step) * rest_step;
  return std::clamp(hidden, 0.0f, std::max(HiddenWidth(), 0.0f));
}

void ScrollView::RestNear(float hidden) {
  if (!content) return;
  RebuildLayout(content);
  const float most = HiddenWidth();
  SetNormalized(0, most > kNegligible ? NearestRest(hidden) / most : 0);
}

void ScrollView::MoveContent(Vec2 move) {
  move *= FreeAxes();
  if (move != Vec2(0)) content->SetAnchoredPosition(content->anchored_position() + move);
  own_position_ = content->anchored_position();
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsLive() || !content) return;
  dragging_ = true;
  if (rest_step > 0) {
    rested_step_ = settling_ && aim_step_ >= 0 ? aim_step_ : static_cast<int>(std::lround(HiddenBefore() / rest_step));
  }
  settling_ = false;
  aim_step_ = -1;
  drag_start_pointer_ = PointerInNode(View(), event.position);
  drag_start_position_ = last_position_ = content->anchored_position();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  const Vec2 wanted = drag_start_position_ + PointerInNode(View(), event.position) - drag_start_pointer_;
  const Vec2 move = wanted - content->anchored_position();
  const Vec2 back = WayBack(move);
  const Vec2 give(Resist(back.x, View().size().x), Resist(back.y, View().size().y));
  MoveContent(movement == Movement::Elastic ? move + back - give : move + back);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (dragging_) settling_ = rest_step > 0;
  dragging_ = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!content || dragging_) return;
  // Most mice have one wheel, which then moves a sideways list too.
  const Vec2 notches = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
  StopMovement();
  if (rest_step > 0 && horizontal) {
    // One step a notch, from the step it rests on or goes to; the parts of a notch that a touchpad sends add up.
    wheel_carry_ += notches.x;
    const float turns = std::trunc(wheel_carry_);
    wheel_carry_ -= turns;
    if (turns == 0) return;
    const int from =
        settling_ && aim_step_ >= 0 ? aim_step_ : static_cast<int>(std::lround(HiddenBefore() / rest_step));
    const int last = static_cast<int>(std::ceil(HiddenWidth() / rest_step - kNegligible));
    const int to = std::clamp(from - static_cast<int>(turns), 0, std::max(last, 0));
    const Vec2 move(HiddenBefore() - std::min(static_cast<float>(to) * rest_step, std::max(HiddenWidth(), 0.0f)), 0);
    MoveContent(move + WayBack(move));
    rested_step_ = to;
    aim_step_ = -1;
    settling_ = false;
    return;
  }
  const Vec2 move = notches * wheel_step;
  MoveContent(move + WayBack(move));
}

void ScrollView::OnLateStep() {
  if (!content) return;
  // An item that was passing the drag on may have been hidden or destroyed before it could pass on the end.
  if (dragging_ && !Input::PointerHeld()) {
    dragging_ = false;
    settling_ = rest_step > 0;
  }
  // Put elsewhere by code while it comes to rest, as a list filled afresh goes back to its start: it rests on the step
  // nearest to where it was put, and no longer goes on to the one that the hand chose.
  if (settling_ && !dragging_ && rest_step > 0 && content->anchored_position() != own_position_) {
    rested_step_ = static_cast<int>(std::lround(HiddenBefore() / rest_step));
    aim_step_ = -1;
    velocity.x = 0;
  }
  // Content that seems too short may only be waiting for its layout.
  if (WayBack({0, 0}) != Vec2(0)) RebuildLayout(content);
  FollowBars();
  const float seconds = Time::RealDelta();
  if (!dragging_) {
    if (!Settle(seconds)) Coast(seconds);
  } else if (inertia && seconds > 0) {
    velocity = Lerp(velocity, (content->anchored_position() - last_position_) / seconds, seconds * 10);
  }
  last_position_ = own_position_ = content->anchored_position();
  Report();
}

// Rows are mostly the same from one frame to the next and in the same order, so each is looked for after the last
// found. A view that missed a frame was out of sight: its rows all come again.
void ScrollView::NoteRowsInSight() {
  const std::int64_t frame = Time::Frame();
  if (rows_of_ != content.get() || rows_noted_in_ != frame - 1) rows_in_sight_.clear();
  rows_of_ = content.get();
  rows_noted_in_ = frame;
  rows_noted_.clear();
  size_t next = 0;
  for (const std::shared_ptr<Node>& child : content->raw_children()) {
    if (!child->IsActiveInTree()) continue;
    std::int64_t since = frame;
    for (size_t looked = 0; looked < rows_in_sight_.size(); ++looked) {
      const size_t at = (next + looked) % rows_in_sight_.size();
      if (rows_in_sight_[at].row != child.get()) continue;
      since = rows_in_sight_[at].since;
      next = at + 1;
      break;
    }
    rows_noted_.push_back({child.get(), since});
  }
  std::swap(rows_in_sight_, rows_noted_);
}

std::optional<std::int64_t> ScrollView::RowInSightSince(const Node& node) {
  for (const Node* row = &node; row && row->raw_parent(); row = row->raw_parent()) {
    const Node* list = row->raw_parent();
    for (const Node* holder = list; holder; holder = holder->raw_parent()) {
      const Ref<ScrollView> view = holder->Get<ScrollView>();
      if (!view || view->content.get() != list) continue;
      // Shown since the last frame was made, or not yet noted there: it has come in this frame.
      const std::int64_t now = Time::Frame();
      if (view->rows_of_ != list || view->rows_noted_in_ < now - 1) return now;
      const auto found = std::ranges::find(view->rows_in_sight_, row, &RowInSight::row);
      return found == view->rows_in_sight_.end() ? now : found->since;
    }
  }
  return std::nullopt;
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::Coast(float seconds) {
  if (seconds <= 0) return;
  const Vec2 back = WayBack({0, 0});
  Vec2 move(0);
  for (int axis : {0, 1}) {
    float& speed = velocity[axis];
    const bool springs = movement == Movement::Elastic && back[axis] != 0;
    if (springs) {
      move[axis] = SmoothDamp(0, back[axis], speed, elasticity, seconds);
    } else {
      speed = inertia ? speed * std::pow(deceleration, seconds) : 0;
      move[axis] = speed * seconds;
    }
    if (std::abs(speed) >= kRestingSpeed) continue;
    speed = 0;
    if (springs && std::abs(back[axis]) < 1) move[axis] = back[axis];
  }
  if (movement == Movement::Clamped) {
    const Vec2 stop = WayBack(move);
    move += stop;
    velocity *= Vec2(glm::equal(stop, Vec2(0)));
  }
  MoveContent(move);
}

bool ScrollView::Settle(float seconds) {
  if (!settling_ || rest_step <= 0 || !horizontal || seconds <= 0) return false;
  const float hidden = HiddenWidth();
  if (hidden <= kNegligible) {
    settling_ = false;
    return false;
  }
  // A finger on the list holds it; one pulled past its end springs back first.
  if (Input::PointerHeld()) return true;
  if (WayBack({0, 0}).x != 0) return false;
  const float before = HiddenBefore(), step = rest_step;
  // The hidden part's speed is the other way round from the content's.
  const float speed = -velocity.x;
  const int last = std::max(0, static_cast<int>(std::ceil(hidden / step - kNegligible)));
  if (aim_step_ < 0) {
    if (std::abs(speed) > kRestSpeed * step) return false;
    const float moved = before - static_cast<float>(rested_step_) * step;
    const bool coasting = std::abs(speed) >= kRestCoasting * step;
    int aim = rested_step_;
    if (coasting || std::abs(moved) >= kRestLeeway * step) {
      const float way = coasting ? speed : moved;
      aim =
          static_cast<int>(way > 0 ? std::ceil(before / step - kNegligible) : std::floor(before / step + kNegligible));
    }
    aim_step_ = std::clamp(aim, 0, last);
  }
  velocity.x = 0;
  const float left = std::min(static_cast<float>(aim_step_) * step, hidden) - before;
  float move = left * (1 - std::exp(-kRestPull * seconds));
  if (std::abs(left) < 0.5f) {
    move = left;
    rested_step_ = aim_step_;
    aim_step_ = -1;
    settling_ = false;
  }
  MoveContent({-move, 0});
  return true;
}

void ScrollView::FollowBars() {
  for (int axis : {0, 1}) {
    const Ref<ScrollBar>& bar = axis == 0 ? horizontal_bar : vertical_bar;
    if (!bar || bar_values_[axis] < 0 || bar->value() == bar_values_[axis]) continue;
    bar_values_[axis] = bar->value();
    SetNormalized(axis, bar->value());
  }
}

void ScrollView::Report() {
  const Rect bounds = ContentBounds(), view = View().LocalRect();
  const auto near = [](const Rect& a, const Rect& b) {
    return glm::distance(a.min(), b.min()) < kNegligible && glm::distance(a.max(), b.max()) < kNegligible;
  };
  if (near(bounds, reported_content_) && near(view, reported_view_)) return;
  reported_content_ = bounds;
  reported_view_ = view;
  const Vec2 position = NormalizedPosition();
  for (int axis : {0, 1}) {
    const Ref<ScrollBar> bar = axis == 0 ? horizontal_bar : vertical_bar;
    if (!bar) continue;
    bar->SetSize(bounds.size()[axis] > 0 ? view.size()[axis] / bounds.size()[axis] : 1);
    bar_values_[axis] = Clamp01(position[axis]);
    bar->SetValue(position[axis]);
  }
  on_scroll.Invoke(position);
}

}  // namespace platform
