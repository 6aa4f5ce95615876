/*
 * Keeps one password window behind a static reference and carries a typed password from the field
 * to the server. OnClickOk checks the text locally and sends it only when inputCheck finds no
 * fault. The reply comes to callbackMessage, which closes the window on success and otherwise
 * mostly leaves it open, with the text still in the field for another try. Opening puts the node
 * on the back button list, and both Close and DeleteInstance take it off again.
 */
#include "title/pass_setting.h"

#include <algorithm>
#include <string>
#include <utility>

#include "api/account_messages.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "title/title_dialogs.h"
#include "title/transfer_texts.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(PassSetting);

using Network::StatusCode;

void PassSetting::CreateInstance() {
  if (!m_instance) m_instance = platform::Instantiate(PREFAB_NAME)->Get<PassSetting>();
}

Ref<PassSetting> PassSetting::Instance() {
  CreateInstance();
  return m_instance;
}

// The static reference is emptied before the node is destroyed, so the next Instance() builds a
// new window instead of returning the dead one. Without a window this does nothing.
void PassSetting::DeleteInstance() {
  if (!m_instance) return;
  BackButtonManager::Instance()->DeleteList(m_instance->node());
  std::exchange(m_instance, nullptr)->node()->Destroy();
}

StatusCode PassSetting::inputCheck(std::string_view password) {
  const auto count = [&](char first, char last) {
    return std::ranges::count_if(password, [=](char letter) { return letter >= first && letter <= last; });
  };
  const auto lower = count('a', 'z');
  const auto upper = count('A', 'Z');
  const auto digits = count('0', '9');
  // Foreign characters are judged before the length: "abc-1" counts 3 small letters and 1 digit, 4
  // of 5 characters, so it gets the format fault although it is also too short. An empty password
  // passes this line, 0 against 0, and fails on the length.
  if (lower + upper + digits != std::ssize(password)) return StatusCode::USER_PASSWORD_FORMAT_ERROR;
  if (password.size() < 8 || password.size() > 16) return StatusCode::TERMINAL_CHANGE_USER_PASSWORD_NOT_SET;
  return lower > 0 && upper > 0 && digits > 0 ? StatusCode::SUCCESS : StatusCode::USER_PASSWORD_FORMAT_ERROR;
}

// The ID is written at every opening, since the window can outlive a session.
void PassSetting::OnEnable() {
  const auto user = GameStateManager::mUserData.mValue();
  e_IdText->SetText(
      user ? Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_USERNUMBER"), user->invitation_id) : "");
  BackButtonManager::Instance()->AddList(node());
}

void PassSetting::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickClose(); });
}

void PassSetting::OnClickOk() {
  if (const StatusCode fault = inputCheck(e_InputField->text()); fault != StatusCode::SUCCESS) {
    const bool is_length = fault == StatusCode::TERMINAL_CHANGE_USER_PASSWORD_NOT_SET;
    return TitleDialogs::TellError(
        TransferTexts::WithStatus(is_length ? "MSG_ERC_D_CHECK06" : "MSG_ERC_D_CHECK07", fault), fault);
  }
  Network::Send<Network::MessageSaveUserPassword>(Bind(&PassSetting::callbackMessage), e_InputField->text());
  Sound::PlayDecideSE();
}

void PassSetting::OnClickClose() {
  Close();
  Sound::PlayCancelSE();
}

void PassSetting::Close() {
  e_InputField->SetText("");
  node()->SetActive(false);
  BackButtonManager::Instance()->DeleteList(node());
}

bool PassSetting::callbackMessage(Network::Message& message) {
  const StatusCode status = message.mStatusCode;
  if (message.mIsSuccess) {
    // Close empties the field, so the stars have to be made first, one for each character of the
    // password.
    const std::string stars(e_InputField->text().size(), '*');
    Close();
    TitleDialogs::Tell(Utility::StringFormat(TextDataManager::Change("MSG_ERC_D_CHECK08"), stars));
  } else if (status == StatusCode::USER_PASSWORD_FORMAT_ERROR) {
    TitleDialogs::TellError(TransferTexts::WithStatus("MSG_ERC_D_CHECK07", status), status);
  } else if (status == StatusCode::TERMINAL_CHANGE_USER_BANNED) {
    TitleDialogs::Tell(
        TransferTexts::MovedTooRecently(message.As<Network::MessageSaveUserPassword>()->mTerminalChangedAt, false));
  } else if (status == StatusCode::TERMINAL_CHANGE_BLACKLIST) {
    TitleDialogs::TellError(TransferTexts::WithStatus("MSG_ERROR_94", status), status, Bind([this] {
                              Close();
                              GameStateManager::GotoTitle();
                            }));
  } else {
    // Reached only by a failure that has no branch above; the window stays open.
    return false;
  }
  return true;
}

HOOK(GameHooks::OnErrorLeftForTitle) {
  if (PassSetting::IsInstance()) PassSetting::DeleteInstance();
}
