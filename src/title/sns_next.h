#pragma once

#include "platform/scene/component.h"

// The window that links a social account for a transfer.
class SNSNext : public platform::Component {
 public:
  static bool IsInstance();
  static void DeleteInstance();
};
