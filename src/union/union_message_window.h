#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace platform {
class InputField;
}

namespace UnionClient {

// The window in which a leader edits the union's message: a text with a forbidden word is refused, and an edit is
// only thrown away after asking. The caller opens it, waits for IsEnd, reads the input unless IsCancel, and closes it.
class UnionMessageWindow : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IDLE, UPDATE, NG, CONFIRM, CANCEL, TERM);

  void Open();
  void Close();
  bool IsEnd() const { return m_end; }
  bool IsCancel() const { return m_end && m_cancle; }
  const Ref<platform::InputField>& Input() const { return e_InputMessage; }
  STATE GetState() const { return m_state; }

  void OnClickUpdate();
  void OnClickClose();
  void OnInputValueChange();
  void OnEndEdit();
  void CallBackDialogCommon(int result) { m_dialog_result = result; }

  void OnEnable() override;
  void OnStep() override;

  Ref<platform::InputField> e_InputMessage;
  Ref<platform::Text> e_TitleText, e_InfoText, e_BtnUpdateText;

 private:
  void openDialog(const char* key, bool yes_no);

  std::string m_defaultComment;
  bool m_end = false;
  bool m_cancle = false;
  bool m_edit = false;
  STATE m_state = STATE::IDLE;
  int m_dialog_result = -1;

  COMPONENT(UnionMessageWindow, FIELDS(e_InputMessage), OPTIONAL(e_TitleText, e_InfoText, e_BtnUpdateText),
            HANDLERS(OnClickUpdate, OnClickClose, OnInputValueChange, OnEndEdit))
};

}  // namespace UnionClient
