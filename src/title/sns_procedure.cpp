/*
 * Provides the steps from which the social procedures are built, as coroutines that wait by
 * polling a manager or a shared answer. Run wraps a procedure in RunMasked, which keeps the mask
 * up around it and calls OnFinished at the end. The dialog helpers all go through AwaitDialog,
 * which lowers the mask while the player is being asked.
 */
#include "title/sns_procedure.h"

#include <optional>

#include "core/sound.h"
#include "platform/device/identity_sign_in.h"
#include "services/facebook_manager.h"

using TitleDialogs::Answered;

void SnsProcedure::OnWake() { FacebookManager::Instance()->FBMInit(); }

void SnsProcedure::Run(Task procedure) {
  if (!IsRunning()) m_procedure = StartTask(RunMasked(std::move(procedure)));
}

Task SnsProcedure::RunMasked(Task procedure) {
  ShowMask(true);
  co_await std::move(procedure);
  // The mask comes down first, since OnFinished may destroy this object, as SNSNext does.
  ShowMask(false);
  OnFinished();
}

Task SnsProcedure::FacebookLogin(LoginResult* result) {
  // Drops an earlier session, so that the checks below speak of this log-in.
  FacebookManager::Instance()->FBMLogout();
  FacebookManager::Instance()->FBMLogin({"public_profile"});
  co_await platform::Until([] { return FacebookManager::Instance()->FBMLoginFinishCheck(); });
  // Despite its name, the error check is true for a log-in that succeeded.
  if (FacebookManager::Instance()->FBMLoginErrorCheck()) {
    *result = LoginResult::LoggedIn;
  } else if (FacebookManager::Instance()->FBMLoginCancelCheck()) {
    *result = LoginResult::Cancelled;
    Sound::PlayCancelSE();
  } else {
    *result = LoginResult::Failed;
  }
}

Task SnsProcedure::RefreshToken(std::string* token) {
  FacebookManager::Instance()->FBMAccessTokenRefresh();
  co_await platform::Until([] { return FacebookManager::Instance()->FBMAccessTokenRefreshCheck(); });
  *token = FacebookManager::Instance()->FBMLoginCheck() ? FacebookManager::Instance()->FBMAccessTokenRefreshGet() : "";
}

Task SnsProcedure::AppleLogin(std::string* token) {
  // The callback holds its own share, so it can still write after this task is gone. An error
  // becomes an empty token.
  const auto answer = std::make_shared<std::optional<std::string>>();
  platform::SignInWithDeviceIdentity([answer](const std::string& error, const std::string& identity_token) {
    *answer = error.empty() ? identity_token : "";
  });
  co_await platform::Until([&] { return answer->has_value(); });
  *token = **answer;
}

Task SnsProcedure::AwaitDialog(std::function<void(Answered)> open, bool* yes) {
  // Shared, since the dialog can outlive this task.
  const auto answer = std::make_shared<std::optional<bool>>();
  ShowMask(false);
  // The wait ends with the first answer, so each opener has to call answered when its dialog
  // closes.
  open([answer](bool is_yes) { *answer = is_yes; });
  co_await platform::Until([&] { return answer->has_value(); });
  ShowMask(true);
  if (yes) *yes = **answer;
}

Task SnsProcedure::Tell(std::string text) {
  // The false merely ends the wait; with a null yes it is never read.
  return AwaitDialog([text](Answered answered) { TitleDialogs::Tell(text, [answered] { answered(false); }); }, nullptr);
}

Task SnsProcedure::Ask(std::string text, bool* yes) {
  return AwaitDialog([text](Answered answered) { TitleDialogs::Ask(text, answered); }, yes);
}

Task SnsProcedure::TellError(std::string text, Network::StatusCode status) {
  return AwaitDialog([=](Answered answered) { TitleDialogs::TellError(text, status, [answered] { answered(false); }); },
                     nullptr);
}

Task SnsProcedure::AskAfterError(std::string text, Network::StatusCode status, bool* yes) {
  return AwaitDialog([=](Answered answered) { TitleDialogs::AskAfterError(text, status, answered); }, yes);
}
