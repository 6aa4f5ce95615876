#pragma once

#include "platform/ui/pointer.h"

namespace platform {

// Turns the frame's touches into the events of pointer.h.
class PointerDispatcher {
 public:
  // How far a touch moves before it is a drag, in screen pixels.
  static constexpr float kDragThreshold = 10;

  // The frontmost UI node that takes touches there.
  static Ref<Node> NodeAt(Vec2 screen_position);
  // The nearest node from `start` upwards that handles the action.
  static Ref<Node> FindHandler(const Ref<Node>& start, PointerAction action);
  // Calls the live handlers of that one node.
  static void Send(const Ref<Node>& node, PointerAction action, const PointerEvent& event);

  // While switched off, running touches are cancelled and new ones reach no handler. Input itself carries on.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void Step();
  static void Reset();
};

}  // namespace platform
