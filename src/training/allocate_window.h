#pragma once

#include "platform/scene/component.h"

class AllocateWindow : public platform::Component {
 public:
  static void DeleteAllocateWindow();
};
