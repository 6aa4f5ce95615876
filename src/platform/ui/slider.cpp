/*
 * Keeps a number between two limits and places a fill and a handle to match it. Pointer input ends
 * in SetValue, which raises on_change, while enabling and field changes only clamp and place again
 * through SetValueSilently.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) on_change.Invoke(value_);
}

void Slider::SetValueSilently(float value) {
  // A NaN would pass through the clamp and into the anchors. The upper limit is raised to min_
  // because std::clamp is undefined when its limits are reversed.
  if (std::isnan(value)) value = min_;
  value_ = std::clamp(whole_numbers ? std::round(value) : value, min_, std::max(min_, max_));
  const float fraction = Fraction();
  if (fill) fill->SetAnchors({0, fill->anchor_min().y}, {fraction, fill->anchor_max().y});
  if (handle) handle->SetAnchors({fraction, handle->anchor_min().y}, {fraction, handle->anchor_max().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!CanInteract()) return;
  const Ref<Node> track = handle ? handle->parent() : node();
  const Rect rect = track->LocalRect();
  SetFraction(InverseLerp(rect.min().x, rect.max().x, PointerInNode(*track, event.position).x));
}

void Slider::OnEnable() {
  Control::OnEnable();
  SetValueSilently(value_);
}

void Slider::OnFieldsChanged() {
  Control::OnFieldsChanged();
  SetValueSilently(value_);
}

}  // namespace platform
