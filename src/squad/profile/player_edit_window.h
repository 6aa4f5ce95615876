#pragma once

#include "platform/scene/component.h"

class PlayerEditWindow : public platform::Component {
 public:
  static void DeletePlayerEditWindow();
};
