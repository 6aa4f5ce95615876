// The chat's requests: who the club can chat with. The chat itself runs on the chat's listener (server/chat/).

#include <algorithm>
#include <string>
#include <vector>

#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "server/chat/chat_rooms.h"
#include "server/club/other_club.h"
#include "server/handler.h"
#include "server/handlers/friends.h"
#include "social/trade_records.h"

namespace server {
namespace {

using platform::Json;

// The friends, oldest friendship first, and the members of the club's union, the club itself among them. Both keys
// are always there.
API_HANDLER(GetChatMember) {
  const int me = request.club().id();
  std::vector<Friend> friends;
  for (const SqlRow& row : request.db.Rows("SELECT CASE WHEN low_id = ?1 THEN high_id ELSE low_id END AS other_id, "
                                           "since FROM friendships WHERE low_id = ?1 OR high_id = ?1 "
                                           "ORDER BY since, rowid",
                                           me))
    friends.push_back({std::make_shared<OtherUser>(Seen(request, row["other_id"].Int())), row["since"].Text()});
  request.Reply("friends", friends);

  Json members = Json::Array();
  for (const SqlRow& row : request.db.Rows(
           "SELECT user_id, joined_at FROM guild_members WHERE guild_id = (SELECT guild_id FROM guild_members "
           "WHERE user_id = ?) ORDER BY joined_at, user_id",
           me)) {
    const int id = row["user_id"].Int();
    members.Add(
        Json::Object({{"other_user", platform::ToJson(id == me ? DescribeCaller(request.club()) : Seen(request, id))},
                      {"comment", ""},
                      {"propose_time", row["joined_at"].Text()}}));
  }
  request.Reply("guild_members", members);
}

// Renames a friendship's room, which keeps its messages. A name that the game would not give, one of the server's own
// names or one that another room has already is refused.
API_HANDLER(SaveFriendChat) {
  const int me = request.club().id();
  const int other = request.Arg("user_id");
  const std::string room = request.Arg<std::string>("friend_chat_room_no");
  const SqlValue old = request.db.Value("SELECT room FROM friendships WHERE low_id = ? AND high_id = ?",
                                        std::min(me, other), std::max(me, other));
  Require(!old.IsNull(), Network::StatusCode::INCONSISTENT);
  if (old.Text() == room) return;
  Require(Chat::IsClientRoomName(room) && Chat::MembersOf(request.db, room).empty(),
          Network::StatusCode::INVALID_REQUEST_PARAMETER);
  Chat::RoomRenamed(request.db, old.Text(), room);
  request.db.Run("UPDATE friendships SET room = ? WHERE low_id = ? AND high_id = ?", room, std::min(me, other),
                 std::max(me, other));
  Chat::RoomAdded(request.db, room);
}

}  // namespace
}  // namespace server
