// The career: areas that open one another, leagues that are entered and played round by round against computer
// clubs, their missions and drops, and the raid bosses that a match can bring.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/career_records.h"
#include "api/match_commit_records.h"
#include "core/other_user.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/official_game_npc_club_id.h"
#include "model/owned_footballer_data.h"
#include "platform/base/crypto.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/match_transactions.h"

namespace server {
namespace career {
namespace {

using AREA_TYPE = CareerAreasData::AREA_TYPE;

SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_areas_open (
    user_id INTEGER NOT NULL, area_id INTEGER NOT NULL, stars INTEGER NOT NULL DEFAULT 0,
    entries INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, area_id)))");
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_leagues_open (
    user_id INTEGER NOT NULL, league_id INTEGER NOT NULL, stars INTEGER NOT NULL DEFAULT 0,
    drops INTEGER NOT NULL DEFAULT 0, entries INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, league_id)))");
// The league entered in each category, with the matches played (friendlies too) and the run of wins.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_entries (
    user_id INTEGER NOT NULL, category INTEGER NOT NULL, league_id INTEGER NOT NULL, played INTEGER NOT NULL,
    streak INTEGER NOT NULL, best_streak INTEGER NOT NULL, PRIMARY KEY (user_id, category)))");
// The table of an entered league. Position 0 is the user's club, the others follow the league's list.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_tables (
    user_id INTEGER NOT NULL, league_id INTEGER NOT NULL, position INTEGER NOT NULL, opponent_type INTEGER NOT NULL,
    opponent_id INTEGER NOT NULL, club_name TEXT NOT NULL, nationality_id INTEGER NOT NULL,
    emblem_item_id INTEGER NOT NULL, point INTEGER NOT NULL DEFAULT 0, goal_diff INTEGER NOT NULL DEFAULT 0,
    win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0, draw INTEGER NOT NULL DEFAULT 0,
    ranking INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_id, league_id, position)))");
// What the club has done against each boss over all his visits.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_raid_progress (
    user_id INTEGER NOT NULL, raid_id INTEGER NOT NULL, level INTEGER NOT NULL, win INTEGER NOT NULL,
    lose INTEGER NOT NULL, draw INTEGER NOT NULL, PRIMARY KEY (user_id, raid_id)))");
// The boss who waits now.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_raids_waiting (
    user_id INTEGER PRIMARY KEY, raid_id INTEGER NOT NULL, level INTEGER NOT NULL, stay_time TEXT NOT NULL,
    drops INTEGER NOT NULL, area_id INTEGER NOT NULL, league_id INTEGER NOT NULL))");
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS career_raid_log (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, raid_id INTEGER NOT NULL, level INTEGER NOT NULL,
    win INTEGER NOT NULL, lose INTEGER NOT NULL, draw INTEGER NOT NULL, stay_time TEXT NOT NULL,
    match_point_cost INTEGER NOT NULL, drops INTEGER NOT NULL, area_id INTEGER NOT NULL, league_id INTEGER NOT NULL))");
// For journeys: the next league match brings a raid boss.
SCHEMA("CREATE TABLE IF NOT EXISTS career_forced_raids (user_id INTEGER PRIMARY KEY)");
SCHEMA("CREATE TABLE IF NOT EXISTS career_held_raids (user_id INTEGER PRIMARY KEY)");

constexpr int kStars = 3;
constexpr int kDropSlots = 5;
// The clear value that an area evaluation type asks of an area.
constexpr std::array kNeededClear = {0, 1, 3, 7};

// Star k is the k-th character from the right.
std::string StarText(int stars) {
  std::string text(kStars, '0');
  for (int k = 0; k < kStars; ++k) {
    if (stars & (1 << k)) text[kStars - 1 - k] = '1';
  }
  return text;
}

// Slot k is the k-th character from the left.
std::string DropText(int drops) {
  std::string text(kDropSlots, '0');
  for (int k = 0; k < kDropSlots; ++k) {
    if (drops & (1 << k)) text[k] = '1';
  }
  return text;
}

std::shared_ptr<const CareerAreasData> AreaOf(const CareerLeaguesData& league) {
  return CareerAreasDataManager::Get(league.career_area_id);
}

int CategoryOf(const CareerAreasData& area) { return area.IsEventArea() ? 2 : 1; }

bool AreaIsOpen(Club& club, int area_id) {
  return club.db.Row("SELECT 1 FROM career_areas_open WHERE user_id = ? AND area_id = ?", club.id(), area_id)
      .has_value();
}

bool LeagueIsOpen(Club& club, int league_id) {
  return club.db.Row("SELECT 1 FROM career_leagues_open WHERE user_id = ? AND league_id = ?", club.id(), league_id)
      .has_value();
}

int AreaStars(Club& club, int area_id) {
  return club.db.Value("SELECT stars FROM career_areas_open WHERE user_id = ? AND area_id = ?", club.id(), area_id)
      .Int();
}

int LeagueStars(Club& club, int league_id) {
  return club.db
      .Value("SELECT stars FROM career_leagues_open WHERE user_id = ? AND league_id = ?", club.id(), league_id)
      .Int();
}

// Every condition names an open area of the same category whose stars reach what it asks. Clear values compare as
// numbers, so "two stars" is met by stars 1 and 2, not by star 3 alone.
bool IsUnlocked(Club& club, const CareerAreasData& area) {
  for (const UnlockAreaEvaluations& condition : area.unlock_area_list) {
    const auto other = CareerAreasDataManager::Get(condition.career_area_id);
    if (!other || other->area_type != area.area_type || !AreaIsOpen(club, other->id)) return false;
    const int type = std::clamp(condition.area_evaluation_type, 0, 3);
    if (AreaStars(club, other->id) < kNeededClear[type]) return false;
  }
  return true;
}

// Opens what the club has earned: areas whose conditions are met (chains at once), and in every open area the leagues
// without a condition or whose league before them has earned any of its stars, as the career list shows them.
void OpenEarned(Club& club) {
  for (bool opened = true; opened;) {
    opened = false;
    for (const auto& area : CareerAreasDataManager::MakeListAll()) {
      if (AreaIsOpen(club, area->id) || !IsUnlocked(club, *area)) continue;
      club.db.Run("INSERT INTO career_areas_open (user_id, area_id) VALUES (?, ?)", club.id(), area->id);
      opened = true;
    }
  }
  for (const int area_id : club.db.Ints("SELECT area_id FROM career_areas_open WHERE user_id = ?", club.id())) {
    for (const auto& league : CareerLeaguesDataManager::MakeList(area_id)) {
      if (LeagueIsOpen(club, league->id)) continue;
      if (league->unlock_league_id != 0 && LeagueStars(club, league->unlock_league_id) == 0) continue;
      club.db.Run("INSERT INTO career_leagues_open (user_id, league_id) VALUES (?, ?)", club.id(), league->id);
    }
  }
}

