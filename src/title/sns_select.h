#pragma once

#include "platform/scene/component.h"

// The window that chooses how the account is made transferable.
class SNSSelect : public platform::Component {
 public:
  static bool IsInstance();
  static void DeleteInstance();
};
