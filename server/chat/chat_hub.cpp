/*
 * Runs the chat: it keeps messages, unread counts and tokens in the database and passes frames
 * between the rooms and the open connections. Receive decodes a frame and runs Handle in a
 * transaction; a posted text goes through Store, which writes it, to Broadcast, which sends it to
 * those in the room and raises the unread count of the other members. Membership is read afresh
 * from the friendship and union tables. A connection must be Opened before its frames count, and
 * Attach must have given a sender before anything goes out. The controls at the end drive the same
 * hub.
 */
#include "server/chat/chat_hub.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "masterdata/tables/club_tables.h"
#include "platform/base/crypto.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "server/chat/chat_rooms.h"
#include "server/club/club.h"
#include "server/club/rivals.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/registry.h"
#include "server/framework/server_clock.h"

namespace server::Chat {
namespace {

using platform::Json;

// The primary keys carry rules that the code leans on: one token for a club, and one unread count
// for a club in a room, which the upserts replace. The index on room and id serves the search for
// a room's latest messages.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS chat_tokens (user_id INTEGER PRIMARY KEY, token TEXT NOT NULL UNIQUE);
  CREATE TABLE IF NOT EXISTS chat_rooms (rid TEXT PRIMARY KEY, created INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, rid TEXT NOT NULL,
  uid INTEGER NOT NULL, created INTEGER NOT NULL, body TEXT NOT NULL);
  CREATE INDEX IF NOT EXISTS chat_messages_of_room ON chat_messages (rid, id);
  CREATE TABLE IF NOT EXISTS chat_unread (user_id INTEGER NOT NULL, rid TEXT NOT NULL, unread INTEGER NOT NULL,
  PRIMARY KEY (user_id, rid)))");

// This prefix and kRoomPrefix begin topics, not room names: "control:7" carries news for club 7,
// and "room:friends_3_7" is the channel of the room "friends_3_7".
constexpr const char* kControlPrefix = "control:";
// The server's room names begin with one of these.
constexpr std::string_view kUnionRoomPrefix = "union_room_";
constexpr std::string_view kFriendRoomPrefix = "friends_";
constexpr const char* kRoomPrefix = "room:";
// Stands in when the constant MAX_CHAT_MSG_NUM cannot be read.
constexpr int kDefaultMessageCount = 100;

// The clock is read in whole seconds, which leaves a million values within each second for
// NextMessageTime to count through.
int64_t Microseconds(platform::DateTime time) { return time.ToUnixSeconds() * 1'000'000; }

// Later than every message so far, so that the room's order is the order of posting.
int64_t NextMessageTime(Database& db) {
  // The latest time is taken over all rooms, and is 0 without messages. At second 1,000 the first
  // message gets 1,000,000,000 and the next in that second 1,000,000,001; a clock that steps back
  // still goes on from the last message.
  const int64_t last = db.Value("SELECT COALESCE(MAX(created), 0) FROM chat_messages").Long();
  return std::max(Microseconds(Now()), last + 1);
}

// The time the room was first seen, for a room without messages.
int64_t RoomCreated(Database& db, const std::string& rid) {
  // A room already known keeps its first time, as the insert is then ignored.
  db.Run("INSERT OR IGNORE INTO chat_rooms VALUES (?, ?)", rid, Microseconds(Now()));
  return db.Value("SELECT created FROM chat_rooms WHERE rid = ?", rid).Long();
}

int64_t RoomTime(Database& db, const std::string& rid) {
  // MAX over no rows gives a null, which is how a room without messages is told apart.
  const SqlValue last = db.Value("SELECT MAX(created) FROM chat_messages WHERE rid = ?", rid);
  return last.IsNull() ? RoomCreated(db, rid) : last.Long();
}

// A missing row means nothing unread, so a club needs no row until it first misses a message.
int Unread(Database& db, int user_id, const std::string& rid) {
  const SqlValue unread = db.Value("SELECT unread FROM chat_unread WHERE user_id = ? AND rid = ?", user_id, rid);
  return unread.IsNull() ? 0 : unread.Int();
}

// Writes the count itself, not a difference, so a caller that adds to it reads the old count
// first.
void SetUnread(Database& db, int user_id, const std::string& rid, int unread) {
  db.Run("INSERT INTO chat_unread VALUES (?1, ?2, ?3) ON CONFLICT (user_id, rid) DO UPDATE SET unread = ?3", user_id,
         rid, unread);
}

struct GroupRoom {
  std::string rid;
  int guild_id = 0;
};

// The room of the club's union, as the union's tables keep it; none outside a union.
std::optional<GroupRoom> GroupRoomOf(Database& db, int user_id) {
  // A club outside a union has no row, and a union without a room has an empty name; both come out
  // as none.
  const auto row = db.Row(
      "SELECT g.chat_room, g.guild_id FROM guild_members m JOIN guilds g ON g.guild_id = m.guild_id "
      "WHERE m.user_id = ?",
      user_id);
  if (!row || (*row)["chat_room"].Text().empty()) return std::nullopt;
  return GroupRoom{(*row)["chat_room"].Text(), (*row)["guild_id"].Int()};
}

// The shape in which clients get a message, both in a room's history and as it is posted. A stored
// body that does not parse becomes an empty object, so that one such row does not spoil a whole
// history.
Json MessageJson(const SqlRow& row) {
  return Json::Object({{"uid", row["uid"].Int()},
                       {"rid", row["rid"].Text()},
                       {"created", row["created"].Long()},
                       {"body", Json::Parse(row["body"].Text()).value_or(Json::Object())}});
}

// Stores a message and hands it to the room; returns it. `by` is the club whose action it tells of, when not `uid`.
Json Store(Database& db, const std::string& rid, int uid, const Json& body, int by = 0) {
  const int64_t created = NextMessageTime(db);
  const int64_t id = db.Insert("INSERT INTO chat_messages (rid, uid, created, body) VALUES (?, ?, ?, ?)", rid, uid,
                               created, body.Dump());
  // The row is read back, so that a message sent live is built from the same columns as one listed
  // later.
  const Json message = MessageJson(*db.Row("SELECT * FROM chat_messages WHERE id = ?", id));
  Hub::Get().Broadcast(db, rid, message, by);
  return message;
}

// What a member's text may be: the reason and code of its refusal, or none.
std::optional<std::pair<Code, std::string>> TextFault(const std::string& text) {
  // The first fault found is the one reported. Text that is not valid UTF-8 is refused here,
  // before its length is measured.
  if (text.empty() || !platform::IsValidUtf8(text)) return std::pair(Code::Unknown, "message body is empty");
  // Length is counted in UTF-16 units, so a character beyond U+FFFF, as most emoji are, counts as
  // two.
  if (platform::Utf16Length(text) > kMaxTextLength) return std::pair(Code::BodyTooLong, "message body is too long");
  if (!NgWordDataManager::IsValid(text)) return std::pair(Code::NgWords, "message contains ng words");
  return std::nullopt;
}

// The frame's text with each lone UTF-16 surrogate escape ("\ud800" without its pair) read as U+FFFD; none when it
// has no such escape. A frame that holds one is no JSON that the reader takes, yet it still says what it asks.
std::optional<std::string> WithoutLoneSurrogates(std::string_view text) {
  const auto escape = [&](size_t at) -> std::optional<unsigned> {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned value = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
      const char c = text[i];
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
  };
  // A character beyond U+FFFF is written as two units, a high one from D800 to DBFF and then a low
  // one from DC00 to DFFF. Either without the other is lone.
  const auto high = [](std::optional<unsigned> unit) { return unit && *unit >= 0xD800 && *unit <= 0xDBFF; };
  const auto low = [](std::optional<unsigned> unit) { return unit && *unit >= 0xDC00 && *unit <= 0xDFFF; };
  std::string out;
  bool repaired = false;
  for (size_t i = 0; i < text.size();) {
    // Plain characters are copied one by one, and so is a backslash that ends the text, which has
    // nothing after it to read.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    const std::optional<unsigned> unit = escape(i);
    if (high(unit) && low(escape(i + 6))) {
      out.append(text.substr(i, 12));
      i += 12;
    } else if (high(unit) || low(unit)) {
      // The replacement is itself an escape, so the text stays JSON source for the decoder to
      // read.
      out += "\\ufffd";
      repaired = true;
      i += 6;
    } else {
      // Any other escape, taken whole so that an escaped backslash is not read as the start of another.
      out.append(text.substr(i, 2));
      i += 2;
    }
  }
  // None tells the caller that another try at decoding would meet the same text.
  if (!repaired) return std::nullopt;
  return out;
}

// The names and the emblem are copied into the body as it is posted, so old messages keep those
// that the club had at the time.
Json TextBody(const Club& club, const std::string& text) {
  return Json::Object({{"event", "TEXT"},
                       {"payload", Json::Object({{"text", text},
                                                 {"club_name", club.user.club_name},
                                                 {"chat_name", club.user.short_club_name},
                                                 {"eid", club.user.emblem_item_id}})}});
}

}  // namespace

