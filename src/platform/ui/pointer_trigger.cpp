/*
 * Decides from the listeners present which pointer actions a trigger takes, so that the others can
 * go to nodes further up.
 */
#include "platform/ui/pointer_trigger.h"

namespace platform {

REGISTER_COMPONENT(PointerTrigger);

bool PointerTrigger::Wants(PointerAction action) const {
  switch (action) {
    case PointerAction::Down:
    case PointerAction::Up:
      // Down and up count together: a listener to either makes the node the pressed one.
      return !on_pointer_down.empty() || !on_pointer_up.empty();
    case PointerAction::Click:
      return !on_pointer_click.empty();
    case PointerAction::BeginDrag:
    case PointerAction::Drag:
    case PointerAction::EndDrag:
      return !on_begin_drag.empty() || !on_drag.empty() || !on_end_drag.empty();
    case PointerAction::Drop:
      return !on_drop.empty();
    default:
      return true;
  }
}

}  // namespace platform
