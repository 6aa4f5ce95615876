// The records in which the server describes a user's cups.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "core/award_item.h"
#include "core/other_user.h"
#include "match/engine/match_records.h"
#include "platform/base/fields.h"

// A cup that the user has entered.
struct CurrentCup {
  MEMBER_ENUM(STATUS, INVALID, READY, CALCULATE, ALREADY);

  bool IsMiddleEntry() const { return is_halfway == 1; }

  int cup_type = 0;
  std::optional<int> target_schedule_value;
  std::optional<int> target_phase_id;
  int rank_group = 0;
  std::optional<int> is_halfway;
  int status = 0;
  bool is_login_api = false;

  RECORD(CurrentCup, FIELDS(cup_type, target_schedule_value, target_phase_id, rank_group, is_halfway, status),
         DERIVED(is_login_api))
};

// The same, as the log-in reply lists it.
struct EntryCup {
  std::shared_ptr<CurrentCup> ConvertCurrentCup() const {
    return std::make_shared<CurrentCup>(CurrentCup{cup_type, target_schedule_value, target_phase_id});
  }

  int cup_type = 0;
  std::optional<int> target_schedule_value;
  std::optional<int> target_phase_id;

  RECORD(EntryCup, FIELDS(cup_type, target_schedule_value, target_phase_id))
};

// The user's standing in one cup.
struct CupResult {
  MEMBER_ENUM(PASSED, LOSE = 1, WIN, WIN_BY_DEFAULT);

  // The number of the phase being played: 1 for a cup of one phase or without its phase record.
  int GetCurrentPhase() const;
  // Wins, losses and draws of phase 1 to 4 together; 0 when any of them is unknown.
  int GetGames(int phase_num) const;
  // The matches played in the current phase, how many it has, and what one costs (0 without its record).
  int GetCurrentGames() const;
  int GetMatchMax() const;
  int GetCurrentMatchPointCost() const;
  // The time zone and the end of the present phase (of a challenge cup, of the cup); 0 and none without the record.
  int GetCurrentTimeZoneType() const;
  std::optional<std::string> GetCurrentPhaseEndTimeStr() const;
  // The names of the cup and of its present phase, empty without their records.
  std::string GetCupName() const;
  std::string GetCupPhaseName() const;

  // The values of phase 1 to 4; 0 for another phase or an unknown value.
  int GetRanking(int phase_num) const;
  int GetPoints(int phase_num) const;
  int GetGoalDiff(int phase_num) const;
  int GetWin(int phase_num) const;
  int GetLose(int phase_num) const;
  int GetDraw(int phase_num) const;
  int GetResultViewed(int phase_num) const;
  // Whether the user has seen the phase's result: true for another phase or an unknown mark.
  bool IsResultView(int phase_num) const;
  // The same for the phase being played.
  int GetCurrentRanking() const { return GetRanking(GetCurrentPhase()); }
  int GetCurrentPoints() const { return GetPoints(GetCurrentPhase()); }
  int GetCurrentGoalDiff() const { return GetGoalDiff(GetCurrentPhase()); }
  int GetCurrentWin() const { return GetWin(GetCurrentPhase()); }
  int GetCurrentLose() const { return GetLose(GetCurrentPhase()); }
  int GetCurrentDraw() const { return GetDraw(GetCurrentPhase()); }
  int GetCurrentResultViewed() const { return GetResultViewed(GetCurrentPhase()); }
  // Whether every match of the present phase is played.
  bool IsMatchMax() const;
  // The number of the match to show: the games played, plus one for the next, at most `max_game_num`.
  int GetDispGameCount(int pahse_num, int max_game_num, bool increment_flag) const;
  // Whether the user has dropped out of the cup: only an in-country normal cup, a regulation cup and a beginner cup
  // can be lost, by a place beyond those that go on once the phase's result is seen.
  bool IsLost() const;
  bool isLostNormalCup() const;
  bool isLostRegulationCup() const;
  bool isLostBeginnerCup() const;