// The target's id is the union's for a group room and the other club's for a direct one, so it can
// be read only together with its type.
Json RoomState::ToJson() const {
  return Json::Object({{"rid", rid},
                       {"unread", unread},
                       {"timestamp", timestamp},
                       {"target", Json::Object({{"id", target_id}, {"type", is_group ? "group" : "direct"}})}});
}

std::string UnionRoomName(int guild_id) { return std::string(kUnionRoomPrefix) + std::to_string(guild_id); }

// The smaller id comes first, so both clubs arrive at one name: 7 and 3 give "friends_3_7", as do
// 3 and 7.
std::string FriendRoomName(int user_id, int other_id) {
  return std::string(kFriendRoomPrefix) + std::to_string(std::min(user_id, other_id)) + "_" +
         std::to_string(std::max(user_id, other_id));
}

// Accepts ASCII letters, digits, "_", "/" and ":", up to kMaxClientRoomName bytes. An empty name
// is refused, and so is one with the server's own prefixes, which could otherwise collide with a
// room that the server names: "friends_3_7" fails, "friend/3" passes.
bool IsClientRoomName(std::string_view rid) {
  const auto usable = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/' ||
           c == ':';
  };
  return !rid.empty() && rid.size() <= kMaxClientRoomName && std::ranges::all_of(rid, usable) &&
         !rid.starts_with(kUnionRoomPrefix) && !rid.starts_with(kFriendRoomPrefix);
}

