/*
 * Runs the shop as a state machine stepped once a frame. Init asks the server for the user's
 * offers and waits in NETWORK; the reply leads to INIT, SIZE_SET and BACKUP_ENABLE, which fill,
 * size and focus the list, and then to the list state of the open tab. The premium tab asks for
 * the purchase status as well, and may first recover unfinished purchases. Tab changes, ended
 * offers and new master data re-enter the same path. A change of state must go through SetState,
 * since it also locks and unlocks the controls around a store purchase.
 */
#include "shop/item_shop_dialog.h"

#include <algorithm>

#include "api/master_messages.h"
#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/help/help_window_manager.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/kelo_flurry_manager.h"
#include "shop/button_item.h"
#include "shop/in_app_purchase_manager.h"
#include "shop/item_messages.h"
#include "shop/purchase_messages.h"
#include "shop/shop_scene_tab.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ItemShopDialog);
REGISTER_DIALOG_KIND(ShopList, .mask = DialogMask::Back, .canvas = "CanvasBackDialog");

namespace {

// Read by toggle index, so the order must be that of ToggleType.
constexpr const char* kTabCaptions[] = {"MSG_SHOP_B_CATEGORY_COIN", "MSG_SHOP_B_CATEGORY_ITEM",
                                        "MSG_SHOP_B_CATEGORY_UNIFORM", "MSG_SHOP_B_CATEGORY_EMBLEM",
                                        "MSG_SHOP_B_CATEGORY_SPIRIT_EXCHANGE"};

// Relies on the tabs standing in the same order in both enums: counted from 0, UNIFORM is tab 2
// and KELO_POINT is state 5, so the sum 7 is State::UNIFORM.
ItemShopDialog::State ListStateOf(ItemShopDrawType tab) {
  return static_cast<ItemShopDialog::State>(static_cast<int>(ItemShopDialog::State::KELO_POINT) +
                                            static_cast<int>(tab));
}

}  // namespace

Ref<Node> DialogManager::CallShopListDialog(ItemShopDrawType draw_type, int item_id, Dialog::Callback callback) {
  const Ref<ItemShopDialog> dialog = CreateDialog<ItemShopDialog>(CallType::ShopList, "Common/Shop/ShopListDialog");
  // Set before Init, which would otherwise hide the close button and take the tab from
  // GameStateManager.
  dialog->mIsDialog = true;
  dialog->Init(draw_type, item_id);
  return StartDialog(CallType::ShopList, dialog, std::move(callback));
}

// Opening

void ItemShopDialog::Init(DrawType draw_type, int item_id) {
  ShopBase::Init();
  m_isPurchaseInit = m_isRecovery = false;
  m_init_se = true;
  TakeSales();
  m_shopItemId = 0;
  if (!mIsDialog) {
    // On its own screen the shop lies under the header and is left by the header's return button.
    if (const Ref<Node> scrim = node()->Find("Scrim")) scrim->SetActive(false);
    if (eButtonClose) eButtonClose->SetActive(false);
    Sound::Play(Sound::BGM::ID_000, true);
    // Stops before any request is sent, so the list is not loaded while this flag stands.
    if (GameStateManager::mIsClubInformation) return;
    // A tab left in GameStateManager wins over the caller's and is used once: both values are
    // cleared, so the next opening is not led to it again.
    if (GameStateManager::mShopDrawType != DrawType::INVALID) {
      m_shopItemId = GameStateManager::mShopItemId;
      draw_type = GameStateManager::mShopDrawType;
      GameStateManager::mShopDrawType = DrawType::INVALID;
      GameStateManager::mShopItemId = 0;
    }
  }
  // Kept until RefreshAndFocus has looked for an offer that contains this item.
  m_itemId = item_id;
  for (size_t i = 0; i < eLabelToggle.size() && i < std::size(kTabCaptions); ++i) {
    if (eLabelToggle[i] && eLabelToggle[i]->view)
      eLabelToggle[i]->view->SetText(TextDataManager::Change(kTabCaptions[i]));
  }
  if (eTokuteiButtonText) eTokuteiButtonText->SetText(TextDataManager::Change("MSG_SHOP_B_LAW"));
  setToggleType(static_cast<ToggleType>(draw_type));
  if (draw_type == DrawType::KELO_POINT) m_init_se = false;
  for (const Ref<Node>& part : {eButtonItem, eCanvasUseSellItem, eButtonTokuteiSyou}) {
    if (part) part->SetActive(false);
  }
  if (eTextEmpty) eTextEmpty->SetText(TextDataManager::Change("MSG_SHOP_T_SOLDOUT"));
  m_drawType = draw_type;
  m_scrollInit = true;
  setGridLayoutGroup(true);
  campaignInit();
  IapShopItemDataManager::LoadIfEmpty();
  IapShopItemAdditionsDataManager::LoadIfEmpty();
  Network::Send<Network::MessageGetUserShops>(Bind(&ItemShopDialog::callbackMessage));
  // Nothing in OnStep leaves NETWORK; the reply in callbackMessage does.
  SetState(State::NETWORK);
}

