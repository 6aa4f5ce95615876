// Unions: founding, the members and their roles, applications and invitations both ways, the published wishes to
// join, the union's items, trophies and log. Who may act is always judged from the stored union, never from what the
// request says of the caller. Every member's user record carries the union's id, name, chat room, emblem and nation.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "api/user_notice.h"

#include "api/union_cup_records.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/rival_club_tables.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "server/chat/chat_rooms.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "server/handlers/union_cup.h"
#include "union/guild.h"

namespace server {
namespace {

SCHEMA(R"(CREATE TABLE IF NOT EXISTS guilds (
  guild_id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE, search_no INTEGER NOT NULL UNIQUE,
  master_id INTEGER NOT NULL, sub1_id INTEGER NOT NULL DEFAULT 0, sub2_id INTEGER NOT NULL DEFAULT 0,
  nationality_id INTEGER NOT NULL, language_id INTEGER NOT NULL, division_id INTEGER NOT NULL,
  stance_id INTEGER NOT NULL, comment TEXT NOT NULL, emblem_id INTEGER NOT NULL, field_kit TEXT NOT NULL,
  keeper_kit TEXT NOT NULL, chat_room TEXT NOT NULL, founded_at TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_members (user_id INTEGER PRIMARY KEY, guild_id INTEGER NOT NULL,
  joined_at TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_join_proposals (user_id INTEGER NOT NULL, guild_id INTEGER NOT NULL,
  comment TEXT NOT NULL, proposed_at TEXT NOT NULL, PRIMARY KEY (user_id, guild_id));
  CREATE TABLE IF NOT EXISTS guild_scout_proposals (guild_id INTEGER NOT NULL, user_id INTEGER NOT NULL,
  comment TEXT NOT NULL, proposed_at TEXT NOT NULL, PRIMARY KEY (guild_id, user_id));
  CREATE TABLE IF NOT EXISTS guild_scout_users (user_id INTEGER PRIMARY KEY, hope_stance INTEGER NOT NULL,
  hope_nationality_id INTEGER NOT NULL, hope_language_id INTEGER NOT NULL, message TEXT NOT NULL,
  set_time TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_item_stacks (guild_id INTEGER NOT NULL, guild_item_id INTEGER NOT NULL,
  cnt INTEGER NOT NULL, PRIMARY KEY (guild_id, guild_item_id));
  CREATE TABLE IF NOT EXISTS guild_notices (id INTEGER PRIMARY KEY AUTOINCREMENT, guild_id INTEGER NOT NULL,
  type INTEGER NOT NULL, target_user_id INTEGER NOT NULL, target_club_name TEXT NOT NULL, value1 INTEGER,
  value2 INTEGER, value3 INTEGER, at TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_won_achievements (guild_id INTEGER NOT NULL, achievement_id INTEGER NOT NULL,
  at TEXT NOT NULL, PRIMARY KEY (guild_id, achievement_id));
  CREATE TABLE IF NOT EXISTS guild_cup_standings (guild_id INTEGER NOT NULL, schedule_id INTEGER NOT NULL,
  ranking INTEGER NOT NULL, points INTEGER NOT NULL, PRIMARY KEY (guild_id, schedule_id));
  CREATE TABLE IF NOT EXISTS guild_rivals_seeded (done INTEGER PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS guild_last_id (id INTEGER PRIMARY KEY CHECK (id = 1), last INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS guild_box (id INTEGER PRIMARY KEY AUTOINCREMENT, guild_id INTEGER NOT NULL,
  send_user_id INTEGER NOT NULL, target_type INTEGER NOT NULL, target_value INTEGER NOT NULL, cnt INTEGER NOT NULL,
  stored_at TEXT NOT NULL, receive_user_id INTEGER NOT NULL DEFAULT 0, received_at TEXT))");

// The log's entry types, as the game words them.
enum NoticeType {
  kJoined = 1,
  kLeft,
  kExpelled,
  kApplied,
  kBecameLeader,  // By founding, or handed over.
  kBecameSubLeader,
  kCupResult,
  kTrophy,
  kLostSubLeader,
  kSettingsChanged,  // Information, emblem or kit.
  kTookOver,         // From a leader who no longer played.
  kInvited
};

enum class Role { Leader, SubLeader, Member, Outsider };

constexpr int kNoticesPerPageLimit = 100;
constexpr int kUnionBoxReason = 26;  // "Left in the union box by {0}"

int GuildOf(Database& db, int user_id) {
  return db.Value("SELECT guild_id FROM guild_members WHERE user_id = ?", user_id).Int();
}

std::vector<int> MembersOf(Database& db, int guild_id) {
  return db.Ints("SELECT user_id FROM guild_members WHERE guild_id = ? ORDER BY joined_at, rowid", guild_id);
}

int MemberCount(Database& db, int guild_id) {
  return db.Value("SELECT COUNT(*) FROM guild_members WHERE guild_id = ?", guild_id).Int();
}

bool Exists(Database& db, int guild_id) {
  return db.Row("SELECT 1 FROM guilds WHERE guild_id = ?", guild_id).has_value();
}

template <class Kit>
Kit KitOf(const std::string& text) {
  const std::optional<Json> json = Json::Parse(text);
  return json ? platform::FromJson<Kit>(*json) : Kit{};
}

// The union as the game shows it, with its leaders' names and its member count.
std::optional<Guild> Load(Database& db, int guild_id) {
  const std::optional<SqlRow> row = db.Row("SELECT * FROM guilds WHERE guild_id = ?", guild_id);
  if (!row) return std::nullopt;
  Guild guild;
  guild.guild_id = guild_id;
  guild.guild_name = (*row)["name"].Text();
  guild.guild_search_no = (*row)["search_no"].Long();
  guild.master_user_id = (*row)["master_id"].Int();
  guild.sub_master1_user_id = (*row)["sub1_id"].Int();
  guild.sub_master2_user_id = (*row)["sub2_id"].Int();
  guild.nationality_id = (*row)["nationality_id"].Int();
  guild.language_id = (*row)["language_id"].Int();
  guild.division_id = (*row)["division_id"].Int();
  guild.guild_stance_id = (*row)["stance_id"].Int();
  guild.guild_comment = (*row)["comment"].Text();
  guild.guild_emblem_guild_item_id = (*row)["emblem_id"].Int();
  guild.field_guild_uniform_items =
      std::make_shared<FieldGuildUniformItems>(KitOf<FieldGuildUniformItems>((*row)["field_kit"].Text()));
  guild.keeper_guild_uniform_items =
      std::make_shared<KeeperGuildUniformItems>(KitOf<KeeperGuildUniformItems>((*row)["keeper_kit"].Text()));
  guild.guild_member_count = MemberCount(db, guild_id);
  const auto names = [&db](int user_id, std::string& name, std::string& short_name) {
    if (user_id == 0) return;
    const Club member(db, user_id);
    name = member.user.club_name;
    short_name = member.user.short_club_name;
  };
  names(guild.master_user_id, guild.master_club_name, guild.master_short_club_name);
  names(guild.sub_master1_user_id, guild.sub_master1_club_name, guild.sub_master1_short_club_name);
  names(guild.sub_master2_user_id, guild.sub_master2_club_name, guild.sub_master2_short_club_name);
  return guild;
}

Role RoleOf(Database& db, const Guild& guild, int user_id) {
  if (user_id == 0 || GuildOf(db, user_id) != guild.guild_id) return Role::Outsider;
  if (user_id == guild.master_user_id) return Role::Leader;
  if (user_id == guild.sub_master1_user_id || user_id == guild.sub_master2_user_id) return Role::SubLeader;
  return Role::Member;
}

// The caller's union, refusing with GUILD_NOT_BELONG when there is none.
Guild OwnGuild(Request& request) {
  const int guild_id = GuildOf(request.db, request.club().id());
  Require(guild_id != 0, StatusCode::GUILD_NOT_BELONG);
  std::optional<Guild> guild = Load(request.db, guild_id);
  Require(guild.has_value(), StatusCode::GUILD_NOT_BELONG);
  return *guild;
}

// The caller's union, when the caller leads it or is a sub-leader; REQUIREMENTS otherwise.
Guild LedGuild(Request& request) {
  Guild guild = OwnGuild(request);
  const Role role = RoleOf(request.db, guild, request.club().id());
  Require(role == Role::Leader || role == Role::SubLeader, StatusCode::REQUIREMENTS);
  return guild;
}

// `by` is the club whose request made the line (0 for none): what its room says of it is nothing new to it.
void Note(Database& db, int guild_id, NoticeType type, int target_user_id, const std::string& target_club_name,
          std::optional<int> value1 = std::nullopt, std::optional<int> value2 = std::nullopt, int by = 0) {
  db.Run(
      "INSERT INTO guild_notices (guild_id, type, target_user_id, target_club_name, value1, value2, value3, at) "
      "VALUES (?, ?, ?, ?, ?, ?, NULL, ?)",
      guild_id, static_cast<int>(type), target_user_id, target_club_name, value1, value2, DateText());
  // The union's chat room tells its members of arrivals, departures and new leaders.
  const std::string room = db.Value("SELECT chat_room FROM guilds WHERE guild_id = ?", guild_id).Text();
  if (room.empty()) return;
  switch (type) {
    case kJoined:
      Chat::RoomAdded(db, room);
      Chat::PostNotice(db, room, target_user_id, "JOIN", Json::Object(), by);
      break;
    case kLeft:
    case kExpelled:
      Chat::PostNotice(db, room, target_user_id, "LEAVE", Json::Object(), by);
      break;
    case kBecameLeader:
      Chat::PostNotice(db, room, target_user_id, "ASSIGN", Json::Object({{"role", "master"}}), by);
      break;
    case kBecameSubLeader:
      Chat::PostNotice(db, room, target_user_id, "ASSIGN", Json::Object({{"role", "submaster"}}), by);
      break;
    default:
      break;
  }
}

// The club's inbox hears what a union did with it, or what a club asks of the union that it helps to lead (`about`).
void TellClub(Database& db, int user_id, const char* notice_type, int guild_id, int about = 0) {
  UserNotice notice;
  notice.notice_type = Constant(notice_type);
  notice.target_guild_id = guild_id;
  notice.target_guild_name = db.Value("SELECT name FROM guilds WHERE guild_id = ?", guild_id).Text();
  if (about != 0) {
    notice.target_user_id = about;
    notice.target_club_name = Club(db, about).user.club_name;
  }
  Club(db, user_id).AddNotice(notice);
}

// An invitation asks its club while the union still invites it; an application asks the leader and the sub-leaders
// while it stands and they still lead the union, so that the first of them to answer answers it for all.
HOOK(OnInboxRead, Club& club) {
  club.db.Run(
      "UPDATE notices SET is_read = 1 WHERE id IN (SELECT id FROM unread_notices WHERE club = ?1 AND ((type = ?2 AND "
      "guild IS NOT NULL AND NOT EXISTS (SELECT 1 FROM guild_scout_proposals WHERE guild_id = guild AND user_id = "
      "club)) OR (type = ?3 AND "
      "other IS NOT NULL AND NOT EXISTS (SELECT 1 FROM guild_join_proposals JOIN guilds USING (guild_id) WHERE user_id "
      "= other AND "
      "guild_id = guild AND club IN (master_id, sub1_id, sub2_id)))))",
      club.id(), Constant("NOTICE_TYPE_RECEIVE_SCOUT"), Constant("NOTICE_TYPE_GUILD_PROPOSE_JOIN"));
}

std::string ClubNameOf(Request& request, int user_id) {
  if (user_id == request.club().id()) return request.club().user.club_name;
  return Club(request.db, user_id).user.club_name;
}

// A line about a member that the calling club's request made.
void Note(Request& request, int guild_id, NoticeType type, int target_user_id) {
  Note(request.db, guild_id, type, target_user_id, ClubNameOf(request, target_user_id), std::nullopt, std::nullopt,
       request.club().id());
}

// What a member's user record says of its union; a club outside any union has none of it.
void Describe(UserData& user, const std::optional<Guild>& guild, const std::string& chat_room) {
  user.guild_id = guild ? guild->guild_id : 0;
  user.guild_name = guild ? guild->guild_name : "";
  user.guild_chat_room_no = guild ? chat_room : "";
  user.guild_emblem_guild_item_id = guild ? guild->guild_emblem_guild_item_id : 0;
  user.guild_nationality_id = guild ? guild->nationality_id : 0;
}

// Brings one club's user record up to the stored membership: the caller's through the request, so that its reply
// carries it.
void Follow(Request& request, int user_id) {
  Database& db = request.db;
  const int guild_id = GuildOf(db, user_id);
  const std::optional<Guild> guild = guild_id ? Load(db, guild_id) : std::nullopt;
  const std::string room = guild ? db.Value("SELECT chat_room FROM guilds WHERE guild_id = ?", guild_id).Text() : "";
  if (user_id == request.club().id()) return Describe(request.club().user, guild, room);
  Club club(db, user_id);
  Describe(club.user, guild, room);
  club.Save();
}

void FollowAll(Request& request, int guild_id) {
  for (const int member : MembersOf(request.db, guild_id)) Follow(request, member);
}

// Trophies: every row whose threshold the union's value has reached is won once, with a log entry.
int AchievementValue(Database& db, int guild_id, GuildAchievementType type) {
  switch (type) {
    case GuildAchievementType::MENBER_NUMBER:
      return MemberCount(db, guild_id);
    case GuildAchievementType::ELAPSED_DAYS: {
      const std::string founded = db.Value("SELECT founded_at FROM guilds WHERE guild_id = ?", guild_id).Text();
      platform::DateTime at;
      if (!platform::DateTime::TryParse(founded, at)) return 0;
      return std::max(0, static_cast<int>((Now() - at).TotalDays()));
    }
    case GuildAchievementType::EVENT_ENTRY_COUNT:
      return db
          .Value("SELECT COUNT(*) FROM guild_notices WHERE guild_id = ? AND type = ?", guild_id,
                 static_cast<int>(kCupResult))
          .Int();
    case GuildAchievementType::GET_EMBLEM_COUNT:
    case GuildAchievementType::GET_UNIFORM_COUNT: {
      const int category = type == GuildAchievementType::GET_EMBLEM_COUNT
                               ? static_cast<int>(GuildItemCategory::EMBLEM)
                               : static_cast<int>(GuildItemCategory::UNIFORM);
      int count = 0;
      for (const int item_id : db.Ints("SELECT guild_item_id FROM guild_item_stacks WHERE guild_id = ?", guild_id)) {
        const auto item = GuildItemsDataManager::Get(item_id);
        if (item && item->category == category) ++count;
      }
      return count;
    }
  }
  return 0;
}

// The trophies that a union holds from its founding (its founder, its first emblem and kit) are where every union
// starts, not wins: they go into the trophy room without a line in the log.
void AwardTrophies(Database& db, int guild_id, bool noted = true) {
  for (const auto& row : GuildAchievementDataManager::AllData()) {
    if (AchievementValue(db, guild_id, row->guild_achievement_type) < row->value1) continue;
    if (db.Run("INSERT OR IGNORE INTO guild_won_achievements VALUES (?, ?, ?)", guild_id, row->id, DateText()) == 0)
      continue;
    if (noted) Note(db, guild_id, kTrophy, 0, "", row->id);
  }
}

// Joining drops the club's wish, its applications and the invitations it had.
void Join(Request& request, int guild_id, int user_id, bool noted = true) {
  Database& db = request.db;
  Require(GuildOf(db, user_id) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  Require(MemberCount(db, guild_id) < Constant("MAX_GUILD_USER"), StatusCode::GUILD_LIMIT_JOIN);
  db.Run("INSERT INTO guild_members VALUES (?, ?, ?)", user_id, guild_id, DateText());
  db.Run("DELETE FROM guild_join_proposals WHERE user_id = ?", user_id);
  db.Run("DELETE FROM guild_scout_proposals WHERE user_id = ?", user_id);
  db.Run("DELETE FROM guild_scout_users WHERE user_id = ?", user_id);
  if (noted) Note(request, guild_id, kJoined, user_id);
  Follow(request, user_id);
  AwardTrophies(db, guild_id, noted);
}

// A member leaves, by choice or expelled: the roles it held fall empty.
void Leave(Request& request, int guild_id, int user_id, NoticeType type) {
  Database& db = request.db;
  db.Run("DELETE FROM guild_members WHERE user_id = ?", user_id);
  db.Run("UPDATE guilds SET sub1_id = 0 WHERE guild_id = ? AND sub1_id = ?", guild_id, user_id);
  db.Run("UPDATE guilds SET sub2_id = 0 WHERE guild_id = ? AND sub2_id = ?", guild_id, user_id);
  Note(request, guild_id, type, user_id);
  Follow(request, user_id);
}

void Disband(Request& request, int guild_id) {
  Database& db = request.db;
  const std::vector<int> members = MembersOf(db, guild_id);
  // What no member took from the union box goes back to whoever left it, through the present box.
  for (const SqlRow& row : db.Rows("SELECT * FROM guild_box WHERE guild_id = ? AND receive_user_id = 0", guild_id)) {
    const int sender = row["send_user_id"].Int();
    Club(db, sender)
        .AddPresent(
            {row["target_type"].Int(), row["target_value"].Int(), row["cnt"].Int()},
            {.reason_id = kUnionBoxReason, .send_user_id = sender, .send_club_name = ClubNameOf(request, sender)});
  }
  db.Run("DELETE FROM guild_box WHERE guild_id = ?", guild_id);
  // The union's room and its messages end with it.
  Chat::RoomRemoved(db, db.Value("SELECT chat_room FROM guilds WHERE guild_id = ?", guild_id).Text());
  db.Run("DELETE FROM guild_members WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guilds WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_join_proposals WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_scout_proposals WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_item_stacks WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_notices WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_won_achievements WHERE guild_id = ?", guild_id);
  db.Run("DELETE FROM guild_cup_standings WHERE guild_id = ?", guild_id);
  for (const int member : members) Follow(request, member);
}

// A union's id is never given twice, so that what an ended union left under it (its cup points, its room's name)
// reaches no later union: the highest id ever given is kept.
void KeepGuildId(Database& db, int64_t guild_id) {
  db.Run("INSERT INTO guild_last_id VALUES (1, ?1) ON CONFLICT (id) DO UPDATE SET last = MAX(last, ?1)", guild_id);
}

// Homes from before kept no such record, and their ended unions left their messages under their rooms' names: the
// new union's room starts empty, and takes no name that a friendship holds there.
int NewGuildId(Database& db) {
  int64_t id = 1 + std::max(db.Value("SELECT COALESCE(MAX(guild_id), 0) FROM guilds").Long(),
                            db.Value("SELECT COALESCE(MAX(last), 0) FROM guild_last_id").Long());
  while (db.Row("SELECT 1 FROM friendships WHERE room = ?", Chat::UnionRoomName(static_cast<int>(id)))) ++id;
  KeepGuildId(db, id);
  Chat::RoomRemoved(db, Chat::UnionRoomName(static_cast<int>(id)));
  return static_cast<int>(id);
}

int64_t NewSearchNumber(Database& db) {
  for (;;) {
    // Ten digits, beyond what 32 bits hold.
    const int64_t number = int64_t{1'000'000'000} + static_cast<int64_t>(platform::Random::Bits() % 9'000'000'000ULL);
    if (!db.Row("SELECT 1 FROM guilds WHERE search_no = ?", number)) return number;
  }
}

void GrantInitialItems(Database& db, int guild_id) {
  for (const auto& row : GuildInitialItemStacksDataManager::AllData()) {
    db.Run(
        "INSERT INTO guild_item_stacks VALUES (?, ?, ?) ON CONFLICT (guild_id, guild_item_id) DO UPDATE SET "
        "cnt = cnt + excluded.cnt",
        guild_id, row->guild_item_id, row->cnt);
  }
}

bool Holds(Database& db, int guild_id, int guild_item_id) {
  return db
      .Row("SELECT 1 FROM guild_item_stacks WHERE guild_id = ? AND guild_item_id = ? AND cnt > 0", guild_id,
           guild_item_id)
      .has_value();
}

// A kit is made of the union's own uniform parts, each of its slot and player kind.
template <class Kit>
void RequireKit(Database& db, int guild_id, const Kit& kit, GuildItemAvatarPlayerType player) {
  const std::pair<int, GuildItemAvatarPartsType> parts[] = {
      {kit.shirt_guild_item_id, GuildItemAvatarPartsType::SHIRT},
      {kit.pants_guild_item_id, GuildItemAvatarPartsType::PANTS},
      {kit.socks_guild_item_id, GuildItemAvatarPartsType::SOCKS},
      {kit.shoes_guild_item_id, GuildItemAvatarPartsType::SHOES},
      {kit.gloves_guild_item_id, GuildItemAvatarPartsType::GLOVES}};
  for (const auto& [item_id, part] : parts) {
    const auto item = GuildItemsDataManager::Get(item_id);
    Require(item && item->GetCategory() == GuildItemCategory::UNIFORM &&
                item->avatar_part_type == static_cast<int>(part) && item->GetPlayerType() == player &&
                Holds(db, guild_id, item_id),
            StatusCode::GUILD_ITEM_NOT_FOUND);
  }
}

// The rivals' unions of the content are real unions of this server, made once before any union request is answered.
void SeedRivalUnions(Database& db, int caller_id) {
  if (db.Row("SELECT 1 FROM guild_rivals_seeded")) return;
  db.Run("INSERT INTO guild_rivals_seeded VALUES (1)");
  for (const auto& row : RivalClubDataManager::AllData()) {
    if (row->union_id == 0) continue;
    const int user_id = Rivals::UserOf(db, row->handle);
    if (user_id == 0) continue;
    Club club(db, user_id);
    if (!Exists(db, row->union_id)) {
      FieldGuildUniformItems field = GuildItemsDataManager::InitialFieldUniform();
      const KeeperGuildUniformItems keeper = GuildItemsDataManager::InitialKeeperUniform();
      const std::string founded = DateText(Now().AddDays(-40));
      // Each sample union has a look and a message of its own, so that searches tell them apart; none wears the
      // emblem that a union starts with, so a new union never looks like one of them.
      struct Look {
        int language_id, stance_id, emblem_id, shirt_id;
        const char* comment;
      };
      static constexpr Look kLooks[] = {
          {0, 3, 16, 2, "We play every cup to win. Active clubs welcome!"},
          {2, 1, 14, 17, "A relaxed union by the sea: play when you like, help when you can."},
          {0, 2, 15, 18, "Every cup day, every match. Daily players only."}};
      const Look& look = kLooks[(row->union_id - 1) % std::size(kLooks)];
      field.shirt_guild_item_id = look.shirt_id;
      db.Run("INSERT INTO guilds VALUES (?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row->union_id,
             row->union_name, NewSearchNumber(db), user_id, club.user.nationality_id.value_or(0), look.language_id,
             club.user.division_id, look.stance_id, look.comment, look.emblem_id, platform::ToJson(field).Dump(),
             platform::ToJson(keeper).Dump(), Chat::UnionRoomName(row->union_id), founded);
      KeepGuildId(db, row->union_id);
      GrantInitialItems(db, row->union_id);
      Note(db, row->union_id, kBecameLeader, user_id, club.user.club_name);
      // The sample's two past cups, the one before last first.
      for (const auto& [schedule_id, ranking, points] : {std::tuple{4, row->union_id, 900 - 60 * row->union_id},
                                                         std::tuple{3, 4 - row->union_id, 700 + 80 * row->union_id}}) {
        if (!GuildCupSchedulesDataManager::Get(schedule_id)) continue;
        db.Run("INSERT OR IGNORE INTO guild_cup_standings VALUES (?, ?, ?, ?)", row->union_id, schedule_id, ranking,
               points);
        Note(db, row->union_id, kCupResult, 0, "", schedule_id, ranking);
      }
    } else if (MemberCount(db, row->union_id) >= Constant("MAX_GUILD_USER")) {
      continue;
    }
    if (GuildOf(db, user_id) != 0) continue;
    db.Run("INSERT INTO guild_members VALUES (?, ?, ?)", user_id, row->union_id, DateText(Now().AddDays(-30)));
    if (user_id == caller_id) continue;
    const std::optional<Guild> guild = Load(db, row->union_id);
    Describe(club.user, guild, Chat::UnionRoomName(row->union_id));
    club.Save();
  }
  for (const int guild_id : db.Ints("SELECT guild_id FROM guilds")) {
    const std::vector<int> members = MembersOf(db, guild_id);
    if (members.size() > 1) db.Run("UPDATE guilds SET sub1_id = ? WHERE guild_id = ?", members[1], guild_id);
    AwardTrophies(db, guild_id);
    // The members played the past cups for the points that the union stands with.
    for (const SqlRow& standing :
         db.Rows("SELECT schedule_id, points FROM guild_cup_standings WHERE guild_id = ?", guild_id))
      SeedPastCupPoints(db, guild_id, standing["schedule_id"].Int(), standing["points"].Int());
  }
  // Rivals outside a union that would like to join one, so that a leader's search finds them.
  for (const auto& row : RivalClubDataManager::AllData()) {
    if (row->union_id != 0 || row->level < 8 || (row->id % 3) != 0) continue;
    const int user_id = Rivals::UserOf(db, row->handle);
    if (user_id == 0 || user_id == caller_id) continue;
    const Club club(db, user_id);
    db.Run("INSERT OR IGNORE INTO guild_scout_users VALUES (?, 1, ?, 0, '', ?)", user_id,
           club.user.nationality_id.value_or(0), DateText(Now().AddDays(-1)));
  }
}

// Every union request starts here: the rivals' unions exist, and the caller's record follows its membership, so that
// a club expelled or let in while away learns it from its next reply.
void Begin(Request& request) {
  SeedRivalUnions(request.db, request.club().id());
  // An invitation lives with the wish that drew it: homes from before kept some sent to clubs without one, which no
  // screen could answer.
  request.db.Run("DELETE FROM guild_scout_proposals WHERE user_id NOT IN (SELECT user_id FROM guild_scout_users)");
  Follow(request, request.club().id());
}

// Another club as the caller sees it; the caller itself as it stands in this request.
std::shared_ptr<OtherUser> SeenClub(Request& request, int user_id) {
  if (user_id == request.club().id()) return std::make_shared<OtherUser>(DescribeCaller(request.club()));
  return std::make_shared<OtherUser>(server::Seen(request, user_id));
}

std::vector<GuildMember> MemberRows(Request& request, const std::vector<SqlRow>& rows) {
  std::vector<GuildMember> members;
  for (const SqlRow& row : rows) {
    members.push_back({SeenClub(request, row["user_id"].Int()), row["comment"].Text(), row["at"].Text()});
  }
  return members;
}

// The three lists of a union: its members, the clubs that applied and those it invited. Each key is always sent.
void ReplyMembers(Request& request, int guild_id) {
  Database& db = request.db;
  request.Reply("guild_members",
                MemberRows(request, db.Rows("SELECT user_id, '' AS comment, joined_at AS at FROM guild_members "
                                            "WHERE guild_id = ? ORDER BY joined_at, rowid",
                                            guild_id)));
  request.Reply("guild_inviting", MemberRows(request, db.Rows("SELECT user_id, comment, proposed_at AS at FROM "
                                                              "guild_join_proposals WHERE guild_id = ? ORDER BY "
                                                              "proposed_at, rowid",
                                                              guild_id)));
  request.Reply("guild_invited", MemberRows(request, db.Rows("SELECT user_id, comment, proposed_at AS at FROM "
                                                             "guild_scout_proposals WHERE guild_id = ? ORDER BY "
                                                             "proposed_at, rowid",
                                                             guild_id)));
}

void ReplyInviting(Request& request, int guild_id) {
  request.Reply("guild_inviting", MemberRows(request, request.db.Rows("SELECT user_id, comment, proposed_at AS at "
                                                                      "FROM guild_join_proposals WHERE guild_id = ? "
                                                                      "ORDER BY proposed_at, rowid",
                                                                      guild_id)));
}

void ReplyInvited(Request& request, int guild_id) {
  request.Reply("guild_invited", MemberRows(request, request.db.Rows("SELECT user_id, comment, proposed_at AS at "
                                                                     "FROM guild_scout_proposals WHERE guild_id = ? "
                                                                     "ORDER BY proposed_at, rowid",
                                                                     guild_id)));
}

// A union that the caller's screens were shown, or its own; any other is answered as one that does not exist, so that
// naming numbers reaches no union's members.
void RequireShownGuild(Request& request, int guild_id) {
  const int me = request.club().id();
  Require(guild_id == GuildOf(request.db, me) || WasShownGuild(request.db, me, guild_id), StatusCode::GUILD_NOT_FOUND);
}

// The caller's applications (type JOIN) or the invitations it has received (type SCOUT), newest first.
void ReplyStatuses(Request& request, int type) {
  Database& db = request.db;
  const int me = request.club().id();
  std::vector<SqlRow> rows;
  if (type == Constant("GUILD_USER_PROPOSAL_TYPE_JOIN")) {
    rows = db.Rows(
        "SELECT guild_id, comment, proposed_at FROM guild_join_proposals WHERE user_id = ? "
        "ORDER BY proposed_at DESC, rowid DESC",
        me);
  } else {
    rows = db.Rows(
        "SELECT guild_id, comment, proposed_at FROM guild_scout_proposals WHERE user_id = ? "
        "ORDER BY proposed_at DESC, rowid DESC",
        me);
  }
  std::vector<GuildStatus> statuses;
  for (const SqlRow& row : rows) {
    std::optional<Guild> guild = Load(db, row["guild_id"].Int());
    if (!guild) continue;
    NoteShownGuild(db, me, guild->guild_id);
    statuses.push_back({std::make_shared<Guild>(std::move(*guild)), row["comment"].Text(), row["proposed_at"].Text()});
  }
  request.Reply("guild_statuses", statuses);
}

std::optional<GuildScoutUser> WishOf(Request& request, int user_id) {
  const std::optional<SqlRow> row = request.db.Row("SELECT * FROM guild_scout_users WHERE user_id = ?", user_id);
  if (!row) return std::nullopt;
  return GuildScoutUser{
      SeenClub(request, user_id),       (*row)["hope_stance"].Int(), (*row)["hope_nationality_id"].Int(),
      (*row)["hope_language_id"].Int(), (*row)["message"].Text(),    (*row)["set_time"].Text()};
}

void ReplyWish(Request& request) {
  const std::optional<GuildScoutUser> wish = WishOf(request, request.club().id());
  if (wish) {
    request.Reply("guild_scout_user", *wish);
  } else {
    request.Reply("guild_scout_user", nullptr);
  }
}

// A text from outside, trimmed; refused when longer than the game lets anyone type, or when it holds what no field of
// the game takes; only a text of `lines` may hold line breaks.
std::string TextArg(Request& request, std::string_view key, size_t max_length, bool required, bool lines = true) {
  const std::string text = platform::Trim(request.OptionalArg<std::string>(key).value_or(""));
  Require(!required || !text.empty());
  Require(text.size() <= max_length);
  Require(LanguageDataManager::IsTypedText(text, lines));
  return text;
}

constexpr size_t kNameBytes = 80;      // 20 wide letters of up to four bytes.
constexpr size_t kCommentBytes = 320;  // 80 of them.

// The running union cup of the caller's division: only between the start of its first day and the end of its last.
GuildCupSchedulesDataManager::Row RunningCup(const Club& club) {
  club.MakeCurrent();
  const auto cup = GuildCupSchedulesDataManager::GetHeldPeriodData(club.user.division_id);
  return cup && !UnionCupClosed(club.db, cup->id) ? cup : nullptr;
}

// A union's standing in a cup, with its members' points; a past cup of the sample keeps the place it was given.
GuildCupResult CupResultOf(Request& request, const Guild& guild, int schedule_id) {
  GuildCupResult result = UnionCupStanding(request, guild.guild_id, schedule_id);
  if (result.guild_ranking) return result;
  if (const std::optional<SqlRow> standing =
          request.db.Row("SELECT ranking, points FROM guild_cup_standings WHERE guild_id = ? AND schedule_id = ?",
                         guild.guild_id, schedule_id)) {
    result.guild_ranking = (*standing)["ranking"].Int();
    result.total_guild_get_point = (*standing)["points"].Int();
  }
  return result;
}

void ReplyNotices(Request& request, const char* key, int guild_id, int limit, int offset) {
  std::vector<GuildNotice> notices;
  const std::string name = request.db.Value("SELECT name FROM guilds WHERE guild_id = ?", guild_id).Text();
  for (const SqlRow& row : request.db.Rows("SELECT * FROM guild_notices WHERE guild_id = ? ORDER BY id DESC LIMIT ? "
                                           "OFFSET ?",
                                           guild_id, limit, offset)) {
    GuildNotice notice;
    notice.guild_notice_type = row["type"].Int();
    notice.target_user_id = row["target_user_id"].Int();
    notice.target_club_name = row["target_club_name"].Text();
    notice.guild_id = guild_id;
    notice.guild_name = name;
    const auto value = [&row](const char* column) {
      return row[column].IsNull() ? std::nullopt : std::optional<int>(row[column].Int());
    };
    notice.guild_target_value1 = value("value1");
    notice.guild_target_value2 = value("value2");
    notice.guild_target_value3 = value("value3");
    notice.display_date = row["at"].Text();
    notices.push_back(std::move(notice));
  }
  request.Reply(key, notices);
  request.Reply("total_count",
                request.db.Value("SELECT COUNT(*) FROM guild_notices WHERE guild_id = ?", guild_id).Int());
}

// A club that has not yet grown into unions can neither found one, nor apply to one, nor be found by one, nor take
// up an invitation, as its game's locked entry keeps it out.
void RequireUnionOpen(const Club& club) {
  Require(club.HasOpened(UnlockContentStageManager::UnlockStage::STAGE_5), StatusCode::REQUIREMENTS);
}

// The union that a request names, or the caller's own without one.
int NamedOrOwnGuild(Request& request) {
  const std::optional<int> named = request.OptionalArg("guild_id");
  if (!named) return OwnGuild(request).guild_id;
  Require(Exists(request.db, *named), StatusCode::GUILD_NOT_FOUND);
  return *named;
}

API_HANDLER(GuildSignUp) {
  Begin(request);
  Club& me = request.club();
  Database& db = request.db;
  Require(GuildOf(db, me.id()) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  RequireUnionOpen(request.club());
  const std::string name = TextArg(request, "guild_name", kNameBytes, true, false);
  Require(!db.Row("SELECT 1 FROM guilds WHERE name = ?", name), StatusCode::GUILD_NAME_OVERLAP);
  const std::string comment = TextArg(request, "guild_comment", kCommentBytes, false);
  const int stance = request.Arg("guild_stance_id");
  Require(GuildStanceDataManager::Get(stance) != nullptr);
  // The founder's game names a chat room; the server makes the union's own, which no other can share.
  (void)request.OptionalArg<std::string>("guild_chat_room_no");
  const int64_t search_no = NewSearchNumber(db);
  const int guild_id = NewGuildId(db);
  db.Run(
      "INSERT INTO guilds (guild_id, name, search_no, master_id, nationality_id, language_id, division_id, stance_id, "
      "comment, emblem_id, field_kit, keeper_kit, chat_room, founded_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
      "'{}', '{}', ?, ?)",
      guild_id, name, search_no, me.id(), request.Arg("nationality_id"), request.Arg("language_id"),
      me.user.division_id, stance, comment, Constant("INIT_GUILD_EMBLEM_ITEM_ID"), Chat::UnionRoomName(guild_id),
      DateText());
  GrantInitialItems(db, guild_id);
  const auto field = request.Arg<FieldGuildUniformItems>("field_guild_uniform_items");
  const auto keeper = request.Arg<KeeperGuildUniformItems>("keeper_guild_uniform_items");
  RequireKit(db, guild_id, field, GuildItemAvatarPlayerType::FIELD_PLAYER);
  RequireKit(db, guild_id, keeper, GuildItemAvatarPlayerType::GOAL_KEEPER);
  const int emblem = request.Arg("guild_emblem_guild_item_id");
  Require(Holds(db, guild_id, emblem), StatusCode::GUILD_ITEM_NOT_FOUND);
  db.Run("UPDATE guilds SET field_kit = ?, keeper_kit = ?, emblem_id = ? WHERE guild_id = ?",
         platform::ToJson(field).Dump(), platform::ToJson(keeper).Dump(), emblem, guild_id);
  Note(db, guild_id, kBecameLeader, me.id(), me.user.club_name);
  Join(request, guild_id, me.id(), false);
}

API_HANDLER(GetGuild) {
  Begin(request);
  const int guild_id = NamedOrOwnGuild(request);
  // Its cup standing lists its members.
  RequireShownGuild(request, guild_id);
  const Guild guild = *Load(request.db, guild_id);
  request.Reply("guild", guild);
  const bool own = guild_id == request.club().user.guild_id;
  request.Reply(
      "guild_inviting_count",
      own ? request.db.Value("SELECT COUNT(*) FROM guild_join_proposals WHERE guild_id = ?", guild_id).Int() : 0);
  const auto cup = RunningCup(request.club());
  if (cup) {
    request.Reply("current_guild_cup_schedule_id", cup->id);
    request.Reply("current_guild_cup_result", CupResultOf(request, guild, cup->id));
  } else {
    request.Reply("current_guild_cup_schedule_id", nullptr);
    request.Reply("current_guild_cup_result", nullptr);
  }
  // The lobby's cup button leads to the ceremony of a cup the club played in while it waits, and looks so.
  request.Reply("finished_guild_cup_waits", own && UnionCupCeremonyWaits(request));
  AwardTrophies(request.db, guild_id);
  ReplyNotices(request, "guild_notices", guild_id, Constant("GET_GUILD_NOTICE_NUMBER"), 0);
}

// Roles and settings. Only the leader and the sub-leaders change anything, and only the leader hands the lead over;
// a member takes the lead only from a leader who has not played for MASTER_CHANGE_LOGIN_DAY days.
API_HANDLER(SaveGuild) {
  Begin(request);
  Database& db = request.db;
  const int me = request.club().id();
  const Guild before = OwnGuild(request);
  const Role role = RoleOf(db, before, me);
  const std::optional<int> master = request.OptionalArg("master_user_id");
  const std::optional<int> sub1 = request.OptionalArg("sub_master1_user_id");
  const std::optional<int> sub2 = request.OptionalArg("sub_master2_user_id");
  const auto field = request.OptionalArg<FieldGuildUniformItems>("field_guild_uniform_items");
  const auto keeper = request.OptionalArg<KeeperGuildUniformItems>("keeper_guild_uniform_items");
  const std::optional<int> nationality = request.OptionalArg("nationality_id");
  const std::optional<int> language = request.OptionalArg("language_id");
  const std::optional<int> emblem = request.OptionalArg("guild_emblem_guild_item_id");
  const std::optional<int> stance = request.OptionalArg("guild_stance_id");
  const std::optional<std::string> comment = request.OptionalArg<std::string>("guild_comment");
  const bool settings = field || keeper || nationality || language || emblem || stance || comment;

  const bool takes_over = master && *master == me && role != Role::Leader;
  if (takes_over) {
    Require(!settings && !sub1 && !sub2, StatusCode::REQUIREMENTS);
    const Club leader(db, before.master_user_id);
    platform::DateTime played;
    const bool idle = !platform::DateTime::TryParse(leader.user.played_at, played) ||
                      played < Now().AddDays(-Constant("MASTER_CHANGE_LOGIN_DAY"));
    Require(idle, StatusCode::REQUIREMENTS);
  } else {
    Require(role == Role::Leader || role == Role::SubLeader, StatusCode::REQUIREMENTS);
    // Only the leader names a leader, directly or by taking a sub-leader's slot.
    if (role != Role::Leader) {
      Require(!master || *master == before.master_user_id, StatusCode::REQUIREMENTS);
      Require(sub1.value_or(0) != before.master_user_id && sub2.value_or(0) != before.master_user_id,
              StatusCode::REQUIREMENTS);
    }
  }
  // Whoever is named must still be in the union.
  for (const std::optional<int>& named : {master, sub1, sub2}) {
    if (named && *named != 0) Require(GuildOf(db, *named) == before.guild_id, StatusCode::GUILD_ALREADY_WITHDRAW);
  }

  int new_master = master.value_or(before.master_user_id);
  int new_sub1 = sub1.value_or(before.sub_master1_user_id);
  int new_sub2 = sub2.value_or(before.sub_master2_user_id);
  if (new_master == before.master_user_id) {
    // The leader who takes a sub-leader's slot swaps with its holder; an empty slot has nobody to lead.
    if (new_sub1 == before.master_user_id) {
      Require(before.sub_master1_user_id != 0, StatusCode::REQUIREMENTS);
      new_master = before.sub_master1_user_id;
    }
    if (new_sub2 == before.master_user_id) {
      Require(before.sub_master2_user_id != 0, StatusCode::REQUIREMENTS);
      new_master = before.sub_master2_user_id;
    }
  } else {
    if (new_sub1 == new_master) new_sub1 = 0;
    if (new_sub2 == new_master) new_sub2 = 0;
  }
  Require(new_master != 0 && (new_sub1 == 0 || new_sub1 != new_sub2), StatusCode::GUILD_INCONSISTENT);

  if (field) RequireKit(db, before.guild_id, *field, GuildItemAvatarPlayerType::FIELD_PLAYER);
  if (keeper) RequireKit(db, before.guild_id, *keeper, GuildItemAvatarPlayerType::GOAL_KEEPER);
  if (emblem) Require(Holds(db, before.guild_id, *emblem), StatusCode::GUILD_ITEM_NOT_FOUND);
  if (stance) Require(GuildStanceDataManager::Get(*stance) != nullptr);
  const std::string new_comment =
      comment ? TextArg(request, "guild_comment", kCommentBytes, false) : before.guild_comment;

  db.Run(
      "UPDATE guilds SET master_id = ?, sub1_id = ?, sub2_id = ?, nationality_id = ?, language_id = ?, "
      "stance_id = ?, comment = ?, emblem_id = ?, field_kit = ?, keeper_kit = ? WHERE guild_id = ?",
      new_master, new_sub1, new_sub2, nationality.value_or(before.nationality_id),
      language.value_or(before.language_id), stance.value_or(before.guild_stance_id), new_comment,
      emblem.value_or(before.guild_emblem_guild_item_id),
      platform::ToJson(field.value_or(*before.field_guild_uniform_items)).Dump(),
      platform::ToJson(keeper.value_or(*before.keeper_guild_uniform_items)).Dump(), before.guild_id);

  const std::string actor = request.club().user.club_name;
  if (new_master != before.master_user_id) {
    Note(request, before.guild_id, takes_over ? kTookOver : kBecameLeader, new_master);
    if (new_master != me) TellClub(db, new_master, "NOTICE_TYPE_GUILD_APP_MASTER", before.guild_id);
  }
  for (const int held : {before.sub_master1_user_id, before.sub_master2_user_id}) {
    if (held != 0 && held != new_sub1 && held != new_sub2 && held != new_master && GuildOf(db, held) != 0)
      Note(request, before.guild_id, kLostSubLeader, held);
  }
  for (const int holds : {new_sub1, new_sub2}) {
    if (holds != 0 && holds != before.sub_master1_user_id && holds != before.sub_master2_user_id) {
      Note(request, before.guild_id, kBecameSubLeader, holds);
      if (holds != me) TellClub(db, holds, "NOTICE_TYPE_GUILD_APP_SUB", before.guild_id);
    }
  }
  if ((nationality && *nationality != before.nationality_id) || (language && *language != before.language_id) ||
      (stance && *stance != before.guild_stance_id) || (comment && new_comment != before.guild_comment) ||
      (emblem && *emblem != before.guild_emblem_guild_item_id) ||
      (field && *field != *before.field_guild_uniform_items) ||
      (keeper && *keeper != *before.keeper_guild_uniform_items))
    Note(db, before.guild_id, kSettingsChanged, me, actor);
  FollowAll(request, before.guild_id);
}

API_HANDLER(GetGuildUsers) {
  Begin(request);
  const int guild_id = NamedOrOwnGuild(request);
  RequireShownGuild(request, guild_id);
  // Another union shows its members only; its applications and invitations are its leaders' business.
  if (guild_id != GuildOf(request.db, request.club().id())) {
    request.Reply("guild_members",
                  MemberRows(request, request.db.Rows("SELECT user_id, '' AS comment, joined_at AS at FROM "
                                                      "guild_members WHERE guild_id = ? ORDER BY joined_at, rowid",
                                                      guild_id)));
    request.Reply("guild_inviting", nullptr);
    request.Reply("guild_invited", nullptr);
    return;
  }
  ReplyMembers(request, guild_id);
}

// A search's value, typed or chosen: the game sends text, a journey's control may send a number.
std::string SearchValue(Request& request) {
  const Json& value = request.body["value"];
  if (value.IsNull()) return "";
  if (value.IsString()) return platform::Trim(value.AsString());
  return std::to_string(request.Arg<int64_t>("value"));
}

// A LIKE pattern that finds the typed text as it is: its own wildcards and the escape stand for themselves.
std::string Containing(const std::string& text) {
  std::string pattern = "%";
  for (const char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

API_HANDLER(GetGuildCandidates) {
  Begin(request);
  Database& db = request.db;
  const int type = request.Arg("type");
  const std::string value = SearchValue(request);
  const int mode = request.OptionalArg("search_flg").value_or(0);
  Require(mode == 0 || mode == 1);
  const int limit = std::clamp(request.OptionalArg("cnt").value_or(Constant("SEARCH_GUILD_CANDIDATE_LIST_NUMBER")), 0,
                               Constant("SEARCH_GUILD_CANDIDATE_LIST_NUMBER"));
  int number = 0;
  const bool is_number = platform::TryParse(value, number);
  std::vector<int> found;
  if (type == Constant("GUILD_SEARCH_TYPE_UNION_NAME")) {
    if (!value.empty())
      found = db.Ints("SELECT guild_id FROM guilds WHERE name LIKE ? ESCAPE '\\' ORDER BY guild_id", Containing(value));
  } else if (type == Constant("GUILD_SEARCH_TYPE_SEARCH_NO")) {
    int64_t search_no = 0;
    if (platform::TryParse(value, search_no))
      found = db.Ints("SELECT guild_id FROM guilds WHERE search_no = ?", search_no);
  } else if (type == Constant("GUILD_SEARCH_TYPE_NATIONALITY")) {
    if (is_number) found = db.Ints("SELECT guild_id FROM guilds WHERE nationality_id = ? ORDER BY guild_id", number);
  } else if (type == Constant("GUILD_SEARCH_TYPE_LANGUAGE")) {
    // A union of any language fits every search, and the search for any language finds every union.
    if (is_number)
      found = db.Ints(
          "SELECT guild_id FROM guilds WHERE ?1 = 0 OR language_id = ?1 OR language_id = 0 ORDER BY "
          "guild_id",
          number);
  } else if (type == Constant("GUILD_SEARCH_TYPE_STANCE")) {
    if (is_number) found = db.Ints("SELECT guild_id FROM guilds WHERE stance_id = ? ORDER BY guild_id", number);
  } else {
    throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
  }
  const int own = GuildOf(db, request.club().id());
  std::vector<Guild> candidates;
  for (const int guild_id : found) {
    if (static_cast<int>(candidates.size()) >= limit) break;
    if (guild_id == own) continue;
    std::optional<Guild> guild = Load(db, guild_id);
    if (!guild || guild->guild_member_count >= Constant("MAX_GUILD_USER")) continue;
    NoteShownGuild(db, request.club().id(), guild_id);
    candidates.push_back(std::move(*guild));
  }
  request.Reply("guild_join_candidates", candidates);
}

API_HANDLER(ProposeGuildJoins) {
  Begin(request);
  Database& db = request.db;
  const int me = request.club().id();
  const int guild_id = request.Arg("guild_id");
  Require(Exists(db, guild_id), StatusCode::GUILD_NOT_FOUND);
  RequireShownGuild(request, guild_id);
  Require(GuildOf(db, me) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  RequireUnionOpen(request.club());
  Require(!db.Row("SELECT 1 FROM guild_join_proposals WHERE user_id = ? AND guild_id = ?", me, guild_id),
          StatusCode::GUILD_ALREADY_REQUEST);
  Require(db.Value("SELECT COUNT(*) FROM guild_join_proposals WHERE user_id = ?", me).Int() <
              Constant("MAX_PROPOSE_GUILD_JOIN"),
          StatusCode::USER_LIMIT_PROPOSE);
  db.Run("INSERT INTO guild_join_proposals VALUES (?, ?, ?, ?)", me, guild_id,
         TextArg(request, "comment", kCommentBytes, false), DateText());
  Note(db, guild_id, kApplied, me, request.club().user.club_name);
  if (const std::optional<Guild> guild = Load(db, guild_id)) {
    for (const int leader : {guild->master_user_id, guild->sub_master1_user_id, guild->sub_master2_user_id})
      if (leader != 0) TellClub(db, leader, "NOTICE_TYPE_GUILD_PROPOSE_JOIN", guild_id, me);
  }
  ReplyStatuses(request, Constant("GUILD_USER_PROPOSAL_TYPE_JOIN"));
}

API_HANDLER(WithdrawGuildJoinProposals) {
  Begin(request);
  const int guild_id = request.Arg("guild_id");
  Require(Exists(request.db, guild_id), StatusCode::GUILD_NOT_FOUND);
  Require(request.db.Run("DELETE FROM guild_join_proposals WHERE user_id = ? AND guild_id = ?", request.club().id(),
                         guild_id) > 0,
          StatusCode::GUILD_INCONSISTENT);
  ReplyStatuses(request, Constant("GUILD_USER_PROPOSAL_TYPE_JOIN"));
}

// An application is answered by the leader or a sub-leader of the union it was made to.
int Applicant(Request& request, const Guild& guild) {
  const int user_id = request.Arg("user_id");
  Require(
      request.db.Row("SELECT 1 FROM guild_join_proposals WHERE user_id = ? AND guild_id = ?", user_id, guild.guild_id),
      StatusCode::GUILD_INCONSISTENT);
  return user_id;
}

API_HANDLER(AcceptGuildJoinProposals) {
  Begin(request);
  const Guild guild = LedGuild(request);
  const int applicant = Applicant(request, guild);
  if (GuildOf(request.db, applicant) != 0) {
    request.db.Run("DELETE FROM guild_join_proposals WHERE user_id = ?", applicant);
    request.status = StatusCode::GUILD_ALREADY_BELONGS;
    ReplyInviting(request, guild.guild_id);
    return;
  }
  Join(request, guild.guild_id, applicant);
  TellClub(request.db, applicant, "NOTICE_TYPE_GUILD_ACCEPT_JOIN", guild.guild_id);
  ReplyInviting(request, guild.guild_id);
}

API_HANDLER(DeclineGuildJoinProposals) {
  Begin(request);
  const Guild guild = LedGuild(request);
  const int applicant = Applicant(request, guild);
  request.db.Run("DELETE FROM guild_join_proposals WHERE user_id = ? AND guild_id = ?", applicant, guild.guild_id);
  ReplyInviting(request, guild.guild_id);
}

// A member leaves; a leader alone in the union disbands it, and a leader with members hands the lead over first.
API_HANDLER(CancelGuildUsers) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  const int me = request.club().id();
  if (RoleOf(request.db, guild, me) == Role::Leader) {
    Require(guild.guild_member_count <= 1, StatusCode::LEAVE_IMPOSSIBLE);
    Disband(request, guild.guild_id);
    return;
  }
  Leave(request, guild.guild_id, me, kLeft);
}

API_HANDLER(GetGuildUserProposals) {
  Begin(request);
  Require(GuildOf(request.db, request.club().id()) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  const int type = request.Arg("type");
  Require(type == Constant("GUILD_USER_PROPOSAL_TYPE_JOIN") || type == Constant("GUILD_USER_PROPOSAL_TYPE_SCOUT"));
  ReplyStatuses(request, type);
  ReplyWish(request);
}

API_HANDLER(GuildScoutConditionSetting) {
  Begin(request);
  Database& db = request.db;
  const int me = request.club().id();
  Require(GuildOf(db, me) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  RequireUnionOpen(request.club());
  const int stance = request.OptionalArg("guild_stance_id").value_or(1);
  Require(GuildScoutStanceDataManager::Get(stance) != nullptr);
  db.Run("REPLACE INTO guild_scout_users VALUES (?, ?, ?, ?, ?, ?)", me, stance,
         request.OptionalArg("nationality_id").value_or(0), request.OptionalArg("language_id").value_or(0),
         TextArg(request, "message", kCommentBytes, false), DateText());
  ReplyWish(request);
}

// Withdrawing the wish also turns down the invitations that it brought.
API_HANDLER(WithdrawGuildScoutConditionSetting) {
  Begin(request);
  const int me = request.club().id();
  Require(GuildOf(request.db, me) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  request.db.Run("DELETE FROM guild_scout_users WHERE user_id = ?", me);
  request.db.Run("DELETE FROM guild_scout_proposals WHERE user_id = ?", me);
}

API_HANDLER(GetGuildScoutCandidates) {
  Begin(request);
  Database& db = request.db;
  LedGuild(request);
  const int type = request.Arg("type");
  const std::string value = SearchValue(request);
  int number = 0;
  int64_t long_number = 0;
  const bool is_number = platform::TryParse(value, number);
  const bool is_long = platform::TryParse(value, long_number);
  std::vector<GuildScoutUser> candidates;
  for (const int user_id : db.Ints("SELECT user_id FROM guild_scout_users ORDER BY set_time DESC, rowid DESC")) {
    if (static_cast<int>(candidates.size()) >= Constant("SEARCH_GUILD_CANDIDATE_LIST_NUMBER")) break;
    if (user_id == request.club().id() || GuildOf(db, user_id) != 0) continue;
    std::optional<GuildScoutUser> wish = WishOf(request, user_id);
    if (!wish) continue;
    const OtherUser& club = *wish->other_user;
    bool fits = false;
    if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_CLUB_LEVEL")) {
      fits = is_number && club.level == number;
    } else if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_HOMETOWN")) {
      fits = is_number && club.hometown_id == number;
    } else if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_INVITATION_ID")) {
      fits = is_long && club.invitation_id == long_number;
    } else if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_LANGUAGE")) {
      fits = is_number && (number == 0 || wish->hope_language_id == 0 || wish->hope_language_id == number);
    } else if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_NATIONALITY")) {
      fits = is_number && (wish->hope_nationality_id == number || club.nationality_id == number);
    } else if (type == Constant("GUILD_SCOUT_SEARCH_TYPE_STANCE")) {
      fits = is_number && wish->hope_stance == number;
    } else {
      throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
    }
    if (fits) candidates.push_back(std::move(*wish));
  }
  request.Reply("guild_scout_candidates", candidates);
}

API_HANDLER(ProposeGuildScouts) {
  Begin(request);
  Database& db = request.db;
  const Guild guild = LedGuild(request);
  const int user_id = request.Arg("user_id");
  Require(user_id != request.club().id());
  Club(db, user_id);  // Refuses a club that does not exist.
  // Only a club that the caller's screens have shown, as for a friend request.
  Require(WasShown(db, request.club().id(), user_id), StatusCode::USER_NOT_FOUND);
  Require(GuildOf(db, user_id) == 0, StatusCode::GUILD_ALREADY_BELONGS);
  // A union invites a club that has published its wish to join one: the club answers its invitations from the list
  // that the wish draws, and nowhere else. A wish taken back since the search listed the club is the club's change,
  // told apart from the caller's missing role.
  Require(db.Row("SELECT 1 FROM guild_scout_users WHERE user_id = ?", user_id).has_value(),
          StatusCode::GUILD_INCONSISTENT);
  Require(!db.Row("SELECT 1 FROM guild_scout_proposals WHERE guild_id = ? AND user_id = ?", guild.guild_id, user_id),
          StatusCode::GUILD_ALREADY_INVITED);
  Require(!db.Row("SELECT 1 FROM guild_join_proposals WHERE guild_id = ? AND user_id = ?", guild.guild_id, user_id),
          StatusCode::GUILD_ALREADY_REQUEST);
  Require(guild.guild_member_count < Constant("MAX_GUILD_USER"), StatusCode::GUILD_LIMIT_JOIN);
  Require(db.Value("SELECT COUNT(*) FROM guild_scout_proposals WHERE guild_id = ?", guild.guild_id).Int() <
              Constant("MAX_GUILD_USER_SCOUT"),
          StatusCode::GUILD_LIMIT_SCOUT);
  Require(db.Value("SELECT COUNT(*) FROM guild_scout_proposals WHERE user_id = ?", user_id).Int() <
              Constant("MAX_GUILD_USER_SCOUT"),
          StatusCode::USER_LIMIT_SCOUT);
  db.Run("INSERT INTO guild_scout_proposals VALUES (?, ?, ?, ?)", guild.guild_id, user_id,
         TextArg(request, "comment", kCommentBytes, false), DateText());
  Note(db, guild.guild_id, kInvited, user_id, ClubNameOf(request, user_id));
  TellClub(db, user_id, "NOTICE_TYPE_RECEIVE_SCOUT", guild.guild_id);
  ReplyInvited(request, guild.guild_id);
}

API_HANDLER(WithdrawGuildScoutProposals) {
  Begin(request);
  const Guild guild = LedGuild(request);
  Require(request.db.Run("DELETE FROM guild_scout_proposals WHERE guild_id = ? AND user_id = ?", guild.guild_id,
                         request.Arg("user_id")) > 0,
          StatusCode::GUILD_INCONSISTENT);
  ReplyInvited(request, guild.guild_id);
}

// An invitation is answered by the club it was sent to.
int Inviter(Request& request) {
  const int guild_id = request.Arg("guild_id");
  Require(Exists(request.db, guild_id), StatusCode::GUILD_NOT_FOUND);
  Require(request.db.Row("SELECT 1 FROM guild_scout_proposals WHERE guild_id = ? AND user_id = ?", guild_id,
                         request.club().id()),
          StatusCode::GUILD_INCONSISTENT);
  return guild_id;
}

API_HANDLER(AcceptGuildScoutProposals) {
  Begin(request);
  RequireUnionOpen(request.club());
  const int guild_id = Inviter(request);
  Require(GuildOf(request.db, request.club().id()) == 0, StatusCode::GUILD_INCONSISTENT);
  Join(request, guild_id, request.club().id());
}

API_HANDLER(DeclineGuildScoutProposals) {
  Begin(request);
  const int guild_id = Inviter(request);
  request.db.Run("DELETE FROM guild_scout_proposals WHERE guild_id = ? AND user_id = ?", guild_id, request.club().id());
  ReplyStatuses(request, Constant("GUILD_USER_PROPOSAL_TYPE_SCOUT"));
}

// The leader expels anyone else; a sub-leader expels members without a role. Not while the union cup runs.
API_HANDLER(ForcedWithdrawGuilds) {
  Begin(request);
  Database& db = request.db;
  const Guild guild = LedGuild(request);
  const int user_id = request.Arg("user_id");
  const Role target = RoleOf(db, guild, user_id);
  Require(target != Role::Outsider, StatusCode::GUILD_INCONSISTENT);
  Require(user_id != request.club().id() && target != Role::Leader, StatusCode::REQUIREMENTS);
  if (RoleOf(db, guild, request.club().id()) == Role::SubLeader)
    Require(target == Role::Member, StatusCode::REQUIREMENTS);
  Require(!RunningCup(request.club()), StatusCode::GUILD_CUP_NOT_WITHDRAW);
  Leave(request, guild.guild_id, user_id, kExpelled);
  TellClub(db, user_id, "NOTICE_TYPE_GUILD_FORCED_WITHDRAW", guild.guild_id);
}

API_HANDLER(GetGuildItemStacks) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  const std::optional<int> category = request.OptionalArg("category");
  std::vector<GuildItemStack> stacks;
  for (const SqlRow& row : request.db.Rows("SELECT guild_item_id, cnt FROM guild_item_stacks WHERE guild_id = ? "
                                           "ORDER BY guild_item_id",
                                           guild.guild_id)) {
    const auto item = GuildItemsDataManager::Get(row["guild_item_id"].Int());
    if (!item || (category && item->category != *category)) continue;
    stacks.push_back({item->id, item->category, row["cnt"].Int()});
  }
  request.Reply("items", stacks);
}

API_HANDLER(GetGuildAchievements) {
  Begin(request);
  Database& db = request.db;
  const int guild_id = NamedOrOwnGuild(request);
  // Another union's trophy room opens from its window.
  RequireShownGuild(request, guild_id);
  AwardTrophies(db, guild_id);
  std::vector<GuildGetAchievement> won;
  for (const SqlRow& row : db.Rows("SELECT achievement_id, at FROM guild_won_achievements WHERE guild_id = ? "
                                   "ORDER BY at, achievement_id",
                                   guild_id))
    won.push_back({row["achievement_id"].Int(), row["at"].Text()});
  std::vector<GuildAchievementStatus> statuses;
  for (const auto type : {GuildAchievementType::MENBER_NUMBER, GuildAchievementType::ELAPSED_DAYS,
                          GuildAchievementType::EVENT_ENTRY_COUNT, GuildAchievementType::GET_EMBLEM_COUNT,
                          GuildAchievementType::GET_UNIFORM_COUNT})
    statuses.push_back({static_cast<int>(type), AchievementValue(db, guild_id, type)});
  request.Reply("guild_get_achievements", won);
  request.Reply("guild_achievement_statuses", statuses);
}

API_HANDLER(GetGuildNotices) {
  Begin(request);
  const int guild_id = NamedOrOwnGuild(request);
  // Another union's log, read in its window, names the clubs that joined and left it.
  RequireShownGuild(request, guild_id);
  const int limit =
      std::clamp(request.OptionalArg("limit").value_or(Constant("GET_GUILD_NOTICE_NUMBER")), 0, kNoticesPerPageLimit);
  const int offset = std::max(0, request.OptionalArg("offset").value_or(0));
  ReplyNotices(request, "guild_notice", guild_id, limit, offset);
}

API_HANDLER(GetGuildCupResults) {
  Begin(request);
  const int schedule_id = request.Arg("guild_cup_schedule_id");
  Require(GuildCupSchedulesDataManager::Get(schedule_id) != nullptr, StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND);
  const int guild_id = NamedOrOwnGuild(request);
  // The union cup's ranking shows another union, whose window lists its members with their points.
  RequireShownGuild(request, guild_id);
  request.Reply("guild_cup_result", CupResultOf(request, *Load(request.db, guild_id), schedule_id));
}

// The union box: what a member leaves in it waits there for any member to take, once. An item leaves the sender's
// stock and a footballer his club: a tradeable item, a footballer in no deck, no trade and no course abroad, and not
// kept back by his club. A footballer travels as his master and level, which is how a present carries one.

constexpr int kUnionBoxHistoriesPerPage = 20;

enum class BoxFilter { None, All, Item, PcFootballer, AllFootballer };
enum class BoxHistory { None, Received, Sent };

std::string BoxEntryName(int target_type, int target_value) {
  if (target_type == Constant("TARGET_TYPE_ITEM")) {
    const auto item = ItemDataManager::Get(target_value);
    return item ? item->name : std::string();
  }
  const auto footballer = PcFootballerDataManager::Get(target_value);
  return footballer ? footballer->name : std::string();
}

std::string ClubNameOf(Database& db, int user_id) { return Club(db, user_id).user.club_name; }

API_HANDLER(SendGuildBoxes) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  Club& club = request.club();
  const int type = request.Arg("send_type");
  const int id = request.Arg("send_id");
  AwardItem entry{type, 0, 0};
  bool footballers = false;
  if (type == Constant("TARGET_TYPE_ITEM")) {
    const int count = request.OptionalArg("cnt").value_or(1);
    const auto item = ItemDataManager::Get(id);
    Require(item && item->other_can_trade != 0 && count > 0, StatusCode::CANNOT_TRADE_ITEM);
    club.Spend(id, count);
    entry.target_value = id;
    entry.cnt = count;
  } else if (type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
    const OwnedFootballerData footballer = club.Footballer(id);  // Refused when he is not the club's.
    Require(footballer.other_trade == 0, StatusCode::CANNOT_SEND_BOX_ON_TRADE);
    Require(!footballer.IsProtect(), StatusCode::CANNOT_SEND_BOX_ON_PROTECT);
    Require(!footballer.IsAbroad(), StatusCode::CANNOT_SEND_BOX_ON_ABROAD);
    Require(!club.IsInDeck(footballer.id), StatusCode::CANNOT_SEND_BOX_ON_DECK);
    club.RemoveFootballer(footballer.id);
    entry.target_value = footballer.footballer_id;
    entry.cnt = footballer.level;
    footballers = true;
  } else {
    throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
  }
  request.db.Run(
      "INSERT INTO guild_box (guild_id, send_user_id, target_type, target_value, cnt, stored_at) "
      "VALUES (?, ?, ?, ?, ?, ?)",
      guild.guild_id, club.id(), entry.target_type, entry.target_value, entry.cnt, DateText());
  club.Save();
  request.Reply("user_footballers", footballers ? platform::ToJson(club.Footballers()) : Json());
  request.Reply("user_teams", footballers ? platform::ToJson(club.Decks()) : Json());
}

API_HANDLER(GetGuildBoxItems) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  const int item = Constant("TARGET_TYPE_ITEM");
  const int pc = Constant("TARGET_TYPE_PC_FOOTBALLER");
  const int max = Constant("TARGET_TYPE_MAX_FOOTBALLER");
  std::vector<int> types;
  switch (static_cast<BoxFilter>(request.OptionalArg("filter_type").value_or(0))) {
    case BoxFilter::Item:
      types = {item};
      break;
    case BoxFilter::PcFootballer:
      types = {pc};
      break;
    case BoxFilter::AllFootballer:
      types = {pc, max};
      break;
    default:
      types = {item, pc, max};
  }
  const auto wanted = [&types](int type) { return std::ranges::find(types, type) != types.end(); };
  const int limit = std::clamp(request.OptionalArg("limit").value_or(kNoticesPerPageLimit), 0, kNoticesPerPageLimit);
  const int offset = std::max(0, request.OptionalArg("offset").value_or(0));
  std::vector<GuildBox> page;
  int total = 0;
  for (const SqlRow& row : request.db.Rows("SELECT * FROM guild_box WHERE guild_id = ? AND receive_user_id = 0 "
                                           "ORDER BY id DESC",
                                           guild.guild_id)) {
    if (!wanted(row["target_type"].Int())) continue;
    if (total++ < offset || static_cast<int>(page.size()) >= limit) continue;
    GuildBox& entry = page.emplace_back();
    entry.id = row["id"].Int();
    entry.present_reason_id = kUnionBoxReason;
    entry.send_user_id = row["send_user_id"].Int();
    entry.send_club_name = ClubNameOf(request.db, entry.send_user_id);
    entry.target_type = row["target_type"].Int();
    entry.target_value = row["target_value"].Int();
    entry.cnt = row["cnt"].Int();
    entry.stored_at = row["stored_at"].Text();
    entry.name = BoxEntryName(entry.target_type, entry.target_value);
  }
  request.Reply("items", page);
  request.Reply("total_count", total);
  // What the caller has left in the box that no one has taken yet.
  request.Reply("processing_guild_box_count",
                request.db
                    .Value("SELECT COUNT(*) FROM guild_box WHERE guild_id = ? AND send_user_id = ? AND "
                           "receive_user_id = 0",
                           guild.guild_id, request.club().id())
                    .Int());
}

API_HANDLER(ReceiveGuildBoxItem) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  Club& club = request.club();
  const std::optional<SqlRow> row =
      request.db.Row("SELECT * FROM guild_box WHERE id = ? AND guild_id = ? AND receive_user_id = 0", request.Arg("id"),
                     guild.guild_id);
  Require(row.has_value(), StatusCode::GUILD_BOX_ITEM_NOTFOUND);
  // Marked first, so that a second request for the same entry finds it taken.
  request.db.Run("UPDATE guild_box SET receive_user_id = ?, received_at = ? WHERE id = ?", club.id(), DateText(),
                 (*row)["id"].Int());
  club.Grant(AwardItem{(*row)["target_type"].Int(), (*row)["target_value"].Int(), (*row)["cnt"].Int()});
  club.Save();
  request.Reply("user_footballers", club.Footballers());
  request.Reply("user_teams", club.Decks());
}

API_HANDLER(GetGuildBoxHistories) {
  Begin(request);
  const Guild guild = OwnGuild(request);
  const auto type = static_cast<BoxHistory>(request.OptionalArg("type").value_or(0));
  const bool received = type == BoxHistory::Received;
  // A taken entry was also left, so every entry is in the history of what was left.
  const int count =
      received
          ? request.db
                .Value("SELECT COUNT(*) FROM guild_box WHERE guild_id = ? AND receive_user_id <> 0", guild.guild_id)
                .Int()
          : request.db.Value("SELECT COUNT(*) FROM guild_box WHERE guild_id = ?", guild.guild_id).Int();
  const int max_page = std::max(1, (count + kUnionBoxHistoriesPerPage - 1) / kUnionBoxHistoriesPerPage);
  const int page = std::clamp(request.Arg("page"), 1, max_page);
  const int offset = (page - 1) * kUnionBoxHistoriesPerPage;
  const std::vector<SqlRow> rows =
      received ? request.db.Rows(
                     "SELECT * FROM guild_box WHERE guild_id = ? AND receive_user_id <> 0 "
                     "ORDER BY received_at DESC, id DESC LIMIT ? OFFSET ?",
                     guild.guild_id, kUnionBoxHistoriesPerPage, offset)
               : request.db.Rows("SELECT * FROM guild_box WHERE guild_id = ? ORDER BY id DESC LIMIT ? OFFSET ?",
                                 guild.guild_id, kUnionBoxHistoriesPerPage, offset);
  std::vector<GuildBoxSendHistory> sent;
  std::vector<GuildBoxReceiveHistory> taken;
  for (const SqlRow& row : rows) {
    if (received) {
      const int user_id = row["receive_user_id"].Int();
      taken.push_back({kUnionBoxReason, user_id, ClubNameOf(request.db, user_id), row["target_type"].Int(),
                       row["target_value"].Int(), row["cnt"].Int()});
    } else {
      const int user_id = row["send_user_id"].Int();
      sent.push_back({kUnionBoxReason, user_id, ClubNameOf(request.db, user_id), row["target_type"].Int(),
                      row["target_value"].Int(), row["cnt"].Int()});
    }
  }
  request.Reply("now_page", page);
  request.Reply("max_page", max_page);
  request.Reply("count_per_page", kUnionBoxHistoriesPerPage);
  request.Reply("guild_box_send_histories", sent);
  request.Reply("guild_box_receive_histories", taken);
}

// Controls for journeys. Each makes a rival act through the ordinary handlers, as "as" does.

std::string As(Control& control, const std::string& club, const std::string& command,
               std::vector<std::string> arguments = {}) {
  Control inner{control.db, {club, command}};
  inner.words.insert(inner.words.end(), arguments.begin(), arguments.end());
  Registry::Get().controls.at("as").run(inner);
  return inner.answer;
}

void EnsureSeeded(Control& control) { SeedRivalUnions(control.db, 0); }

int NewestGuild(Control& control) {
  EnsureSeeded(control);
  const int guild_id = GuildOf(control.db, Club::Newest(control.db).id());
  if (guild_id == 0) throw std::runtime_error("the newest club is in no union");
  return guild_id;
}

CONTROL("union-rivals", "") {
  EnsureSeeded(control);
  for (const SqlRow& row : control.db.Rows("SELECT guild_id, name FROM guilds ORDER BY guild_id")) {
    control.answer += std::to_string(row["guild_id"].Int()) + " " + row["name"].Text() + " (" +
                      std::to_string(MemberCount(control.db, row["guild_id"].Int())) + "); ";
  }
}

// The rival applies to the newest club's union.
CONTROL("union-apply", "CLUB [MESSAGE]") {
  const int guild_id = NewestGuild(control);
  // As the rival's game would, from its search.
  NoteShownGuild(control.db, Rivals::ClubNamed(control.db, control.Word(0)), guild_id);
  std::vector<std::string> arguments = {"guild_id=" + std::to_string(guild_id)};
  if (control.words.size() > 1)
    arguments.push_back("comment=" + platform::Join(std::vector(control.words.begin() + 1, control.words.end()), " "));
  control.answer = As(control, control.Word(0), "ProposeGuildJoins", arguments);
}

// The rival's union, which the rival leads or helps to lead, invites the newest club, which has published its wish.
CONTROL("union-invite", "CLUB [MESSAGE]") {
  EnsureSeeded(control);
  std::vector<std::string> arguments = {"user_id=@newest"};
  if (control.words.size() > 1)
    arguments.push_back("comment=" + platform::Join(std::vector(control.words.begin() + 1, control.words.end()), " "));
  control.answer = As(control, control.Word(0), "ProposeGuildScouts", arguments);
}

// Whatever waits between the rival and the newest club is accepted by the rival: the newest club's application to
// the rival's union, or the newest club's union's invitation of the rival.
CONTROL("union-accept", "CLUB") {
  EnsureSeeded(control);
  Database& db = control.db;
  const int newest = Club::Newest(db).id();
  const int rival = Rivals::ClubNamed(db, control.Word(0));
  const int rival_guild = GuildOf(db, rival);
  if (rival_guild != 0 &&
      db.Row("SELECT 1 FROM guild_join_proposals WHERE user_id = ? AND guild_id = ?", newest, rival_guild)) {
    control.answer = As(control, control.Word(0), "AcceptGuildJoinProposals", {"user_id=@newest"});
    return;
  }
  const int guild_id = GuildOf(db, newest);
  if (guild_id == 0) throw std::runtime_error("nothing waits between the two clubs");
  control.answer = As(control, control.Word(0), "AcceptGuildScoutProposals", {"guild_id=" + std::to_string(guild_id)});
}

CONTROL("union-leave", "CLUB") { control.answer = As(control, control.Word(0), "CancelGuildUsers"); }

// The rival takes the lead of its union, which it may only from an idle leader.
CONTROL("union-lead", "CLUB") {
  control.answer = As(control, control.Word(0), "SaveGuild", {"master_user_id=@" + control.Word(0)});
}

// The rival publishes its wish to join a union, as the game's form presets it: its own nationality and language.
CONTROL("union-wish", "CLUB") {
  const Club rival(control.db, Rivals::ClubNamed(control.db, control.Word(0)));
  control.answer = As(control, control.Word(0), "GuildScoutConditionSetting",
                      {"guild_stance_id=1", "nationality_id=" + std::to_string(rival.user.nationality_id.value_or(0)),
                       "language_id=" + std::to_string(rival.user.language_id)});
}

// The rival takes back its wish to join a union.
CONTROL("union-unwish", "CLUB") { control.answer = As(control, control.Word(0), "WithdrawGuildScoutConditionSetting"); }

// The newest club is expelled from its union by the union's leader, as if while it was away.
CONTROL("union-expel", "") {
  const int guild_id = NewestGuild(control);
  const int leader = control.db.Value("SELECT master_id FROM guilds WHERE guild_id = ?", guild_id).Int();
  if (leader == Club::Newest(control.db).id()) throw std::runtime_error("the newest club leads its union");
  control.answer = As(control, std::to_string(leader), "ForcedWithdrawGuilds", {"user_id=@newest"});
}

// The leader of the newest club's union last played that many days ago.
CONTROL("union-leader-idle", "DAYS") {
  const int guild_id = NewestGuild(control);
  Club leader(control.db, control.db.Value("SELECT master_id FROM guilds WHERE guild_id = ?", guild_id).Int());
  leader.user.played_at = DateText(Now().AddDays(-control.Number(0)));
  leader.Save();
}

}  // namespace

std::optional<Guild> UnionRecord(Database& db, int guild_id) { return Load(db, guild_id); }

}  // namespace server
