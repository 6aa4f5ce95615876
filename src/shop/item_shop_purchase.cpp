// A purchase in the shop: the quantity, the confirmation, the checks, the server's or the store's purchase, and the
// answers to a refusal.

#include <algorithm>

#include "api/command.h"
#include "api/master_messages.h"
#include "api/message.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/toggle.h"
#include "services/rewarded_ads_manager.h"
#include "services/tracking_manager.h"
#include "shop/button_item.h"
#include "shop/in_app_purchase_manager.h"
#include "shop/item_buy_dialog.h"
#include "shop/item_dialog.h"
#include "shop/item_messages.h"
#include "shop/item_shop_dialog.h"
#include "shop/purchase_messages.h"
#include "ui/base_dialog.h"
#include "ui/dialog_manager.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using StatusCode = Network::StatusCode;

// The name must be one that the constants table holds, because the row is read at once without a
// null test.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }
std::string Text(const char* key) { return TextDataManager::Change(key); }
template <class... Args>
std::string Formatted(const char* key, const Args&... args) {
  return Utility::StringFormat(Text(key), args...);
}

// Returns the window's node so that a caller can hang a "when seen" step on it; Message is the
// same call for those who don't need it. Only the two Yes/No layouts get a Yes label. `answer` may
// be null, and otherwise gets the dialog's result as an int, to be compared with kYes.
Ref<Node> MessageWindow(const std::string& text, ButtonType buttons, std::function<void(int)> answer = nullptr) {
  const bool question = buttons == ButtonType::YesNo || buttons == ButtonType::YesNoClose;
  return DialogManager::GetInstance()->CallAppliDialogBase(
      text, buttons,
      [answer = std::move(answer)](Ref<Dialog>, int result) {
        if (answer) answer(result);
      },
      true, question ? Text("MSG_COMMON_B_YES") : std::string(), false, platform::TextAlign::Top);
}

void Message(const std::string& text, ButtonType buttons, std::function<void(int)> answer = nullptr) {
  MessageWindow(text, buttons, std::move(answer));
}

// An id without a row gives an empty name, so the callers can format their text without a test of
// their own.
std::string ItemName(int item_id) {
  const auto item = ItemDataManager::Get(item_id);
  return item ? item->name : std::string();
}

constexpr int kYes = static_cast<int>(BaseDialog::Result::Yes);

}  // namespace

// The tap, and the quantity

void ItemShopDialog::OnButtonClick(const std::shared_ptr<const ShopItemData>& data,
                                   const std::shared_ptr<const IapShopItemData>& iap_shop_item_data) {
  // A tap outside the list state is dropped before the two members are overwritten, since the
  // later steps of a purchase read the chosen product from them.
  if (!IsListState()) return;
  m_shopItemData = data;
  m_iapShopItemData = iap_shop_item_data;
  const auto answer = Bind([this](Ref<Dialog> dialog, int result) { OnItemDialogAnswer(result, dialog); });
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  // A store product goes by its own id and price text: the shop id is 0, the limit is 1, and
  // neither a purchase record nor campaign items are passed.
  if (m_drawType == DrawType::KELO_POINT) {
    if (!iap_shop_item_data) return;
    dialogs->CallItemShop(ItemDialogButtonType::PurchaseClose, 0, iap_shop_item_data->id, 1,
                          iap_shop_item_data->price_str, nullptr, {}, answer);
    return;
  }
  if (!data) return;
  const std::shared_ptr<UserShop> shop = UserShopOf(data->id);
  // What the player may still buy: a limit_number of 5 with a buy_count of 2 leaves 3. A product
  // without a limit, or one with no record for this player, passes -1 instead of a count.
  int limit = data->limit_number >= 1 && shop ? data->limit_number - shop->buy_count : -1;
  int product = 0;
  if (m_drawType == DrawType::SPIRIT_EXCHANGE) {
    const int unit = IsSaleShopItemData(data->id) ? data->cost_sale_value : data->cost_value;
    // An exchange is bounded by what the club holds: 47 held at 10 each allows 4. A unit cost of 0
    // gives a limit of 0 and keeps the division from failing.
    limit = unit == 0 ? 0 : GameStateManager::HaveItemStack(data->cost_target_value) / unit;
    // The stricter bound wins: if the shop's limit leaves 3 while the holding allows 4, the window
    // is given 3.
    if (shop && data->limit_number > 0) limit = std::min(data->limit_number - shop->buy_count, limit);
    product = -1;
  }
  dialogs->CallItemShop(ItemDialogButtonType::PurchaseClose, data->id, product, limit, "", shop, m_campaignItemIdList,
                        answer);
}

