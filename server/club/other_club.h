// Another club as lists and matches show it to a player.
#pragma once

#include "core/other_user.h"
#include "model/opponent_data.h"

namespace server {

class Club;

// Everything but what depends on who looks: friendship, trade and teacher states stay 0 for the caller to fill.
OtherUser DescribeClub(const Club& club);
// The edition that the club's game last logged in with; this client's for a club that never logged in.
int ClientEditionOf(const Club& club);
// The club as a match opponent, described as `seen`: its main deck and the footballers whom the deck fields or benches.
Opponent MatchOpponent(const Club& club, OtherUser seen);

}  // namespace server
