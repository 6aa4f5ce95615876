// Friends: requests between two clubs, friendships, the club search and the friendly match. Every change is made on
// both clubs, and each club's counts in its user record follow the rows.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "api/user_notice.h"
#include "core/reply_records.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/tables/reward_tables.h"
#include "model/cup_helper.h"
#include "model/opponent_data.h"
#include "model/opponent_type.h"
#include "platform/base/text.h"
#include "server/chat/chat_rooms.h"
#include "server/club/accounts.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "server/handlers/match_on_server.h"
#include "server/handlers/match_transactions.h"
#include "server/handlers/union_cup.h"
#include "social/sns_friend.h"
#include "social/trade_records.h"
#include "union/guild.h"

namespace server {
namespace {

// A request waits from `from_id` to `to_id`; a friendship keeps the lower user id first.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS friend_requests (
  from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, proposed_at TEXT NOT NULL, PRIMARY KEY (from_id, to_id));
  CREATE TABLE IF NOT EXISTS friendships (
  low_id INTEGER NOT NULL, high_id INTEGER NOT NULL, room TEXT NOT NULL, since TEXT NOT NULL,
  PRIMARY KEY (low_id, high_id)))");

constexpr int kNone = 0;
constexpr int kInviting = 1;  // Seen from the club that asked.
constexpr int kInvited = 2;
constexpr int kFriend = 3;
constexpr int kSearchLimit = 20;

enum SearchType { kLevel = 1, kHometown, kClubName, kNationality, kInvitationId };

int FriendLimit(const Club& club) {
  const auto level = ClubLevelDataManager::Get(club.user.level);
  return level ? level->friend_cnt_max : 0;
}

bool HasAsked(Database& db, int from, int to) {
  return db.Row("SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ?", from, to).has_value();
}

int FriendshipOf(Database& db, int viewer, int other) {
  if (AreFriends(db, viewer, other)) return kFriend;
  if (HasAsked(db, viewer, other)) return kInviting;
  return HasAsked(db, other, viewer) ? kInvited : kNone;
}

// The counts in a club's user record, which the game shows and the limits read.
void Recount(Club& club) {
  Database& db = club.db;
  club.user.friend_count =
      db.Value("SELECT COUNT(*) FROM friendships WHERE low_id = ?1 OR high_id = ?1", club.id()).Int();
  club.user.friend_inviting_count = db.Value("SELECT COUNT(*) FROM friend_requests WHERE from_id = ?", club.id()).Int();
  club.user.friend_invited_count = db.Value("SELECT COUNT(*) FROM friend_requests WHERE to_id = ?", club.id()).Int();
}

void RecountBoth(Request& request, int other_id) {
  Recount(request.club());
  Club other(request.db, other_id);
  Recount(other);
  other.Save();
}

}  // namespace

namespace {

// The club with what depends on the caller, without noting it as shown.
OtherUser AsTheCallerSees(Request& request, int other_id) {
  const Club other(request.db, other_id);
  OtherUser seen = DescribeClub(other);
  const int viewer = request.club().id();
  seen.friendship = FriendshipOf(request.db, viewer, other_id);
  const SqlValue room = request.db.Value("SELECT room FROM friendships WHERE low_id = ? AND high_id = ?",
                                         std::min(viewer, other_id), std::max(viewer, other_id));
  if (!room.IsNull()) seen.friend_chat_room_no = room.Text();
  // A club in a running trade can start no other, which the lists mark.
  seen.trade_alive = request.db.Row("SELECT 1 FROM trades WHERE from_id = ?1 OR to_id = ?1", other_id) ? 1 : 0;
  return seen;
}

}  // namespace

OtherUser Seen(Request& request, int other_id) {
  OtherUser seen = AsTheCallerSees(request, other_id);
  NoteShown(request, other_id);
  return seen;
}

bool AreFriends(Database& db, int a, int b) {
  return db.Row("SELECT 1 FROM friendships WHERE low_id = ? AND high_id = ?", std::min(a, b), std::max(a, b))
      .has_value();
}

