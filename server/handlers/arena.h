// The arena's state on the server, which its commands, its lottery and its rankings share.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "modes/arena/arena_records.h"
#include "platform/base/fields.h"
#include "server/framework/database.h"

struct ArenaClassData;

namespace server {

class Request;

// Refuses a club that has not yet grown into the arena, as its game's locked entry does: what draws, picks, kicks off
// or spends there. What the home and the hubs read of the arena stays open.
void RequireArenaOpen(Request& request);

// The kinds of arena match, as the game numbers them.
enum class ArenaMatchKind { None, League, Promotion, Ranking, Practice };

// A club's place in the arena.
struct ArenaStanding {
  static ArenaStanding Load(Database& db, int user_id);
  void Store(Database& db);
  // Refills the tickets and clears today's record when the day has changed.
  void TurnDay(Database& db);
  std::shared_ptr<ArenaClassData> ClassRow() const;

  int user_id = 0;
  bool known = false;  // Whether the club has entered the arena before.
  int arena_class = 1;
  int league_point = 0;
  int tickets = 0;
  int64_t ticket_day = 0;
  int streak = 0;
  Arena::MatchResult class_result;
  Arena::MatchResult total_result;
  Arena::MatchResult today_result;
  int64_t today_day = 0;
  int last_entry_award_ranking_id = 0;
  std::optional<RankingAwards> entry_awards;
  std::optional<RankingAwards> ranking_awards;  // Of a finished period, until the club has seen them.
  std::shared_ptr<CachedOpponentData> cached;
  int match_ranking_id = 0;  // The ranking period of the match under way.
  int scout_read_schedule_id = 0;
  int scout_schedule_id = 0;  // The lottery schedule that the club last saw.
  int scout_draws = 0;

  RECORD(ArenaStanding, FIELDS(arena_class, league_point, tickets, ticket_day, streak, class_result, total_result,
                               today_result, today_day, last_entry_award_ranking_id, entry_awards, ranking_awards,
                               cached, match_ranking_id, scout_read_schedule_id, scout_schedule_id, scout_draws))
};

// A club's record in one ranking period, and today's results in it (0 lost, 1 drawn, 2 won).
struct ArenaRankingRecord : Arena::RankingMatchResult {
  int point = 0;
  int64_t today_day = 0;
  std::vector<int> today_results;

  RECORD(ArenaRankingRecord, FIELDS(point, today_day, today_results))
};

// Ranking periods by the server's clock; 0 for none.
int OpenRankingId();
// The first period to start after that one (after now for 0).
int NextRankingId(int after);
int BeforeRankingId();
// The clubs that played in the period (in all periods for 0), best first, ranked from 1.
std::vector<ArenaRankingValues> RankingTable(Database& db, int schedule_id);
int RankOf(const std::vector<ArenaRankingValues>& table, int user_id);

// The lottery's part in the arena information and in marking as read.
int ArenaGachaScheduleId(Request& request);
int ArenaScoutBadgeCount(Request& request);
void MarkArenaScoutRead(Request& request, ArenaStanding& standing, int schedule_id);

}  // namespace server
