#pragma once

#include <optional>
#include <string>
#include <vector>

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

  // Notes where each control that a tap would reach lies now, through the curtains given (blacks that pass over the
  // screen as it goes), as the sight that the next screen replaces.
  static void NoteSightLeaving(const std::vector<Ref<Node>>& curtains);
  // The name of the control that the noted sight had there, empty when it had none: one of that name in its place, as
  // the next chance's "Skip all", is the same to the player. Of controls one inside another, the innermost.
  static std::optional<std::string> ControlLeftAt(Vec2 screen_position);

  // While switched off, running touches are cancelled and new ones reach no handler. Input itself carries on.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void Step();
  static void Reset();
};

}  // namespace platform
