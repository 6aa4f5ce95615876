#include "social/friendship_application_process.h"

#include <string>

#include "api/status_code.h"
#include "core/other_user.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using Network::StatusCode;

std::string Named(const char* key, const OtherUser& user) {
  return Utility::StringFormat(TextDataManager::Change(key), user.club_name);
}

// The outcome of a proposal that the flow tells itself; empty for one that the standard error dialog tells.
std::string ProposeOutcome(const Network::Message& message, const OtherUser& user) {
  if (message.mIsSuccess) return Named("MSG_COMMON_D_FRIENDREQUEST02", user);
  switch (message.mStatusCode) {
    case StatusCode::ALREADY_FRIEND:
      return Named("MSG_COMMON_D_FRIENDREQUEST03_2", user);
    case StatusCode::ALREADY_INVITED:
      return Named("MSG_COMMON_D_FRIENDREQUEST08", user);
    case StatusCode::TARGET_REACHED_MAX_NUM_FRIEND:
      return TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST05");
    case StatusCode::INVITER_REACHED_MAX_NUM_FRIEND:
      return TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST04");
    default:
      return {};
  }
}

void TellThenFinish(const std::string& text, void (*finish)()) {
  DialogManager::GetInstance()->CallAppliDialogBase(text, ButtonType::Ok, [finish](Ref<Dialog>, int) { finish(); });
}

}  // namespace

bool FriendshipApplicationProcess::StartPropose(const std::shared_ptr<OtherUser>& target_user) {
  if (IsBusy() || !target_user) return false;
  s_msgPropose = nullptr;
  s_targetUser = target_user;
  s_state = State::BUSY;
  DialogManager::GetInstance()->CallAppliDialogBase(Named("MSG_COMMON_D_FRIENDREQUEST01", *target_user),
                                                    ButtonType::YesNoClose,
                                                    [](Ref<Dialog>, int result) { OnProposeAnswered(result); });
  return true;
}

void FriendshipApplicationProcess::OnProposeAnswered(int result) {
  if (result != static_cast<int>(BaseDialog::Result::Yes)) return Finish();
  // A club whose friend count the server left out cannot take more friends.
  if (!s_targetUser->friend_count)
    return TellThenFinish(TextDataManager::Change("MSG_COMMON_D_FRIENDREQUEST05"), Finish);
  Network::Send<Network::MessageProposeFriendships>(&FriendshipApplicationProcess::OnProposed, s_targetUser->user_id);
}

bool FriendshipApplicationProcess::OnProposed(Network::Message& message) {
  s_msgPropose = message.As<Network::MessageProposeFriendships>();
  const std::string outcome = ProposeOutcome(message, *s_targetUser);
  if (outcome.empty()) {
    Finish();
    return false;
  }
  TellThenFinish(outcome, Finish);
  return true;
}

bool FriendshipApplicationProcess::StartCancel(const std::shared_ptr<OtherUser>& target_user) {
  if (IsBusy() || !target_user) return false;
  s_msgCancel = nullptr;
  s_targetUser = target_user;
  s_state = State::BUSY;
  DialogManager::GetInstance()->CallAppliDialogBase(Named("MSG_FRIENDSHIP_D_FRIENDSHIPREMOVE", *target_user),
                                                    ButtonType::YesNoClose,
                                                    [](Ref<Dialog>, int result) { OnCancelAnswered(result); });
  return true;
}

void FriendshipApplicationProcess::OnCancelAnswered(int result) {
  if (result != static_cast<int>(BaseDialog::Result::Yes)) return Finish();
  Network::Send<Network::MessageCancelFriendships>(&FriendshipApplicationProcess::OnCancelled, s_targetUser->user_id);
}

// Only the success is told here; a failure has the standard error dialog.
bool FriendshipApplicationProcess::OnCancelled(Network::Message& message) {
  s_msgCancel = message.As<Network::MessageCancelFriendships>();
  if (!message.mIsSuccess) {
    Finish();
    return false;
  }
  TellThenFinish(Named("MSG_FRIENDSHIP_D_FRIENDSHIPREMOVECOMPLETION", *s_targetUser), Finish);
  return true;
}

void FriendshipApplicationProcess::Finish() { s_state = State::READY; }
