// Friends. The game has no friend lists yet, so no club shares a chat room with a friend.

#include <string>
#include <vector>

#include "server/handler.h"

namespace server {
namespace {

API_HANDLER(GetFriendChatRooms) { request.Reply("friend_chat_rooms", std::vector<std::string>()); }

}  // namespace
}  // namespace server
