#pragma once

#include "core/award_item.h"

// The reward for reaching a week total in the union cup.
struct WeekTotalPointAward : AwardItem {
  int week_total_point = 0;

  RECORD(WeekTotalPointAward, FIELDS(week_total_point))
};