  std::optional<int> cup_type = 0;
  std::optional<int> target_schedule_value = 0;
  std::optional<int> target_phase_id = 0;
  int target_rank_group = 0;
  std::optional<int> phase_1_point = 0;
  std::optional<int> phase_1_goal_diff = 0;
  std::optional<int> phase_1_ranking = 0;
  std::optional<int> phase_1_win = 0;
  std::optional<int> phase_1_lose = 0;
  std::optional<int> phase_1_draw = 0;
  std::optional<int> phase_1_result_viewed = 0;
  std::optional<int> phase_2_point = 0;
  std::optional<int> phase_2_goal_diff = 0;
  std::optional<int> phase_2_ranking = 0;
  std::optional<int> phase_2_win = 0;
  std::optional<int> phase_2_lose = 0;
  std::optional<int> phase_2_draw = 0;
  std::optional<int> phase_2_result_viewed = 0;
  std::optional<int> phase_3_point = 0;
  std::optional<int> phase_3_goal_diff = 0;
  std::optional<int> phase_3_ranking = 0;
  std::optional<int> phase_3_win = 0;
  std::optional<int> phase_3_lose = 0;
  std::optional<int> phase_3_draw = 0;
  std::optional<int> phase_3_result_viewed = 0;
  std::optional<int> phase_4_point = 0;
  std::optional<int> phase_4_goal_diff = 0;
  std::optional<int> phase_4_ranking = 0;
  std::optional<int> phase_4_win = 0;
  std::optional<int> phase_4_lose = 0;
  std::optional<int> phase_4_draw = 0;
  std::optional<int> phase_4_result_viewed = 0;

  RECORD(CupResult,
         FIELDS(cup_type, target_schedule_value, target_phase_id, target_rank_group, phase_1_point, phase_1_goal_diff,
                phase_1_ranking, phase_1_win, phase_1_lose, phase_1_draw, phase_1_result_viewed, phase_2_point,
                phase_2_goal_diff, phase_2_ranking, phase_2_win, phase_2_lose, phase_2_draw, phase_2_result_viewed,
                phase_3_point, phase_3_goal_diff, phase_3_ranking, phase_3_win, phase_3_lose, phase_3_draw,
                phase_3_result_viewed, phase_4_point, phase_4_goal_diff, phase_4_ranking, phase_4_win, phase_4_lose,
                phase_4_draw, phase_4_result_viewed))
};

// Another club's standing in a phase.
struct OtherResult {
  OtherResult() = default;
  OtherResult(int ranking, int win, int draw, int lose, int diff)
      : ranking(ranking), win_count(win), lose_count(lose), draw_count(draw), score_diff(diff) {}

  int GetPoints() const { return 3 * win_count + draw_count; }

  int ranking = -1;
  int win_count = 0;
  int lose_count = 0;
  int draw_count = 0;
  int score_diff = 0;

  RECORD(OtherResult, FIELDS(ranking, win_count, lose_count, draw_count, score_diff))
};

// The names of a cup and of a phase of it, by the kind's schedule and phase tables; empty for another kind or
// without the record. A challenge cup has one phase, named as the cup.
std::string CupNameOf(int cup_type, std::optional<int> target_schedule_value);
std::string CupPhaseNameOf(int cup_type, std::optional<int> target_schedule_value, std::optional<int> target_phase_id);

// One match that the user played in a cup phase, as the server keeps its statistics.
struct CupStats {
  std::string GetCupName() const { return CupNameOf(cup_type, target_schedule_value); }
  std::string GetCupPhaseName() const { return CupPhaseNameOf(cup_type, target_schedule_value, target_phase_id); }
  int GetUserScore() const { return user_score; }
  int GetOpponentScore() const { return opponent_score; }
  // A possession of 10 or less is in tens of percent.
  int GetUserPossession() const { return user_possession; }
  int GetOpponentPossession() const { return opponent_possession; }
  int GetUserSkills() const { return user_skill; }
  int GetOpponentSkills() const { return opponent_skill; }
  int GetUserShoots() const { return user_shoot; }
  int GetOpponentShoots() const { return opponent_shoot; }
  int GetUserSetPlay() const { return user_set_play; }
  int GetOpponentSetPlay() const { return opponent_set_play; }

