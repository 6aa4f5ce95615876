/*
 * Button handlers and the dialog callback only record a state or a result, and OnStep acts on it
 * at a later call. An update passes the word check to reach TERM, or lands in NG until the notice
 * is answered. A close goes straight to TERM when nothing was edited, otherwise through CONFIRM
 * and CANCEL. TERM raises the end flag that the caller polls.
 */
#include "union/union_message_window.h"

#include "core/game_common_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui/back_button_manager.h"
#include "union/union_screen_support.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionClient::UnionMessageWindow);

namespace UnionClient {

void UnionMessageWindow::Open() {
  // Taken before the node is shown, because OnClickClose compares the input with it. The caller
  // has to fill the input before Open; a text set afterwards would count as an edit.
  m_defaultComment = e_InputMessage->text();
  m_edit = false;
  BackButtonManager::Instance()->AddList(node());
  node()->SetActive(true);
}

void UnionMessageWindow::Close() {
  BackButtonManager::Instance()->DeleteList(node());
  node()->SetActive(false);
}

void UnionMessageWindow::OnEnable() {
  if (e_TitleText) e_TitleText->SetText(TextDataManager::Change("MSG_GUILD_T_MESSAGECHANGETITLE"));
  if (e_InfoText) e_InfoText->SetText(TextDataManager::Change("MSG_GUILD_T_GUILDMESSAGEGUID"));
  if (e_BtnUpdateText) e_BtnUpdateText->SetText(TextDataManager::Change("MSG_GUILD_B_RENEW"));
  GameCommonManager::FollowTextRules(*e_InputMessage, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  // A finished run leaves the state at TERM with m_end set; without this reset a caller polling
  // IsEnd would see the reopened window as already done.
  m_state = STATE::IDLE;
  m_end = m_cancle = m_edit = false;
}

void UnionMessageWindow::OnClickUpdate() {
  Sound::PlayDecideSE();
  m_state = STATE::UPDATE;
}

void UnionMessageWindow::OnClickClose() {
  // The back button lands here too, so a press while a dialog waits for its answer does nothing.
  if (m_state != STATE::IDLE) return;
  Sound::PlayCancelSE();
  // m_edit stays set when the text is typed back to its old form, so that case is asked about as
  // well.
  if (e_InputMessage->text() != m_defaultComment || m_edit) {
    m_state = STATE::CONFIRM;
    return;
  }
  m_cancle = true;
  m_state = STATE::TERM;
}

void UnionMessageWindow::OnInputValueChange() {
  ApplyUnionInput(e_InputMessage, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  m_edit = true;
}

void UnionMessageWindow::OnEndEdit() {
  ApplyUnionInput(e_InputMessage, UnionUtility::UNION_COMMENT_BYTE_LIMIT);
  e_InputMessage->MoveCaretToStart();
}

void UnionMessageWindow::openDialog(const char* key, bool yes_no) {
  // Drops the previous answer first: a leftover Ok or Yes would otherwise settle NG or CANCEL
  // before the user has answered this dialog.
  m_dialog_result = -1;
  UnionMessageDialog(TextDataManager::Change(key),
                     yes_no ? BaseDialog::ButtonType::YesNoClose : BaseDialog::ButtonType::Ok,
                     Bind([this](int result) { CallBackDialogCommon(result); }));
}

void UnionMessageWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
  switch (m_state) {
    case STATE::IDLE:
      m_end = m_cancle = false;
      break;
    case STATE::UPDATE:
      if (UnionUtility::CheckUnionCommentText(e_InputMessage->text()) != UnionUtility::TextCheckResult::OK) {
        openDialog("MSG_COMMON_D_NGWORD", false);
        m_state = STATE::NG;
      } else {
        m_state = STATE::TERM;
      }
      break;
    case STATE::NG:
      if (m_dialog_result == static_cast<int>(BaseDialog::Result::Ok)) m_state = STATE::IDLE;
      break;
    case STATE::CONFIRM:
      // CONFIRM lasts a single step so that the dialog opens once; CANCEL then does the waiting.
      openDialog("MSG_COMMON_D_WINDOWCLOSE", true);
      m_state = STATE::CANCEL;
      break;
    case STATE::CANCEL:
      if (m_dialog_result == static_cast<int>(BaseDialog::Result::No) ||
          m_dialog_result == static_cast<int>(BaseDialog::Result::Close)) {
        m_state = STATE::IDLE;
      } else if (m_dialog_result == static_cast<int>(BaseDialog::Result::Yes)) {
        m_cancle = true;
        m_state = STATE::TERM;
      }
      break;
    case STATE::TERM:
      m_end = true;
      break;
  }
}

}  // namespace UnionClient
