/*
 * Derives a record type from AwardItem and adds no fields.
 */
#pragma once

#include "core/award_item.h"

struct DailyAwardItem : AwardItem {
  RECORD(DailyAwardItem)
};
