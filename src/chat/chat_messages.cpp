#include "chat/chat_messages.h"

#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "social/trade_records.h"
#include "union/guild.h"

namespace Network {

bool MessageGetChatMember::Read(const Json& data) {
  if (!IsKeyData(data, "friends") || !IsKeyData(data, "guild_members")) return false;
  std::vector<std::shared_ptr<Friend>> friends;
  std::vector<std::shared_ptr<GuildMember>> members;
  if (!data["friends"].IsNull() && !GetListData(data, "friends", friends)) return false;
  if (!data["guild_members"].IsNull() && !GetListData(data, "guild_members", members)) return false;
  mFriends = std::move(friends);
  mGuildMembers = std::move(members);
  return true;
}

}  // namespace Network
