#pragma once

#include "platform/ui/graphic.h"

// The handler of a full-screen button that takes a touch and ignores it.
class ScreenMask : public platform::Component {
 public:
  void OnButtonClick() {}

  COMPONENT(ScreenMask, HANDLERS(OnButtonClick))
};

// Takes touches and draws nothing.
class InvisibleUI : public platform::HitArea {
  COMPONENT(InvisibleUI)
};
