/*
 * Turns a text and a callback into one call on the DialogManager. Tell and Ask use its plain
 * dialog, the two error forms its error dialog with the status code, and AskToQuit goes through
 * Ask. OnClose and OnAnswer first fit the caller's callback to the dialog's own.
 */
#include "title/title_dialogs.h"

#include <utility>

#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/app.h"
#include "ui/dialog_manager.h"

namespace TitleDialogs {
namespace {

using ButtonType = BaseDialog::ButtonType;

// An empty callback is allowed, as Tell and TellError default to one; calling it unchecked would
// throw std::bad_function_call.
Dialog::Callback OnClose(Closed closed) {
  return [closed](Ref<Dialog>, int) {
    if (closed) closed();
  };
}

// Every result other than Yes arrives as false, so callers can't tell a No from another way out.
// The callback must not be empty.
Dialog::Callback OnAnswer(Answered answered) {
  return [answered](Ref<Dialog>, int result) { answered(result == static_cast<int>(BaseDialog::Result::Yes)); };
}

}  // namespace

void Tell(const std::string& text, Closed closed) { Tell(text, std::move(closed), nullptr); }

void Tell(const std::string& text, Closed closed, std::function<void()> seen) {
  const Ref<Node> window = DialogManager::mInstance()->CallAppliDialogBase(text, ButtonType::Ok, OnClose(closed), true,
                                                                           {}, false, platform::TextAlign::Top);
  if (seen) Dialog::WhenSeen(window, std::move(seen));
}

void Ask(const std::string& text, Answered answered, ButtonType buttons, const std::string& yes_label) {
  DialogManager::mInstance()->CallAppliDialogBase(text, buttons, OnAnswer(answered), true, yes_label, false,
                                                  platform::TextAlign::Top);
}

void TellError(const std::string& text, Network::StatusCode status, Closed closed) {
  DialogManager::mInstance()->CallAppliDialogError(text, ButtonType::Ok, true, OnClose(closed), status);
}

void AskAfterError(const std::string& text, Network::StatusCode status, Answered answered) {
  DialogManager::mInstance()->CallAppliDialogError(text, ButtonType::YesNoClose, true, OnAnswer(answered), status);
}

void AskToQuit(ButtonType buttons) {
  Ask(
      Utility::StringFormat(TextDataManager::Change("MSG_COMMON_D_CLOSE"), TextDataManager::Change("MSG_TITLE_01_01")),
      [](bool yes) {
        // Without a Yes nothing happens, and the app runs on.
        if (yes) platform::App::Quit();
      },
      buttons);
}

}  // namespace TitleDialogs
