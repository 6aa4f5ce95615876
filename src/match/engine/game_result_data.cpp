/*
 * Turns a GameResult into the record exchanged with the server and back. Both directions go
 * through the helpers, which convert between fixed arrays and lists and between chances and their
 * records. Loading checks the parts it cannot do without first and only then writes, so a refused
 * reply leaves the match as it was. The chances must already exist, because loading fills them and
 * creates none.
 */
#include "match/engine/game_result_data.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

template <class T, size_t N>
std::vector<T> ListOf(const std::array<T, N>& values) {
  return {values.begin(), values.end()};
}

// An absent list leaves the values as they are.
template <class T, size_t N>
void Take(const std::vector<T>& list, std::array<T, N>& values) {
  if (list.empty()) return;
  // Zeroing first keeps old entries from outliving a shorter list: three minutes put into ten
  // slots leave seven zeros. Entries beyond the array are dropped.
  values = {};
  std::copy_n(list.begin(), std::min(list.size(), N), values.begin());
}

std::vector<FinishPatternData> RecordsOf(const GameResult::Chances& chances) {
  std::vector<FinishPatternData> records;
  for (const auto& chance : chances) {
    // Empty places are skipped, so a half without chances gives an empty list, and a gap moves
    // later records forward.
    if (chance) records.push_back(chance->GetFinishPatternData());
  }
  return records;
}

bool CanLoad(const std::vector<FinishPatternData>& records, const GameResult::Chances& chances) {
  for (size_t i = 0; i < chances.size(); ++i) {
    // The index is checked before the record is read. Records beyond the number of chances are
    // ignored.
    if (!chances[i] || i >= records.size() || !records[i].IsWellFormed()) return false;
  }
  return true;
}

// Call it only once CanLoad has agreed: neither the pointers nor the length are checked here. The
// array is const, yet the chances it points to are changed.
void Load(const std::vector<FinishPatternData>& records, const GameResult::Chances& chances) {
  for (size_t i = 0; i < chances.size(); ++i) chances[i]->LoadFinishPatternData(records[i]);
}

// Goes by the minute alone: 44 belongs to the first half, 45 to the second. Unused slots hold 0
// and so do not count.
int SecondHalfGoals(const GameResult::ByGoal& minutes) {
  return static_cast<int>(
      std::ranges::count_if(minutes, [](int minute) { return minute >= GameResult::kHalfMinutes; }));
}

}  // namespace

GameResultData GameResult::GetGameResultData() const {
  // The initialisers have to keep the order in which GameResultData declares its members.
  return {
      .player_team_ratings = ListOf(playerTeamRatings),
      .opposing_team_ratings = ListOf(opposingTeamRatings),
      .user_rating_list = userRatingList,
      .opposing_rating_list = opposingRatingList,
      .player_team_first_half_energys = ListOf(playerTeamFirstHalfEnergys),
      .opposing_team_first_half_energys = ListOf(opposingTeamFirstHalfEnergys),
      .player_team_second_half_energys = ListOf(playerTeamSecondHalfEnergys),
      .opposing_team_second_half_energys = ListOf(opposingTeamSecondHalfEnergys),
      .player_team_score = playerTeamScore,
      .opposing_team_score = opposingTeamScore,
      .player_team_score_in_cutscenes = playerTeamScoreInCutScenes,
      .opposing_team_score_in_cutscenes = opposingTeamScoreInCutScenes,
      .firsthalf_results = RecordsOf(FirstHalfResults),
      .secondhalf_results = RecordsOf(SecondHalfResults),
      .player_team_scored_time = ListOf(playerTeamScoredTime),
      .opposing_team_scored_time = ListOf(opposingTeamScoredTime),
      .player_team_scored_player = ListOf(playerTeamScoredPlayer),
      .opposing_team_scored_player = ListOf(opposingTeamScoredPlayer),
      .player_teams_scoreres_list = playerTeamsScoreresList,
      .opposing_teams_scoreres_list = opposingTeamsScoreresList,
      .player_evaluating_direction = playerEvaluatingDirection,
      .opponent_evaluating_direction = opponentEvaluatingDirection,
      .new_formation_id = newFormationId,
      .is_victory = isVictory,
      .is_cup_not_open = isCupNotOpen,
      .result = result,
      .player_stats = playerStats,
      .opposing_stats = opposingStats,
  };
}

bool GameResult::LoadGameResultData(bool is_2nd_half, const GameResultData& data) {
  const auto& own_energies = is_2nd_half ? data.player_team_second_half_energys : data.player_team_first_half_energys;
  const auto& other_energies =
      is_2nd_half ? data.opposing_team_second_half_energys : data.opposing_team_first_half_energys;
  if (std::ssize(own_energies) < kMemberSlots || std::ssize(other_energies) < kMemberSlots) return false;
  // A second-half reply has to carry the first half's records too, as both are loaded again.
  if (!CanLoad(data.firsthalf_results, FirstHalfResults)) return false;
  if (is_2nd_half && !CanLoad(data.secondhalf_results, SecondHalfResults)) return false;

  Take(data.player_team_ratings, playerTeamRatings);
  Take(data.opposing_team_ratings, opposingTeamRatings);
  // Assigned directly, not through Take, so an absent list replaces the one held.
  userRatingList = data.user_rating_list;
  opposingRatingList = data.opposing_rating_list;
  Load(data.firsthalf_results, FirstHalfResults);
  if (is_2nd_half) Load(data.secondhalf_results, SecondHalfResults);
  Take(data.player_team_scored_time, playerTeamScoredTime);
  Take(data.opposing_team_scored_time, opposingTeamScoredTime);
  Take(data.player_team_scored_player, playerTeamScoredPlayer);
  Take(data.opposing_team_scored_player, opposingTeamScoredPlayer);
  playerTeamsScoreresList = data.player_teams_scoreres_list;
  opposingTeamsScoreresList = data.opposing_teams_scoreres_list;
  playerEvaluatingDirection = data.player_evaluating_direction;
  opponentEvaluatingDirection = data.opponent_evaluating_direction;
  newFormationId = data.new_formation_id;
  isVictory = data.is_victory;
  isCupNotOpen = data.is_cup_not_open;
  result = data.result;
  playerStats = data.player_stats;
  opposingStats = data.opposing_stats;
  Take(own_energies, is_2nd_half ? playerTeamSecondHalfEnergys : playerTeamFirstHalfEnergys);
  Take(other_energies, is_2nd_half ? opposingTeamSecondHalfEnergys : opposingTeamFirstHalfEnergys);

  // The start reply may already hold the whole match; its later goals must not show at half time.
  playerTeamScoreInCutScenes = is_2nd_half ? playerTeamScore : 0;
  // Both shown scores are set before the scores below are replaced: after a first half of 1-0, the
  // second starts out showing 1-0 even if the reply ends 3-2.
  opposingTeamScoreInCutScenes = is_2nd_half ? opposingTeamScore : 0;
  // Uses the minutes taken above, so it must come after them. With a total of 3 and goals at 12,
  // 50 and 80, the first half gets 3 - 2 = 1.
  playerTeamScore = data.player_team_score - (is_2nd_half ? 0 : SecondHalfGoals(playerTeamScoredTime));
  opposingTeamScore = data.opposing_team_score - (is_2nd_half ? 0 : SecondHalfGoals(opposingTeamScoredTime));
  return true;
}