std::vector<RoomState> RoomsOf(Database& db, int user_id) {
  std::vector<RoomState> rooms;
  // A friendship is one row with the lower id first, so the club may stand on either side and the
  // CASE picks the other: for club 7, the row (3, 7) gives 3. Rooms come oldest friendship first,
  // and the union's room after them.
  for (const SqlRow& row : db.Rows("SELECT room, CASE WHEN low_id = ?1 THEN high_id ELSE low_id END AS other_id "
                                   "FROM friendships WHERE low_id = ?1 OR high_id = ?1 ORDER BY since, rowid",
                                   user_id)) {
    const std::string rid = row["room"].Text();
    rooms.push_back({rid, Unread(db, user_id, rid), RoomTime(db, rid), row["other_id"].Int(), false});
  }
  if (const auto group = GroupRoomOf(db, user_id)) {
    rooms.push_back({group->rid, Unread(db, user_id, group->rid), RoomTime(db, group->rid), group->guild_id, true});
  }
  return rooms;
}

// Looks for a friendship with that room first and for a union second. An unknown room has no
// members, which Join reports as a room not found.
std::vector<int> MembersOf(Database& db, const std::string& rid) {
  // A union without a room may hold an empty name, so an empty name must not reach the query,
  // where it would match that union's members.
  if (rid.empty()) return {};
  if (const auto pair = db.Row("SELECT low_id, high_id FROM friendships WHERE room = ?", rid)) {
    return {(*pair)["low_id"].Int(), (*pair)["high_id"].Int()};
  }
  return db.Ints(
      "SELECT m.user_id FROM guild_members m JOIN guilds g ON g.guild_id = m.guild_id WHERE g.chat_room = ? "
      "ORDER BY m.user_id",
      rid);
}

