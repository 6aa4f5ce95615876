/*
 * Runs a friendship change as a chain of callbacks: Start asks the question, OnAnswered sends the
 * request, OnReplied keeps the reply and tells the outcome, and Finish frees the flow for the next
 * operation. The operation travels through the chain by value in the lambdas, while the target
 * club and the replies stay in static members. A table gives each operation its question, its
 * success text and the failures it explains itself. The state stays BUSY from the question until
 * the last dialog is closed, so a caller that polls IsBusy() sees the end only after the player
 * has read the outcome.
 */
#include "social/friendship_application_process.h"

#include <map>
#include <string>
#include <utility>

#include "api/status_code.h"
#include "core/game_hooks.h"
#include "core/other_user.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/base/clock.h"
#include "platform/base/date_time.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using Network::StatusCode;
using Operation = FriendshipApplicationProcess::Operation;

// An outcome text, and whether the club's name fills it.
struct Outcome {
  const char* key;
  // An entry that gives only a key gets true, so just the texts without a club name have to write
  // false.
  bool named = true;
};

struct OperationTexts {
  // Start fills this with the club's name in every case, so it needs no `named` flag of its own.
  const char* question;
  Outcome success;
  // The failures that the flow tells itself; every other one has the standard error dialog.
  std::map<StatusCode, Outcome> failures;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The same status can have another text in another operation: ALREADY_FRIEND gives
// FRIENDREQUEST03_2 for PROPOSE but FRIENDREQUEST03 for ACCEPT. CANCEL lists no failures, so each
// of its failures goes to the standard error dialog.
const OperationTexts& TextsOf(Operation operation) {
  static const std::map<Operation, OperationTexts> texts = {
      {Operation::PROPOSE,
       {"MSG_COMMON_D_FRIENDREQUEST01",
        {"MSG_COMMON_D_FRIENDREQUEST02"},
        {{StatusCode::ALREADY_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST03_2"}},
         {StatusCode::ALREADY_INVITED, {"MSG_COMMON_D_FRIENDREQUEST08"}},
         {StatusCode::TARGET_REACHED_MAX_NUM_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST05", false}},
         {StatusCode::INVITER_REACHED_MAX_NUM_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST04", false}}}}},
      {Operation::ACCEPT,
       {"MSG_FRIENDSHIP_D_FRIENDSHIPAPPROVAL",
        {"MSG_FRIENDSHIP_D_FRIENDSHIPSUCCESS"},
        {{StatusCode::ALREADY_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST03"}},
         {StatusCode::INCONSISTENT, {"MSG_COMMON_D_FRIENDREQUEST18"}},
         {StatusCode::TARGET_REACHED_MAX_NUM_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST14", false}},
         {StatusCode::INVITER_REACHED_MAX_NUM_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST13"}}}}},
      {Operation::DECLINE,
       {"MSG_FRIENDSHIP_D_FRIENDSHIPAPPLYREFUSE",
        {"MSG_FRIENDSHIP_D_FRIENDSHIPAPPLYREFUSECOMPLETION"},
        {{StatusCode::ALREADY_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST03"}},
         {StatusCode::INCONSISTENT, {"MSG_COMMON_D_FRIENDREQUEST10"}}}}},
      {Operation::WITHDRAW,
       {"MSG_FRIENDSHIP_D_FRIENDSHIPAPPLYCANCEL",
        {"MSG_FRIENDSHIP_D_FRIENDSHIPAPPLYCANCELCOMPLETION"},
        {{StatusCode::ALREADY_FRIEND, {"MSG_COMMON_D_FRIENDREQUEST03"}},
         {StatusCode::INCONSISTENT, {"MSG_COMMON_D_FRIENDREQUEST12"}}}}},
      {Operation::CANCEL, {"MSG_FRIENDSHIP_D_FRIENDSHIPREMOVE", {"MSG_FRIENDSHIP_D_FRIENDSHIPREMOVECOMPLETION"}, {}}},
  };
  // `at` throws for an operation without an entry, so a new Operation value needs its texts here
  // before it can be started.
  return texts.at(operation);
}

std::string Named(const char* key, const OtherUser& user) {
  return Utility::StringFormat(TextDataManager::Change(key), user.club_name);
}

std::string TextOf(const Outcome& outcome, const OtherUser& user) {
  return outcome.named ? Named(outcome.key, user) : Utility::StringFormat(TextDataManager::Change(outcome.key));
}

// The outcome that the flow tells itself; empty for one that the standard error dialog tells.
std::string OutcomeOf(Operation operation, const Network::Message& message, const OtherUser& user) {
  const OperationTexts& texts = TextsOf(operation);
  if (message.mIsSuccess) return TextOf(texts.success, user);
  // Only the failures of this operation count. TARGET_REACHED_MAX_NUM_FRIEND is found for ACCEPT,
  // for example, but not for DECLINE, which then returns an empty string.
  const auto found = texts.failures.find(message.mStatusCode);
  return found == texts.failures.end() ? std::string() : TextOf(found->second, user);
}

// The flow's questions and outcomes stand at the top of their dialog.
void Ask(const std::string& text, ButtonType buttons, Dialog::Callback callback) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, buttons, std::move(callback), true, {}, false,
                                                    platform::TextAlign::Top);
}

// The end function comes in as a pointer because Finish is private: the members can pass it, but
// this free function could not name it. The dialog's result is ignored, so the flow ends however
// the message is closed.
void TellThenFinish(const std::string& text, void (*finish)()) {
  Ask(text, ButtonType::Ok, [finish](Ref<Dialog>, int) { finish(); });
}

// The pair's chat room is named by the accepting game, after its local time on the 12-hour clock.
std::string NewRoomNumber() {
  return "dummy_friend_room_id_" + platform::DateTime::Now().ToString("yyyy/MM/dd_hh:mm:ss");
}

}  // namespace

bool FriendshipApplicationProcess::StartPropose(const std::shared_ptr<OtherUser>& target_user) {
  return Start(Operation::PROPOSE, target_user);
}
bool FriendshipApplicationProcess::StartAccept(const std::shared_ptr<OtherUser>& target_user) {
  return Start(Operation::ACCEPT, target_user);
}
bool FriendshipApplicationProcess::StartDecline(const std::shared_ptr<OtherUser>& target_user) {
  return Start(Operation::DECLINE, target_user);
}
bool FriendshipApplicationProcess::StartWithdraw(const std::shared_ptr<OtherUser>& target_user) {
  return Start(Operation::WITHDRAW, target_user);
}
bool FriendshipApplicationProcess::StartCancel(const std::shared_ptr<OtherUser>& target_user) {
  return Start(Operation::CANCEL, target_user);
}

bool FriendshipApplicationProcess::Start(Operation operation, const std::shared_ptr<OtherUser>& target_user) {
  // Both tests come before anything is changed, so a refused call leaves the running operation,
  // its target and the earlier results as they were.
  if (IsBusy() || !target_user) return false;
  // Only the result of the operation being started is cleared. If the player then answers No, its
  // getter returns null instead of an older reply, while the results of the other four kinds
  // remain.
  switch (operation) {
    case Operation::PROPOSE:
      s_msgPropose = nullptr;
      break;
    case Operation::ACCEPT:
      s_msgAccept = nullptr;
      break;
    case Operation::DECLINE:
      s_msgDecline = nullptr;
      break;
    case Operation::WITHDRAW:
      s_msgWithdraw = nullptr;
      break;
    case Operation::CANCEL:
      s_msgCancel = nullptr;
      break;
  }
  // The target is held here because the answer and the reply arrive after this call has returned,
  // when the caller may have dropped its own pointer. It must be set before the question is asked,
  // since OnAnswered and OnReplied read it without a null test.
  s_targetUser = target_user;
  s_state = State::BUSY;
  Ask(Named(TextsOf(operation).question, *target_user), ButtonType::YesNoClose,
      [operation](Ref<Dialog>, int result) { OnAnswered(operation, result); });
  return true;
}

void FriendshipApplicationProcess::OnAnswered(Operation operation, int result) {
  // No and Close end the flow alike. Nothing has been sent, so the result stays null.
  if (result != static_cast<int>(BaseDialog::Result::Yes)) return Finish();
  const int user_id = s_targetUser->user_id;
  // One callback serves all five requests. Its return value is that of OnReplied, which tells
  // whether the flow has dealt with the reply itself.
  const auto replied = [operation](Network::Message& message) { return OnReplied(operation, message); };
  switch (operation) {
    case Operation::PROPOSE:
      // A club whose friend count the server left out cannot take more friends.
      if (!s_targetUser->friend_count)
        return TellThenFinish(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST05"), Finish);
      Network::Send<Network::MessageProposeFriendships>(replied, user_id);
      break;
    case Operation::ACCEPT:
      Network::Send<Network::MessageAcceptFriendshipProposals>(replied, NewRoomNumber(), user_id);
      break;
    case Operation::DECLINE:
      Network::Send<Network::MessageDeclineFriendshipProposals>(replied, user_id);
      break;
    case Operation::WITHDRAW:
      Network::Send<Network::MessageWithdrawFriendshipProposals>(replied, user_id);
      break;
    case Operation::CANCEL:
      Network::Send<Network::MessageCancelFriendships>(replied, user_id);
      break;
  }
}

bool FriendshipApplicationProcess::OnReplied(Operation operation, Network::Message& message) {
  // The reply is kept before its success is looked at, so a getter can return a failed request
  // too, and callers have to check how it ended.
  switch (operation) {
    case Operation::PROPOSE:
      s_msgPropose = message.As<Network::MessageProposeFriendships>();
      break;
    case Operation::ACCEPT:
      s_msgAccept = message.As<Network::MessageAcceptFriendshipProposals>();
      break;
    case Operation::DECLINE:
      s_msgDecline = message.As<Network::MessageDeclineFriendshipProposals>();
      break;
    case Operation::WITHDRAW:
      s_msgWithdraw = message.As<Network::MessageWithdrawFriendshipProposals>();
      break;
    case Operation::CANCEL:
      s_msgCancel = message.As<Network::MessageCancelFriendships>();
      break;
  }
  const std::string outcome = OutcomeOf(operation, message, *s_targetUser);
  // No text of its own means a failure outside the table. The flow ends at once, as it has no
  // dialog to wait for, and false leaves the message to the standard error dialog.
  if (outcome.empty()) {
    Finish();
    return false;
  }
  TellThenFinish(outcome, Finish);
  return true;
}

// Only the state changes. The target and the replies stay, so that a caller that sees IsBusy()
// turn false can still read the result.
void FriendshipApplicationProcess::Finish() { s_state = State::READY; }

// A maintenance or another error that leads to the title or the top takes the request over, and its reply never
// comes: the flow ends, or no friendship could be changed again until the game restarts.
HOOK(GameHooks::OnErrorLeavesScreen) { FriendshipApplicationProcess::Abandon(); }
