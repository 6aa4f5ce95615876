#pragma once

#include "platform/scene/event.h"
#include "platform/ui/control.h"

namespace platform {

class ScrollBar : public Control, public DragHandler {
 public:
  // Raised for every change, by a drag, by its view or by code.
  Event<float> on_change;
  bool vertical = true;
  // Hides the handle while the whole content is in view.
  bool auto_hide = true;
  // Placed within its parent.
  Ref<Node> handle;

  // 0 is the left or the bottom, 1 the right or the top.
  float value() const { return value_; }
  void SetValue(float value);
  // The share of the content that is in view.
  float size() const { return size_; }
  void SetSize(float size);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEnable() override;

 private:
  int Axis() const { return vertical ? 1 : 0; }
  float HandleShare() const;
  float ShareAt(Vec2 screen_position) const;
  void PlaceHandle();

  float value_ = 1;
  float size_ = 1;
  // Where the handle is held, as a share of the track from the handle's start.
  float grip_ = 0;

  COMPONENT(ScrollBar, FIELDS(handle), OPTIONAL(value_, size_, vertical, auto_hide, on_change))
};

}  // namespace platform
