// Requests about the club's friends.
#pragma once

#include <string>
#include <vector>

#include "api/message.h"

namespace Network {

// The names of the chat rooms that the club shares with its friends.
class MessageGetFriendChatRooms : public Message {
 public:
  explicit MessageGetFriendChatRooms(Callback callback) : Message(Command::GetFriendChatRooms, std::move(callback)) {}

  std::vector<std::string> m_FriendChatRooms;

 private:
  bool Read(const Json& data) override { return GetData(data, "friend_chat_rooms", m_FriendChatRooms); }
};

// Asks another club for a friendship. Nothing of the reply is read.
class MessageProposeFriendships : public Message {
 public:
  MessageProposeFriendships(Callback callback, int user_id)
      : Message(Command::ProposeFriendships, std::move(callback)) {
    Param("user_id", user_id);
  }
};

// Asks a friend on the social network, by his club, for a friendship in the game. Nothing of the reply is read.
class MessageProposeSocialFriendships : public Message {
 public:
  MessageProposeSocialFriendships(Callback callback, int sns_type, const std::string& access_token, int user_id)
      : Message(Command::ProposeSocialFriendships, std::move(callback)) {
    Param("sns_type", sns_type);
    Param("access_token", access_token);
    Param("user_id", user_id);
  }
};

// Ends a friendship with another club.
class MessageCancelFriendships : public Message {
 public:
  MessageCancelFriendships(Callback callback, int user_id) : Message(Command::CancelFriendships, std::move(callback)) {
    Param("user_id", user_id);
  }
};

}  // namespace Network
