#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// A message with three answers, outside the dialog manager. Only one exists at a time.
class ThreeButtonDialog : public platform::Component {
 public:
  // Given the button (0 to 2, or -1 for cancel), says whether the dialog closes.
  using ButtonClickCallback = std::function<bool(int index)>;
  struct stThreeButtonDialogParam {
    std::string title, info, btn1, btn2, btn3;
    bool tapWait = false;  // It appears only after a tap on the screen.
    ButtonClickCallback callback;
  };

  static bool IsExistDialog() { return s_IsExistDialog; }
  static void Show(stThreeButtonDialogParam param);
  Ref<ThreeButtonDialog> Init(stThreeButtonDialogParam param);

  void OnWake() override { s_IsExistDialog = true; }
  void OnStep() override;
  void OnDestroy() override { s_IsExistDialog = false; }

 private:
  enum class DialogState { IN, FADE_IN, OUT, FADE_OUT, NONE, DESTROY };

  void OnButtonClick(int index);
  void OnButtonClickCancel() { OnButtonClick(-1); }
  void OnButtonClickScreen();
  void InAnimation();
  void OutAnimation();

  static inline bool s_IsExistDialog = false;

  Ref<platform::Animator> e_anim;
  Ref<Node> e_ScreenButton;
  Ref<platform::Text> e_textInfo, e_textBtn1, e_textBtn2, e_textBtn3;
  DialogState m_state = DialogState::IN;
  stThreeButtonDialogParam m_param;
  bool m_waitScreenTap = false;

  COMPONENT(ThreeButtonDialog, FIELDS(e_anim, e_ScreenButton, e_textInfo, e_textBtn1, e_textBtn2, e_textBtn3),
            HANDLERS(OnButtonClick, OnButtonClickCancel, OnButtonClickScreen, InAnimation, OutAnimation))
};
