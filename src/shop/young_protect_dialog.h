#pragma once

#include <string>

#include "platform/ui/forward.h"
#include "ui/dialog.h"

class NumSelectWindow;

// The age check before premium coins are bought: a birth year and month, their confirmation, and for a minor a
// parent's consent. What is confirmed is saved at once, so that it is asked once.
class YoungProtectDialog : public Dialog {
 public:
  MEMBER_ENUM(Step, AGE_INPUT = 1, AGE_CONFIRM, PARENT_CONFIRM1, PARENT_CONFIRM2);
  MEMBER_ENUM(Result, COMPLETE = 1, INCOMPLETE, ERROR);

  // Age in whole years on the given date; a birthday in the current month is not yet reached. Negative in the future.
  static int AgeOn(int birth_year, int birth_month, int year, int month);

  void OnWake() override;
  void OnStart() override;
  void OnStep() override;

  void OnYearNumChange(int year);
  void OnMonthNumChange(int month);
  void OnAgeInputOK();
  void OnAgeConfirmOK();
  void OnParentConfirmOK();
  void OnClose();

  Step mStep = Step::AGE_INPUT;
  int m_ageYear = 0;
  int m_ageMonth = 0;
  int m_ageNum = 0;
  bool m_isError = false;

 private:
  void ShowPanel(const Ref<Node>& panel);
  void End(Result result);

  Ref<NumSelectWindow> eYearSelectWin, eMonthSelectWin;
  Ref<Node> eAgeInputDialog, eAgeConfirmDialog, eParentConfirmDialog1, eParentConfirmDialog2, eErrorDialog;
  Ref<platform::Text> eBirthText0, eBirthText1, eAgeNumText, eErrorMsg;
  int eYearStart = 1920;

  COMPONENT(YoungProtectDialog,
            FIELDS(eAgeInputDialog, eAgeConfirmDialog, eParentConfirmDialog1, eParentConfirmDialog2, eErrorDialog),
            OPTIONAL(eYearSelectWin, eMonthSelectWin, eBirthText0, eBirthText1, eAgeNumText, eErrorMsg, eYearStart),
            HANDLERS(OnAgeInputOK, OnAgeConfirmOK, OnParentConfirmOK, OnClose))
};
