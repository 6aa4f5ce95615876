#pragma once

#include "platform/scene/component.h"

class TheGame : public platform::Component {
 public:
  static bool DestroyFinishPatternObjects();
  static void DestroyMotion();
};
