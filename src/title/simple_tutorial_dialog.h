#pragma once

#include <memory>
#include <vector>

#include "masterdata/tables/tutorial_tables.h"
#include "ui/dialog.h"

// The pages of one short guide, a picture and a text each; they only move forward.
class SimpleTutorialDialog : public Dialog {
 public:
  enum class Result { NONE = -1, OK, KIND };

  void Init(SimpleTutorial::Define::SimpleTutorialGroup group);
  // The picture of the guide's first page, for a screen that opens it as it comes to name ahead.
  static std::shared_ptr<platform::Texture> FirstPicture(SimpleTutorial::Define::SimpleTutorialGroup group);
  void Enter() override;
  void OnStart() override;
  void OnStep() override;

  void OnClickButtonNext();
  void OnClickButtonOK();
  // The back key's action: the next page, or OK on the last.
  void nextPage();
  void close() { setResult(Result::NONE); }
  void setResult(Result result);
  int PageNum() const { return m_pageNum; }

 private:
  void initPage();
  bool IsLastPage() const { return m_pageNum + 1 >= std::ssize(m_simpleTutorialsDataList); }

  Ref<platform::Button> e_nextButton;
  Ref<platform::Text> e_nextButtonText;
  Ref<platform::Button> e_okButton;
  Ref<platform::Text> e_okButtonText;
  Ref<platform::RawImage> e_simpleTutorialImage;
  Ref<platform::Text> e_simpleTutorialText;
  Ref<platform::Text> e_pageText;
  Result m_result = Result::NONE;
  SimpleTutorialsDataManager::Rows m_simpleTutorialsDataList;
  int m_pageNum = 0;
  bool m_finished = false;

  COMPONENT(SimpleTutorialDialog,
            FIELDS(e_nextButton, e_nextButtonText, e_okButton, e_okButtonText, e_simpleTutorialImage,
                   e_simpleTutorialText, e_pageText),
            HANDLERS(OnClickButtonNext, OnClickButtonOK))
};
