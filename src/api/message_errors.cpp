// What a request does when it fails: resends, a new log-in, error dialogs and where they lead.

#include <algorithm>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/error_rules.h"
#include "api/login_bonus_records.h"
#include "api/message.h"
#include "api/network_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace Network {
namespace {

using SceneName = SceneChanger::SceneName;

// These get a dialog at the first time-out or loss of network instead of a silent resend. Other
// transport errors do not consult the list, so there even these commands are resent silently.
constexpr Command kAskBeforeResending[] = {
    Command::GetURLRedirect, Command::GetIpCountry, Command::GetApplicationStatus, Command::GetMasterVersions,
    Command::Login,          Command::GetUserList,  Command::ChangeUserTerminal,   Command::SaveUserActiveDivision};

// Both ends are included, so the test rests on the numeric order of StatusCode. DispatchFailure
// checks the time-out and the missing network before it, because those two have handling of their
// own.
bool IsTransportError(StatusCode status) {
  return status >= StatusCode::CLIENT_UNKNOWN_ERROR && status <= StatusCode::CLIENT_NETWORK_ERROR_CODE;
}

// Any answer counts as the one button, so that the back key cannot leave a request pending.
void OpenDialog(const std::string& text, bool is_close, const std::function<void()>& on_answer, StatusCode status,
                bool is_sound = true, const std::string& button = {}) {
  // It runs a copy, because the way back to the title closes all dialogs and so frees their callbacks.
  const auto answer = [on_answer](Ref<Dialog>, int) { std::function<void()>{on_answer}(); };
  DialogManager::mInstance()->CallAppliDialogError(text, BaseDialog::ButtonType::Ok, is_close, answer, status, is_sound,
                                                   button);
}

// The hook runs first, while the failed screen still stands. The last hook runs after the change
// to the top menu has been asked for.
void ErrorDialogCallbackReturnTopMenu() {
  GameHooks::OnErrorLeavesScreen::Run();
  if (FaderGame::IsInstance()) FaderGame::Instance()->FadeStart(Fader::Type::FADE_IN, Fader::DEFAULT_FADE_TIME, false);
  SceneChanger::Instance()->DeleteScene(SceneName::CUP);
  SceneChanger::Instance()->SceneChange(SceneName::TOP, true);
  GameHooks::OnErrorToTopMenu::Run();
}

void ErrorDialogCallbackReturnUnionCupUserMenu() {
  if (FaderGame::IsInstance()) FaderGame::Instance()->node()->Destroy();
  GameHooks::OnErrorLeavesScreen::Run();
  SceneChanger::Instance()->SceneChange(SceneName::UNION_CUP_USER_MENU, true);
}

void ErrorDialogCallbackGoToStore() { platform::Device::OpenUrl(GameStateManager::mUpdateLocation); }

}  // namespace

// True when a resend, a log-in or a dialog has taken the request over.
bool Message::DispatchFailure(StatusCode status) {
  // Signing up is never given up: its dialog goes on offering a resend, whatever the count of
  // dialogs.
  const bool is_endless = mCommand == Command::SignUp;
  if (status == StatusCode::CLIENT_NETWORK_TIMEOUT) {
    // A purchase that timed out is neither resent nor asked about here; false leaves the failure
    // to the caller.
    if (mCommand == Command::PurchaseMoneyAppstore) return false;
    timeoutProc(is_endless);
  } else if (status == StatusCode::DISABLE_NETWORK) {
    disableNetworkProc(is_endless);
  } else if (IsTransportError(status)) {
    networkManagerErrorProc(status, is_endless);
  } else if (!ErrorRule::IsSystemError(status)) {
    // Not a system error, so the caller deals with it as an ordinary failed reply.
    return false;
  } else if (status != StatusCode::SESSION_ERROR || !StartReLogin()) {
    // A session error gets here only once StartReLogin has refused another log-in. The status must
    // be stored first, since ShowErrorDialog picks its rule from mStatusCode.
    mStatusCode = status;
    ShowErrorDialog();
  }
  return true;
}

