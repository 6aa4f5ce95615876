/*
 * Declares a dialog that reports yes, cancel or close to its opener as the number of its Result.
 */
#pragma once

#include <string>

#include "ui/dialog.h"

// Asks before the player leaves something behind.
class WarningDialog : public Dialog {
 public:
  // NONE marks a dialog that has no answer yet.
  enum class Result { NONE = -1, CLOSE, YES, CANCEL, KIND };

  void SetParameterWarning(const std::string& message);
  // Finishes at once, without the guard and the sound of Press.
  void setResult(Result result);
  void OnStart() override;
  void OnStep() override;

 private:
  void OnClickButtonYes() { Press(Result::YES); }
  void OnClickButtonCancel() { Press(Result::CANCEL); }
  void OnClickButtonClose() { Press(Result::CLOSE); }
  void Press(Result result);

  Ref<platform::Text> e_warningText;
  Ref<platform::ScrollView> e_scrollRect;
  Result m_result = Result::NONE;

  COMPONENT(WarningDialog, FIELDS(e_warningText, e_scrollRect),
            HANDLERS(OnClickButtonYes, OnClickButtonCancel, OnClickButtonClose))
};
