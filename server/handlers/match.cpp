// The road of a match on the server: its transaction, the starts that charge for it, the saves that grow the
// footballers, and the commits that close it. The server trusts the client's report of a match it computed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "api/match_commit_records.h"
#include "core/reply_records.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "match/engine/match_records.h"
#include "match/engine/player_evaluation_grading.h"
#include "model/team_define.h"
#include "platform/base/random.h"
#include "server/handler.h"
#include "server/handlers/left_matches.h"
#include "server/handlers/match_transactions.h"

namespace server {

void ReplyCommit(Request& request, const LeagueMatchCommitReply& reply) {
  request.ReplyRecord(reply.commit);
  request.ReplyRecord(reply.standing);
  request.ReplyRecord(reply.result);
}

void ReplyCommit(Request& request, const RaidMatchCommitReply& reply) {
  request.ReplyRecord(reply.commit);
  request.ReplyRecord(reply.areas);
  request.ReplyRecord(reply.result);
}

SCHEMA(
    "CREATE TABLE IF NOT EXISTS match_transactions (transaction_key TEXT PRIMARY KEY, user_id INTEGER, mode TEXT, "
    "league_id INTEGER, opponent_type INTEGER, opponent_id INTEGER, match_point_cost INTEGER, win_experience INTEGER, "
    "lose_experience INTEGER, draw_experience INTEGER, state INTEGER, main_deck_num INTEGER, user_score INTEGER, "
    "opponent_score INTEGER, outcome INTEGER NOT NULL DEFAULT 0, played_at TEXT)");

namespace {

std::string NewKey() {
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(platform::Random::Bits()));
  return key;
}

// The supporters that a match brings the club, by its outcome.
int SupportersFor(int user_score, int opponent_score) {
  if (user_score > opponent_score) return Constant("MATCH_SUPPORTER_WIN");
  return user_score == opponent_score ? Constant("MATCH_SUPPORTER_DRAW") : Constant("MATCH_SUPPORTER_LOSE");
}

void TakeReportedScore(const Request& request, MatchTransaction& transaction) {
  transaction.user_score = request.Arg("user_score");
  transaction.opponent_score = request.Arg("opponent_score");
}

void Start(Request& request, std::string_view mode) {
  MatchTransaction transaction = RequireMatchTransaction(request, mode, MatchTransaction::ISSUED);
  if (mode == "cup") OnCupMatchKickOff::Run(request, transaction);
  request.club().SpendMatchPoints(transaction.match_point_cost);
  transaction.main_deck_num = request.OptionalArg("main_deck_num");
  TakeReportedScore(request, transaction);
  transaction.state = MatchTransaction::STARTED;
  StoreMatchTransaction(request.db, transaction);
}

// The provisional save: the report's experience goes to the footballers, and the result screens get them grown.
void SaveDummy(Request& request, std::string_view mode) {
  MatchTransaction transaction = RequireMatchTransaction(request, mode, MatchTransaction::STARTED);
  TakeReportedScore(request, transaction);
  Club& club = request.club();
  const std::vector<OwnedFootballerData> grown = GrowReportedFootballers(request, transaction);
  club.AddSupporters(SupportersFor(transaction.user_score, transaction.opponent_score));
  transaction.state = MatchTransaction::SAVED;
  StoreMatchTransaction(request.db, transaction);
  request.Reply("user_item_stacks", club.Items());
  request.Reply("user_footballers", grown);
}

// The commit, or a surrender straight after the start or the save.
MatchTransaction Commit(Request& request, std::string_view mode) {
  const bool surrender = request.OptionalArg("surrender_flag") == 1;
  MatchTransaction transaction = RequireMatchTransaction(request, mode, surrender ? -1 : MatchTransaction::SAVED);
  Require(transaction.state != MatchTransaction::ISSUED, StatusCode::INVALID_TRANSACTION_STATE);
  if (surrender) {
    transaction.user_score = request.Arg("surrender_user_score");
    transaction.opponent_score = request.Arg("surrender_opponent_score");
  }
  CommitMatchTransaction(request.db, transaction, surrender ? MatchTransaction::GIVEN_UP : MatchTransaction::PLAYED);
  return transaction;
}

API_HANDLER(StartCareerMatch) { Start(request, "career"); }

API_HANDLER(StartCareerRaidMatch) {
  Start(request, "raid");
  ReplyRaidExperience(request);
}

API_HANDLER(SaveDummyCareerMatch) { SaveDummy(request, "career"); }

API_HANDLER(SaveDummyRaidMatch) { SaveDummy(request, "raid"); }

API_HANDLER(SaveCareerMatch) {
  LeagueMatchCommitReply reply;
  OnLeagueMatchCommitted::Run(request, Commit(request, "career"), reply);
  ReplyCommit(request, reply);
}

API_HANDLER(SaveCareerRaidMatch) {
  RaidMatchCommitReply reply;
  OnRaidMatchCommitted::Run(request, Commit(request, "raid"), reply);
  ReplyCommit(request, reply);
}

API_HANDLER(StartCupMatch) {
  Start(request, "cup");
  request.Reply("regulation_check", Json::Array());
}

// A cup match has no provisional save: its save commits it, and the cup's standings move at once.
API_HANDLER(SaveCupMatch) {
  MatchTransaction transaction = RequireMatchTransaction(request, "cup", MatchTransaction::STARTED);
  TakeReportedScore(request, transaction);
  Club& club = request.club();
  const std::vector<OwnedFootballerData> grown = GrowReportedFootballers(request, transaction);
  club.AddSupporters(SupportersFor(transaction.user_score, transaction.opponent_score));
  CommitMatchTransaction(request.db, transaction, ReportedOutcome(request));
  OnCupMatchCommitted::Run(request, transaction);
  request.Reply("user_footballers", grown);
  request.Reply("result_drop_items", Json());
  request.Reply("regulation_check", Json::Array());
}

API_HANDLER(GiveUpCupMatch) {
  MatchTransaction transaction = RequireMatchTransaction(request, "cup", -1);
  Require(transaction.state != MatchTransaction::ISSUED, StatusCode::INVALID_TRANSACTION_STATE);
  Forfeit(request.db, transaction);
  OnCupMatchCommitted::Run(request, transaction);
  request.Reply("result_drop_items", Json());
}

// A career or raid match that the game left unfinished is settled when the game starts again, so that its match
// points are never spent on nothing and a kill never undoes a defeat. One that was saved, because the game was closed
// on its result, is committed with its saved score: the result is neither lost nor played again. One that was only
// started, because the game or the server stopped in its first half or at half time, is given up with the first
// half's score, as a give-up at half time would have been. A new club's guided first match is the exception: cut
// off before its result, it is void with its match points back, and the guide leads the club to play it again, since
// a lesson lost to a closed window teaches nothing and settling it would end the lesson on a defeat. A log-in that
// only renews the session leaves all of them to the commands that the game will send.
HOOK(OnLogin, Request& request) {
  if (request.OptionalArg("is_relogin").has_value()) return;
  const std::vector<SqlRow> left = request.db.Rows(
      "SELECT * FROM match_transactions WHERE user_id = ? AND mode IN ('career', 'raid') AND state IN (?, ?) "
      "ORDER BY rowid",
      request.club().id(), static_cast<int>(MatchTransaction::STARTED), static_cast<int>(MatchTransaction::SAVED));
  for (const SqlRow& row : left) {
    MatchTransaction transaction = ReadTransaction(row);
    const int left_user_score = transaction.user_score, left_opponent_score = transaction.opponent_score;
    if (transaction.state == MatchTransaction::STARTED && transaction.mode == "career" &&
        !request.club().HasReached("V260_TUTORIAL_STATUS_MATCH_END")) {
      CommitMatchTransaction(request.db, transaction, MatchTransaction::VOID);
      request.club().ReturnMatchPoints(transaction.match_point_cost);
      request.club().Save();
      continue;
    }
    if (transaction.state == MatchTransaction::STARTED) {
      Forfeit(request.db, transaction);
    } else {
      CommitMatchTransaction(request.db, transaction, MatchTransaction::PLAYED);
    }
    // What the commit would have answered stays out of the log-in's reply, but for what it brought, which the
    // start tells with the match: all that the settling granted, whichever rule granted it.
    Club::Tally tally(request.club());
    try {
      if (transaction.mode == "career") {
        LeagueMatchCommitReply unsent;
        OnLeagueMatchCommitted::Run(request, transaction, unsent);
      } else {
        RaidMatchCommitReply unsent;
        OnRaidMatchCommitted::Run(request, transaction, unsent);
      }
    } catch (const Refusal&) {
      // An event area that has closed meanwhile takes no result: the match counts for the footballers only.
    }
    std::vector<AwardItem> brought = tally.granted();
    TellLeftMatch(request, transaction, left_user_score, left_opponent_score, 0, std::move(brought));
  }
}

// A half time or a result that maintenance refused before the provisional save never reached the league or the boss,
// through no doing of the club: its match is void rather than given up at the next log-in, and the match points of its
// kick-off come back, so that the club plays it again for what it had paid. A give-up is a commit, which the next
// log-in settles as the defeat that the club chose; a result refused after the save is committed with its score.
HOOK(OnMaintenanceRefusal, Request& request) {
  using Network::Command;
  const bool league =
      request.command == Command::SaveDummyCareerMatch || request.command == Command::SaveDummyCareerMatchServer;
  const bool raid =
      request.command == Command::SaveDummyRaidMatch || request.command == Command::SaveDummyRaidMatchServer;
  if (!league && !raid) return;
  if (const auto voided = VoidRefusedMatch(request, league ? "career" : "raid")) {
    request.club().ReturnMatchPoints(voided->match_point_cost);
    request.club().Save();
  }
}

// Issues a match for the newest club without finding it an opponent: "match-transaction career 1 1 25 3" is a league
// match against computer club 25 for 3 match points. Answers the key.
CONTROL("match-transaction", "MODE LEAGUE OPPONENT_TYPE OPPONENT_ID COST") {
  MatchTransaction transaction{.user_id = Club::Newest(control.db).id(),
                               .mode = control.Word(0),
                               .league_id = control.Number(1),
                               .opponent_type = control.Number(2),
                               .opponent_id = control.Number(3),
                               .match_point_cost = control.Number(4)};
  // A league match gives its footballers what the league's does.
  if (const auto league = CareerLeaguesDataManager::Get(transaction.league_id);
      league && transaction.mode == "career") {
    transaction.win_experience = league->award_win_footballer_exp;
    transaction.lose_experience = league->award_lose_footballer_exp;
    transaction.draw_experience = league->award_draw_footballer_exp;
  }
  control.answer = IssueMatchTransaction(control.db, transaction);
}

constexpr const char* kOutcomeNames[] = {"open", "played", "given-up", "void", "replaced"};

// "match-outcome KEY" answers how that match ended: open, played, given-up, void or replaced.
CONTROL("match-outcome", "KEY") {
  const auto row = control.db.Row("SELECT * FROM match_transactions WHERE transaction_key = ?", control.Word(0));
  if (!row) throw std::runtime_error("no match " + control.Word(0));
  control.answer = kOutcomeNames[ReadTransaction(*row).outcome];
}

// A home kept from before the outcomes and the report times were stored gets their columns: its committed matches read
// as given up where they were stored as given up and as played otherwise, and the others as open; a match without a
// report time is recorded as played when it is settled.
HOOK(OnLoadContent, Database& db) {
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('match_transactions') WHERE name = 'played_at'").Int() == 0)
    db.Script("ALTER TABLE match_transactions ADD COLUMN played_at TEXT");
  if (db.Value("SELECT COUNT(*) FROM pragma_table_info('match_transactions') WHERE name = 'outcome'").Int() > 0) return;
  db.Script("ALTER TABLE match_transactions ADD COLUMN outcome INTEGER NOT NULL DEFAULT 0");
  db.Run("UPDATE match_transactions SET outcome = CASE WHEN state != ? THEN ? WHEN surrendered THEN ? ELSE ? END",
         static_cast<int>(MatchTransaction::COMMITTED), static_cast<int>(MatchTransaction::OPEN),
         static_cast<int>(MatchTransaction::GIVEN_UP), static_cast<int>(MatchTransaction::PLAYED));
}

}  // namespace

