// The arena: each club's class, league points, tickets and records, the opponents drawn for its next match, its
// matches and their histories, and its ranking periods. Tickets come back each day up to "MAX_ARENA_TICKET"; a draw
// offers computer clubs of the arena's own table and other clubs' main arena decks. "Today" is the server clock's date.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/rival_club_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/opponent_type.h"
#include "model/pc_footballer_data.h"
#include "model/team_define.h"
#include "modes/arena/arena_records.h"
#include "platform/base/random.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/club/starter_club.h"
#include "server/club/stored_record.h"
#include "server/handler.h"
#include "server/handlers/arena.h"
#include "server/handlers/friends.h"
#include "server/handlers/left_matches.h"
#include "server/handlers/match_transactions.h"

namespace server {

SCHEMA(R"(CREATE TABLE IF NOT EXISTS arena_clubs (user_id INTEGER PRIMARY KEY, record TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS arena_rankings (user_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL,
  record TEXT NOT NULL, PRIMARY KEY (user_id, schedule_id));
  CREATE TABLE IF NOT EXISTS arena_histories (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL,
  practice INTEGER NOT NULL, record TEXT NOT NULL))");

namespace {

using Arena::MatchResult;
using Type = ArenaMatchKind;

constexpr int kOpponentsPerDraw = 5;
constexpr int kRivalsPerDraw = 3;
constexpr int kPcOpponent = 1;
constexpr int kNpcOpponent = 2;
constexpr int kRankingWinPoint = 3;
constexpr int kRankingDrawPoint = 1;
constexpr int kHistoriesKept = 30;

// The club's day, which begins at the log-in hour in its region, as its game's day does: the tickets come back and the
// day's results start again as the game meets the new day. Counted from 1 January 1970, as the days stored before were.
int64_t Today(Database& db, int user_id) {
  const int64_t epoch_day = platform::DateTime::FromUnixSeconds(0).Ticks() / platform::TimeSpan::kTicksPerDay;
  return Club(db, user_id).LoginDay(Now()) - epoch_day;
}

// --- Ranking periods, by the server's clock.

platform::DateTime DateOf(const std::string& text) {
  return DataBase::ParseDate(text).value_or(platform::DateTime::MaxValue());
}

std::vector<std::shared_ptr<ArenaRankingScheduleData>> SchedulesByStart() {
  auto rows = ArenaRankingScheduleDataManager::AllData();
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return DateOf(row->day1_start_at); });
  return rows;
}

}  // namespace

int OpenRankingId() {
  const auto now = Now();
  for (const auto& row : SchedulesByStart())
    if (DateOf(row->day1_start_at) <= now && now < DateOf(row->end_at)) return row->id;
  return 0;
}

int NextRankingId(int after) {
  const auto now = Now();
  bool passed = after == 0;
  for (const auto& row : SchedulesByStart()) {
    if (DateOf(row->day1_start_at) <= now) continue;
    if (passed) return row->id;
    passed = row->id == after;
  }
  return 0;
}

int BeforeRankingId() {
  const auto now = Now();
  int before = 0;
  for (const auto& row : SchedulesByStart())
    if (DateOf(row->end_at) <= now) before = row->id;
  return before;
}

namespace {

bool InEntryPeriod(int schedule_id) {
  const auto row = schedule_id > 0 ? ArenaRankingScheduleDataManager::Get(schedule_id) : nullptr;
  const auto now = Now();
  return row && DateOf(row->entry_start_at) <= now && now < DateOf(row->day1_start_at);
}

}  // namespace

// --- A club's standing.

ArenaStanding ArenaStanding::Load(Database& db, int user_id) {
  const auto row = db.Row("SELECT record FROM arena_clubs WHERE user_id = ?", user_id);
  ArenaStanding standing = row ? LoadRecord<ArenaStanding>((*row)["record"]) : ArenaStanding{};
  standing.user_id = user_id;
  standing.known = row.has_value();
  return standing;
}

void ArenaStanding::Store(Database& db) {
  known = true;
  db.Run("INSERT OR REPLACE INTO arena_clubs (user_id, record) VALUES (?, ?)", user_id, RecordText(*this));
}

void ArenaStanding::TurnDay(Database& db) {
  const int64_t today = Today(db, user_id);
  if (ticket_day != today) {
    tickets = std::max(tickets, Constant("MAX_ARENA_TICKET"));
    ticket_day = today;
  }
  if (today_day != today) {
    today_result = {};
    today_day = today;
  }
}

std::shared_ptr<ArenaClassData> ArenaStanding::ClassRow() const {
  return ArenaClassesDataManager::GetDataByLevel(arena_class);
}

