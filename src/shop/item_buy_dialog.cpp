/*
 * Builds the shop's purchase box, fills it and turns a button press into its result. The
 * static-style entry points on the dialog manager create the box, set its texts and buttons, and
 * only then start it. Starting it fits the list's box to its text and sets the state to In;
 * presses count only once the state is Normal. The first accepted press stores the result and
 * moves the state to Out, and the step function hands both to the shared opening and closing
 * logic.
 */
#include "shop/item_buy_dialog.h"

#include <stdexcept>

#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/text.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemBuyDialog);
REGISTER_DIALOG_KIND(ItemBuy, .mask = DialogMask::Appli, .canvas = "CanvasDialog");

// Texts and buttons are set before StartDialog, since OnStart measures the list text to size its
// box.
Ref<Node> DialogManager::CallItemBuyDialog(const std::string& title, const std::string& sub_title,
                                           const std::string& message, const std::string& money, int purchase_type,
                                           ItemBuyDialogButtonType type, Dialog::Callback callback) {
  const Ref<ItemBuyDialog> dialog = CreateDialog<ItemBuyDialog>(CallType::ItemBuy, "Common/Shop/ItemBuyDialog");
  dialog->SetMessage(title, sub_title, message, money, purchase_type);
  dialog->SetButtonType(type);
  return StartDialog(CallType::ItemBuy, dialog, std::move(callback));
}

// Takes the price as a number and formats it with digit grouping and no decimals, so 12500 reads
// like 12,500; the rest is left to the overload that takes text.
Ref<Node> DialogManager::CallItemBuyDialog(const std::string& title, const std::string& sub_title,
                                           const std::string& message, int32_t money, int purchase_type,
                                           ItemBuyDialogButtonType type, Dialog::Callback callback) {
  return CallItemBuyDialog(title, sub_title, message, Utility::StringFormat("{0:N0}", money), purchase_type, type,
                           std::move(callback));
}

void ItemBuyDialog::SetMessage(const std::optional<std::string>& title, const std::optional<std::string>& sub_title,
                               const std::optional<std::string>& list, const std::string& money, int purchase_type) {
  // One missing text leaves the whole box as it was, price and caption included.
  if (!title || !sub_title || !list) return;
  if (e_TitleText) e_TitleText->SetText(*title);
  if (e_SubTitleText) e_SubTitleText->SetText(*sub_title);
  if (e_ListText) e_ListText->SetText(*list);
  if (e_MoneyText) e_MoneyText->SetText(money);
  // The caption follows the cost type: 1, 2 and 3 have their own, and any other value falls back
  // to the general price caption.
  const char* caption = purchase_type == 2   ? "MSG_SHOP_T_ITEMINFO_PRICE_KPXCOIN"
                        : purchase_type == 1 ? "MSG_SHOP_T_ITEMINFO_PRICE_CLUBMONEY"
                        : purchase_type == 3 ? "MSG_MEDAL_T_CHANGERATE"
                                             : "MSG_SHOP_T_ITEMINFO_PRICE";
  if (e_MoneyTitleText) e_MoneyTitleText->SetText(TextDataManager::Change(caption));
}

void ItemBuyDialog::SetButtonType(BUTTON_TYPE type) {
  m_buttonType = type;
  // All four buttons are hidden first, so calling this again with another type leaves none of the
  // earlier set behind.
  for (const Ref<Node>& button : {e_ButtonYes, e_ButtonNo, e_ButtonOk, e_ButtonClose}) {
    if (button) button->SetActive(false);
  }
  const auto show = [](const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
  };
  switch (type) {
    case BUTTON_TYPE::YesNoClose:
      show(e_ButtonClose, true);
      // The types with Close add that button and then share the rest with their plain counterpart.
      // The Yes and No sets show the price area; the Ok sets hide it.
      [[fallthrough]];
    case BUTTON_TYPE::YesNo:
      show(e_ButtonYes, true);
      show(e_ButtonNo, true);
      show(e_MoneyBase, true);
      break;
    case BUTTON_TYPE::OkClose:
      show(e_ButtonClose, true);
      [[fallthrough]];
    case BUTTON_TYPE::Ok:
      show(e_ButtonOk, true);
      show(e_MoneyBase, false);
      break;
    default:
      break;
  }
}

// Can give an empty reference, because the buttons are optional in the layout. A result that
// stands for no button throws.
Ref<Node> ItemBuyDialog::GetButton(RESULT result) const {
  switch (result) {
    case RESULT::Yes:
      return e_ButtonYes;
    case RESULT::No:
      return e_ButtonNo;
    case RESULT::Ok:
      return e_ButtonOk;
    case RESULT::Close:
      return e_ButtonClose;
    default:
      throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(result)));
  }
}

void ItemBuyDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 position = node()->local_position();
  // Centres the box on its parent but keeps its depth.
  node()->SetLocalPosition(Vec3(0, 0, position.z));
  if (e_YesText) e_YesText->SetText(TextDataManager::Change("MSG_COMMON_B_YES"));
  if (e_NoText) e_NoText->SetText(TextDataManager::Change("MSG_COMMON_B_NO"));
  if (e_OkText) e_OkText->SetText(TextDataManager::Change("MSG_COMMON_B_OK"));
  if (e_ScrollRectTransform && e_ListText) {
    const Vec2 box = e_ScrollRectTransform->size();
    const float needed = platform::PreferredSize(e_ListText->node()).y;
    // With a box 300 high, a text of 180 hides the scroll bar and shrinks the box to 180, while a
    // text of 420 keeps both and scrolls.
    if (box.y >= needed) {
      if (e_ScrollBar) e_ScrollBar->SetActive(false);
      // A list that its box holds whole leaves no empty stretch beneath it before the price.
      e_ScrollRectTransform->SetSize(Vec2(box.x, needed));
    }
  }
  state = STATUS::In;
}

void ItemBuyDialog::Press(RESULT result, bool decide) {
  // Ignores presses while the box is opening or already leaving, so a quick second press can't
  // replace the first result.
  if (state != STATUS::Normal) return;
  decide ? Sound::PlayDecideSE() : Sound::PlayCancelSE();
  m_result = result;
  state = STATUS::Out;
}

void ItemBuyDialog::OnStep() {
  StepOpenAtOnce(state, static_cast<int>(m_result), [this] {
    // Answers for the player with the set's dismissing button: No, Ok, or Close where there is
    // one. It goes through the same handlers as a real press, so the state check in Press applies
    // here too.
    if (m_buttonType == BUTTON_TYPE::YesNo) OnButtonClickNo();
    if (m_buttonType == BUTTON_TYPE::Ok) OnButtonClickOk();
    if (m_buttonType == BUTTON_TYPE::YesNoClose || m_buttonType == BUTTON_TYPE::OkClose) OnButtonClickClose();
  });
}
