#pragma once

#include "core/award_item.h"
#include "platform/base/fields.h"

ENUM(ExGachaType, NORMAL, BOX, STEPUP_LOOP, STEPUP, LIMIT, RETRY, SPECIFIED);

// A featured prize of a lottery.
struct PickupUnits {
  int target_type = 0;
  int target_value = 0;

  RECORD(PickupUnits, FIELDS(target_type, target_value))
};

// A prize on top of a step's draws.
struct GachaAdditionItem : AwardItem {
  RECORD(GachaAdditionItem)
};
