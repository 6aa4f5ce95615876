#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

class FindInterface {
 public:
  // Calls `action` with every T on every ancestor of `self`, the nearest first.
  template <class T>
  static void DoParentEventSystemHandler(const Ref<Node>& self, const std::function<void(T&)>& action) {
    if (!self || !action) return;
    for (Ref<Node> above = self->parent(); above; above = above ? above->parent() : nullptr) above->ForEach<T>(action);
  }

  // `PassUp(node(), &platform::DragHandler::OnDrag, event)` lets the lists around a control scroll.
  template <class T>
  static void PassUp(const Ref<Node>& self, void (T::*handler)(const platform::PointerEvent&),
                     const platform::PointerEvent& event) {
    DoParentEventSystemHandler<T>(self, [&](T& above) { (above.*handler)(event); });
  }
};

// The three parts of a drag, for the many controls that take them all.
class DragHandlers : public platform::BeginDragHandler, public platform::DragHandler, public platform::EndDragHandler {
 protected:
  ~DragHandlers() = default;
};