// Call it once the friendship or union rows are written, since the members and their rooms are
// read from them. Each member gets a state of its own, because the unread count and, between
// friends, the target differ.
void RoomAdded(Database& db, const std::string& rid) {
  for (const int member : MembersOf(db, rid)) {
    for (const RoomState& room : RoomsOf(db, member)) {
      if (room.rid == rid) Hub::Get().PushToControl(member, "add:room_state", room.ToJson());
    }
  }
}

// Clears what the chat itself keeps of the room; the friendship or union is the caller's to
// change. Rows left behind would show up again in a later room of the same name, as when two clubs
// become friends anew.
void RoomRemoved(Database& db, const std::string& rid) {
  db.Run("DELETE FROM chat_messages WHERE rid = ?", rid);
  db.Run("DELETE FROM chat_unread WHERE rid = ?", rid);
  db.Run("DELETE FROM chat_rooms WHERE rid = ?", rid);
}

// Moves the chat's own rows alone: the name in the friendship or union table and the topics
// already joined stay as they are. The new name must not have a chat_rooms row or unread counts of
// the same clubs yet, or the primary keys clash.
void RoomRenamed(Database& db, const std::string& from, const std::string& to) {
  db.Run("UPDATE chat_messages SET rid = ? WHERE rid = ?", to, from);
  db.Run("UPDATE chat_unread SET rid = ? WHERE rid = ?", to, from);
  db.Run("UPDATE chat_rooms SET rid = ? WHERE rid = ?", to, from);
}

// The names are set after `extra` is taken over, so they replace any that it brought. An `extra`
// that is no object is dropped for an empty one, since the names need an object to go into.
void PostNotice(Database& db, const std::string& rid, int user_id, const std::string& event, Json extra, int by) {
  const Club club(db, user_id);
  Json payload = std::move(extra);
  if (!payload.IsObject()) payload = Json::Object();
  payload["club_name"] = club.user.club_name;
  payload["chat_name"] = club.user.short_club_name;
  Store(db, rid, user_id, Json::Object({{"event", event}, {"payload", payload}}), by);
}

// Does nothing for an empty draw or for a club without a union room, so a caller need not check
// either first.
void PostDraw(Database& db, int user_id, const std::vector<int>& footballer_ids) {
  if (footballer_ids.empty()) return;
  const auto group = GroupRoomOf(db, user_id);
  if (!group) return;
  Json ids = Json::Array();
  for (const int id : footballer_ids) ids.Add(id);
  PostNotice(db, group->rid, user_id, "GACHA", Json::Object({{"player_ids", ids}}));
}

// Sixteen random bytes make a token of 32 hex digits. A new one replaces the club's last, which
// stops working at once.
std::string IssueToken(Database& db, int user_id) {
  const std::string token = platform::ToHex(platform::SecureRandomBytes(16));
  db.Run("INSERT INTO chat_tokens VALUES (?1, ?2) ON CONFLICT (user_id) DO UPDATE SET token = ?2", user_id, token);
  return token;
}

// Zero means that no club holds the token.
int UserOfToken(Database& db, std::string_view token) {
  if (token.empty()) return 0;
  const SqlValue user = db.Value("SELECT user_id FROM chat_tokens WHERE token = ?", std::string(token));
  return user.IsNull() ? 0 : user.Int();
}

Hub& Hub::Get() {
  static Hub hub;
  return hub;
}

// Until a sender is attached, frames that are not held are dropped.
void Hub::Attach(Sender send, Closer close) {
  send_ = std::move(send);
  close_ = std::move(close);
}

// Overwrites any earlier entry, so a connection number used again starts with no channel joined.
void Hub::Opened(int64_t connection, int user_id) { connections_[connection] = {user_id, {}}; }

