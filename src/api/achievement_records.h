#pragma once

#include <string>

#include "core/reply_records.h"
#include "platform/base/fields.h"

// The server's state of one achievement for the club.
struct GetAchievement {
  int id = 0;
  int achievement_status = 0;  // 0 and 1 open, 2 reached with its award waiting, 3 claimed.
  std::string last_updated;    // For a claimed one, when it was claimed.

  RECORD(GetAchievement, FIELDS(id, achievement_status, last_updated))
};
