/*
 * Shows a scrollable message and finishes with the first answer pressed. The button handlers and
 * the back key, which counts as close, all go through Press, and setResult passes the answer on to
 * Finish.
 */
#include "ui/dialogs/warning_dialog.h"

#include "core/sound.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/scroll_utility.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(WarningDialog);
REGISTER_DIALOG_KIND(Warning, .mask = DialogMask::Error, .canvas = "CanvasError");

void WarningDialog::SetParameterWarning(const std::string& message) {
  // Press accepts an answer only while the result is NONE.
  m_result = Result::NONE;
  e_warningText->SetText(message);
  e_scrollRect->SetNormalizedY(1);
}

void WarningDialog::OnStart() {
  Dialog::OnStart();
  // The layout's height is the most the message takes; a line or two needs less.
  FitListHeight(*e_scrollRect, e_scrollRect->node()->size().y);
}

void WarningDialog::setResult(Result result) { Finish(static_cast<int>(m_result = result)); }

void WarningDialog::OnStep() {
  OnBackKey([this] { OnClickButtonClose(); });
}

void WarningDialog::Press(Result result) {
  // A press after the answer is dropped, so neither the sound nor Finish comes a second time.
  if (m_result != Result::NONE) return;
  result == Result::YES ? Sound::PlayDecideSE() : Sound::PlayCancelSE();
  setResult(result);
}

Ref<Node> DialogManager::CallWarningDialog(const std::string& message, Dialog::Callback callback) {
  const Ref<WarningDialog> dialog = CreateDialog<WarningDialog>(CallType::Warning, "Common/Dialog/WarningDialog");
  dialog->SetParameterWarning(message);
  return StartDialog(CallType::Warning, dialog, std::move(callback));
}