namespace {

ArenaRankingRecord LoadRanking(Database& db, int user_id, int schedule_id) {
  const auto row =
      db.Row("SELECT record FROM arena_rankings WHERE user_id = ? AND schedule_id = ?", user_id, schedule_id);
  ArenaRankingRecord record = row ? LoadRecord<ArenaRankingRecord>((*row)["record"]) : ArenaRankingRecord{};
  if (const int64_t today = Today(db, user_id); record.today_day != today) {
    record.today_results.clear();
    record.today_day = today;
  }
  return record;
}

void StoreRanking(Database& db, int user_id, int schedule_id, const ArenaRankingRecord& record) {
  db.Run("INSERT OR REPLACE INTO arena_rankings (user_id, schedule_id, record) VALUES (?, ?, ?)", user_id, schedule_id,
         RecordText(record));
}

bool IsRankingClass(const ArenaStanding& standing) {
  const auto row = standing.ClassRow();
  return row && row->ranking_flag != 0;
}

// The deck that the arena plays: the arena deck marked main, else the first arena deck.
std::optional<TeamData> ArenaDeck(const Club& club) {
  std::optional<TeamData> first;
  for (TeamData& deck : club.Decks()) {
    if (deck.deck_num < TeamDefine::MIN_ARENA_DECK_NUM) continue;
    if (deck.spare_deck_flag1 == TeamDefine::ARENA_DECK_FLAG_MAIN) return deck;
    if (!first) first = deck;
  }
  return first;
}

// A club enters the arena with its first team as its arena deck.
void GiveArenaDeck(Club& club) {
  const std::vector<TeamData> decks = club.Decks();
  const auto main = std::ranges::find_if(decks, &TeamData::IsMainDeck);
  if (ArenaDeck(club) || main == decks.end()) return;
  TeamData deck = *main;
  deck.deck_num = TeamDefine::MIN_ARENA_DECK_NUM;
  deck.deck_name = ArenaDeckName(club.user.language_id);
  deck.main_deck_flag = 0;
  deck.guild_cup_deck_flag = 0;
  deck.spare_deck_flag1 = TeamDefine::ARENA_DECK_FLAG_MAIN;
  deck.WorkToParam();
  club.Store(deck);
}

// The club's standing on its entry of the day: made at the first entry, with the arena deck, then refilled daily.
ArenaStanding Enter(Request& request) {
  ArenaStanding standing = ArenaStanding::Load(request.db, request.club().id());
  if (!standing.known) standing.tickets = Constant("MAX_ARENA_TICKET");
  GiveArenaDeck(request.club());
  standing.TurnDay(request.db);
  return standing;
}

// Another club as an opponent: its arena deck and the footballers it names, and the club as the caller sees it, so
// that a friend or a club already asked is no longer offered a friend request after the match.
std::shared_ptr<Opponent> OpponentOf(Request& request, int user_id) {
  Database& db = request.db;
  const Club other(db, user_id);
  const auto deck = ArenaDeck(other);
  if (!deck) return nullptr;
  auto opponent = std::make_shared<Opponent>();
  opponent->other_user = std::make_shared<OtherUser>(Seen(request, user_id));
  opponent->user_team = std::make_shared<TeamData>(*deck);
  std::vector<int64_t> members = deck->PlayersOnThePitch();
  members.insert(members.end(), deck->subPlayers.begin(), deck->subPlayers.end());
  for (const int64_t id : members) {
    if (id != 0 && other.PlaceOf(id) == Place::Squad)
      opponent->user_footballers.push_back(std::make_shared<OwnedFootballerData>(other.Footballer(id)));
  }
  return opponent;
}

// The limits of a practice search: the largest rarity, the rarities' sum and the weights' sum of the eleven.
struct Limits {
  int max_rarity = 0;
  int max_total_rarity = 0;
  int max_total_weight = 0;

  bool Admit(int rarity, int total_rarity, int total_weight) const {
    return (max_rarity <= 0 || rarity <= max_rarity) && (max_total_rarity <= 0 || total_rarity <= max_total_rarity) &&
           (max_total_weight <= 0 || total_weight <= max_total_weight);
  }
};

bool Admits(const Limits& limits, const Opponent& opponent) {
  int rarity = 0, total_rarity = 0, total_weight = 0;
  for (const int64_t id : opponent.user_team->PlayersOnThePitch()) {
    const auto footballer = std::ranges::find(opponent.user_footballers, id, &OwnedFootballerData::id);
    if (footballer == opponent.user_footballers.end()) continue;
    const auto master = PcFootballerDataManager::Get((*footballer)->footballer_id);
    if (!master) continue;
    rarity = std::max(rarity, master->rarity_id);
    total_rarity += master->rarity_id;
    total_weight += master->weight;
  }
  return limits.Admit(rarity, total_rarity, total_weight);
}

MatchResult ClassResultOf(Database& db, int user_id) {
  const ArenaStanding standing = ArenaStanding::Load(db, user_id);
  return standing.class_result;
}

template <class T>
std::vector<T> Shuffled(std::vector<T> list) {
  for (size_t i = list.size(); i > 1; --i)
    std::swap(list[i - 1], list[platform::Random::Range(0, static_cast<int>(i))]);
  return list;
}

// Up to five candidates: other clubs with an arena deck, then computer clubs to fill the list.
std::vector<std::shared_ptr<ArenaOpponent>> DrawOpponents(Request& request, const Limits& limits) {
  std::vector<std::shared_ptr<ArenaOpponent>> drawn;
  std::vector<int> rivals;
  for (const auto& row : RivalClubDataManager::AllData())
    if (const int id = Rivals::UserOf(request.db, row->handle); id != 0 && id != request.club().id())
      rivals.push_back(id);
  for (const int id : Shuffled(rivals)) {
    if (std::ssize(drawn) >= kRivalsPerDraw) break;
    const auto opponent = OpponentOf(request, id);
    if (!opponent || !Admits(limits, *opponent)) continue;
    drawn.push_back(std::make_shared<ArenaOpponent>(
        ArenaOpponent{kPcOpponent, id, opponent, std::make_shared<MatchResult>(ClassResultOf(request.db, id))}));
  }
  std::vector<int> computers;
  for (const auto& row : ArenaNpcClubDataManager::AllData())
    if (limits.Admit(row->max_rarity, row->total_rarity, row->total_weight)) computers.push_back(row->id);
  for (const int id : Shuffled(computers)) {
    if (std::ssize(drawn) >= kOpponentsPerDraw) break;
    // The game builds a computer club from its own tables; the key stays with null.
    drawn.push_back(
        std::make_shared<ArenaOpponent>(ArenaOpponent{kNpcOpponent, id, nullptr, std::make_shared<MatchResult>()}));
  }
  return Shuffled(std::move(drawn));
}

void ReplyCache(Request& request, const ArenaStanding& standing) {
  if (standing.cached) {
    request.Reply("cached_opponent_data", *standing.cached);
  } else {
    request.Reply("cached_opponent_data", Json::Object());
  }
}

Limits LimitsOfSchedule(int schedule_id) {
  const auto row = ArenaRankingScheduleDataManager::Get(schedule_id);
  if (!row) return {};
  return {row->pitch_limit_rarity_max, row->pitch_limit_total_rarity_max, row->pitch_limit_total_weight_max};
}

int RankingMatchesToday(Database& db, int user_id, int schedule_id) {
  return schedule_id > 0 ? static_cast<int>(LoadRanking(db, user_id, schedule_id).today_results.size()) : 0;
}

bool CanEntryRanking(Database& db, const ArenaStanding& standing) {
  const int open = OpenRankingId();
  if (open == 0 || !IsRankingClass(standing)) return false;
  const auto schedule = ArenaRankingScheduleDataManager::Get(open);
  const auto minimum = schedule ? ArenaClassesDataManager::Get(schedule->minimum_arena_class_id) : nullptr;
  if (minimum && standing.arena_class < minimum->level) return false;
  return RankingMatchesToday(db, standing.user_id, open) < Constant("MAX_ARENA_RANKING_MATCH_PER_DAY");
}

bool CanEntryPromotion(const ArenaStanding& standing) {
  const auto row = standing.ClassRow();
  return row && row->top_level_flag == 0 && standing.league_point >= row->need_point;
}

}  // namespace

