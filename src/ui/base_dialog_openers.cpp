/*
 * Opens message dialogs, both ordinary ones and errors. CreateDialogBase builds a dialog and
 * applies what they share, the opener then adds its own settings, and StartDialog takes the dialog
 * last, together with the callback. The CallType used to create a dialog is given again to start
 * it. The shorter overloads only fill in an argument and forward.
 */
#include "core/sound.h"
#include "masterdata/text_data.h"
#include "ui/base_dialog.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/result_sound_manager.h"

// Ordinary and error dialogs have masks and canvases of their own.
REGISTER_DIALOG_KIND(Base, .mask = DialogMask::Appli, .canvas = "CanvasDialog");
REGISTER_DIALOG_KIND(Error, .mask = DialogMask::Error, .canvas = "CanvasError");

// The dialog returned is set up but not started; the caller has to pass it to StartDialog.
Ref<BaseDialog> DialogManager::CreateDialogBase(CallType type, const std::string& message, ButtonType buttonType,
                                                const std::string& ok_name) {
  const Ref<BaseDialog> dialog = CreateDialog<BaseDialog>(type, "Common/Dialog/BaseDialog");
  dialog->SetMessage(message);
  dialog->SetButtonType(buttonType);
  // Hidden for all of them at first; CallAppliDialogBaseInput switches the field on again
  // afterwards.
  dialog->SetDisableInputField();
  // Without a name, the common OK text goes on the OK button, and also on the Yes button of YesNo
  // and YesNoClose. Other types get no label here.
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
  // Called for false too, which hides the mark and lets the left and the close button be pressed.
  dialog->SetTapHere(is_tap_here);
  dialog->SetTitle(title);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogBase(const std::string& message, ButtonType buttonType,
                                             Dialog::Callback callback, bool is_rich, const std::string& ok_name,
                                             bool is_tap_here, TextAlign alignment) {
  // Passing no title hides the title bar.
  return CallAppliDialogBase(message, buttonType, std::nullopt, std::move(callback), is_rich, ok_name, is_tap_here,
                             alignment);
}

Ref<Node> DialogManager::CallAppliDialogChangeButtonBase(const std::string& message, ButtonType buttonType,
                                                         const std::string& left, const std::string& right,
                                                         Dialog::Callback callback) {
  // SystemNotSet keeps CreateDialogBase from labelling OK or Yes; the caller's type follows on the
  // next line.
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Base, message, ButtonType::SystemNotSet, {});
  dialog->SetButtonType(buttonType);
  dialog->SetButtonName(left, right);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogChangeButtonBase(const std::string& message, const std::string& left,
                                                         const std::string& right, Dialog::Callback callback) {
  // LeftRight has neither Close nor No, so the back key gives no answer here and the player has to
  // press a button.
  return CallAppliDialogChangeButtonBase(message, ButtonType::LeftRight, left, right, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogBaseInput(const std::string& message, const std::string& defaultParam,
                                                  const std::string& placeHolder, ButtonType buttonType, int len,
                                                  Dialog::Callback callback) {
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Base, message, buttonType, {});
  dialog->SetAlignment(TextAlign::Top);
  // Has to come after CreateDialogBase, which hides the field. The length counts two for each
  // UTF-16 unit, so 20 lets 10 units through.
  dialog->SetInputFieldParam(defaultParam, placeHolder, len);
  return StartDialog(CallType::Base, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogError(const std::string& message, ButtonType buttonType, bool isClose,
                                              Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound,
                                              const std::string& ok_name) {
  const Ref<BaseDialog> dialog = CreateDialogBase(CallType::Error, message, buttonType, ok_name);
  // The sound needs both the caller's is_sound and a status code that ResultSoundManager accepts.
  if (is_sound && ResultSoundManager::IsResultSound(statusCode)) Sound::Play(Sound::SE::ID_002);
  dialog->SetClose(isClose);
  return StartDialog(CallType::Error, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallAppliDialogError(const std::string& message, ButtonType buttonType,
                                              Dialog::Callback callback, Network::StatusCode statusCode, bool is_sound,
                                              const std::string& ok_name) {
  // isClose is fixed to true here; a caller that needs false has to use the longer overload.
  return CallAppliDialogError(message, buttonType, true, std::move(callback), statusCode, is_sound, ok_name);
}
