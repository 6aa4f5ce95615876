// One transaction for each match: issued with the opponent, started, saved, committed with its outcome. The mode that
// finds an opponent issues it; the match commands move it on and refuse a key out of turn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/framework/hooks.h"

struct LeagueMatchCommitReply;
struct OwnedFootballerData;
struct RaidMatchCommitReply;

namespace server {

class Request;
class Club;

struct MatchTransaction {
  enum State { ISSUED, STARTED, SAVED, COMMITTED };
  // How a committed match ended. Only a played or a given-up match counts, for the club or against its opponent: a
  // void one, whose result maintenance refused, and a replaced one, whose rematch was played instead, never count,
  // whatever score they were left with.
  enum Outcome { OPEN, PLAYED, GIVEN_UP, VOID, REPLACED };

  std::string key;
  int user_id = 0;
  std::string mode;       // "career", "raid", "cup", "guild", "friend" or "arena".
  int league_id = 0;      // The league, raid, cup schedule or union-cup day.
  int opponent_type = 0;  // An OpponentType.
  int opponent_id = 0;    // A computer club's id, or a user's.
  int match_point_cost = 0;
  int win_experience = 0;  // For each footballer.
  int lose_experience = 0;
  int draw_experience = 0;
  int state = ISSUED;
  std::optional<int> main_deck_num;
  int user_score = 0;  // As the last report or surrender gave them.
  int opponent_score = 0;
  Outcome outcome = OPEN;  // Until it is committed.
  // When the match was last reported: its start or its half time, stored as each report is. A match left before its
  // end is recorded as played then, not when the next log-in gives it up.
  std::string played_at;
};

// A row of the table of transactions, as every reader of the table takes it.
MatchTransaction ReadTransaction(const SqlRow& row);
// Stores a new transaction for the match against that opponent, and returns its key.
std::string IssueMatchTransaction(Database& db, MatchTransaction transaction);
// The caller's transaction of that key, for a command of that mode: TRANSACTION_NOT_FOUND (20) without one,
// TRANSACTION_ALREADY_COMMITTED (21) once it is committed, INVALID_TRANSACTION_STATE (22) when it is not in `state`.
MatchTransaction RequireMatchTransaction(Request& request, std::string_view mode, int state);
void StoreMatchTransaction(Database& db, const MatchTransaction& transaction);
// Closes the match with that outcome and stores it: the one way to commit a transaction.
void CommitMatchTransaction(Database& db, MatchTransaction& transaction, MatchTransaction::Outcome outcome);
// Gives the match up with the score it has on the board: the opponent leads by one, so that a give-up is always a
// defeat (1:1 becomes 1:2, 2:0 becomes 2:3).
void Forfeit(Database& db, MatchTransaction& transaction);
// The started match of that mode that a request refused for maintenance names, committed as void, so that the next
// log-in gives nothing up and nothing counts it. None when the request names no such match.
std::optional<MatchTransaction> VoidRefusedMatch(Request& request, std::string_view mode);
// Whether a result report is a give-up's forfeit: one that rates no footballers, where a played match rates its team.
bool ReportsGiveUp(const Request& request);
// The outcome of a match that a result report closes: given up for a forfeit's report, played for any other.
MatchTransaction::Outcome ReportedOutcome(const Request& request);
// The started raid's experience for each footballer, by outcome, in the start command's reply.
void ReplyRaidExperience(Request& request);
// Adds the experience that the report's "experiences" give each footballer, and returns them grown. A report counts
// each footballer of the club once, a line-up's worth of them at most, and none for more than the match's high grade
// gives, whatever the game sent.
std::vector<OwnedFootballerData> GrowReportedFootballers(Request& request, const MatchTransaction& transaction);
// A footballer's match experience, raised by the club's experience ticket while its boost runs.
int WithExperienceBoost(const Club& club, int experience);

// A league or raid match has been committed with its final score. The career advances its league or raid here and
// fills the reply, which starts as the record's defaults: nulls, and no footballer.
using OnLeagueMatchCommitted =
    Hook<struct LeagueMatchCommitted, Request&, const MatchTransaction&, LeagueMatchCommitReply&>;
using OnRaidMatchCommitted = Hook<struct RaidMatchCommitted, Request&, const MatchTransaction&, RaidMatchCommitReply&>;
// A cup match has been committed with its final score. The cup moves both clubs' standings here and replies with the
// player's new one.
using OnCupMatchCommitted = Hook<struct CupMatchCommitted, Request&, const MatchTransaction&>;
// A cup match is about to kick off: the cup refuses it when its phase's matches are all played or under way.
using OnCupMatchKickOff = Hook<struct CupMatchKickOff, Request&, const MatchTransaction&>;
// Replies with the commit's records.
void ReplyCommit(Request& request, const LeagueMatchCommitReply& reply);
void ReplyCommit(Request& request, const RaidMatchCommitReply& reply);

}  // namespace server