struct Entry {
  int category = 0;
  int league_id = 0;
  int played = 0;
  int streak = 0;
  int best_streak = 0;
};

Entry EntryFrom(const SqlRow& row) {
  return {row["category"].Int(), row["league_id"].Int(), row["played"].Int(), row["streak"].Int(),
          row["best_streak"].Int()};
}

std::optional<Entry> EntryIn(Club& club, int category) {
  const auto row = club.db.Row("SELECT * FROM career_entries WHERE user_id = ? AND category = ?", club.id(), category);
  if (!row) return std::nullopt;
  return EntryFrom(*row);
}

std::optional<Entry> EntryOf(Club& club, int league_id) {
  const auto row =
      club.db.Row("SELECT * FROM career_entries WHERE user_id = ? AND league_id = ?", club.id(), league_id);
  if (!row) return std::nullopt;
  return EntryFrom(*row);
}

void Store(Club& club, const Entry& entry) {
  club.db.Run("REPLACE INTO career_entries VALUES (?, ?, ?, ?, ?, ?)", club.id(), entry.category, entry.league_id,
              entry.played, entry.streak, entry.best_streak);
}

// The area of the league entered in a category, while an area of that category is running.
std::optional<int> CurrentArea(Club& club, int category) {
  const auto entry = EntryIn(club, category);
  if (!entry) return std::nullopt;
  const auto league = CareerLeaguesDataManager::Get(entry->league_id);
  if (!league) return std::nullopt;
  return league->career_area_id;
}

// A cycle is one official match and then the league's friendlies; the first match is official.
bool IsOfficial(const CareerLeaguesData& league, int played) {
  return played % (std::max(0, league.friendly_game_num) + 1) == 0;
}

int OfficialPlayed(const CareerLeaguesData& league, int played) {
  const int cycle = std::max(0, league.friendly_game_num) + 1;
  return (played + cycle - 1) / cycle;
}

bool IsOver(const CareerLeaguesData& league, int played) {
  return OfficialPlayed(league, played) >= league.OfficialMatches();
}

std::vector<LeagueRanking> Table(Club& club, int league_id) {
  std::vector<LeagueRanking> table;
  for (const SqlRow& row : club.db.Rows("SELECT * FROM career_tables WHERE user_id = ? AND league_id = ? ORDER BY "
                                        "position",
                                        club.id(), league_id)) {
    table.push_back({row["opponent_type"].Int(), row["opponent_id"].Int(), row["club_name"].Text(),
                     row["nationality_id"].Int(), row["emblem_item_id"].Int(), row["point"].Int(),
                     row["goal_diff"].Int(), row["ranking"].Int(), row["win"].Int(), row["lose"].Int(),
                     row["draw"].Int()});
  }
  return table;
}

void StoreTable(Club& club, int league_id, const std::vector<LeagueRanking>& table) {
  for (size_t position = 0; position < table.size(); ++position) {
    const LeagueRanking& row = table[position];
    club.db.Run(
        "UPDATE career_tables SET point = ?, goal_diff = ?, win = ?, lose = ?, draw = ?, ranking = ? "
        "WHERE user_id = ? AND league_id = ? AND position = ?",
        row.point, row.goal_diff, row.win, row.lose, row.draw, row.ranking, club.id(), league_id,
        static_cast<int>(position));
  }
}

// The computer clubs of a league, in its order. Clubs that the content lacks are left out.
std::vector<OfficialGameNpcClubId> ClubsOf(const CareerLeaguesData& league) {
  std::vector<OfficialGameNpcClubId> clubs;
  for (const OfficialGameNpcClubId& club : league.official_game_npc_club_id_data) {
    if (NpcClubDataManager::Get(club.npc_club_id)) clubs.push_back(club);
  }
  return clubs;
}

// A table with every club on nought, before the league's first match.
std::vector<LeagueRanking> FreshTable(Club& club, const CareerLeaguesData& league) {
  std::vector<LeagueRanking> table;
  const auto row = [](int type, int id, const std::string& name, int nationality_id, int emblem_item_id) {
    LeagueRanking ranking;
    ranking.opponent_type = type;
    ranking.opponent_id = id;
    ranking.club_name = name;
    ranking.nationality_id = nationality_id;
    ranking.emblem_item_id = emblem_item_id;
    return ranking;
  };
  const UserData& user = club.user;
  table.push_back(row(2, club.id(), user.club_name, user.nationality_id.value_or(0), user.emblem_item_id.value_or(0)));
  for (const OfficialGameNpcClubId& entry : ClubsOf(league)) {
    const auto npc = NpcClubDataManager::Get(entry.npc_club_id);
    table.push_back(row(1, npc->id, npc->club_name, npc->nationality_id, npc->emblem_item_id));
  }
  return table;
}

void CreateTable(Club& club, const CareerLeaguesData& league) {
  club.db.Run("DELETE FROM career_tables WHERE user_id = ? AND league_id = ?", club.id(), league.id);
  const std::vector<LeagueRanking> table = FreshTable(club, league);
  for (size_t position = 0; position < table.size(); ++position) {
    const LeagueRanking& row = table[position];
    club.db.Run(
        "INSERT INTO career_tables (user_id, league_id, position, opponent_type, opponent_id, club_name, "
        "nationality_id, emblem_item_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        club.id(), league.id, static_cast<int>(position), row.opponent_type, row.opponent_id, row.club_name,
        row.nationality_id, row.emblem_item_id);
  }
}

// The club that the next match is against: each official round brings the next club of the league's list, and its
// friendlies are against the same club.
std::optional<OfficialGameNpcClubId> NextOpponent(const CareerLeaguesData& league, int played) {
  const std::vector<OfficialGameNpcClubId> clubs = ClubsOf(league);
  if (clubs.empty() || IsOver(league, played)) return std::nullopt;
  const int cycle = std::max(0, league.friendly_game_num) + 1;
  return clubs[static_cast<size_t>(played / cycle) % clubs.size()];
}

std::optional<OtherUser> OtherUserOf(int npc_club_id) {
  const auto npc = NpcClubDataManager::Get(npc_club_id);
  if (!npc) return std::nullopt;
  std::shared_ptr<OtherUser> user = npc->GetConvertOtherUser();
  user->user_id = npc->id;
  return *user;
}

std::optional<OtherUser> NextOpponentOf(const CareerLeaguesData& league, int played) {
  const auto next = NextOpponent(league, played);
  return next ? OtherUserOf(next->npc_club_id) : std::nullopt;
}

