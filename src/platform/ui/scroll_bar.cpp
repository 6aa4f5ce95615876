/*
 * Keeps a value and a size from 0 to 1 and turns them into the handle's anchors within its track,
 * and presses and drags back into a value. Changes go through the setters, which ignore an equal
 * value, so a view and its bar do not answer each other endlessly.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>

namespace platform {
namespace {
constexpr float kShortestHandle = 0.1f;
constexpr float kWholeContent = 0.999f;
}  // namespace

REGISTER_COMPONENT(ScrollBar);

void ScrollBar::SetValue(float value) {
  value = Clamp01(value);
  if (value == value_) return;
  value_ = value;
  PlaceHandle();
  on_change.Invoke(value_);
}

void ScrollBar::SetSize(float size) {
  size = Clamp01(size);
  if (size == size_) return;
  size_ = size;
  PlaceHandle();
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  // With size 0.2 and value 0.5 the handle covers 0.4 to 0.6. A press at 0.5 grips it at 0.1; one
  // at 0.9 misses, so the handle is centred there.
  grip_ = ShareAt(event.position) - value_ * (1 - HandleShare());
  if (grip_ >= 0 && grip_ <= HandleShare()) return;
  grip_ = HandleShare() / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  // The size check also keeps the divisor above zero.
  if (CanInteract() && size_ < kWholeContent) SetValue((ShareAt(event.position) - grip_) / (1 - HandleShare()));
}

void ScrollBar::OnEnable() {
  Control::OnEnable();
  PlaceHandle();
}

float ScrollBar::HandleShare() const { return std::max(size_, kShortestHandle); }

float ScrollBar::ShareAt(Vec2 screen_position) const {
  const Node& track = *handle->parent();
  const Rect rect = track.LocalRect();
  return InverseLerp(rect.min()[Axis()], rect.max()[Axis()], PointerInNode(track, screen_position)[Axis()]);
}

void ScrollBar::PlaceHandle() {
  if (!handle) return;
  Vec2 min(0), max(1);
  min[Axis()] = value_ * (1 - HandleShare());
  max[Axis()] = min[Axis()] + HandleShare();
  handle->SetAnchors(min, max);
  if (auto_hide) handle->SetActive(size_ < kWholeContent);
}

}  // namespace platform