void ItemShopDialog::campaignInit() {
  if (!eCampaignTelopScroll) return;
  eCampaignTelopScroll->AllClear();
}

void ItemShopDialog::ExitProc() {
  if (IapShopItemDataManager::Instance()) IapShopItemDataManager::Instance()->Reset();
  if (IapShopItemAdditionsDataManager::Instance()) IapShopItemAdditionsDataManager::Instance()->Reset();
  // The manager is finished only if it was marked as started, and the mark is cleared so that a
  // second call does not finish it again.
  if (m_isPurchaseInit) {
    InAppPurchaseManager::GetInstance()->Finish();
    m_isPurchaseInit = false;
  }
}

// States

void ItemShopDialog::SetState(State state) {
  // Only crossing into or out of IAP_WAIT touches the controls, so a change between other states
  // leaves the locks as they are.
  const bool was_waiting = m_state == State::IAP_WAIT;
  m_state = state;
  if (state == State::IAP_WAIT && !was_waiting) SetButtonEnable(false);
  if (state != State::IAP_WAIT && was_waiting) SetButtonEnable(true);
}

// While the store is asked the shop is held, not switched off: the wait's shade shows its locked look where it is in
// sight, its products' with its tabs', and the store's sheet over it darkens it once, as any question does, where the
// locked look of its tabs, products and exchanges darkened them a second time under the sheet.
void ItemShopDialog::SetButtonEnable(bool enable) {
  for (const Ref<Node>& button : {eButtonClose, eButtonTokuteiSyou, eBtnHelp}) {
    if (button) {
      for (const auto& control : button->GetAllInChildren<platform::Control>(platform::Include::Inactive))
        control->SetHeld(!enable);
    }
  }
  for (const Ref<platform::Toggle>& toggle : eToggle) {
    if (!toggle) continue;
    // The open tab's toggle stays untappable in both cases; the hold is laid over that by SetHeld.
    toggle->SetInteractable(!toggle->is_on());
    toggle->SetHeld(!enable);
  }
  // Every purchase starts from the list, which takes no tap while one runs.
  for (const Ref<ButtonItem>& item : m_buttonItemList) {
    if (const Ref<platform::Control> tile =
            item && item->eButtonItem ? item->eButtonItem->Get<platform::Control>() : nullptr)
      tile->SetHeld(!enable);
  }
  if (MenuCommon::Instance()) MenuCommon::Instance()->SetButtonLock(enable);
  if (eSceneTab) eSceneTab->setLock(enable);
  DialogManager::GetInstance()->SetLoadingCircleActive(!enable);
}

void ItemShopDialog::HoldMask() {
  // Counted per dialog so that OnDestroy can give back exactly what was taken.
  ++m_masksHeld;
  DialogManager::GetInstance()->AddNetworkAccess();
}

void ItemShopDialog::ReleaseMask() {
  // A release without a hold does nothing, so it cannot take away network access counted by
  // someone else.
  if (m_masksHeld == 0) return;
  --m_masksHeld;
  // The count falls even when the manager is gone, which lets the loop in OnDestroy end.
  if (DialogManager::IsExistInstance()) DialogManager::GetInstance()->SubNetworkAccess();
}

// A screen left in the middle, as when a maintenance met by the recovery leads back to the title, takes its masks
// and the mark of its wait with it: the title is not left under them.
void ItemShopDialog::OnDestroy() {
  while (m_masksHeld > 0) ReleaseMask();
  m_layoutMaskHeld = false;
  if (m_state == State::IAP_WAIT && DialogManager::IsExistInstance())
    DialogManager::GetInstance()->SetLoadingCircleActive(false);
}