namespace {

Json FriendList(Request& request, const std::vector<SqlRow>& rows) {
  std::vector<Friend> list;
  for (const SqlRow& row : rows) {
    list.push_back({std::make_shared<OtherUser>(Seen(request, row["other_id"].Int())), row["at"].Text()});
  }
  return platform::ToJson(list);
}

// "friends", "inviting" and "invited", oldest first.
void ReplyLists(Request& request) {
  const int me = request.club().id();
  Database& db = request.db;
  request.Reply("friends",
                FriendList(request, db.Rows("SELECT CASE WHEN low_id = ?1 THEN high_id ELSE low_id END AS other_id, "
                                            "since AS at FROM friendships WHERE low_id = ?1 OR high_id = ?1 "
                                            "ORDER BY since, rowid",
                                            me)));
  request.Reply("inviting", FriendList(request, db.Rows("SELECT to_id AS other_id, proposed_at AS at FROM "
                                                        "friend_requests WHERE from_id = ? ORDER BY proposed_at, rowid",
                                                        me)));
  request.Reply("invited", FriendList(request, db.Rows("SELECT from_id AS other_id, proposed_at AS at FROM "
                                                       "friend_requests WHERE to_id = ? ORDER BY proposed_at, rowid",
                                                       me)));
}

// The club that a request names: it exists and is not the caller.
int OtherClub(Request& request, const char* key = "user_id") {
  const int other_id = request.Arg(key);
  Require(other_id != request.club().id());
  const Club other(request.db, other_id);
  return other.id();
}

// The other club's news tells it who asked or accepted.
void Tell(Request& request, int other_id, const char* notice_type) {
  UserNotice notice;
  notice.notice_type = Constant(notice_type);
  notice.target_user_id = request.club().id();
  notice.target_club_name = request.club().user.club_name;
  Club(request.db, other_id).AddNotice(notice);
}

// A friend request asks until it is accepted, turned down or withdrawn; one withdrawn and sent again asks once.
HOOK(OnInboxRead, Club& club) {
  club.db.Run(
      "UPDATE notices SET is_read = 1 WHERE id IN (SELECT id FROM unread_notices WHERE club = ?1 AND type = ?2 AND "
      "other IS NOT NULL AND NOT EXISTS (SELECT 1 FROM friend_requests WHERE from_id = other AND to_id = club))",
      club.id(), Constant("NOTICE_TYPE_FRIEND_PROPOSE"));
  club.LetGoOfQuestionsAskedAgain(Constant("NOTICE_TYPE_FRIEND_PROPOSE"));
}

void RemoveRequests(Database& db, int a, int b) {
  db.Run("DELETE FROM friend_requests WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)", a, b);
}

API_HANDLER(GetFriendships) {
  // The filter is the game's to apply: the server sends the whole lists.
  (void)request.OptionalArg("filter_type");
  ReplyLists(request);
}

API_HANDLER(GetFriendChatRooms) {
  std::vector<std::string> rooms;
  for (const SqlRow& row : request.db.Rows(
           "SELECT room FROM friendships WHERE low_id = ?1 OR high_id = ?1 ORDER BY since, rowid", request.club().id()))
    rooms.push_back(row["room"].Text());
  request.Reply("friend_chat_rooms", rooms);
}

// Any club, the caller's own among them: its own page reads it to show the club as the server holds it, and the club
// information window reads again a club that a list showed it. Reading a club by its id shows it to no screen.
API_HANDLER(GetUser) {
  const int id = request.Arg("user_id");
  request.Reply("other_user", AsTheCallerSees(request, id == request.club().id() ? id : OtherClub(request)));
}

// Clubs of the caller's division that fit one condition, the caller left out; a club name matches in part.
API_HANDLER(GetFriendCandidates) {
  const int type = request.Arg("type");
  const std::string value = request.OptionalArg<std::string>("value").value_or("");
  const int limit = std::clamp(request.OptionalArg("cnt").value_or(kSearchLimit), 0, kSearchLimit);
  Club& me = request.club();
  std::vector<int> found;
  for (const int id : request.db.Ints("SELECT id FROM clubs WHERE division_id = ? AND id != ? AND id NOT IN "
                                      "(SELECT user_id FROM country_clubs) ORDER BY id",
                                      me.user.division_id, me.id())) {
    if (static_cast<int>(found.size()) >= limit) break;
    const Club club(request.db, id);
    if (!club.HasReached("V260_TUTORIAL_STATUS_SIGN_UP")) continue;
    const UserData& user = club.user;
    int number = 0;
    const bool is_number = platform::TryParse(value, number);
    bool fits = false;
    switch (type) {
      case kLevel:
        fits = is_number && user.level == number;
        break;
      case kHometown:
        fits = is_number && user.hometown_id == number;
        break;
      case kClubName:
        fits = !value.empty() && platform::ContainsIgnoreCase(user.club_name, value);
        break;
      case kNationality:
        fits = is_number && user.nationality_id.value_or(0) == number;
        break;
      case kInvitationId:
        fits = std::to_string(user.invitation_id) == value;
        break;
      default:
        throw Refusal(StatusCode::INVALID_REQUEST_PARAMETER);
    }
    if (fits) found.push_back(id);
  }
  std::vector<OtherUser> candidates;
  for (const int id : found) candidates.push_back(Seen(request, id));
  request.Reply("friend_candidates", candidates);
}

void Propose(Request& request, int other_id) {
  Club& me = request.club();
  Database& db = request.db;
  Require(!AreFriends(db, me.id(), other_id), StatusCode::ALREADY_FRIEND);
  Require(!HasAsked(db, me.id(), other_id), StatusCode::ALREADY_INVITING);
  Require(!HasAsked(db, other_id, me.id()), StatusCode::ALREADY_INVITED);
  // Only a club that the caller's screens have shown: ids run in order, and a game that names one it never showed
  // would reach every club.
  Require(WasShown(db, me.id(), other_id), StatusCode::USER_NOT_FOUND);
  Recount(me);
  Require(me.user.friend_count < FriendLimit(me), StatusCode::INVITER_REACHED_MAX_NUM_FRIEND);
  Club other(db, other_id);
  Recount(other);
  Require(other.user.friend_count < FriendLimit(other), StatusCode::TARGET_REACHED_MAX_NUM_FRIEND);
  db.Run("INSERT INTO friend_requests VALUES (?, ?, ?)", me.id(), other_id, DateText());
  // The other club's news and requests show the club that asked.
  NoteShown(db, other_id, me.id());
  RecountBoth(request, other_id);
  Tell(request, other_id, "NOTICE_TYPE_FRIEND_PROPOSE");
}

API_HANDLER(ProposeFriendships) { Propose(request, OtherClub(request)); }

// The caller takes the request that `user_id` sent.
API_HANDLER(AcceptFriendshipProposals) {
  const int other_id = OtherClub(request);
  Club& me = request.club();
  Database& db = request.db;
  Require(!AreFriends(db, me.id(), other_id), StatusCode::ALREADY_FRIEND);
  Require(HasAsked(db, other_id, me.id()), StatusCode::INCONSISTENT);
  Club other(db, other_id);
  Recount(other);
  Require(other.user.friend_count < FriendLimit(other), StatusCode::TARGET_REACHED_MAX_NUM_FRIEND);
  Recount(me);
  Require(me.user.friend_count < FriendLimit(me), StatusCode::INVITER_REACHED_MAX_NUM_FRIEND);
  // The room is the game's name for the pair's chat. Without one, with one that the game would not give or that lies
  // among the server's own names, or with one that another room has (the game names it after the second, or a club
  // might name another pair's room), the server names it.
  std::string room = request.OptionalArg<std::string>("friend_chat_room_no").value_or("");
  if (!Chat::IsClientRoomName(room) || !Chat::MembersOf(db, room).empty())
    room = Chat::FriendRoomName(me.id(), other_id);
  RemoveRequests(db, me.id(), other_id);
  db.Run("INSERT INTO friendships VALUES (?, ?, ?, ?)", std::min(me.id(), other_id), std::max(me.id(), other_id), room,
         DateText());
  Chat::RoomAdded(db, room);
  RecountBoth(request, other_id);
  Tell(request, other_id, "NOTICE_TYPE_FRIEND_ACCEPT");
  ReplyLists(request);
}

API_HANDLER(DeclineFriendshipProposals) {
  const int other_id = OtherClub(request);
  Require(!AreFriends(request.db, request.club().id(), other_id), StatusCode::ALREADY_FRIEND);
  Require(HasAsked(request.db, other_id, request.club().id()), StatusCode::INCONSISTENT);
  request.db.Run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", other_id, request.club().id());
  RecountBoth(request, other_id);
  ReplyLists(request);
}

API_HANDLER(WithdrawFriendshipProposals) {
  const int other_id = OtherClub(request);
  Require(!AreFriends(request.db, request.club().id(), other_id), StatusCode::ALREADY_FRIEND);
  Require(HasAsked(request.db, request.club().id(), other_id), StatusCode::INCONSISTENT);
  request.db.Run("DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?", request.club().id(), other_id);
  RecountBoth(request, other_id);
  ReplyLists(request);
}

API_HANDLER(CancelFriendships) {
  const int other_id = OtherClub(request);
  const int me = request.club().id();
  Require(AreFriends(request.db, me, other_id), StatusCode::INCONSISTENT);
  Chat::RoomRemoved(request.db, request.db
                                    .Value("SELECT room FROM friendships WHERE low_id = ? AND high_id = ?",
                                           std::min(me, other_id), std::max(me, other_id))
                                    .Text());
  request.db.Run("DELETE FROM friendships WHERE low_id = ? AND high_id = ?", std::min(me, other_id),
                 std::max(me, other_id));
  RecountBoth(request, other_id);
  ReplyLists(request);
}

// The friends who lend a footballer: each friend that has chosen a helper, with that footballer, in order of
// friendship.
std::vector<CupHelper> FriendHelpers(Request& request, int limit) {
  const int me = request.club().id();
  std::vector<CupHelper> helpers;
  for (const SqlRow& row : request.db.Rows("SELECT CASE WHEN low_id = ?1 THEN high_id ELSE low_id END AS other_id "
                                           "FROM friendships WHERE low_id = ?1 OR high_id = ?1 ORDER BY since, rowid",
                                           me)) {
    if (static_cast<int>(helpers.size()) >= limit) break;
    const Club friend_club(request.db, row["other_id"].Int());
    const int master_id = friend_club.user.helper_pc_footballer_id;
    if (master_id == 0 || !friend_club.OwnsFootballer(master_id)) continue;
    for (const OwnedFootballerData& footballer : friend_club.Footballers()) {
      if (footballer.footballer_id != master_id || footballer.footballer_type != OwnedFootballerType::Pc) continue;
      CupHelper helper;
      helper.other_user = std::make_shared<OtherUser>(Seen(request, friend_club.id()));
      helper.user_footballer = std::make_shared<OwnedFootballerData>(footballer);
      helper.footballer_type = OwnedFootballerType::Pc;
      helper.footballer_id = master_id;
      helpers.push_back(std::move(helper));
      break;
    }
  }
  return helpers;
}

// The helper settings: the footballer the club lends, and which friends (kind 1) or union members (kind 2) it
// borrows from for cups, chosen by hand or left to the server.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS cup_helper_settings (
  user_id INTEGER NOT NULL, kind INTEGER NOT NULL, manual_mode INTEGER NOT NULL,
  id_1 INTEGER NOT NULL, id_2 INTEGER NOT NULL, id_3 INTEGER NOT NULL, id_4 INTEGER NOT NULL, id_5 INTEGER NOT NULL,
  PRIMARY KEY (user_id, kind)))");

