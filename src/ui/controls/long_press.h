#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/pointer.h"

// Repeats an action, ever faster, while its node is held: for plus and minus buttons. It runs on real time.
class LongPress : public platform::Component, public platform::PointerDownHandler, public platform::PointerUpHandler {
 public:
  void EndPress() { isPressed = false; }

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent&) override { EndPress(); }
  void OnEnable() override { EndPress(); }
  void OnStep() override;

  platform::Event<> onLongPress;
  bool isPressed = false;
  float eIntervalAction = 0.25f;
  float eIntervalActionLimit = 0.1f;
  float eChangeSpan = 0.8f;
  bool eCallEventFirstPress = false;

 private:
  float m_intervalAction = 0.1f;
  float m_nextTime = 0;

  COMPONENT(LongPress, FIELDS(onLongPress, eIntervalAction, eIntervalActionLimit, eChangeSpan, eCallEventFirstPress),
            HANDLERS(EndPress))
};
