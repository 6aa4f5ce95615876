#pragma once

#include "platform/scene/component.h"

class ProfileWindow : public platform::Component {
 public:
  static void DeleteProfileWindow();
};