constexpr int kFriendSetting = 1;
constexpr int kUnionSetting = 2;
constexpr const char* kHelperKeys[] = {"cup_helper_user_id_1", "cup_helper_user_id_2", "cup_helper_user_id_3",
                                       "cup_helper_user_id_4", "cup_helper_user_id_5"};

// The lenders that the club placed by hand, in the order of their places; none when it leaves the choice to us.
std::optional<std::vector<int>> PlacedByHand(Request& request, int kind) {
  const auto row =
      request.db.Row("SELECT * FROM cup_helper_settings WHERE user_id = ? AND kind = ?", request.club().id(), kind);
  if (!row || (*row)["manual_mode"].Int() == 0) return std::nullopt;
  std::vector<int> ids;
  for (int place = 1; place <= 5; ++place) {
    const int id = static_cast<int>((*row)["id_" + std::to_string(place)].Int());
    if (id != 0) ids.push_back(id);
  }
  return ids;
}

// A match's helpers: in manual mode only the placed lenders' footballers, in their places' order.
template <typename Helper>
void KeepPlaced(Request& request, int kind, std::vector<Helper>& helpers, auto lender_of) {
  const std::optional<std::vector<int>> placed = PlacedByHand(request, kind);
  if (!placed) return;
  std::vector<Helper> kept;
  for (int id : *placed) {
    const auto found = std::ranges::find_if(helpers, [&](const Helper& each) { return lender_of(each) == id; });
    if (found != helpers.end()) kept.push_back(*found);
  }
  helpers = std::move(kept);
}