// Holds as long as the five tab states stay next to each other in State, from KELO_POINT to
// SPIRIT_EXCHANGE.
bool ItemShopDialog::IsListState() const { return m_state >= State::KELO_POINT && m_state <= State::SPIRIT_EXCHANGE; }

// Read each frame, so that a purchase in medals, or medals won elsewhere, show at once.
void ItemShopDialog::ShowMedals() {
  const auto user = GameStateManager::mUserData.mValue();
  const int64_t medals = user ? user->medal : 0;
  // m_medalsShown starts at -1, so even a count of 0 is written on the first frame.
  if (medals == m_medalsShown) return;
  m_medalsShown = medals;
  if (eTextMedalNumber)
    eTextMedalNumber->SetText(Utility::StringFormat(TextDataManager::Change("MSG_MEDAL_T_MEDAL_POSSESSION02"), medals));
}

// The sales that run now, and the offers on sale.
void ItemShopDialog::TakeSales() {
  m_campaignList = CampaignSchedulesDataManager::GetShopCampaignSheduleIDs();
  m_campaignItemIdList.clear();
  // A missing schedule list is treated as an empty one here, but m_campaignList keeps the
  // difference for the comparison in ReloadIfAnOfferEnded.
  for (const int id : m_campaignList.value_or(std::vector<int>{})) {
    if (const auto schedule = CampaignSchedulesDataManager::Get(id))
      m_campaignItemIdList.push_back(schedule->target_value);
  }
}

// An offer whose countdown runs out while the list rests leaves it, a sale that ends or begins then changes the
// prices, and a quota starts again with the day: the list is asked again, as when the shop opens.
void ItemShopDialog::ReloadIfAnOfferEnded() {
  if (!IsListAtRest()) return;
  const bool sales_turned = CampaignSchedulesDataManager::GetShopCampaignSheduleIDs() != m_campaignList;
  if (!IsListOutOfDate() && !sales_turned) return;
  // Taken before the reload, or the old list would still differ once the new one rests and the
  // shop would ask again and again.
  if (sales_turned) TakeSales();
  Network::Send<Network::MessageGetUserShops>(Bind(&ItemShopDialog::callbackMessage));
  SetState(State::NETWORK);
}

void ItemShopDialog::OnStep() {
  ShowMedals();
  // While new master data is being set up no state below runs, so the list is not built from
  // tables that are changing.
  if (MasterSetupWatch()) return;
  switch (m_state) {
    case State::INIT:
      // A tab changed while the list is being laid out starts it again under the same mask, not under a second one
      // that nothing would take away.
      if (!m_layoutMaskHeld) {
        m_layoutMaskHeld = true;
        HoldMask();
      }
      // Filling, sizing and focusing each take their own frame: the tiles set up here are sized in
      // SIZE_SET and scrolled to by RefreshAndFocus in BACKUP_ENABLE.
      setParam();
      SetState(State::SIZE_SET);
      arrowProc();
      if (MenuCommon::Instance() && !MenuCommon::Instance()->IapButtonLock()) SetButtonEnable(true);
      break;
    case State::SIZE_SET:
      setGridLayoutGroup(false);
      setGridLayoutGroup(true);
      sizeSet();
      SetState(State::BACKUP_ENABLE);
      break;
    case State::BACKUP_ENABLE:
      RefreshAndFocus();
      SetState(ListStateOf(m_drawType));
      arrowProc();
      // Gives back the mask taken in INIT, once, however many times INIT was entered on the way.
      if (m_layoutMaskHeld) {
        m_layoutMaskHeld = false;
        ReleaseMask();
      }
      break;
    case State::NETWORK:
      arrowProc();
      break;
    case State::KELO_POINT:
    case State::ITEM:
    case State::UNIFORM:
    case State::EMBLEM:
    case State::SPIRIT_EXCHANGE:
      setGridLayoutGroup(false);
      arrowProc();
      panelAlphaProc();
      FollowBuyQuestion();
      ReloadIfAnOfferEnded();
      // On its own screen the screen takes the back key.
      if (mIsDialog) BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickClose(); });
      break;
    case State::IAP_WAIT:
      if (InAppPurchaseManager::GetInstance()->IsExecute()) break;
      // The state moves on before the outcome is handled: this unlocks the controls, keeps the
      // outcome from being handled twice, and leaves any state that the outcome sets in place.
      SetState(State::IAP_RESULT);
      IapOutcome();
      break;
    case State::RECOVERY: {
      const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
      if (m_isPurchaseInit) {
        purchases->Reinitialize();
      } else {
        purchases->Initialize(false, false);
        m_isPurchaseInit = true;
      }
      // Init clears this mark; while it stands, a usable purchase status leads to INIT and not
      // into another recovery.
      m_isRecovery = true;
      purchases->StartRecovery();
      HoldMask();
      SetState(State::RECOVERY_WAIT);
      break;
    }
    case State::RECOVERY_WAIT:
      if (InAppPurchaseManager::GetInstance()->IsRecovery()) break;
      SetState(State::INVENTORY_STATE_END_WAIT);
      InAppPurchaseManager::GetInstance()->FinishRecovery();
      break;
    case State::INVENTORY_STATE_END_WAIT:
      if (InAppPurchaseManager::GetInstance()->CanMakePayments() &&
          !InAppPurchaseManager::GetInstance()->IsInventoryStateEnd())
        break;
      SetState(State::INIT);
      ReleaseMask();
      TellRecovered();
      break;
    default:
      break;
  }
}

