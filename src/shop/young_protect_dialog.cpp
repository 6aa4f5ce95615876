/*
 * Leads through the age check one panel at a time, with mStep naming the panel on show. OnStart
 * picks the first step from the saved record, the OK handlers move forward and save what was
 * confirmed, and OnClose, which the Back key also runs, goes back or gives up. The paths end in
 * End, which hands the Result to the dialog's caller.
 */
#include "shop/young_protect_dialog.h"

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/num_select_window.h"

REGISTER_COMPONENT(YoungProtectDialog);
REGISTER_DIALOG_KIND(YoungProtect, .mask = DialogMask::Back, .canvas = "CanvasDialog");

namespace {

std::string Format(const char* key, int a, int b) { return Utility::StringFormat(TextDataManager::Change(key), a, b); }

}  // namespace

Ref<Node> DialogManager::CallYoungProtect(Dialog::Callback callback) {
  const Ref<YoungProtectDialog> dialog =
      CreateDialog<YoungProtectDialog>(CallType::YoungProtect, "Common/Shop/YoungProtectDialog");
  return StartDialog(CallType::YoungProtect, dialog, std::move(callback));
}

int YoungProtectDialog::AgeOn(int birth_year, int birth_month, int year, int month) {
  // The formula below would give -1 for a birth in the current month, which is the mark of a
  // future date, so this case is 0. Born in May 1990, a player is 2020 - 1990 - 1 = 29 in May 2020
  // and 30 in June.
  if (birth_year == year && birth_month == month) return 0;
  return year - birth_year - 1 + (birth_month < month ? 1 : 0);
}

void YoungProtectDialog::OnWake() {
  for (const Ref<Node>& panel :
       {eAgeInputDialog, eAgeConfirmDialog, eParentConfirmDialog1, eParentConfirmDialog2, eErrorDialog})
    panel->SetActive(false);
  const platform::DateTime now = GameStateManager::GetCurrentTime();
  // The same values as the pickers start with, so OK without a touch takes the current month and
  // gives age 0.
  m_ageYear = now.Year();
  m_ageMonth = now.Month();
  if (eYearSelectWin) {
    eYearSelectWin->init(eYearStart, now.Year(), now.Year());
    eYearSelectWin->mOnNumValueChange = Bind(&YoungProtectDialog::OnYearNumChange);
  }
  if (eMonthSelectWin) {
    eMonthSelectWin->init(1, 12, now.Month());
    eMonthSelectWin->mOnNumValueChange = Bind(&YoungProtectDialog::OnMonthNumChange);
  }
  if (eBirthText0) eBirthText0->SetText(Format("MSG_COMPLIANCE_AGE_BIRTH_FORMAT", m_ageYear, m_ageMonth));
}

void YoungProtectDialog::ShowPanel(const Ref<Node>& panel) {
  // The error panel is not among these: it lies over the step that caused it and is switched on
  // its own.
  for (const Ref<Node>& step : {eAgeInputDialog, eAgeConfirmDialog, eParentConfirmDialog1, eParentConfirmDialog2})
    step->SetActive(step == panel);
}

void YoungProtectDialog::End(Result result) { Finish(static_cast<int>(result)); }

// An adult, or a minor whose parent agreed, has nothing to confirm.
void YoungProtectDialog::OnStart() {
  Dialog::OnStart();
  const auto& record = SaveDataManager::Data()->mYoungProtect;
  if (record.mIsAdault || (record.mHasAgeConfirm && record.mHasParentConfirm)) return End(Result::COMPLETE);
  if (!record.mHasAgeConfirm) {
    mStep = Step::AGE_INPUT;
    return ShowPanel(eAgeInputDialog);
  }
  // The age is on record but the consent is not, so the birth is not asked for again.
  mStep = Step::PARENT_CONFIRM1;
  ShowPanel(eParentConfirmDialog1);
}

void YoungProtectDialog::OnStep() {
  OnBackKey([this] { OnClose(); });
}

void YoungProtectDialog::OnYearNumChange(int year) {
  m_ageYear = year;
  if (eBirthText0) eBirthText0->SetText(Format("MSG_COMPLIANCE_AGE_BIRTH_FORMAT", m_ageYear, m_ageMonth));
}

void YoungProtectDialog::OnMonthNumChange(int month) {
  m_ageMonth = month;
  if (eBirthText0) eBirthText0->SetText(Format("MSG_COMPLIANCE_AGE_BIRTH_FORMAT", m_ageYear, m_ageMonth));
}

void YoungProtectDialog::OnAgeInputOK() {
  const platform::DateTime now = GameStateManager::GetCurrentTime();
  m_ageNum = AgeOn(m_ageYear, m_ageMonth, now.Year(), now.Month());
  // The year picker stops at the current year but the month picker does not: in May, December of
  // this year gives -1. The step stays AGE_INPUT, so closing the error returns to the input.
  if (m_ageNum < 0) {
    if (eErrorMsg) eErrorMsg->SetText(TextDataManager::Change("MSG_COMPLIANCE_ERROR_1"));
    eErrorDialog->SetActive(true);
    m_isError = true;
    return;
  }
  ShowPanel(eAgeConfirmDialog);
  if (eBirthText1) eBirthText1->SetText(Format("MSG_COMPLIANCE_CONFIRM_AGE_BIRTH_DAY", m_ageYear, m_ageMonth));
  if (eAgeNumText) {
    eAgeNumText->SetText(
        Utility::StringFormat(TextDataManager::Change("MSG_COMPLIANCE_CONFIRM_AGE_OLD_NUM"), m_ageNum));
  }
  mStep = Step::AGE_CONFIRM;
  Sound::PlayDecideSE();
}

void YoungProtectDialog::OnAgeConfirmOK() {
  auto& record = SaveDataManager::Data()->mYoungProtect;
  // The record starts afresh, so a consent given for an earlier birth does not carry over to this
  // one.
  record = {};
  record.SetBirth(m_ageYear, m_ageMonth, m_ageNum);
  SaveDataManager::Save();
  Sound::PlayDecideSE();
  // An age equal to YOUNG_AGE already counts as adult and skips the parent.
  if (m_ageNum >= SaveData::YoungProtect::YOUNG_AGE) return End(Result::COMPLETE);
  ShowPanel(eParentConfirmDialog1);
  mStep = Step::PARENT_CONFIRM1;
}

void YoungProtectDialog::OnParentConfirmOK() {
  SaveDataManager::Data()->mYoungProtect.SetParentAgree(true);
  SaveDataManager::Save();
  Sound::PlayDecideSE();
  End(Result::COMPLETE);
}

void YoungProtectDialog::OnClose() {
  Sound::PlayDecideSE();
  if (m_isError) {
    // During the input, closing takes away just the error and keeps the dialog; at any other step
    // an error ends it.
    if (mStep != Step::AGE_INPUT) return End(Result::ERROR);
    eErrorDialog->SetActive(false);
    m_isError = false;
    return;
  }
  switch (mStep) {
    case Step::AGE_CONFIRM:
      mStep = Step::AGE_INPUT;
      return ShowPanel(eAgeInputDialog);
    case Step::PARENT_CONFIRM1:
      // Closing the first parent panel is a refusal. It is saved before the second panel shows,
      // and closing that one ends as INCOMPLETE.
      SaveDataManager::Data()->mYoungProtect.SetParentAgree(false);
      SaveDataManager::Save();
      mStep = Step::PARENT_CONFIRM2;
      return ShowPanel(eParentConfirmDialog2);
    default:
      return End(Result::INCOMPLETE);
  }
}
