/*
 * Invokes onLongPress from OnStep for as long as the press lasts, shortening the wait after each
 * repeat.
 */
#include "ui/controls/long_press.h"

#include <algorithm>

#include "platform/scene/world.h"

using platform::PointerEvent;
using platform::Time;

REGISTER_COMPONENT(LongPress);

void LongPress::OnPointerDown(const PointerEvent&) {
  if (eCallEventFirstPress) onLongPress.Invoke();
  isPressed = true;
  m_intervalAction = eIntervalAction;
  m_nextTime = Time::RealNow() + m_intervalAction;
}

void LongPress::OnStep() {
  if (!isPressed || m_nextTime >= Time::RealNow()) return;
  onLongPress.Invoke();
  // With the default fields the waits run 0.25, 0.2, 0.16, 0.128, 0.1024 and then 0.1 seconds.
  if (m_intervalAction > eIntervalActionLimit)
    m_intervalAction = std::max(m_intervalAction * eChangeSpan, eIntervalActionLimit);
  m_nextTime = Time::RealNow() + m_intervalAction;
}