// Takes over what was chosen in the item window and picks the next step by tab. Any result other
// than Purchase ends here with the members unchanged.
void ItemShopDialog::OnItemDialogAnswer(int result, Ref<Dialog> dialog) {
  if (result != static_cast<int>(ItemDialog::Result::Purchase)) return;
  const Ref<ItemDialog> shown = dialog ? dialog->Get<ItemDialog>() : nullptr;
  if (!shown) return;
  // The choices are copied out of the window because the balance checks, the question, the request
  // and the thank-you read them from the members later. IsShort needs both the total and the
  // payment type, so these lines come before the switch.
  m_totalPurchase = shown->GetTotalPurchase();
  m_purchaseType = shown->GetPurchaseType();
  m_purchaseNum = shown->GetInputValue();
  m_shopItemName = shown->GetShopItemName();
  switch (m_drawType) {
    case DrawType::KELO_POINT:
      m_addQuantity = shown->GetQuantity();
      // The coin ceiling is tested before the store is opened, so a purchase that would pass it is
      // stopped before anything is paid.
      if (IsOverMaxMoney()) return Message(Text("MSG_ERROR_79"), ButtonType::Ok);
      return PurchaseCheck();
    case DrawType::SPIRIT_EXCHANGE:
      // What the club cannot pay for is told before any question, as the window's locked Buy said.
      if (IsShort()) return ShortageDialog();
      return ConfirmExchange();
    default:
      if (IsShort()) return ShortageDialog();
      return ConfirmContents();
  }
}

// The free coins that the product's running bonus gives, which count against the ceiling too.
bool ItemShopDialog::IsOverMaxMoney() const {
  const auto& user = GameStateManager::mUserData.mValue();
  // Without user data or a store product there is nothing to add up, and the answer is "not over".
  if (!user || !m_iapShopItemData) return false;
  const auto product = IapShopItemDataManager::Get(m_iapShopItemData->id);
  int64_t bonus = 0;
  const auto additions = IapShopItemAdditionsDataManager::GetIapShopItemAdditionsData(m_iapShopItemData->id);
  // Only the first additions row counts, and within it only entries that are the free-money item;
  // other bonus items leave the coin total alone.
  if (!additions.empty()) {
    for (const ShopAdditionItem& item : additions.front()->shop_addition_items_list) {
      if (item.target_type == Constant("TARGET_TYPE_ITEM") && item.target_value == Constant("FREE_MONEY_ITEM_ID"))
        bonus += item.cnt;
    }
  }
  // Summed in 64 bits so that large balances can't overflow an int. Against a ceiling of 1000, 900
  // paid and 50 free coins plus a product of 40 and a bonus of 20 make 1010, which is over; a sum
  // of exactly 1000 is still allowed.
  const int64_t after =
      static_cast<int64_t>(user->toll_money) + user->free_money + (product ? product->quantity : 0) + bonus;
  return after > GameConstantDataManager::Get("MAX_MONEY")->longValue;
}

