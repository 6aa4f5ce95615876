#pragma once

#include "platform/base/fields.h"

// One condition for unlocking a career area.
struct UnlockAreaEvaluations {
  int career_area_id = 0;
  int area_evaluation_type = 0;

  RECORD(UnlockAreaEvaluations, FIELDS(career_area_id, area_evaluation_type))
};
