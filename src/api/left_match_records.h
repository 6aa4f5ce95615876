// A match that the club left before its end, because the game was closed or the server stopped, as the next log-in
// settles it. The log-in's reply lists each under "left_matches", so that the start can tell the player what became of
// it and what it cost.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "platform/base/fields.h"

struct LeftMatch {
  std::string mode;       // "career", "raid", "cup", "guild" (the union cup) or "arena".
  int league_id = 0;      // The league, the raid, the cup schedule or the union cup's.
  int opponent_type = 0;  // An OpponentType: a computer club (1) or another club (2).
  int opponent_id = 0;
  std::string opponent_name;  // As the content names a computer club, where the game may hold its own translation.
  // The score when it was left, where the mode had reported one.
  std::optional<int> left_user_score;
  std::optional<int> left_opponent_score;
  // The score it counts with: its saved result, or a give-up's defeat.
  int user_score = 0;
  int opponent_score = 0;
  int given_up = 0;
  int match_point_cost = 0;   // What its kick-off cost, which stays spent.
  int union_point_cost = 0;   // A union cup match's kick-off is paid in union points.
  int arena_ticket_cost = 0;  // An arena league or ranking match's opponents are paid for in arena tickets.
  // What settling it brought, as its result's windows would have shown: a won match's drop, a finished league's and
  // its area's prizes, a boss's awards.
  std::vector<AwardItem> brought;

  RECORD(LeftMatch,
         FIELDS(mode, league_id, opponent_type, opponent_id, opponent_name, left_user_score, left_opponent_score,
                user_score, opponent_score, given_up, match_point_cost, union_point_cost, arena_ticket_cost, brought))
};