void ItemShopDialog::IapOutcome() {
  const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
  // The two NOT_DISP results show no failure window from here; the first also closes the shop when
  // it is a dialog.
  switch (purchases->GetError()) {
    case InAppPurchaseManager::ERROR_TYPE::E_OK:
      return ShowSuccess();
    case InAppPurchaseManager::ERROR_TYPE::E_ERRORDIALOG_NOT_DISP_CLOSE:
      return CloseIfDialog();
    case InAppPurchaseManager::ERROR_TYPE::E_ERRORDIALOG_NOT_DISP:
      return;
    default:
      return ShowStoreFailure();
  }
}

// Replies

bool ItemShopDialog::callbackMessage(Network::Message& message) {
  if (const auto shops = message.As<Network::MessageGetUserShops>()) {
    if (!message.mIsSuccess) return false;
    mUserShops = shops->mUserShops;
    m_hasUserShops = true;
    ItemStackList stacks;
    for (const auto& stack : shops->mUserItemStacks) {
      if (stack) stacks.push_back(std::make_shared<ItemStack>(stack->item_id, stack->category, stack->cnt));
    }
    GameStateManager::mItemStack.UpdateData(stacks, std::nullopt);
    // The premium tab stays in NETWORK for a second reply, the purchase status, before it is laid
    // out; the other tabs are ready now.
    if (m_drawType == DrawType::KELO_POINT) {
      Network::Send<Network::MessageCheckPurchaseStatus>(Bind(&ItemShopDialog::callbackMessage));
    } else {
      SetState(State::INIT);
    }
    setGridLayoutGroup(true);
    return true;
  }
  if (const auto status = message.As<Network::MessageCheckPurchaseStatus>()) {
    if (!message.mIsSuccess) return false;
    m_isUnusableKPXCoin = status->mStatus == 0;
    m_unusableKPXCoinText = status->mMessage;
    // A status of 0 goes straight to INIT, where setParam shows the server's message instead of
    // products; a usable shop passes through RECOVERY first unless the recovery mark is already
    // set.
    SetState(!m_isUnusableKPXCoin && !m_isRecovery ? State::RECOVERY : State::INIT);
    return true;
  }
  if (message.As<Network::MessagePurchaseShopItem>()) return OnPurchaseReply(message);
  return false;
}

bool ItemShopDialog::CallbackMessageMasterCheck(Network::Message& message) {
  const auto versions = message.As<Network::MessageGetMasterVersions>();
  if (!message.mIsSuccess || !versions) return false;
  // A non-empty list means tables to load: MasterSetupWatch then holds the states until they are
  // in. An empty one lets the shop lay itself out at once.
  if (!versions->mVersionsList.empty()) {
    GameTotalDataManager::GetInstance()->SetupAll(versions->mVersionsList, true);
    m_isSetupMaster = true;
    return true;
  }
  SetState(State::INIT);
  setGridLayoutGroup(true);
  return true;
}