void Hub::Closed(int64_t connection) { connections_.erase(connection); }

// Frames of a connection that was not opened, or is already closed, are ignored.
void Hub::Receive(Database& db, int64_t connection, std::string_view text) {
  const auto found = connections_.find(connection);
  if (found == connections_.end()) return;
  // A frame comes outside the requests that bring the clock up to date, and a text posted is dated by it.
  ServerClock::Tick(db);
  std::optional<ChannelFrame> frame = ChannelFrame::Decode(text);
  if (!frame) {
    // A frame that holds a lone surrogate is refused, as a text that is not valid is.
    const std::optional<std::string> repaired = WithoutLoneSurrogates(text);
    // The repaired frame is never carried out. It supplies the event to count, and the topic and
    // ref without which the refusal could not be matched to its request.
    frame = repaired ? ChannelFrame::Decode(*repaired) : std::nullopt;
    if (!frame) return;
    ++received_[frame->event];
    return Refuse(connection, *frame, Code::Unknown, "message is not valid text");
  }
  // Counted before it is handled, so a frame that is refused or fails counts too.
  ++received_[frame->event];
  // An exception skips the commit, and the sender gets a refusal instead of silence; the error
  // goes no further than the log.
  try {
    Transaction transaction(db);
    Handle(db, connection, found->second, *frame);
    transaction.Commit();
  } catch (const std::exception& error) {
    platform::LogWarning(std::string("kelo-server: chat frame ") + frame->event + ": " + error.what());
    Refuse(connection, *frame, Code::Unknown, "unknown error");
  }
}

void Hub::Handle(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame) {
  // Heartbeats come first because they need no joined channel. Anything else on their topic is
  // ignored.
  if (frame.topic == ChannelEvents::kHeartbeatTopic) {
    if (frame.event == ChannelEvents::kHeartbeat) Reply(connection, frame, true, Json::Object());
    return;
  }
  // A join must be tried before the look-up below, as it is what puts the topic there.
  if (frame.event == ChannelEvents::kJoin) return Join(db, connection, state, frame);
  const auto joined = state.joined.find(frame.topic);
  // A frame without a ref has nothing to match an answer to, so it is dropped without one; the
  // membership check below does the same.
  if (joined == state.joined.end()) {
    // A channel must be joined before it is used.
    if (frame.ref) Refuse(connection, frame, Code::NotAuthorized, "channel is not joined");
    return;
  }
  if (frame.event == ChannelEvents::kLeave) {
    state.joined.erase(joined);
    Reply(connection, frame, true, Json::Object());
    return;
  }
  // Beyond joining and leaving, a control channel takes nothing from the client.
  if (!frame.topic.starts_with(kRoomPrefix)) return;
  const std::string rid = frame.topic.substr(std::string_view(kRoomPrefix).size());
  // A club that left the union or the friendship since it joined hears and says no more there.
  if (const std::vector<int> members = MembersOf(db, rid); std::ranges::find(members, state.user_id) == members.end()) {
    // The channel is forgotten, so a club that is let in again has to join anew.
    state.joined.erase(frame.topic);
    if (frame.ref) Refuse(connection, frame, Code::NotRoomMember, "user is not room member");
    return;
  }
  if (frame.event == "get:messages") {
    const int count = [] {
      try {
        return Constant("MAX_CHAT_MSG_NUM");
      } catch (const std::exception&) {
        return kDefaultMessageCount;
      }
    }();
    Json messages = Json::Array();
    // The inner query takes the newest messages and the outer one puts them back in order of
    // posting: of ids 1 to 150 with a count of 100, it gives 51 to 150. A count of zero or less
    // becomes -1, which SQLite reads as no limit.
    for (const SqlRow& row : db.Rows("SELECT * FROM (SELECT * FROM chat_messages WHERE rid = ? ORDER BY id DESC "
                                     "LIMIT ?) ORDER BY id",
                                     rid, count > 0 ? count : -1))
      messages.Add(MessageJson(row));
    // Fetching the history is what marks a room as read; joining it does not.
    SetUnread(db, state.user_id, rid, 0);
    Reply(connection, frame, true, Json::Object({{"messages", messages}}));
  } else if (frame.event == "new:message") {
    Post(db, connection, state, frame);
  }
}