// The list below the question and the thank-you reads the count of a product that is one of an item ("Lucky Band ×2"),
// and their title names it alone. Of a pack bought more than once it reads only what the packs add up to ("Training
// Snack ×6" for two of "Training Snack ×3"): there the title says how many were bought, where "You bought Training
// Snack ×3." over "Training Snack ×6" read as one pack giving six.
bool ItemShopDialog::ListReadsTheCount() const {
  // A single purchase, or no product at all, keeps the plain title. Two of a pack with cnt 3
  // return false below, and so does a product with two different contents.
  if (m_purchaseNum <= 1 || !m_shopItemData) return true;
  const auto& contents = m_shopItemData->shop_item_contents_list;
  return contents.size() == 1 && contents.front().cnt == 1;
}

// Asks the question for an ordinary product, listing what the whole quantity brings. PurchaseCheck
// runs only on Yes.
void ItemShopDialog::ConfirmContents() {
  if (!m_shopItemData) return;
  const std::string title =
      Formatted(ListReadsTheCount() ? "MSG_SHOP_D_BUY" : "MSG_SHOP_D_BUY_PACKS", m_shopItemName, m_purchaseNum);
  // The pack count is worked back from the price: 3 bought for 300 give a unit of 100 and then 3
  // packs. Both divisions are guarded against zero, and zero packs leave the list without lines.
  const int unit = m_purchaseNum == 0 ? 0 : m_totalPurchase / m_purchaseNum;
  const int packs = std::max(unit == 0 ? 0 : m_totalPurchase / unit, 0);
  std::string lines;
  for (const ShopItemContents& content : m_shopItemData->shop_item_contents_list) {
    if (content.target_type != Constant("TARGET_TYPE_ITEM")) continue;
    // The name comes from the item that stands in for the listed one, while the count comes from
    // the listed content: 2 packs of 3 read as 6. An item without a row is left out of the list.
    const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(content.target_value, true));
    if (packs <= 0 || !item) continue;
    if (!lines.empty()) lines += "\n";
    lines += Formatted("MSG_AREA_T_AWARDITEM1", item->name, packs * content.cnt);
  }
  // Kept in a member because ShowSuccess shows the same list again in the thank-you.
  m_shopItemListName = "\n" + lines + "\n";
  // The window is remembered so that FollowBuyQuestion can withdraw it while it is open. The
  // answer clears the member first, so a question that has been answered is no longer followed.
  m_buyQuestion = DialogManager::GetInstance()->CallItemBuyDialog(
      title, Text("MSG_SHOP_T_GETITEM01"), m_shopItemListName, m_totalPurchase, m_purchaseType,
      ItemBuyDialogButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
        m_buyQuestion = nullptr;
        if (result == static_cast<int>(ItemBuyDialog::RESULT::Yes)) PurchaseCheck();
      }));
}

// Withdraws the open question once the sale price or the offer it was asked for has run out, and
// tells the player why.
void ItemShopDialog::FollowBuyQuestion() {
  const Ref<ItemBuyDialog> question = m_buyQuestion ? m_buyQuestion->Get<ItemBuyDialog>() : nullptr;
  // A question that isn't in its Normal state is left alone, and so is one shown during network
  // access.
  if (!question || !m_shopItemData || question->state != ItemBuyDialog::STATUS::Normal ||
      DialogManager::GetInstance()->IsNetworkAccess())
    return;
  const int id = m_shopItemData->id;
  // The sale is over only for a product that was in the campaign list and no longer counts as a
  // sale item; one that was never on sale can't trigger this.
  const bool sale_over =
      std::ranges::count(m_campaignItemIdList, id) > 0 && !CampaignSchedulesDataManager::IsSaleItemId(id);
  // An empty end_at means that the offer has no end, so the clock isn't asked.
  const bool offer_over = !m_shopItemData->end_at.empty() &&
                          !GameStateManager::IsBeforeTime(m_shopItemData->time_zone_type, m_shopItemData->end_at);
  if (!sale_over && !offer_over) return;
  // Forgotten before it is closed, so that a later call finds no question and doesn't repeat the
  // message.
  m_buyQuestion = nullptr;
  question->OnButtonClickClose();
  // If both have ended, the offer's message is shown, since the product itself is gone and not
  // just its lower price.
  Message(Text(offer_over ? "MSG_ERROR_70" : "MSG_ERROR_08"), ButtonType::Ok);
}

