#include "ui/dialogs/warning_dialog.h"

#include "core/sound.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(WarningDialog);

void WarningDialog::SetParameterWarning(const std::string& message) {
  m_result = Result::NONE;
  e_warningText->SetText(message);
  e_scrollRect->SetNormalizedY(1);
}

void WarningDialog::setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

void WarningDialog::OnStep() {
  OnBackKey([this] { OnClickButtonClose(); });
}

void WarningDialog::Press(Result result) {
  if (m_result != Result::NONE) return;
  result == Result::YES ? Sound::PlayDecideSE() : Sound::PlayCancelSE();
  setResult(result);
}
