/*
 * Fills and runs one window that serves either a held stack (use, sell, present, select, plain
 * info) or a shop offer (shop item or store product). The two openers mark the window as a dialog,
 * hand it its parameters and then start it; the parameters pick a filler by button type, and the
 * filler sets title, buttons, quantity limits and rows. Later changes of quantity go through
 * UpdateText, which recomputes the rows from the same members. Presses record a result and move
 * the state to Out, while the per-frame step keeps the countdown and closes offers that have
 * ended.
 */
#include "shop/item_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "shop/button_item.h"
#include "shop/item_messages.h"
#include "shop/item_room.h"
#include "ui/base_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/quantity_field.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_view.h"

REGISTER_COMPONENT(ItemDialog);
REGISTER_DIALOG_KIND(Item, .mask = DialogMask::System, .canvas = "CanvasDialog");

namespace {

const Color kRed(1, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);

std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}
// Text that does not parse gives an empty optional rather than zero, so a caller can choose its
// own fallback with value_or.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  return platform::TryParse(text, value) ? std::optional(value) : std::nullopt;
}
std::string Number(int64_t value) { return Utility::StringFormat("{0:N0}", value); }
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// A null reference is ignored, so the fillers can show and hide parts without testing whether the
// layout has them.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& part, bool shown) {
  if (part) part->node()->SetActive(shown);
}

// Returns a text key, not the text itself, so callers still pass it through Text. Emblems and
// avatars override the caller's key; a missing item arrives here as NONE and therefore gets the
// caller's key.
const char* TitleOfHeld(ItemCategoryId category, const char* otherwise) {
  if (category == ItemCategoryId::EMBLEM) return "MSG_ITEM_T_ITEMINFOTITLE_UNIFORMEMBLEM";
  if (category == ItemCategoryId::AVATAR) return "MSG_ITEM_T_ITEMINFOTITLE_UNIFORM";
  return otherwise;
}

// The sell and present fillers show a held count one higher than the stack for these two
// categories.
bool IsPart(ItemCategoryId category) {
  return category == ItemCategoryId::AVATAR || category == ItemCategoryId::EMBLEM;
}

// The premium coins that the product's running bonus gives for free.
int FreeCoinBonus(const std::shared_ptr<const IapShopItemAdditionsData>& addition) {
  if (!addition) return 0;
  int bonus = 0;
  for (const ShopAdditionItem& item : addition->shop_addition_items_list) {
    // Both the type and the id must match, so other extras of the product are left out of the sum.
    // With two matching entries of 50 and 10 and one of another item, the result is 60.
    if (item.target_type == Constant("TARGET_TYPE_ITEM") && item.target_value == Constant("FREE_MONEY_ITEM_ID"))
      bonus += item.cnt;
  }
  return bonus;
}

}  // namespace

// Opening

Ref<Node> DialogManager::CallItemUseSell(ItemDialogButtonType buttonType, const ItemStack& itemStack,
                                         Dialog::Callback callback, std::shared_ptr<AwardSubInfo> sub_info) {
  // The parameters have to be set between creation and StartDialog. The stack is copied into a new
  // shared object, so later changes to the caller's own stack do not reach this window.
  const Ref<ItemDialog> dialog = CreateDialog<ItemDialog>(CallType::Item, "Common/Shop/ItemDialog");
  dialog->mIsDialog = true;
  dialog->SetParameterUserItem(buttonType, std::make_shared<ItemStack>(itemStack), std::move(sub_info));
  return StartDialog(CallType::Item, dialog, std::move(callback));
}

Ref<Node> DialogManager::CallItemShop(ItemDialogButtonType buttonType, int shop_item_id, int product_id, int limit,
                                      const std::string& price, std::shared_ptr<UserShop> user_shop,
                                      const std::vector<int>& campaign_item_ids, Dialog::Callback callback) {
  const Ref<ItemDialog> dialog = CreateDialog<ItemDialog>(CallType::Item, "Common/Shop/ItemDialog");
  dialog->mIsDialog = true;
  // A shop_item_id of zero or less makes the window describe the store product given by
  // product_id; above zero, the shop offer is shown instead. The limit is the starting cap on
  // quantity, which the fillers may replace.
  dialog->SetParameterShopItem(buttonType, shop_item_id, product_id, limit, price, user_shop, campaign_item_ids,
                               nullptr);
  return StartDialog(CallType::Item, dialog, std::move(callback));
}

// Categories listed here get a Use button in FillUse; any other is shown with Close alone. A new
// category is therefore not usable until it is added.
bool ItemDialog::IsUsableCategory(ItemCategoryId category) {
  switch (category) {
    case ItemCategoryId::FOR_TRAINING:
    case ItemCategoryId::FOR_MATCH:
    case ItemCategoryId::EXP_UP_TICKET:
    case ItemCategoryId::SKILL_EEASER:
    case ItemCategoryId::SKILL_BALL:
    case ItemCategoryId::SKILL_SPOIT:
    case ItemCategoryId::STATUS_RESET:
    case ItemCategoryId::STATUS_RESET6:
    case ItemCategoryId::STATUS_RESET5:
    case ItemCategoryId::STATUS_RESET4:
      return true;
    default:
      return false;
  }
}

// Rows

