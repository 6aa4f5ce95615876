// What the club house's handlers share with the other handlers that change footballers.
#pragma once

namespace server {

class Request;

// The footballers of the squad, in "user_footballers": what a change to one of them answers.
void ReplySquad(Request& request);

}  // namespace server
