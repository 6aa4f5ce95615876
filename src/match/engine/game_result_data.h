/*
 * Holds the plain data of a match result for the exchange with the server. GameResult fills it in
 * GetGameResultData and reads it in LoadGameResultData, turning its fixed arrays into lists here
 * and back again. It has no logic of its own; what a reply must contain is checked by the loader.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "match/engine/finish_pattern_data.h"
#include "match/engine/game_result.h"
#include "platform/base/fields.h"

// A GameResult as the server sends it, under "match_result_data".
struct GameResultData {
  std::vector<float> player_team_ratings;
  std::vector<float> opposing_team_ratings;
  RatingList user_rating_list;
  RatingList opposing_rating_list;
  // By member slot. The half being loaded needs all 18 for both sides, or the reply is refused;
  // the other half's are not read.
  std::vector<float> player_team_first_half_energys;
  std::vector<float> opposing_team_first_half_energys;
  std::vector<float> player_team_second_half_energys;
  std::vector<float> opposing_team_second_half_energys;
  // May be the whole match's total even in a first-half reply; loading then takes off the later
  // goals.
  int player_team_score = 0;
  int opposing_team_score = 0;
  // Sent along but not read on loading, which works out the shown goals itself.
  int player_team_score_in_cutscenes = 0;
  int opposing_team_score_in_cutscenes = 0;
  std::vector<FinishPatternData> firsthalf_results;
  std::vector<FinishPatternData> secondhalf_results;
  std::vector<int> player_team_scored_time;
  std::vector<int> opposing_team_scored_time;
  std::vector<int> player_team_scored_player;
  std::vector<int> opposing_team_scored_player;
  // One entry for each goal added, without the zero padding of the lists above.
  std::vector<int64_t> player_teams_scoreres_list;
  std::vector<int64_t> opposing_teams_scoreres_list;
  float player_evaluating_direction = 0;
  float opponent_evaluating_direction = 0;
  int new_formation_id = 0;
  bool is_victory = false;
  bool is_cup_not_open = false;
  GameResult::Result result{};
  GameResult::TeamStats player_stats;
  GameResult::TeamStats opposing_stats;

  // A new field has to be named here too.
  RECORD(GameResultData,
         FIELDS(player_team_ratings, opposing_team_ratings, user_rating_list, opposing_rating_list,
                player_team_first_half_energys, opposing_team_first_half_energys, player_team_second_half_energys,
                opposing_team_second_half_energys, player_team_score, opposing_team_score,
                player_team_score_in_cutscenes, opposing_team_score_in_cutscenes, firsthalf_results, secondhalf_results,
                player_team_scored_time, opposing_team_scored_time, player_team_scored_player,
                opposing_team_scored_player, player_teams_scoreres_list, opposing_teams_scoreres_list,
                player_evaluating_direction, opponent_evaluating_direction, new_formation_id, is_victory,
                is_cup_not_open, result, player_stats, opposing_stats))
};
