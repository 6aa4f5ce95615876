/*
 * Builds and starts the general dialogs: messages, errors, warnings, news, bonuses, tutorials, the
 * secretary, selection and search. Each opener configures its dialog completely before
 * StartDialog, which takes over the callback and supplies the node that is returned. The message
 * and error openers share CreateDialogBase for their common defaults and then override what
 * differs, so their own setters must come after it. Shorter overloads only fill in arguments and
 * forward. Two settings, m_isClearSecretary and m_isPriorityUp, are kept in the manager instead of
 * the dialog, so a later call replaces the value of an earlier one.
 */
#include "core/sound.h"
#include "home/news_dialog.h"
#include "home/secretary_manager.h"
#include "masterdata/text_data.h"
#include "platform/base/log.h"
#include "title/simple_tutorial_dialog.h"
#include "title/special_bonus_dialog.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/result_sound_manager.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/dialogs/warning_dialog.h"

// Makes a BaseDialog with its message, buttons and labels, but does not start it; the caller adds
// its own settings and calls StartDialog. The type passed here should be the one later given to
// StartDialog, as all callers do with Base or Error.
Ref<BaseDialog> DialogManager::CreateDialogBase(CallType type, const std::string& message, ButtonType buttonType,
                                                const std::string& ok_name) {
  const Ref<BaseDialog> dialog = CreateDialog<BaseDialog>(type, e_TemplateDialogBase);
  dialog->SetMessage(message);
  dialog->SetButtonType(buttonType);
  // The input field is off by default. CallAppliDialogBaseInput sets its field up after this call,
  // and would have that undone if the order were turned round.
  dialog->SetDisableInputField();
  // One label serves two layouts: it names the OK button for Ok and OkClose, and the Yes button
  // for YesNo and YesNoClose. An empty ok_name with YesNo therefore puts the common OK text on the
  // Yes button. For other button types the label is not used.
  const std::string label = ok_name.empty() ? TextDataManager::Change("MSG_COMMON_B_OK") : ok_name;
  if (buttonType == ButtonType::Ok || buttonType == ButtonType::OkClose) dialog->SetOkButtonName(label);
  if (buttonType == ButtonType::YesNo || buttonType == ButtonType::YesNoClose) dialog->SetYesButtonName(label);
  return dialog;
}

Ref<Node> DialogManager::CallAppliDialogBase(const std::string& message, ButtonType buttonType,
                                             const OptionalText& title, Dialog::Callback callback, bool is_rich,
                                             const std::string& ok_name, bool is_tap_here, TextAlign alignment) {
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Base, message, buttonType, ok_name);
  dialog->SetRichText(is_rich);
  dialog->SetAlignment(alignment);
  dialog->SetTapHere(is_tap_here);
  dialog->SetTitle(title);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

// For callers without a title: passes on std::nullopt, which stays distinct from a title that is
// an empty string.
Ref<Node> DialogManager::CallAppliDialogBase(const std::string& message, ButtonType buttonType,
                                             Dialog::Callback callback, bool is_rich, const std::string& ok_name,
                                             bool is_tap_here, TextAlign alignment) {
  return CallAppliDialogBase(message, buttonType, std::nullopt, std::move(callback), is_rich, ok_name, is_tap_here,
                             alignment);
}

