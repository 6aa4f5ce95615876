#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "modes/career/area_object.h"

// One mission of an area or league as the screens show it: its star, what it asks, and its first prize.
struct MissionRow {
  int evaluation_type = 0;  // The star, 1 to 3; 0 for a prize for entering.
  bool is_clear = false;
  int condition_type = 0;
  int condition_value = 0;
  bool is_area = false;
  bool is_last = false;
  std::string text;
  std::optional<AwardItem> award;
};

// What a league mission asks, in words: empty for a condition that has no text.
std::string LeagueConditionText(int condition_type, int condition_value);
// The missions in star order, then the prizes for entering; a league without missions gets three placeholders.
std::vector<MissionRow> MissionRows(const AreaParam& param);
