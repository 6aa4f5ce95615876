#include "server/club/rivals.h"

#include <algorithm>
#include <set>

#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/rival_club_tables.h"
#include "model/team_define.h"
#include "platform/base/text.h"
#include "server/chat/chat_rooms.h"
#include "server/club/accounts.h"
#include "server/club/club.h"
#include "server/club/starter_club.h"
#include "server/content.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/registry.h"

namespace server::Rivals {
namespace {

SCHEMA(R"(CREATE TABLE IF NOT EXISTS rivals (
  rival_id INTEGER PRIMARY KEY, user_id INTEGER UNIQUE NOT NULL, handle TEXT UNIQUE NOT NULL);
  CREATE TABLE IF NOT EXISTS country_clubs (
  row_id INTEGER PRIMARY KEY, user_id INTEGER UNIQUE NOT NULL, handle TEXT UNIQUE NOT NULL);
  CREATE TABLE IF NOT EXISTS social_names (account_id INTEGER PRIMARY KEY, name TEXT NOT NULL))");

constexpr int kEnglish = 2;
constexpr int kSocialNetwork = 1;

void Wear(Club& club, const std::shared_ptr<UniformAvatarInfomation>& look, std::shared_ptr<UniformItemSet>& kit) {
  if (!look) return;
  kit = look->ToItemSet();
  for (const int item :
       {kit->shirt_item_id, kit->pants_item_id, kit->socks_item_id, kit->shoes_item_id, kit->gloves_item_id}) {
    if (item != 0 && club.ItemCount(item) == 0) club.GrantItem(item, 1);
  }
}

// Footballers are a little below the club's level, as a player's squad would be.
void SignSquad(Club& club, const RivalClubData& row) {
  const int level = std::max(1, row.level / 2 + 1);
  std::vector<int64_t> owned;
  for (const int footballer_id : row.footballer_ids) {
    OwnedFootballerData signing = club.AddFootballer(footballer_id, level);
    signing.other_uniform_number = static_cast<int>(owned.size()) + 1;
    club.Store(signing);
    owned.push_back(signing.id);
  }
  const auto deck_of = [&](int deck_num, int formation_id) {
    TeamData deck;
    deck.deck_num = deck_num;
    deck.formation_id = formation_id;
    deck.goalKeeper = owned.at(0);
    for (size_t slot = 0; slot < deck.fieldPlayers.size(); ++slot) deck.fieldPlayers[slot] = owned.at(slot + 1);
    for (size_t slot = 0; slot < deck.subPlayers.size() && slot + 11 < owned.size(); ++slot)
      deck.subPlayers[slot] = owned[slot + 11];
    deck.role_kicker_fk_short_num = row.role_kicker_fk_short_num;
    deck.role_kicker_fk_long_num = row.role_kicker_fk_long_num;
    deck.role_kicker_ck_left_num = row.role_kicker_ck_left_num;
    deck.role_kicker_ck_right_num = row.role_kicker_ck_right_num;
    deck.role_kicker_pk_num = row.role_kicker_pk_num;
    deck.role_captain_num = row.role_captain_num;
    club.Grant(AwardItem{Constant("TARGET_TYPE_FORMATION"), formation_id, 1});
    return deck;
  };
  TeamData main = deck_of(TeamDefine::MIN_BASIC_DECK_NUM, row.formation_id);
  main.deck_name = FirstDeckName(kEnglish);
  main.main_deck_flag = main.guild_cup_deck_flag = 1;
  main.WorkToParam();
  club.Store(main);
  TeamData arena = deck_of(TeamDefine::MIN_ARENA_DECK_NUM, row.arena_formation_id);
  arena.deck_name = ArenaDeckName(kEnglish);
  arena.spare_deck_flag1 = TeamDefine::ARENA_DECK_FLAG_MAIN;
  arena.WorkToParam();
  club.Store(arena);
}

// The footballer that a club lends to friends and union members for cups: its last outfield footballer, or the one
// nearest to him (back through the eleven, then the bench) whom no club of `lent` lends, so that a cup's bench and a
// friend list do not hold one man three times. 0 for an empty squad.
int Lent(const RivalClubData& row, const std::set<int>& lent) {
  const std::vector<int>& ids = row.footballer_ids;
  if (ids.empty()) return 0;
  const size_t last = std::min<size_t>(10, ids.size() - 1);
  std::vector<int> order;
  for (size_t i = last; i >= 1; --i) order.push_back(ids[i]);
  for (size_t i = last + 1; i < ids.size(); ++i) order.push_back(ids[i]);
  const auto free = std::ranges::find_if(order, [&](int id) { return !lent.contains(id); });
  return free != order.end() ? *free : ids[last];
}

// A club of a row of the content's rivals or, with `country_club`, of its country clubs, kept under the row's id.
// `lent` holds the footballers that other clubs lend, and takes this one's.
int Found(Database& db, const RivalClubData& row, bool country_club, std::set<int>& lent) {
  const int account = Accounts::Create(db, "rival " + row.handle);
  const bool id_free = !db.Row("SELECT 1 FROM clubs WHERE invitation_id = ?", row.invitation_id);
  Club club(db, Club::Create(db, account, row.division_id, id_free ? std::optional(row.invitation_id) : std::nullopt));
  UserData& user = club.user;
  const auto hometown = HometownDataManager::Get(row.hometown_id);
  const auto nationality = NationalityDataManager::Get(row.nationality_id);
  user.hometown_id = hometown ? hometown->id : 0;
  user.nationality_id = row.nationality_id;
  user.region_id = nationality ? nationality->region_id : 1;
  user.language_id = kEnglish;
  club.ReachTutorialStep("V260_TUTORIAL_STATUS_COMPLETE");
  user.game_status = (1 << 15) - 1;
  user.content_status = 6;
  club.MakeCurrent();
  GiveStarterItems(club);
  club.GrantItem(row.emblem_item_id, 1);
  user.emblem_item_id = row.emblem_item_id;
  Wear(club, row.field_uniform, user.field_uniform_items);
  Wear(club, row.keeper_uniform, user.keeper_uniform_items);
  user.club_phrase_id = row.club_phrase_id;
  user.nickname_id = row.nickname_id;
  club.Grant(AwardItem{Constant("TARGET_TYPE_TITLE"), row.nickname_id, 1});
  SignSquad(club, row);
  user.helper_pc_footballer_id = Lent(row, lent);
  lent.insert(user.helper_pc_footballer_id);
  // Enough trade tickets to answer a friend's trade with a full offer.
  club.GrantItem(Constant("TRADE_TICKET_ITEM_ID"), Constant("MAX_TRADE_FOOTBALLER"));
  user.game_point = Constant("INIT_GAME_POINT");
  // Its union at the start; from then on the union's own requests keep it.
  user.guild_id = row.union_id;
  user.guild_name = row.union_name;
  if (row.union_id != 0) user.guild_chat_room_no = Chat::UnionRoomName(row.union_id);
  club.Save();
  if (country_club)
    db.Run("INSERT INTO country_clubs VALUES (?, ?, ?)", row.id, club.id(), row.handle);
  else
    db.Run("INSERT INTO rivals VALUES (?, ?, ?)", row.id, club.id(), row.handle);
  // On the stand-in social network the person's token is "rival-HANDLE".
  if (!row.social_name.empty()) {
    Accounts::LinkSocial(db, account, kSocialNetwork, "rival-" + row.handle);
    db.Run("REPLACE INTO social_names VALUES (?, ?)", account, row.social_name);
  }
  db.Run("REPLACE INTO club_editions VALUES (?, ?)", club.id(), row.client_edition);
  return club.id();
}

// What the content says of a rival now. Its last play is laid out once, before the home's first start, and from then
// on moves only as the club plays.
void Follow(Club& club, const RivalClubData& row) {
  UserData& user = club.user;
  user.club_name = row.club_name;
  user.short_club_name = row.short_club_name;
  while (user.level < std::min(row.level, ClubLevelDataManager::LevelMax())) {
    club.AddSupporters(std::max(ClubLevelDataManager::Get(user.level)->supporter_cnt - user.level_supporter_cnt, 1));
  }
  user.total_login_day = std::max(user.total_login_day, row.total_login_day);
  const platform::DateTime laid = Content().Started().AddMinutes(-row.played_minutes_ago);
  platform::DateTime played;
  if (!platform::DateTime::TryParse(user.played_at, played) || played < laid) user.played_at = DateText(laid);
  club.RefillMatchPoints();
  club.db.Run("REPLACE INTO club_editions VALUES (?, ?)", club.id(), row.client_edition);
  club.Save();
}

HOOK(OnContentLoaded, Database& db) { Refresh(db); }

// What the rivals that have been made lend.
std::set<int> LentByRivals(Database& db) {
  std::set<int> lent;
  for (const SqlRow& row : db.Rows("SELECT user_id FROM rivals"))
    lent.insert(Club(db, static_cast<int>(row["user_id"].Int())).user.helper_pc_footballer_id);
  return lent;
}

// Reads or sets a field of any club's user record: "club ashby friend_count", "club ashby level 30".
CONTROL("club", "CLUB FIELD [VALUE]") {
  Club club(control.db, ClubNamed(control.db, control.Word(0)));
  const platform::Value user = platform::ValueOf(club.user);
  const platform::Field* field = user.record().Find(control.Word(1));
  if (!field) throw std::runtime_error("the user record has no such field");
  if (control.words.size() > 2) {
    user[*field].Parse(platform::Join(std::vector(control.words.begin() + 2, control.words.end()), " "));
    club.Save();
  }
  control.answer = user[*field].Print();
}

}  // namespace

