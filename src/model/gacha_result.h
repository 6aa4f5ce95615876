#pragma once

#include <optional>

#include "platform/base/fields.h"

// One drawn prize.
struct GachaResult {
  int gacha_result = 0;  // Where it went: one of the "ADD_..." game constants.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;  // For a footballer, his level.
  std::optional<int> user_box_id;

  RECORD(GachaResult, FIELDS(gacha_result, target_type, target_value, cnt, user_box_id))
};