// A computer club's eleven: the slots hold master footballer ids.
TeamData DeckOf(const NpcClubData& npc) {
  TeamData deck;
  deck.deck_num = 1;
  deck.formation_id = npc.formation_id;
  std::array<std::optional<int64_t>*, NpcClubData::kFieldPlayers> slots = {
      &deck.user_footballer_id1, &deck.user_footballer_id2, &deck.user_footballer_id3, &deck.user_footballer_id4,
      &deck.user_footballer_id5, &deck.user_footballer_id6, &deck.user_footballer_id7, &deck.user_footballer_id8,
      &deck.user_footballer_id9, &deck.user_footballer_id10};
  for (int i = 0; i < NpcClubData::kFieldPlayers; ++i) *slots[i] = npc.GetPlayerId(i);
  deck.user_footballer_id_keeper = npc.pc_footballer_id_keeper;
  deck.role_kicker_fk_short_num = npc.role_kicker_fk_short_num;
  deck.role_kicker_fk_long_num = npc.role_kicker_fk_long_num;
  deck.role_kicker_ck_left_num = npc.role_kicker_ck_left_num;
  deck.role_kicker_ck_right_num = npc.role_kicker_ck_right_num;
  deck.role_kicker_pk_num = npc.role_kicker_pk_num;
  deck.role_captain_num = npc.role_captain_num;
  return deck;
}

UserCareerLeagueResult ResultOf(const std::vector<LeagueRanking>& table, const Entry& entry) {
  UserCareerLeagueResult result;
  result.play_now_league = entry.played;
  result.consecutive_victory = entry.streak;
  if (!table.empty()) {
    const LeagueRanking& own = table.front();
    result.point = own.point;
    result.goal_diff = own.goal_diff;
    result.ranking = own.ranking;
    result.win = own.win;
    result.lose = own.lose;
    result.draw = own.draw;
  }
  return result;
}

// The standing of a league: entered, or a preview with the clubs on nought and the first opponent.
void ReplyStanding(Request& request, const CareerLeaguesData& league) {
  Club& club = request.club();
  const std::optional<Entry> entry = EntryOf(club, league.id);
  const std::vector<LeagueRanking> table = entry ? Table(club, league.id) : FreshTable(club, league);
  request.ReplyRecord(LeagueStandingReply{.user_career_league_result = ResultOf(table, entry.value_or(Entry{})),
                                          .league_rankings = table,
                                          .next_match_user = NextOpponentOf(league, entry ? entry->played : 0)});
}

std::optional<std::vector<UserCareerArea>> Areas(Club& club, AREA_TYPE type) {
  std::vector<UserCareerArea> areas;
  for (const SqlRow& row :
       club.db.Rows("SELECT * FROM career_areas_open WHERE user_id = ? ORDER BY area_id", club.id())) {
    const auto area = CareerAreasDataManager::Get(row["area_id"].Int());
    if (!area || area->area_type != type || !DataBase::IsRunning(*area)) continue;
    areas.push_back({area->id, StarText(row["stars"].Int()), row["entries"].Int()});
  }
  if (areas.empty()) return std::nullopt;
  return areas;
}

CareerAreasReply AreasOf(Club& club) {
  return {.current_normal_area_id = CurrentArea(club, 1),
          .current_event_area_id = CurrentArea(club, 2),
          .open_normal_areas = Areas(club, AREA_TYPE::NORMAL),
          .open_event_areas = Areas(club, AREA_TYPE::EVENT)};
}

void ReplyAreas(Request& request) { request.ReplyRecord(AreasOf(request.club())); }

template <class T>
std::optional<std::vector<T>> ListOrNull(std::vector<T> list) {
  if (list.empty()) return std::nullopt;
  return list;
}

// Raids.

struct WaitingRaid {
  int raid_id = 0;
  int level = 0;
  std::string stay_time;
  int drops = 0;
  int area_id = 0;
  int league_id = 0;
};

std::optional<WaitingRaid> Waiting(Club& club) {
  const auto row = club.db.Row("SELECT * FROM career_raids_waiting WHERE user_id = ?", club.id());
  if (!row) return std::nullopt;
  return WaitingRaid{(*row)["raid_id"].Int(), (*row)["level"].Int(),   (*row)["stay_time"].Text(),
                     (*row)["drops"].Int(),   (*row)["area_id"].Int(), (*row)["league_id"].Int()};
}

struct RaidProgress {
  int level = 0;
  int win = 0;
  int lose = 0;
  int draw = 0;
};

RaidProgress ProgressOf(Club& club, const CareerRaidsData& raid) {
  const auto row =
      club.db.Row("SELECT * FROM career_raid_progress WHERE user_id = ? AND raid_id = ?", club.id(), raid.id);
  if (!row) return {std::max(1, raid.raid_first_level), 0, 0, 0};
  return {(*row)["level"].Int(), (*row)["win"].Int(), (*row)["lose"].Int(), (*row)["draw"].Int()};
}

void Store(Club& club, int raid_id, const RaidProgress& progress) {
  club.db.Run("REPLACE INTO career_raid_progress VALUES (?, ?, ?, ?, ?, ?)", club.id(), raid_id, progress.level,
              progress.win, progress.lose, progress.draw);
  // The club's record against all bosses, which its information shows, is the sum of its records against each.
  const auto totals = club.db.Row(
      "SELECT COALESCE(SUM(win), 0) AS win, COALESCE(SUM(lose), 0) AS lose, COALESCE(SUM(draw), 0) AS draw "
      "FROM career_raid_progress WHERE user_id = ?",
      club.id());
  club.user.total_raid_win = totals ? (*totals)["win"].Int() : 0;
  club.user.total_raid_lose = totals ? (*totals)["lose"].Int() : 0;
  club.user.total_raid_draw = totals ? (*totals)["draw"].Int() : 0;
}

UserCareerRaidResult RaidResultOf(Club& club, const WaitingRaid& waiting) {
  const auto raid = CareerRaidsDataManager::Get(waiting.raid_id);
  const RaidProgress progress = raid ? ProgressOf(club, *raid) : RaidProgress{};
  return {waiting.raid_id,
          waiting.level,
          progress.win,
          progress.lose,
          progress.draw,
          waiting.stay_time,
          Constant("CAREER_RAID_MATCH_POINT_COST"),
          DropText(waiting.drops)};
}

bool HasStayed(const WaitingRaid& waiting) {
  const auto stay = DataBase::ParseDate(waiting.stay_time);
  const auto raid = CareerRaidsDataManager::Get(waiting.raid_id);
  return !stay || *stay <= Now() || !raid || !DataBase::IsRunning(*raid);
}

void Log(Club& club, const WaitingRaid& waiting) {
  const UserCareerRaidResult result = RaidResultOf(club, waiting);
  club.db.Run(
      "INSERT INTO career_raid_log (user_id, raid_id, level, win, lose, draw, stay_time, match_point_cost, drops, "
      "area_id, league_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      club.id(), waiting.raid_id, waiting.level, result.win, result.lose, result.draw, waiting.stay_time,
      result.match_point_cost, waiting.drops, waiting.area_id, waiting.league_id);
}

