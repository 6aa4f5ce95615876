// The one flow through which the club changes a friendship with another club: a question, the request, and a message
// with its outcome. One runs at a time; callers start it and poll `IsBusy`.
#pragma once

#include <memory>

#include "platform/base/enum.h"

#include "social/friend_messages.h"

struct OtherUser;

class FriendshipApplicationProcess {
 public:
  MEMBER_ENUM(State, READY, BUSY);

  static bool IsBusy() { return s_state == State::BUSY; }
  // Each is false, doing nothing, while another operation is under way.
  static bool StartPropose(const std::shared_ptr<OtherUser>& target_user);
  static bool StartAccept(const std::shared_ptr<OtherUser>& target_user);
  static bool StartDecline(const std::shared_ptr<OtherUser>& target_user);
  static bool StartWithdraw(const std::shared_ptr<OtherUser>& target_user);
  static bool StartCancel(const std::shared_ptr<OtherUser>& target_user);
  // The finished request of the last operation of each kind; null when nothing was sent.
  static std::shared_ptr<Network::MessageProposeFriendships> GetResultPropose() { return s_msgPropose; }
  static std::shared_ptr<Network::MessageAcceptFriendshipProposals> GetResultAccept() { return s_msgAccept; }
  static std::shared_ptr<Network::MessageDeclineFriendshipProposals> GetResultDecline() { return s_msgDecline; }
  static std::shared_ptr<Network::MessageWithdrawFriendshipProposals> GetResultWithdraw() { return s_msgWithdraw; }
  static std::shared_ptr<Network::MessageCancelFriendships> GetResultCancel() { return s_msgCancel; }

  enum class Operation { PROPOSE, ACCEPT, DECLINE, WITHDRAW, CANCEL };

  // Ends an operation whose reply will never come: an error that leaves the screen took the request over.
  static void Abandon() { Finish(); }

 private:
  static bool Start(Operation operation, const std::shared_ptr<OtherUser>& target_user);
  static void OnAnswered(Operation operation, int result);
  static bool OnReplied(Operation operation, Network::Message& message);
  static void Finish();

  static inline State s_state = State::READY;
  static inline std::shared_ptr<OtherUser> s_targetUser;
  static inline std::shared_ptr<Network::MessageProposeFriendships> s_msgPropose;
  static inline std::shared_ptr<Network::MessageAcceptFriendshipProposals> s_msgAccept;
  static inline std::shared_ptr<Network::MessageDeclineFriendshipProposals> s_msgDecline;
  static inline std::shared_ptr<Network::MessageWithdrawFriendshipProposals> s_msgWithdraw;
  static inline std::shared_ptr<Network::MessageCancelFriendships> s_msgCancel;
};