void Hub::Join(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame) {
  if (frame.topic.starts_with(kControlPrefix)) {
    // A club hears only of its own rooms.
    int user_id = 0;
    // The topic has to end in the connection's own club id: "control:7" is refused to club 3, as
    // is one whose ending is no number.
    if (!platform::TryParse(frame.topic.substr(std::string_view(kControlPrefix).size()), user_id) ||
        user_id != state.user_id)
      return Refuse(connection, frame, Code::NotAuthorized, "not authorized");
    Json rooms = Json::Array();
    for (const RoomState& room : RoomsOf(db, user_id)) rooms.Add(room.ToJson());
    // The channel counts as joined from here on, and the reply lists all the club's rooms, so that
    // later "update:room_state" events have something to update.
    state.joined[frame.topic] = frame.ref.value_or("");
    return Reply(connection, frame, true, Json::Object({{"room_states", rooms}}));
  }
  if (frame.topic.starts_with(kRoomPrefix)) {
    const std::vector<int> members = MembersOf(db, frame.topic.substr(std::string_view(kRoomPrefix).size()));
    // A room without members is reported as missing, apart from one that exists but does not
    // include this club.
    if (members.empty()) return Refuse(connection, frame, Code::RoomNotFound, "room not found");
    if (std::ranges::find(members, state.user_id) == members.end())
      return Refuse(connection, frame, Code::NotRoomMember, "user is not room member");
    // While this stands, Broadcast sends the room's messages here and leaves the club's unread
    // count alone.
    state.joined[frame.topic] = frame.ref.value_or("");
    return Reply(connection, frame, true, Json::Object());
  }
  Refuse(connection, frame, Code::NotAuthorized, "unknown topic");
}

// Expects a payload like {"data": {"text": "hello"}}. Each level is checked before the next is
// read, so a payload of another shape is refused and not followed.
void Hub::Post(Database& db, int64_t connection, Connection& state, const ChannelFrame& frame) {
  const Json* data = frame.payload.IsObject() ? frame.payload.Find("data") : nullptr;
  const Json* text = data && data->IsObject() ? data->Find("text") : nullptr;
  if (!text || !text->IsString()) return Refuse(connection, frame, Code::Unknown, "message has no text");
  if (const auto fault = TextFault(text->AsString())) return Refuse(connection, frame, fault->first, fault->second);
  const std::string rid = frame.topic.substr(std::string_view(kRoomPrefix).size());
  // The names and emblem are the sender's own, whatever the frame claims.
  Reply(connection, frame, true, Json::Object());
  // The reply has gone out before this, so the sender sees its post accepted before the message
  // itself comes back to it through Broadcast.
  Store(db, rid, state.user_id, TextBody(Club(db, state.user_id), text->AsString()));
}

// A club may have several connections; each that has joined the club's control channel gets the
// event. It carries no ref, as it answers no request.
void Hub::PushToControl(int user_id, const std::string& event, const Json& payload) {
  const std::string topic = kControlPrefix + std::to_string(user_id);
  for (const auto& [connection, state] : connections_) {
    if (state.user_id == user_id && state.joined.contains(topic))
      Send(connection, {topic, event, std::nullopt, payload});
  }
}

// One connection with the room joined is enough, even if the club has others without it.
bool Hub::IsInRoom(int user_id, const std::string& rid) const {
  const std::string topic = kRoomPrefix + rid;
  return std::ranges::any_of(connections_, [&](const auto& entry) {
    return entry.second.user_id == user_id && entry.second.joined.contains(topic);
  });
}

