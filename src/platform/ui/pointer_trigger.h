/*
 * A component that passes each pointer event it receives on to the matching Event member. The
 * dispatcher asks Wants before it picks a node and again before it calls one, so listeners decide
 * whether the trigger is a target at all, while the overrides just forward.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer.h"

namespace platform {

// Offers pointer events to layouts and listeners. It takes only those that somebody listens to, so one with just a
// click does not keep drags from the list it sits in.
class PointerTrigger final : public Component,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerClickHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public BeginDragHandler,
                             public DragHandler,
                             public EndDragHandler,
                             public DropHandler {
 public:
  // Listeners to enter or exit do not affect Wants, which accepts both regardless; those two go to
  // every node on the way and so take nothing from others.
  Event<const PointerEvent&> on_pointer_down, on_pointer_up, on_pointer_click, on_pointer_enter, on_pointer_exit;
  Event<const PointerEvent&> on_begin_drag, on_drag, on_end_drag, on_drop;

  // The drag target is looked up once, at the press, so a first drag listener added later in the
  // same touch does not make this node the dragged one.
  bool Wants(PointerAction action) const;

  void OnPointerDown(const PointerEvent& event) override { on_pointer_down.Invoke(event); }
  void OnPointerUp(const PointerEvent& event) override { on_pointer_up.Invoke(event); }
  void OnPointerClick(const PointerEvent& event) override { on_pointer_click.Invoke(event); }
  void OnPointerEnter(const PointerEvent& event) override { on_pointer_enter.Invoke(event); }
  void OnPointerExit(const PointerEvent& event) override { on_pointer_exit.Invoke(event); }
  void OnBeginDrag(const PointerEvent& event) override { on_begin_drag.Invoke(event); }
  void OnDrag(const PointerEvent& event) override { on_drag.Invoke(event); }
  void OnEndDrag(const PointerEvent& event) override { on_end_drag.Invoke(event); }
  void OnDrop(const PointerEvent& event) override { on_drop.Invoke(event); }

  COMPONENT(PointerTrigger, OPTIONAL(on_pointer_down, on_pointer_up, on_pointer_click, on_pointer_enter,
                                     on_pointer_exit, on_begin_drag, on_drag, on_end_drag, on_drop))
};

}  // namespace platform
