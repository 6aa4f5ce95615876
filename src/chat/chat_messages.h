// The chat's requests to the game server.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/message.h"

struct Friend;
struct GuildMember;

namespace Network {

// The people the club can chat with: its friends and its union's members. Both keys must be there; null is empty.
class MessageGetChatMember : public Message {
 public:
  explicit MessageGetChatMember(Callback callback);

  std::vector<std::shared_ptr<Friend>> mFriends;
  std::vector<std::shared_ptr<GuildMember>> mGuildMembers;

 private:
  bool Read(const Json& data) override;
};

// Records the direct room of a friend. No screen sends it.
class MessageSaveFriendChat : public Message {
 public:
  MessageSaveFriendChat(Callback callback, std::string friendChatRoomNo, int userId);

  std::string m_friendChatRoomNo;
  int m_userId;
};

}  // namespace Network
