// What other features' handlers need of the friends: another club as the caller sees it, and the union's lent
// footballers.
#pragma once

#include <vector>

#include "api/union_cup_records.h"
#include "core/other_user.h"

namespace server {

class Database;
class Request;

// With the friendship and the chat room seen from the caller; noted as shown to the caller, whose game may then ask it
// to be a friend.
OtherUser Seen(Request& request, int other_id);
bool AreFriends(Database& db, int a, int b);
// The footballers that the members of the caller's union lend.
std::vector<GuildHelper> UnionHelpers(Request& request);
// Those that a union cup match fields: every member's, or those placed by hand in the club's union setting.
std::vector<GuildHelper> UnionCupHelpers(Request& request);

}  // namespace server
