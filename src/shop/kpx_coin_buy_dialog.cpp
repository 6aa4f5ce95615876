/*
 * Builds the window that confirms a finished coin purchase and takes it to its close. The dialog
 * manager's call creates it, fills in the three purchase texts and the bonus items, and only then
 * starts it. OnStart writes the fixed labels and sets the state to In. An accepted press of OK
 * stores the result and sets the state to Out, and OnStep hands both values to the shared stepping
 * code.
 */
#include "shop/kpx_coin_buy_dialog.h"

#include <stdexcept>

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/render/text_layout.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(KpxCoinBuyDialog);
REGISTER_DIALOG_KIND(KpxCoinBuy, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

Ref<Node> DialogManager::CallKpxCoinBuyDialog(const std::string& name, const std::string& kpx_coin_num,
                                              const std::string& free_coin_num, Dialog::Callback callback,
                                              const std::string& bonus_items) {
  const Ref<KpxCoinBuyDialog> dialog =
      CreateDialog<KpxCoinBuyDialog>(CallType::KpxCoinBuy, "Common/Shop/KpxCoinBuyDialog");
  dialog->SetMessage(name, kpx_coin_num, free_coin_num);
  // Set before the dialog is started, because OnStart picks the note under the coins by whether
  // this string is empty.
  dialog->m_bonusItems = bonus_items;
  return StartDialog(CallType::KpxCoinBuy, dialog, std::move(callback));
}

void KpxCoinBuyDialog::SetMessage(const std::optional<std::string>& text, const std::optional<std::string>& kpx_coin,
                                  const std::optional<std::string>& free_coin) {
  // Only a missing value stops the update, and it does so before the first text is touched, so the
  // window can't show a mix of two purchases. An empty string counts as given.
  if (!text || !kpx_coin || !free_coin) return;
  const auto format = [](const char* key, const std::string& value) {
    return Utility::StringFormat(TextDataManager::Change(key), value);
  };
  if (e_Text) e_Text->SetText(format("MSG_MONEY_D_BUYCOMPLETE", platform::KeptWhole(*text)));
  if (e_KpxNumText) e_KpxNumText->SetText(format("MSG_SHOP_T_PURCHASE6_KPXCOIN", *kpx_coin));
  if (e_FreeNumText) e_FreeNumText->SetText(format("MSG_SHOP_T_PURCHASE6_KPXCOIN", *free_coin));
}

void KpxCoinBuyDialog::SetButtonType(BUTTON_TYPE type) {
  m_buttonType = type;
  // SystemNotSet, the field's first value, hides the button, so UpdateButtonType hides it too
  // until a type has been set.
  if (e_ButtonOk) e_ButtonOk->SetActive(type == BUTTON_TYPE::Ok);
}

Ref<Node> KpxCoinBuyDialog::GetButton(RESULT id) const {
  // The button is an optional part of the layout, so even this answer can be null.
  if (id == RESULT::Ok) return e_ButtonOk;
  throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(id)));
}

void KpxCoinBuyDialog::SetResult(RESULT result) {
  m_result = result;
  state = STATUS::Out;
}

void KpxCoinBuyDialog::OnButtonClickOk() {
  // Normal is the one state that takes a press. SetResult leaves it at once, so a second tap
  // neither plays the sound again nor sets another result.
  if (state != STATUS::Normal) return;
  Sound::PlayDecideSE();
  SetResult(RESULT::Ok);
}

void KpxCoinBuyDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 position = node()->local_position();
  // Centres the window on its parent in x and y but keeps its depth.
  node()->SetLocalPosition(Vec3(0, 0, position.z));
  if (e_KpxText) e_KpxText->SetText(TextDataManager::Change("MSG_CLUBINFO_T_SPOINTS1"));
  if (e_FreeText) e_FreeText->SetText(TextDataManager::Change("MSG_CLUBINFO_T_SPOINTS2"));
  // The items that came with the coins are named, not left to be looked for.
  if (e_SubText)
    e_SubText->SetText(
        m_bonusItems.empty()
            ? TextDataManager::Change("MSG_MONEY_D_BUYCOMPLETE_ATTENTION")
            : Utility::StringFormat(TextDataManager::Change("MSG_MONEY_D_BUYCOMPLETE_ATTENTION_ITEMS"), m_bonusItems));
  if (e_OkText) e_OkText->SetText(TextDataManager::Change("MSG_COMMON_B_OK"));
  state = STATUS::In;
}

void KpxCoinBuyDialog::OnStep() {
  StepOpenAtOnce(state, static_cast<int>(m_result), [this] {
    // With the type still SystemNotSet this does nothing, so the window isn't answered from here.
    if (m_buttonType == BUTTON_TYPE::Ok) OnButtonClickOk();
  });
}
