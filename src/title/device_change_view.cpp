/*
 * Moves a club to this device and reports the outcome to whoever opened the window. OK sends the
 * ID and password, and callbackMessage sorts the reply: a club goes to TakeClub, a refusal to
 * ShowRefusal. TakeClub saves the club's region and language, tells the player, reloads the texts
 * and closes the window. Most refusals leave it open for another try. Each way out runs through
 * CloseWindow, which calls the callback with m_isDeviceChanged.
 */
#include "title/device_change_view.h"

#include <utility>

#include "api/account_messages.h"
#include "api/network_define.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/language.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/device/device.h"
#include "platform/net/url.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "title/title_dialogs.h"
#include "title/transfer_texts.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(DeviceChangeView);

using Network::StatusCode;

void DeviceChangeView::OpendWindow(Callback callback) {
  m_callback = std::move(callback);
  m_isPushButton = m_isDeviceChanged = false;
  node()->SetActive(true);
  eInputFieldId->SetText("");
  eInputFieldPass->SetText("");
  // Both fields are empty now, so this turns the OK button off.
  OnInputEndCheck();
  BackButtonManager::Instance()->AddList(node());
}

void DeviceChangeView::CloseWindow() {
  BackButtonManager::Instance()->DeleteList(node());
  eInputFieldPass->SetText("");
  node()->SetActive(false);
  // Comes last, when the window is already off and out of the back button list, so the callback
  // may open something else.
  if (m_callback) m_callback(m_isDeviceChanged);
}

void DeviceChangeView::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickCancel(); });
}

void DeviceChangeView::OnInputEndCheck() {
  eButtonOk->SetInteractable(!eInputFieldId->text().empty() && !eInputFieldPass->text().empty());
}

void DeviceChangeView::OnButtonClickOK() {
  if (m_isPushButton) return;
  Sound::PlayDecideSE();
  SendTransfer(std::nullopt);
}

void DeviceChangeView::OnButtonClickCancel() {
  // Only the first cancel gets through, be it from the button or from the back button in OnStep.
  // The flag stays set until the next OpendWindow and also blocks the other buttons.
  if (std::exchange(m_isPushButton, true)) return;
  Sound::PlayCancelSE();
  CloseWindow();
}

void DeviceChangeView::OnButtonClickPasswordReset() {
  using Network::NetworkDefine;
  if (m_isPushButton) return;
  Sound::PlayDecideSE();
  NetworkDefine::GenerateOtherURL(NetworkDefine::OtherUrlDir::MIGRATE_PASSWARD_RESET, [](const std::string& url) {
    // Read when the address arrives, so the page gets the language saved at that moment.
    const int language = static_cast<int>(SaveDataManager::Data()->m_LanguageID());
    platform::Device::OpenUrl(platform::AddParameter(url, "lang", std::to_string(language)));
  });
}

// The first try sends no is_rewriting; a yes to the question in ShowRefusal sends 1. The ID and
// password are read from the fields anew on each call.
void DeviceChangeView::SendTransfer(std::optional<int> is_rewriting) {
  Network::Send<Network::MessageChangeUserTerminal>(
      Bind(&DeviceChangeView::callbackMessage), NetworkManager::mInstance()->mUUID, eInputFieldId->text(),
      eInputFieldPass->text(), GameStateManager::GetDeviceModel(), Utility::GetPushNotification(),
      GameStateManager::GetDeviceOS(), is_rewriting);
}

// True means that the reply was dealt with here. False comes only from a refusal whose status
// ShowRefusal doesn't know, and leaves it to the caller.
bool DeviceChangeView::callbackMessage(Network::Message& message) {
  const auto reply = message.As<Network::MessageChangeUserTerminal>();
  if (!reply->mIsSuccess) return ShowRefusal(*reply);
  // A success without a club can't be used and is reported as WRONG_JSON. Of several clubs only
  // the first is taken.
  if (reply->mUserList.empty()) {
    TitleDialogs::TellError(TransferTexts::WithStatus("MSG_ERROR_01", StatusCode::WRONG_JSON), StatusCode::WRONG_JSON);
  } else {
    TakeClub(*reply->mUserList.front());
  }
  return true;
}

void DeviceChangeView::TakeClub(const DivisionUser& club) {
  SaveData& save = *SaveDataManager::Data();
  const auto language = static_cast<DataBase::Language>(club.language_id);
  // Has to come before the new language is stored below, or the two would always be equal and the
  // old menu would stay.
  if (save.m_LanguageID() != language && MenuCommon::IsInstance()) MenuCommon::InstanceClear();
  save.region_id = club.region_id;
  save.m_LanguageID(language);
  save.m_OldLanguageID(DataBase::Language::Kind);
  save.m_Resolution = RegionDataManager::IsHighSpecResolution(club.region_id) ? CommonParam::RESOLUTION::HIGH_SPEC
                                                                              : CommonParam::RESOLUTION::NORMAL_SPEC;
  // Saved before the message opens, so the new settings don't depend on the player closing it.
  SaveDataManager::Save();

  m_isDeviceChanged = true;
  TitleDialogs::Tell(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_001"), Bind([this] {
                       // First, since the opener rewrites its texts.
                       if (!TextDataManager::Instance()->Load()) TextDataManager::Instance()->LocalSetup();
                       CloseWindow();
                     }));
}

bool DeviceChangeView::ShowRefusal(const Network::MessageChangeUserTerminal& reply) {
  using enum StatusCode;
  using namespace TransferTexts;
  const StatusCode status = reply.mStatusCode;
  // Returns true so that a case can show its text and end in one line. Without a closed handler
  // the window stays open behind the error.
  const auto refuse = [status](const std::string& text, TitleDialogs::Closed closed = nullptr) {
    TitleDialogs::TellError(text, status, closed);
    return true;
  };
  switch (status) {
    case TERMINAL_CHANGE_UUID_ALREADY_EXIST:
      TitleDialogs::AskAfterError(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_003") +
                                      ClubLines("MSG_CHANGEUSERTERMINALERROR_D_003_SUB", reply.mUserList, false),
                                  status, Bind([this](bool yes) {
                                    // A no sends nothing and leaves the window as it was.
                                    if (yes) SendTransfer(1);
                                  }));
      return true;
    case TERMINAL_CHANGE_USER_PASSWORD_IS_NOT_CORRECT:
    // An unknown ID and a wrong password share one text, so the player isn't told which of the two
    // failed.
    case OWNER_NOT_FOUND:
      return refuse(WithStatus("MSG_CHANGEUSERTERMINALERROR_D_013", status));
    case TERMINAL_CHANGE_USER_BANNED:
      return refuse(MovedTooRecently(reply.mTerminalChangedAt));
    case TERMINAL_CHANGE_USER_PASSWORD_BANNED:
      return refuse(PasswordBanned(reply.mPasswordBannedAt));
    case TERMINAL_CHANGE_BLACKLIST:
      // The one refusal that also closes the window, once its message has been closed.
      return refuse(WithStatus("MSG_ERROR_94", status), Bind(&DeviceChangeView::CloseWindow));
    case TERMINAL_CHANGE_LIMIT_INVITATION:
      return refuse(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_011"));
    case TERMINAL_CHANGE_PASSWORD_ERROR_COUNT:
      return refuse(TooManyWrongPasswords(reply.mTerminalChangedAt));
    case PUBLISHER_NOT_MATCH:
      return refuse(WithStatus("MSG_CHANGEUSERTERMINALERROR_D_012", status));
    case TERMINAL_CHANGE_LIMIT_UUID:
      return refuse(DeviceLimit(reply.mTerminalChangedAt));
    default:
      return false;
  }
}
