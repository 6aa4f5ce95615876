/*
 * Runs the item box as a picker for trade offers. CallItemTradeListDialog creates the dialog, Init
 * notes the item ids already offered and turns on the first trade tab, and SetParam fills the list
 * for the current draw type. As a button is bound, its TradeButtonItem is marked and locked if its
 * item is among the noted ids. A tap opens the item dialog, whose Present result stores the item
 * and quantity and closes this dialog.
 */
#include "shop/trade_window_dialog.h"

#include <algorithm>

#include "core/sound.h"
#include "masterdata/text_data.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "shop/button_item.h"
#include "shop/item_dialog.h"
#include "social/trade.h"
#include "social/trade_records.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(TradeWindowDialog);
REGISTER_COMPONENT(TradeButtonItem);

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

}  // namespace

Ref<Node> DialogManager::CallItemTradeListDialog(const std::vector<UserTradeItem>& userTradeItemList,
                                                 ItemCategoryId category, Dialog::Callback callback) {
  const Ref<TradeWindowDialog> box = CreateDialog<TradeWindowDialog>(CallType::ItemList, "Common/Shop/TradeListDialog");
  box->mIsDialog = true;
  box->Init(category, userTradeItemList);
  return StartDialog(CallType::ItemList, box, std::move(callback));
}

void TradeWindowDialog::Init(ItemCategoryId focus, const std::vector<UserTradeItem>& list) {
  // Comes before any button is bound, as SetSelectActive takes its picture from TradeUtil.
  // OnDestroy makes the matching Clear call.
  TradeUtil::LoadLanguageTexture();
  ItemBaseScene::Init(focus);
  if (eTitleText) eTitleText->SetText(Text("MSG_TRADE_T_TITLE_ITEM"));
  if (eInfoText) {
    eInfoText->node()->SetActive(true);
    eInfoText->SetText(Text("MSG_FRIENDSHIP_T_GUIDE02"));
  }
  SetEmptyText(Text("MSG_TRADE_T_NOTRADEITEM"));
  mOfferedItemIds.clear();
  // Just the ids are kept: an item counts as offered whatever its quantity, and an id that comes
  // twice does no harm.
  for (const UserTradeItem& offer : list) mOfferedItemIds.push_back(offer.item_id);
  for (size_t i = 0; i < eToggle.size(); ++i) {
    if (!eToggle[i]) continue;
    // The position in eToggle is the TOGGLE_TYPE value, so the layout must keep that order.
    const auto type = static_cast<TOGGLE_TYPE>(i);
    const bool on = type == TOGGLE_TYPE::PRESENT_ITEM;
    eToggle[i]->SetOnSilently(on);
    // The tab that is on takes no taps, so it cannot be tapped off. ITEM and SELL stay locked here
    // and in OnToggle.
    eToggle[i]->SetInteractable(type != TOGGLE_TYPE::ITEM && type != TOGGLE_TYPE::SELL && !on);
    if (i < eLabelToggle.size() && eLabelToggle[i]) eLabelToggle[i]->UpdateView();
  }
  mDrawType = DrawType::Item;
}

void TradeWindowDialog::SetParam() {
  AllHideObject();
  SortBySeq();
  // The trade's item tab lists what the present's does; the other draw types list nothing here.
  const bool listed = mDrawType == DrawType::Item || mDrawType == DrawType::PresentAvatarFP ||
                      mDrawType == DrawType::PresentAvatarGK || mDrawType == DrawType::PresentEmblem;
  if (!listed) {
    if (eTextEmpty) eTextEmpty->node()->SetActive(true);
    platform::SetShown(eMessageText, true);
    return;
  }
  int added = 0;
  // Item is turned into PresentItem for the lookup; the kit part and emblem types pass through as
  // they are.
  for (const auto& stack : givableItems(mDrawType == DrawType::Item ? DrawType::PresentItem : mDrawType, true)) {
    AddObjectItem(stack);
    ++added;
  }
  if (eTextEmpty) eTextEmpty->node()->SetActive(added == 0);
  platform::SetShown(eMessageText, added == 0);
}

