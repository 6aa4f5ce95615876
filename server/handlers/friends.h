// What other features' handlers need of the friends: another club as the caller sees it, and the union's lent
// footballers.
#pragma once

#include <vector>

#include "api/union_cup_records.h"
#include "core/other_user.h"

namespace server {

class Request;

// With the friendship and the chat room seen from the caller.
OtherUser Seen(Request& request, int other_id);
// The footballers that the members of the caller's union lend.
std::vector<GuildHelper> UnionHelpers(Request& request);
// Those that a union cup match fields: every member's, or those placed by hand in the club's union setting.
std::vector<GuildHelper> UnionCupHelpers(Request& request);

}  // namespace server
