// The one flow through which the club asks another club for a friendship: a question, the request, and a message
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
  // False, doing nothing, while another request is under way.
  static bool StartPropose(const std::shared_ptr<OtherUser>& target_user);
  static bool StartCancel(const std::shared_ptr<OtherUser>& target_user);
  // The finished request of the last proposal or cancellation; null when nothing was sent.
  static std::shared_ptr<Network::MessageProposeFriendships> GetResultPropose() { return s_msgPropose; }
  static std::shared_ptr<Network::MessageCancelFriendships> GetResultCancel() { return s_msgCancel; }

 private:
  static void OnProposeAnswered(int result);
  static bool OnProposed(Network::Message& message);
  static void OnCancelAnswered(int result);
  static bool OnCancelled(Network::Message& message);
  static void Finish();

  static inline State s_state = State::READY;
  static inline std::shared_ptr<OtherUser> s_targetUser;
  static inline std::shared_ptr<Network::MessageProposeFriendships> s_msgPropose;
  static inline std::shared_ptr<Network::MessageCancelFriendships> s_msgCancel;
};