void ItemDialog::SetMessage(const std::string& description, const Rows& rows) {
  if (m_messageText) m_messageText->SetText(Formatted("MSG_FRIENDSHIP_T_ITEMINFO", description));
  // Two text parts can carry the message, and m_messageText points at the chosen one. The other is
  // hidden first, so that a window refilled with a different choice does not show both.
  Show(m_messageText == eMessageText ? eMessageTextCenter : eMessageText, false);
  Show(m_messageText, true);
  const std::string* labels[] = {&rows.label1, &rows.label2, &rows.label3, &rows.label4};
  // The first three numbers are wrapped in a text format, and empty ones skip it so that no bare
  // unit appears. The fourth goes in as it is, because it may hold a word instead of a count.
  const std::string numbers[] = {rows.number1.empty() ? "" : Formatted("MSG_SHOP_T_PURCHASE2_CLUBMONEY", rows.number1),
                                 rows.number2.empty() ? "" : Formatted("MSG_SHOP_T_PURCHASE4_KPXCOIN", rows.number2),
                                 rows.number3.empty() ? "" : Formatted("MSG_SHOP_T_PURCHASE6_CLUBMONEY", rows.number3),
                                 rows.number4};
  for (size_t row = 0; row < 4; ++row) {
    // The label decides whether a row exists: an empty label hides the row and blanks its number,
    // even if a number was given. Fillers drop a row simply by leaving its label out.
    const bool shown = !labels[row]->empty();
    // The three lists are checked separately for length and for null entries, so a layout with
    // fewer rows still works.
    if (row < eRowBases.size()) Show(eRowBases[row], shown);
    if (row < eRowLabels.size() && eRowLabels[row]) eRowLabels[row]->SetText(*labels[row]);
    if (row < eRowNumbers.size() && eRowNumbers[row]) eRowNumbers[row]->SetText(shown ? numbers[row] : "");
  }
}

// Covers the first three rows; the fourth keeps its colour. A false flag writes white, so a red
// left from an earlier quantity is cleared.
void ItemDialog::SetMessageColor(bool first_red, bool second_red, bool third_red) {
  const bool red[] = {first_red, second_red, third_red};
  for (size_t row = 0; row < 3 && row < eRowNumbers.size(); ++row) {
    if (eRowNumbers[row]) eRowNumbers[row]->color = red[row] ? kRed : kWhite;
  }
}

// A negative mItemNum means the held count does not apply. Label and number then both come back
// empty, and SetMessage hides the row; zero is a real count and is shown.
std::string ItemDialog::ItemsRowLabel() const { return mItemNum < 0 ? "" : Text("MSG_SHOP_T_ITEMNUM"); }

std::string ItemDialog::ItemsRowNumber() const { return mItemNum < 0 ? "" : Number(mItemNum); }

// Buttons

void ItemDialog::SetButtonTypeProcess(ButtonType type) {
  // Everything is hidden before the chosen set is shown, so a window that changes type keeps no
  // button from the earlier one. The input field is hidden here too and is not shown again by any
  // case, so SetInputFieldParam must come after this call.
  for (const Ref<Node>& button : {eButtonUse, eButtonSell, eButtonPurchase, eButtonPresent, eButtonOk, eButtonClose})
    Show(button, false);
  Show(eArrowLeft, false);
  Show(eArrowRight, false);
  Show(eInputField, false);
  // Shows just the arrows. A filler that wants a fixed quantity calls SetDisableInputField
  // afterwards to take them away again.
  const auto quantity = [this] {
    Show(eArrowLeft, true);
    Show(eArrowRight, true);
  };
  switch (type) {
    case ButtonType::UseClose:
      Show(eButtonUse, true);
      Show(eButtonClose, true);
      break;
    case ButtonType::SellClose:
      Show(eButtonSell, true);
      Show(eButtonClose, true);
      quantity();
      break;
    case ButtonType::PurchaseClose:
      Show(eButtonPurchase, true);
      Show(eButtonClose, true);
      quantity();
      break;
    // Presenting and selecting share one button; FillPresent sets its caption to tell them apart.
    case ButtonType::PresentClose:
    case ButtonType::SelectClose:
      Show(eButtonPresent, true);
      Show(eButtonClose, true);
      quantity();
      break;
    case ButtonType::Ok:
      Show(eButtonOk, true);
      break;
    case ButtonType::Close:
      Show(eButtonClose, true);
      break;
    default:
      break;
  }
}

void ItemDialog::SetButtonType(ButtonType type) {
  // The stored type steers UpdateText, CommonEnd and OnStep later on. When a filler falls back to
  // Close, those methods follow the fallback and not the type the caller asked for.
  m_buttonType = type;
  SetButtonTypeProcess(type);
}

Ref<Node> ItemDialog::GetButton(Result result) const {
  switch (result) {
    case Result::Use:
      return eButtonUse;
    case Result::Sell:
      return eButtonSell;
    case Result::Purchase:
      return eButtonPurchase;
    case Result::Present:
      return eButtonPresent;
    case Result::Ok:
      return eButtonOk;
    case Result::Close:
      return eButtonClose;
    default:
      // A result without a button of its own is treated as a programming error and throws, rather
      // than giving back a null node.
      throw std::runtime_error("wrong button idnt=" + std::to_string(static_cast<int>(result)));
  }
}

void ItemDialog::SetInputFieldParam(const std::string& default_text, const std::string& placeholder) {
  // Without a field this returns before touching mInputNumber, which is why the fillers set that
  // to INIT_INPUT_NUM themselves beforehand.
  if (!eInputField) return;
  eInputField->SetTextSilently(default_text);
  if (eInputField->placeholder) eInputField->placeholder->SetText(placeholder);
  // Text that is not a number, and numbers below 1, both end as INIT_INPUT_NUM. A default of "7"
  // gives 7, while "0" or "abc" gives the initial quantity.
  const int value = ParseInt(default_text).value_or(INIT_INPUT_NUM);
  mInputNumber = value < 1 ? INIT_INPUT_NUM : value;
  Show(eInputField, true);
}

void ItemDialog::SetDisableInputField() {
  Show(eInputField, false);
  Show(eArrowLeft, false);
  Show(eArrowRight, false);
}

void ItemDialog::ButtonUpdate() {
  // Must run after any change to mInputNumber or mInputNumberMax. With a maximum of 3, quantity 1
  // locks the left arrow, 2 locks neither and 3 locks the right; a maximum of 0 or 1 locks both at
  // quantity 1.
  if (eArrowLeft) eArrowLeft->mLocked(mInputNumber < 2);
  if (eArrowRight) eArrowRight->mLocked(mInputNumber >= mInputNumberMax);
}

void ItemDialog::ShowQuantity(bool in_field) {
  const bool friendly = m_buttonType == ButtonType::PresentClose || m_buttonType == ButtonType::SelectClose;
  if (eNumberText)
    eNumberText->SetText(Formatted(friendly ? "MSG_FRIENDSHIP_T_NUMSELECT" : "MSG_SHOP_T_BUYNUM", mInputNumber));
  // When the quantity came from the field itself, the caller passes false, so the player's text is
  // not rewritten while it is being typed.
  if (eInputField && in_field) eInputField->SetTextSilently(std::to_string(mInputNumber));
}