void SendAway(Club& club) {
  if (const auto waiting = Waiting(club)) Log(club, *waiting);
  club.db.Run("DELETE FROM career_raids_waiting WHERE user_id = ?", club.id());
}

// A boss whose stay is over, or whose raid has ended, leaves.
std::optional<WaitingRaid> StillWaiting(Club& club) {
  const auto waiting = Waiting(club);
  if (waiting && HasStayed(*waiting)) {
    SendAway(club);
    return std::nullopt;
  }
  return waiting;
}

// The raid that comes now: the first running one that ends within a year, else raid 1 while it runs.
std::shared_ptr<const CareerRaidsData> ArrivingRaid() {
  if (auto raid = CareerRaidsDataManager::GetOpeningDataInside1Year()) return raid;
  const auto fallback = CareerRaidsDataManager::Get(1);
  return fallback && DataBase::IsRunning(*fallback) ? fallback : nullptr;
}

std::optional<UserCareerRaidResult> MaybeBringRaid(Club& club, const CareerLeaguesData& league) {
  if (Waiting(club)) return std::nullopt;
  if (club.db.Run("DELETE FROM career_held_raids WHERE user_id = ?", club.id()) > 0) return std::nullopt;
  const bool forced = club.db.Run("DELETE FROM career_forced_raids WHERE user_id = ?", club.id()) > 0;
  if (!forced && (!league.IsAdventRaid() || platform::Random::Range(0, 100) >= league.advent_rate)) return std::nullopt;
  const auto raid = ArrivingRaid();
  if (!raid) return std::nullopt;
  platform::DateTime stay = Now() + platform::TimeSpan::FromMinutes(Constant("CAREER_RAID_STAY_MINUTES"));
  if (const auto end = DataBase::ParseUtc(raid->time_zone_type, raid->end_at)) stay = std::min(stay, *end);
  const WaitingRaid waiting{raid->id, ProgressOf(club, *raid).level, DateText(stay),
                            0,        league.career_area_id,         league.id};
  club.db.Run("INSERT INTO career_raids_waiting VALUES (?, ?, ?, ?, ?, ?, ?)", club.id(), waiting.raid_id,
              waiting.level, waiting.stay_time, waiting.drops, waiting.area_id, waiting.league_id);
  return RaidResultOf(club, waiting);
}

// The boss plays with a computer club's ten and takes the place of its centre forward; higher levels take a stronger
// club.
TeamData BossDeck(const CareerRaidsData& raid, int level) {
  const int club_id = std::clamp(Constant("CAREER_RAID_FIRST_NPC_CLUB_ID") + level - 1, 1, 40);
  const auto npc = NpcClubDataManager::Get(club_id);
  TeamData deck = npc ? DeckOf(*npc) : TeamData{};
  const bool in_deck =
      deck.user_footballer_id_keeper == raid.pc_footballer_id ||
      std::ranges::any_of(deck.PlayersOnThePitch(), [&](int64_t id) { return id == raid.pc_footballer_id; });
  if (!in_deck && raid.pc_footballer_id != 0) deck.user_footballer_id10 = raid.pc_footballer_id;
  return deck;
}

// Drops.

// Rolls once: the slots' weights are chances in percent, taken in order.
std::optional<int> RollDrop(const std::vector<CareerDropAwardItems>& drops) {
  int roll = platform::Random::Range(0, 100);
  for (size_t slot = 0; slot < drops.size() && slot < kDropSlots; ++slot) {
    if (roll < drops[slot].weight) return static_cast<int>(slot);
    roll -= drops[slot].weight;
  }
  return std::nullopt;
}

std::vector<CareerDropAwardItems> DropsIn(const std::string& cell) {
  std::vector<CareerDropAwardItems> drops;
  DataBase::ReadList(cell, drops, {.skip_null = true, .skip_broken = true});
  return drops;
}

std::optional<GetItem> GrantDrop(Club& club, const std::vector<CareerDropAwardItems>& drops, int& obtained) {
  const std::optional<int> slot = RollDrop(drops);
  if (!slot) return std::nullopt;
  const CareerDropAwardItems& drop = drops[*slot];
  obtained |= 1 << *slot;
  // The club money of a career match is multiplied while a club money campaign of the career runs.
  const bool money =
      drop.target_type == Constant("TARGET_TYPE_ITEM") && drop.target_value == Constant("GAME_POINT_ITEM_ID");
  const int rate = money ? CampaignSchedulesDataManager::RunningRate(Constant("CAMPAIGN_TYPE_CAREER_CLUB_MONEY")) : 1;
  return club.Grant(AwardItem{drop.target_type, drop.target_value, drop.cnt * rate});
}

// A union member's career match earns union points: one for each match point that the league costs, times the rate of
// a running union-point campaign of the career, and times that of a union-point ticket in use.
void GrantUnionPoints(Club& club, const CareerLeaguesData& league) {
  if (club.user.guild_id == 0 || league.match_point_cost <= 0) return;
  double points = double(league.match_point_cost) *
                  CampaignSchedulesDataManager::RunningRate(Constant("CAMPAIGN_TYPE_CAREER_GUILD_POINT_UP"));
  platform::DateTime end;
  if (club.user.guild_point_item_id > 0 && platform::DateTime::TryParse(club.user.guild_point_up_time, end) &&
      end > Now()) {
    const auto ticket = ExperienceTicketsDataManager::GetItemId(club.user.guild_point_item_id);
    if (ticket && ticket->experience_type == ExperienceType::UNION && ticket->experience_value > 0)
      points *= ticket->experience_value;
  }
  club.Grant(AwardItem{Constant("TARGET_TYPE_ITEM"), Constant("GUILD_POINT_ITEM_ID"), static_cast<int>(points)});
}

// League matches.

void TakeResult(LeagueRanking& row, int scored, int conceded) {
  row.goal_diff += scored - conceded;
  if (scored > conceded) {
    ++row.win;
    row.point += 3;
  } else if (scored < conceded) {
    ++row.lose;
  } else {
    ++row.draw;
    row.point += 1;
  }
}

// The other clubs of the round play each other, by pairs in the order of the table; the odd one out rests.
void PlayOtherMatches(std::vector<LeagueRanking>& table, int opponent_position) {
  std::vector<size_t> others;
  for (size_t position = 1; position < table.size(); ++position) {
    if (static_cast<int>(position) != opponent_position) others.push_back(position);
  }
  for (size_t i = 0; i + 1 < others.size(); i += 2) {
    LeagueRanking& home = table[others[i]];
    LeagueRanking& away = table[others[i + 1]];
    const int home_goals = platform::Random::Range(0, 4);
    const int away_goals = platform::Random::Range(0, 4);
    TakeResult(home, home_goals, away_goals);
    TakeResult(away, away_goals, home_goals);
  }
}

