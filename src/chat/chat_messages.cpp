/*
 * Builds the chat's two requests to the game server and parses the reply that lists the people to
 * chat with, which the caller then takes from mFriends and mGuildMembers.
 */
#include "chat/chat_messages.h"

#include "api/command.h"
#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "social/trade_records.h"
#include "union/guild.h"

namespace Network {

MessageGetChatMember::MessageGetChatMember(Callback callback) : Message(Command::GetChatMember, std::move(callback)) {}

MessageSaveFriendChat::MessageSaveFriendChat(Callback callback, std::string friendChatRoomNo, int userId)
    : Message(Command::SaveFriendChat, std::move(callback)),
      m_friendChatRoomNo(std::move(friendChatRoomNo)),
      m_userId(userId) {
  Param("friend_chat_room_no", m_friendChatRoomNo);
  Param("user_id", m_userId);
}

bool MessageGetChatMember::Read(const Json& data) {
  if (!IsKeyData(data, "friends") || !IsKeyData(data, "guild_members")) return false;
  // Both lists are parsed into locals first, so a reply that fails halfway leaves the members as
  // they were. A null value skips its parse and gives an empty list.
  std::vector<std::shared_ptr<Friend>> friends;
  std::vector<std::shared_ptr<GuildMember>> members;
  if (!data["friends"].IsNull() && !GetListData(data, "friends", friends)) return false;
  if (!data["guild_members"].IsNull() && !GetListData(data, "guild_members", members)) return false;
  mFriends = std::move(friends);
  mGuildMembers = std::move(members);
  return true;
}

}  // namespace Network