void ItemDialog::SetTitle(const std::string& title) {
  if (eTitleText) eTitleText->SetText(title);
}

// Filling for a held stack

void ItemDialog::SetSubInfo() {
  // Without extra info the whole block is hidden and its parts are left as they were, since their
  // base covers them.
  if (!m_subInfo) {
    Show(eSubInfoBase, false);
    return;
  }
  if (eSubInfoCount)
    eSubInfoCount->SetText(m_subInfo->m_Cnt >= 1 ? Formatted("MSG_SHOP_T_ITEMNUM_COUNT", m_subInfo->m_Cnt) : "");
  // Each look has a caption and a background that must switch together; the info text then goes to
  // the caption that is visible.
  const bool checked = m_subInfo->m_Type == AwardSubInfo::Type::CHECKED;
  Show(eSubInfoChecked, checked);
  Show(eSubInfoCheckedBack, checked);
  Show(eSubInfoDefault, !checked);
  Show(eSubInfoDefaultBack, !checked);
  const Ref<platform::Text> caption = checked ? eSubInfoChecked : eSubInfoDefault;
  if (caption) caption->SetText(m_subInfo->m_InfoText);
  Show(eSubInfoBase, true);
}

void ItemDialog::SetParameterUserItem(ButtonType type, const std::shared_ptr<ItemStack>& itemStack,
                                      std::shared_ptr<AwardSubInfo> sub_info) {
  // A null stack leaves the window exactly as it was, with no filler run.
  if (!itemStack) return;
  mItemStack = itemStack;
  // Clearing both ids keeps the offer's readers and ShopItemRows from picking up an offer shown
  // earlier.
  mShopItemID = mIapShopItemID = 0;
  m_subInfo = std::move(sub_info);
  // SetMessage writes through this pointer, so it has to be set before any filler runs.
  m_messageText = eMessageText;
  SetSubInfo();
  // Stored before the filler starts because FillPresent reads it back to keep Present and Select
  // apart.
  m_buttonType = type;
  switch (type) {
    case ButtonType::UseClose:
      return FillUse();
    case ButtonType::SellClose:
      return FillSell();
    case ButtonType::PresentClose:
    case ButtonType::SelectClose:
      return FillPresent(type == ButtonType::SelectClose);
    case ButtonType::Ok:
    case ButtonType::Close: {
      // Plain info windows prefer the centred text, and use the ordinary one where the layout has
      // no centred part.
      m_messageText = eMessageTextCenter ? eMessageTextCenter : eMessageText;
      const auto item = ItemDataManager::Get(mItemStack->item_id);
      SetTitle(Text(TitleOfHeld(item ? item->category : ItemCategoryId::NONE, "MSG_ITEM_T_ITEMINFOTITLE_ITEM")));
      SetButtonType(type);
      SetDisableInputField();
      return CommonEnd({}, item ? item->description : "");
    }
    default:
      return CommonEnd({}, "");
  }
}

void ItemDialog::FillUse() {
  // A stack without a row is shown with what it has, and cannot be used.
  const auto item = ItemDataManager::Get(mItemStack->item_id);
  const ItemCategoryId category = item ? item->category : ItemCategoryId::NONE;
  SetTitle(Text(TitleOfHeld(category, "MSG_ITEM_T_ITEMINFOTITLE_ITEM")));
  // Set before the rows are built, because ItemsRowLabel and ItemsRowNumber read it.
  mItemNum = mItemStack->cnt;
  Rows rows;
  if (item && IsUsableCategory(category)) {
    SetButtonType(ButtonType::UseClose);
    // One item is used at a time: a stack of 5 shows 1 used, 4 left and 5 held. The remainder
    // stops at zero, and the third row stays hidden for want of a label.
    rows = {.label1 = Text("MSG_ITEM_T_USE1"),
            .number1 = "1",
            .label2 = Text("MSG_ITEM_T_USE5"),
            .number2 = Number(std::max(mItemStack->cnt - 1, 0)),
            .label4 = ItemsRowLabel(),
            .number4 = ItemsRowNumber()};
  } else {
    SetButtonType(ButtonType::Close);
    // Of the items that cannot be used, these two categories still show the held count; for the
    // rest all four rows stay hidden.
    if (category == ItemCategoryId::LIMIT_BREAK || category == ItemCategoryId::POINT_UNION)
      rows = {.label4 = ItemsRowLabel(), .number4 = ItemsRowNumber()};
  }
  SetDisableInputField();
  CommonEnd(rows, item ? item->description : "");
}

// Runs when the window is filled and again on each change of quantity, so everything is worked out
// afresh from mInputNumber. The rows are the gain, what is held now, what would be held
// afterwards, and the count of the item being sold.
void ItemDialog::SellRows() {
  const auto item = ItemDataManager::Get(mItemStack->item_id);
  if (!item) return;
  const int64_t gain = GetTotalSell();
  const auto& user = GameStateManager::mUserData.mValue();
  Rows rows{.label4 = ItemsRowLabel(), .number4 = ItemsRowNumber()};
  int64_t after = 0;
  if (item->sell_result_item_id == Constant("GAME_POINT_ITEM_ID")) {
    const int64_t held = user ? user->game_point : 0;
    // The result is capped at the most points a club may have, so the figure can be lower than
    // held plus gain. Without user data the held amount counts as zero.
    after = std::min<int64_t>(GameConstantDataManager::Get("MAX_GAME_POINT")->longValue, held + gain);
    rows.label1 = Text("MSG_ITEM_T_SELL1");
    rows.label2 = Text("MSG_ITEM_T_SELL3");
    rows.label3 = Text("MSG_ITEM_T_SELL5");
    rows.number2 = Number(held);
  } else {
    const auto result = ItemDataManager::Get(item->sell_result_item_id);
    const std::string name = result ? result->name : "";
    int64_t held = 0;
    if (result && user) {
      if (result->id == Constant("MEDAL_ITEM_ID")) {
        held = user->medal;
      } else if (result->id == Constant("FREE_MONEY_ITEM_ID") || result->id == Constant("TOLL_MONEY_ITEM_ID")) {
        // The coins are kept as a free and a paid amount but shown as one sum, widened to 64 bits
        // before adding.
        held = static_cast<int64_t>(user->free_money) + user->toll_money;
      } else {
        held = GameStateManager::HaveItemStack(result->id);
      }
    }
    // The stack limit caps the figure: with a limit of 99, 95 held and a gain of 10, the row shows
    // 99, not 105. A result item without a row has a limit of zero, so it shows 0.
    after = std::min<int64_t>(result ? result->max_stack : 0, held + gain);
    rows.label1 = Formatted("MSG_ITEM_T_SELL1_RESULT_ITEM", name);
    rows.label2 = Formatted("MSG_ITEM_T_SELL3_RESULT_ITEM", name);
    rows.label3 = Formatted("MSG_ITEM_T_SELL5_RESULT_ITEM", name);
    rows.number2 = Number(held);
  }
  rows.number1 = Number(gain);
  rows.number3 = Number(after);
  SetMessage(item->description, rows);
  SetMessageColor(false, false, after < 0);
}

