/*
 * Works out the coach's mark for the user from the finished match, adding to whatever the game
 * result already holds. The constructor reads the point values from the match constants; Grading
 * then goes through the bonuses for few chances, the last chance, penalties given away and goals
 * by substitutes. The table row for the goal difference comes last, because its limits have to
 * hold for the sum of all the others.
 */
#include "match/engine/coach_evaluation_grading.h"

#include <algorithm>
#include <utility>

#include "masterdata/tables/match_stats_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_result.h"
#include "match/engine/match_constants.h"
#include "model/player.h"
#include "model/team.h"

CoachEvaluationGrading::CoachEvaluationGrading(int player_chance)
    : m_playerChanceNum(player_chance),
      m_resultChance{
          MatchConstantFloat("RESULT_1_CHANCE_POINT_COACH"), MatchConstantFloat("RESULT_2_CHANCE_POINT_COACH"),
          MatchConstantFloat("RESULT_3_CHANCE_POINT_COACH"), MatchConstantFloat("RESULT_4_CHANCE_POINT_COACH")},
      m_resultLastGoalWin(MatchConstantFloat("RESULT_LASTGOALWIN_POINT_COACH")),
      m_resultLastGoalDraw(MatchConstantFloat("RESULT_LASTGOALDRAW_POINT_COACH")),
      m_resultLastClear(MatchConstantFloat("RESULT_LASTCLEAR_POINT_COACH")),
      m_resultLastSave(MatchConstantFloat("RESULT_LASTSAVE_POINT_COACH")),
      m_resultChangePlayerGoal(MatchConstantFloat("RESULT_CHANGEPLAYERGOAL_POINT_COACH")),
      m_resultChangePlayerWinningGoal(MatchConstantFloat("RESULT_CHANGEPLAYERWINNINGGOAL_POINT_COACH")),
      m_resultChangePlayerGivePK(MatchConstantFloat("RESULT_CHANGEPLAYERGIVEPK_POINT_COACH")) {}

void CoachEvaluationGrading::Grading(GameResult& game_result, const Ref<Team>& player_team) const {
  // Without a team the mark stays as it was, and the table's limits are not applied either.
  if (!player_team) return;
  float& mark = game_result.playerEvaluatingDirection;
  const bool won = game_result.result == GameResult::Result::WIN;
  // A win with 3 chances takes entry 2. With no chance, or with 5 or more, there is no bonus,
  // which also keeps the index within the four entries.
  if (won && m_playerChanceNum >= 1 && m_playerChanceNum < HALF_CHANCE_NUM)
    mark += m_resultChance[m_playerChanceNum - 1];
  // The slot of the last chance may be empty, and then there is nothing to grade.
  if (const auto& last = game_result.SecondHalfResults[HALF_LAST_CHANCE_OFFSET]) {
    GradeLastChance(game_result, *last, *player_team);
  }
  if (game_result.result == GameResult::Result::Loss) {
    // Either side's fouls count.
    for (const auto& chance : game_result.SecondHalfResults) {
      if (chance && chance->m_ChanceResultLog.m_PKFoul != 0) mark += m_resultChangePlayerGivePK;
    }
  }
  // Only for a win, because the winning goal is looked up by the opponents' score and needs a goal
  // beyond it.
  if (won) GradeSubstitutesGoals(game_result, *player_team);
  // As for the footballers, a gap beyond the table's ten goals counts as ten.
  const int gap = std::clamp(game_result.GoalDifference(true), -kMaxGoalDifference, kMaxGoalDifference);
  if (const auto row = MatchStatsCoachResultDataManager::GetGradeFromResult(gap)) {
    // A mark of 5 with an add_value of 2 and limits of 0 and 6 ends at 6. Without a row the mark
    // keeps its bonuses unlimited.
    mark = std::min(std::max(mark + row->add_value, row->min), row->max);
  }
}

void CoachEvaluationGrading::GradeLastChance(GameResult& result, const FinishPattern& chance,
                                             const Team& player_team) const {
  using Result = FinishPattern::Result;
  float& mark = result.playerEvaluatingDirection;
  // The final difference, with a goal from this last chance already in it.
  const int lead = result.GoalDifference(true);
  // A member id that finds nobody, such as 0, does not count as the user's.
  const auto is_users = [&](int member_id) {
    const Ref<Player> member = chance.GetPlayerData(member_id);
    return member && member->mHisTeam == &player_team;
  };
  const bool users_shot = is_users(chance.m_ShooterID);
  // From 1-1, a goal in the last chance makes the lead 1 and earns the points for a win; from 0-1
  // it makes the lead 0 and earns those for a draw. Any other lead earns nothing.
  const float for_goal = lead == MINIMUM_SCORE_DEFFERENCE ? m_resultLastGoalWin : lead == 0 ? m_resultLastGoalDraw : 0;
  if (chance.m_LevelOfSuccess == Result::Goaled && users_shot) mark += for_goal;
  if (chance.m_Result_PK == Result::Goaled && is_users(chance.m_Shooter_PKID)) mark += for_goal;

  // What follows pays only at a final lead of exactly one goal.
  if (lead != MINIMUM_SCORE_DEFFERENCE) return;
  if (chance.m_LevelOfSuccess == Result::ShotFailed && users_shot) mark += m_resultLastClear;
  if (chance.m_LevelOfSuccess == Result::ShotSaved ? users_shot : chance.m_Result_PK == Result::ShotSaved) {
    mark += m_resultLastSave;
  }
}

void CoachEvaluationGrading::GradeSubstitutesGoals(GameResult& result, const Team& player_team) const {
  // The goals are listed in order: in a 3-1 win index 1 is the second goal, the first that the
  // opponents did not match.
  int match_winner_id = result.playerTeamScoredPlayer.at(result.opposingTeamScore);
  for (const int scorer_id : result.playerTeamScoredPlayer) {
    const Ref<Player> scorer = player_team.SearchPlayerData(scorer_id);
    // Scorers who are not found in the user's team are passed over, as are those who started the
    // match.
    if (!scorer || scorer->IsStartingMember()) continue;
    if (scorer_id == match_winner_id) {
      result.playerEvaluatingDirection += m_resultChangePlayerWinningGoal;
      // Ends the search for the winner, so the larger bonus is paid once. A substitute with two
      // goals, one of them the winner, gets that bonus once and the plain one below twice.
      match_winner_id = 0;
    }
    result.playerEvaluatingDirection += m_resultChangePlayerGoal;
  }
}
