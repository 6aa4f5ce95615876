/*
 * Builds the terms of use as a scrolling list of paragraphs and takes the answer. SetInit fills
 * the texts and restarts the states, which OnStep moves on by one a step from INIT through IN to
 * WAIT. Only in WAIT does the back button count as disagreeing. Either answer sets mResult before
 * the node goes off, so whoever waits for that finds the result in place.
 */
#include "title/agreement_window.h"

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "title/title_dialogs.h"
#include "ui/back_button_manager.h"

REGISTER_COMPONENT(AgreementWindow);

namespace {

std::string AboutTheGame(std::string_view key) {
  return Utility::StringFormat(TextDataManager::Change(key), TextDataManager::Change("MSG_TITLE_01_01"));
}

void SetBroken(const Ref<platform::Text>& label, const std::string& text) {
  label->SetText(TextDataManager::HyphenationString(text, label->node(), false, false));
}

}  // namespace

void AgreementWindow::SetInit() {
  eCanvas->SetActive(true);
  mState = STATE::INIT;
  mResult = RESULT::NONE;
  eTitleText->SetText(TextDataManager::Change("MSG_USERPOLICY_T_TITLE"));
  eYexText->SetText(TextDataManager::Change("MSG_USERPOLICY_B_AGREE"));
  eNoText->SetText(TextDataManager::Change("MSG_USERPOLICY_B_DISAGREE"));
  SetBroken(eDocumentText, AboutTheGame("MSG_USERPOLICY_T_TEXT"));

  UseAgreementDataManager::LoadIfEmpty();
  // Paragraphs of an earlier opening go first, or the terms would appear twice.
  eScroll->content->DestroyChildren();
  AddParagraph(TextDataManager::Change("MSG_USERPOLICY_T_INSIDETITLE"));
  for (const std::string& section : UseAgreementDataManager::GetStrList()) AddParagraph(section);
}

void AgreementWindow::AddParagraph(const std::string& text) {
  const Ref<Node> paragraph = e_TextPrefab->Clone(eScroll->content);
  paragraph->SetActive(true);
  SetBroken(paragraph->Get<platform::Text>(), text);
}

void AgreementWindow::OnEnable() { BackButtonManager::Instance()->AddList(node()); }

void AgreementWindow::OnDisable() { BackButtonManager::Instance()->DeleteList(node()); }

void AgreementWindow::OnStep() {
  if (mState == STATE::INIT) {
    mState = STATE::IN;
  } else if (mState == STATE::IN) {
    // Runs on the second step after SetInit, when the paragraphs have been in place for a full
    // step.
    eScroll->SetNormalizedY(1);
    eScroll->StopMovement();
    mState = STATE::WAIT;
  } else if (mState == STATE::WAIT) {
    BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickCancel(); });
  }
}

void AgreementWindow::OnButtonClickOk() {
  Sound::PlayDecideSE();
  mState = STATE::OUT;
  mResult = RESULT::OK;
  eScroll->content->DestroyChildren();
  eCanvas->SetActive(false);
  node()->SetActive(false);
}

void AgreementWindow::OnButtonClickCancel() {
  Sound::PlayCancelSE();
  mState = STATE::OUT;
  mResult = RESULT::CANCEL;
  // Only the canvas goes now. The node stays on until the message is closed, and STATE::OUT keeps
  // OnStep from taking the back button meanwhile.
  eCanvas->SetActive(false);
  TitleDialogs::Tell(AboutTheGame("MSG_NOTAGREE_D_001"), Bind([this] { node()->SetActive(false); }));
}