void ItemDialog::FillSell() {
  const auto item = ItemDataManager::Get(mItemStack->item_id);
  const ItemCategoryId category = item ? item->category : ItemCategoryId::NONE;
  SetTitle(Text(TitleOfHeld(category, "MSG_ITEM_T_ITEMINFOTITLE_SELL")));
  mInputNumber = INIT_INPUT_NUM;
  // An item that is unknown or not for sale becomes an info window with Close, without arrows or
  // field, and keeps its description.
  if (!item || item->can_sell < 1) {
    SetButtonType(ButtonType::Close);
    SetDisableInputField();
    return CommonEnd({}, item ? item->description : "");
  }
  SetButtonType(ButtonType::SellClose);
  // Has to follow SetButtonType, which hides the field that this call shows.
  SetInputFieldParam("1", "");
  mInputNumberMax = std::max(mItemStack->cnt, 1);
  // For an emblem or avatar the count shown is one above the stack, while the quantity limit stays
  // at the stack itself: a stack of 2 shows 3 but lets at most 2 be sold.
  mItemNum = mItemStack->cnt + (IsPart(category) ? 1 : 0);
  ShowQuantity();
  // CommonEnd leaves the message alone for a sale, so SellRows must follow to fill the description
  // and figures. It comes last because it reads the quantity and held count set above.
  CommonEnd({}, item->description);
  SellRows();
}

void ItemDialog::FillPresent(bool select) {
  const auto item = ItemDataManager::Get(mItemStack->item_id);
  const ItemCategoryId category = item ? item->category : ItemCategoryId::NONE;
  if (ePresentText) ePresentText->SetText(Text(select ? "MSG_COMMON_B_SELECT" : "MSG_COMMON_B_PRESENT"));
  // The category wins over the mode: an emblem gets the emblem title whether it is being selected
  // or presented. The mode decides the title for other items.
  const char* title = category == ItemCategoryId::EMBLEM   ? "MSG_COMMON_T_CATEGORY3"
                      : category == ItemCategoryId::AVATAR ? "MSG_COMMON_T_CATEGORY2"
                      : select                             ? "MSG_COMMON_T_CATEGORY1"
                                                           : "MSG_FRIENDSHIP_T_ITEM";
  SetTitle(Text(title));
  mInputNumber = INIT_INPUT_NUM;
  mItemNum = mItemStack->cnt + (IsPart(category) ? 1 : 0);
  // Selecting and presenting are governed by separate flags of the item, so one item may allow the
  // first and refuse the second. A missing item allows neither.
  const bool allowed = item && (select ? item->other_can_trade : item->other_can_present) >= 1;
  if (allowed) {
    // Passes the stored type back in, so that Select stays Select and does not turn into Present.
    SetButtonType(m_buttonType);
    mInputNumberMax = std::max(mItemStack->cnt, 1);
    SetInputFieldParam("1", "");
    ShowQuantity();
  } else {
    SetButtonType(ButtonType::Close);
    SetDisableInputField();
  }
  // The held count is shown whether or not the action is allowed; just the buttons and the
  // quantity differ.
  CommonEnd({.label4 = ItemsRowLabel(), .number4 = ItemsRowNumber()}, item ? item->description : "");
}

void ItemDialog::CommonEnd(const Rows& rows, const std::string& description) {
  // Runs after the filler has set the quantity and its maximum, since the arrow locks are derived
  // from both.
  ButtonUpdate();
  if (eButtonItem) {
    if (mItemStack) {
      eButtonItem->SetParamItemStack(mItemStack, ButtonItem::Type::Select);
    }
    eButtonItem->mIsPreview = !m_noRoom;
    // A limit of zero is sent when a purchase is impossible, even though mInputNumber itself stays
    // at 1 or more.
    eButtonItem->SetBuyNumLimit(m_noRoom || m_cannotPay ? 0 : mInputNumber);
  }
  // A sale with a stack gets its description and figures from SellRows, which would overwrite
  // anything set here.
  if (m_buttonType != ButtonType::SellClose || !mItemStack) {
    SetMessage(description, rows);
    SetMessageColor(false, false, false);
  }
}

// Filling for an offer

void ItemDialog::SetParameterShopItem(ButtonType type, int id, int iap_id, int limit, const std::string& price_str,
                                      const std::shared_ptr<UserShop>& user_shop,
                                      std::vector<int> campaign_item_id_list, std::shared_ptr<AwardSubInfo> sub_info) {
  mIapShopItemID = iap_id;
  // Dropping the stack keeps CommonEnd, UpdateText and GetTotalSell from working on an item shown
  // earlier.
  mItemStack.reset();
  mShopItemID = id;
  m_campaignItemIdList = std::move(campaign_item_id_list);
  m_subInfo = std::move(sub_info);
  m_userShop = user_shop;
  m_messageText = eMessageText;
  SetSubInfo();
  m_iapPrice = price_str;
  // The countdown starts hidden; FillProduct brings it back for a product whose extras end soon.
  Show(eTimeLimitBase, false);
  if (eButtonItem) eButtonItem->SetTimeIconActive(false);
  m_buttonType = type;
  // Kept as the caller gave it until the filler runs: FillShopItem combines it with the club's
  // money and room, while FillProduct replaces it with 1.
  mInputNumberMax = limit;
  if (type == ButtonType::PurchaseClose) {
    if (mShopItemID <= 0) return FillProduct();
    return FillShopItem();
  }
  if (type == ButtonType::PresentClose) return;
  CommonEnd({}, "");
}

