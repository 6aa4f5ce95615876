#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "core/other_user.h"
#include "platform/base/fields.h"

// What the server says of the user's career. Evaluation strings hold one character for each star, read from the
// right ("011" is stars 1 and 2); drop strings one for each drop slot, read from the left.

struct UserCareerArea {
  int career_area_id = 0;
  std::string area_evaluations;
  int total_entry_league_num = 0;  // 0 for an area that was never entered.

  RECORD(UserCareerArea, FIELDS(career_area_id, area_evaluations, total_entry_league_num))
};

struct UserCareerLeague {
  int career_league_id = 0;
  std::string league_evaluations;
  std::string league_drops;
  int entry_league_num = 0;  // 0 for a league that was never entered.

  RECORD(UserCareerLeague, FIELDS(career_league_id, league_evaluations, league_drops, entry_league_num))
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

// The user's standing in the league being played.
struct UserCareerLeagueResult {
  std::optional<int> point;
  std::optional<int> goal_diff;
  std::optional<int> ranking;
  std::optional<int> win;
  std::optional<int> lose;
  std::optional<int> draw;
  int play_now_league = 0;  // Matches played in the league, friendlies included.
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
  int evaluation_type = 0;  // The star, 1 to 3; 0 for an area result that brings none.
  std::vector<AwardItem> result_bonus_item;

  RECORD(ResultCareerAward, FIELDS(evaluation_type, result_bonus_item))
};

// The missions and drops of the career tables' JSON cells. The cells hold no clear marks: the client adds them.

struct CareerAreaAward {
  int area_evaluation_type = 0;  // The star, 1 to 3.
  std::vector<AwardItem> area_award_items;
  bool is_clear = false;
  std::string condition_string;

  RECORD(CareerAreaAward, FIELDS(area_evaluation_type, area_award_items), OPTIONAL(is_clear, condition_string))
};

// What a league's missions ask. The values are those of the condition texts.
enum class LeagueCondition { NONE, RANK, WINS, POINTS, GOALS, STREAK, UNBEATEN };

struct CareerLeagueAwards {
  int league_evaluation_type = 0;  // The star, 1 to 3.
  int condition_type = 0;          // A LeagueCondition.
  int condition_value = 0;
  std::vector<AwardItem> league_award_items;
  bool is_clear = false;
  std::string condition_string;

  RECORD(CareerLeagueAwards, FIELDS(league_evaluation_type, condition_type, condition_value, league_award_items),
         OPTIONAL(is_clear, condition_string))
};

// One drop slot of a league or raid. `weight` is the chance in percent that a won match brings it.
struct CareerDropAwardItems {
  int id = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int weight = 0;

  RECORD(CareerDropAwardItems, FIELDS(id, target_type, target_value, cnt, weight))
};

// What a raid gives for a number of wins, or for beating a level.
struct CareerRaidWinCountAward {
  int win_count = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(CareerRaidWinCountAward, FIELDS(win_count, target_type, target_value, cnt))
};

struct CareerRaidLevelCountAward {
  int level_count = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(CareerRaidLevelCountAward, FIELDS(level_count, target_type, target_value, cnt))
};

// The areas open now, as the career's screen, a raid's retreat and a raid's commit answer them.
struct CareerAreasReply {
  std::optional<int> current_normal_area_id;
  std::optional<int> current_event_area_id;
  std::optional<std::vector<UserCareerArea>> open_normal_areas;
  std::optional<std::vector<UserCareerArea>> open_event_areas;

  RECORD(CareerAreasReply, FIELDS(current_normal_area_id, current_event_area_id, open_normal_areas, open_event_areas))
};

// A league's standing: the user's result, the table with the user's row first, and the next opponent. A league that
// has just ended has its last table alone.
struct LeagueStandingReply {
  std::optional<UserCareerLeagueResult> user_career_league_result;
  std::vector<LeagueRanking> league_rankings;
  std::optional<OtherUser> next_match_user;

  RECORD(LeagueStandingReply, FIELDS(user_career_league_result, league_rankings, next_match_user))
};
