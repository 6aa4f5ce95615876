// What other features' handlers need of the friends: another club as the caller sees it.
#pragma once

#include "core/other_user.h"

namespace server {

class Request;

// With the friendship and the chat room seen from the caller.
OtherUser Seen(Request& request, int other_id);

}  // namespace server
