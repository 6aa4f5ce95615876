/*
 * Builds the requests about friends, friendship proposals and friends on the social network. Each
 * constructor hands its command and callback to the base message and then adds its request values
 * under the keys the server is sent. The reply is read later by the Read of the class, and
 * messages built on FriendListsMessage fill the same three lists there. Where an argument is kept
 * as a member, the caller can still see from the message what was asked for.
 */
#include "social/friend_messages.h"

#include "api/command.h"

namespace Network {

MessageGetUser::MessageGetUser(Callback callback, int targetUserId, CallbackErrorDialog errorDialog)
    : Message(Command::GetUser, std::move(callback), std::move(errorDialog)), m_targetUserId(targetUserId) {
  Param("user_id", targetUserId);
}

// The id comes before the callback here, the other way round from the other messages.
MessageGetFriendMatchOpponent::MessageGetFriendMatchOpponent(int opponentId, Callback callback)
    : Message(Command::GetFriendMatchOpponents, std::move(callback)), m_opponentId(opponentId) {
  Param("opponent_id", opponentId);
}

MessageGetFriendCandidates::MessageGetFriendCandidates(Callback callback, std::optional<int> _cnt, int _type,
                                                       std::optional<std::string> _value,
                                                       std::optional<int> _own_nationality)
    : Message(Command::GetFriendCandidates, std::move(callback)),
      m_cnt(_cnt),
      m_type(_type),
      m_value(std::move(_value)),
      m_ownNationality(_own_nationality) {
  Param("cnt", m_cnt);
  // The number follows the order of SearchSetting::Type, so a club name search sends 3 and an
  // invitation id 5. Reordering that enum changes what is asked for.
  Param("type", m_type);
  // Without a value the key is still passed, with a default-built Json in place of a text.
  Param("value", m_value ? Json(*m_value) : Json());
  Param("own_nationality", m_ownNationality);
}

MessageGetFriendships::MessageGetFriendships(Callback callback, std::optional<int> filterType,
                                             std::optional<std::string> filterValue)
    : FriendListsMessage(Command::GetFriendships, std::move(callback)),
      m_filterType(filterType),
      m_filterValue(std::move(filterValue)) {
  Param("filter_type", m_filterType);
  // Read from the member, since the argument was moved into it above and may no longer hold its
  // text.
  Param("filter_value", m_filterValue);
}

MessageWithdrawFriendshipProposals::MessageWithdrawFriendshipProposals(Callback callback, int _userid)
    : FriendListsMessage(Command::WithdrawFriendshipProposals, std::move(callback)), m_userId(_userid) {
  Param("user_id", _userid);
}

MessageAcceptFriendshipProposals::MessageAcceptFriendshipProposals(Callback callback,
                                                                   std::optional<std::string> friendChatRoomNo,
                                                                   int userId)
    : FriendListsMessage(Command::AcceptFriendshipProposals, std::move(callback)),
      m_friendChatRoomNo(std::move(friendChatRoomNo)),
      m_userId(userId) {
  // The member again, because the argument has been moved from.
  Param("friend_chat_room_no", m_friendChatRoomNo);
  Param("user_id", userId);
}

MessageDeclineFriendshipProposals::MessageDeclineFriendshipProposals(Callback callback, int _userid)
    : FriendListsMessage(Command::DeclineFriendshipProposals, std::move(callback)), m_userId(_userid) {
  Param("user_id", _userid);
}

MessageGetFriendChatRooms::MessageGetFriendChatRooms(Callback callback)
    : Message(Command::GetFriendChatRooms, std::move(callback)) {}

// The id goes into the request but is not kept in a member, so a callback that needs it must hold
// it itself.
MessageProposeFriendships::MessageProposeFriendships(Callback callback, int user_id)
    : Message(Command::ProposeFriendships, std::move(callback)) {
  Param("user_id", user_id);
}

MessageProposeSocialFriendships::MessageProposeSocialFriendships(Callback callback, int sns_type,
                                                                 const std::string& access_token, int user_id)
    : Message(Command::ProposeSocialFriendships, std::move(callback)) {
  Param("sns_type", sns_type);
  Param("access_token", access_token);
  Param("user_id", user_id);
}

// Six plain ints follow the token, so two swapped arguments would still compile. Check a call
// against the keys below.
MessageGetSocialFriendShips::MessageGetSocialFriendShips(Callback callback, int sns_type,
                                                         const std::string& access_token, int filter_type,
                                                         int filter_value, int sort_type, int sort_value, int offset,
                                                         int limit)
    : Message(Command::GetSocialFriendShips, std::move(callback)) {
  Param("sns_type", sns_type);
  Param("access_token", access_token);
  Param("filter_type", filter_type);
  Param("filter_value", filter_value);
  Param("sort_type", sort_type);
  Param("sort_value", sort_value);
  Param("offset", offset);
  Param("limit", limit);
}

// The first sns_type goes with the access token, the second with the friend to hide or show. The
// flag is an int, not a bool, and is passed on as it is.
MessageSetDispSocialFriends::MessageSetDispSocialFriends(Callback callback, int sns_type,
                                                         const std::string& access_token, int target_sns_type,
                                                         const std::string& target_identification_num, int is_disable)
    : Message(Command::SetDispSocialFriends, std::move(callback)) {
  Param("sns_type", sns_type);
  Param("access_token", access_token);
  Param("target_sns_type", target_sns_type);
  Param("target_identification_num", target_identification_num);
  Param("is_disable", is_disable);
}

MessageGetUserSnsFriendAwards::MessageGetUserSnsFriendAwards(Callback callback)
    : Message(Command::GetUserSnsFriendAwards, std::move(callback)) {}

// The reply must hold the three friend lists, unlike that of a proposal. A missing key makes Read
// return false.
MessageCancelFriendships::MessageCancelFriendships(Callback callback, int user_id)
    : FriendListsMessage(Command::CancelFriendships, std::move(callback)) {
  Param("user_id", user_id);
}

}  // namespace Network
