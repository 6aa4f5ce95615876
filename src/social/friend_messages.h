// Requests about the club's friends.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "core/other_user.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "social/sns_friend.h"
#include "social/trade_records.h"

namespace Network {

// The three lists of a friendship reply: friends, the requests the club has sent, and those it has received. Each key
// must be there; a null list reads as an empty one.
class FriendListsMessage : public Message {
 public:
  std::vector<std::shared_ptr<Friend>> mFriends;
  std::vector<std::shared_ptr<Friend>> mInviting;
  std::vector<std::shared_ptr<Friend>> mInvited;

 protected:
  using Message::Message;
  bool Read(const Json& data) override {
    for (const char* key : {"friends", "inviting", "invited"})
      if (!IsKeyData(data, key)) return false;
    return GetListData(data, "friends", mFriends) && GetListData(data, "inviting", mInviting) &&
           GetListData(data, "invited", mInvited);
  }
};

// Another club, as its club information shows it.
class MessageGetUser : public Message {
 public:
  MessageGetUser(Callback callback, int targetUserId, CallbackErrorDialog errorDialog = nullptr);

  int m_targetUserId;
  std::shared_ptr<OtherUser> mOtherUser;

 private:
  bool Read(const Json& data) override { return GetData(data, "other_user", mOtherUser) && mOtherUser; }
};

// A club's main deck and its footballers, for a friendly match against it.
class MessageGetFriendMatchOpponent : public Message {
 public:
  MessageGetFriendMatchOpponent(int opponentId, Callback callback);

  int m_opponentId;
  std::shared_ptr<Opponent> mOpponent;

 private:
  // An opponent without its club cannot be played.
  bool Read(const Json& data) override {
    return GetData(data, "opponent", mOpponent) && mOpponent && mOpponent->other_user;
  }
};

// Clubs that fit one search condition.
class MessageGetFriendCandidates : public Message {
 public:
  MessageGetFriendCandidates(Callback callback, std::optional<int> _cnt, int _type, std::optional<std::string> _value,
                             std::optional<int> _own_nationality);

  std::optional<int> m_cnt;
  int m_type;
  std::optional<std::string> m_value;
  std::optional<int> m_ownNationality;
  std::vector<std::shared_ptr<OtherUser>> mFriendCandidates;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "friend_candidates") && GetListData(data, "friend_candidates", mFriendCandidates);
  }
};

// The club's friends and friendship requests.
class MessageGetFriendships : public FriendListsMessage {
 public:
  MessageGetFriendships(Callback callback, std::optional<int> filterType, std::optional<std::string> filterValue);

  std::optional<int> m_filterType;
  std::optional<std::string> m_filterValue;
};

// The four changes of a request or a friendship answer with the lists as they are after it.
class MessageWithdrawFriendshipProposals : public FriendListsMessage {
 public:
  MessageWithdrawFriendshipProposals(Callback callback, int _userid);

  int m_userId;
};

class MessageAcceptFriendshipProposals : public FriendListsMessage {
 public:
  MessageAcceptFriendshipProposals(Callback callback, std::optional<std::string> friendChatRoomNo, int userId);

  std::optional<std::string> m_friendChatRoomNo;
  int m_userId;
};

class MessageDeclineFriendshipProposals : public FriendListsMessage {
 public:
  MessageDeclineFriendshipProposals(Callback callback, int _userid);

  int m_userId;
};

// The names of the chat rooms that the club shares with its friends.
class MessageGetFriendChatRooms : public Message {
 public:
  explicit MessageGetFriendChatRooms(Callback callback);

  std::vector<std::string> m_FriendChatRooms;

 private:
  // Room numbers come as texts or as numbers, and are kept as texts; null is none.
  bool Read(const Json& data) override {
    m_FriendChatRooms.clear();
    if (!IsKeyData(data, "friend_chat_rooms")) return false;
    const Json& rooms = data["friend_chat_rooms"];
    if (rooms.IsNull()) return true;
    if (!rooms.IsArray()) return false;
    for (const Json& room : rooms.items()) m_FriendChatRooms.push_back(room.IsString() ? room.AsString() : room.Dump());
    return true;
  }
};

// Asks another club for a friendship. Nothing of the reply is read.
class MessageProposeFriendships : public Message {
 public:
  MessageProposeFriendships(Callback callback, int user_id);
};

// Asks a friend on the social network, by his club, for a friendship in the game. Nothing of the reply is read.
class MessageProposeSocialFriendships : public Message {
 public:
  MessageProposeSocialFriendships(Callback callback, int sns_type, const std::string& access_token, int user_id);
};

// One page of the user's friends on the social network who play, with the rewards that their number has reached.
class MessageGetSocialFriendShips : public Message {
 public:
  MessageGetSocialFriendShips(Callback callback, int sns_type, const std::string& access_token, int filter_type,
                              int filter_value, int sort_type, int sort_value, int offset, int limit);

  int m_SnsFriendsMax = 0;
  int m_SnsFriendsRegister = 0;
  std::optional<std::vector<std::shared_ptr<SnsFriend>>> m_SnsFriends;
  std::optional<std::vector<SnsFriendAward>> m_SnsAwards;

 private:
  bool Read(const Json& data) override {
    for (const char* key : {"total_count", "is_sns_friend_count", "sns_friends", "sns_friend_award"})
      if (!IsKeyData(data, key)) return false;
    if (!GetData(data, "total_count", m_SnsFriendsMax) || !GetData(data, "is_sns_friend_count", m_SnsFriendsRegister))
      return false;
    if (!data["sns_friends"].IsNull() && !GetListData(data, "sns_friends", m_SnsFriends.emplace())) return false;
    return data["sns_friend_award"].IsNull() || GetData(data, "sns_friend_award", m_SnsAwards.emplace());
  }
};

// Hides a friend of the social network from the list, or shows him again.
class MessageSetDispSocialFriends : public Message {
 public:
  MessageSetDispSocialFriends(Callback callback, int sns_type, const std::string& access_token, int target_sns_type,
                              const std::string& target_identification_num, int is_disable);
};

// The reward levels that the user has reached.
class MessageGetUserSnsFriendAwards : public Message {
 public:
  explicit MessageGetUserSnsFriendAwards(Callback callback);

  std::vector<SnsAwardList> m_SnsAwardList;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "social_awards") && GetData(data, "social_awards", m_SnsAwardList);
  }
};

// Ends a friendship with another club.
class MessageCancelFriendships : public FriendListsMessage {
 public:
  MessageCancelFriendships(Callback callback, int user_id);
};

}  // namespace Network