void ItemDialog::FillProduct() {
  const auto product = IapShopItemDataManager::Get(mIapShopItemID);
  SetButtonType(ButtonType::PurchaseClose);
  mInputNumber = INIT_INPUT_NUM;
  // Store products are bought one at a time, so the maximum is fixed and SetDisableInputField
  // removes the arrows that SetButtonType has just shown.
  mInputNumberMax = 1;
  SetTitle(Text("MSG_SHOP_T_BUYTITLE_KPXCOIN"));
  SetDisableInputField();
  // With no product row, the title and buttons are already in place but the message and rows are
  // not filled.
  if (!product) return;
  if (eButtonItem) eButtonItem->SetParamIapShopItem(product, {}, ButtonItem::Type::Select);
  const auto additions = IapShopItemAdditionsDataManager::GetIapShopItemAdditionsData(product->id);
  // Just the first record of extras is used, both for the free coins and for the countdown.
  const auto addition = additions.empty() ? nullptr : additions.front();
  Rows rows{.label1 = Text("MSG_CLUBINFO_T_SPOINTS1"),
            .number1 = Number(product->quantity),
            .label2 = Text("MSG_CLUBINFO_T_SPOINTS2"),
            .number2 = Number(FreeCoinBonus(addition)),
            .label3 = Text("MSG_SHOP_T_ITEMINFO_PRICE"),
            .number3 = m_iapPrice.empty() ? "-" : m_iapPrice};
  SetMessage(product->description, rows);
  SetMessageColor(false, false, false);
  ButtonUpdate();
  if (addition) {
    platform::TimeSpan left;
    // The call fills in the time left, so the day test has to come second. Extras with
    // LIMIT_SHOP_ITEM_DAY days or more to go show no countdown.
    if (GameStateManager::IsWithinTheTime(addition->time_zone_type, addition->start_at, addition->end_at, left) &&
        left.Days() < LIMIT_SHOP_ITEM_DAY) {
      m_isTimeLimit = true;
      // The end is kept as a point in time, so later refreshes subtract the current time and do
      // not drift with the frame rate.
      m_endTime = GameStateManager::GetCurrentTime() + left;
      Show(eTimeLimitBase, true);
      // Zero makes the call below refresh at once; a leftover wait would delay the first display.
      m_updateTime = 0;
      UpdateTimeLimit();
    }
  }
}

int ItemDialog::UnitPrice() const {
  const auto offer = ShopItemDataManager::Get(mShopItemID);
  if (!offer) return 0;
  // The sale price applies when the caller's campaign list names this offer. The list is fixed at
  // opening, so the price does not change by itself when a sale ends; OnStep watches for that and
  // closes the window.
  const bool sale = std::ranges::count(m_campaignItemIdList, offer->id) > 0;
  return sale ? offer->cost_sale_value : offer->cost_value;
}

bool ItemDialog::IsSaleOver() const {
  // True only for an offer that was opened at its sale price and whose campaign no longer lists
  // it. An offer at its normal price gives false.
  return std::ranges::count(m_campaignItemIdList, mShopItemID) > 0 &&
         !CampaignSchedulesDataManager::IsSaleItemId(mShopItemID);
}

// Gives the amount held of whatever the offer is paid in. For cost type 5 the payment is itself an
// item, named by cost_target_value; an unknown cost type, offer or user counts as nothing held.
int64_t ItemDialog::ShopItemHeld() const {
  const auto offer = ShopItemDataManager::Get(mShopItemID);
  const auto& user = GameStateManager::mUserData.mValue();
  if (!offer || !user) return 0;
  switch (offer->cost_type) {
    case 1:
      return user->game_point;
    case 2:
      return static_cast<int64_t>(user->free_money) + user->toll_money;
    case 3:
      return user->medal;
    case 5:
      return GameStateManager::HaveItemStack(offer->cost_target_value);
    default:
      return 0;
  }
}

