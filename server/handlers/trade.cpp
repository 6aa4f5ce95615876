// Trades between clubs. Nothing proposes one yet, so no club is ever in a running trade or has a notice about one:
// the situation is the club's footballers and its trade tickets.

#include <vector>

#include "masterdata/tables/item_tables.h"
#include "server/handler.h"

namespace server {
namespace {

API_HANDLER(GetTrade) {
  // A trade with another club needs that club to exist; there is no trade with oneself.
  if (const std::optional<int> target = request.OptionalArg("target_user_id")) {
    Require(*target != request.club().id());
    Club other(request.db, *target);
  }
  Club& club = request.club();
  request.Reply("trade", Json());
  request.Reply("friends", Json::Array());
  request.Reply("trade_notify", Json());
  request.Reply("user_footballers", club.Footballers());
  request.Reply("user_item_stacks", club.Items(static_cast<int>(ItemCategoryId::TRADE_TICKET)));
}

}  // namespace
}  // namespace server
