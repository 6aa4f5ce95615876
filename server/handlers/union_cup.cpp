// The union cup: a week of play days on which each member of an entered union plays up to GUILD_CUP_DAY_MAX_GAME
// matches against clubs of other unions. Every match is one transaction whose points are stored once, under its key,
// so that a resent save, a killed game or a stopped server never counts a match twice or loses one. A member's points
// make the union's total; the unions are ranked by it. The rivals' members play their own days as the clock moves.
// A member is entered from the first play day that begins after it joined its union.

#include "server/handlers/union_cup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "api/week_total_point_award.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/opponent_data.h"
#include "model/opponent_type.h"
#include "platform/base/random.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "server/handlers/left_matches.h"
#include "server/handlers/match_on_server.h"
#include "server/handlers/match_transactions.h"
#include "union/cup/union_cup_ranking.h"

namespace server {

SCHEMA(R"(CREATE TABLE IF NOT EXISTS guild_cup_points (transaction_key TEXT PRIMARY KEY,
  schedule_id INTEGER NOT NULL, user_id INTEGER NOT NULL, guild_id INTEGER NOT NULL, day INTEGER NOT NULL,
  slot INTEGER NOT NULL, point INTEGER NOT NULL, bonus INTEGER NOT NULL, result INTEGER NOT NULL,
  scored INTEGER NOT NULL, conceded INTEGER NOT NULL, cleared INTEGER NOT NULL DEFAULT 0, at TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_cup_match_days (transaction_key TEXT PRIMARY KEY, schedule_id INTEGER NOT NULL,
  day INTEGER NOT NULL, opponent_guild_id INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_cup_closed (schedule_id INTEGER PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS guild_cup_closed_at (schedule_id INTEGER PRIMARY KEY, at TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_cup_finished (schedule_id INTEGER NOT NULL, user_id INTEGER NOT NULL,
  guild_id INTEGER NOT NULL, guild_ranking INTEGER NOT NULL, in_guild_ranking INTEGER NOT NULL,
  join_awards TEXT NOT NULL, delivered INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (schedule_id, user_id));
  CREATE TABLE IF NOT EXISTS guild_cup_union_prizes (schedule_id INTEGER NOT NULL, guild_id INTEGER NOT NULL,
  PRIMARY KEY (schedule_id, guild_id)))");

namespace {

using Cup = GuildCupSchedulesDataManager::Row;

int ConstantOr0(const std::string& name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

int MaxGames() { return ConstantOr0("GUILD_CUP_DAY_MAX_GAME"); }

// The rate of the union cup's running campaigns of that type: their target values multiplied, 1 when none runs.
int CampaignRate(const char* type) { return CampaignSchedulesDataManager::RunningRate(ConstantOr0(type)); }

int GuildOf(Database& db, int user_id) {
  return db.Value("SELECT guild_id FROM guild_members WHERE user_id = ?", user_id).Int();
}

// The cup of the caller's division that is under way and not yet decided.
Cup RunningCup(Request& request) {
  request.club().MakeCurrent();
  const Cup cup = GuildCupSchedulesDataManager::GetHeldPeriodData(request.club().user.division_id);
  return cup && !UnionCupClosed(request.db, cup->id) ? cup : nullptr;
}

// The play day whose window is open now; 0 in a pause.
int OpenDay(const GuildCupSchedulesData& cup) {
  for (int day = 1; day <= GuildCupSchedulesData::kDays; ++day) {
    if (DataBase::IsRunning(cup.time_zone_type, cup.DayBound(day, true), cup.DayBound(day, false))) return day;
  }
  return 0;
}

// The last play day that has begun, 0 before the first; 7 once the cup is over.
int BegunDay(const GuildCupSchedulesData& cup) {
  int begun = 0;
  for (int day = 1; day <= GuildCupSchedulesData::kDays; ++day) {
    const std::string& start = cup.DayBound(day, true);
    if (DataBase::IsRunning(cup.time_zone_type, start, cup.DayBound(GuildCupSchedulesData::kDays, false)) ||
        cup.GetDateTime(GuildCupSchedulesData::kDays, false, false) < Now())
      begun = day;
  }
  return begun;
}

// A member takes part from the first day that began after it joined.
bool Entered(Database& db, const GuildCupSchedulesData& cup, int user_id) {
  const std::optional<SqlRow> row = db.Row("SELECT joined_at FROM guild_members WHERE user_id = ?", user_id);
  if (!row) return false;
  platform::DateTime joined;
  if (!platform::DateTime::TryParse((*row)["joined_at"].Text(), joined)) return false;
  const int day = std::max(1, BegunDay(cup));
  return joined <= cup.GetDateTime(day, true, false);
}

// The steps of one match into the point tables, from its outcome and the member's earlier matches of the cup.
struct Steps {
  ResultGetPoint steps;
  int point = 0;
  int bonus = 0;
};

int PointOf(const std::string& prefix, int step) { return ConstantOr0(prefix + std::to_string(step)); }

Steps Evaluate(Database& db, int schedule_id, int user_id, int scored, int conceded, int possession, int level_step) {
  ResultGetPoint p;
  p.match_join = 1;
  p.match_result = scored > conceded ? 2 : scored == conceded ? 1 : 0;
  p.match_score = std::clamp(scored, 0, 10);
  p.match_goal_diff = std::clamp(scored - conceded, 0, 10);
  p.match_possession = std::clamp(possession / 10, 0, 10);
  // The member's earlier matches of the cup, newest first.
  const std::vector<SqlRow> before = db.Rows(
      "SELECT result, scored, conceded FROM guild_cup_points WHERE schedule_id = ? AND user_id = ? "
      "ORDER BY at DESC, rowid DESC",
      schedule_id, user_id);
  const auto run = [&before](auto holds) {
    int count = 0;
    for (const SqlRow& row : before) {
      if (!holds(row)) break;
      ++count;
    }
    return count;
  };
  if (p.match_result == 2)
    p.match_consecutive_victory = std::min(10, 1 + run([](const SqlRow& r) { return r["result"].Int() == 2; }));
  if (p.match_result != 0)
    p.match_consecutive_defeats = std::min(9, run([](const SqlRow& r) { return r["result"].Int() == 0; }));
  if (scored > 0)
    p.match_consecutive_score = std::min(10, 1 + run([](const SqlRow& r) { return r["scored"].Int() > 0; }));
  if (conceded == 0)
    p.match_consecutive_scoreless = std::min(10, 1 + run([](const SqlRow& r) { return r["conceded"].Int() == 0; }));
  p.match_level_diff = std::clamp(level_step, 0, 5);

  Steps out;
  out.steps = p;
  out.point = ConstantOr0("GUILD_CUP_MATCH_JOIN_1") +
              ConstantOr0(p.match_result == 2   ? "GUILD_CUP_MATCH_RESULT_WIN"
                          : p.match_result == 1 ? "GUILD_CUP_MATCH_RESULT_DRAW"
                                                : "GUILD_CUP_MATCH_RESULT_LOSE") +
              PointOf("GUILD_CUP_MATCH_SCORE_", p.match_score) +
              PointOf("GUILD_CUP_MATCH_GOAL_DIFF_", p.match_goal_diff) +
              PointOf("GUILD_CUP_MATCH_POSSESSION_", p.match_possession) +
              PointOf("GUILD_CUP_MATCH_CONSECUTIVE_VICTORY_", p.match_consecutive_victory) +
              PointOf("GUILD_CUP_MATCH_CONSECUTIVE_SCORE_", p.match_consecutive_score) +
              PointOf("GUILD_CUP_MATCH_CONSECUTIVE_SCORELESS_", p.match_consecutive_scoreless) +
              PointOf("GUILD_CUP_MATCH_CONSECUTIVE_DEFEATS_", p.match_consecutive_defeats);
  static constexpr const char* kLevelTables[] = {"GUILD_CUP_MATCH_LEVEL_DIFF_LOSE_", "GUILD_CUP_MATCH_LEVEL_DIFF_DRAW_",
                                                 "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_"};
  // The level difference is the union's bonus, above the member's own points.
  out.bonus = PointOf(kLevelTables[p.match_result], p.match_level_diff);
  return out;
}

// The level-difference step of an opponent: a unit of levels, or part of one, for each step.
int LevelStep(int own_level, int opponent_level) {
  const int unit = ConstantOr0("GUILD_CUP_MATCH_LEVEL_DIFF_UNIT");
  if (unit <= 0) return 0;
  const int difference = std::clamp(opponent_level - own_level, 0, ConstantOr0("GUILD_CUP_MATCH_LEVEL_DIFF_MAX"));
  return std::min(5, static_cast<int>(std::ceil(static_cast<float>(difference) / static_cast<float>(unit))));
}

// The slots of a member's day that still count as played today: a whistle empties them.
std::vector<SqlRow> DaySlots(Database& db, int schedule_id, int user_id, int day) {
  return db.Rows(
      "SELECT slot, point + bonus AS total FROM guild_cup_points WHERE schedule_id = ? AND user_id = ? "
      "AND day = ? AND cleared = 0 ORDER BY slot",
      schedule_id, user_id, day);
}

int PlayedToday(Database& db, int schedule_id, int user_id, int day) {
  return db
      .Value(
          "SELECT COALESCE(MAX(slot), 0) FROM guild_cup_points WHERE schedule_id = ? AND user_id = ? AND day = ? "
          "AND cleared = 0",
          schedule_id, user_id, day)
      .Int();
}

// When a rival's member plays a match of its day: each match falls in its own share of the day, at a moment of the
// member's own within that share and never later than now, so that clubs do not all play at one second. The moment is
// drawn from the member, the day and the match, not from the server's random stream, and stays where it fell.
platform::DateTime RivalMatchTime(platform::DateTime start, double whole, int games, int user_id, int day, int slot) {
  const double share = whole / std::max(1, games);
  const platform::DateTime from = start.AddSeconds(share * (slot - 1));
  const double room = std::clamp((Now() - from).TotalSeconds(), 0.0, share);
  uint64_t mix =
      (static_cast<uint64_t>(user_id) << 20) ^ (static_cast<uint64_t>(day) << 8) ^ static_cast<uint64_t>(slot);
  mix = (mix ^ (mix >> 30)) * 0xbf58476d1ce4e5b9ULL;
  mix = (mix ^ (mix >> 27)) * 0x94d049bb133111ebULL;
  mix ^= mix >> 31;
  const double fraction = static_cast<double>(mix % 1000003) / 1000003.0;
  return from.AddSeconds(std::floor(room * fraction));
}

// The rivals' members play the matches of the days that have gone by, and of today as far as it has gone.
void PlayRivalDays(Database& db, const GuildCupSchedulesData& cup) {
  const int begun = BegunDay(cup);
  if (begun == 0) return;
  const int games = MaxGames();
  for (const SqlRow& member : db.Rows("SELECT user_id, guild_id FROM guild_members ORDER BY user_id")) {
    const int user_id = member["user_id"].Int();
    if (!Rivals::IsRival(db, user_id) || !Entered(db, cup, user_id)) continue;
    std::optional<platform::DateTime> last_match;
    for (int day = 1; day <= begun; ++day) {
      const platform::DateTime start = cup.GetDateTime(day, true, false);
      const platform::DateTime end = cup.GetDateTime(day, false, false);
      const double whole = std::max(1.0, (end - start).TotalSeconds());
      int due = games;
      if (day == begun && OpenDay(cup) == day) {
        const double gone = std::clamp((Now() - start).TotalSeconds() / whole, 0.0, 1.0);
        due = static_cast<int>(std::ceil(games * gone));
      }
      for (int slot = 1; slot <= due; ++slot) {
        const std::string key = "rival-" + std::to_string(cup.id) + "-" + std::to_string(user_id) + "-" +
                                std::to_string(day) + "-" + std::to_string(slot);
        if (db.Row("SELECT 1 FROM guild_cup_points WHERE transaction_key = ?", key)) continue;
        const int scored = platform::Random::Range(0, 5);
        const int conceded = platform::Random::Range(0, 4);
        const Steps s = Evaluate(db, cup.id, user_id, scored, conceded, platform::Random::Range(30, 71),
                                 platform::Random::Range(0, 3));
        const platform::DateTime at = RivalMatchTime(start, whole, games, user_id, day, slot);
        db.Run(
            "INSERT INTO guild_cup_points (transaction_key, schedule_id, user_id, guild_id, day, slot, point, "
            "bonus, result, scored, conceded, at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            key, cup.id, user_id, member["guild_id"].Int(), day, slot, s.point, s.bonus, s.steps.match_result, scored,
            conceded, DateText(at));
        last_match = at;
      }
    }
    // A match is play: the club's last play is its latest match, as the friend lists show it.
    if (last_match) {
      Club club(db, user_id);
      platform::DateTime played;
      if (!platform::DateTime::TryParse(club.user.played_at, played) || played < *last_match) {
        club.user.played_at = DateText(*last_match);
        club.Save();
      }
    }
  }
}

struct MemberPoints {
  int user_id = 0;
  int total = 0;  // Without the union's bonus.
  int bonus = 0;
  std::optional<int> best;
  std::optional<int> best_day;
};

// The members of a union who scored in the cup, best score first.
std::vector<MemberPoints> MembersPoints(Database& db, int guild_id, int schedule_id) {
  std::vector<MemberPoints> members;
  for (const SqlRow& row :
       db.Rows("SELECT user_id, SUM(point) AS total, SUM(bonus) AS bonus, MAX(point + bonus) AS best FROM "
               "guild_cup_points WHERE guild_id = ? AND schedule_id = ? GROUP BY user_id",
               guild_id, schedule_id)) {
    MemberPoints m{row["user_id"].Int(), row["total"].Int(), row["bonus"].Int(), row["best"].Int(), std::nullopt};
    m.best_day = db.Value(
                       "SELECT day FROM guild_cup_points WHERE guild_id = ? AND schedule_id = ? AND user_id = ? "
                       "AND point + bonus = ? ORDER BY day LIMIT 1",
                       guild_id, schedule_id, m.user_id, *m.best)
                     .Int();
    members.push_back(m);
  }
  std::ranges::stable_sort(members, [](const MemberPoints& a, const MemberPoints& b) {
    if (a.best != b.best) return a.best > b.best;
    if (a.total != b.total) return a.total > b.total;
    return a.user_id < b.user_id;
  });
  return members;
}

struct UnionTotal {
  int guild_id = 0;
  int total = 0;
};

// Every union that scored in the cup, ranked by its total.
std::vector<UnionTotal> UnionTotals(Database& db, int schedule_id) {
  std::vector<UnionTotal> totals;
  for (const SqlRow& row : db.Rows("SELECT guild_id, SUM(point + bonus) AS total FROM guild_cup_points WHERE "
                                   "schedule_id = ? GROUP BY guild_id ORDER BY total DESC, guild_id",
                                   schedule_id)) {
    if (db.Row("SELECT 1 FROM guilds WHERE guild_id = ?", row["guild_id"].Int()))
      totals.push_back({row["guild_id"].Int(), row["total"].Int()});
  }
  return totals;
}

std::optional<int> RankOf(const std::vector<UnionTotal>& totals, int guild_id) {
  for (size_t i = 0; i < totals.size(); ++i) {
    if (totals[i].guild_id == guild_id) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

UserGuildCupResult UserResult(Database& db, int schedule_id, int user_id, int guild_id) {
  UserGuildCupResult result;
  static constexpr std::optional<int> DailyGetPoint::* kSlots[] = {
      &DailyGetPoint::get_point_1st, &DailyGetPoint::get_point_2nd, &DailyGetPoint::get_point_3rd,
      &DailyGetPoint::get_point_4th, &DailyGetPoint::get_point_5th, &DailyGetPoint::get_point_6th,
      &DailyGetPoint::get_point_7th, &DailyGetPoint::get_point_8th, &DailyGetPoint::get_point_9th,
      &DailyGetPoint::get_point_10th};
  std::shared_ptr<DailyGetPoint> UserGuildCupResult::* const kDays[] = {
      &UserGuildCupResult::day_1_get_points, &UserGuildCupResult::day_2_get_points,
      &UserGuildCupResult::day_3_get_points, &UserGuildCupResult::day_4_get_points,
      &UserGuildCupResult::day_5_get_points, &UserGuildCupResult::day_6_get_points,
      &UserGuildCupResult::day_7_get_points};
  std::optional<int> UserGuildCupResult::* const kBests[] = {
      &UserGuildCupResult::day_1_max_point, &UserGuildCupResult::day_2_max_point, &UserGuildCupResult::day_3_max_point,
      &UserGuildCupResult::day_4_max_point, &UserGuildCupResult::day_5_max_point, &UserGuildCupResult::day_6_max_point,
      &UserGuildCupResult::day_7_max_point};
  int total = 0;
  bool any = false;
  for (int day = 1; day <= GuildCupSchedulesData::kDays; ++day) {
    auto points = std::make_shared<DailyGetPoint>();
    for (const SqlRow& row : DaySlots(db, schedule_id, user_id, day)) {
      const int slot = row["slot"].Int();
      if (slot >= 1 && slot <= 10) points.get()->*kSlots[slot - 1] = row["total"].Int();
    }
    result.*kDays[day - 1] = points;
    const SqlRow day_row = *db.Row(
        "SELECT MAX(point + bonus) AS best, COALESCE(SUM(point + bonus), 0) AS sum, COUNT(*) AS n FROM "
        "guild_cup_points WHERE schedule_id = ? AND user_id = ? AND day = ?",
        schedule_id, user_id, day);
    if (day_row["n"].Int() > 0) {
      result.*kBests[day - 1] = day_row["best"].Int();
      total += day_row["sum"].Int();
      any = true;
      if (!result.week_max_point || *result.week_max_point < day_row["best"].Int()) {
        result.week_max_point = day_row["best"].Int();
        result.week_max_get_day = day;
      }
    }
  }
  if (any) result.week_total_point = total;
  const std::vector<MemberPoints> members = MembersPoints(db, guild_id, schedule_id);
  for (size_t i = 0; i < members.size(); ++i) {
    if (members[i].user_id == user_id) result.in_guild_ranking = static_cast<int>(i) + 1;
  }
  return result;
}

// The user's result of a cup that the server keeps, or none outside a union.
void ReplyUserResult(Request& request, const char* key, int schedule_id) {
  const int guild_id = GuildOf(request.db, request.club().id());
  if (guild_id == 0) return request.Reply(key, nullptr);
  request.Reply(key, UserResult(request.db, schedule_id, request.club().id(), guild_id));
}

}  // namespace

// The union's prizes by its place: union items for its stock.
std::vector<AwardGuildItem> UnionPrizes(int guild_ranking) {
  switch (guild_ranking) {
    case 1:
      return {{.guild_item_id = 14, .cnt = 1}, {.guild_item_id = 17, .cnt = 1}};
    case 2:
      return {{.guild_item_id = 15, .cnt = 1}};
    case 3:
      return {{.guild_item_id = 16, .cnt = 1}};
    default:
      return {};
  }
}

// A member's own awards by its place inside the union: a scout ticket and coins for the best, coins for the next two.
std::vector<AwardItem> IndividualAwards(int in_guild_ranking) {
  constexpr int kItem = 2, kCoins = 2, kScoutTicket = 81;
  switch (in_guild_ranking) {
    case 1:
      return {{kItem, kScoutTicket, 1}, {kItem, kCoins, 50}};
    case 2:
      return {{kItem, kCoins, 30}};
    case 3:
      return {{kItem, kCoins, 10}};
    default:
      return {};
  }
}

namespace {

// The union's prizes go to its stock once, with the first of its members whose outcome is decided.
void GrantUnionPrizes(Database& db, int schedule_id, int guild_id, int guild_ranking) {
  if (db.Run("INSERT OR IGNORE INTO guild_cup_union_prizes VALUES (?, ?)", schedule_id, guild_id) == 0) return;
  for (const AwardGuildItem& prize : UnionPrizes(guild_ranking)) {
    db.Run(
        "INSERT INTO guild_item_stacks VALUES (?, ?, ?) ON CONFLICT (guild_id, guild_item_id) DO UPDATE SET "
        "cnt = cnt + excluded.cnt",
        guild_id, prize.guild_item_id, prize.cnt);
  }
}

// The union that the caller last played that cup for, and its place, while that union still stands among the cup's.
std::optional<std::pair<int, int>> PlacedUnion(Database& db, int schedule_id, int me) {
  const std::optional<SqlRow> played =
      db.Row("SELECT guild_id FROM guild_cup_points WHERE schedule_id = ? AND user_id = ? ORDER BY at DESC LIMIT 1",
             schedule_id, me);
  if (!played) return std::nullopt;
  const int guild_id = (*played)["guild_id"].Int();
  const std::optional<int> rank = RankOf(UnionTotals(db, schedule_id), guild_id);
  if (!rank) return std::nullopt;
  return std::pair(guild_id, *rank);
}

// The cup's decision for the caller, made once when the cup is over, and its awards granted with it: the union's
// prizes to the union, the caller's own and participation awards to its present box.
std::optional<FinishedGuildCupResult> Finish(Request& request, const GuildCupSchedulesData& cup) {
  Database& db = request.db;
  const int me = request.club().id();
  std::optional<SqlRow> row =
      db.Row("SELECT * FROM guild_cup_finished WHERE schedule_id = ? AND user_id = ?", cup.id, me);
  if (!row) {
    const std::optional<std::pair<int, int>> placed = PlacedUnion(db, cup.id, me);
    if (!placed) return std::nullopt;
    const auto [guild_id, rank] = *placed;
    const std::vector<UnionTotal> totals = UnionTotals(db, cup.id);
    const std::vector<MemberPoints> members = MembersPoints(db, guild_id, cup.id);
    int in_rank = 0;
    for (size_t i = 0; i < members.size(); ++i) {
      if (members[i].user_id == me) in_rank = static_cast<int>(i) + 1;
    }
    std::vector<AwardItem> join;
    if (totals[rank - 1].total >= cup.condition_join_award) {
      for (const GuildCupItemData& award : cup.mJoinAwads) join.push_back(award);
    }
    for (const AwardItem& award : IndividualAwards(in_rank)) request.club().AddPresent(award);
    for (const AwardItem& award : join) request.club().AddPresent(award);
    GrantUnionPrizes(db, cup.id, guild_id, rank);
    db.Run(
        "INSERT INTO guild_cup_finished (schedule_id, user_id, guild_id, guild_ranking, in_guild_ranking, "
        "join_awards) VALUES (?, ?, ?, ?, ?, ?)",
        cup.id, me, guild_id, rank, in_rank, platform::ToJson(join).Dump());
    row = db.Row("SELECT * FROM guild_cup_finished WHERE schedule_id = ? AND user_id = ?", cup.id, me);
  }
  if ((*row)["delivered"].Int() != 0) return std::nullopt;
  // Nothing acknowledges the ceremony: the outcome is delivered as it is sent.
  db.Run("UPDATE guild_cup_finished SET delivered = 1 WHERE schedule_id = ? AND user_id = ?", cup.id, me);
  FinishedGuildCupResult result;
  result.guild_cup_schedule_id = cup.id;
  result.ranking_guild_id = (*row)["guild_id"].Int();
  result.guild_ranking = (*row)["guild_ranking"].Int();
  result.in_guild_ranking = (*row)["in_guild_ranking"].Int();
  for (const AwardGuildItem& prize : UnionPrizes(result.guild_ranking))
    result.guild_award_items.push_back(std::make_shared<AwardGuildItem>(prize));
  for (const AwardItem& award : IndividualAwards(result.in_guild_ranking))
    result.individual_award_items.push_back(std::make_shared<AwardItem>(award));
  const std::optional<Json> join = Json::Parse((*row)["join_awards"].Text());
  if (join) {
    for (const AwardItem& award : platform::FromJson<std::vector<AwardItem>>(*join))
      result.join_award_items.push_back(std::make_shared<AwardItem>(award));
  }
  return result;
}

// A cup of the caller's division that is over, whose outcome the caller has not been sent.
std::optional<FinishedGuildCupResult> Undelivered(Request& request) {
  const int division = request.club().user.division_id;
  for (const auto& cup : GuildCupSchedulesDataManager::AllData()) {
    if (cup->division_id != division) continue;
    const bool over =
        UnionCupClosed(request.db, cup->id) || cup->GetDateTime(GuildCupSchedulesData::kDays, false, false) < Now();
    if (!over) continue;
    if (std::optional<FinishedGuildCupResult> result = Finish(request, *cup)) return result;
  }
  return std::nullopt;
}

}  // namespace

bool UnionCupCeremonyWaits(Request& request) {
  Database& db = request.db;
  const int me = request.club().id();
  const int division = request.club().user.division_id;
  for (const auto& cup : GuildCupSchedulesDataManager::AllData()) {
    if (cup->division_id != division) continue;
    const bool over =
        UnionCupClosed(db, cup->id) || cup->GetDateTime(GuildCupSchedulesData::kDays, false, false) < Now();
    if (!over) continue;
    const std::optional<SqlRow> finished =
        db.Row("SELECT delivered FROM guild_cup_finished WHERE schedule_id = ? AND user_id = ?", cup->id, me);
    if (finished) {
      if ((*finished)["delivered"].Int() == 0) return true;
      continue;
    }
    // As the decision goes: a union that has ended since it played has no place, and brings no ceremony.
    if (PlacedUnion(db, cup->id, me)) return true;
  }
  return false;
}

namespace {

struct PlayDay {
  Cup cup;
  int day = 0;
  int guild_id = 0;
};

// The caller's play day, which must be the one asked for, in a union that is entered.
PlayDay RequirePlayDay(Request& request) {
  const int guild_id = GuildOf(request.db, request.club().id());
  Require(guild_id != 0, StatusCode::GUILD_NOT_BELONG);
  const Cup cup = RunningCup(request);
  Require(cup != nullptr, StatusCode::GUILD_CUP_NOT_OPEN);
  Require(Entered(request.db, *cup, request.club().id()), StatusCode::GUILD_CUP_NOT_JOIN);
  const int day = OpenDay(*cup);
  Require(day != 0 && request.Arg("now_play_day") == day, StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  return {cup, day, guild_id};
}

// A club of another union, entered in the cup, drawn at random.
Opponent DrawOpponent(Request& request, const PlayDay& play, int& opponent_id) {
  Database& db = request.db;
  std::vector<int> candidates;
  for (const SqlRow& row :
       db.Rows("SELECT user_id FROM guild_members WHERE guild_id != ? ORDER BY user_id", play.guild_id)) {
    const int id = row["user_id"].Int();
    if (id != request.club().id() && Entered(db, *play.cup, id)) candidates.push_back(id);
  }
  Require(!candidates.empty(), StatusCode::GUILD_CUP_NOT_OPEN);
  opponent_id = candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
  const Club other(db, opponent_id);
  // As the caller sees it: a friend's result offers no friend request.
  return MatchOpponent(other, Seen(request, opponent_id));
}

void ReplyOpponentStanding(Request& request, const PlayDay& play, int opponent_id) {
  const int guild_id = GuildOf(request.db, opponent_id);
  const std::optional<int> rank = RankOf(UnionTotals(request.db, play.cup->id), guild_id);
  rank ? request.Reply("opponent_guild_ranking", *rank) : request.Reply("opponent_guild_ranking", nullptr);
  const std::optional<SqlRow> best =
      request.db.Row("SELECT MAX(point + bonus) AS best FROM guild_cup_points WHERE schedule_id = ? AND user_id = ?",
                     play.cup->id, opponent_id);
  best && !(*best)["best"].IsNull() ? request.Reply("opponent_week_max_point", (*best)["best"].Int())
                                    : request.Reply("opponent_week_max_point", nullptr);
}

MatchTransaction GuildTransaction(Request& request, const PlayDay& play, int opponent_id) {
  return MatchTransaction{.user_id = request.club().id(),
                          .mode = "guild",
                          .league_id = play.cup->id,
                          .opponent_type = static_cast<int>(OpponentType::UserTeam),
                          .opponent_id = opponent_id,
                          .match_point_cost = 0,
                          .win_experience = play.cup->award_win_footballer_exp,
                          .lose_experience = play.cup->award_lose_footballer_exp,
                          .draw_experience = play.cup->award_draw_footballer_exp};
}

API_HANDLER(GetGuildCupInfo) {
  Database& db = request.db;
  const int me = request.club().id();
  if (const std::optional<FinishedGuildCupResult> finished = Undelivered(request)) {
    request.Reply("finished_guild_cup_result", *finished);
  } else {
    request.Reply("finished_guild_cup_result", nullptr);
  }
  const int guild_id = GuildOf(db, me);
  if (guild_id != 0) {
    request.Reply("guild", *UnionRecord(db, guild_id));
  } else {
    request.Reply("guild", nullptr);
  }
  // Both refusals keep the union and the finished cup in the reply, and the finished cup delivered.
  if (guild_id == 0) {
    request.status = StatusCode::GUILD_NOT_BELONG;
    return;
  }
  const Cup cup = RunningCup(request);
  if (!cup) {
    request.Reply("current_guild_cup_schedule_id", nullptr);
    request.Reply("current_user_guild_cup_result", nullptr);
    request.Reply("current_guild_cup_result", nullptr);
    return;
  }
  if (!Entered(db, *cup, me)) {
    request.status = StatusCode::GUILD_CUP_NOT_JOIN;
    return;
  }
  PlayRivalDays(db, *cup);
  request.Reply("current_guild_cup_schedule_id", cup->id);
  ReplyUserResult(request, "current_user_guild_cup_result", cup->id);
  request.Reply("current_guild_cup_result", UnionCupStanding(request, guild_id, cup->id));
}

API_HANDLER(GetGuildCupMatchOpponent) {
  const PlayDay play = RequirePlayDay(request);
  Require(PlayedToday(request.db, play.cup->id, request.club().id(), play.day) < MaxGames(),
          StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH);
  // The opponent drawn for the day's next match stays until that match is played or he is changed for union points:
  // asking again, say after leaving the screen, draws no other for nothing.
  if (const std::optional<SqlRow> open = request.db.Row(
          "SELECT t.* FROM match_transactions t JOIN guild_cup_match_days d ON d.transaction_key = t.transaction_key "
          "WHERE t.user_id = ? AND t.mode = 'guild' AND t.state = ? AND d.schedule_id = ? AND d.day = ? "
          "ORDER BY t.rowid DESC LIMIT 1",
          request.club().id(), static_cast<int>(MatchTransaction::ISSUED), play.cup->id, play.day)) {
    const MatchTransaction issued = ReadTransaction(*open);
    const int guild = GuildOf(request.db, issued.opponent_id);
    if (guild != 0 && guild != play.guild_id && Entered(request.db, *play.cup, issued.opponent_id)) {
      request.Reply("opponent", MatchOpponent(Club(request.db, issued.opponent_id), Seen(request, issued.opponent_id)));
      ReplyOpponentStanding(request, play, issued.opponent_id);
      request.Reply("transaction_key", issued.key);
      return;
    }
  }
  int opponent_id = 0;
  const Opponent opponent = DrawOpponent(request, play, opponent_id);
  const std::string key = IssueMatchTransaction(request.db, GuildTransaction(request, play, opponent_id));
  request.db.Run("INSERT INTO guild_cup_match_days VALUES (?, ?, ?, ?)", key, play.cup->id, play.day,
                 GuildOf(request.db, opponent_id));
  request.Reply("opponent", opponent);
  ReplyOpponentStanding(request, play, opponent_id);
  request.Reply("transaction_key", key);
}

// The caller's drawn match of the key, kicked off or changed only on the cup and the day it was drawn for: a key kept
// from a day that has ended would play that day's match beside the new day's.
MatchTransaction RequireDrawnToday(Request& request, const PlayDay& play) {
  const MatchTransaction transaction = RequireMatchTransaction(request, "guild", MatchTransaction::ISSUED);
  const std::optional<SqlRow> drawn =
      request.db.Row("SELECT schedule_id, day FROM guild_cup_match_days WHERE transaction_key = ?", transaction.key);
  Require(drawn.has_value(), StatusCode::TRANSACTION_NOT_FOUND);
  Require((*drawn)["schedule_id"].Int() == play.cup->id && (*drawn)["day"].Int() == play.day,
          StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  return transaction;
}

// Another opponent for union points; the match keeps its key.
API_HANDLER(ChangeGuildCupMatchOpponent) {
  const PlayDay play = RequirePlayDay(request);
  MatchTransaction transaction = RequireDrawnToday(request, play);
  request.club().Spend(Constant("GUILD_POINT_ITEM_ID"), Constant("GUILD_CUP_CHANGE_COST"));
  int opponent_id = 0;
  const Opponent opponent = DrawOpponent(request, play, opponent_id);
  transaction.opponent_id = opponent_id;
  StoreMatchTransaction(request.db, transaction);
  request.db.Run("UPDATE guild_cup_match_days SET opponent_guild_id = ? WHERE transaction_key = ?",
                 GuildOf(request.db, opponent_id), transaction.key);
  request.Reply("opponent", opponent);
  ReplyOpponentStanding(request, play, opponent_id);
}

// The members' lent footballers, and both unions' kits.
API_HANDLER(GetGuildCupHelpers) {
  const PlayDay play = RequirePlayDay(request);
  const MatchTransaction transaction = RequireMatchTransaction(request, "guild", -1);
  const std::optional<Guild> own = UnionRecord(request.db, play.guild_id);
  const std::optional<Guild> theirs = UnionRecord(request.db, GuildOf(request.db, transaction.opponent_id));
  std::vector<GuildHelper> helpers = UnionCupHelpers(request);
  const std::optional<int> limit = request.OptionalArg("limit");
  if (limit && *limit >= 0 && static_cast<int>(helpers.size()) > *limit) helpers.resize(*limit);
  request.Reply("helpers", helpers);
  const auto kit = [&request](const char* key, const auto& value) {
    value ? request.Reply(key, *value) : request.Reply(key, nullptr);
  };
  kit("field_guild_uniform_items", own ? own->field_guild_uniform_items : nullptr);
  kit("keeper_guild_uniform_items", own ? own->keeper_guild_uniform_items : nullptr);
  kit("opponent_field_guild_uniform_items", theirs ? theirs->field_guild_uniform_items : nullptr);
  kit("opponent_keeper_guild_uniform_items", theirs ? theirs->keeper_guild_uniform_items : nullptr);
}

// With `on_server`, the server plays the first half and sends it.
void StartGuild(Request& request, bool on_server) {
  const PlayDay play = RequirePlayDay(request);
  MatchTransaction transaction = RequireDrawnToday(request, play);
  Require(PlayedToday(request.db, play.cup->id, request.club().id(), play.day) < MaxGames(),
          StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH);
  request.club().Spend(Constant("GUILD_POINT_ITEM_ID"), play.cup->guild_point_cost);
  transaction.user_score = request.OptionalArg("user_score").value_or(0);
  transaction.opponent_score = request.OptionalArg("opponent_score").value_or(0);
  transaction.state = MatchTransaction::STARTED;
  if (on_server) PlayFirstHalfOnServer(request, transaction);
  StoreMatchTransaction(request.db, transaction);
}

API_HANDLER(StartGuildCupMatch) { StartGuild(request, false); }
API_HANDLER(StartGuildCupMatchServer) { StartGuild(request, true); }

// The points of a match, stored once in the member's next free slot of the day that it was drawn on.
Steps CountMatch(Database& db, const Club& club, const MatchTransaction& transaction, const SqlRow& drawn, int guild_id,
                 int possession) {
  const int schedule_id = drawn["schedule_id"].Int(), day = drawn["day"].Int();
  const Club opponent(db, transaction.opponent_id);
  const Steps s = Evaluate(db, schedule_id, club.id(), transaction.user_score, transaction.opponent_score, possession,
                           LevelStep(club.user.level, opponent.user.level));
  const int slot = PlayedToday(db, schedule_id, club.id(), day) + 1;
  db.Run(
      "INSERT INTO guild_cup_points (transaction_key, schedule_id, user_id, guild_id, day, slot, point, bonus, "
      "result, scored, conceded, at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      transaction.key, schedule_id, club.id(), guild_id, day, std::min(slot, 10), s.point, s.bonus,
      s.steps.match_result, transaction.user_score, transaction.opponent_score, DateText());
  return s;
}

// What a match brings of itself: the cup's club money for its result, and, at the cup's rate in percent, medals drawn
// from its list by weight. While they run, the union cup's campaigns multiply the money, the chance of medals and the
// medals by their values. The draws have a sequence of their own, so that they shift nothing else that the server
// draws.
std::vector<AwardItem> MatchPrizes(const GuildCupSchedulesData& cup, int scored, int conceded) {
  std::vector<AwardItem> prizes;
  const int item = ConstantOr0("TARGET_TYPE_ITEM");
  const int money = scored > conceded    ? cup.award_win_club_money
                    : scored == conceded ? cup.award_draw_club_money
                                         : cup.award_lose_club_money;
  if (money > 0)
    prizes.push_back(
        {item, ConstantOr0("GAME_POINT_ITEM_ID"), money * CampaignRate("CAMPAIGN_TYPE_GUILD_CUP_CLUB_MONEY_UP")});
  static platform::RandomStream draws = platform::Random::Stream(0x6d65'6461'6c73);
  int weights = 0;
  for (const GuildDropMedalData& drop : cup.mDropMedalList) weights += std::max(drop.weight, 0);
  const int chance = std::min(cup.drop_medal_rate * CampaignRate("CAMPAIGN_TYPE_GUILD_CUP_MEDAL_CHANCE_UP"), 100);
  if (weights == 0 || chance <= 0 || draws.Range(0, 100) >= chance) return prizes;
  int roll = draws.Range(0, weights);
  for (const GuildDropMedalData& drop : cup.mDropMedalList) {
    roll -= std::max(drop.weight, 0);
    if (roll >= 0) continue;
    if (drop.cnt > 0)
      prizes.push_back(
          {item, ConstantOr0("MEDAL_ITEM_ID"), drop.cnt * CampaignRate("CAMPAIGN_TYPE_GUILD_CUP_MEDAL_UP")});
    break;
  }
  return prizes;
}

// What a counted match brings: its own prizes, and the week-total awards that its points reached, which `reached`
// lists too. `after` is the member's standing with the match counted.
std::vector<AwardItem> CountedPrizes(const GuildCupSchedulesData& cup, const MatchTransaction& transaction,
                                     const Steps& s, const UserGuildCupResult& after,
                                     std::vector<WeekTotalPointAward>& reached) {
  std::vector<AwardItem> granted = MatchPrizes(cup, transaction.user_score, transaction.opponent_score);
  const int total_after = after.week_total_point.value_or(0);
  const int total_before = total_after - s.point - s.bonus;
  for (const GuildWeekTotalPointItemData& row : cup.mWeekTotalPointAwardItems) {
    if (row.week_total_point <= total_before || row.week_total_point > total_after) continue;
    WeekTotalPointAward award;
    award.week_total_point = row.week_total_point;
    award.target_type = row.target_type;
    award.target_value = row.target_value;
    award.cnt = row.cnt;
    reached.push_back(award);
    granted.push_back(award);
  }
  return granted;
}

// The save commits the match: its points go into the member's next free slot of the day it was drawn on, once. With
// `on_server`, the server plays the second half, and the match it played gives the score, possession and experience.
void SaveGuild(Request& request, bool on_server) {
  Database& db = request.db;
  MatchTransaction transaction = RequireMatchTransaction(request, "guild", MatchTransaction::STARTED);
  const std::optional<SqlRow> drawn =
      db.Row("SELECT * FROM guild_cup_match_days WHERE transaction_key = ?", transaction.key);
  Require(drawn.has_value(), StatusCode::TRANSACTION_NOT_FOUND);
  const int schedule_id = (*drawn)["schedule_id"].Int();
  const int day = (*drawn)["day"].Int();
  const int me = request.club().id();
  const int guild_id = GuildOf(db, me);
  Require(guild_id != 0, StatusCode::GUILD_NOT_BELONG);
  // A decided cup keeps the standing it was decided with; a club that changed unions since the draw is not entered in
  // its new one; and matches started side by side still fill no more than the day's places.
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  Require(cup != nullptr && !UnionCupClosed(db, schedule_id), StatusCode::GUILD_CUP_NOT_OPEN);
  Require(Entered(db, *cup, me), StatusCode::GUILD_CUP_NOT_JOIN);
  Require(PlayedToday(db, schedule_id, me, day) < MaxGames(), StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH);
  Club& club = request.club();
  const SecondHalf second = TakeSecondHalf(request, transaction, on_server);
  // The report counts each side's chances: possession is the club's share of them, even without any.
  const int own_chances = std::max(0, second.user_possession);
  const int their_chances = std::max(0, second.opponent_possession);
  const int possession = own_chances + their_chances > 0 ? own_chances * 100 / (own_chances + their_chances) : 50;
  const Steps s = CountMatch(db, club, transaction, *drawn, guild_id, possession);
  CommitMatchTransaction(db, transaction, on_server ? MatchTransaction::PLAYED : ReportedOutcome(request));

  const UserGuildCupResult after = UserResult(db, schedule_id, me, guild_id);
  std::vector<WeekTotalPointAward> reached;
  const std::vector<AwardItem> granted = CountedPrizes(*cup, transaction, s, after, reached);
  request.Reply("user_footballers", second.grown);
  request.Reply("get_items", club.Grant(granted));
  reached.empty() ? request.Reply("week_total_point_awards", nullptr)
                  : request.Reply("week_total_point_awards", reached);
  request.Reply("result_get_point", s.steps);
  request.Reply("current_user_guild_cup_result", after);
  request.Reply("current_guild_cup_result", UnionCupStanding(request, guild_id, schedule_id));
}

API_HANDLER(SaveGuildCupMatch) { SaveGuild(request, false); }
API_HANDLER(SaveGuildCupMatchServer) { SaveGuild(request, true); }

// A result that maintenance refused, at the end of a match or at a server-computed half time, never reached the
// member's slots, through no doing of the club: its match is void, and the union points of its kick-off come back, as
// far as the club has room for them, so that the day's match is played again for what it had paid. A give-up was the
// club's own doing: its forfeit report, which rates nobody, is left to the next log-in, which gives the match up as
// the defeat that the club chose, pays what that brings and tells of it, where the refusal's reply tells nothing.
HOOK(OnMaintenanceRefusal, Request& request) {
  using Network::Command;
  if (request.command != Command::SaveGuildCupMatch && request.command != Command::SaveGuildCupMatchServer) return;
  if (request.command == Command::SaveGuildCupMatch && ReportsGiveUp(request)) return;
  const auto voided = VoidRefusedMatch(request, "guild");
  const auto cup = voided ? GuildCupSchedulesDataManager::Get(voided->league_id) : nullptr;
  if (!cup) return;
  Club& club = request.club();
  const int item_id = Constant("GUILD_POINT_ITEM_ID");
  const int back = std::min(cup->guild_point_cost, club.Room(item_id));
  if (back > 0) club.GrantItem(item_id, back);
  club.Save();
}

// A match that the game left at half time, because the game was closed or the server stopped, or whose give-up
// maintenance refused, is given up when the game starts again, as a give-up at half time would have been: a defeat by a
// goal on the first half's score, which its start reported, or which the server played. It fills its slot of the day it
// was drawn on with the points of that defeat while the cup still takes results and the club is still entered in it for
// its union, and brings what a defeat brings, and the week-total awards that its points reach, which the start tells
// with the match; its union points stay spent. A log-in that only renews the session leaves it to the commands that the
// game will send.
HOOK(OnLogin, Request& request) {
  if (request.OptionalArg("is_relogin").has_value()) return;
  Database& db = request.db;
  Club& club = request.club();
  for (const SqlRow& row : db.Rows("SELECT * FROM match_transactions WHERE user_id = ? AND mode = 'guild' AND state = "
                                   "? ORDER BY rowid",
                                   club.id(), static_cast<int>(MatchTransaction::STARTED))) {
    MatchTransaction transaction = ReadTransaction(row);
    const int left_user_score = transaction.user_score, left_opponent_score = transaction.opponent_score;
    Forfeit(db, transaction);
    const std::optional<SqlRow> drawn =
        db.Row("SELECT * FROM guild_cup_match_days WHERE transaction_key = ?", transaction.key);
    const auto cup = drawn ? GuildCupSchedulesDataManager::Get((*drawn)["schedule_id"].Int()) : nullptr;
    const int guild_id = GuildOf(db, club.id());
    // What it brought is all that counting it granted, each item once with its total.
    Club::Tally tally(club);
    if (cup && guild_id != 0 && !UnionCupClosed(db, cup->id) && Entered(db, *cup, club.id()) &&
        PlayedToday(db, cup->id, club.id(), (*drawn)["day"].Int()) < MaxGames()) {
      const Steps s = CountMatch(db, club, transaction, *drawn, guild_id, 50);
      std::vector<WeekTotalPointAward> reached;
      club.Grant(CountedPrizes(*cup, transaction, s, UserResult(db, cup->id, club.id(), guild_id), reached));
    }
    TellLeftMatch(request, transaction, left_user_score, left_opponent_score, 0, tally.granted());
  }
}

// A whistle empties today's slots, so that the day's matches can be played again; the points stay won.
API_HANDLER(UseRematchGuildCup) {
  const PlayDay play = RequirePlayDay(request);
  Database& db = request.db;
  const int me = request.club().id();
  Require(PlayedToday(db, play.cup->id, me, play.day) >= MaxGames(), StatusCode::GUILD_CUP_NOT_USE_REVENGE_TICKET);
  const std::vector<UserItemStack> whistles =
      request.club().Items(Constant("HEAL_ITEM_CATEGORY_UNION_REMATCH_WHISTLE"));
  const auto held = std::ranges::find_if(whistles, [](const UserItemStack& stack) { return stack.cnt > 0; });
  Require(held != whistles.end(), StatusCode::NOT_ENOUGH_REVENGE_TICKET);
  request.club().Spend(held->item_id, 1);
  db.Run("UPDATE guild_cup_points SET cleared = 1 WHERE schedule_id = ? AND user_id = ? AND day = ?", play.cup->id, me,
         play.day);
  request.Reply("user_item_stacks", request.club().Items());
  request.Reply("current_user_guild_cup_result", UserResult(db, play.cup->id, me, play.guild_id));
  request.Reply("current_guild_cup_result", UnionCupStanding(request, play.guild_id, play.cup->id));
}

API_HANDLER(GetGuildCupRanks) {
  const int schedule_id = request.Arg("guild_cup_schedule_id");
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  Require(cup != nullptr, StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND);
  if (!UnionCupClosed(request.db, schedule_id) && cup->GetDateTime(GuildCupSchedulesData::kDays, false, false) >= Now())
    PlayRivalDays(request.db, *cup);
  const std::vector<UnionTotal> totals = UnionTotals(request.db, schedule_id);
  Require(!totals.empty(), StatusCode::GUILD_CUP_RANKING_NOT_FOUND);
  std::vector<GuildRanking> rows;
  for (size_t i = 0; i < totals.size(); ++i) {
    // Each row opens its union's cup standing.
    NoteShownGuild(request.db, request.club().id(), totals[i].guild_id);
    rows.push_back({std::make_shared<Guild>(*UnionRecord(request.db, totals[i].guild_id)), totals[i].total,
                    static_cast<int>(i) + 1});
  }
  request.Reply("guild_rankings", rows);
}

// The newest club's record in the running cup, as the server keeps it: the matches stored for it (those a whistle
// cleared included), the matches that count on today's play day, its union points and its whistles. Journeys check that
// a killed game or server neither lost nor doubled a match.
CONTROL("union-cup-points", "") {
  Database& db = control.db;
  Club newest = Club::Newest(db);
  newest.MakeCurrent();
  const Cup cup = GuildCupSchedulesDataManager::GetHeldPeriodData(newest.user.division_id);
  if (!cup) throw std::runtime_error("no union cup is running");
  const int me = newest.id();
  const int matches =
      db.Value("SELECT COUNT(*) FROM guild_cup_points WHERE schedule_id = ? AND user_id = ?", cup->id, me).Int();
  int whistles = 0;
  for (const UserItemStack& stack : newest.Items(Constant("HEAL_ITEM_CATEGORY_UNION_REMATCH_WHISTLE")))
    whistles += stack.cnt;
  const int day = OpenDay(*cup);
  control.answer = "matches " + std::to_string(matches) + " today " +
                   std::to_string(day == 0 ? 0 : PlayedToday(db, cup->id, me, day)) + " pennant " +
                   std::to_string(newest.user.guild_point) + " whistles " + std::to_string(whistles);
}

// Sets how many whistles the newest club holds.
CONTROL("union-cup-whistles", "COUNT") {
  Club newest = Club::Newest(control.db);
  const auto whistle = ItemDataManager::GetItemFromCategoryID(
      static_cast<ItemCategoryId>(Constant("HEAL_ITEM_CATEGORY_UNION_REMATCH_WHISTLE")), 0);
  if (!whistle) throw std::runtime_error("the content has no whistle");
  const int item_id = whistle->id;
  const int wanted = std::max(0, control.Number(0));
  const int held = newest.ItemCount(item_id);
  if (held > wanted) newest.Spend(item_id, held - wanted);
  if (held < wanted) newest.GrantItem(item_id, wanted - held);
  newest.Save();
  control.answer = std::to_string(newest.ItemCount(item_id));
}

// A cup decided early ends, in the tables that the server and the game read, a second before it was decided: its days
// from then on are over, so that the game shows it among the past cups and no longer as running.
void EndClosedCups(Database& db) {
  bool changed = false;
  for (const SqlRow& closed : db.Rows("SELECT schedule_id, at FROM guild_cup_closed_at")) {
    const auto cup = GuildCupSchedulesDataManager::Get(closed["schedule_id"].Int());
    const std::string at = closed["at"].Text();
    const std::optional<platform::DateTime> moment = DataBase::ParseDate(at);
    if (!cup || !moment) continue;
    for (int day = 1; day <= GuildCupSchedulesData::kDays; ++day) {
      for (const bool start : {true, false}) {
        if (cup->GetDateTime(day, start, false) <= *moment) continue;
        const std::string column = "day_" + std::to_string(day) + (start ? "_start_at" : "_end_at");
        Content().OverrideCell("guild_cup_schedules", "id", std::to_string(cup->id), column, at);
        changed = true;
      }
    }
  }
  if (!changed) return;
  auto& table = *DataBase::IManagerBase::Find("guild_cup_schedules");
  if (!table.Setup(Content().Csv("guild_cup_schedules"), Content().Version("guild_cup_schedules", "en")))
    throw std::runtime_error("content: table 'guild_cup_schedules': " + table.LastError());
}

HOOK(OnContentLoaded, Database& db) { EndClosedCups(db); }

// Puts the newest club's union at a rank of its division's running cup: the unions that scored more than the rank
// allows score less, and the union gets what it needs to stand above the next.
int StandAtRank(Database& db, const Cup& cup, int guild_id, int rank) {
  std::vector<UnionTotal> others;
  for (const UnionTotal& total : UnionTotals(db, cup->id)) {
    if (total.guild_id != guild_id) others.push_back(total);
  }
  const int own = db.Value(
                        "SELECT COALESCE(SUM(point + bonus), 0) FROM guild_cup_points WHERE schedule_id = ? AND "
                        "guild_id = ?",
                        cup->id, guild_id)
                      .Int();
  // Those above keep a lead; those below fall behind.
  for (size_t i = 0; i < others.size(); ++i) {
    const bool above = static_cast<int>(i) + 1 < rank;
    const int wanted = above ? std::max(others[i].total, own + 1 + static_cast<int>(others.size() - i))
                             : std::min(others[i].total, std::max(0, own - 1 - static_cast<int>(i)));
    const int change = wanted - others[i].total;
    if (change == 0) continue;
    const int member = db.Value("SELECT user_id FROM guild_cup_points WHERE schedule_id = ? AND guild_id = ? LIMIT 1",
                                cup->id, others[i].guild_id)
                           .Int();
    db.Run(
        "UPDATE guild_cup_points SET bonus = bonus + ? WHERE rowid = (SELECT rowid FROM guild_cup_points WHERE "
        "schedule_id = ? AND guild_id = ? AND user_id = ? LIMIT 1)",
        change, cup->id, others[i].guild_id, member);
  }
  return RankOf(UnionTotals(db, cup->id), guild_id).value_or(0);
}

// The newest club's running cup and its union, for the controls that set its standing.
std::pair<Cup, int> RunningCupOfNewest(Database& db) {
  Club newest = Club::Newest(db);
  newest.MakeCurrent();
  const Cup cup = GuildCupSchedulesDataManager::GetHeldPeriodData(newest.user.division_id);
  if (!cup || UnionCupClosed(db, cup->id)) throw std::runtime_error("no union cup is running");
  const int guild_id = GuildOf(db, newest.id());
  if (guild_id == 0) throw std::runtime_error("the newest club is in no union");
  return {cup, guild_id};
}

// The newest club's union stands at a rank of the running cup, which goes on.
CONTROL("union-cup-rank", "RANK") {
  const auto [cup, guild_id] = RunningCupOfNewest(control.db);
  control.answer = std::to_string(StandAtRank(control.db, cup, guild_id, std::max(1, control.Number(0))));
}

// The running cup of the newest club's division is decided now, with the newest club's union at that rank.
CONTROL("union-cup-end", "RANK") {
  Database& db = control.db;
  const auto [cup, guild_id] = RunningCupOfNewest(db);
  StandAtRank(db, cup, guild_id, std::max(1, control.Number(0)));
  db.Run("INSERT OR IGNORE INTO guild_cup_closed VALUES (?)", cup->id);
  const std::string at = DataBase::DateText(DataBase::NowIn(cup->time_zone_type).AddSeconds(-1));
  db.Run("INSERT OR IGNORE INTO guild_cup_closed_at VALUES (?, ?)", cup->id, at);
  control.answer = std::to_string(RankOf(UnionTotals(db, cup->id), guild_id).value_or(0));
  EndClosedCups(db);
}

// The newest club has played a match of today's that brings its week's total to TOTAL points.
CONTROL("union-cup-week-total", "TOTAL") {
  Database& db = control.db;
  const auto [cup, guild_id] = RunningCupOfNewest(db);
  const int me = Club::Newest(db).id();
  const int day = OpenDay(*cup);
  if (day == 0) throw std::runtime_error("the union cup has no play day open");
  const int total =
      db.Value("SELECT COALESCE(SUM(point + bonus), 0) FROM guild_cup_points WHERE schedule_id = ? AND user_id = ?",
               cup->id, me)
          .Int();
  const int slot = PlayedToday(db, cup->id, me, day) + 1;
  db.Run(
      "INSERT INTO guild_cup_points (transaction_key, schedule_id, user_id, guild_id, day, slot, point, bonus, result, "
      "scored, conceded, at) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 1, 1, 0, ?)",
      "played-" + std::to_string(me) + "-" + std::to_string(day) + "-" + std::to_string(slot), cup->id, me, guild_id,
      day, slot, std::max(0, control.Number(0) - total), DateText());
}

}  // namespace

GuildCupResult UnionCupStanding(Request& request, int guild_id, int schedule_id) {
  Database& db = request.db;
  GuildCupResult result;
  const std::optional<Guild> guild = UnionRecord(db, guild_id);
  if (!guild) return result;
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  // Only the running cup is still being played; a past one stands as it was left.
  if (cup && !UnionCupClosed(db, schedule_id) && cup->GetDateTime(GuildCupSchedulesData::kDays, false, false) >= Now())
    PlayRivalDays(db, *cup);
  result.master_user_id = guild->master_user_id;
  result.master_club_name = guild->master_club_name;
  result.master_short_club_name = guild->master_short_club_name;
  result.master_nationality_id = guild->nationality_id;
  const std::vector<MemberPoints> scored = MembersPoints(db, guild_id, schedule_id);
  std::map<int, size_t> place;
  for (size_t i = 0; i < scored.size(); ++i) place[scored[i].user_id] = i;
  std::vector<int> shown;
  for (const MemberPoints& m : scored) shown.push_back(m.user_id);
  for (const int member :
       db.Ints("SELECT user_id FROM guild_members WHERE guild_id = ? ORDER BY joined_at, rowid", guild_id)) {
    if (!place.contains(member)) shown.push_back(member);
  }
  int total = 0;
  for (const int user_id : shown) {
    auto row = std::make_shared<GuildCupMember>();
    row->user = std::make_shared<OtherUser>(Seen(request, user_id));
    if (const auto at = place.find(user_id); at != place.end()) {
      const MemberPoints& m = scored[at->second];
      row->week_max_point = m.best;
      row->week_max_get_day = m.best_day;
      row->total_max_get_point = m.total;
      row->in_guild_ranking = static_cast<int>(at->second) + 1;
      total += m.total + m.bonus;
    }
    result.guild_cup_members.push_back(std::move(row));
  }
  result.participants = static_cast<int>(scored.size());
  if (!scored.empty()) {
    result.total_guild_get_point = total;
    result.guild_ranking = RankOf(UnionTotals(db, schedule_id), guild_id);
  }
  return result;
}

void SeedPastCupPoints(Database& db, int guild_id, int schedule_id, int points) {
  const auto cup = GuildCupSchedulesDataManager::Get(schedule_id);
  const std::vector<int> members =
      db.Ints("SELECT user_id FROM guild_members WHERE guild_id = ? ORDER BY joined_at, rowid", guild_id);
  if (!cup || members.empty() || points <= 0) return;
  // The first members scored most; each member's three matches were worth two fifths, a third and the rest of its
  // share.
  int weights = 0;
  for (size_t i = 0; i < members.size(); ++i) weights += static_cast<int>(members.size() - i);
  int left = points;
  for (size_t i = 0; i < members.size(); ++i) {
    const bool last_member = i + 1 == members.size();
    const int share = last_member ? left : points * static_cast<int>(members.size() - i) / weights;
    left -= share;
    const int matches[] = {share * 2 / 5, share / 3, share - share * 2 / 5 - share / 3};
    for (int slot = 1; slot <= 3; ++slot) {
      const int day = slot;
      const std::string key =
          "sample-" + std::to_string(schedule_id) + "-" + std::to_string(members[i]) + "-" + std::to_string(slot);
      db.Run(
          "INSERT OR IGNORE INTO guild_cup_points (transaction_key, schedule_id, user_id, guild_id, day, slot, "
          "point, bonus, result, scored, conceded, at) VALUES (?, ?, ?, ?, ?, 1, ?, 0, ?, ?, ?, ?)",
          key, schedule_id, members[i], guild_id, day, matches[slot - 1], slot == 1 ? 2 : 1, slot == 1 ? 3 : 1, 1,
          DateText(cup->GetDateTime(day, true, false).AddHours(2)));
    }
  }
}

bool UnionCupClosed(Database& db, int schedule_id) {
  return db.Row("SELECT 1 FROM guild_cup_closed WHERE schedule_id = ?", schedule_id).has_value();
}

}  // namespace server
