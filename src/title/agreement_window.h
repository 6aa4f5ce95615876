/*
 * Declares the window that shows the terms and keeps the answer; SetInit has to run before each
 * showing, as it clears the last result and fills the texts.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// The terms of use. Its result stands once it has switched itself off.
class AgreementWindow : public platform::Component {
 public:
  enum class RESULT { NONE, OK, CANCEL };

  void SetInit();

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

  // Stays NONE until one of the two buttons, or the back button, gives an answer.
  RESULT mResult = RESULT::NONE;

 private:
  // In OUT, OnStep does nothing more until SetInit goes back to INIT.
  enum class STATE { INIT, IN, WAIT, OUT };

  void AddParagraph(const std::string& text);
  void OnButtonClickOk();
  void OnButtonClickCancel();

  Ref<platform::ScrollView> eScroll;
  Ref<platform::Text> eTitleText, eDocumentText, eYexText, eNoText;
  Ref<Node> eCanvas, e_TextPrefab;
  STATE mState = STATE::INIT;

  COMPONENT(AgreementWindow, FIELDS(eScroll, eTitleText, eDocumentText, eCanvas, eYexText, eNoText, e_TextPrefab),
            HANDLERS(OnButtonClickOk, OnButtonClickCancel))
};