void Message::timeoutProc(bool is_endless) {
  if (isTimeoutAutoRetryApi() && RetrySilently(m_timeoutRetryCount)) return;
  AskForRetry(m_timeoutRetryCount, is_endless, TextDataManager::Change("MSG_TIMEOUT_D_AGAIN"),
              StatusCode::CLIENT_NETWORK_TIMEOUT, "MSG_TIMEOUT_D_GIVEUP");
}

void Message::disableNetworkProc(bool is_endless) {
  if (isTimeoutAutoRetryApi() && RetrySilently(m_disableNetworkRetryCount)) return;
  AskForRetry(m_disableNetworkRetryCount, is_endless, TextDataManager::Change("MSG_NORECEPTION_D_AGAIN"),
              StatusCode::SUCCESS, "MSG_NORECEPTION_D_GIVEUP");
}

// The dialog's text is the no-reception message joined with a line that gives the numeric status,
// as the player sees no other sign of which error it was.
void Message::networkManagerErrorProc(StatusCode status_code, bool is_endless) {
  if (RetrySilently(m_networkManagerRetryCount)) return;
  const std::string text = Utility::StringFormat(
      TextDataManager::Change("MSG_COMMON_TEXTMERGE_NEWLINE"), TextDataManager::Change("MSG_NORECEPTION_D_AGAIN"),
      Utility::StringFormat(TextDataManager::Change("MSG_ERROR_CODE"), static_cast<int>(status_code)));
  AskForRetry(m_networkManagerRetryCount, is_endless, text, StatusCode::SUCCESS, "MSG_NORECEPTION_D_GIVEUP");
}

bool Message::isTimeoutAutoRetryApi() const { return std::ranges::count(kAskBeforeResending, mCommand) == 0; }

// Counts before it compares: with a retry_count of 2, the first two failures resend and the third
// returns false. Without save data or a region there is no silent resend, and the count stays as
// it was.
bool Message::RetrySilently(RetryCount& count) {
  const auto save = SaveDataManager::Data();
  const auto region = save ? RegionDataManager::Get(save->region_id) : nullptr;
  if (!region || ++count.automatic > region->retry_count) return false;
  Send();
  return true;
}

// Counts before it compares here too: with API_MANUAL_RETRY_MAX at 3, the first two dialogs offer
// a resend and the third gives up. Together with a retry_count of 2, one kind of failure that
// keeps repeating takes 9 attempts, three before each dialog.
void Message::AskForRetry(RetryCount& count, bool is_endless, const std::string& retry_text, StatusCode shown_status,
                          const char* give_up_key) {
  const std::shared_ptr<Message> self = shared_from_this();
  if (++count.manual < GameConstantDataManager::Get("API_MANUAL_RETRY_MAX")->intValue || is_endless) {
    // `count` is a member of this request, so the reference holds only because `self` keeps the
    // request alive until the answer. Clearing `automatic` grants a new round of silent resends,
    // while `manual` stays, or the dialogs would never reach their limit.
    const auto retry = [self, &count] {
      count.automatic = 0;
      self->m_isResendAsked = true;
      self->Send();
    };
    OpenDialog(retry_text, true, retry, shown_status, true, TextDataManager::Change("MSG_COMMON_B_RETRY"));
  } else {
    OpenDialog(TextDataManager::Change(give_up_key), true, [self] { self->errorToTitle(); }, StatusCode::SUCCESS);
  }
}

// Without a starting count the log-ins are numbered 0, 1 and 2, and the next session error makes
// it 3 and returns false. A count given to the constructor is continued instead, which leaves
// fewer log-ins.
bool Message::StartReLogin() {
  m_sessionReLoginCount = m_sessionReLoginCount ? *m_sessionReLoginCount + 1 : 0;
  if (*m_sessionReLoginCount >= MAX_RELOGIN_COUNT) return false;
  Network::Send<MessageLogin>(
      [self = shared_from_this()](Message& login) { return self->CallbackReLoginMessage(login); },
      m_sessionReLoginCount);
  return true;
}