void ItemShopDialog::ConfirmExchange() {
  if (!m_shopItemData) return;
  // The name is captured by value, as the answer comes after this function has returned.
  const std::string paid = ItemName(m_shopItemData->cost_target_value);
  Message(Formatted("MSG_TICKET_D_CONFIRMATION", m_shopItemName, m_purchaseNum, m_totalPurchase, paid),
          ButtonType::YesNoClose, Bind([this, paid](int result) {
            if (result != kYes) return;
            // The holding is read again at the moment of the answer, because it may have changed
            // while the question was open. A missing stack counts as 0.
            const auto held = GameStateManager::mItemStack.mValue().get(m_shopItemData->cost_target_value);
            if ((held ? held->cnt : 0) < m_totalPurchase) {
              return Message(Formatted("MSG_COMMON_D_SHORTAGE01", paid), ButtonType::Ok);
            }
            SendPurchase();
          }));
}

// Compares the total with the balance that m_purchaseType draws on. The test is strict, so holding
// exactly the price is enough.
bool ItemShopDialog::IsShort() const {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return false;
  switch (m_purchaseType) {
    case 1:
      return user->game_point < m_totalPurchase;
    case 2:
      // Free and paid coins are spent as one balance: 30 free and 80 paid cover a price of 110.
      // The cast keeps the sum in 64 bits.
      return static_cast<int64_t>(user->free_money) + user->toll_money < m_totalPurchase;
    case 3:
      return user->medal < m_totalPurchase;
    case 5:
      return m_shopItemData && GameStateManager::HaveItemStack(m_shopItemData->cost_target_value) < m_totalPurchase;
    // Other types, the store's type 4 among them, have no balance here and are never short.
    default:
      return false;
  }
}

// The last gate before the purchase, reached after the question for shop products and directly for
// store products. Without user data nothing is sent.
void ItemShopDialog::PurchaseCheck() {
  const auto& user = GameStateManager::mUserData.mValue();
  if (!user) return;
  switch (m_purchaseType) {
    case 1:
    case 2:
    case 3:
      // Tested a second time, since the balance may have fallen between the item window and the
      // Yes.
      if (IsShort()) return ShortageDialog();
      break;
    // Type 4 is paid through the store, so it leaves here and never reaches SendPurchase.
    case 4:
      return StartStorePurchase();
    case 5:
      break;
    // A payment type not listed above ends the purchase silently instead of being sent.
    default:
      return;
  }
  SendPurchase();
}

// Quantity and payment type are the ones copied from the item window, so OnItemDialogAnswer must
// have run for this product first.
void ItemShopDialog::SendPurchase() {
  if (!m_shopItemData) return;
  Network::Send<Network::MessagePurchaseShopItem>(
      Bind(&ItemShopDialog::callbackMessage), m_shopItemData->id, m_purchaseNum, m_purchaseType,
      SceneDefine::GetItemShopSceneMasterVersions(), m_campaignList, SceneDefine::GetItemShopSceneMasterCheckList());
}

void ItemShopDialog::ToPremiumTab() {
  // The tab changes only in the first callback; the second one does nothing, which leaves the
  // player on the present tab.
  ShowYoungProtectIfNeed(Bind([this] {
                           if (eToggle.empty() || !eToggle[0]) return;
                           // The other toggles, at most three, go off before the first goes on.
                           // The changes are silent, so the tab's handler is called by hand once
                           // the toggles agree.
                           for (size_t i = 1; i < eToggle.size() && i <= 3; ++i) {
                             if (eToggle[i]) eToggle[i]->SetOnSilently(false);
                           }
                           eToggle[0]->SetOnSilently(true);
                           OnButtonClickToggleKeloPoint();
                         }),
                         [] {});
}