void RequireArenaOpen(Request& request) {
  Require(request.club().HasOpened(UnlockContentStageManager::UnlockStage::STAGE_4),
          StatusCode::REQUIREMENTS_NOT_ACHIEVED);
}

namespace {

void AddHistory(Database& db, int user_id, bool practice, const ArenaMatchResultHistory& history) {
  db.Run("INSERT INTO arena_histories (user_id, practice, record) VALUES (?, ?, ?)", user_id, practice ? 1 : 0,
         RecordText(history));
  db.Run(
      "DELETE FROM arena_histories WHERE user_id = ? AND practice = ? AND id NOT IN (SELECT id FROM arena_histories "
      "WHERE user_id = ? AND practice = ? ORDER BY id DESC LIMIT ?)",
      user_id, practice ? 1 : 0, user_id, practice ? 1 : 0, kHistoriesKept);
}

std::vector<ArenaMatchResultHistory> Histories(Database& db, int user_id, bool practice) {
  return LoadRecords<ArenaMatchResultHistory>(db.Rows(
      "SELECT record FROM arena_histories WHERE user_id = ? AND practice = ? ORDER BY id DESC", user_id, practice));
}

void Add(MatchResult& result, int user_score, int opponent_score) {
  if (user_score > opponent_score) {
    ++result.win;
  } else if (user_score < opponent_score) {
    ++result.lose;
  } else {
    ++result.draw;
  }
}

// A ranking match in the club's record of the period: its points, goals and today's marks (0 lost, 1 drawn, 2 won).
void CountRankingMatch(Database& db, int user_id, int schedule_id, int us, int them) {
  ArenaRankingRecord record = LoadRanking(db, user_id, schedule_id);
  Add(record, us, them);
  record.goal_diff += us - them;
  record.total_goal += us;
  record.point += us > them ? kRankingWinPoint : us == them ? kRankingDrawPoint : 0;
  record.today_results.push_back(us > them ? 2 : us == them ? 1 : 0);
  StoreRanking(db, user_id, schedule_id, record);
}

}  // namespace

// --- The other clubs' arena. Every rival with an arena deck plays a few ranking matches on each day of a period that
// has begun, against other clubs' arena decks and the computer clubs, so that a period's table is the league's and
// not the player's alone. The dice are the club's, the period's and the day's own, so that catching up on a day gives
// the same matches whenever it is done and leaves the draws of the player's own requests alone.

namespace {

struct ClubDice {
  explicit ClubDice(uint64_t seed) : state(seed) {}
  // Splitmix64.
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  int Range(int from, int to) { return to <= from ? from : from + static_cast<int>(Next() % (to - from)); }
  uint64_t state;
};

ClubDice DiceOf(int user_id, int schedule_id, int64_t salt) {
  return ClubDice((static_cast<uint64_t>(user_id) << 32) ^ (static_cast<uint64_t>(schedule_id) << 20) ^
                  static_cast<uint64_t>(salt));
}

// The days of the period that have begun by now, from 1; 0 before its first.
int DaysBegun(const ArenaRankingScheduleData& row) {
  const auto start = DateOf(row.day1_start_at), end = DateOf(row.end_at), now = std::min(Now(), DateOf(row.end_at));
  if (now < start || end <= start) return 0;
  return static_cast<int>((now - start).TotalDays()) + 1;
}

std::vector<int> RivalsWithArenaDecks(Database& db) {
  std::vector<int> rivals;
  for (const int id : db.Ints("SELECT user_id FROM rivals ORDER BY rival_id"))
    if (ArenaDeck(Club(db, id))) rivals.push_back(id);
  return rivals;
}

// One ranking match of a rival: its record in the period, its class record and its history move; the opponent's do
// not, as a club that is drawn plays no match of its own.
void PlayRivalMatch(Database& db, int rival, int schedule_id, const std::vector<int>& rivals, ClubDice& dice,
                    platform::DateTime at) {
  ArenaStanding standing = ArenaStanding::Load(db, rival);
  const auto schedule = ArenaRankingScheduleDataManager::Get(schedule_id);
  const auto minimum = schedule ? ArenaClassesDataManager::Get(schedule->minimum_arena_class_id) : nullptr;
  if (minimum) standing.arena_class = std::max(standing.arena_class, minimum->level);
  const auto computers = ArenaNpcClubDataManager::AllData();
  const int choices = static_cast<int>(rivals.size() + computers.size());
  int pick = dice.Range(0, std::max(1, choices));
  if (pick < std::ssize(rivals) && rivals[pick] == rival) pick = (pick + 1) % std::max(1, choices);
  const bool against_club = pick < std::ssize(rivals);
  const int us = dice.Range(0, 4), them = dice.Range(0, 4);

  CountRankingMatch(db, rival, schedule_id, us, them);
  for (MatchResult* result : {&standing.class_result, &standing.total_result}) Add(*result, us, them);
  ArenaMatchResultHistory history{.match_time = DateText(at), .user_score = us, .opponent_score = them};
  if (against_club) {
    history.opponent_type = kPcOpponent;
    history.opponent_id = rivals[pick];
    history.opponent_user = std::make_shared<OtherUser>(DescribeClub(Club(db, rivals[pick])));
  } else if (!computers.empty()) {
    history.opponent_type = kNpcOpponent;
    history.opponent_id = computers[static_cast<size_t>(pick) - rivals.size()]->id;
  }
  AddHistory(db, rival, false, history);
  standing.Store(db);
}

// When a rival played its match number `match` of the period, counted from 0 over the days' matches: on the day that
// the match falls in, in its own share of that day as far as the day has gone, at a moment of the club's own within
// that share, so that the matches of days caught up at once do not all bear one second and none is ahead of the clock.
// The moment comes from the club, the period and the match, not from a random stream, and stays where it fell.
platform::DateTime RivalMatchTime(const ArenaRankingScheduleData& row, int rival, const std::vector<int>& per_day,
                                  int match) {
  int day = 0, first = 0;
  while (day + 1 < std::ssize(per_day) && first + per_day[day] <= match) first += per_day[day++];
  const platform::DateTime start = DateOf(row.day1_start_at).AddDays(day);
  const platform::DateTime end = std::min({start.AddDays(1), DateOf(row.end_at), Now()});
  const double share = std::max(1.0, (end - start).TotalSeconds()) / std::max(1, per_day[day]);
  const double fraction = static_cast<double>(DiceOf(rival, row.id, -1 - match).Next() % 1000003) / 1000003.0;
  const platform::DateTime at = start.AddSeconds(std::floor(share * (match - first + fraction)));
  return std::min(at, Now());
}

// Each rival's matches of the days of the period that have begun, as many as it has not played yet.
void CatchUpRivals(Database& db, int schedule_id) {
  const auto row = schedule_id > 0 ? ArenaRankingScheduleDataManager::Get(schedule_id) : nullptr;
  const int days = row ? DaysBegun(*row) : 0;
  if (days == 0) return;
  const int most = std::max(1, std::min(5, Constant("MAX_ARENA_RANKING_MATCH_PER_DAY")));
  const std::vector<int> rivals = RivalsWithArenaDecks(db);
  for (const int rival : rivals) {
    std::vector<int> per_day;
    for (int day = 1; day <= days; ++day) per_day.push_back(DiceOf(rival, schedule_id, day).Range(0, most + 1));
    const int due = std::accumulate(per_day.begin(), per_day.end(), 0);
    const ArenaRankingRecord record = LoadRanking(db, rival, schedule_id);
    for (int played = record.win + record.lose + record.draw; played < due; ++played) {
      ClubDice dice = DiceOf(rival, schedule_id, 1000 + played);
      PlayRivalMatch(db, rival, schedule_id, rivals, dice, RivalMatchTime(*row, rival, per_day, played));
    }
  }
}

// The ended period's days come before the open one's, so that each rival's histories follow one another in time.
void CatchUpRivals(Database& db) {
  CatchUpRivals(db, BeforeRankingId());
  CatchUpRivals(db, OpenRankingId());
}

}  // namespace