void ItemDialog::ShopItemRows() {
  const auto offer = ShopItemDataManager::Get(mShopItemID);
  if (!offer) return;
  // Rows follow the order of the mapping below, and columns are price, held now and held after.
  // Adding a cost type means changing both, along with ShopItemHeld and the priced test in
  // FillShopItem.
  static constexpr const char* kLabels[][3] = {
      {"MSG_SHOP_T_ITEMINFO_PRICE_CLUBMONEY", "MSG_SHOP_T_PURCHASE3_CLUBMONEY", "MSG_SHOP_T_PURCHASE5_CLUBMONEY"},
      {"MSG_SHOP_T_ITEMINFO_PRICE_KPXCOIN", "MSG_SHOP_T_PURCHASE3_KPXCOIN", "MSG_SHOP_T_PURCHASE5_KPXCOIN"},
      {"MSG_MEDAL_T_CHANGERATE", "MSG_MEDAL_T_MEDAL_POSSESSIONY", "MSG_MEDAL_T_CHANGE_AFTER"},
      {"MSG_SPILIT_EXCHANGE_T_CHANGERATE", "MSG_SPILIT_EXCHANGE_T_SPILIT_POSSESSIONY",
       "MSG_SPILIT_EXCHANGE_T_CHANGE_AFTER"}};
  // An unknown cost type gives -1, which makes the labels empty, and so SetMessage hides those
  // three rows.
  const int row = offer->cost_type == 1   ? 0
                  : offer->cost_type == 2 ? 1
                  : offer->cost_type == 3 ? 2
                  : offer->cost_type == 5 ? 3
                                          : -1;
  const auto paid = ItemDataManager::Get(offer->cost_target_value);
  const std::string paid_name = paid ? paid->name : "";
  const auto label = [&](int column) {
    if (row < 0) return std::string();
    // The last set of labels takes the name of the item paid with; the others are fixed texts.
    return row == 3 ? Formatted(kLabels[row][column], paid_name) : Text(kLabels[row][column]);
  };
  const bool coins_product = offer->category_type == ShopItemCategoryId::KPX_COIN;
  // A coin product is charged once whatever the quantity. Otherwise a unit price of 300 and a
  // quantity of 4 give 1200, and with 1000 held the row after purchase is -200. The multiplication
  // is done in 64 bits.
  const int64_t total = coins_product ? UnitPrice() : static_cast<int64_t>(UnitPrice()) * mInputNumber;
  const int64_t held = ShopItemHeld();
  const int64_t after = held - total;
  std::string description = offer->description;
  // An offer without its own text borrows that of the first content that is an item and has a row,
  // after substitution; contents of other kinds are passed over.
  if (description.empty()) {
    for (const ShopItemContents& content : offer->shop_item_contents_list) {
      if (content.target_type != Constant("TARGET_TYPE_ITEM")) continue;
      if (const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(content.target_value, true))) {
        description = item->description;
        break;
      }
    }
  }
  std::string items_label = mItemNum < 0 ? "" : Text("MSG_SHOP_T_ITEMNUM");
  // When an item pays for a single content, the held row names that content, so it is not mistaken
  // for the count of the item being paid.
  if (mItemNum >= 0 && offer->cost_type == 5 && offer->shop_item_contents_list.size() == 1) {
    const auto content = ItemDataManager::Get(
        SubstituteItemDataManager::Substitute(offer->shop_item_contents_list[0].target_value, true));
    items_label = Formatted("MSG_SHOP_T_SPIRIT_EXCHANGE_ITEMNUM", content ? content->name : "");
  }
  // One number cannot describe several different contents, so such an offer shows a fixed text in
  // place of the count. Avatar sets are excepted and show the number.
  const bool multiple =
      offer->category_type != ShopItemCategoryId::AVATAR_SET && offer->shop_item_contents_list.size() > 1;
  // What the club would hold after a purchase it cannot make is not said.
  const bool cannot = m_noRoom || m_cannotPay;
  Rows rows{.label1 = label(0),
            .number1 = Number(total),
            .label2 = label(1),
            .number2 = Number(held),
            .label3 = cannot ? "" : label(2),
            .number3 = cannot ? "" : Number(after),
            .label4 = items_label,
            .number4 = mItemNum < 0 ? ""
                       : multiple   ? ITEM_NUM_MULTIPLE_TEXT
                                    : Number(mItemNum)};
  // An offer the club has no room for, or cannot pay for, says why on the window itself, and its Buy takes the locked
  // look; but Club Money and Kelo Coins can be had, so there Buy stays live and leads to the way to get more.
  if (m_noRoom) description += (description.empty() ? "" : "\n") + NoRoomText();
  // Lack of room takes precedence: where both apply, just the room message is added. The line
  // break is left out when there is no description above it.
  if (m_cannotPay && !m_noRoom) description += (description.empty() ? "" : "\n") + ShortageText();
  SetMessage(description, rows);
  SetMessageColor(false, false, !cannot && after < 0);
  const bool leads_to_more = m_cannotPay && !m_noRoom && (offer->cost_type == 1 || offer->cost_type == 2);
  // For example, a shortage of medals (type 3) locks Buy, while a shortage under type 1 or 2
  // leaves it live. Lack of room locks it for every cost type.
  if (eBuyLock) eBuyLock->mLocked(!leads_to_more && (cannot || after < 0));
}

void ItemDialog::FillShopItem() {
  const auto offer = ShopItemDataManager::Get(mShopItemID);
  // Must come before ItemCheck and HaveItemStack, which both return -1 unless the stored type is
  // PurchaseClose.
  SetButtonType(ButtonType::PurchaseClose);
  if (!offer) return;
  const char* title = offer->category_type == ShopItemCategoryId::EMBLEM       ? "MSG_SHOP_T_BUYTITLE_EMBLEM"
                      : offer->category_type == ShopItemCategoryId::AVATAR_SET ? "MSG_SHOP_T_BUYTITLE_UNIFORM"
                                                                               : "MSG_SHOP_T_BUYTITLE_ITEM";
  SetTitle(Text(title));
  mInputNumber = INIT_INPUT_NUM;
  const int room = ItemCheck(offer->id);
  const ItemRoom fits = RoomForOne(offer->shop_item_contents_list, true);
  m_noRoom = !fits.room;
  m_heldAll = m_noRoom && fits.held_all;
  // As many as the club can pay for, has room for and may still buy; one, locked, where it cannot take one.
  const int limit = mInputNumberMax;
  const bool priced = offer->cost_type == 1 || offer->cost_type == 2 || offer->cost_type == 3 || offer->cost_type == 5;
  // A cost type outside these four counts as free here, matching ShopItemHeld, which reports
  // nothing held for it.
  const int64_t unit = priced ? UnitPrice() : 0;
  mInputNumberMax =
      MostQuantity(ShopItemHeld(), offer->category_type == ShopItemCategoryId::KPX_COIN ? 0 : unit, {limit, room});
  m_cannotPay = !PaysForOne(ShopItemHeld(), unit);
  // An offer that the club has no room for or cannot pay for is shown as it stands, not as a purchase would leave it.
  if (eButtonItem) eButtonItem->mIsPreview = !m_noRoom && !m_cannotPay;
  if (eButtonItem) eButtonItem->SetParamShopItem(offer, m_userShop, ButtonItem::Type::Select);
  // May be -1, which hides the held row, or 0, which is shown as a count.
  mItemNum = HaveItemStack(offer->id);
  if (offer->category_type == ShopItemCategoryId::KPX_COIN) {
    SetDisableInputField();
  } else {
    SetInputFieldParam("1", "");
    ShowQuantity();
  }
  ButtonUpdate();
  if (eButtonItem) eButtonItem->SetBuyNumLimit(m_noRoom || m_cannotPay ? 0 : mInputNumber);
  // Comes last because it reads the quantity, the held count and both refusal flags set above.
  ShopItemRows();
}

