#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace platform {

// A value that is dragged from left to right. Not interactable and without a handle, it serves as a gauge.
class Slider : public Control, public DragHandler {
 public:
  // Raised for every change, by a drag or by code.
  Event<float> on_change;
  bool whole_numbers = false;
  // Both are placed within their parents: the fill reaches from the left up to the value, the handle sits on it.
  Ref<Node> fill, handle;

  float value() const { return value_; }
  float min() const { return min_; }
  float max() const { return max_; }
  float Fraction() const { return InverseLerp(min_, max_, value_); }
  void SetValue(float value);
  void SetValueSilently(float value);
  void SetFraction(float fraction) { SetValue(Lerp(min_, max_, fraction)); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override;
  void OnFieldsChanged() override;

 private:
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;

  COMPONENT(Slider, OPTIONAL(value_, min_, max_, whole_numbers, on_change, fill, handle))
};

}  // namespace platform
