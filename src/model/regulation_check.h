#pragma once

#include <string>

#include "platform/base/fields.h"

// One way in which a deck breaks a regulation, as the server reports it.
struct RegulationCheck {
  int regulation_check_type = 0;
  std::string data;

  RECORD(RegulationCheck, FIELDS(regulation_check_type, data))
};