void Refresh(Database& db) {
  for (const char* name : {"rival_clubs", "country_clubs"}) {
    auto& table = *DataBase::IManagerBase::Find(name);
    if (!table.Setup(Content().Csv(name), Content().Version(name, "en")))
      throw std::runtime_error(std::string("content: table '") + name + "': " + table.LastError());
  }
  Transaction transaction(db);
  std::set<int> lent = LentByRivals(db);
  for (const auto& row : RivalClubDataManager::AllData()) {
    int user_id = db.Value("SELECT user_id FROM rivals WHERE rival_id = ?", row->id).Int();
    if (user_id == 0) user_id = Found(db, *row, false, lent);
    Club club(db, user_id);
    Follow(club, *row);
  }
  // The country clubs that the cup has met so far.
  for (const auto& row : CountryClubDataManager::AllData()) {
    if (const int user_id = db.Value("SELECT user_id FROM country_clubs WHERE row_id = ?", row->id).Int()) {
      Club club(db, user_id);
      Follow(club, *row);
    }
  }
  transaction.Commit();
}

int CountryClub(Database& db, const RivalClubData& row) {
  if (const int user_id = db.Value("SELECT user_id FROM country_clubs WHERE row_id = ?", row.id).Int()) return user_id;
  // Its footballers meet no friend or union, so it lends its last outfield footballer whoever else lends him.
  std::set<int> none;
  const int user_id = Found(db, row, true, none);
  Club club(db, user_id);
  Follow(club, row);
  return user_id;
}