// --- The ranking tables.

std::vector<ArenaRankingValues> RankingTable(Database& db, int schedule_id) {
  std::vector<ArenaRankingValues> table;
  const std::vector<SqlRow> rows =
      schedule_id > 0 ? db.Rows("SELECT user_id, record FROM arena_rankings WHERE schedule_id = ?", schedule_id)
                      : db.Rows("SELECT user_id, record FROM arena_rankings");
  std::map<int, ArenaRankingValues> by_club;
  for (const SqlRow& row : rows) {
    const auto record = LoadRecord<ArenaRankingRecord>(row["record"]);
    ArenaRankingValues& values = by_club[row["user_id"].Int()];
    values.win += record.win;
    values.lose += record.lose;
    values.draw += record.draw;
    values.goal_diff += record.goal_diff;
    values.total_goal += record.total_goal;
    values.point += record.point;
  }
  for (auto& [user_id, values] : by_club) {
    if (values.win + values.lose + values.draw == 0) continue;
    values.other_user = std::make_shared<OtherUser>(DescribeClub(Club(db, user_id)));
    table.push_back(values);
  }
  std::ranges::stable_sort(table, [](const ArenaRankingValues& a, const ArenaRankingValues& b) {
    if (a.point != b.point) return a.point > b.point;
    if (a.goal_diff != b.goal_diff) return a.goal_diff > b.goal_diff;
    return a.total_goal > b.total_goal;
  });
  for (size_t i = 0; i < table.size(); ++i) table[i].rank = static_cast<int>(i) + 1;
  return table;
}

int RankOf(const std::vector<ArenaRankingValues>& table, int user_id) {
  const auto found = std::ranges::find_if(
      table, [&](const ArenaRankingValues& values) { return values.other_user->user_id == user_id; });
  return found == table.end() ? 0 : found->rank;
}