// The eleven and the bench.
constexpr size_t kLineUpSize = TeamDefine::FIELD_PLAYER_NUM + 1 + TeamDefine::SUB_PLAYER_NUM;

std::vector<OwnedFootballerData> GrowReportedFootballers(Request& request, const MatchTransaction& transaction) {
  Club& club = request.club();
  const int most = PlayerEvaluationGrading::HighestExp(
      std::max({transaction.win_experience, transaction.lose_experience, transaction.draw_experience}));
  std::set<int64_t> reported;
  std::vector<OwnedFootballerData> grown;
  for (const Experience& gain :
       request.OptionalArg<std::vector<Experience>>("experiences").value_or(std::vector<Experience>())) {
    OwnedFootballerData footballer = club.Footballer(gain.user_footballer_id);
    if (reported.size() >= kLineUpSize || !reported.insert(footballer.id).second) continue;
    club.AddExperience(footballer, WithExperienceBoost(club, std::clamp(gain.experience, 0, most)));
    grown.push_back(club.Footballer(footballer.id));
  }
  return grown;
}

int WithExperienceBoost(const Club& club, int experience) {
  platform::DateTime end;
  if (club.user.club_exp_item_id <= 0 || !platform::DateTime::TryParse(club.user.club_exp_up_time, end) || end <= Now())
    return experience;
  const auto ticket = ExperienceTicketsDataManager::GetItemId(club.user.club_exp_item_id);
  if (!ticket || ticket->experience_type != ExperienceType::CLUB || ticket->experience_value <= 0) return experience;
  return static_cast<int>(std::floor(experience * static_cast<double>(ticket->experience_value)));
}

