#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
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

// One league of an area that the user has opened.
struct UserCareerLeague {
  int career_league_id = 0;
  std::string league_evaluations;
  std::string league_drops;  // One character for each drop slot.
  int entry_league_num = 0;  // 0 for a league opened just now.

  RECORD(UserCareerLeague, FIELDS(career_league_id, league_evaluations, league_drops, entry_league_num))
};

// The user's standing in the league being played.
struct UserCareerLeagueResult {
  std::optional<int> point;
  std::optional<int> goal_diff;
  std::optional<int> ranking;
  std::optional<int> win;
  std::optional<int> lose;
  std::optional<int> draw;
  int play_now_league = 0;  // The ordinal of the league match now being played.
  int consecutive_victory = 0;

  RECORD(UserCareerLeagueResult,
         FIELDS(point, goal_diff, ranking, win, lose, draw, play_now_league, consecutive_victory))
};

// One row of a league table. The first row of a list is the user's own.
struct LeagueRanking {
  int opponent_type = 0;  // An OpponentType.
  int opponent_id = 0;
  std::string club_name;
  int nationality_id = 0;
  int emblem_item_id = 0;
  int point = 0;
  int goal_diff = 0;
  int ranking = 0;  // 0 while the league has no table yet.
  int win = 0;
  int lose = 0;
  int draw = 0;

  RECORD(LeagueRanking, FIELDS(opponent_type, opponent_id, club_name, nationality_id, emblem_item_id, point, goal_diff,
                               ranking, win, lose, draw))
};

// One evaluation achieved in a league or area, and what it brought.
struct ResultCareerAward {
  int evaluation_type = 0;  // The star, 1 to 3.
  std::vector<AwardItem> result_bonus_item;

  RECORD(ResultCareerAward, FIELDS(evaluation_type, result_bonus_item))
};
