#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modes/career/area_object.h"
#include "modes/career/mission_award.h"

// What a league mission asks, in words: empty for a condition that has no text.
std::string LeagueConditionText(int condition_type, int condition_value);
struct LeagueProgress {
  int wins = 0;
  int points = 0;
};
// The wins and points so far of the league that the club plays, when it is `league_id` and has played a match.
std::optional<LeagueProgress> ProgressInPlay(int league_id);

// The missions in star order, then the prizes for entering, with the cleared stars marked and the last row so; in a
// league in play, also the missions of wins and points that it has reached. An
// award that is not a mission stops the reading: `broken` is then set, and the rows read so far come as they are.
std::vector<MissionAwardPanel::MISSION_PARAM> MissionRows(const AreaParam& param, bool* broken = nullptr);
