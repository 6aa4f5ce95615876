#pragma once

#include <string>

#include "platform/base/fields.h"

// The server's state of one achievement for the club.
struct GetAchievement {
  int id = 0;
  int achievement_status = 0;  // 0 and 1 open, 2 reached with its award waiting, 3 claimed.
  std::string last_updated;    // For a claimed one, when it was claimed.

  RECORD(GetAchievement, FIELDS(id, achievement_status, last_updated))
};

// How far the club has got towards one achievement, in the unit of its goal.
struct AchievementStatus {
  int achievement_id = 0;
  int value = 0;

  RECORD(AchievementStatus, FIELDS(achievement_id, value))
};