void ItemShopDialog::ShortageDialog() {
  // Two windows in a row: the second, which offers to buy coins, opens from the answer to the
  // first, so they don't lie over each other.
  if (m_purchaseType == 2) {
    return Message(Text("MSG_COMMON_D_SHORTAGE_COIN"), ButtonType::Ok, Bind([this](int) {
                     Message(Text("MSG_COMMON_D_BUYMONEY"), ButtonType::YesNo, Bind([this](int result) {
                               if (result == kYes) ToPremiumTab();
                             }));
                   }));
  }
  // Here Yes leads to the player sale list, where the first argument names the scene; any other
  // answer leaves the shop as it is.
  if (m_purchaseType == 1) {
    return Message(Text("MSG_SHOP_D_GAMEPOINTSHORT"), ButtonType::YesNo, [](int result) {
      if (result == kYes) SceneChanger::Instance()->SceneChange(SceneName::PLAYER_SELL_LIST, true);
    });
  }
  // Medals are earned, not bought: the player is only told why nothing was bought.
  if (m_purchaseType == 3) Message(Text("MSG_COMMON_D_SHORTAGE_MEDAL"), ButtonType::Ok);
  if (m_purchaseType == 5 && m_shopItemData)
    Message(Formatted("MSG_COMMON_D_SHORTAGE01", ItemName(m_shopItemData->cost_target_value)), ButtonType::Ok);
}

void ItemShopDialog::StartStorePurchase() {
  if (!m_iapShopItemData) return;
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  // The manager is initialized on this dialog's first store purchase only, and before
  // StartPurchase is called.
  if (!m_isPurchaseInit) {
    purchases->Initialize(false, false);
    m_isPurchaseInit = true;
  }
  // A purchase that couldn't be started skips the wait and goes straight to the result state.
  SetState(purchases->StartPurchase(m_iapShopItemData->id, getIdToIapShopItemAdditionsData(m_iapShopItemData->id))
               ? State::IAP_WAIT
               : State::IAP_RESULT);
}

// Success and failure

void ItemShopDialog::AfterSuccess() {
  // Shown as a dialog, the shop closes after a purchase; otherwise it stays and goes back to INIT.
  if (mIsDialog) return Close();
  SetState(State::INIT);
  setGridLayoutGroup(true);
}

void ItemShopDialog::ShowSuccess() {
  if (m_drawType == DrawType::KELO_POINT) {
    int free_coins = 0;
    std::string bonus_items;
    // No additions is treated as an empty list, so a product without a bonus shows 0 free coins
    // and no bonus items.
    for (const IapShopItemAddition& bonus :
         InAppPurchaseManager::GetInstance()->GetAdditions().value_or(std::vector<IapShopItemAddition>{})) {
      if (bonus.target_type != Constant("TARGET_TYPE_ITEM")) continue;
      // Free coins are summed into one number for their own place in the window, while other items
      // are joined by commas with their counts. An item without a row is skipped.
      if (bonus.target_value == Constant("FREE_MONEY_ITEM_ID")) {
        free_coins += bonus.cnt;
      } else if (const auto item = ItemDataManager::Get(bonus.target_value)) {
        bonus_items +=
            (bonus_items.empty() ? "" : ", ") + Formatted("MSG_COMMON_T_ITEMNAME_NUM", item->name, bonus.cnt);
      }
    }
    if (m_iapShopItemData) {
      if (const auto tracking = TrackingServices::TrackingManager::sInstance())
        tracking->TrackEventBilling(m_iapShopItemData->price, m_iapShopItemData->price_tier, "JPY");
    }
    const Ref<Node> thanks = DialogManager::GetInstance()->CallKpxCoinBuyDialog(
        m_shopItemName, std::to_string(m_addQuantity), std::to_string(free_coins), Bind([this](Ref<Dialog>, int) {
          SetState(State::INIT);
          setGridLayoutGroup(true);
        }),
        bonus_items);
    // The purchase is told at a later start until its thank-you has been in sight.
    Dialog::WhenSeen(thanks, [] { InAppPurchaseManager::GetInstance()->Thanked(); });
    return;
  }
  // The purchase's note is kept until the window that names what came has been in sight.
  const auto told = [](const Ref<Node>& window) {
    Network::Message::NoteDealShownWhenSeen(window, Network::Command::PurchaseShopItem);
  };
  if (m_drawType == DrawType::SPIRIT_EXCHANGE) {
    // An exchange names only the product and the quantity, as its question did; it has no list of
    // contents.
    return told(MessageWindow(Formatted("MSG_TICKET_D_COMPLETION02", m_shopItemName, m_purchaseNum), ButtonType::Ok,
                              Bind([this](int) { AfterSuccess(); })));
  }
  // The list is the one ConfirmContents built, so the thank-you repeats what the player agreed to.
  told(DialogManager::GetInstance()->CallItemBuyDialog(
      Formatted(ListReadsTheCount() ? "MSG_COMMON_D_BUYITEM02" : "MSG_COMMON_D_BUYITEM02_PACKS", m_shopItemName,
                m_purchaseNum),
      Text("MSG_SHOP_T_GETITEM01"), m_shopItemListName, m_totalPurchase, m_purchaseType, ItemBuyDialogButtonType::Ok,
      Bind([this](Ref<Dialog>, int) { AfterSuccess(); })));
}

