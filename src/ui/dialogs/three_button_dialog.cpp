/*
 * Runs the dialog through the states IN, FADE_IN, NONE, OUT, FADE_OUT and DESTROY. OnStep starts
 * the fades, InAnimation and OutAnimation move the state past them, and the answer buttons count
 * only in NONE, between the two fades.
 */
#include "ui/dialogs/three_button_dialog.h"

#include "platform/scene/animator.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(ThreeButtonDialog);

void ThreeButtonDialog::Show(stThreeButtonDialogParam param) {
  // While one dialog exists, a second request is dropped and its callback is not called.
  if (!s_IsExistDialog)
    platform::Instantiate("Common/Dialog/Prefab/ThreeButtonDialog")->Get<ThreeButtonDialog>()->Init(std::move(param));
}

Ref<ThreeButtonDialog> ThreeButtonDialog::Init(stThreeButtonDialogParam param) {
  m_param = std::move(param);
  e_textInfo->SetText(m_param.info);
  e_textBtn1->SetText(m_param.btn1);
  e_textBtn2->SetText(m_param.btn2);
  e_textBtn3->SetText(m_param.btn3);
  m_waitScreenTap = m_param.tapWait;
  e_ScreenButton->SetActive(m_waitScreenTap);
  return this;
}

void ThreeButtonDialog::OnStep() {
  // A dialog that waits for a tap stays in IN, so its fade begins in a step after
  // OnButtonClickScreen.
  if (m_state == DialogState::IN && !m_waitScreenTap) e_anim->Play("FadeInAlpha");
  if (m_state == DialogState::OUT) e_anim->Play("FadeOutAlpha");
  if (m_state == DialogState::DESTROY) node()->Destroy();
}

void ThreeButtonDialog::OnButtonClick(int index) {
  // Without a callback any button closes the dialog; with one, a false answer leaves it in NONE,
  // ready for another press.
  if (m_state == DialogState::NONE && (!m_param.callback || m_param.callback(index))) m_state = DialogState::OUT;
}

void ThreeButtonDialog::OnButtonClickScreen() {
  m_waitScreenTap = false;
  e_ScreenButton->SetActive(false);
}

void ThreeButtonDialog::InAnimation() {
  if (m_state == DialogState::IN) m_state = DialogState::FADE_IN;
  if (m_state == DialogState::OUT) m_state = DialogState::FADE_OUT;
}

void ThreeButtonDialog::OutAnimation() {
  if (m_state == DialogState::FADE_IN) m_state = DialogState::NONE;
  if (m_state == DialogState::FADE_OUT) m_state = DialogState::DESTROY;
}