// Finds how many times the offer fits in the club's stacks, the tightest content deciding. With 90
// of 99 held and 2 per purchase, 9 / 2 gives 4; a second content with none of 10 held and 5 per
// purchase gives 2, so the result is 2. It gives -1 when no content has a row.
int ItemDialog::ItemCheck(int shop_item_id) const {
  if (m_buttonType != ButtonType::PurchaseClose) return -1;
  const auto offer = ShopItemDataManager::Get(shop_item_id);
  if (!offer) return -1;
  int result = -1;
  bool counted = false;
  for (const ShopItemContents& content : offer->shop_item_contents_list) {
    // The held count and stack limit are taken from the substituted item, not from the id written
    // in the offer.
    const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(content.target_value, true));
    if (!item) continue;
    const int held = GameStateManager::HaveItemStack(item->id);
    const int room = held >= 1 ? item->max_stack - held : item->max_stack;
    // A content count of zero yields 0, which also avoids dividing by zero.
    const int q = content.cnt == 0 ? 0 : room / content.cnt;
    if (!counted) {
      result = held >= 1 ? std::max(q, 0) : q;
      counted = true;
    } else {
      result = std::min(result, q);
    }
  }
  return result;
}

// Gives the smallest held count among the contents: 5 of one and 3 of another give 3. The amounts
// per purchase are not considered, so this is a count of items, not of whole sets.
int ItemDialog::HaveItemStack(int shop_item_id) const {
  if (m_buttonType != ButtonType::PurchaseClose) return -1;
  const auto offer = ShopItemDataManager::Get(shop_item_id);
  if (!offer || offer->shop_item_contents_list.empty()) return -1;
  int smallest = -1;
  for (const ShopItemContents& content : offer->shop_item_contents_list) {
    const int held = GameStateManager::HaveItemStack(SubstituteItemDataManager::Substitute(content.target_value, true));
    // One content the club lacks settles the answer, so the rest are not looked at.
    if (held <= 0) return 0;
    // The -1 start marks that nothing has been counted yet, so the first count is taken as it is
    // instead of losing to the minimum.
    smallest = smallest < 0 ? held : std::min(smallest, held);
  }
  return smallest;
}

// Readers

int64_t ItemDialog::GetTotalSell() const {
  const auto item = mItemStack ? ItemDataManager::Get(mItemStack->item_id) : nullptr;
  return item ? static_cast<int64_t>(item->sell_price) * mInputNumber : 0;
}

int ItemDialog::GetTotalPurchase() const {
  // A shop id of zero or less means the window shows a store product; GetPurchaseType and
  // GetShopItemName choose by the same test.
  if (mShopItemID <= 0) {
    const auto product = IapShopItemDataManager::Get(mIapShopItemID);
    return product ? product->price * mInputNumber : 0;
  }
  return UnitPrice() * mInputNumber;
}

int ItemDialog::GetQuantity() const {
  const auto product = IapShopItemDataManager::Get(mIapShopItemID);
  return product ? product->quantity : 0;
}

int ItemDialog::GetPurchaseType() const {
  if (mShopItemID <= 0) return static_cast<int>(CostType::Tier);
  const auto offer = ShopItemDataManager::Get(mShopItemID);
  return offer ? offer->cost_type : 0;
}

std::string ItemDialog::GetShopItemName() const {
  if (mShopItemID > 0) {
    const auto offer = ShopItemDataManager::Get(mShopItemID);
    return offer ? offer->name : "";
  }
  const auto product = IapShopItemDataManager::Get(mIapShopItemID);
  return product ? product->name : "";
}

std::string ItemDialog::GetInputText() const { return eInputField ? eInputField->text() : ""; }

// Quantity

void ItemDialog::OnButtonClickLeft() {
  // Clicks count only while the window is fully open and the arrow is unlocked, so one during
  // opening or closing changes nothing and makes no sound.
  if (state != Status::Normal || (eArrowLeft && eArrowLeft->mLocked())) return;
  Sound::PlayDecideSE();
  mInputNumber = std::max(mInputNumber - 1, 1);
  // The number shown and the rows are refreshed separately, and UpdateText ends by locking the
  // arrows for the new quantity.
  ShowQuantity();
  UpdateText();
}

void ItemDialog::OnButtonClickRight() {
  if (state != Status::Normal || (eArrowRight && eArrowRight->mLocked())) return;
  Sound::PlayDecideSE();
  // The upper bound is at least 1, so a maximum of 0 still leaves a quantity of 1 and not 0.
  mInputNumber = std::min(mInputNumber + 1, std::max(mInputNumberMax, 1));
  ShowQuantity();
  UpdateText();
}

// Also as each key is typed, so that the quantity and its figures follow the field and say what the button would do.
void ItemDialog::InputEndEdit() {
  if (!eInputField) return;
  mInputNumber = TypedQuantity(*eInputField, mInputNumberMax);
  ShowQuantity(false);
  UpdateText();
}

// Called after each change of mInputNumber. Sales and shop offers rebuild their figures; a store
// product keeps its rows, since its quantity is fixed. The arrow locks and the item button are
// refreshed for every type.
void ItemDialog::UpdateText() {
  switch (m_buttonType) {
    case ButtonType::PresentClose:
      SetMessage(ItemDataManager::Get(mItemStack ? mItemStack->item_id : 0)
                     ? ItemDataManager::Get(mItemStack->item_id)->description
                     : "",
                 {.label4 = ItemsRowLabel(), .number4 = ItemsRowNumber()});
      SetMessageColor(false, false, false);
      break;
    case ButtonType::PurchaseClose:
      if (mShopItemID > 0) ShopItemRows();
      break;
    case ButtonType::SellClose:
      if (mItemStack) SellRows();
      break;
    default:
      break;
  }
  ButtonUpdate();
  if (eButtonItem) eButtonItem->SetBuyNumLimit(m_noRoom || m_cannotPay ? 0 : mInputNumber);
}

// Life

