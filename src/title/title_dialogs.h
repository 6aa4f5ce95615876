#pragma once

#include <functional>
#include <string>

#include "api/status_code.h"
#include "ui/base_dialog.h"

// The few shapes of message that the title, the registration and the account transfer show. Texts come translated.
namespace TitleDialogs {

using Closed = std::function<void()>;
using Answered = std::function<void(bool yes)>;

void Tell(const std::string& text, Closed closed = nullptr);
// The same, and `seen` runs once the message has been in sight, or as it goes unseen.
void Tell(const std::string& text, Closed closed, std::function<void()> seen);
void Ask(const std::string& text, Answered answered,
         BaseDialog::ButtonType buttons = BaseDialog::ButtonType::YesNoClose, const std::string& yes_label = {});
void TellError(const std::string& text, Network::StatusCode status, Closed closed = nullptr);
void AskAfterError(const std::string& text, Network::StatusCode status, Answered answered);
void AskToQuit(BaseDialog::ButtonType buttons);

}  // namespace TitleDialogs
