/*
 * Calls an event's named handlers, with a handler's own argument taking precedence over the
 * event's.
 */
#include "platform/scene/event.h"

#include "platform/scene/component.h"

namespace platform {

void EventBase::InvokeNamed(const std::any& argument) const {
  // Runs over a copy, since a handler may change the list.
  for (const NamedHandler& handler : std::vector(named_handlers)) {
    if (handler.target) handler.target->Call(handler.name, handler.argument ? std::any(*handler.argument) : argument);
  }
}

}  // namespace platform
