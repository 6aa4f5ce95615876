#pragma once

#include "platform/scene/component.h"

// The window that sets the transfer password.
class PassSetting : public platform::Component {
 public:
  static bool IsInstance();
  static void DeleteInstance();
};