bool ItemShopDialog::MasterSetupWatch() {
  if (!m_isSetupMaster) return false;
  const Ref<GameTotalDataManager> masters = GameTotalDataManager::GetInstance();
  // The answer is true both while the setup runs and on the frame it ends, so a state set below
  // first runs on the next frame.
  if (!masters->IsSetupSuccess()) return true;
  m_isSetupMaster = false;
  // When this flag is set the list is not laid out again: after the answer 0 the shop closes, if
  // it is a dialog, and the game goes to the title.
  if (masters->mIsDlAstMaster) {
    DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_COMMON_D_VER_UP_02"),
                                                      BaseDialog::ButtonType::Ok, Bind([this](Ref<Dialog>, int result) {
                                                        if (result != 0) return;
                                                        CloseIfDialog();
                                                        GameStateManager::GotoTitle(false, false);
                                                      }));
  } else {
    SetState(State::INIT);
    setGridLayoutGroup(true);
  }
  return true;
}

// Tabs

void ItemShopDialog::setToggleType(ToggleType type) {
  for (size_t i = 0; i < eToggle.size(); ++i) {
    if (!eToggle[i]) continue;
    const bool on = static_cast<int>(i) == static_cast<int>(type);
    eToggle[i]->SetOnSilently(on);
    eToggle[i]->SetInteractable(!on);
  }
  for (const Ref<LabelToggle>& label : eLabelToggle) {
    if (label) label->UpdateView();
  }
}

void ItemShopDialog::OnToggleList(ToggleType type) {
  const size_t index = static_cast<size_t>(type);
  // A call for a toggle that is off or missing changes nothing, so a toggle that loses its light
  // does not start a layout.
  if (index >= eToggle.size() || !eToggle[index] || !eToggle[index]->is_on()) return;
  setToggleType(type);
  m_drawType = static_cast<DrawType>(type);
  m_scrollInit = true;
  SetState(State::INIT);
  setGridLayoutGroup(true);
  // When Init leaves m_init_se set, the first change to a tab other than SPIRIT_EXCHANGE uses it
  // up and is silent; other changes play the sound.
  if (type != ToggleType::SPIRIT_EXCHANGE && m_init_se) {
    m_init_se = false;
  } else {
    Sound::PlayDecideSE();
  }
}

void ItemShopDialog::OnButtonClickToggleKeloPoint() {
  if (eToggle.empty() || !eToggle[0] || !eToggle[0]->is_on()) return;
  ShowYoungProtectIfNeed(Bind([this] { OpenPremiumTab(); }), Bind([this] {
                           for (size_t i = 1; i < eToggle.size(); ++i) {
                             if (eToggle[i] && eToggle[i]->is_on()) {
                               eToggle[i]->SetOnSilently(true);
                               eToggle[0]->SetOnSilently(false);
                               return;
                             }
                           }
                           OnToggleList(ToggleType::ITEM);
                         }));
}

void ItemShopDialog::OpenPremiumTab() {
  setToggleType(ToggleType::KELO_POINT);
  m_drawType = DrawType::KELO_POINT;
  m_scrollInit = true;
  // Unlike OnToggleList this does not enter INIT itself: the status reply leads there, as only
  // then is it known whether products may be listed.
  Network::Send<Network::MessageCheckPurchaseStatus>(Bind(&ItemShopDialog::callbackMessage));
  setGridLayoutGroup(true);
  Sound::PlayDecideSE();
}

// Other controls

void ItemShopDialog::Close() {
  AllHideObject();
  m_result = static_cast<int>(Result::CLOSE);
  Finish(0);
}

void ItemShopDialog::CloseIfDialog() {
  if (mIsDialog && eButtonClose) Close();
}

void ItemShopDialog::OnButtonClickExchangeTicket() {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventShopSubMenu(1);
  SceneChanger::Instance()->SceneChange(SceneName::EXCHANGE_TICKETS, true);
}

void ItemShopDialog::OnButtonClickTokutei() {
  StartTask(HelpWindowManager::mInstance()->Open(TOKUTEI_HELP_ID_ANDROID));
}
