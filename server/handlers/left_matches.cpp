/*
 * Turns a match that is already settled into one record and appends it to the reply's
 * "left_matches". The scores at the moment of leaving come from the caller, because the
 * transaction holds the settled ones by now. The opponent's name and a guild match's union points
 * are looked up here in the club's record or the master tables.
 */
#include "server/handlers/left_matches.h"

#include <utility>

#include "api/left_match_records.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "model/opponent_type.h"
#include "server/handler.h"
#include "server/handlers/match_transactions.h"

namespace server {
namespace {

// The opponent's name as the content gives it, for a game that does not hold that table yet.
std::string OpponentName(Request& request, const MatchTransaction& match) {
  // Checked before the mode, since another user's club can only be named from its own record and
  // not from a master table.
  if (match.opponent_type == static_cast<int>(OpponentType::UserTeam))
    return Club(request.db, match.opponent_id).user.club_name;
  // A raid's opponent is found by the league id, not by the opponent id.
  if (match.mode == "raid") {
    const auto raid = CareerRaidsDataManager::Get(match.league_id);
    return raid ? raid->club_name : std::string();
  }
  // Arena clubs have a table of their own, so an id must be looked up in the table of its mode.
  const std::shared_ptr<NpcClubData> npc = match.mode == "arena" ? ArenaNpcClubDataManager::Get(match.opponent_id)
                                                                 : NpcClubDataManager::Get(match.opponent_id);
  return npc ? npc->club_name : std::string();
}

}  // namespace

void TellLeftMatch(Request& request, const MatchTransaction& settled, std::optional<int> left_user_score,
                   std::optional<int> left_opponent_score, int arena_ticket_cost, std::vector<AwardItem> brought) {
  // For example, a career match left at 1-0 and then forfeited has left scores 1 and 0, settled
  // scores 1 and 2, and given_up 1.
  LeftMatch left{.mode = settled.mode,
                 .league_id = settled.league_id,
                 .opponent_type = settled.opponent_type,
                 .opponent_id = settled.opponent_id,
                 .left_user_score = left_user_score,
                 .left_opponent_score = left_opponent_score,
                 .user_score = settled.user_score,
                 .opponent_score = settled.opponent_score,
                 .given_up = settled.outcome == MatchTransaction::GIVEN_UP ? 1 : 0,
                 .match_point_cost = settled.match_point_cost,
                 .arena_ticket_cost = arena_ticket_cost,
                 .brought = std::move(brought)};
  left.opponent_name = OpponentName(request, settled);
  if (settled.mode == "guild") {
    // Without a schedule row the cost keeps the record's default.
    if (const auto cup = GuildCupSchedulesDataManager::Get(settled.league_id))
      left.union_point_cost = cup->guild_point_cost;
  }
  request.reply["left_matches"].Add(platform::ToJson(left));
}

}  // namespace server