  int cup_type = 1;
  std::optional<int> target_schedule_value = 1;
  std::optional<int> target_phase_id = 1;
  std::shared_ptr<OtherUser> other_user = std::make_shared<OtherUser>();
  int user_score = 0;
  int opponent_score = 0;
  int user_formation = 0;
  int opponent_formation = 0;
  int user_possession = 0;
  int opponent_possession = 0;
  int user_skill = 0;
  int opponent_skill = 0;
  int user_shoot = 0;
  int opponent_shoot = 0;
  int user_set_play = 0;
  int opponent_set_play = 0;
  std::optional<std::vector<ScorerFootballer>> user_scorer_footballers;
  std::optional<std::vector<ScorerFootballer>> opponent_scorer_footballers;
  std::optional<std::vector<Rating>> user_rating_footballers;
  std::optional<std::vector<Rating>> opponent_rating_footballers;

  RECORD(CupStats,
         FIELDS(cup_type, target_schedule_value, target_phase_id, other_user, user_score, opponent_score,
                user_formation, opponent_formation, user_possession, opponent_possession, user_skill, opponent_skill,
                user_shoot, opponent_shoot, user_set_play, opponent_set_play, user_scorer_footballers,
                opponent_scorer_footballers, user_rating_footballers, opponent_rating_footballers))
};

// One row of a cup ranking.
struct CupRanking {
  CupRanking() = default;
  CupRanking(int _ranking, std::shared_ptr<OtherUser> _other_user, std::shared_ptr<OtherResult> _other_result)
      : ranking(_ranking), other_user(std::move(_other_user)), other_result(std::move(_other_result)) {}

  int ranking = 0;
  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<OtherResult> other_result;

  RECORD(CupRanking, FIELDS(ranking, other_user, other_result))
};

// A phase that has been decided for the user, with its awards.
struct FinishedCupResult {
  std::string GetCupName() const { return CupNameOf(cup_type, target_schedule_value); }
  std::string GetCupPhaseName() const { return CupPhaseNameOf(cup_type, target_schedule_value, target_phase_id); }
  // Whether this phase put the user out of the cup: a place beyond those that go on, before a cup's final phase.
  bool IsLost() const;
  // The cup's awards and then the phase's, as one list; `id` lies below GetAwardNum.
  int GetAwardNum() const { return static_cast<int>(cup_award_items.size() + cup_phase_award_items.size()); }
  const AwardItem* GetAwardItem(int id) const;
  // Whether the user took part. A challenge cup that pays without a place counts, and is marked so.
  bool IsPlayMatch();
  int cup_type = 0;
  std::optional<int> target_schedule_value;
  std::optional<int> target_phase_id;
  int phase_ranking = 0;  // 0 when no match was played.
  int rank_group = 0;
  std::vector<AwardItem> cup_award_items;
  std::vector<AwardItem> cup_phase_award_items;
  bool is_win_without_playing = false;

  RECORD(FinishedCupResult,
         FIELDS(cup_type, target_schedule_value, target_phase_id, phase_ranking, rank_group, cup_award_items,
                cup_phase_award_items),
         DERIVED(is_win_without_playing))
};

// A campaign reward reached.
struct GetCampaignItem {
  int cup_campaign_type = 0;
  int achieve_hurdle = 0;
  std::vector<AwardItem> award_items;

  RECORD(GetCampaignItem, FIELDS(cup_campaign_type, achieve_hurdle, award_items))
};

// A cup award that the user received.
struct GetAwardItem {
  int cup_type = 0;
  std::optional<int> target_schedule_value;
  std::optional<int> target_phase_id;
  std::vector<GetItem> get_items;

  RECORD(GetAwardItem, FIELDS(cup_type, target_schedule_value, target_phase_id, get_items))
};
