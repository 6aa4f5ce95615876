#pragma once

#include "platform/base/math.h"
#include "platform/scene/node.h"

// A component takes pointer events by also deriving from the handlers below. An event goes to the nearest node, from
// the one that was hit upwards, that has a live handler for it; enter and exit go to every node on the way.
//
// A touch gives: enter, down, potential drag; once it has moved far enough, begin drag and drags, with exits and enters
// as it crosses other nodes; at its end up, click or drop, end drag, exit. When the drag belongs to another node than
// the press (a button in a list), the pressed node gets its up as the drag begins, and no click.
namespace platform {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 press_position{0, 0};
  Vec2 wheel{0, 0};
  bool dragging = false;
  Ref<Node> hovered;  // What is hit at `position`.
  Ref<Node> pressed;
  Ref<Node> dragged;
};

enum class PointerAction { Down, Up, Click, Enter, Exit, PotentialDrag, BeginDrag, Drag, EndDrag, Drop, Wheel };

#define PLATFORM_POINTER_HANDLER(Name)                    \
  class Name##Handler {                                   \
   public:                                                \
    virtual void On##Name(const PointerEvent& event) = 0; \
                                                          \
   protected:                                             \
    ~Name##Handler() = default;                           \
  }

// PointerDownHandler has OnPointerDown, and so on.
PLATFORM_POINTER_HANDLER(PointerDown);
PLATFORM_POINTER_HANDLER(PointerUp);
PLATFORM_POINTER_HANDLER(PointerClick);
PLATFORM_POINTER_HANDLER(PointerEnter);
PLATFORM_POINTER_HANDLER(PointerExit);
PLATFORM_POINTER_HANDLER(PotentialDrag);
PLATFORM_POINTER_HANDLER(BeginDrag);
PLATFORM_POINTER_HANDLER(Drag);  // Only a node with this one is dragged.
PLATFORM_POINTER_HANDLER(EndDrag);
PLATFORM_POINTER_HANDLER(Drop);
PLATFORM_POINTER_HANDLER(Wheel);

#undef PLATFORM_POINTER_HANDLER

// The point under a screen position in a UI node's own space; the origin when the node is seen edge-on.
Vec2 PointerInNode(const Node& node, Vec2 screen_position);

}  // namespace platform
