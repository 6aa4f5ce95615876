#pragma once

#include <vector>

#include "platform/base/fields.h"

// The strength that a class raises a computer club to.
struct ArenaNpcConfiguration {
  int club_power = 0;
  int club_level = 0;
  int skill1_level = 0;
  int skill2_level = 0;
  int skill3_level = 0;
  int setplay_skill_level = 0;

  RECORD(ArenaNpcConfiguration,
         FIELDS(club_power, club_level, skill1_level, skill2_level, skill3_level, setplay_skill_level))
};

// Where the opponent view places a formation's field players.
struct ArenaFormationLayout {
  static constexpr size_t COL_COL = 0;
  static constexpr size_t COL_ROW = 1;

  struct LayoutInfo {
    int col = 0;
    int row = 0;

    RECORD(LayoutInfo, FIELDS(col, row))
  };

  std::vector<LayoutInfo> field_layout;

  RECORD(ArenaFormationLayout, FIELDS(field_layout))
};

// A prize on the arena lottery's list.
struct ArenaGachaResult {
  int award_class = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int expected_value_level = 0;     // The lit segments of its gauge.
  int expected_value_movement = 0;  // 1 risen, 2 fallen.

  RECORD(ArenaGachaResult,
         FIELDS(award_class, target_type, target_value, cnt, expected_value_level, expected_value_movement))
};