void Rank(std::vector<LeagueRanking>& table) {
  std::vector<size_t> order(table.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, [&](size_t a, size_t b) {
    const LeagueRanking& x = table[a];
    const LeagueRanking& y = table[b];
    if (x.point != y.point) return x.point > y.point;
    if (x.goal_diff != y.goal_diff) return x.goal_diff > y.goal_diff;
    return x.win > y.win;
  });
  for (size_t place = 0; place < order.size(); ++place) table[order[place]].ranking = static_cast<int>(place) + 1;
}

bool Meets(const CareerLeagueAwards& mission, const LeagueRanking& own, int best_streak) {
  switch (static_cast<LeagueCondition>(mission.condition_type)) {
    case LeagueCondition::RANK:
      return own.ranking >= 1 && own.ranking <= mission.condition_value;
    case LeagueCondition::WINS:
      return own.win >= mission.condition_value;
    case LeagueCondition::POINTS:
      return own.point >= mission.condition_value;
    case LeagueCondition::GOALS:
      return own.goal_diff >= mission.condition_value;
    case LeagueCondition::STREAK:
      return best_streak >= mission.condition_value;
    case LeagueCondition::UNBEATEN:
      return own.lose <= mission.condition_value;
    case LeagueCondition::NONE:
      break;
  }
  return false;
}

// The stars that the finished league's result earned: every mission it met, so that the result shows what this play
// achieved; a mission's prize comes only the first time its star is won.
std::vector<ResultCareerAward> AwardLeague(Club& club, const CareerLeaguesData& league, const LeagueRanking& own,
                                           int best_streak) {
  std::vector<CareerLeagueAwards> missions;
  DataBase::ReadList(league.league_awards, missions, {.skip_null = true, .skip_broken = true});
  const int before = LeagueStars(club, league.id);
  int stars = before;
  std::vector<ResultCareerAward> awards;
  for (const CareerLeagueAwards& mission : missions) {
    const int star = mission.league_evaluation_type;
    if (star < 1 || star > kStars || !Meets(mission, own, best_streak)) continue;
    stars |= 1 << (star - 1);
    if (before & (1 << (star - 1))) {
      awards.push_back({star, {}});
      continue;
    }
    club.Grant(mission.league_award_items);
    awards.push_back({star, mission.league_award_items});
  }
  club.db.Run("UPDATE career_leagues_open SET stars = ? WHERE user_id = ? AND league_id = ?", stars, club.id(),
              league.id);
  return awards;
}

// An area's star k is earned when every league of the area has its own star k.
std::vector<ResultCareerAward> AwardArea(Club& club, const CareerAreasData& area) {
  int stars = (1 << kStars) - 1;
  for (const auto& league : CareerLeaguesDataManager::MakeList(area.id)) stars &= LeagueStars(club, league->id);
  const int before = AreaStars(club, area.id);
  std::vector<CareerAreaAward> area_awards;
  DataBase::ReadList(area.area_awards, area_awards, {.skip_null = true, .skip_broken = true});
  std::vector<ResultCareerAward> awards;
  for (const CareerAreaAward& award : area_awards) {
    const int star = award.area_evaluation_type;
    if (star < 1 || star > kStars || !(stars & (1 << (star - 1))) || (before & (1 << (star - 1)))) continue;
    club.Grant(award.area_award_items);
    awards.push_back({star, award.area_award_items});
  }
  club.db.Run("UPDATE career_areas_open SET stars = ? WHERE user_id = ? AND area_id = ?", stars | before, club.id(),
              area.id);
  return awards;
}

std::shared_ptr<const CareerLeaguesData> OpenLeague(Club& club, int league_id) {
  OpenEarned(club);
  const auto league = CareerLeaguesDataManager::Get(league_id);
  Require(league && LeagueIsOpen(club, league_id), StatusCode::CAREER_LEAGUE_NOT_OPEN);
  const auto area = AreaOf(*league);
  Require(area && AreaIsOpen(club, area->id), StatusCode::CAREER_AREA_NOT_OPEN);
  Require(DataBase::IsRunning(*area),
          area->IsEventArea() ? StatusCode::CAREER_EVENT_AREA_EXPIRED : StatusCode::CAREER_AREA_NOT_OPEN);
  return league;
}

}  // namespace

// The drop of a won match goes into the reply, and a footballer that it brought travels with it.
void ReplyDrop(Request& request, std::optional<GetItem> drop, MatchCommitReply& reply) {
  reply.result_drop_items = std::move(drop);
  if (!reply.result_drop_items || reply.result_drop_items->target_type != Constant("TARGET_TYPE_PC_FOOTBALLER")) return;
  if (reply.result_drop_items->get_result != static_cast<int>(GetItem::SendType::PLAYER_FRAME)) return;
  const std::vector<OwnedFootballerData> squad = request.club().Footballers();
  if (!squad.empty()) reply.user_footballers.push_back(squad.back());
}

void CommitLeagueMatch(Request& request, const MatchTransaction& match, LeagueMatchCommitReply& reply) {
  Club& club = request.club();
  const int user_score = match.user_score;
  const int opponent_score = match.opponent_score;
  const auto league = CareerLeaguesDataManager::Get(match.league_id);
  std::optional<Entry> entry = EntryOf(club, match.league_id);
  // A league retired while its match was played moves on no more: the match counts for the footballers only.
  if (!league || !entry) return;
  const auto area = AreaOf(*league);
  Require(area && DataBase::IsRunning(*area), StatusCode::CAREER_EVENT_AREA_EXPIRED);

  std::vector<LeagueRanking> table = Table(club, league->id);
  const bool official = IsOfficial(*league, entry->played);
  const bool won = user_score > opponent_score;
  entry->played += 1;
  entry->streak = won ? entry->streak + 1 : 0;
  entry->best_streak = std::max(entry->best_streak, entry->streak);
  if (official && !table.empty()) {
    TakeResult(table.front(), user_score, opponent_score);
    int opponent_position = -1;
    for (size_t position = 1; position < table.size(); ++position) {
      if (table[position].opponent_id == match.opponent_id) opponent_position = static_cast<int>(position);
    }
    if (opponent_position > 0) TakeResult(table[opponent_position], opponent_score, user_score);
    PlayOtherMatches(table, opponent_position);
    Rank(table);
    StoreTable(club, league->id, table);
  }

  int drops =
      club.db.Value("SELECT drops FROM career_leagues_open WHERE user_id = ? AND league_id = ?", club.id(), league->id)
          .Int();
  ReplyDrop(request, won ? GrantDrop(club, DropsIn(league->drop_award_items), drops) : std::nullopt, reply.commit);
  GrantUnionPoints(club, *league);
  club.db.Run("UPDATE career_leagues_open SET drops = ? WHERE user_id = ? AND league_id = ?", drops, club.id(),
              league->id);

  // A new club's first match ends its first league at once. Its stars, and the area's, are what the results earn;
  // when the area has none to give yet, its result still comes, with no star and no prize, so that the guided road
  // goes on from the league's result through the area's to the home screen.
  const bool first_match = !club.HasReached("V260_TUTORIAL_STATUS_MATCH_END");
  if (first_match || IsOver(*league, entry->played)) {
    if (first_match) club.ReachTutorialStep("V260_TUTORIAL_STATUS_MATCH_END");
    // The prize for taking part comes with the league's end, where its result tells it: given on entry, a league
    // entered and retired from again and again paid it each time, for nothing played.
    std::vector<AwardItem> entry_awards;
    DataBase::ReadList(league->entry_award_items, entry_awards, {.skip_null = true, .skip_broken = true});
    club.Grant(entry_awards);
    std::vector<ResultCareerAward> league_awards = AwardLeague(club, *league, table.front(), entry->best_streak);
    std::vector<ResultCareerAward> area_awards = AwardArea(club, *area);
    if (first_match && area_awards.empty()) area_awards.push_back({});
    club.db.Run("DELETE FROM career_entries WHERE user_id = ? AND league_id = ?", club.id(), league->id);
    club.db.Run("DELETE FROM career_tables WHERE user_id = ? AND league_id = ?", club.id(), league->id);
    OpenEarned(club);
    reply.standing.league_rankings = table;
    reply.result.result_league_awards = ListOrNull(league_awards);
    reply.result.result_area_awards = ListOrNull(area_awards);
    return;
  }
  Store(club, *entry);
  reply.standing = {.user_career_league_result = ResultOf(table, *entry),
                    .league_rankings = table,
                    .next_match_user = NextOpponentOf(*league, entry->played)};
  reply.result.appear_raid = MaybeBringRaid(club, *league);
}