MatchTransaction ReadTransaction(const SqlRow& row) {
  MatchTransaction transaction;
  transaction.key = row["transaction_key"].Text();
  transaction.user_id = row["user_id"].Int();
  transaction.mode = row["mode"].Text();
  transaction.league_id = row["league_id"].Int();
  transaction.opponent_type = row["opponent_type"].Int();
  transaction.opponent_id = row["opponent_id"].Int();
  transaction.match_point_cost = row["match_point_cost"].Int();
  transaction.win_experience = row["win_experience"].Int();
  transaction.lose_experience = row["lose_experience"].Int();
  transaction.draw_experience = row["draw_experience"].Int();
  transaction.state = row["state"].Int();
  if (!row["main_deck_num"].IsNull()) transaction.main_deck_num = row["main_deck_num"].Int();
  transaction.user_score = row["user_score"].Int();
  transaction.opponent_score = row["opponent_score"].Int();
  transaction.outcome = static_cast<MatchTransaction::Outcome>(row["outcome"].Int());
  if (!row["played_at"].IsNull()) transaction.played_at = row["played_at"].Text();
  return transaction;
}

std::string IssueMatchTransaction(Database& db, MatchTransaction transaction) {
  // The dice start again with the server, so a key may come up twice: an old match is never overwritten.
  do {
    transaction.key = NewKey();
  } while (db.Row("SELECT 1 FROM match_transactions WHERE transaction_key = ?", transaction.key));
  transaction.state = MatchTransaction::ISSUED;
  StoreMatchTransaction(db, transaction);
  return transaction.key;
}