Ref<Node> DialogManager::CallAppliDialogChangeButtonBase(const std::string& message, ButtonType buttonType,
                                                         const std::string& left, const std::string& right,
                                                         Dialog::Callback callback) {
  // SystemNotSet matches neither label case in CreateDialogBase, so no default label is written.
  // The real type is set next, and then both names, which come from the caller alone.
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Base, message, ButtonType::SystemNotSet, {});
  dialog->SetButtonType(buttonType);
  dialog->SetButtonName(left, right);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogChangeButtonBase(const std::string& message, const std::string& left,
                                                         const std::string& right, Dialog::Callback callback) {
  // LeftRight is the type used when the caller names the two buttons but gives no type.
  return CallAppliDialogChangeButtonBase(message, ButtonType::LeftRight, left, right, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogBaseInput(const std::string& message, const std::string& defaultParam,
                                                  const std::string& placeHolder, ButtonType buttonType, int len,
                                                  Dialog::Callback callback) {
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Base, message, buttonType, {});
  // Unlike the plain message dialog, whose alignment the caller chooses, a dialog with an input
  // field has its text at the top.
  dialog->SetAlignment(TextAlign::Top);
  dialog->SetInputFieldParam(defaultParam, placeHolder, len);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogError(const std::string& message, ButtonType buttonType, bool isClose,
                                              Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound,
                                              const std::string& ok_name) {
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Error, message, buttonType, ok_name);
  // The sound needs both the caller's consent and a status code that ResultSoundManager accepts.
  // When is_sound is false the code is not even looked at.
  if (is_sound && ResultSoundManager::IsResultSound(statusCode)) Sound::Play(Sound::SE::ID_002);
  dialog->SetClose(isClose);
  return StartDialog(CallType::Error, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogError(const std::string& message, ButtonType buttonType,
                                              Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound,
                                              const std::string& ok_name) {
  // Callers that say nothing about closing get isClose as true.
  return CallAppliDialogError(message, buttonType, true, std::move(callback), statusCode, is_sound, ok_name);
}

Ref<Node> DialogManager::CallWarningDialog(const std::string& message, Dialog::Callback callback) {
  const Ref<WarningDialog> dialog = CreateDialog<WarningDialog>(CallType::Warning, e_TemplateDialogWarning);
  dialog->SetParameterWarning(message);
  return StartDialog(CallType::Warning, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallNewsDialog(Dialog::Callback callback) {
  const Ref<NewsDialog> dialog = CreateDialog<NewsDialog>(CallType::News, "Common/Dialog/NewsDialog");
  dialog->SetInit();
  return StartDialog(CallType::News, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSpecialBonusDialog(const LoginBonusSpecial& bonus, Dialog::Callback callback) {
  const Ref<Login::SpecialBonusDialog> dialog =
      CreateDialog<Login::SpecialBonusDialog>(CallType::SpecialBonus, "Common/Dialog/SpecialBonusDialog");
  // Only Init runs under Guard. StartDialog follows once Guard returns, without looking at how
  // Init went, so the callback is still handed over.
  platform::Guard("a special login bonus", [&] { dialog->Init(bonus); });
  return StartDialog(CallType::SpecialBonus, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSimpleTutorialDialog(SimpleTutorial::Define::SimpleTutorialGroup group,
                                                  Dialog::Callback callback) {
  const Ref<SimpleTutorialDialog> dialog =
      CreateDialog<SimpleTutorialDialog>(CallType::SimpleTutorial, "Common/Dialog/SimpleTutorial");
  dialog->Init(group);
  return StartDialog(CallType::SimpleTutorial, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSecretaryDialog(const std::string& title, const std::string& message,
                                             Dialog::Callback callback, bool is_clear, bool is_down_enable) {
  const Ref<SecretaryManager> dialog = CreateDialog<SecretaryManager>(CallType::Secretary, "Common/Dialog/Secretary");
  // SecretaryManager is told that it runs as a dialog before it receives its settings and message.
  dialog->mIsDialog = true;
  dialog->SetIsDownEnable(is_down_enable);
  dialog->SetMessage(title, message);
  // Kept in the manager, so it holds the choice of the latest call, and each call must write it,
  // false included; otherwise a true left by CallSecretaryDialogClear would carry over to the next
  // plain secretary dialog.
  m_isClearSecretary = is_clear;
  return StartDialog(CallType::Secretary, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSecretaryDialogClear(const std::string& title, const std::string& message,
                                                  Dialog::Callback callback, bool is_down_enable) {
  return CallSecretaryDialog(title, message, std::move(callback), true, is_down_enable);
}

Ref<Node> DialogManager::CallSelectDialog(const std::vector<SelectWindowDialog::DataParam>& param, int no,
                                          SelectWindowDialog::TitleType type, SelectWindowDialog::ButtonType buttonType,
                                          Dialog::Callback callback, bool is_priority_up, const OptionalText& title,
                                          const OptionalText& sub_title) {
  // Comes before any change: should this throw because the type is taken, m_isPriorityUp keeps its
  // value for the window already there and no second one is created.
  RequireFree(CallType::SelectWindow);
  m_isPriorityUp = is_priority_up;
  const Ref<SelectWindowDialog> dialog =
      CreateDialog<SelectWindowDialog>(CallType::SelectWindow, e_TemplateDialogSelectWindow);
  dialog->SetButtonType(buttonType);
  dialog->SetTitleType(type, title, sub_title);
  // `no` is a zero-based index that marks the entry chosen at the start. With three entries, 1
  // marks the second, while -1 or 3 marks none, since no index equals it. std::ssize is signed,
  // which keeps the comparison with int free of sign conversion.
  for (int i = 0; i < std::ssize(param); ++i) dialog->AddObjectParam(param[i], i == no);
  return StartDialog(CallType::SelectWindow, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallSearchDialog(const std::string& title, const std::string& message,
                                          const std::string& button_text, SearchTopClass param,
                                          Dialog::Callback callback, bool is_close_message, bool is_empty_close) {
  const Ref<SearchDialog> dialog = CreateDialog<SearchDialog>(CallType::Search, e_TemplateDialogSearchWindow);
  // `param` was taken by value and is moved into the dialog, so it must not be read after this
  // line.
  dialog->SetParam(std::move(param));
  dialog->SetTitle(title);
  dialog->SetInfoText(message);
  dialog->SetDecideButtonText(button_text);
  dialog->SetMode();
  dialog->SetIsEmptyClose(is_empty_close);
  // The close message can only be switched on here; false leaves the dialog as it was created.
  if (is_close_message) dialog->SetCloseMessage();
  return StartDialog(CallType::Search, dialog, std::move(callback));
}