void ItemDialog::OnStart() {
  Dialog::OnStart();
  const Vec3 position = node()->local_position();
  // Centres the window and keeps its depth, so its order against other nodes along that axis is
  // unchanged.
  node()->SetLocalPosition(Vec3(0, 0, position.z));
  if (ePurchaseLabel) {
    const auto offer = ShopItemDataManager::Get(mShopItemID);
    // Paying with an item is worded as an exchange, other costs as a purchase. The caption depends
    // on mShopItemID, so the parameters must already be set.
    ePurchaseLabel->SetText(Text(offer && offer->cost_type == 5 ? "MSG_COMMON_B_EXCHANGE" : "MSG_COMMON_B_BUY"));
  }
  if (eArrowLeftText) eArrowLeftText->SetText(Text("MSG_COMMON_B_MINUS"));
  if (eArrowRightText) eArrowRightText->SetText(Text("MSG_COMMON_B_PLUS"));
  if (!m_subInfo) Show(eSubInfoBase, false);
  state = Status::In;
}

void ItemDialog::Press(Result result, Noise noise) {
  // The first press wins: it moves the state to Out, so a second one in the same moment cannot
  // replace the result.
  if (state != Status::Normal) return;
  if (noise == Noise::Decide) Sound::PlayDecideSE();
  if (noise == Noise::Cancel) Sound::PlayCancelSE();
  mResult = static_cast<int>(result);
  state = Status::Out;
}

// A club that holds all it may keep of a part of the offer hears just that; one that holds fewer, that the offer or its
// quantity would take it over.
std::string ItemDialog::NoRoomText() const {
  const char* key = m_heldAll                ? "MSG_SHOP_D_ITEMHELD"
                    : GetPurchaseType() == 5 ? "MSG_TICKET_D_ITEMOVER"
                                             : "MSG_SHOP_D_ITEMOVER";
  return Formatted(key, GetShopItemName());
}

std::string ItemDialog::ShortageText() const {
  switch (GetPurchaseType()) {
    case 1:
      return Text("MSG_COMMON_D_SHORTAGE_MONEY");
    case 2:
      return Text("MSG_COMMON_D_SHORTAGE_COIN");
    case 3:
      return Text("MSG_COMMON_D_SHORTAGE_MEDAL");
    // Any other cost names the item that is lacking; if the offer or that item has no row, the
    // name is left empty.
    default: {
      const auto offer = ShopItemDataManager::Get(mShopItemID);
      const auto paid = offer ? ItemDataManager::Get(offer->cost_target_value) : nullptr;
      return Formatted("MSG_COMMON_D_SHORTAGE01", paid ? paid->name : "");
    }
  }
}

void ItemDialog::OnButtonClickPurchase() {
  if (state != Status::Normal) return;
  Sound::PlayDecideSE();
  // A club that already holds all it may of the offer is told so here, not after the question and the server's refusal.
  if (mShopItemID > 0 && (mInputNumber > mInputNumberMax || m_noRoom)) {
    mResult = static_cast<int>(Result::Close);
    DialogManager::GetInstance()->CallAppliDialogBase(NoRoomText(), BaseDialog::ButtonType::Ok,
                                                      [](Ref<Dialog>, int) {});
  } else {
    mResult = static_cast<int>(Result::Purchase);
  }
  state = Status::Out;
}

void ItemDialog::SetResult(int result) {
  // Unlike Press, this takes effect in any state and plays no sound.
  mResult = result;
  state = Status::Out;
}

void ItemDialog::UpdateTimeLimit() {
  // Counts down in real time and does the rest of the work once per UPDATE_TIME, though OnStep
  // calls it each frame.
  m_updateTime -= platform::Time::RealDelta();
  if (m_updateTime > 0) return;
  m_updateTime = UPDATE_TIME;
  if (!eTimeLimit) return;
  eTimeLimit->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
  const platform::TimeSpan left = m_endTime - GameStateManager::GetCurrentTime();
  // A countdown too far off to be told hides itself, and its clock goes with it, as on the other screens.
  const bool told = eTimeLimit->IsDisplay(left);
  Show(eTimeLimitBase, told);
  Show(eTimeLimit, told);
  if (told) eTimeLimit->SetTimer(left, true);
}

void ItemDialog::OnStep() {
  // The countdown runs while the window is fully open, and just for a window that FillProduct
  // marked as limited.
  if (state == Status::Normal && m_isTimeLimit) UpdateTimeLimit();
  // An offer that ends while its purchase is being chosen can no longer be bought, nor at a sale's price once the sale
  // ends: the window closes and says so.
  if (state == Status::Normal && m_buttonType == ButtonType::PurchaseClose &&
      !DialogManager::GetInstance()->IsNetworkAccess()) {
    // The end of the offer is tested before the end of its sale, so when both have passed, the
    // message is about the offer.
    const char* ended = eButtonItem && eButtonItem->IsLimitTimeOver() ? "MSG_ERROR_70"
                        : IsSaleOver()                                ? "MSG_ERROR_08"
                                                                      : nullptr;
    if (ended) {
      OnButtonClickClose();
      DialogManager::GetInstance()->CallAppliDialogBase(Text(ended), BaseDialog::ButtonType::Ok, Dialog::Callback{});
    }
  }
  // The back action follows the buttons on show: an Ok window answers Ok, the two types without
  // buttons ignore it, and the rest close.
  const auto back = [this] {
    if (m_buttonType == ButtonType::Ok) return OnButtonClickOk();
    if (m_buttonType != ButtonType::SystemNotSet && m_buttonType != ButtonType::Kind) OnButtonClickClose();
  };
  // The back action is handed over only when one of the openers marked this as a dialog; otherwise
  // none is given.
  StepOpenAtOnce(state, mResult, mIsDialog ? std::function<void()>(back) : nullptr);
}

ANSWER(OpenAwardItem, void, const AwardItem& award, const std::shared_ptr<AwardSubInfo>& sub_info) {
  Sound::PlayDecideSE();
  // An award is shown through the same window as a held stack: a temporary stack is built from its
  // id and count, and the Ok type makes it information only, with no callback waiting for the
  // answer.
  DialogManager::GetInstance()->CallItemUseSell(ItemDialog::ButtonType::Ok, ItemStack(award.target_value, award.cnt),
                                                nullptr, sub_info);
}