void Hub::Broadcast(Database& db, const std::string& rid, const Json& message, int by) {
  const std::string topic = kRoomPrefix + rid;
  const std::vector<int> members = MembersOf(db, rid);
  // A channel can stay joined after its club has left the room, so being joined is not enough and
  // membership is checked again for each message.
  for (const auto& [connection, state] : connections_) {
    if (state.joined.contains(topic) && std::ranges::find(members, state.user_id) != members.end())
      Send(connection, {topic, "new:message", std::nullopt, message});
  }
  // A line by or about a club (its text, its joining, its new role) is nothing new to that club itself, nor is one that
  // tells of what a club did to another (the lead it handed over, the member it admitted or expelled) to the club that
  // did it.
  const int subject = message["uid"].AsInt();
  // Say clubs 3 and 7 share a room and 3 posts. If 7 has the room joined, its count stays; if not,
  // a count of 2 becomes 3 and is pushed to its control channel. The count is stored even when 7
  // has no connection, and waits for its next join.
  for (const int member : members) {
    if (member == subject || member == by || IsInRoom(member, rid)) continue;
    const int unread = Unread(db, member, rid) + 1;
    SetUnread(db, member, rid, unread);
    PushToControl(member, "update:room_state",
                  Json::Object({{"rid", rid}, {"unread", unread}, {"timestamp", message["created"].AsInt64()}}));
  }
}

void Hub::Send(int64_t connection, const ChannelFrame& frame) {
  if (hold_) {
    // Frames are encoded as they are held, so they later go out as they stood. The flag marks
    // answers to a client's own requests, heartbeats aside, for HeldReplies to count.
    held_.push_back({connection, frame.Encode(),
                     frame.event == ChannelEvents::kReply && frame.ref.has_value() &&
                         frame.topic != ChannelEvents::kHeartbeatTopic});
  } else if (send_) {
    send_(connection, frame.Encode());
  }
}

// The topic and ref are the request's own, by which the client finds what is being answered.
void Hub::Reply(int64_t connection, const ChannelFrame& request, bool ok, Json response) {
  Send(connection, {request.topic, ChannelEvents::kReply, request.ref,
                    Json::Object({{"status", ok ? "ok" : "error"}, {"response", std::move(response)}})});
}

void Hub::Refuse(int64_t connection, const ChannelFrame& request, Code code, const std::string& reason) {
  // The reason is words and the code a number, both inside a response whose status is "error".
  Reply(connection, request, false, Json::Object({{"reason", reason}, {"code", static_cast<int>(code)}}));
}

void Hub::DropAll() {
  // Held frames are addressed to connections that are about to close, so they go first. The
  // entries themselves stay until Closed is called for each, which the closer must not do before
  // it returns, as erasing an entry would break this loop.
  held_.clear();
  for (const auto& [connection, state] : connections_) {
    if (close_) close_(connection);
  }
}

// Goes past both the encoding and the hold, so the text arrives as written even while other frames
// wait.
void Hub::SendRaw(int user_id, const std::string& text) {
  for (const auto& [connection, state] : connections_) {
    if (state.user_id == user_id && send_) send_(connection, text);
  }
}

void Hub::Hold(bool hold) {
  hold_ = hold;
  if (hold_) return;
  // The queue is emptied before its frames go out, in the order in which they were held. Those
  // whose connection has closed in the meantime are dropped.
  for (Held& held : std::exchange(held_, {})) {
    if (connections_.contains(held.connection) && send_) send_(held.connection, std::move(held.text));
  }
}

// Counts connections that wait for an answer, not the answers: three replies held for one
// connection count as one.
int Hub::HeldReplies() const {
  std::set<int64_t> waiting;
  for (const Held& held : held_) {
    if (held.reply && connections_.contains(held.connection)) waiting.insert(held.connection);
  }
  return static_cast<int>(waiting.size());
}

int Hub::ReceivedCount(const std::string& event) const {
  const auto found = received_.find(event);
  return found == received_.end() ? 0 : found->second;
}

