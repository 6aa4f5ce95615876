/*
 * Links the player to a Facebook or Apple account in a coroutine that SnsLogin starts, one at a
 * time. Both paths fetch a token and send it through Override, and Conclude turns the status of
 * the reply into a message and, when the link stands, a call of OnLinked. SNSConnector adds the
 * screen's side: the masks, the buttons and the lamps.
 */
#include "title/sns_connector.h"

#include "api/account_messages.h"
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "title/transfer_texts.h"

REGISTER_COMPONENT(SNSConnector);

using Network::MessageSocialLogin;
using Network::StatusCode;

namespace {

// Apart from SUCCESS, these are the statuses that Conclude answers, so the two must change
// together.
bool HasOwnDialog(StatusCode status) {
  return status == StatusCode::SOCIAL_LOGIN_ALREADY_LOGINED || status == StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR ||
         status == StatusCode::SOCIAL_LOGIN_DISABLED;
}

// The account that is already taken belongs only to the first Facebook request, which answers it
// with a question. Conclude has no branch for it, so Override passes the narrower list.
bool HasOwnDialogAtFirst(StatusCode status) {
  return HasOwnDialog(status) || status == StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST;
}

}  // namespace

void SnsLink::SnsLogin(SnsCooperationType type) {
  // A press while a link is still running is dropped, without even a sound.
  if (IsRunning()) return;
  Sound::PlayDecideSE();
  Run(type == SnsCooperationType::APPLE ? LinkApple() : LinkFacebook());
}

// The first request only asks whether the account is free; the second, with a fresh token, makes the link.
Task SnsLink::LinkFacebook() {
  LoginResult login{};
  co_await FacebookLogin(&login);
  if (login == LoginResult::Cancelled) co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_02"));
  // Only a cancelled login is told here; any other result but LoggedIn ends the link with no
  // message from this function.
  if (login != LoginResult::LoggedIn) co_return;

  std::string token;
  co_await RefreshToken(&token);
  if (token.empty()) co_return co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_06"));
  std::shared_ptr<MessageSocialLogin> reply;
  co_await Request(&reply, HasOwnDialogAtFirst, kFacebook, token);
  if (reply->mStatusCode == StatusCode::SOCIAL_LOGIN_SNS_IDENTIFICATION_NUM_ALREADY_EXIST) {
    bool take_over = false;
    co_await Ask(TextDataManager::Change("MSG_SNSLINK_D_05"), &take_over);
    if (!take_over) co_return co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_02"));
  } else if (!reply->mIsSuccess) {
    // This can still end as linked, because Conclude treats SOCIAL_LOGIN_ALREADY_LOGINED like
    // SUCCESS.
    co_return co_await Conclude(SnsCooperationType::FACEBOOK, reply->mStatusCode);
  }

  co_await RefreshToken(&token);
  if (token.empty()) co_return co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_06"));
  co_await Override(SnsCooperationType::FACEBOOK, token);
}

// Unlike the Facebook path, this one sends no asking request first. An empty token gets the same
// text as a cancelled Facebook login.
Task SnsLink::LinkApple() {
  std::string token;
  co_await AppleLogin(&token);
  if (token.empty()) co_return co_await Tell(TextDataManager::Change("MSG_SNSLINK_D_02"));
  co_await Override(SnsCooperationType::APPLE, token);
}

Task SnsLink::Override(SnsCooperationType type, std::string token) {
  std::shared_ptr<MessageSocialLogin> reply;
  co_await Request(&reply, HasOwnDialog, type == SnsCooperationType::APPLE ? kApple : kFacebook, token, 1);
  co_await Conclude(type, reply->mStatusCode);
}

Task SnsLink::Conclude(SnsCooperationType type, StatusCode status) {
  if (status == StatusCode::SUCCESS || status == StatusCode::SOCIAL_LOGIN_ALREADY_LOGINED) {
    // OnLinked waits for this message to finish, so the lamp lights only afterwards.
    co_await Tell(TextDataManager::Change(SuccessKey()));
    OnLinked(type);
  } else if (status == StatusCode::SOCIAL_LOGIN_UNKNOWN_ERROR) {
    co_await TellError(TransferTexts::WithStatus("MSG_SNSLINK_D_03", status), status);
  } else if (status == StatusCode::SOCIAL_LOGIN_DISABLED) {
    co_await TellError(TransferTexts::WithStatus("MSG_CHANGEUSERTERMINALERROR_D_002", status), status);
  }
}

// This edition does not offer the second provider.
void SNSConnector::OnWake() {
  SnsLink::OnWake();
  if (e_ButtonApple) e_ButtonApple->node()->SetActive(false);
  if (e_LampApple) e_LampApple->node()->SetActive(false);
}

void SNSConnector::ShowMask(bool shown) {
  if (e_BgBlack) e_BgBlack->SetActive(shown);
  if (e_TopMask) e_TopMask->SetActive(shown);
}

void SNSConnector::OnLinked(SnsCooperationType type) {
  // The lamp is tested because a layout may leave it out, as OnWake and ShowMask also allow for.
  if (const auto lamp = type == SnsCooperationType::APPLE ? e_LampApple : e_LampFacebook) lamp->SetOn(true);
}
