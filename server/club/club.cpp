/*
 * Holds one club in memory while a request works on it. The constructor reads the club's row,
 * unpacks its record into `user` and credits the match points recovered since the last save; the
 * methods then change `user`, and nothing of that lasts until Save writes the record back. Decks,
 * items, notices and the flag for a changed squad have their own tables, which their methods read
 * and write directly. The missing match points are kept as a countdown in seconds, so spending,
 * returning and recovering them must all keep that countdown in step with the balance.
 */
#include "server/club/club.h"

#include <algorithm>
#include <utility>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/random.h"
#include "server/club/stored_record.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/refusal.h"
#include "server/framework/request.h"
#include "server/framework/server_clock.h"

namespace server {
namespace {

// A club's `saved_at` is the ServerClock::RecoveryTime of its last save.
SCHEMA(R"(
  CREATE TABLE IF NOT EXISTS clubs (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, division_id INTEGER NOT NULL,
    invitation_id INTEGER UNIQUE NOT NULL, record TEXT NOT NULL, saved_at INTEGER NOT NULL,
    UNIQUE (account_id, division_id));
  CREATE TABLE IF NOT EXISTS decks (user_id INTEGER, deck_num INTEGER, record TEXT NOT NULL, PRIMARY KEY (user_id, deck_num));
  CREATE TABLE IF NOT EXISTS items (user_id INTEGER, item_id INTEGER, cnt INTEGER NOT NULL, PRIMARY KEY (user_id, item_id));
  CREATE TABLE IF NOT EXISTS formations (user_id INTEGER, formation_id INTEGER, PRIMARY KEY (user_id, formation_id));
  CREATE TABLE IF NOT EXISTS nicknames (
    user_id INTEGER, nickname_id INTEGER, created_at TEXT NOT NULL, PRIMARY KEY (user_id, nickname_id));
  CREATE TABLE IF NOT EXISTS notices (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, is_read INTEGER NOT NULL, record TEXT NOT NULL);
  CREATE VIEW IF NOT EXISTS unread_notices AS SELECT id, user_id AS club, json_extract(record, '$.notice_type') AS type,
    json_extract(record, '$.target_user_id') AS other, json_extract(record, '$.target_guild_id') AS guild
    FROM notices WHERE NOT is_read;
  CREATE TABLE IF NOT EXISTS presents (
    id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, target_type INTEGER NOT NULL,
    target_value INTEGER NOT NULL, cnt INTEGER NOT NULL, created_at TEXT NOT NULL,
    present_reason_id INTEGER NOT NULL DEFAULT 0, send_user_id INTEGER NOT NULL DEFAULT 0,
    send_club_name TEXT NOT NULL DEFAULT '', clubhouse_level INTEGER NOT NULL DEFAULT 0,
    clubhouse_other_can_trade INTEGER NOT NULL DEFAULT 0, receive_end_time TEXT NOT NULL DEFAULT '',
    target_sub_type INTEGER, limit_break INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS squads_changed (user_id INTEGER PRIMARY KEY))");

// The squad that another club changed goes out once, with the club's next reply.
HOOK(OnReply, Request& request) {
  if (!request.HasClub()) return;
  Club& club = request.club();
  if (!club.db.Row("SELECT 1 FROM squads_changed WHERE user_id = ?", club.id())) return;
  // The flag is one row for each club, so several changes before a reply still send the squad
  // once, and clearing it here keeps it out of the next reply.
  club.SquadSent();
  request.common["user_footballers"] = platform::ToJson(club.Footballers(Place::Squad));
}

// "Club level reward".
constexpr int kClubLevelReason = 6;

// Nine digits.
int64_t UnusedInvitationId(Database& db) {
  // Draws again until no club has the number, as the column is UNIQUE and a taken one would make
  // the insert fail.
  for (;;) {
    const int id = platform::Random::Range(100'000'000, 1'000'000'000);
    if (!db.Row("SELECT 1 FROM clubs WHERE invitation_id = ?", id)) return id;
  }
}

}  // namespace

Club::Club(Database& db, int user_id) : db(db) {
  const std::optional<SqlRow> row = db.Row("SELECT * FROM clubs WHERE id = ?", user_id);
  Require(row, StatusCode::USER_NOT_FOUND);
  user = LoadRecord<UserData>((*row)["record"]);
  // Create writes the record before the insert has given the club its id, so the id comes from the
  // row's key.
  user.user_id = user_id;
  account_id = (*row)["account_id"].Int();
  // Nothing runs in the background to recover points: each load works out the time since the last
  // save.
  RecoverMatchPoints(ServerClock::RecoveryTime(db) - (*row)["saved_at"].Long());
}

Club Club::Newest(Database& db) {
  return Club(db, db.Value("SELECT MAX(id) FROM clubs WHERE id NOT IN (SELECT user_id FROM rivals UNION ALL SELECT "
                           "user_id FROM country_clubs)")
                      .Int());
}

int Club::Create(Database& db, int account_id, int division_id, std::optional<int64_t> invitation_id) {
  UserData user;
  user.division_id = division_id;
  // An invitation id of 0 counts as none given.
  user.invitation_id = invitation_id.value_or(0) != 0 ? *invitation_id : UnusedInvitationId(db);
  user.match_point = user.match_point_max();
  return static_cast<int>(db.Insert("INSERT INTO clubs VALUES (NULL, ?, ?, ?, ?, ?)", account_id, division_id,
                                    user.invitation_id, RecordText(user), ServerClock::RecoveryTime(db)));
}

void Club::Save() {
  // The total is counted afresh from the ticket stacks, so a value set elsewhere does not survive
  // a save.
  user.total_ticket_number = 0;
  for (const UserItemStack& stack : Items(static_cast<int>(ItemCategoryId::GACHA_TICKET_PREMIUM))) {
    user.total_ticket_number += stack.cnt;
  }
  // The time must be stored together with the record: the countdown in the record runs from it,
  // and an old time would credit the same seconds again at the next load.
  db.Run("UPDATE clubs SET record = ?, saved_at = ? WHERE id = ?", RecordText(user), ServerClock::RecoveryTime(db),
         id());
}

void Club::MakeCurrent() const {
  if (!SaveDataManager::Data()) SaveDataManager::Data(std::make_shared<SaveData>());
  SaveDataManager::Data()->region_id = user.region_id;
  // This is a copy, so later changes to `user` do not show in it until MakeCurrent is called
  // again.
  GameStateManager::mUserData.InitialData(std::make_shared<UserData>(user));
  GameStateManager::SetRegionGroup(user.region_id);
}

// The balance follows from the countdown, a point still under way counting as missing. With a
// maximum of 10, 300 seconds a point and 700 seconds left, 200 elapsed seconds leave 500, which is
// two points missing when rounded up, so the club has 8.
void Club::RecoverMatchPoints(int64_t elapsed_seconds) {
  if (user.seconds_to_recover_match_point == 0 || elapsed_seconds <= 0) return;
  const int per_point = std::max(Constant("RECOVERY_TIME_MATCH_POINT"), 1);
  const int left = static_cast<int>(std::max<int64_t>(user.seconds_to_recover_match_point - elapsed_seconds, 0));
  user.seconds_to_recover_match_point = left;
  user.match_point = std::max(user.match_point_max() - (left + per_point - 1) / per_point, 0);
}

void Club::RefillMatchPoints() {
  user.match_point = user.match_point_max();
  user.seconds_to_recover_match_point = 0;
}

void Club::SpendMatchPoints(int points) {
  Require(points >= 0);
  // Both balances are checked before either changes, so a refusal leaves them as they were.
  Require(points <= user.match_point + user.match_point_over_flow, StatusCode::NOT_ENOUGH_MATCH_POINT);
  // Overflow points go first and add nothing to the countdown. Spending 3 with an overflow of 2
  // takes both of those and one ordinary point, and adds the recovery time of one.
  const int from_overflow = std::min(points, user.match_point_over_flow);
  user.match_point_over_flow -= from_overflow;
  user.match_point -= points - from_overflow;
  user.seconds_to_recover_match_point += (points - from_overflow) * Constant("RECOVERY_TIME_MATCH_POINT");
}

void Club::ReturnMatchPoints(int points) {
  Require(points >= 0);
  // Only the room below the maximum is filled: with 8 of 10 points held, returning 5 gives back 2.
  // Nothing goes back to the overflow.
  const int back = std::min(points, std::max(user.match_point_max() - user.match_point, 0));
  user.match_point += back;
  user.seconds_to_recover_match_point =
      std::max(user.seconds_to_recover_match_point - back * Constant("RECOVERY_TIME_MATCH_POINT"), 0);
}

std::vector<GetItem> Club::AddSupporters(int count) {
  Require(count >= 0);
  user.supporter_cnt += count;
  user.level_supporter_cnt += count;
  std::vector<GetItem> received;
  // A level's supporter_cnt is what it takes to leave it, and one call can climb several levels.
  // If levels 1 and 2 take 100 and 200, a club at level 1 with 90 that gains 250 has 340, then 240
  // at level 2, and ends at level 3 with 40.
  for (auto level = ClubLevelDataManager::Get(user.level); level && user.level_supporter_cnt >= level->supporter_cnt;) {
    const auto next = ClubLevelDataManager::Get(user.level + 1);
    if (!next) {
      // At the last level the gauge stays full and the surplus is dropped, while supporter_cnt
      // keeps the whole total.
      user.level_supporter_cnt = level->supporter_cnt;
      break;
    }
    user.level_supporter_cnt -= level->supporter_cnt;
    // The level rises before the awards are granted, because Capacity reads it and the new level's
    // squad limit should already hold for them.
    ++user.level;
    RefillMatchPoints();
    // Presents sent by these grants carry the club level reason; the request's own reason is put
    // back after them.
    const int reason = std::exchange(present_reason, kClubLevelReason);
    for (const AwardItem& award : next->levelup_award_item_list) received.push_back(Grant(award));
    present_reason = reason;
    level = next;
  }
  return received;
}

std::vector<TeamData> Club::Decks() const {
  return LoadRecords<TeamData>(db.Rows("SELECT record FROM decks WHERE user_id = ? ORDER BY deck_num", id()));
}

std::optional<TeamData> Club::Deck(int deck_num) const {
  const SqlValue record = db.Value("SELECT record FROM decks WHERE user_id = ? AND deck_num = ?", id(), deck_num);
  return record.IsNull() ? std::nullopt : std::optional(LoadRecord<TeamData>(record));
}

TeamData Club::MainDeck() const {
  for (const TeamData& deck : Decks()) {
    if (deck.IsMainDeck()) return deck;
  }
  throw Refusal(StatusCode::USER_CLUB_NOT_FOUND);
}

bool Club::IsInDeck(int64_t footballer) const {
  return std::ranges::any_of(Decks(), [&](const TeamData& deck) { return deck.IsPlayerInTeam(footballer); });
}

void Club::Store(const TeamData& deck) {
  db.Run("REPLACE INTO decks VALUES (?, ?, ?)", id(), deck.deck_num, RecordText(deck));
}

std::vector<UserItemStack> Club::Items(std::optional<int> category) const {
  std::vector<UserItemStack> stacks;
  // A stack that was used up can remain as a row with a count of 0, which is left out here, as is
  // an item that the master data does not know.
  for (const SqlRow& row : db.Rows("SELECT * FROM items WHERE user_id = ? AND cnt > 0 ORDER BY item_id", id())) {
    const auto item = ItemDataManager::Get(row["item_id"].Int());
    if (item && (!category || *category == static_cast<int>(item->category))) {
      stacks.push_back({item->id, static_cast<int>(item->category), row["cnt"].Int()});
    }
  }
  return stacks;
}

int Club::ItemCount(int item_id) const {
  return db.Value("SELECT cnt FROM items WHERE user_id = ? AND item_id = ?", id(), item_id).Int();
}

// Sets the count outright and does not add to it.
void Club::SetItemCount(int item_id, int count) { db.Run("REPLACE INTO items VALUES (?, ?, ?)", id(), item_id, count); }

std::vector<int> Club::Formations() const {
  return db.Ints("SELECT formation_id FROM formations WHERE user_id = ? ORDER BY formation_id", id());
}

bool Club::HasNickname(int nickname_id) const {
  return db.Row("SELECT 1 FROM nicknames WHERE user_id = ? AND nickname_id = ?", id(), nickname_id).has_value();
}

void Club::AddNotice(UserNotice notice) {
  if (notice.display_date.empty()) notice.display_date = DateText();
  db.Run("INSERT INTO notices VALUES (NULL, ?, ?, ?)", id(), notice.read_flag, RecordText(notice));
}

void Club::LetGoOfQuestionsAskedAgain(int notice_type) {
  // If one club's notices 5, 8 and 9 are of this type and unread, 5 and 8 are marked read and 9
  // stays. The newer notice is looked for among all notices, so it silences the earlier ones even
  // when it has been read itself.
  db.Run(
      "UPDATE notices SET is_read = 1 WHERE id IN (SELECT id FROM unread_notices AS asked WHERE club = ?1 AND type = "
      "?2 "
      "AND other IS NOT NULL AND EXISTS (SELECT 1 FROM notices WHERE user_id = ?1 AND id > asked.id AND "
      "json_extract(record, '$.notice_type') = ?2 AND json_extract(record, '$.target_user_id') = asked.other))",
      id(), notice_type);
}

void Club::TellSquadChanged() { db.Run("INSERT OR IGNORE INTO squads_changed VALUES (?)", id()); }

void Club::SquadSent() { db.Run("DELETE FROM squads_changed WHERE user_id = ?", id()); }

UserBadges Club::Badges() {
  // Runs before the counting, so that notices its handlers mark as read are not counted.
  OnInboxRead::Run(*this);
  UserBadges badges;
  badges.user_notice_cnt = db.Value("SELECT COUNT(*) FROM notices WHERE user_id = ? AND NOT is_read", id()).Int();
  // The trade window's notices that wait to be shown: another club moved one of the club's trades on.
  badges.is_trade = db.Value("SELECT COUNT(*) FROM trade_notices WHERE user_id = ?", id()).Int();
  // An empty end time means that the present does not expire. The others are compared as text, so
  // they must be stored in the form that DateText gives.
  badges.user_box_cnt = db.Value(
                              "SELECT COUNT(*) FROM presents WHERE user_id = ? AND (receive_end_time = '' OR "
                              "receive_end_time > ?)",
                              id(), DateText())
                            .Int();
  OnBadges::Run(*this, badges);
  return badges;
}

void Club::ReachTutorialStep(std::string_view name) {
  user.v260_tutorial_status = std::max(user.v260_tutorial_status, TutorialStatus(name));
}

bool Club::HasReached(std::string_view tutorial_step) const {
  return user.v260_tutorial_status >= TutorialStatus(tutorial_step);
}

bool Club::HasOpened(UnlockContentStageManager::UnlockStage stage) const {
  const int id = static_cast<int>(stage);
  const auto row = UnlockContentDataManager::Get(id);
  if (!row) return true;
  // Team power itself is not compared here: a stage that asks for it needs the reported
  // content_status to have come at least as far as its id.
  return user.level >= row->club_level && (row->total_team_power < 1 || user.content_status >= id);
}

platform::DateTime Club::NationalTime(platform::DateTime utc) const {
  const auto region = RegionDataManager::Get(user.region_id);
  return utc.AddMinutes(region ? region->time_correction : 0);
}

int64_t Club::LoginDay(platform::DateTime utc) const {
  // Taking the login hour off first moves the change of day from midnight to that hour: 03:59
  // national time falls on the day before, and 04:00 becomes 00:00 of the new one.
  return NationalTime(utc).AddHours(-GameStateManager::LOGIN_HOUR).Ticks() / platform::TimeSpan::kTicksPerDay;
}

}  // namespace server