void CommitRaidMatch(Request& request, const MatchTransaction& match, RaidMatchCommitReply& reply) {
  Club& club = request.club();
  const int user_score = match.user_score;
  const int opponent_score = match.opponent_score;
  const auto waiting = Waiting(club);
  const auto raid = CareerRaidsDataManager::Get(match.league_id);
  Require(waiting && raid && waiting->raid_id == raid->id, StatusCode::CAREER_RAID_EXPIRED);

  RaidProgress progress = ProgressOf(club, *raid);
  std::vector<AwardItem> awards;
  int drops = waiting->drops;
  std::optional<GetItem> drop;
  if (user_score > opponent_score) {
    ++progress.win;
    std::vector<CareerRaidWinCountAward> by_wins;
    DataBase::ReadList(raid->win_count_award_items, by_wins, {.skip_null = true, .skip_broken = true});
    for (const auto& award : by_wins) {
      if (award.win_count == progress.win) awards.push_back({award.target_type, award.target_value, award.cnt});
    }
    std::vector<CareerRaidLevelCountAward> by_level;
    DataBase::ReadList(raid->level_count_award_items, by_level, {.skip_null = true, .skip_broken = true});
    for (const auto& award : by_level) {
      if (award.level_count == waiting->level) awards.push_back({award.target_type, award.target_value, award.cnt});
    }
    progress.level = std::min(std::max(raid->raid_max_level, 1), waiting->level + 1);
    drop = GrantDrop(club, DropsIn(raid->drop_award_items), drops);
  } else if (user_score < opponent_score) {
    ++progress.lose;
  } else {
    ++progress.draw;
  }
  club.Grant(awards);
  Store(club, raid->id, progress);
  club.db.Run("UPDATE career_raids_waiting SET drops = ? WHERE user_id = ?", drops, club.id());
  SendAway(club);

  reply.areas = AreasOf(club);
  ReplyDrop(request, std::move(drop), reply.commit);
  reply.result.result_raid_awards = ListOrNull(awards);
}

