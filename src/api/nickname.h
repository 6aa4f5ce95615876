#pragma once

#include <string>

#include "platform/base/fields.h"

// A title that the club has earned.
struct Nickname {
  int id = 0;
  std::string created_at;

  RECORD(Nickname, FIELDS(id, created_at))
};
