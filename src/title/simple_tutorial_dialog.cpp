/*
 * Shows the pages of one group in order and finishes with OK on the last. Init loads the rows and
 * draws page 0, initPage redraws everything from m_pageNum, and the buttons and the back key
 * either raise that number or finish the dialog. Each ending goes through setResult, where only
 * the first one counts.
 */
#include "title/simple_tutorial_dialog.h"

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SimpleTutorialDialog);
REGISTER_DIALOG_KIND(SimpleTutorial, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

void SimpleTutorialDialog::Init(SimpleTutorial::Define::SimpleTutorialGroup group) {
  m_result = Result::NONE;
  e_nextButton->node()->SetActive(false);
  e_nextButtonText->SetText(TextDataManager::Change("MSG_COMMON_B_NEXT"));
  e_okButton->node()->SetActive(true);
  e_okButtonText->SetText(TextDataManager::Change("MSG_COMMON_B_OK"));
  m_pageNum = 0;
  SimpleTutorialsDataManager::LoadIfEmpty();
  m_simpleTutorialsDataList = SimpleTutorialsDataManager::GetSimpleTutorialsDataGroup(group);
  // An empty group draws nothing here; Enter closes the dialog with NONE instead.
  if (!m_simpleTutorialsDataList.empty()) initPage();
}

// Needs no open dialog, so it loads the table itself. The result is null for an empty group or a
// missing first row.
std::shared_ptr<platform::Texture> SimpleTutorialDialog::FirstPicture(
    SimpleTutorial::Define::SimpleTutorialGroup group) {
  SimpleTutorialsDataManager::LoadIfEmpty();
  const SimpleTutorialsDataManager::Rows pages = SimpleTutorialsDataManager::GetSimpleTutorialsDataGroup(group);
  return pages.empty() || !pages.front() ? nullptr : pages.front()->LoadIcon();
}

void SimpleTutorialDialog::initPage() {
  if (m_pageNum < 0 || m_pageNum >= std::ssize(m_simpleTutorialsDataList) || !m_simpleTutorialsDataList[m_pageNum]) {
    return close();
  }
  const SimpleTutorialsData& page = *m_simpleTutorialsDataList[m_pageNum];
  e_nextButton->node()->SetActive(!IsLastPage());
  e_okButton->node()->SetActive(IsLastPage());
  // Hidden first, so that a page without a picture doesn't go on showing the one before it.
  e_simpleTutorialImage->node()->SetActive(false);
  if (const auto picture = page.LoadIcon()) {
    e_simpleTutorialImage->texture = picture;
    e_simpleTutorialImage->node()->SetActive(true);
  }
  e_simpleTutorialText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_SIMPLETUTORIAL_T_TEXT"), page.text));
  // The index counts from 0 and the shown number from 1: index 1 of 3 pages gives 2 and 3.
  e_pageText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_SIMPLETUTORIAL_T_PAGE"), m_pageNum + 1,
                                            std::ssize(m_simpleTutorialsDataList)));
}

void SimpleTutorialDialog::Enter() {
  Dialog::Enter();
  if (m_simpleTutorialsDataList.empty()) close();
}

void SimpleTutorialDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 place = node()->local_position();
  node()->SetLocalPosition({0, 0, place.z});
}

void SimpleTutorialDialog::OnStep() {
  OnBackKey([this] { nextPage(); });
}

void SimpleTutorialDialog::OnClickButtonNext() {
  if (m_result != Result::NONE) return;
  if (!IsLastPage()) ++m_pageNum;
  initPage();
  Sound::PlayDecideSE();
}

void SimpleTutorialDialog::OnClickButtonOK() {
  if (m_result != Result::NONE) return;
  Sound::PlayDecideSE();
  setResult(Result::OK);
}

// With 3 pages, indexes 0 and 1 lead to Next, and index 2 leads to OK because 2 + 1 >= 3.
void SimpleTutorialDialog::nextPage() { IsLastPage() ? OnClickButtonOK() : OnClickButtonNext(); }

void SimpleTutorialDialog::setResult(Result result) {
  // close() finishes with NONE, the value m_result also has while the dialog is open, so m_result
  // can't show that it has ended. m_finished can, and it keeps Finish from being called twice.
  if (m_finished) return;
  m_finished = true;
  m_result = result;
  Finish(static_cast<int>(result));
}

Ref<Node> DialogManager::CallSimpleTutorialDialog(SimpleTutorial::Define::SimpleTutorialGroup group,
                                                  Dialog::Callback callback) {
  const Ref<SimpleTutorialDialog> dialog =
      CreateDialog<SimpleTutorialDialog>(CallType::SimpleTutorial, "Common/Dialog/SimpleTutorial");
  // Init goes before StartDialog, since Enter closes a dialog whose page list is still empty.
  dialog->Init(group);
  return StartDialog(CallType::SimpleTutorial, dialog, std::move(callback));
}
