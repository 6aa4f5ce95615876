/*
 * Moves a linked club to this device in one coroutine, in which each step leaves its result in
 * m_outcome and the next step goes on only from GoOn. The Facebook path asks the player, logs in,
 * lets the server check the move, and then shows the club list before it binds. The Apple path
 * binds at once with its own token and needs the club list only if the server's answer raised a
 * question. Transfer closes either path by telling the player of a final Cancelled or Failed.
 */
#include "title/sns_device_change.h"

#include <algorithm>
#include <optional>

#include "api/account_messages.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "title/transfer_texts.h"
#include "ui/back_button_manager.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SNSDeviceChange);

using Network::StatusCode;
using enum Network::StatusCode;
using TransferTexts::ClubLines;
using TransferTexts::WithStatus;

namespace {

// Request takes this as its is_known test, so a status listed here silences the standard error
// dialog. ShowRefusal therefore needs a question or a text for each entry; without one the player
// would see no reason, just the closing failure text.
bool HasOwnDialog(StatusCode status) {
  static constexpr StatusCode kRefusals[] = {
      SOCIAL_LOGIN_UNKNOWN_ERROR,         SOCIAL_LOGIN_DISABLED,
      TERMINAL_CHANGE_UUID_ALREADY_EXIST, SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED,
      TERMINAL_CHANGE_USER_BANNED,        TERMINAL_CHANGE_LIMIT_INVITATION,
      TERMINAL_CHANGE_LIMIT_UUID,         TERMINAL_CHANGE_UUID_IS_EQUAL};
  return std::ranges::count(kRefusals, status);
}

// Only the check without binding turns an already registered account into a question. In a binding
// request the same status is left to the standard dialog.
bool HasOwnDialogWhenChecking(StatusCode status) {
  return HasOwnDialog(status) || status == SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST;
}

// Empty for a refusal that the standard dialog explains.
std::string RefusalText(StatusCode status, const std::string& changed_at) {
  switch (status) {
    case SOCIAL_LOGIN_UNKNOWN_ERROR:
      return WithStatus("MSG_SNS_DCHANGE_D_07", status);
    case SOCIAL_LOGIN_DISABLED:
      return WithStatus("MSG_CHANGEUSERTERMINALERROR_D_002", status);
    case SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED:
      return WithStatus("MSG_SNS_DCHANGE_D_03", status);
    case TERMINAL_CHANGE_USER_BANNED:
      return TransferTexts::MovedTooRecently(changed_at);
    case TERMINAL_CHANGE_LIMIT_INVITATION:
      return TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_011");
    case TERMINAL_CHANGE_LIMIT_UUID:
      return TransferTexts::DeviceLimit(changed_at);
    case TERMINAL_CHANGE_UUID_IS_EQUAL:
      return WithStatus("MSG_SNS_DCHANGE_D_05", status);
    default:
      return {};
  }
}

}  // namespace

void SNSDeviceChange::SnsDeviceChangeStart(SnsChangeType type) {
  // Run has the same guard, but by then the node would have been added to the back button list a
  // second time.
  if (IsRunning()) return;
  // It swallows the back key.
  BackButtonManager::Instance()->AddList(node());
  Run(Transfer(type));
}

// Pairs with the AddList in SnsDeviceChangeStart. RunMasked calls it once the transfer has ended,
// whatever the outcome.
void SNSDeviceChange::OnFinished() { BackButtonManager::Instance()->DeleteList(node()); }

Task SNSDeviceChange::Transfer(SnsChangeType type) {
  co_await (type == SnsChangeType::APPLE ? TransferByApple() : TransferByFacebook());
  // The standard error dialog is not awaited by the steps themselves, so the closing text waits
  // here until it is gone.
  co_await platform::While([] { return DialogManager::mInstance()->IsExistErrorDialog(); });
  if (m_outcome == Outcome::Cancelled) co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_02"));
  if (m_outcome == Outcome::Failed) co_await Tell(TextDataManager::Change("MSG_SNS_DCHANGE_D_06"));
}

Task SNSDeviceChange::TransferByFacebook() {
  co_await Confirm(TextDataManager::Change("MSG_SNS_DCHANGE_D_01"));
  if (m_outcome != Outcome::GoOn) co_return;
  LoginResult login{};
  co_await FacebookLogin(&login);
  if (login != LoginResult::LoggedIn) {
    // Both outcomes end the transfer; they differ in the closing text that Transfer picks.
    m_outcome = login == LoginResult::Cancelled ? Outcome::Cancelled : Outcome::Failed;
    co_return;
  }

  std::string token;
  co_await RefreshToken(&token);
  // This round only checks. Success, or a Yes to the question that a refusal raised, leaves GoOn,
  // and ConfirmAndBind then does the real move.
  co_await Move(kFacebook, token, false);
  co_await ConfirmAndBind(false);
}

// A club-list question that was answered Yes leads here, on the Apple path too: the club list always comes through
// the Facebook account.
Task SNSDeviceChange::ConfirmAndBind(bool after_binding) {
  // A binding Move normally ends as Done or Failed and so ends the loop. It leaves GoOn only when
  // the server reports TERMINAL_CHANGE_UUID_ALREADY_EXIST and the player answers Yes; then the
  // clubs are listed again before the next try.
  while (m_outcome == Outcome::GoOn) {
    co_await ConfirmClubs(after_binding);
    if (m_outcome != Outcome::GoOn) break;
    std::string token;
    // Fetched anew, since the player may have left the question open for any length of time. An
    // empty token makes Move end as Failed.
    co_await RefreshToken(&token);
    co_await Move(kFacebook, token, true);
    after_binding = true;
  }
}