// The club that the caller last looked at as a friendly's opponent, the one its next friendly is played against.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS friendly_opponents (user_id INTEGER PRIMARY KEY, opponent_id INTEGER NOT NULL))");

int FriendlyOpponent(Request& request) {
  const auto row = request.db.Row("SELECT opponent_id FROM friendly_opponents WHERE user_id = ?", request.club().id());
  return row ? (*row)["opponent_id"].Int() : 0;
}

// For a match: the friends' helpers, the most recently active first, or those placed by hand. A friend plays no
// friendly against itself: the opponent's own helper stays on its side.
API_HANDLER(GetCupHelpers) {
  const int limit = std::max(request.OptionalArg("limit").value_or(kSearchLimit), 0);
  const int opponent =
      request.OptionalArg("cup_type") == static_cast<int>(CUP_TYPE::FRIENDLY_MATCH) ? FriendlyOpponent(request) : 0;
  std::vector<std::shared_ptr<CupHelper>> helpers;
  for (CupHelper& helper : FriendHelpers(request, std::numeric_limits<int>::max()))
    if (opponent == 0 || helper.UserID() != opponent) helpers.push_back(std::make_shared<CupHelper>(std::move(helper)));
  std::ranges::stable_sort(helpers, CupHelperPlayedAtSort);
  KeepPlaced(request, kFriendSetting, helpers, [](const auto& helper) { return helper->UserID(); });
  if (std::ssize(helpers) > limit) helpers.resize(limit);
  request.Reply("helpers", helpers);
}