namespace {

// The room that a journey's club posts in: its direct room with the newest club, else its union's room.
std::string RoomWithNewest(Database& db, int user_id) {
  const int newest = Club::Newest(db).id();
  // A friendship row holds the lower id first, so the pair is put in that order before the search.
  if (const auto row = db.Row("SELECT room FROM friendships WHERE low_id = ? AND high_id = ?",
                              std::min(user_id, newest), std::max(user_id, newest)))
    return (*row)["room"].Text();
  const auto group = GroupRoomOf(db, user_id);
  // Both clubs must have the same union room. Otherwise the control fails with an error and posts
  // nothing.
  if (!group || !GroupRoomOf(db, newest) || GroupRoomOf(db, newest)->rid != group->rid)
    throw std::runtime_error("the club shares no room with the newest club");
  return group->rid;
}

// Joins the words from `first` on with single spaces: from word 1 of "CLUB good game" comes "good
// game". With no word left it throws, so a text is never empty for want of words.
std::string Rest(const Control& control, size_t first) {
  if (control.words.size() <= first) throw std::runtime_error("missing text");
  return platform::Join(std::vector(control.words.begin() + static_cast<std::ptrdiff_t>(first), control.words.end()),
                        " ");
}

// A club posts a text, with the checks of a member's own.
CONTROL("chat-say", "CLUB TEXT...") {
  const int user_id = Rivals::ClubNamed(control.db, control.Word(0));
  const std::string text = Rest(control, 1);
  // A text that a member could not post ends the control with the same reason as an error, before
  // anything is stored.
  if (const auto fault = TextFault(text)) throw std::runtime_error(fault->second);
  const std::string rid = RoomWithNewest(control.db, user_id);
  Store(control.db, rid, user_id, TextBody(Club(control.db, user_id), text));
  control.answer = rid;
}

// A notice about a club in its union's room: JOIN, LEAVE, ASSIGN master|submaster, GACHA FOOTBALLER_ID...
CONTROL("chat-notice", "CLUB EVENT [ROLE | FOOTBALLER_ID...]") {
  const int user_id = Rivals::ClubNamed(control.db, control.Word(0));
  const std::string event = control.Word(1);
  const auto group = GroupRoomOf(control.db, user_id);
  if (!group) throw std::runtime_error("the club is in no union with a room");
  const std::string rid = group->rid;
  Json extra = Json::Object();
  // These two events bring fields of their own; any other is posted with the club's names alone.
  if (event == "ASSIGN") {
    extra["role"] = control.Word(2);
  } else if (event == "GACHA") {
    Json ids = Json::Array();
    // Ids begin at word 2, after the club and the event: "GACHA 101 102" gives the player_ids 101
    // and 102.
    for (size_t i = 2; i < control.words.size(); ++i) ids.Add(control.Number(i));
    extra["player_ids"] = ids;
  }
  PostNotice(control.db, rid, user_id, event, extra);
  control.answer = rid;
}

CONTROL("chat-drop", "") { Hub::Get().DropAll(); }

// A text of the journey's own, sent as it stands to the newest club's game: a frame the game must refuse.
CONTROL("chat-raw", "TEXT...") { Hub::Get().SendRaw(Club::Newest(control.db).id(), Rest(control, 0)); }

// Holds back every frame the chat sends until "chat-hold off".
CONTROL("chat-hold", "[off]") { Hub::Get().Hold(control.words.empty() || control.Word(0) != "off"); }

// Lets a journey wait until an answer is really being held back before it goes on.
ANSWER(CountHeldChatReplies, int) { return Hub::Get().HeldReplies(); }

// How many frames with that event have arrived since the start.
CONTROL("chat-frames", "EVENT") { control.answer = std::to_string(Hub::Get().ReceivedCount(control.Word(0))); }

// A club's unread count in a room that it shares with the newest club.
CONTROL("chat-unread", "CLUB") {
  const int user_id = Rivals::ClubNamed(control.db, control.Word(0));
  const int newest = Club::Newest(control.db).id();
  // The count is the newest club's, in the room that it shares with the club named.
  control.answer = std::to_string(Unread(control.db, newest, RoomWithNewest(control.db, user_id)));
}

}  // namespace
}  // namespace server::Chat
