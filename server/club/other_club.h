// Another club as lists and matches show it to a player.
#pragma once

#include "core/other_user.h"
#include "model/opponent_data.h"

namespace server {

class Club;
class Database;
class Request;

// Everything but what depends on who looks: friendship, trade and teacher states stay 0 for the caller to fill.
OtherUser DescribeClub(const Club& club);
// The calling club in a list of its own reply (its union's members, its room's): the request is play, so its last
// play is now, not the request before it.
OtherUser DescribeCaller(const Club& club);
// The edition that the club's game last logged in with; this client's for a club that never logged in.
int ClientEditionOf(const Club& club);
// A club that a reply shows to the caller, in a list, a search, a ranking or as an opponent: the caller's game may
// then ask it to be a friend, which a club that no screen of the caller showed cannot be asked.
void NoteShown(Request& request, int other_id);
void NoteShown(Database& db, int viewer_id, int other_id);
bool WasShown(Database& db, int viewer_id, int other_id);
// A union that a reply shows to a club outside it, in a search's results, its applications, the invitations it
// received or the union cup's ranking: the club's game may then open the union's window, whose members, cup standing
// and log show clubs too, and its trophy room. Union ids run in order, and a union that no screen showed is answered as
// one that does not exist.
void NoteShownGuild(Database& db, int viewer_id, int guild_id);
bool WasShownGuild(Database& db, int viewer_id, int guild_id);
// The club described, and noted as shown to the caller.
OtherUser ShownClub(Request& request, const Club& club);
// The club as a match opponent, described as `seen`: its main deck and the footballers whom the deck fields or benches.
Opponent MatchOpponent(const Club& club, OtherUser seen);

}  // namespace server
