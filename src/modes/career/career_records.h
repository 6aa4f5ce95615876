#pragma once

#include <string>

#include "platform/base/fields.h"

struct UserCareerArea {
  int career_area_id = 0;
  std::string area_evaluations;
  int total_entry_league_num = 0;

  RECORD(UserCareerArea, FIELDS(career_area_id, area_evaluations, total_entry_league_num))
};

struct UserCareerRaidResult {
  int career_raid_id = 0;
  int raid_level = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
  std::string raid_stay_time;
  int match_point_cost = 0;
  std::string raid_drops;  // One character for each slot.

  RECORD(UserCareerRaidResult,
         FIELDS(career_raid_id, raid_level, win, lose, draw, raid_stay_time, match_point_cost, raid_drops))
};