// A failed log-in returns false, which asks for the log-in's own error dialog, and the waiting
// request is not sent again.
bool Message::CallbackReLoginMessage(Message& message) {
  if (!message.mIsSuccess) return false;
  const std::shared_ptr<MessageLogin> login = message.As<MessageLogin>();
  const LoginBonusAll& bonus = *login->mLoginBonusAll;
  // The player is in the middle of something else, so a bonus that came with this log-in is held
  // rather than shown. A record with none of the four is not passed on.
  if (bonus.mNormal || bonus.mSpecial || bonus.mComeback || bonus.mContinue) {
    GameStateManager::HoldLoginBonus(login->mLoginBonusAll);
  }
  // The new session has to be in place before Send, or the request would go out again under the
  // one just refused.
  NetworkManager::mInstance()->StartSession(login->mSessionId);
  GameStateManager::mWebsocketJwt = login->mJwt;
  Send();
  return true;
}

// A rule without a follow-up leaves mStatusCallback at its earlier value rather than clearing it.
void Message::checkCallbackStatus() {
  const ErrorRule rule = ErrorRule::For(mStatusCode, mCommand, mSquadCame, mUserData.get());
  if (rule.follow_up != StatusCallback::NON) mStatusCallback = rule.follow_up;
}

// A rule without a text shows no dialog, so its follow-up does not run, though mStatusCallback may
// already name it.
void Message::ShowErrorDialog() {
  checkCallbackStatus();
  const ErrorRule rule = ErrorRule::For(mStatusCode, mCommand, mSquadCame, mUserData.get());
  if (!rule.text_key) return;
  // A client that is too old can do nothing but go to the store, so that dialog stays.
  const bool is_close = rule.follow_up != StatusCallback::GO_TO_STORE;
  // The rule is captured by value, so the button leads where the rule pointed when the dialog
  // opened, even if the request's status changes meanwhile.
  OpenDialog(
      rule.Text(mStatusCode), is_close, [self = shared_from_this(), rule] { self->RunFollowUp(rule.follow_up); },
      mStatusCode, rule.is_sound);
}

bool Message::CallCallbackErrorDialog() { return m_callbackErrorDialog && m_callbackErrorDialog(*this, mStatusCode); }

// The screen's hook is asked first, and true from it skips the follow-up. NON and NORMAL lead
// nowhere: the dialog just closes.
void Message::RunFollowUp(StatusCallback follow_up) {
  if (CallCallbackErrorDialog()) return;
  switch (follow_up) {
    case StatusCallback::RETURN_TITLE:
      return errorToTitle();
    case StatusCallback::GO_TO_STORE:
      return ErrorDialogCallbackGoToStore();
    case StatusCallback::RETURN_TOP_MENU:
      return ErrorDialogCallbackReturnTopMenu();
    case StatusCallback::UNION_CUP_USER_MENU:
      return ErrorDialogCallbackReturnUnionCupUserMenu();
    case StatusCallback::NON:
    case StatusCallback::NORMAL:
      return;
  }
}

// Maintenance is judged by the request's own mStatusCode, not by the status its dialog was opened
// with, which is SUCCESS when retries are given up.
void Message::errorToTitle() const {
  const bool is_maintenance = mStatusCode == StatusCode::MAINTENANCE;
  GameHooks::OnErrorLeavesScreen::Run();
  GameHooks::OnErrorToTitle::Run();
  DialogManager::mInstance()->AllClose();

  // Already at the title there is no scene to change, so one hook takes the place of GotoTitle and
  // the hook after it.
  if (SceneChanger::Instance()->GetNowScene() == SceneName::TITLE)
    return GameHooks::OnErrorAtTitle::Run(is_maintenance);
  GameStateManager::GotoTitle(false, is_maintenance);
  GameHooks::OnErrorLeftForTitle::Run();
}

}  // namespace Network
