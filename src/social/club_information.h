#pragma once

#include "platform/scene/component.h"

// The window that presents a club.
class ClubInformation : public platform::Component {
 public:
  static void Close();
};