void TradeWindowDialog::OnButtonBound(const Ref<ButtonItem>& button) {
  const bool offered = std::ranges::find(mOfferedItemIds, button->GetItemId()) != mOfferedItemIds.end();
  // A false is passed on too, so a button bound again to another stack loses its mark and takes
  // taps again.
  if (const Ref<TradeButtonItem> mark = button->node()->Get<TradeButtonItem>()) mark->SetSelectActive(offered);
}

// The chosen stack and quantity close the dialog; closing the item dialog otherwise keeps it open.
void TradeWindowDialog::OnButtonClick(const std::shared_ptr<ItemStack>& stack) {
  if (!stack) return;
  const int item_id = stack->item_id;
  DialogManager::GetInstance()->CallItemUseSell(
      ItemDialogButtonType::SelectClose, *stack, Bind([this, item_id](Ref<Dialog> dialog, int result) {
        // Cleared whatever the result, so that a cancelled choice reads as 0.
        mSelectItemId = 0;
        mSelectItemNum = 0;
        if (result != static_cast<int>(ItemDialog::Result::Present) || !dialog) return;
        mSelectItemId = item_id;
        // Stored before this dialog closes, because the caller reads the choice after that.
        mSelectItemNum = dialog.As<ItemDialog>()->GetInputValue();
        OnButtonClickClose();
      }),
      nullptr);
}

void TradeWindowDialog::OnToggle(TOGGLE_TYPE type, DrawType draw) {
  const size_t index = static_cast<size_t>(type);
  // A toggle that has gone off ends here, so one change of tab is handled once, by the tab that
  // came on.
  if (index >= eToggle.size() || !eToggle[index] || !eToggle[index]->is_on()) return;
  if (eTitleText) eTitleText->SetText(Text("MSG_TRADE_T_TITLE_ITEM"));
  eToggle[index]->SetInteractable(false);
  if (index < eLabelToggle.size() && eLabelToggle[index]) eLabelToggle[index]->UpdateView();
  for (size_t i = 0; i < eToggle.size(); ++i) {
    // The tabs work as one group. Choosing the emblems, for example, turns the item tab off and
    // makes it tappable again.
    if (!eToggle[i] || i == index) continue;
    eToggle[i]->SetOnSilently(false);
    eToggle[i]->SetInteractable(static_cast<TOGGLE_TYPE>(i) != TOGGLE_TYPE::ITEM &&
                                static_cast<TOGGLE_TYPE>(i) != TOGGLE_TYPE::SELL);
    if (i < eLabelToggle.size() && eLabelToggle[i]) eLabelToggle[i]->UpdateView();
  }
  // SetParam picks its list by this value, so it changes before the redraw.
  mDrawType = draw;
  RedrawFromStart();
  Sound::PlayDecideSE();
}

void TradeWindowDialog::OnDestroy() {
  TradeUtil::Clear();
  ItemBaseScene::OnDestroy();
}

// The mark in the game's language when its bundle has one, else the layout's own picture, drawn at the size and
// pivot that the layout gives it.
void TradeButtonItem::SetSelectActive(bool flg) {
  if (eSelectedIcon && eSelectedIconRect) {
    std::shared_ptr<platform::Texture> texture = TradeUtil::GetItemSelectedTexture();
    if (!texture) texture = eSelectedTextureDefault;
    if (texture) {
      const auto& current = eSelectedIcon->sprite;
      // Copied out before the assignment below, since current refers to the very member that is
      // replaced. A sprite at 50 pixels per unit gets a successor at 50; the default of 100 serves
      // when there is none.
      const float pixels_per_unit = current ? current->pixels_per_unit : SELECTED_TEXTURE_DEFAULT_PIXELS_PER_UNIT;
      eSelectedIcon->sprite = platform::Sprite::Create(
          texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
          eSelectedIconRect->pivot(), pixels_per_unit);
    }
    // The mark lies in its rectangle, which shows it.
    eSelectedIconRect->SetActive(flg);
  }
  // A lookup that finds nothing leaves this null, and the next call tries again.
  if (!mButtonObj) {
    const Ref<ButtonItem> button = node()->Get<ButtonItem>();
    if (button && button->eButtonItem) mButtonObj = button->eButtonItem->Get<platform::Button>();
  }
  if (mButtonObj) mButtonObj->SetInteractable(!flg);
}