Task SNSDeviceChange::TransferByApple() {
  co_await Confirm(TextDataManager::Change("MSG_SNS_DCHANGE_D_08"));
  if (m_outcome != Outcome::GoOn) co_return;
  std::string token;
  co_await AppleLogin(&token);
  co_await Move(kApple, token, true);
  // Does nothing after Done, Cancelled or Failed, because the loop tests m_outcome first. A
  // binding request has already been sent here, hence true.
  co_await ConfirmAndBind(true);
}

Task SNSDeviceChange::Confirm(std::string text) {
  bool yes = false;
  co_await Ask(text, &yes);
  m_outcome = yes ? Outcome::GoOn : Outcome::Cancelled;
}

// Without `binding` it only asks whether the club could be moved.
Task SNSDeviceChange::Move(int sns_type, std::string token, bool binding) {
  // Failed is the starting point, so an empty token or a refusal that nothing below handles needs
  // no branch of its own.
  m_outcome = Outcome::Failed;
  if (token.empty()) co_return;
  Reply reply;
  // The last two arguments carry the mode: a check sends 0 and no value, a binding request sends 1
  // and 1.
  co_await Request(&reply, binding ? HasOwnDialog : HasOwnDialogWhenChecking, NetworkManager::mInstance()->mUUID,
                   sns_type, token, GameStateManager::GetDeviceModel(), Utility::GetPushNotification(),
                   GameStateManager::GetDeviceOS(), binding ? 1 : 0, binding ? std::optional(1) : std::nullopt);
  if (reply->mIsSuccess) {
    if (binding) co_await Tell(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_001"));
    m_outcome = binding ? Outcome::Done : Outcome::GoOn;
  } else if (!binding || HasOwnDialog(reply->mStatusCode)) {
    // A status without a text of its own passes through ShowRefusal without a dialog and stays
    // Failed.
    co_await ShowRefusal(reply);
  }
}

Task SNSDeviceChange::ShowRefusal(Reply reply) {
  const StatusCode status = reply->mStatusCode;
  // These two refusals are questions to the player. Yes sets GoOn, which takes both callers on to
  // the club list.
  if (status == TERMINAL_CHANGE_UUID_ALREADY_EXIST || status == SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST) {
    const std::string question = status == TERMINAL_CHANGE_UUID_ALREADY_EXIST
                                     ? TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_003") +
                                           ClubLines("MSG_CHANGEUSERTERMINALERROR_D_003_SUB", reply->mUserList, true)
                                     : TextDataManager::Change("MSG_SNS_DCHANGE_D_01");
    bool yes = false;
    co_await AskAfterError(question, status, &yes);
    m_outcome = yes ? Outcome::GoOn : Outcome::Cancelled;
  } else if (const std::string text = RefusalText(status, reply->mTerminalChangedAt); !text.empty()) {
    co_await TellError(text, status);
    // Done keeps Transfer from adding its failure text to this one. The other refusals told here
    // stay Failed and are followed by it.
    if (status == SOCIAL_LOGIN_UNKNOWN_ERROR) m_outcome = Outcome::Done;
  }
}

// Once a binding request has been sent, an account that is already registered is no longer asked about.
Task SNSDeviceChange::ConfirmClubs(bool after_binding) {
  std::shared_ptr<Network::MessageSocialUserInfo> reply;
  // Yes to the question sends the request again with a new token; No ends the loop.
  for (bool again = true; again;) {
    m_outcome = Outcome::Failed;
    std::string token;
    co_await RefreshToken(&token);
    if (token.empty()) co_return;
    // Claims each failure, so no standard dialog appears and the branches below decide what is
    // told.
    co_await Request(&reply, [](StatusCode) { return true; }, kFacebook, token);
    if (reply->mStatusCode != TERMINAL_CHANGE_UUID_ALREADY_EXIST &&
        (after_binding || reply->mStatusCode != SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST)) {
      break;
    }
    co_await AskAfterError(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_003"), reply->mStatusCode, &again);
    // Stands if the answer was No, since no branch below matches the two statuses that lead here.
    // After a Yes the next round overwrites it.
    m_outcome = Outcome::Cancelled;
  }

  const StatusCode status = reply->mStatusCode;
  if (reply->mIsSuccess) {
    // Confirm replaces the outcome: GoOn lets ConfirmAndBind send the binding request, Cancelled
    // stops it.
    co_await Confirm(TextDataManager::Change("MSG_SNS_DCHANGE_D_02") + "\n" +
                     ClubLines("MSG_SNS_DCHANGE_D_02_SUB", reply->mUserList, true));
  } else if (status == SOCIAL_LOGIN_UNKNOWN_ERROR || status == SOCIAL_LOGIN_SNS_IDENTIFICATION_UNREGISTERED) {
    co_await TellError(WithStatus("MSG_SNS_DCHANGE_D_07", status), status);
    m_outcome = Outcome::Done;
  } else if (status == SOCIAL_LOGIN_DISABLED || status == TERMINAL_CHANGE_LIMIT_INVITATION) {
    // Neither of these two texts uses the date of the last change, so an empty one will do.
    co_await TellError(RefusalText(status, ""), status);
  } else if (status == PUBLISHER_NOT_MATCH) {
    co_await TellError(WithStatus("MSG_CHANGEUSERTERMINALERROR_D_012", status), status);
  }
}
