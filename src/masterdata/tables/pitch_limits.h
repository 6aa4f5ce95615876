#pragma once

#include "platform/base/fields.h"

// The elements of a regulation's list cells.

// At most `limit_value` of the eleven may have this specialty.
struct PitchLimitSpecialties {
  int pc_footballer_specialty_id = 0;
  int limit_value = 0;

  RECORD(PitchLimitSpecialties, FIELDS(pc_footballer_specialty_id, limit_value))
};

// One specialty of a group that shares a limit.
struct PitchLimitTotalSpecialties {
  int pc_footballer_specialty_id = 0;

  RECORD(PitchLimitTotalSpecialties, FIELDS(pc_footballer_specialty_id))
};

// A footballer who counts toward the required ones.
struct PitchNeedTotalPcFootballer {
  int pc_footballer_id = 0;

  RECORD(PitchNeedTotalPcFootballer, FIELDS(pc_footballer_id))
};