void ItemShopDialog::ShowStoreFailure() {
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  // The player's own Cancel on the store's sheet is no failure: nothing was paid, and nothing is said of it.
  if (purchases->IsCancelled()) {
    // Both ways out lead to RECOVERY. A cancel goes there at once, a failure only when its message
    // has been answered.
    SetState(State::RECOVERY);
    setGridLayoutGroup(true);
    return;
  }
  DialogManager::GetInstance()->CallAppliDialogError(purchases->GetErrorString(), ButtonType::Ok,
                                                     Bind([this](Ref<Dialog>, int) {
                                                       SetState(State::RECOVERY);
                                                       setGridLayoutGroup(true);
                                                     }),
                                                     purchases->GetStatusCode());
}

// A recovery that credited purchases paid for at an earlier visit, which the player was never told of, says what has
// arrived now, and the next start tells it if the game closes before the message is seen.
void ItemShopDialog::TellRecovered() {
  const std::string told = InAppPurchaseManager::GetInstance()->RecoveredText();
  if (told.empty()) return;
  InAppPurchaseManager::ForgetToldWhenSeen(MessageWindow(told, ButtonType::Ok));
}

// Returns true when the reply has been dealt with here, and false for a status that is left to the
// caller.
bool ItemShopDialog::OnPurchaseReply(Network::Message& message) {
  const auto reply = message.As<Network::MessagePurchaseShopItem>();
  if (message.mIsSuccess) {
    // The new records are stored before the buttons are refreshed, and the refresh comes before
    // the thank-you opens.
    mUserShops = reply->mUserShops;
    // The card bought from reads what is left as the thank-you comes over it, not only once it has gone.
    for (const Ref<ButtonItem>& button : m_buttonItemList) {
      // Only buttons with a positive shop id are refreshed, each with the record of its own
      // product.
      if (button && button->GetShopItemId() > 0) button->TakeUserShop(UserShopOf(button->GetShopItemId()));
    }
    // The stacks are rebuilt in the game's own type, with null entries dropped, and stored before
    // ShowSuccess so that the holdings are current when the window opens.
    ItemStackList stacks;
    for (const auto& stack : reply->mUserItemStacks) {
      if (stack) stacks.push_back(std::make_shared<ItemStack>(stack->item_id, stack->category, stack->cnt));
    }
    GameStateManager::mItemStack.UpdateData(stacks, std::nullopt);
    ShowSuccess();
    return true;
  }
  // Products priced in an item have their own wording for some refusals, chosen by the product's
  // cost type.
  const bool item_priced = m_shopItemData && m_shopItemData->cost_type == 5;
  // Works like MessageWindow but passes the status code on to an error dialog. It captures by
  // reference, so it may be called only inside this function; the window's handler owns its
  // `answer` and can outlive the call.
  const auto error = [&](const std::string& text, ButtonType buttons, std::function<void(int)> answer) {
    const bool question = buttons == ButtonType::YesNo || buttons == ButtonType::YesNoClose;
    DialogManager::GetInstance()->CallAppliDialogError(
        text, buttons,
        [answer = std::move(answer)](Ref<Dialog>, int result) {
          if (answer) answer(result);
        },
        message.mStatusCode, true, question ? Text("MSG_COMMON_B_YES") : std::string());
  };
  // An expired product or campaign ends the visit: the shop closes if it is a dialog, and the game
  // goes to the top scene.
  const auto to_top = Bind([this](int) {
    CloseIfDialog();
    SceneChanger::Instance()->SceneChange(SceneName::TOP, false);
  });
  switch (message.mStatusCode) {
    case StatusCode::TOO_MANY_ITEM_STACK:
      error(Formatted(item_priced ? "MSG_TICKET_D_ITEMOVER" : "MSG_SHOP_D_ITEMOVER", m_shopItemName), ButtonType::Ok,
            nullptr);
      return true;
    case StatusCode::NOT_ENOUGH_GAME_POINT:
      error(Text("MSG_SHOP_D_GAMEPOINTSHORT"), ButtonType::YesNo, Bind([this](int result) {
              if (result != kYes) return;
              SceneChanger::Instance()->SceneChange(SceneName::PLAYER_SELL_LIST, true);
              CloseIfDialog();
            }));
      return true;
    // The server's word counts even when the local check passed, and Yes leads to the coin tab
    // just as in ShortageDialog.
    case StatusCode::NOT_ENOUGH_MONEY:
      error(Text("MSG_GACHA_D_CHECK02"), ButtonType::YesNo, Bind([this](int result) {
              if (result == kYes) ToPremiumTab();
            }));
      return true;
    case StatusCode::SHOP_EXPIRED:
      error(Text(item_priced ? "MSG_ERROR_82" : "MSG_ERROR_70"), ButtonType::Ok, to_top);
      return true;
    case StatusCode::LIMIT_ITEM_STACK:
      error(Text("MSG_ERROR_73"), ButtonType::Ok, Bind([this](int) {
              SetState(State::INIT);
              setGridLayoutGroup(true);
            }));
      return true;
    // After OK the master versions are requested for the same check list that the purchase
    // carried, and the reply goes to CallbackMessageMasterCheck.
    case StatusCode::SHOP_MASTER_NOT_MATCH:
      error(Text("MSG_MASTER_CHECK_SHOP"), ButtonType::Ok, Bind([this](int) {
              Network::Send<Network::MessageGetMasterVersions>(Bind(&ItemShopDialog::CallbackMessageMasterCheck),
                                                               SceneDefine::GetItemShopSceneMasterCheckList());
            }));
      return true;
    case StatusCode::CAMPAIGN_EXPIRED:
      error(Text("MSG_ERROR_08"), ButtonType::Ok, to_top);
      return true;
    case StatusCode::NOT_ENOUGH_ITEM:
      // Without a product the message is formatted with an empty name, so the refusal is still
      // shown.
      error(Formatted("MSG_COMMON_D_SHORTAGE01", m_shopItemData ? ItemName(m_shopItemData->cost_target_value) : ""),
            ButtonType::Ok, nullptr);
      return true;
    default:
      return false;
  }
}

void ItemShopDialog::OnButtonClickAd() {
  if (!RewardedAdsManager::mInstance()) return;
  // The list is set up again from INIT only when the ad manager calls back, not when the ad is
  // started.
  RewardedAdsManager::mInstance()->ShowAd(AD_TYPE::SHOP, Bind([this] {
                                            SetState(State::INIT);
                                            setGridLayoutGroup(true);
                                          }));
}