MatchTransaction RequireMatchTransaction(Request& request, std::string_view mode, int state) {
  const auto row = request.db.Row("SELECT * FROM match_transactions WHERE transaction_key = ? AND user_id = ?",
                                  request.Arg<std::string>("transaction_key"), request.club().id());
  Require(row, StatusCode::TRANSACTION_NOT_FOUND);
  MatchTransaction transaction = ReadTransaction(*row);
  Require(transaction.mode == mode, StatusCode::TRANSACTION_NOT_FOUND);
  Require(transaction.state != MatchTransaction::COMMITTED, StatusCode::TRANSACTION_ALREADY_COMMITTED);
  Require(state < 0 || transaction.state == state, StatusCode::INVALID_TRANSACTION_STATE);
  return transaction;
}

std::optional<MatchTransaction> VoidRefusedMatch(Request& request, std::string_view mode) {
  const auto key = request.OptionalArg<std::string>("transaction_key");
  const auto row = key ? request.db.Row(
                             "SELECT * FROM match_transactions WHERE transaction_key = ? AND user_id = ? AND mode = ? "
                             "AND state = ?",
                             *key, request.club().id(), mode, static_cast<int>(MatchTransaction::STARTED))
                       : std::nullopt;
  if (!row) return std::nullopt;
  MatchTransaction transaction = ReadTransaction(*row);
  CommitMatchTransaction(request.db, transaction, MatchTransaction::VOID);
  return transaction;
}

