// The chat's rooms as the server keeps them: a direct room for each friendship (its `room` is the room id) and a
// group room for each union (the members' `guild_chat_room_no`). The chat listener serves them; the handlers that
// make or end a room, or that post a notice into one, call these on the server's loop.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "server/framework/database.h"

namespace server::Chat {

struct RoomState {
  std::string rid;
  int unread = 0;
  int64_t timestamp = 0;  // Microseconds since 1970.
  int target_id = 0;      // The friend's user id, or the union's id.
  bool is_group = false;

  platform::Json ToJson() const;
};

// Room names. The server names every union's room, and the room of a friendship that the game named unusably; its
// names lie in a space of their own ("union_room_7", "friends_3_9"), which no name that a club chooses may enter, so
// that no club can take a room that the server gives out later.
std::string UnionRoomName(int guild_id);
std::string FriendRoomName(int user_id, int other_id);
// The game names a friendship's room "dummy_friend_room_id_" and the local time ("yyyy/MM/dd_hh:mm:ss").
inline constexpr size_t kMaxClientRoomName = 40;
// Whether a club may give a friendship's room this name: at most kMaxClientRoomName of the characters that the
// game's names use (ASCII letters, digits, '_', '/' and ':'), and outside the server's names.
bool IsClientRoomName(std::string_view rid);

// The rooms of a club, direct rooms first in order of friendship.
std::vector<RoomState> RoomsOf(Database& db, int user_id);
// The clubs that may join the room; empty for a room that does not exist.
std::vector<int> MembersOf(Database& db, const std::string& rid);

// A friendship's room was made: both clubs hear of it.
void RoomAdded(Database& db, const std::string& rid);
// A friendship ended: its messages go.
void RoomRemoved(Database& db, const std::string& rid);

// A room takes another name with its messages and unread counts.
void RoomRenamed(Database& db, const std::string& from, const std::string& to);

// A notice of the server in a group room, shown in colour: "JOIN", "LEAVE" or "ASSIGN" (with "role" "master" or
// "submaster") about a member, or "GACHA" with the "player_ids" that the member drew. `by` is the club whose action
// made it, when another than the member (0 for none): it is nothing new to that club.
void PostNotice(Database& db, const std::string& rid, int user_id, const std::string& event,
                platform::Json extra = platform::Json::Object(), int by = 0);

// A member drew footballers of the highest rarity: the union's room, when there is one, hears their master ids.
void PostDraw(Database& db, int user_id, const std::vector<int>& footballer_ids);

}  // namespace server::Chat
