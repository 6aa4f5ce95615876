// Matches that the server computes, half by half, for the line-up that the command sends. The modes charge, count and
// reward them as their own matches.
#pragma once

#include <vector>

#include "model/owned_footballer_data.h"

namespace server {

class Request;
struct MatchTransaction;

// Plays the transaction's first half, replies with it, and takes its score into the transaction, which the caller
// stores.
void PlayFirstHalfOnServer(Request& request, MatchTransaction& transaction);

struct SecondHalf {
  std::vector<OwnedFootballerData> grown;  // Each footballer whom the match grew, as it now is.
  int user_possession = 0;                 // Each side's chances of the whole match.
  int opponent_possession = 0;
};
// Plays the second half of the transaction's match, replies with the whole match, grows the footballers by what it
// gave them, and takes the final score into the transaction, which the caller stores.
SecondHalf PlaySecondHalfOnServer(Request& request, MatchTransaction& transaction);
// The second half of a mode's match that the server may compute: with `on_server`, as PlaySecondHalfOnServer; else the
// game's report gives the final score, each side's chances and the experience, and the footballers grow by it.
SecondHalf TakeSecondHalf(Request& request, MatchTransaction& transaction, bool on_server);

}  // namespace server