std::vector<int> ServerPlayedClubs(Database& db) {
  return db.Ints("SELECT user_id FROM rivals UNION ALL SELECT user_id FROM country_clubs");
}

int UserOf(Database& db, const std::string& handle) {
  return db.Value("SELECT user_id FROM rivals WHERE handle = ?", handle).Int();
}

bool IsRival(Database& db, int user_id) {
  return db.Row("SELECT 1 FROM rivals WHERE user_id = ?", user_id).has_value();
}

bool IsServerPlayedAccount(Database& db, int account_id) {
  return account_id != 0 && db.Row(
                                  "SELECT 1 FROM clubs WHERE account_id = ? AND id IN (SELECT user_id FROM rivals "
                                  "UNION ALL SELECT user_id FROM country_clubs)",
                                  account_id)
                                .has_value();
}

}  // namespace server::Rivals

namespace server::Rivals {

std::string SocialNameOf(Database& db, int account_id) {
  return db.Value("SELECT name FROM social_names WHERE account_id = ?", account_id).Text();
}

int ClubNamed(Database& db, const std::string& name) {
  if (const int rival = UserOf(db, name)) return rival;
  if (const int club = db.Value("SELECT user_id FROM country_clubs WHERE handle = ?", name).Int()) return club;
  if (name == "newest") return Club::Newest(db).id();
  int user_id = 0;
  if (!platform::TryParse(name, user_id) || !db.Row("SELECT 1 FROM clubs WHERE id = ?", user_id))
    throw std::runtime_error("no rival or club " + name);
  return user_id;
}

}  // namespace server::Rivals