namespace {

std::shared_ptr<ArenaRanking> RankingOf(Database& db, int schedule_id, int user_id, bool overall = false) {
  if (schedule_id == 0 && !overall) return nullptr;
  const std::vector<ArenaRankingValues> table = RankingTable(db, schedule_id);
  auto ranking = std::make_shared<ArenaRanking>();
  ranking->schedule_id = schedule_id;
  ranking->rank = RankOf(table, user_id);
  const int shown = Constant("SEARCH_ARENA_RANKING_LIST_NUMBER");
  for (const auto& values : table) {
    if (std::ssize(ranking->top) >= shown) break;
    ranking->top.push_back(std::make_shared<ArenaRankingValues>(values));
  }
  // The clubs just above and below the user's own place.
  if (ranking->rank > 0) {
    const int from = std::max(0, ranking->rank - 3), to = std::min(static_cast<int>(table.size()), ranking->rank + 2);
    for (int i = from; i < to; ++i) ranking->rival.push_back(std::make_shared<ArenaRankingValues>(table[i]));
  }
  return ranking;
}

// --- Replies.

void ReplyInfo(Request& request, ArenaStanding& standing) {
  Database& db = request.db;
  const int open = OpenRankingId();
  const int next = NextRankingId(0);
  const bool ranking_class = IsRankingClass(standing);
  CatchUpRivals(db);
  request.Reply("last_ranking_awards", standing.ranking_awards ? platform::ToJson(*standing.ranking_awards) : Json());
  request.Reply("last_entry_award_ranking_id", standing.last_entry_award_ranking_id);
  request.Reply("last_entry_awards", standing.entry_awards ? platform::ToJson(*standing.entry_awards) : Json());
  request.Reply("current_ranking_id", open);
  request.Reply("next_ranking_id", next);
  request.Reply("after_next_ranking_id", next > 0 ? NextRankingId(next) : 0);
  request.Reply("next_ranking_entry_period_flag", InEntryPeriod(next) ? 1 : 0);
  request.Reply("arena_gacha_schedule_id", ArenaGachaScheduleId(request));
  request.Reply("class", standing.arena_class);
  const ArenaRankingRecord record = open > 0 ? LoadRanking(db, standing.user_id, open) : ArenaRankingRecord{};
  const bool ranked = open > 0 && ranking_class && record.win + record.lose + record.draw > 0;
  request.Reply("current_rank", ranked ? RankOf(RankingTable(db, open), standing.user_id) : 0);
  request.Reply("league_point", standing.league_point);
  request.Reply("can_entry_ranking", CanEntryRanking(db, standing) ? 1 : 0);
  request.Reply("can_entry_promotion", CanEntryPromotion(standing) ? 1 : 0);
  request.Reply("arena_ticket", standing.tickets);
  request.Reply("today_match_result", standing.today_result);
  request.Reply("current_class_match_result", standing.class_result);
  if (open > 0 && ranking_class) {
    request.Reply("current_ranking_today_match_results", record.today_results);
    request.Reply("current_ranking_match_result", static_cast<const Arena::RankingMatchResult&>(record));
  } else {
    request.Reply("current_ranking_today_match_results", nullptr);
    request.Reply("current_ranking_match_result", nullptr);
  }
  ReplyCache(request, standing);
  request.Reply("scout_badge_count", ArenaScoutBadgeCount(request));
}

std::optional<AwardItem> EntryAwardOf(const ArenaClassData& row) {
  for (const auto& award : ArenaClassAwardsDataManager::AllData())
    if (award->group == row.play_award_group && award->show_top != 0)
      return AwardItem{award->target_type, award->target_value, award->cnt};
  return std::nullopt;
}

int EntryAwardLimit(const ArenaClassData& row) {
  for (const auto& award : ArenaClassAwardsDataManager::AllData())
    if (award->group == row.play_award_group && award->show_top != 0) return award->limit;
  return 0;
}

// --- Commands.

API_HANDLER(GetArenaInfo) {
  ArenaStanding standing = Enter(request);
  standing.Store(request.db);
  ReplyInfo(request, standing);
}

API_HANDLER(GetArenaMatchOpponents) {
  RequireArenaOpen(request);
  ArenaStanding standing = Enter(request);
  const int type = request.Arg("league_type");
  const int schedule = request.Arg("arena_ranking_schedules_id");
  Require(type == static_cast<int>(Type::League) || type == static_cast<int>(Type::Ranking),
          StatusCode::ARENA_LEAGUE_TYPE_NOT_FOUND);
  if (type == static_cast<int>(Type::Ranking)) {
    Require(schedule > 0 && schedule == OpenRankingId(), StatusCode::ARENA_RANKING_MATCH_EXPIRED);
    Require(CanEntryRanking(request.db, standing), StatusCode::ARENA_RANKING_REGULATION_VIOLATION);
  } else {
    Require(schedule == 0, StatusCode::ARENA_RANKING_SCHEDULE_ID_NOT_MATCH);
  }
  const auto row = standing.ClassRow();
  Require(row, StatusCode::ARENA_UNKNOWN_ERROR);
  Require(standing.tickets >= row->cost, StatusCode::ARENA_UNKNOWN_ERROR);
  standing.tickets -= row->cost;
  CachedOpponentData cached{.league_type = type, .arena_ranking_id = schedule};
  cached.arena_opponent_list = std::make_shared<ArenaOpponentList>(ArenaOpponentList{
      DrawOpponents(request, type == static_cast<int>(Type::Ranking) ? LimitsOfSchedule(schedule) : Limits{}),
      row->cost});
  standing.cached = std::make_shared<CachedOpponentData>(std::move(cached));
  standing.Store(request.db);
  ReplyCache(request, standing);
  request.Reply("arena_ticket", standing.tickets);
}

API_HANDLER(GetArenaPracticeMatchOpponents) {
  RequireArenaOpen(request);
  ArenaStanding standing = Enter(request);
  const int schedule = request.Arg("arena_ranking_schedules_id");
  Limits limits{request.Arg("max_rarity"), request.Arg("max_total_rarity"), request.Arg("max_total_weight")};
  if (schedule > 0) {
    Require(schedule == OpenRankingId() || schedule == NextRankingId(0),
            StatusCode::ARENA_RANKING_SCHEDULE_ID_NOT_MATCH);
    limits = LimitsOfSchedule(schedule);
  }
  CachedOpponentData cached{.league_type = static_cast<int>(Type::Practice), .arena_ranking_id = schedule};
  cached.arena_opponent_list =
      std::make_shared<ArenaOpponentList>(ArenaOpponentList{DrawOpponents(request, limits), 0});
  standing.cached = std::make_shared<CachedOpponentData>(std::move(cached));
  standing.Store(request.db);
  ReplyCache(request, standing);
}

API_HANDLER(SelectArenaMatchOpponent) {
  RequireArenaOpen(request);
  ArenaStanding standing = Enter(request);
  Require(standing.cached && standing.cached->arena_opponent_list, StatusCode::ARENA_OPPONENT_CACHE_NOT_FOUND);
  CachedOpponentData& cached = *standing.cached;
  Require(request.Arg("league_type") == cached.league_type, StatusCode::ARENA_LEAGUE_TYPE_NOT_MATCH);
  Require(request.Arg("arena_ranking_schedules_id") == cached.arena_ranking_id,
          StatusCode::ARENA_RANKING_SCHEDULE_ID_NOT_MATCH);
  const int opponent_type = request.Arg("opponent_type");
  const int opponent_id = request.Arg("opponent_id");
  // Another club and a computer club can share an id: the entry is the one of both the id and the type.
  auto& entries = cached.arena_opponent_list->arena_opponents;
  const auto of_id = [&](const auto& entry) { return entry && entry->opponent_id == opponent_id; };
  const auto found = std::ranges::find_if(
      entries, [&](const auto& entry) { return of_id(entry) && entry->opponent_type == opponent_type; });
  if (found == entries.end()) {
    Require(std::ranges::none_of(entries, of_id), StatusCode::ARENA_OPPONENT_TYPE_NOT_MATCH);
    Require(false, StatusCode::ARENA_OPPONENT_NOT_FOUND);
  }

  // A ranking period that ended since the draw turns the drawn list into a league match's.
  if (cached.league_type == static_cast<int>(Type::Ranking) && cached.arena_ranking_id != OpenRankingId()) {
    cached.league_type = static_cast<int>(Type::League);
    cached.arena_ranking_id = 0;
    standing.Store(request.db);
    ReplyCache(request, standing);
    request.status = StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE;
    return;
  }
  // Another club that changed its arena deck since the draw is offered as it plays now.
  if (opponent_type == kPcOpponent) {
    const auto now = OpponentOf(request, opponent_id);
    Require(now, StatusCode::ARENA_OPPONENT_NOT_FOUND);
    if (platform::ToJson(*now->user_team).Dump() != platform::ToJson(*(*found)->opponent->user_team).Dump() ||
        now->user_footballers.size() != (*found)->opponent->user_footballers.size()) {
      (*found)->opponent = now;
      standing.Store(request.db);
      ReplyCache(request, standing);
      request.status = StatusCode::ARENA_UPDATED_USER_TEAM_SHADOW;
      return;
    }
  }
  cached.selected_arena_opponent = *found;
  standing.Store(request.db);
  ReplyCache(request, standing);
}

// The drawn opponents are given up, and with them the tickets paid for them.
API_HANDLER(DeleteArenaMatchOpponents) {
  ArenaStanding standing = Enter(request);
  standing.cached = nullptr;
  standing.Store(request.db);
}

API_HANDLER(GetArenaRanking) {
  const int user_id = request.club().id();
  CatchUpRivals(request.db);
  const auto current = RankingOf(request.db, OpenRankingId(), user_id);
  const auto before = RankingOf(request.db, BeforeRankingId(), user_id);
  const auto overall = RankingOf(request.db, 0, user_id, true);
  for (const auto& ranking : {current, before, overall}) {
    if (!ranking) continue;
    for (const auto& list : {ranking->top, ranking->rival})
      for (const auto& values : list) NoteShown(request, values->other_user->user_id);
  }
  request.Reply("current_ranking", current ? platform::ToJson(*current) : Json());
  request.Reply("before_ranking", before ? platform::ToJson(*before) : Json());
  request.Reply("total_league_ranking", platform::ToJson(*overall));
  request.Reply("status", 0);
}

// Awards are granted when the club has seen them, so that a failed mark shows them again and grants nothing.
API_HANDLER(SaveArenaInfoAlreadyRead) {
  ArenaStanding standing = Enter(request);
  const int type = request.Arg("already_read_type");
  const int target = request.Arg("target_id");
  auto take = [&](std::optional<RankingAwards>& awards) {
    if (!awards || awards->id != target) return;
    request.Reply("get_items", request.club().Grant(awards->award_items));
    awards.reset();
  };
  if (type == 1) {
    take(standing.ranking_awards);
  } else if (type == 2) {
    take(standing.entry_awards);
    standing.last_entry_award_ranking_id = std::max(standing.last_entry_award_ranking_id, target);
  } else if (type == 3) {
    MarkArenaScoutRead(request, standing, target);
  } else {
    Require(false);
  }
  standing.Store(request.db);
}

API_HANDLER(GetArenaMatchResultHistories) {
  const int user_id = request.club().id();
  const ArenaStanding standing = ArenaStanding::Load(request.db, user_id);
  request.Reply("total_match_result", standing.total_result);
  for (const bool practice : {false, true}) {
    const std::vector<ArenaMatchResultHistory> histories = Histories(request.db, user_id, practice);
    for (const ArenaMatchResultHistory& history : histories)
      if (history.opponent_type == kPcOpponent) NoteShown(request, history.opponent_id);
    request.Reply(practice ? "practice_histories" : "match_histories", histories);
  }
}

// --- The match.

API_HANDLER(StartArenaLeagueMatch) {
  RequireArenaOpen(request);
  ArenaStanding standing = Enter(request);
  const int type = request.Arg("league_type");
  const auto row = standing.ClassRow();
  Require(row, StatusCode::ARENA_UNKNOWN_ERROR);
  MatchTransaction transaction{.user_id = request.club().id(), .mode = "arena", .league_id = type};
  if (type == static_cast<int>(Type::Promotion)) {
    Require(CanEntryPromotion(standing), StatusCode::ARENA_LEAGUE_TYPE_NOT_MATCH);
    transaction.opponent_type = kNpcOpponent;
    transaction.opponent_id = row->promotion_opponent_id;
  } else {
    Require(standing.cached && standing.cached->selected_arena_opponent, StatusCode::ARENA_OPPONENT_CACHE_NOT_FOUND);
    Require(standing.cached->league_type == type, StatusCode::ARENA_LEAGUE_TYPE_NOT_MATCH);
    if (type == static_cast<int>(Type::Ranking))
      Require(standing.cached->arena_ranking_id == OpenRankingId(), StatusCode::ARENA_RANKING_MATCH_EXPIRED);
    transaction.opponent_type = standing.cached->selected_arena_opponent->opponent_type;
    transaction.opponent_id = standing.cached->selected_arena_opponent->opponent_id;
  }
  // One match at a time: a kick-off while another is under way replaces it, so that a list paid once, or a promotion
  // opened once, is played and counted once however often the game kicks off.
  for (const SqlRow& row : request.db.Rows("SELECT * FROM match_transactions WHERE user_id = ? AND mode = 'arena' AND "
                                           "state = ? ORDER BY rowid",
                                           request.club().id(), static_cast<int>(MatchTransaction::STARTED))) {
    MatchTransaction replaced = ReadTransaction(row);
    CommitMatchTransaction(request.db, replaced, MatchTransaction::REPLACED);
  }
  transaction.key = IssueMatchTransaction(request.db, transaction);
  transaction.main_deck_num = request.OptionalArg("deck_num");
  // The start reports the first half, which a match left at half time is given up on.
  transaction.user_score = request.OptionalArg("user_score").value_or(0);
  transaction.opponent_score = request.OptionalArg("opponent_score").value_or(0);
  transaction.state = MatchTransaction::STARTED;
  StoreMatchTransaction(request.db, transaction);
  standing.match_ranking_id = standing.cached ? standing.cached->arena_ranking_id : 0;
  standing.Store(request.db);
  const auto schedule = ArenaRankingScheduleDataManager::Get(standing.match_ranking_id);
  request.Reply("transaction_key", transaction.key);
  request.Reply("field_effect_id", schedule ? schedule->field_effect_group : 0);
  request.Reply("regulation_check", Json::Array());
}

namespace {

// What a league, ranking or promotion match brings: points by the class's rules, today's entry award while it lasts,
// the ranking period's record, and for a won promotion the next class.
int CountMatch(Request& request, ArenaStanding& standing, int type, const MatchTransaction& transaction,
               std::vector<AwardItem>& awards) {
  const auto row = standing.ClassRow();
  if (!row) return 0;
  const int us = transaction.user_score, them = transaction.opponent_score;
  Add(standing.class_result, us, them);
  Add(standing.today_result, us, them);
  standing.streak = us > them ? standing.streak + 1 : 0;
  const int played_today = standing.today_result.win + standing.today_result.lose + standing.today_result.draw;
  if (const auto award = EntryAwardOf(*row); award && played_today <= EntryAwardLimit(*row)) awards.push_back(*award);
  if (type == static_cast<int>(Type::Promotion)) {
    if (us > them) {
      standing.arena_class = row->level + 1;
      standing.league_point = 0;
      standing.class_result = {};
    }
    return 0;
  }
  const int points = us > them ? row->win_point : us == them ? row->draw_point : row->lose_point;
  standing.league_point += points;
  if (type == static_cast<int>(Type::Ranking)) {
    CountRankingMatch(request.db, standing.user_id, standing.match_ranking_id, us, them);
  }
  return points;
}

}  // namespace

namespace {

// A ranking class's league or practice match in the next period's entry period enters the club for that period, once,
// with the period's entry award, which waits until the club has seen it.
void EnterNextRanking(ArenaStanding& standing) {
  const int next = NextRankingId(0);
  if (!IsRankingClass(standing) || !InEntryPeriod(next) || standing.last_entry_award_ranking_id == next) return;
  const auto schedule = ArenaRankingScheduleDataManager::Get(next);
  if (!schedule) return;
  RankingAwards awards{.rank = 0, .id = next};
  for (const auto& row : ArenaRankingAwardsDataManager::GetArenaRankingAwardsDataGroup(schedule->entry_award_group))
    awards.award_items.push_back({row->target_type, row->target_value, row->cnt});
  standing.last_entry_award_ranking_id = next;
  if (!awards.award_items.empty()) standing.entry_awards = awards;
}

}  // namespace

API_HANDLER(SaveArenaLeagueMatch) {
  MatchTransaction transaction = RequireMatchTransaction(request, "arena", MatchTransaction::STARTED);
  ArenaStanding standing = Enter(request);
  const int type = transaction.league_id;
  transaction.user_score = request.Arg("user_score");
  transaction.opponent_score = request.Arg("opponent_score");
  CommitMatchTransaction(request.db, transaction, ReportedOutcome(request));
  const auto opponent = standing.cached ? standing.cached->selected_arena_opponent : nullptr;
  standing.cached = nullptr;
  request.Reply("user_footballers", GrowReportedFootballers(request, transaction));

  // A ranking period that ended during the match takes no result.
  if (type == static_cast<int>(Type::Ranking) && standing.match_ranking_id != OpenRankingId()) {
    standing.Store(request.db);
    request.status = StatusCode::ARENA_RANKING_MATCH_EXPIRED;
    return;
  }
  std::vector<AwardItem> awards;
  int points = 0;
  if (type != static_cast<int>(Type::Practice)) points = CountMatch(request, standing, type, transaction, awards);
  if (type == static_cast<int>(Type::League) || type == static_cast<int>(Type::Practice)) EnterNextRanking(standing);
  Add(standing.total_result, transaction.user_score, transaction.opponent_score);
  ArenaMatchResultHistory history{.match_time = DateText(Now()),
                                  .user_score = transaction.user_score,
                                  .opponent_score = transaction.opponent_score,
                                  .opponent_type = transaction.opponent_type,
                                  .opponent_id = transaction.opponent_id};
  if (transaction.opponent_type == kPcOpponent)
    history.opponent_user = opponent && opponent->opponent
                                ? opponent->opponent->other_user
                                : std::make_shared<OtherUser>(DescribeClub(Club(request.db, transaction.opponent_id)));
  AddHistory(request.db, standing.user_id, type == static_cast<int>(Type::Practice), history);
  request.club().Grant(awards);
  standing.Store(request.db);
  request.Reply("league_type", type);
  request.Reply("get_point", points);
  request.Reply("league_point", standing.league_point);
  request.Reply("streak_count", standing.streak);
  request.Reply("result_awards", awards);
  request.Reply("user_teams", request.club().Decks());
  request.Reply("regulation_check", Json::Array());
}

namespace {

// Gives up the chosen league or ranking opponent with the paid list: a loss, recorded with the score that it was
// given up at (before the kick-off, a defeat by one goal), and for a match left after its kick-off at the time it was
// last reported, when it was played, rather than now.
void GiveUpChosenMatch(Database& db, ArenaStanding& standing, int user_score = 0, int opponent_score = 1,
                       const std::string& played_at = {}) {
  const auto& cached = standing.cached;
  const bool counted =
      cached && cached->selected_arena_opponent &&
      (cached->league_type == static_cast<int>(Type::League) || cached->league_type == static_cast<int>(Type::Ranking));
  if (counted) {
    if (const auto row = standing.ClassRow()) standing.league_point += row->lose_point;
    // Today's matches are those played, which earn the entry award: a give-up is not among them.
    for (MatchResult* result : {&standing.class_result, &standing.total_result}) ++result->lose;
    standing.streak = 0;
    // The record lists it against the club that was chosen.
    const ArenaOpponent& chosen = *cached->selected_arena_opponent;
    ArenaMatchResultHistory history{.match_time = played_at.empty() ? DateText(Now()) : played_at,
                                    .user_score = user_score,
                                    .opponent_score = opponent_score,
                                    .opponent_type = chosen.opponent_type,
                                    .opponent_id = chosen.opponent_id};
    if (chosen.opponent_type == kPcOpponent)
      history.opponent_user = chosen.opponent && chosen.opponent->other_user
                                  ? chosen.opponent->other_user
                                  : std::make_shared<OtherUser>(DescribeClub(Club(db, chosen.opponent_id)));
    AddHistory(db, standing.user_id, false, history);
  }
  standing.cached = nullptr;
}

}  // namespace

// Leaving a chosen league or ranking opponent before the match gives up the paid list and counts as a loss.
API_HANDLER(RetireArenaMatch) {
  ArenaStanding standing = Enter(request);
  GiveUpChosenMatch(request.db, standing);
  standing.Store(request.db);
}

// A result that maintenance refused never reached the standing, through no doing of the club: its match is void, and
// the opponent, still chosen with the paid list, is played again at the next entry, as after a refused kick-off. A
// give-up was the club's own doing: its forfeit report, which rates nobody, is left to the next log-in, which gives the
// match up as the loss that the club chose.
HOOK(OnMaintenanceRefusal, Request& request) {
  if (request.command == Network::Command::SaveArenaLeagueMatch && !ReportsGiveUp(request))
    VoidRefusedMatch(request, "arena");
}

// A league or ranking match that the game left after its kick-off, because it was closed or killed before the
// result, is given up when the game starts again, as a give-up at half time would have been: a defeat by a goal more
// than the first half's score gave. A kill never undoes a defeat, and the paid match is not played twice. A match that
// was chosen and never kicked off still waits for its kick-off, and a practice or promotion match, which costs no
// ticket, may be played again. A log-in that only renews the session leaves the match to the result that the game will
// send.
HOOK(OnLogin, Request& request) {
  if (request.OptionalArg("is_relogin").has_value()) return;
  const std::vector<SqlRow> left = request.db.Rows(
      "SELECT * FROM match_transactions WHERE user_id = ? AND mode = 'arena' AND state = ? AND league_id IN (?, ?) "
      "ORDER BY rowid",
      request.club().id(), static_cast<int>(MatchTransaction::STARTED), static_cast<int>(Type::League),
      static_cast<int>(Type::Ranking));
  if (left.empty()) return;
  ArenaStanding standing = ArenaStanding::Load(request.db, request.club().id());
  for (const SqlRow& row : left) {
    MatchTransaction transaction = ReadTransaction(row);
    const int left_user_score = transaction.user_score, left_opponent_score = transaction.opponent_score;
    const Club::Tally tally(request.club());
    Forfeit(request.db, transaction);
    const auto cached = standing.cached;
    const auto& chosen = cached ? cached->selected_arena_opponent : nullptr;
    // Only the match of the opponent still chosen counts: an older one was settled with its list. Either way the
    // tickets paid for its opponents stay spent, as the class charged them.
    int tickets = 0;
    if (chosen && cached->league_type == transaction.league_id && chosen->opponent_type == transaction.opponent_type &&
        chosen->opponent_id == transaction.opponent_id) {
      tickets = cached->arena_opponent_list ? cached->arena_opponent_list->cost : 0;
      GiveUpChosenMatch(request.db, standing, transaction.user_score, transaction.opponent_score,
                        transaction.played_at);
    } else if (const auto row = standing.ClassRow()) {
      tickets = row->cost;
    }
    // The arena numbers its opponents the other way round.
    MatchTransaction told = transaction;
    told.opponent_type =
        static_cast<int>(transaction.opponent_type == kPcOpponent ? OpponentType::UserTeam : OpponentType::NpcTeam);
    TellLeftMatch(request, told, left_user_score, left_opponent_score, tickets, tally.granted());
  }
  standing.Store(request.db);
}

// --- For journeys.

namespace {

ArenaStanding NewestStanding(Control& control) {
  const Club club = Club::Newest(control.db);
  ArenaStanding standing = ArenaStanding::Load(control.db, club.id());
  if (!standing.known) standing.tickets = Constant("MAX_ARENA_TICKET");
  standing.TurnDay(control.db);
  return standing;
}

}  // namespace

// The newest club's arena as the fault journeys check it: "class 2 points 0 tickets 4 won 1 drawn 0 lost 0".
CONTROL("arena", "") {
  const Club club = Club::Newest(control.db);
  const ArenaStanding standing = ArenaStanding::Load(control.db, club.id());
  const MatchResult& total = standing.total_result;
  control.answer = "class " + std::to_string(standing.arena_class) + " points " +
                   std::to_string(standing.league_point) + " tickets " + std::to_string(standing.tickets) + " won " +
                   std::to_string(total.win) + " drawn " + std::to_string(total.draw) + " lost " +
                   std::to_string(total.lose);
}

// What the newest club's arena has counted, whatever the matches' scores: "tickets 4 matches 1 records 1".
CONTROL("arena-counted", "") {
  const Club club = Club::Newest(control.db);
  const ArenaStanding standing = ArenaStanding::Load(control.db, club.id());
  const MatchResult& total = standing.total_result;
  const int records = control.db.Value("SELECT COUNT(*) FROM arena_histories WHERE user_id = ?", club.id()).Int();
  control.answer = "tickets " + std::to_string(standing.tickets) + " matches " +
                   std::to_string(total.win + total.draw + total.lose) + " records " + std::to_string(records);
}

// Every other club in the newest club's drawn list changes its arena deck: two of its field players change places.
CONTROL("arena-opponents-change", "") {
  const ArenaStanding standing = NewestStanding(control);
  Require(standing.cached && standing.cached->arena_opponent_list, StatusCode::ARENA_OPPONENT_CACHE_NOT_FOUND);
  for (const auto& entry : standing.cached->arena_opponent_list->arena_opponents) {
    if (!entry || entry->opponent_type != kPcOpponent) continue;
    Club other(control.db, entry->opponent_id);
    std::optional<TeamData> deck = ArenaDeck(other);
    if (!deck) continue;
    std::swap(deck->fieldPlayers[0], deck->fieldPlayers[1]);
    deck->WorkToParam();
    other.Store(*deck);
  }
}

CONTROL("arena-class", "LEVEL") {
  ArenaStanding standing = NewestStanding(control);
  standing.arena_class = control.Number(0);
  standing.league_point = 0;
  standing.class_result = {};
  standing.Store(control.db);
}

CONTROL("arena-points", "POINTS") {
  ArenaStanding standing = NewestStanding(control);
  standing.league_point = control.Number(0);
  standing.Store(control.db);
}

CONTROL("arena-tickets", "COUNT") {
  ArenaStanding standing = NewestStanding(control);
  standing.tickets = control.Number(0);
  standing.Store(control.db);
}

// Each rival with an arena deck plays that many more ranking matches of the open period now: "arena-rivals-play 3".
CONTROL("arena-rivals-play", "MATCHES") {
  const int schedule_id = OpenRankingId();
  Require(schedule_id > 0, StatusCode::ARENA_RANKING_MATCH_EXPIRED);
  CatchUpRivals(control.db);
  const std::vector<int> rivals = RivalsWithArenaDecks(control.db);
  for (const int rival : rivals) {
    const ArenaRankingRecord record = LoadRanking(control.db, rival, schedule_id);
    const int played = record.win + record.lose + record.draw;
    for (int i = 0; i < control.Number(0); ++i) {
      ClubDice dice = DiceOf(rival, schedule_id, 1000 + played + i);
      PlayRivalMatch(control.db, rival, schedule_id, rivals, dice, Now());
    }
  }
}

// Ends the open ranking period for the newest club at that rank: its awards wait to be presented.
CONTROL("arena-ranking-end", "RANK") {
  ArenaStanding standing = NewestStanding(control);
  const int rank = control.Number(0);
  const int schedule_id = OpenRankingId() > 0 ? OpenRankingId() : BeforeRankingId();
  const auto schedule = ArenaRankingScheduleDataManager::Get(schedule_id);
  Require(schedule, StatusCode::ARENA_UNKNOWN_ERROR);
  RankingAwards awards{.rank = rank, .id = schedule_id};
  for (const auto& row : ArenaRankingAwardsDataManager::AllData())
    if (row->group == schedule->ranker_award_group && row->condition_min <= rank && rank <= row->condition_max)
      awards.award_items.push_back({row->target_type, row->target_value, row->cnt});
  standing.ranking_awards = awards;
  standing.Store(control.db);
}

}  // namespace

}  // namespace server