void ReplySetting(Request& request, int kind) {
  const auto row =
      request.db.Row("SELECT * FROM cup_helper_settings WHERE user_id = ? AND kind = ?", request.club().id(), kind);
  request.Reply("manual_mode", row ? (*row)["manual_mode"].Int() : 0);
  for (int place = 0; place < 5; ++place)
    request.Reply(kHelperKeys[place], row ? (*row)["id_" + std::to_string(place + 1)].Int() : 0);
}

// Only the club's friends, or its union's members, can be chosen, each once; 0 is an empty place.
void SaveSetting(Request& request, int kind, const std::function<bool(int)>& may_lend) {
  const int manual_mode = request.Arg("manual_mode");
  std::vector<int> ids;
  for (const char* key : kHelperKeys) {
    const int id = request.Arg(key);
    Require(id == 0 || (may_lend(id) && std::ranges::count(ids, id) == 0), StatusCode::INCONSISTENT);
    ids.push_back(id);
  }
  request.db.Run("REPLACE INTO cup_helper_settings VALUES (?, ?, ?, ?, ?, ?, ?, ?)", request.club().id(), kind,
                 manual_mode == 0 ? 0 : 1, ids[0], ids[1], ids[2], ids[3], ids[4]);
}

API_HANDLER(GetUserCupHelperSetting) {
  ReplySetting(request, kFriendSetting);
  request.Reply("helpers", FriendHelpers(request, std::numeric_limits<int>::max()));
  request.Reply("max_rental_select_friend", Constant("MAX_RENTAL_USE_FRIEND"));
}

API_HANDLER(SaveUserCupHelperSetting) {
  const int me = request.club().id();
  SaveSetting(request, kFriendSetting, [&](int id) { return AreFriends(request.db, me, id); });
}

// Lends an owned footballer of the club's own: the user record keeps his master id. 0 lends none.
API_HANDLER(SaveUserCupHelperFootballer) {
  const int64_t id = request.Arg<int64_t>("cup_helper_user_footballer_id");
  int master_id = 0;
  if (id != 0) {
    const OwnedFootballerData footballer = request.club().Footballer(id);
    Require(footballer.footballer_type == OwnedFootballerType::Pc, StatusCode::INCONSISTENT);
    master_id = footballer.footballer_id;
  }
  request.club().user.helper_pc_footballer_id = master_id;
}

}  // namespace

// The union's members who lend a footballer. Without a union there is nothing to choose from.
std::vector<GuildHelper> UnionHelpers(Request& request) {
  std::vector<GuildHelper> helpers;
  for (const SqlRow& row : request.db.Rows("SELECT id FROM clubs WHERE id != ? ORDER BY id", request.club().id())) {
    const Club member(request.db, row["id"].Int());
    if (member.user.guild_id != request.club().user.guild_id) continue;
    const int master_id = member.user.helper_pc_footballer_id;
    for (const OwnedFootballerData& footballer : member.Footballers()) {
      if (master_id == 0 || footballer.footballer_id != master_id ||
          footballer.footballer_type != OwnedFootballerType::Pc)
        continue;
      helpers.push_back(
          {std::make_shared<OtherUser>(Seen(request, member.id())), std::make_shared<OwnedFootballerData>(footballer)});
      break;
    }
  }
  return helpers;
}

std::vector<GuildHelper> UnionCupHelpers(Request& request) {
  std::vector<GuildHelper> helpers = UnionHelpers(request);
  KeepPlaced(request, kUnionSetting, helpers,
             [](const GuildHelper& helper) { return helper.other_user ? helper.other_user->user_id : 0; });
  return helpers;
}

