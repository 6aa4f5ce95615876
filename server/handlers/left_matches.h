// What the log-in's reply says of the matches that the club left before their end, which each mode settles there.
#pragma once

#include <optional>
#include <vector>

#include "core/award_item.h"

namespace server {

class Request;
struct MatchTransaction;

// Adds the settled match to the log-in's "left_matches": as it was left (its first half's score, where the mode
// reported one) and as it now counts, with what it cost: its match points, an arena match the tickets paid for its
// opponents; and what settling it brought.
void TellLeftMatch(Request& request, const MatchTransaction& settled, std::optional<int> left_user_score,
                   std::optional<int> left_opponent_score, int arena_ticket_cost = 0,
                   std::vector<AwardItem> brought = {});

}  // namespace server