namespace {

API_HANDLER(GetCareerStats) {
  Club& club = request.club();
  OpenEarned(club);
  ReplyAreas(request);
  const auto waiting = StillWaiting(club);
  request.Reply("challenge_raid", waiting ? platform::ToJson(RaidResultOf(club, *waiting)) : Json());
  const std::vector<int> formations = club.Formations();
  request.Reply("formation_ids", formations.empty() ? Json() : Json(platform::ToJson(formations)));
}

API_HANDLER(GetAreaStats) {
  Club& club = request.club();
  OpenEarned(club);
  const auto area = CareerAreasDataManager::Get(request.Arg("area_id"));
  Require(area && AreaIsOpen(club, area->id), StatusCode::CAREER_AREA_NOT_OPEN);
  const std::optional<int> current = CurrentArea(club, CategoryOf(*area));
  const auto entry = EntryIn(club, CategoryOf(*area));
  request.Reply("current_league_id", current == area->id ? Json(entry->league_id) : Json());
  std::vector<UserCareerLeague> leagues;
  for (const auto& league : CareerLeaguesDataManager::MakeList(area->id)) {
    const auto row =
        club.db.Row("SELECT * FROM career_leagues_open WHERE user_id = ? AND league_id = ?", club.id(), league->id);
    if (!row) continue;
    leagues.push_back(
        {league->id, StarText((*row)["stars"].Int()), DropText((*row)["drops"].Int()), (*row)["entries"].Int()});
  }
  request.Reply("leagues", leagues.empty() ? Json() : platform::ToJson(leagues));
}

API_HANDLER(GetLeagueStats) {
  OpenEarned(request.club());
  const auto league = CareerLeaguesDataManager::Get(request.Arg("league_id"));
  Require(league && LeagueIsOpen(request.club(), league->id), StatusCode::CAREER_LEAGUE_NOT_OPEN);
  ReplyStanding(request, *league);
}

API_HANDLER(SaveEntryLeague) {
  Club& club = request.club();
  const auto league = OpenLeague(club, request.Arg("league_id"));
  const int category = CategoryOf(*AreaOf(*league));
  const std::optional<Entry> entered = EntryIn(club, category);
  // Entering the league again only continues it; another league of the category must be retired first.
  Require(!entered || entered->league_id == league->id, StatusCode::INVALID_REQUEST_PARAMETER);
  if (!entered) {
    Store(club, Entry{category, league->id, 0, 0, 0});
    CreateTable(club, *league);
    club.db.Run("UPDATE career_leagues_open SET entries = entries + 1 WHERE user_id = ? AND league_id = ?", club.id(),
                league->id);
    club.db.Run("UPDATE career_areas_open SET entries = entries + 1 WHERE user_id = ? AND area_id = ?", club.id(),
                league->career_area_id);
  }
  ReplyStanding(request, *league);
  request.Reply("user_badges", club.Badges());
}

API_HANDLER(RetireLeague) {
  Club& club = request.club();
  const int league_id = request.Arg("league_id");
  Require(EntryOf(club, league_id), StatusCode::CAREER_LEAGUE_NOT_ENTRY);
  club.db.Run("DELETE FROM career_entries WHERE user_id = ? AND league_id = ?", club.id(), league_id);
  club.db.Run("DELETE FROM career_tables WHERE user_id = ? AND league_id = ?", club.id(), league_id);
}

API_HANDLER(GetCareerMatchOpponent) {
  Club& club = request.club();
  const auto league = OpenLeague(club, request.Arg("league_id"));
  const std::optional<Entry> entry = EntryOf(club, league->id);
  Require(entry, StatusCode::CAREER_LEAGUE_NOT_ENTRY);
  const auto next = NextOpponent(*league, entry->played);
  Require(next, StatusCode::CAREER_LEAGUE_NOT_ENTRY);
  const auto npc = NpcClubDataManager::Get(next->npc_club_id);
  const std::string key = IssueMatchTransaction(club.db, {.user_id = club.id(),
                                                          .mode = "career",
                                                          .league_id = league->id,
                                                          .opponent_type = 1,
                                                          .opponent_id = npc->id,
                                                          .match_point_cost = league->match_point_cost,
                                                          .win_experience = league->award_win_footballer_exp,
                                                          .lose_experience = league->award_lose_footballer_exp,
                                                          .draw_experience = league->award_draw_footballer_exp});
  request.Reply("transaction_key", key);
  request.Reply("other_user", OtherUserOf(npc->id));
  request.Reply("user_team", DeckOf(*npc));
  request.Reply("user_footballers", nullptr);
  request.Reply("param_correction_seed", platform::Random::Range(1, 1 << 30));
}

API_HANDLER(GetCareerRaidMatchOpponent) {
  Club& club = request.club();
  const int raid_id = request.Arg("career_raid_id");
  const auto waiting = Waiting(club);
  Require(waiting && waiting->raid_id == raid_id, StatusCode::CAREER_RAID_EXPIRED);
  if (HasStayed(*waiting)) {
    // The boss leaves for good, also though the request fails.
    SendAway(club);
    request.status = StatusCode::CAREER_RAID_STAY_TIME_OVER;
    return;
  }
  const auto raid = CareerRaidsDataManager::Get(raid_id);
  const TeamData deck = BossDeck(*raid, waiting->level);
  const std::string key =
      IssueMatchTransaction(club.db, {.user_id = club.id(),
                                      .mode = "raid",
                                      .league_id = raid_id,
                                      .opponent_type = 1,
                                      .opponent_id = raid_id,
                                      .match_point_cost = Constant("CAREER_RAID_MATCH_POINT_COST"),
                                      .win_experience = Constant("CAREER_RAID_WIN_FOOTBALLER_EXP"),
                                      .lose_experience = Constant("CAREER_RAID_LOSE_FOOTBALLER_EXP"),
                                      .draw_experience = Constant("CAREER_RAID_DRAW_FOOTBALLER_EXP")});
  int power = 0;
  if (const auto npc =
          NpcClubDataManager::Get(std::clamp(Constant("CAREER_RAID_FIRST_NPC_CLUB_ID") + waiting->level - 1, 1, 40))) {
    power = npc->GetTotalPower();
  }
  const int skill_level = std::clamp(waiting->level, 1, 10);
  request.Reply("user_team", deck);
  request.Reply("transaction_key", key);
  request.Reply("club_power", power * (100 + Constant("CAREER_RAID_POWER_PER_LEVEL") * (waiting->level - 1)) / 100);
  request.Reply("skill1_level", skill_level);
  request.Reply("skill2_level", skill_level);
  request.Reply("skill3_level", skill_level);
  request.Reply("setplay_skill_level", skill_level);
  request.Reply("param_correction_seed", platform::Random::Range(1, 1 << 30));
}

API_HANDLER(RetireRaid) {
  Club& club = request.club();
  const auto waiting = Waiting(club);
  Require(waiting && waiting->raid_id == request.Arg("career_raid_id"), StatusCode::CAREER_RAID_EXPIRED);
  SendAway(club);
  ReplyAreas(request);
}

// A rematch replays the match just played, before its result is committed, for one rematch ticket: that match closes
// without counting for the league or the raid, and the same opponent is met again under a new key, which is started,
// saved and committed as the first match would have been.
void Rematch(Request& request, std::string_view mode, const char* id_key) {
  MatchTransaction played = RequireMatchTransaction(request, mode, MatchTransaction::SAVED);
  Require(played.league_id == request.Arg(id_key), StatusCode::TRANSACTION_NOT_FOUND);
  Club& club = request.club();
  std::optional<int> ticket;
  for (const UserItemStack& stack : club.Items(Constant("HEAL_ITEM_CATEGORY_REVENGE_TICKET"))) {
    if (stack.cnt > 0 && !ticket) ticket = stack.item_id;
  }
  Require(ticket, StatusCode::NOT_ENOUGH_REVENGE_TICKET);
  club.Spend(*ticket, 1);
  CommitMatchTransaction(club.db, played, MatchTransaction::REPLACED);
  MatchTransaction replay = played;
  replay.main_deck_num.reset();
  replay.user_score = replay.opponent_score = 0;
  replay.outcome = MatchTransaction::OPEN;
  request.Reply("transaction_key", IssueMatchTransaction(club.db, replay));
}

API_HANDLER(UseRematchCareerMatch) { Rematch(request, "career", "league_id"); }

API_HANDLER(UseRematchRaidMatch) {
  const auto waiting = Waiting(request.club());
  Require(waiting && waiting->raid_id == request.Arg("career_raid_id"), StatusCode::CAREER_RAID_EXPIRED);
  Require(!HasStayed(*waiting), StatusCode::CAREER_RAID_STAY_TIME_OVER);
  Rematch(request, "raid", "career_raid_id");
}

API_HANDLER(GetUserCareerRaidResults) {
  Club& club = request.club();
  // The raid log is the club's own: the career map, the league situation and the club's information window each list
  // the bosses that the caller has met. Another club's log is answered as a club that does not exist.
  const int user_id = request.OptionalArg("user_id").value_or(club.id());
  Require(user_id == club.id(), StatusCode::USER_NOT_FOUND);
  const int area_id = request.OptionalArg("career_area_id").value_or(0);
  const int league_id = request.OptionalArg("career_league_id").value_or(0);
  const int limit = std::clamp(request.OptionalArg("limit").value_or(Constant("RAID_RESULT_LIST_NUMBER")), 0,
                               Constant("MAX_RAID_RESULTS"));
  const int offset = std::max(0, request.OptionalArg("offset").value_or(0));
  // One row for each boss, as his last visit left it, the boss met most lately first.
  const std::vector<SqlRow> rows = club.db.Rows(
      "SELECT * FROM career_raid_log WHERE id IN (SELECT MAX(id) FROM career_raid_log WHERE user_id = ? AND "
      "(? = 0 OR area_id = ?) AND (? = 0 OR league_id = ?) GROUP BY raid_id) ORDER BY id DESC LIMIT ? OFFSET ?",
      user_id, area_id, area_id, league_id, league_id, limit, offset);
  std::vector<UserCareerRaidResult> results;
  for (const SqlRow& row : rows) {
    results.push_back({row["raid_id"].Int(), row["level"].Int(), row["win"].Int(), row["lose"].Int(), row["draw"].Int(),
                       row["stay_time"].Text(), row["match_point_cost"].Int(), DropText(row["drops"].Int())});
  }
  request.Reply("user_career_raid_results", results.empty() ? Json() : platform::ToJson(results));
  request.Reply("total_count", club.db
                                   .Value("SELECT COUNT(DISTINCT raid_id) FROM career_raid_log WHERE user_id = ? AND "
                                          "(? = 0 OR area_id = ?) AND (? = 0 OR league_id = ?)",
                                          user_id, area_id, area_id, league_id, league_id)
                                   .Int());
}

// A seasoned club has won the first area's cup with every star, so that the next area is open, and has met the bosses
// of past raids in the first league where bosses come, each of whom has left as the club's record against him stood:
// his level, wins, defeats and draws.
HOOK(OnSeasonedClub, Club& club) {
  const int all_stars = (1 << kStars) - 1;
  if (const auto first_area =
          CareerAreasDataManager::First([](const CareerAreasData& row) { return !row.IsEventArea(); })) {
    for (const auto& cup : CareerLeaguesDataManager::MakeList(first_area->id)) {
      club.db.Run("INSERT OR REPLACE INTO career_leagues_open (user_id, league_id, stars, entries) VALUES (?, ?, ?, 1)",
                  club.id(), cup->id, all_stars);
    }
    club.db.Run("INSERT OR REPLACE INTO career_areas_open (user_id, area_id, stars, entries) VALUES (?, ?, ?, 1)",
                club.id(), first_area->id, all_stars);
    OpenEarned(club);
  }
  struct Past {
    int raid_id, level, win, lose, draw;
  };
  constexpr Past kPast[] = {{2, 3, 2, 1, 0}, {3, 2, 1, 1, 1}, {4, 4, 3, 0, 1},
                            {5, 1, 0, 2, 0}, {6, 2, 1, 0, 2}, {7, 5, 4, 1, 0}};
  const auto league = CareerLeaguesDataManager::First(
      [](const CareerLeaguesData& row) { return row.unlock_league_id == 0 && row.IsAdventRaid(); });
  if (!league) return;
  for (const Past& past : kPast) {
    const auto raid = CareerRaidsDataManager::Get(past.raid_id);
    if (!raid) continue;
    Store(club, raid->id, {past.level, past.win, past.lose, past.draw});
    club.db.Run(
        "INSERT INTO career_raid_log (user_id, raid_id, level, win, lose, draw, stay_time, match_point_cost, drops, "
        "area_id, league_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)",
        club.id(), raid->id, past.level, past.win, past.lose, past.draw, raid->end_at,
        Constant("CAREER_RAID_MATCH_POINT_COST"), league->career_area_id, league->id);
  }
}

// A league that was never entered wants a look.
HOOK(OnBadges, Club& club, UserBadges& badges) {
  badges.not_play_career_mode =
      club.db.Value("SELECT COUNT(*) FROM career_leagues_open WHERE user_id = ? AND entries = 0", club.id()).Int() >
                  0 ||
              !club.db.Row("SELECT 1 FROM career_leagues_open WHERE user_id = ?", club.id())
          ? 1
          : 0;
}

HOOK(OnLeagueMatchCommitted, Request& request, const MatchTransaction& transaction, LeagueMatchCommitReply& reply) {
  CommitLeagueMatch(request, transaction, reply);
}

HOOK(OnRaidMatchCommitted, Request& request, const MatchTransaction& transaction, RaidMatchCommitReply& reply) {
  CommitRaidMatch(request, transaction, reply);
}

// For journeys and tests: the newest career or raid match that is still open ends with this score, unplayed.
CONTROL("career-commit", "USER_SCORE OPPONENT_SCORE") {
  Request request(control.db, Json::Object(), "");
  request.ActAs(Club::Newest(control.db).id());
  const auto row = control.db.Row(
      "SELECT * FROM match_transactions WHERE user_id = ? AND mode IN ('career', 'raid') AND state != ? "
      "ORDER BY rowid DESC LIMIT 1",
      request.club().id(), static_cast<int>(MatchTransaction::COMMITTED));
  Require(row, StatusCode::TRANSACTION_NOT_FOUND);
  MatchTransaction transaction = ReadTransaction(*row);
  transaction.user_score = control.Number(0);
  transaction.opponent_score = control.Number(1);
  CommitMatchTransaction(control.db, transaction, MatchTransaction::PLAYED);
  if (transaction.mode == "career") {
    LeagueMatchCommitReply reply;
    CommitLeagueMatch(request, transaction, reply);
    ReplyCommit(request, reply);
  } else {
    RaidMatchCommitReply reply;
    CommitRaidMatch(request, transaction, reply);
    ReplyCommit(request, reply);
  }
  request.club().Save();
  control.answer = request.reply.Dump();
}

// For tests: the newest club's career starts afresh, as a new club's does, with the first area's leagues alone open.
CONTROL("career-new", "") {
  Club club = Club::Newest(control.db);
  control.db.Run("DELETE FROM career_areas_open WHERE user_id = ?", club.id());
  control.db.Run("DELETE FROM career_leagues_open WHERE user_id = ?", club.id());
  control.db.Run("DELETE FROM career_entries WHERE user_id = ?", club.id());
  control.db.Run("DELETE FROM career_tables WHERE user_id = ?", club.id());
  OpenEarned(club);
}

// For journeys: a league has that many friendlies after each of its official matches, as a league of the content may:
// "career-friendlies 3 1". The game sees it with its next download of the tables, and a move of the clock makes the
// content again without it.
CONTROL("career-friendlies", "LEAGUE COUNT") {
  Content().OverrideCell("career_leagues", "id", control.Word(0), "friendly_game_num", control.Word(1));
  Content().SetUpTables();
}

// For journeys: the next league match brings the raid boss (next), or brings none whatever the dice say (none).
CONTROL("career-raid", "next|none") {
  const Club club = Club::Newest(control.db);
  const std::string what = control.words.empty() ? "next" : control.Word(0);
  // The last word holds: a match that brought no raid leaves the word before it standing.
  if (what == "next") {
    control.db.Run("DELETE FROM career_held_raids WHERE user_id = ?", club.id());
    control.db.Run("REPLACE INTO career_forced_raids VALUES (?)", club.id());
  } else if (what == "none") {
    control.db.Run("DELETE FROM career_forced_raids WHERE user_id = ?", club.id());
    control.db.Run("REPLACE INTO career_held_raids VALUES (?)", club.id());
  } else {
    throw std::runtime_error("career-raid takes next or none");
  }
}

}  // namespace
}  // namespace career
}  // namespace server