namespace {

API_HANDLER(GetUserGuildCupHelperSetting) {
  const UserData& user = request.club().user;
  Require(user.guild_id != 0, StatusCode::GUILD_NOT_BELONG);
  ReplySetting(request, kUnionSetting);
  request.Reply("helpers", UnionHelpers(request));
  // The whole stored union: its kit is what the members' footballers are drawn in.
  const std::optional<Guild> guild = UnionRecord(request.db, user.guild_id);
  Require(guild.has_value(), StatusCode::GUILD_NOT_BELONG);
  request.Reply("guild", *guild);
}

API_HANDLER(SaveUserGuildCupHelperSetting) {
  Require(request.club().user.guild_id != 0, StatusCode::GUILD_NOT_BELONG);
  SaveSetting(request, kUnionSetting, [&](int id) {
    return id != request.club().id() && request.db.Row("SELECT 1 FROM clubs WHERE id = ?", id) &&
           Club(request.db, id).user.guild_id == request.club().user.guild_id;
  });
}

// The friendly match. Any club of the division that the caller's lists showed can be the opponent; its main deck plays.

void RequireFriendlyOpponent(Request& request, int other_id) {
  Require(other_id != request.club().id());
  Require(
      request.db.Row("SELECT 1 FROM clubs WHERE id = ? AND division_id = ?", other_id, request.club().user.division_id),
      StatusCode::USER_NOT_FOUND);
  Require(WasShown(request.db, request.club().id(), other_id), StatusCode::USER_NOT_FOUND);
}

std::shared_ptr<FriendMatchData> FriendlyRules() {
  return FriendMatchDataManager::AllData().empty() ? nullptr : FriendMatchDataManager::AllData().front();
}

API_HANDLER(GetFriendMatchOpponents) {
  const int other_id = request.Arg("opponent_id");
  RequireFriendlyOpponent(request, other_id);
  const Club other(request.db, other_id);
  const Opponent opponent = MatchOpponent(other, Seen(request, other_id));
  request.db.Run("REPLACE INTO friendly_opponents VALUES (?, ?)", request.club().id(), other_id);
  request.Reply("opponent", opponent);
}

// With `on_server`, the server plays the first half and sends it.
void StartFriendly(Request& request, bool on_server) {
  const int other_id = request.Arg("opponent_id");
  RequireFriendlyOpponent(request, other_id);
  const auto rules = FriendlyRules();
  MatchTransaction transaction{.user_id = request.club().id(),
                               .mode = "friend",
                               .opponent_type = static_cast<int>(OpponentType::UserTeam),
                               .opponent_id = other_id,
                               .match_point_cost = rules ? rules->match_point_cost : 0,
                               .win_experience = rules ? rules->award_win_footballer_exp : 0,
                               .lose_experience = rules ? rules->award_lose_footballer_exp : 0,
                               .draw_experience = rules ? rules->award_draw_footballer_exp : 0};
  transaction.key = IssueMatchTransaction(request.db, transaction);
  request.club().SpendMatchPoints(transaction.match_point_cost);
  transaction.state = MatchTransaction::STARTED;
  if (on_server) PlayFirstHalfOnServer(request, transaction);
  StoreMatchTransaction(request.db, transaction);
  request.Reply("transaction_key", transaction.key);
}

API_HANDLER(StartFriendMatch) { StartFriendly(request, false); }
API_HANDLER(StartFriendMatchServer) { StartFriendly(request, true); }

// The footballers grow by the reported experience, the club by the money and supporters that the table gives for the
// outcome (none in the shipped table: the game tells of a friendly only its footballers' growth); one save commits.
// With `on_server`, the server plays the second half, and the match it played gives the score and the experience.
void SaveFriendly(Request& request, bool on_server) {
  MatchTransaction transaction = RequireMatchTransaction(request, "friend", MatchTransaction::STARTED);
  Require(transaction.opponent_id == request.Arg("opponent_id"));
  Club& club = request.club();
  const std::vector<OwnedFootballerData> grown = TakeSecondHalf(request, transaction, on_server).grown;
  if (const auto rules = FriendlyRules()) {
    const bool won = transaction.user_score > transaction.opponent_score;
    const bool drew = transaction.user_score == transaction.opponent_score;
    club.AddSupporters(won    ? rules->award_win_club_exp
                       : drew ? rules->award_draw_club_exp
                              : rules->award_lose_club_exp);
    club.user.game_point = std::min(club.user.game_point + (won    ? rules->award_win_club_money
                                                            : drew ? rules->award_draw_club_money
                                                                   : rules->award_lose_club_money),
                                    Constant("MAX_GAME_POINT"));
  }
  CommitMatchTransaction(request.db, transaction, on_server ? MatchTransaction::PLAYED : ReportedOutcome(request));
  request.Reply("user_footballers", grown);
  request.Reply("result_drop_items", Json());
}

API_HANDLER(SaveFriendMatch) { SaveFriendly(request, false); }
API_HANDLER(SaveFriendMatchServer) { SaveFriendly(request, true); }

// A result that maintenance refused, at the end of a match or at a server-computed half time, brought the club
// nothing: its match is void, and whatever its kick-off cost comes back.
HOOK(OnMaintenanceRefusal, Request& request) {
  if (request.command != Network::Command::SaveFriendMatch &&
      request.command != Network::Command::SaveFriendMatchServer)
    return;
  if (const auto voided = VoidRefusedMatch(request, "friend"); voided && voided->match_point_cost > 0) {
    request.club().ReturnMatchPoints(voided->match_point_cost);
    request.club().Save();
  }
}

// Friends on the social network. The stand-in network has no friend lists of its own: every other account linked to
// it is a friend, and its clubs of the caller's division are the friends who play.

SCHEMA(
    R"(CREATE TABLE IF NOT EXISTS social_hidden (account_id INTEGER, identity TEXT, PRIMARY KEY (account_id, identity));
  CREATE TABLE IF NOT EXISTS social_awards (user_id INTEGER, award_id INTEGER, achieve_at TEXT NOT NULL,
  PRIMARY KEY (user_id, award_id)))");

struct NetworkFriend {
  int user_id;
  std::string identity;
};

// The caller's token must be the person linked to its account.
void RequireLinked(Request& request) {
  const int sns_type = request.Arg("sns_type");
  const int linked = Accounts::OfSocialLink(request.db, sns_type, request.Arg<std::string>("access_token"));
  Require(linked != 0 && linked == request.club().account_id, StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED);
}

std::vector<NetworkFriend> NetworkFriends(Request& request) {
  std::vector<NetworkFriend> friends;
  for (const SqlRow& row : request.db.Rows(
           "SELECT clubs.id AS user_id, social_links.identity AS identity FROM social_links JOIN clubs ON "
           "clubs.account_id = social_links.account_id WHERE social_links.sns_type = ? AND clubs.division_id = ? AND "
           "social_links.account_id != ? ORDER BY clubs.id",
           request.Arg("sns_type"), request.club().user.division_id, request.club().account_id)) {
    friends.push_back({row["user_id"].Int(), row["identity"].Text()});
  }
  return friends;
}

bool IsHidden(Request& request, const std::string& identity) {
  return request.db
      .Row("SELECT 1 FROM social_hidden WHERE account_id = ? AND identity = ?", request.club().account_id, identity)
      .has_value();
}

std::shared_ptr<SnsFriend> AsNetworkFriend(Request& request, const NetworkFriend& person) {
  auto sns = std::make_shared<SnsFriend>();
  static_cast<OtherUser&>(*sns) = Seen(request, person.user_id);
  const Club club(request.db, person.user_id);
  const std::string name = Rivals::SocialNameOf(request.db, club.account_id);
  sns->is_sns_friend = 1;
  sns->social_data = std::make_shared<SocialData>(
      SocialData{.id = person.identity,
                 .name = name.empty() ? club.user.club_name : name,
                 .type = request.Arg("sns_type"),
                 .icon_url = Environment::base_url + "social/pictures/" + person.identity + ".svg",
                 .is_default_icon = 0,
                 .is_disable = IsHidden(request, person.identity) ? 1 : 0});
  return sns;
}

// The rewards for as many friends who play, each granted once.
std::vector<SnsFriendAward> NewRewards(Request& request, int count) {
  std::vector<SnsFriendAward> rewards;
  for (const auto& row : SnsFriendAwardsDataManager::AllData()) {
    if (row->sns_friend_count > count ||
        request.db.Row("SELECT 1 FROM social_awards WHERE user_id = ? AND award_id = ?", request.club().id(), row->id))
      continue;
    request.db.Run("INSERT INTO social_awards VALUES (?, ?, ?)", request.club().id(), row->id, DateText());
    SnsFriendAward reward{.award_id = row->id};
    for (const AwardItem& item : row->m_AwardItemList) {
      const GetItem got = request.club().Grant(item);
      reward.award_list.push_back({got.get_result, item.target_type, item.target_value, item.cnt});
      reward.is_footballer_award =
          reward.is_footballer_award || (item.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER") ||
                                         item.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER"));
    }
    rewards.push_back(std::move(reward));
  }
  return rewards;
}

// "filter_type" 1 leaves out the hidden friends and 2 keeps them; "filter_value" is the display choice: 1 as the
// switch says, 2 all, 3 the hidden alone. "sort_type" 1 orders by the last play (value 1 newest first), 2 keeps one
// nation (value its id) and 3 orders by level (value 1 highest first).
API_HANDLER(GetSocialFriendShips) {
  RequireLinked(request);
  const int filter_type = request.Arg("filter_type");
  const int filter_value = request.Arg("filter_value");
  const int sort_type = request.Arg("sort_type");
  const int sort_value = request.Arg("sort_value");
  const int offset = std::max(request.Arg("offset"), 0);
  const int limit = std::clamp(request.Arg("limit"), 0, 100);
  std::vector<std::shared_ptr<SnsFriend>> all;
  for (const NetworkFriend& person : NetworkFriends(request)) all.push_back(AsNetworkFriend(request, person));
  const int playing = static_cast<int>(all.size());
  std::erase_if(all, [&](const auto& sns) {
    const bool hidden = sns->social_data->is_disable != 0;
    if (filter_value == 3) {
      if (!hidden) return true;
    } else if (filter_value != 2 && filter_type == 1 && hidden) {
      return true;
    }
    return sort_type == 2 && sort_value != 0 && sns->nationality_id != sort_value;
  });
  if (sort_type == 1 || sort_type == 3) {
    const bool first_high = sort_value != 2;
    std::ranges::stable_sort(all, [&](const auto& a, const auto& b) {
      const auto key = [&](const SnsFriend& sns) -> std::string {
        return sort_type == 1 ? sns.played_at : fmt::format("{:06}", sns.level);
      };
      return first_high ? key(*a) > key(*b) : key(*a) < key(*b);
    });
  }
  std::vector<std::shared_ptr<SnsFriend>> page;
  for (int i = offset; i < std::min<int>(offset + limit, static_cast<int>(all.size())); ++i) page.push_back(all[i]);
  request.Reply("total_count", static_cast<int>(all.size()));
  request.Reply("is_sns_friend_count", playing);
  request.Reply("sns_friends", page);
  request.Reply("sns_friend_award", NewRewards(request, playing));
}

API_HANDLER(SetDispSocialFriends) {
  RequireLinked(request);
  const std::string identity = request.Arg<std::string>("target_identification_num");
  const auto friends = NetworkFriends(request);
  Require(std::ranges::any_of(friends, [&](const NetworkFriend& person) { return person.identity == identity; }));
  if (request.Arg("is_disable") != 0) {
    request.db.Run("INSERT OR IGNORE INTO social_hidden VALUES (?, ?)", request.club().account_id, identity);
  } else {
    request.db.Run("DELETE FROM social_hidden WHERE account_id = ? AND identity = ?", request.club().account_id,
                   identity);
  }
}

// A request in the game to a friend of the network, with the checks of every request.
API_HANDLER(ProposeSocialFriendships) {
  RequireLinked(request);
  const int other_id = OtherClub(request);
  const auto friends = NetworkFriends(request);
  Require(std::ranges::any_of(friends, [&](const NetworkFriend& person) { return person.user_id == other_id; }),
          StatusCode::USER_NOT_FOUND);
  Propose(request, other_id);
}

API_HANDLER(GetUserSnsFriendAwards) {
  std::vector<SnsAwardList> awards;
  for (const SqlRow& row :
       request.db.Rows("SELECT * FROM social_awards WHERE user_id = ? ORDER BY award_id", request.club().id()))
    awards.push_back({row["award_id"].Int(), row["achieve_at"].Text()});
  request.Reply("social_awards", awards);
}

// The stand-in network's profile picture of a person: a figure on a colour of its own, with a shirt by the name.
GET_ROUTE("social/pictures/") {
  const std::string identity = rest.size() > 4 && rest.ends_with(".svg") ? rest.substr(0, rest.size() - 4) : "";
  if (identity.size() < 6 ||
      !std::ranges::all_of(identity, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
    return HttpReply::NotFound();
  if (!db.Row("SELECT 1 FROM social_links WHERE identity = ?", identity)) return HttpReply::NotFound();
  constexpr const char* kColours[] = {"#3DA5FF", "#2FD67B", "#FFC53D", "#FF5C5C", "#9B7BFF", "#2EC4B6"};
  const unsigned long hash = std::stoul(identity.substr(0, 6), nullptr, 16);
  const char* ground = kColours[hash % std::size(kColours)];
  const char* shirt = kColours[(hash / 7 + 1) % std::size(kColours)];
  return {
      .body = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                          R"(<circle cx="64" cy="64" r="64" fill="{}"/><circle cx="64" cy="50" r="22" fill="#F2D3B8"/>)"
                          R"(<path d="M22 112 C26 84 44 76 64 76 C84 76 102 84 106 112 Z" fill="{}"/>)"
                          R"(<path d="M22 112 C26 84 44 76 64 76 C84 76 102 84 106 112 Z" fill="none" )"
                          R"(stroke="#0A1424" stroke-opacity="0.25" stroke-width="3"/></svg>)",
                          ground, shirt == ground ? "#F2F6FC" : shirt),
      .content_type = "image/svg+xml"};
}

// Links the newest club's account to a person of the stand-in network, as a log-in from the settings would.
CONTROL("social-link", "[PERSON]") {
  const Club club = Club::Newest(control.db);
  Accounts::LinkSocial(control.db, club.account_id, 1, control.words.empty() ? "player" : control.Word(0));
}

}  // namespace
}  // namespace server