bool ReportsGiveUp(const Request& request) {
  const auto ratings = request.OptionalArg<std::vector<Rating>>("user_rating_footballers");
  return ratings && ratings->empty();
}

MatchTransaction::Outcome ReportedOutcome(const Request& request) {
  return ReportsGiveUp(request) ? MatchTransaction::GIVEN_UP : MatchTransaction::PLAYED;
}

void ReplyRaidExperience(Request& request) {
  const MatchTransaction transaction = RequireMatchTransaction(request, "raid", MatchTransaction::STARTED);
  request.Reply("award_win_footballer_exp", transaction.win_experience);
  request.Reply("award_lose_footballer_exp", transaction.lose_experience);
  request.Reply("award_draw_footballer_exp", transaction.draw_experience);
}

void StoreMatchTransaction(Database& db, const MatchTransaction& t) {
  const bool reported = t.state == MatchTransaction::STARTED || t.state == MatchTransaction::SAVED;
  const std::string played_at = reported ? DateText(Now()) : t.played_at;
  db.Run(
      "INSERT OR REPLACE INTO match_transactions (transaction_key, user_id, mode, league_id, opponent_type, "
      "opponent_id, match_point_cost, win_experience, lose_experience, draw_experience, state, main_deck_num, "
      "user_score, opponent_score, outcome, played_at) VALUES (:transaction_key, :user_id, :mode, :league_id, "
      ":opponent_type, :opponent_id, :match_point_cost, :win_experience, :lose_experience, :draw_experience, :state, "
      ":main_deck_num, :user_score, :opponent_score, :outcome, :played_at)",
      t.key, t.user_id, t.mode, t.league_id, t.opponent_type, t.opponent_id, t.match_point_cost, t.win_experience,
      t.lose_experience, t.draw_experience, t.state, t.main_deck_num, t.user_score, t.opponent_score,
      static_cast<int>(t.outcome), played_at.empty() ? std::optional<std::string>() : std::optional(played_at));
}

void Forfeit(Database& db, MatchTransaction& transaction) {
  transaction.opponent_score =
      transaction.user_score < transaction.opponent_score ? transaction.opponent_score + 1 : transaction.user_score + 1;
  CommitMatchTransaction(db, transaction, MatchTransaction::GIVEN_UP);
}

void CommitMatchTransaction(Database& db, MatchTransaction& transaction, MatchTransaction::Outcome outcome) {
  transaction.state = MatchTransaction::COMMITTED;
  transaction.outcome = outcome;
  StoreMatchTransaction(db, transaction);
}

}  // namespace server
