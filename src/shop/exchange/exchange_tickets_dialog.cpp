/*
 * Runs the ticket exchange screen: a tab for each ticket with running offers, the cards of the
 * chosen ticket's offers, and the purchase itself. `OnStep` walks through the states: it waits for
 * the server's list, builds tabs and cards, sizes the row, shows it and then rests. A tapped card
 * leads through the count dialog and a yes/no question to the exchange request. `CallbackMessage`
 * receives both kinds of reply, updates the session and the counts, and sends the screen back to
 * `Init` for a rebuild. `m_selectExchangeItemId` ties the tabs to the cards, with -1 for no choice
 * yet.
 */
#include "shop/exchange/exchange_tickets_dialog.h"

#include <algorithm>

#include "avatar/render_player.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/exchange_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/kelo_flurry_manager.h"
#include "shop/exchange/exchange_dialog.h"
#include "shop/exchange/exchange_messages.h"
#include "shop/exchange/medal_trade_dialog.h"
#include "shop/item_room.h"
#include "shop/shop_scene_tab.h"
#include "ui/back_button_manager.h"
#include "ui/base_dialog.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/wait_mark.h"

REGISTER_COMPONENT(PossessionExchangeTicketsItem);
REGISTER_COMPONENT(ExchangeButtonItem);
REGISTER_COMPONENT(ExchangeTicketsDialog);
REGISTER_COMPONENT(ExchangeTicketsScene);

namespace {

std::string Text(const char* key) { return TextDataManager::Change(key); }

// The name must exist in the constant table, as the entry is dereferenced at once.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Accepts null, so optional parts of a layout can be passed without a check.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Level 0 stands for no user yet. No level limit hides an offer then, since a limit above 0 is
// never below 0.
int UserLevel() {
  const auto& user = GameStateManager::mUserData.mValue();
  return user ? user->level : 0;
}

// Inside its period, with the time left; an offer without an end has none left.
bool Running(int time_zone_type, const std::string& start_at, const std::string& end_at,
             platform::TimeSpan& remaining) {
  // Cleared first, so a caller never sees a time left over from an earlier offer.
  remaining = {};
  return GameStateManager::IsWithinTheTime(time_zone_type, start_at, end_at, remaining);
}

}  // namespace

// Copies only what the offer itself knows. The number of tickets held and the time left are filled
// in by `updateUserStackTicket`.
ExchangeTicketsMenuData::ExchangeTicketsMenuData(const ExchangeTicketsData& offer)
    : Id(offer.id),
      ExchangeTicketItemId(offer.exchange_ticket_item_id),
      TimeZoneType(offer.time_zone_type),
      StartAt(offer.start_at),
      EndAt(offer.end_at),
      Seq(offer.exchange_ticket_item_seq) {}

// A tab

void PossessionExchangeTicketsItem::SetParam(const ExchangeTicketsMenuData& data,
                                             const Ref<platform::ToggleGroup>& group,
                                             std::function<void(int)> on_select) {
  // An unknown ticket leaves the tab as it was, before any field is changed.
  const auto ticket = ItemDataManager::Get(data.ExchangeTicketItemId);
  if (!ticket) return;
  m_menuData = data;
  m_onSelectCallback = std::move(on_select);
  m_ItemId = data.ExchangeTicketItemId;
  e_toggle->SetGroup(group);
  e_remainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::DAY_1);
  // The countdown starts at zero and hidden; the update task shows it once it knows that there is
  // time worth showing.
  e_remainingTime->SetTimer(0);
  ShowCountdown(false);
  // The stop has to come first: `startUpdateRemainingTime` does nothing while a task is still
  // held, so the tab would keep the old loop, or one that has already ended.
  stopUpdateRemainingTime();
  startUpdateRemainingTime();
  e_ticketNam->SetText(Utility::StringFormat(Text("MSG_TICKET_T_TICKET_POSSESSION02"), data.StackCnt));
  e_costIcon->texture = ticket->LoadIcon();
}

void PossessionExchangeTicketsItem::ShowCountdown(bool shown) {
  e_remainingTime->node()->SetActive(shown);
  Show(e_onRemainingTimeBgObj, shown);
  Show(e_offRemainingTimeBgObj, shown);
}

// Only the tab that goes on reports its ticket. When a choice moves from one tab to another, the
// one going off just changes its background, so the list is rebuilt for the new ticket alone.
void PossessionExchangeTicketsItem::OnValueChange(bool is_on) {
  if (is_on && m_onSelectCallback) m_onSelectCallback(m_ItemId);
  Show(e_onBgObj, is_on);
  Show(e_offBgObj, !is_on);
  if (e_labelToggle) e_labelToggle->UpdateView();
}

void PossessionExchangeTicketsItem::SelectToggle() { e_toggle->SetOn(true); }

// The held task doubles as the sign that a loop was started, which keeps a tab from running two at
// once.
void PossessionExchangeTicketsItem::startUpdateRemainingTime() {
  if (!m_updateRemainTime) m_updateRemainTime = StartTask(UpdateRemainingTime());
}

void PossessionExchangeTicketsItem::stopUpdateRemainingTime() {
  m_updateRemainTime.Stop();
  m_updateRemainTime = nullptr;
}

// Repeats until the period is over, then clears the countdown and ends for good; only another
// `SetParam` starts it again. Without menu data it merely waits for the next interval.
Task PossessionExchangeTicketsItem::UpdateRemainingTime() {
  while (true) {
    if (m_menuData) {
      platform::TimeSpan remaining;
      if (!Running(m_menuData->TimeZoneType, m_menuData->StartAt, m_menuData->EndAt, remaining)) {
        e_remainingTime->SetTimer(0);
        ShowCountdown(false);
        co_return;
      }
      e_remainingTime->SetTimer(remaining);
      const bool display = e_remainingTime->IsDisplay(remaining);
      // Nodes are switched only when the answer changes, not at each interval.
      if (display != e_remainingTime->node()->active()) ShowCountdown(display);
    }
    co_await platform::Seconds(REMAINING_TIME_UPDATE_INTERVAL);
  }
}

// An offer

void ExchangeButtonItem::SetParamTicketData(const std::shared_ptr<ExchangeTicketsData>& offer) {
  // Only prepares the card. Setting `mState` to `Init` leaves the drawing to `OnStep`, which may
  // come some steps later, so the picture parts that do not suit the prize are hidden here
  // already.
  ClearContent();
  m_exchangeTicketsData = offer;
  mType = Type::Medal;
  mState = State::Init;
  if (offer && !offer->exchange_item.empty()) {
    // The first prize alone decides how the card looks, even if the offer holds several.
    const int target = offer->exchange_item.front().target_type;
    if (target == Constant("TARGET_TYPE_PC_FOOTBALLER") || target == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      Show(eRawImageItem ? eRawImageItem->node() : nullptr, false);
      Show(eRawImagePlayer ? eRawImagePlayer->node() : nullptr, false);
    } else if (target == Constant("TARGET_TYPE_ITEM")) {
      Show(eDummyImagePlayer, false);
    }
  }
  Show(e_BaseRemaining, true);
}

// 0 means that the card has no offer, which `ShowExchangeCounts` uses to pass over it.
int ExchangeButtonItem::GetExchangeTicketId() const { return m_exchangeTicketsData ? m_exchangeTicketsData->id : 0; }

void ExchangeButtonItem::SetParamExchangeCount(int count) {
  // The limit comes from the offer, so `SetParamTicketData` has to be called before this.
  if (!m_exchangeTicketsData) return;
  // What is left, not what was taken: with a limit of 5 and 2 exchanges made, this is 3. For an
  // offer without a limit it is 0 or less, so `Init` tests `limit_number` as well before it locks
  // a card.
  m_exchangeCount = m_exchangeTicketsData->limit_number - count;
  if (m_exchangeTicketsData->limit_number < 1) return Show(e_BaseRemaining, false);
  Show(e_BaseRemaining, true);
  if (e_TextRemaining) e_TextRemaining->SetText(RemainingText(m_exchangeCount));
}

void ExchangeButtonItem::OnStep() {
  if (mState != State::Init) return;
  // A row waits while portraits are still being taken, so that its own request queues behind theirs.
  if (RenderPlayer::HasPendingRequests()) return;
  InitObjectActive();
  Init();
  // Draws once for each `SetParamTicketData`; later steps return at the first line.
  mState = State::None;
}

// Draws the card from its offer. It reads `m_exchangeCount`, so `SetParamExchangeCount` should
// have run before the step that gets here.
void ExchangeButtonItem::Init() {
  if (!m_exchangeTicketsData) return;
  const ExchangeTicketsData& offer = *m_exchangeTicketsData;
  if (!offer.exchange_item.empty()) {
    const ExchangeItem& prize = offer.exchange_item.front();
    if (prize.target_type == Constant("TARGET_TYPE_PC_FOOTBALLER")) {
      CreateAvatarImage(prize.target_value, false);
    } else if (prize.target_type == Constant("TARGET_TYPE_ITEM")) {
      // The offer's own icon goes first; the picture of the item itself is the fallback when there
      // is none or no place for it.
      if (const auto icon = offer.LoadIcon(); icon && eRawImageItem) {
        eRawImageItem->texture = icon;
        Show(eRawImageItem->node(), true);
      } else {
        DrawItemPicture(prize.target_value);
      }
      Show(eDummyImagePlayer, false);
    } else if (prize.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      // This prize names a row of another table, which is loaded on demand and gives the
      // footballer whose portrait is drawn. Without that row the card gets no portrait.
      MaxFootballerDataManager::LoadIfEmpty();
      if (const auto max = MaxFootballerDataManager::Get(prize.target_value))
        CreateAvatarImage(max->pc_footballer_id, false);
    }
  }
  if (!offer.name.empty() && eTextItemName) {
    eTextItemName->SetText(Utility::StringFormat(Text("MSG_TICKET_T_PRIZE_ITEMNAME"), offer.name));
    Show(eTextItemName->node(), true);
  }
  DrawLimitTime(offer.time_zone_type, offer.start_at, offer.end_at, false);
  HideExtras(false);
  // The price is paid in tickets, so the icons of the other currencies are switched off before the
  // ticket's own is set below.
  for (const Ref<Node>& icon : {eImageKpxCoinUp, eImageKpxCoin, eImageClubMoney, eImageMedal}) Show(icon, false);
  if (eTextItemNumber) {
    // Beside the ticket's icon: the tickets it costs, not medals.
    eTextItemNumber->SetText(Utility::StringFormat(Text("MSG_TICKET_T_EXCHANGERATE01"), offer.exchange_num));
    Show(eTextItemNumber->node(), true);
  }
  if (m_exchangeCount > 0) {
    Show(e_BaseRemaining, true);
  } else if (offer.limit_number > 0) {
    Show(e_BaseRemaining, true);
    if (e_LockImage && !mIsPreview) e_LockImage->mLocked(true);
  }
  if (e_BasePeriod && offer.exchange_type > 0) {
    Show(e_BasePeriod, true);
    if (e_TextPeriod) e_TextPeriod->SetText(offer.PeriodMessageId());
  }
  DrawLevelMark(offer.limit_level);
  DrawRoomMark(RoomForOne(offer.exchange_item, false));
  // Without a place of its own, the icon of the ticket goes where the price's item would be.
  if (const Ref<platform::RawImage> icon = e_costIcon ? e_costIcon : e_ImageItem) {
    if (const auto ticket = ItemDataManager::Get(offer.exchange_ticket_item_id)) {
      icon->texture = ticket->LoadIcon();
      Show(icon->node(), true);
    }
  }
}

void ExchangeButtonItem::OnButtonClick() {
  // A locked card still answers the tap, but with a message; the callback that opens the count
  // dialog is not reached.
  Sound::PlayDecideSE();
  if (e_LockImage && e_LockImage->mLocked()) {
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_ERROR_72"), BaseDialog::ButtonType::Ok,
                                                      [](Ref<Dialog>, int) {});
    return;
  }
  wait_mark::StandOver(node());
  if (m_buttonClickCallback) m_buttonClickCallback(m_exchangeTicketsData);
}

// The scene

void ExchangeTicketsScene::OnWake() { RegisterScene(SceneName::EXCHANGE_TICKETS); }

// The dialog

void ExchangeTicketsDialog::Init() {
  ShopBase::Init();
  if (SaveDataManager::Data())
    ExchangeScreen::Open(*this, SaveDataManager::Data()->m_ExchangeTicketLastOpenedUtcTime, eButtonClose);
  ExchangeTicketsDataManager::LoadIfEmpty();
  e_InfoText->SetText(Text("MSG_SHOP_T_SOLDOUT"));
  e_InfoText->node()->SetActive(false);
  // With this flag set the setup ends here: no list is requested and the state is not moved to
  // `Network`.
  if (GameStateManager::mIsClubInformation) return;
  m_scrollInit = true;
  setGridLayoutGroup(true);
  CampaignInit();
  Network::Send<Network::MessageGetUserExchangeTickets>(Bind(&ExchangeTicketsDialog::CallbackMessage));
  // `OnStep` only updates the arrows in this state, until `CallbackMessage` moves it to `Init`.
  mState = State::Network;
  if (eTitleText) eTitleText->SetText(Text("MSG_TICKET_T_TLTLE"));
  if (e_ticketScrollRect && e_ticketScrollRect->content) e_ticketScrollRect->content->DestroyChildren();
  // The tabs went with the content's children, so the list that `AddObjectTicktItem` searches for
  // a spare one is emptied too.
  m_PossessionTicketItemList.clear();
}

void ExchangeTicketsDialog::OnDestroy() {
  // Counterpart of `LoadIfEmpty` in `Init`. The table is reset only if it was set up, which is
  // asked before its instance is touched.
  if (ExchangeTicketsDataManager::IsSetup() && ExchangeTicketsDataManager::Instance())
    ExchangeTicketsDataManager::Instance()->Reset();
}

void ExchangeTicketsDialog::CampaignInit() {
  if (eCampaignTelopScroll) eCampaignTelopScroll->AllClear();
}

// Takes a switched-off tab if the list has one, otherwise clones the template and remembers the
// clone. After `updateUserStackTicket` has emptied the list, each call makes a clone.
Ref<PossessionExchangeTicketsItem> ExchangeTicketsDialog::AddObjectTicktItem() {
  for (const Ref<PossessionExchangeTicketsItem>& tab : m_PossessionTicketItemList) {
    if (tab && !tab->node()->active()) {
      tab->node()->SetActive(true);
      tab->node()->SetParent(e_ticketScrollRect->content);
      return tab;
    }
  }
  const Ref<Node> object = e_TicketItemTemplate->Clone(e_ticketScrollRect->content);
  object->SetActive(true);
  const Ref<PossessionExchangeTicketsItem> tab = object->Get<PossessionExchangeTicketsItem>();
  m_PossessionTicketItemList.push_back(tab);
  return tab;
}

// Rebuilds the tabs from the offer table, one for each ticket however many offers it pays for.
// Called on `Init` and again right after an exchange, when the numbers of tickets held have
// changed.
void ExchangeTicketsDialog::updateUserStackTicket() {
  for (const Ref<PossessionExchangeTicketsItem>& tab : m_PossessionTicketItemList)
    if (tab) tab->node()->Destroy();
  m_PossessionTicketItemList.clear();
  std::vector<ExchangeTicketsMenuData> entries;
  for (const auto& offer : ExchangeTicketsDataManager::AllData()) {
    platform::TimeSpan remaining;
    if (!Running(offer->time_zone_type, offer->start_at, offer->end_at, remaining)) continue;
    // `SetParam` would refuse a ticket without item data and leave a blank tab, so such offers are
    // dropped here.
    if (!ItemDataManager::Get(offer->exchange_ticket_item_id)) continue;
    auto entry =
        std::ranges::find(entries, offer->exchange_ticket_item_id, &ExchangeTicketsMenuData::ExchangeTicketItemId);
    if (entry == entries.end()) {
      // A new tab counts the tickets at once, as one whose offers have no end would never learn it otherwise.
      entries.emplace_back(*offer);
      entry = entries.end() - 1;
      entry->StackCnt = GameStateManager::HaveItemStack(offer->exchange_ticket_item_id);
    }
    // The tab follows the offer that lasts longest. With two offers for one ticket that end in 2
    // and in 5 days, it counts down the 5, whichever comes first in the table.
    if (entry->RemainingTime < remaining) {
      entry->StartAt = offer->start_at;
      entry->EndAt = offer->end_at;
      entry->RemainingTime = remaining;
      entry->StackCnt = GameStateManager::HaveItemStack(offer->exchange_ticket_item_id);
    }
  }
  // Equal `Seq` values fall back to the id of the ticket's first running offer, which keeps the
  // order of the tabs the same from one rebuild to the next.
  std::ranges::sort(entries, [](const ExchangeTicketsMenuData& a, const ExchangeTicketsMenuData& b) {
    return a.Seq != b.Seq ? a.Seq < b.Seq : a.Id < b.Id;
  });
  for (const ExchangeTicketsMenuData& entry : entries) {
    AddObjectTicktItem()->SetParam(entry, e_ToggleGroup, Bind([this](int item_id) { onSelectMenuToggle(item_id); }));
  }
  // The first tab is only a default: once a ticket was chosen, a rebuild keeps that choice.
  if (!entries.empty() && m_selectExchangeItemId == -1) m_selectExchangeItemId = entries.front().ExchangeTicketItemId;
  for (const Ref<PossessionExchangeTicketsItem>& tab : m_PossessionTicketItemList) {
    // Should this reach `onSelectMenuToggle`, the id already matches the chosen one and it returns
    // at once, so a rebuild makes no sound and does not build the cards again.
    if (tab && tab->ItemId() == m_selectExchangeItemId) tab->SelectToggle();
  }
}

// Fills the row with the chosen ticket's offers. Which offers exist is decided by the server's
// list; the local table supplies their contents, and an entry it does not know is left out.
void ExchangeTicketsDialog::updateExchangeButtonItemList(int item_id) {
  if (item_id == -1) return;
  AllHideObject();
  std::vector<std::shared_ptr<ExchangeTicketsData>> offers;
  for (const UserExchangeTickets& entry : m_UserExchangeTicketsList) {
    const auto offer = ExchangeTicketsDataManager::Get(entry.exchange_ticket_id);
    if (offer && offer->exchange_ticket_item_id == item_id)
      offers.push_back(std::const_pointer_cast<ExchangeTicketsData>(offer));
  }
  std::ranges::sort(offers, [](const auto& a, const auto& b) { return a->seq < b->seq; });
  for (const auto& offer : offers) {
    // The level is an upper bound: an offer with limit 10 is shown to a user at level 10 and left
    // out at 11. A limit of 0 means none.
    if (offer->limit_level > 0 && offer->limit_level < UserLevel()) continue;
    const Ref<ExchangeButtonItem> button = AddObjectItem()->node()->Get<ExchangeButtonItem>();
    if (!button) continue;
    button->InitObjectActive();
    // The order matters: the offer has to be set before the count, which is worked out from the
    // offer's limit. Both come before the card's next `OnStep`, which draws from them.
    button->SetParamTicketData(offer);
    if (button->eButtonItem) button->eButtonItem->SetActive(true);
    if (button->eParamBackUpper) button->eParamBackUpper->SetActive(true);
    button->SetButtonClickCallBack(
        Bind([this](const std::shared_ptr<ExchangeTicketsData>& tapped) { OnButtonClick(tapped); }));
    button->SetParamExchangeCount(
        ExchangeScreen::TimesTaken(m_UserExchangeTicketsList, &UserExchangeTickets::exchange_ticket_id, offer->id));
  }
  e_InfoText->node()->SetActive(offers.empty());
  if (eScrollRect) eScrollRect->SetNormalizedX(0);
}

// What is left of each offer, as the exchange's reply tells it: the cards behind its thank-you read it at once.
void ExchangeTicketsDialog::ShowExchangeCounts() {
  for (const Ref<ButtonItem>& card : m_buttonItemList) {
    const Ref<ExchangeButtonItem> offer = card ? card->node()->Get<ExchangeButtonItem>() : nullptr;
    if (!offer || offer->GetExchangeTicketId() < 1) continue;
    offer->SetParamExchangeCount(ExchangeScreen::TimesTaken(
        m_UserExchangeTicketsList, &UserExchangeTickets::exchange_ticket_id, offer->GetExchangeTicketId()));
  }
}

// Choosing the tab that is already chosen does nothing. For another one the cards are built here,
// so the state skips `Init` and goes on with sizing.
void ExchangeTicketsDialog::onSelectMenuToggle(int item_id) {
  if (item_id == m_selectExchangeItemId) return;
  m_selectExchangeItemId = item_id;
  Sound::PlayDecideSE();
  updateExchangeButtonItemList(item_id);
  // Released by `SubNetworkAccess` in `BackupEnable`, so the state set below must lead there.
  DialogManager::GetInstance()->AddNetworkAccess();
  mState = State::SizeSet;
}

// Handles one state per call, so building, sizing and showing the row fall on separate steps and
// each works on what the step before left.
void ExchangeTicketsDialog::OnStep() {
  switch (mState) {
    case State::Network:
      arrowProc();
      break;
    case State::Init:
      // Held from here through `SizeSet` and given back in `BackupEnable`.
      DialogManager::GetInstance()->AddNetworkAccess();
      updateUserStackTicket();
      updateExchangeButtonItemList(m_selectExchangeItemId);
      mState = State::SizeSet;
      arrowProc();
      break;
    case State::SizeSet:
      // Hidden cards stay in the list for later use, so only the active ones count towards the
      // width.
      FitRowContent(eScrollRect->content, static_cast<int>(std::ranges::count_if(m_buttonItemList, [](const auto& b) {
                      return b && b->node()->active();
                    })));
      mState = State::BackupEnable;
      arrowProc();
      break;
    case State::BackupEnable:
      ExchangeScreen::ShowLaidOutRows(m_buttonItemList);
      mState = State::ExchangeTicket;
      arrowProc();
      DialogManager::GetInstance()->SubNetworkAccess();
      break;
    case State::ExchangeTicket:
      arrowProc();
      FollowOfferQuestion();
      // An offer whose countdown runs out while the list rests leaves it, and a quota starts again with the day.
      if (IsListOutOfDate()) {
        Network::Send<Network::MessageGetUserExchangeTickets>(Bind(&ExchangeTicketsDialog::CallbackMessage));
        mState = State::Network;
        break;
      }
      // The back button closes the dialog only while the list rests, not while it loads or is
      // being laid out.
      if (mIsDialog) BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnButtonClickClose(); });
      break;
    default:
      break;
  }
}

// An exchange

std::string ExchangeTicketsDialog::TicketName() const {
  // Reads `m_ticketId`, which is set when a count is chosen. Gives an empty name if the ticket has
  // no item data.
  const auto ticket = ItemDataManager::Get(m_ticketId);
  return ticket ? ticket->name : "";
}

void ExchangeTicketsDialog::OnButtonClick(const std::shared_ptr<ExchangeTicketsData>& offer) {
  if (!offer) return;
  // Kept in the dialog because the count, the question and the request each come later, in
  // callbacks that read it again.
  m_exchangeTicketsData = offer;
  const int count =
      ExchangeScreen::TimesTaken(m_UserExchangeTicketsList, &UserExchangeTickets::exchange_ticket_id, offer->id);
  DialogManager::GetInstance()->CallExchangeTicketsDialog(
      ExchangeTicketsExchangeDialogButtonType::ChangeClose, offer, count, Bind([this](Ref<Dialog> dialog, int result) {
        if (result != static_cast<int>(ExchangeCountDialog::Result::Change) || !m_exchangeTicketsData) return;
        const Ref<ExchangeTicketsExchangeDialog> count_dialog =
            dialog ? dialog->Get<ExchangeTicketsExchangeDialog>() : nullptr;
        if (!count_dialog) return;
        mPurchaseNum = count_dialog->GetInputValue();
        // The whole price: an offer that costs 3 tickets, exchanged 4 times, makes 12. The
        // question shows this number and the check after it compares it with the tickets held.
        mTotalPurchase = m_exchangeTicketsData->exchange_num * mPurchaseNum;
        mSelectItemName = m_exchangeTicketsData->name;
        m_ticketId = m_exchangeTicketsData->exchange_ticket_item_id;
        ItemPurchaseSelectDialog();
      }));
}

void ExchangeTicketsDialog::ItemPurchaseSelectDialog() {
  if (!m_exchangeTicketsData) return;
  const Ref<Node> question = DialogManager::GetInstance()->CallAppliDialogBase(
      Utility::StringFormat(Text("MSG_TICKET_D_CONFIRMATION"), mSelectItemName, mPurchaseNum, mTotalPurchase,
                            TicketName()),
      BaseDialog::ButtonType::YesNoClose, Bind([this](Ref<Dialog>, int result) {
        // Forgotten on any answer, before the result is looked at, as the question is closed by
        // then.
        m_offerQuestion = nullptr;
        if (result != static_cast<int>(BaseDialog::Result::Yes) || !m_exchangeTicketsData) return;
        // Counted again at the moment of the answer, not when the count was chosen. With 12
        // tickets to pay and 11 held, the shortage is shown and nothing is sent.
        if (GameStateManager::HaveItemStack(m_exchangeTicketsData->exchange_ticket_item_id) < mTotalPurchase)
          return ItemLowTicketDialog(TicketName());
        Network::Send<Network::MessageExchangeTicketItem>(Bind(&ExchangeTicketsDialog::CallbackMessage),
                                                          m_exchangeTicketsData->id, mPurchaseNum);
      }),
      true, {}, false, platform::TextAlign::Top);
  AskAboutOffer(question, m_exchangeTicketsData->time_zone_type, m_exchangeTicketsData->end_at);
}

void ExchangeTicketsDialog::ItemLowTicketDialog(const std::string& ticket_name) {
  DialogManager::GetInstance()->CallAppliDialogBase(Utility::StringFormat(Text("MSG_COMMON_D_SHORTAGE01"), ticket_name),
                                                    BaseDialog::ButtonType::Ok, [](Ref<Dialog>, int) {});
}

void ExchangeTicketsDialog::ItemPurchaseDialog() {
  ExchangeScreen::ShowDone(mExchangeResults, "MSG_TICKET_D_COMPLETION", "MSG_TICKET_D_COMPLETION02", mSelectItemName,
                           mPurchaseNum, Bind([this] { AfterMessage(); }));
}

// Runs when a closing message is dismissed, possibly after the dialog itself is gone, hence the
// check. Going back to `Init` builds the tabs and cards from the session's present state.
void ExchangeTicketsDialog::AfterMessage() {
  if (!node()) return;
  mState = State::Init;
  setGridLayoutGroup(true);
}

// Handles both requests of this screen and tells them apart by the message's type. A failure that
// it has no message of its own for returns false.
bool ExchangeTicketsDialog::CallbackMessage(Network::Message& message) {
  // Without its node the dialog touches none of its fields and only passes on whether the message
  // succeeded.
  if (!node()) return message.mIsSuccess;
  if (const auto list = message.As<Network::MessageGetUserExchangeTickets>()) {
    if (!message.mIsSuccess) return false;
    m_UserExchangeTicketsList = list->mUserExchangeTickets.value_or(std::vector<UserExchangeTickets>{});
    Network::ExchangeReply::ApplyItemStacks(list->mUserItemStacks);
    mState = State::Init;
    setGridLayoutGroup(true);
    return true;
  }
  const auto exchange = message.As<Network::MessageExchangeTicketItem>();
  if (!exchange) return false;
  if (message.mIsSuccess) {
    // Null keeps the counts already known, whereas the list request above takes null as an empty
    // list.
    if (exchange->mUserExchangeTickets) m_UserExchangeTicketsList = *exchange->mUserExchangeTickets;
    mExchangeResults = exchange->mExchangeResults;
    // Has to come before the tabs are rebuilt, since they read the number of tickets held from the
    // session.
    exchange->Apply();
    updateUserStackTicket();
    ShowExchangeCounts();
    ItemPurchaseDialog();
    return true;
  }
  // The prize does not fit beside what the club holds. Dismissing the message rebuilds the list
  // through `AfterMessage`.
  if (message.mStatusCode == Network::StatusCode::LIMIT_ITEM_STACK) {
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(Text("MSG_TICKET_D_ITEMOVER"), mSelectItemName), BaseDialog::ButtonType::Ok,
        Bind([this](Ref<Dialog>, int) { AfterMessage(); }), message.mStatusCode);
    return true;
  }
  // The server found too few tickets although the check before sending passed. The message changes
  // nothing when dismissed, so the list stays as it is.
  if (message.mStatusCode == Network::StatusCode::NOT_ENOUGH_TICKET) {
    DialogManager::GetInstance()->CallAppliDialogError(
        Utility::StringFormat(Text("MSG_COMMON_D_SHORTAGE01"), TicketName()), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) {}, Network::StatusCode::SUCCESS);
    return true;
  }
  return false;
}

void ExchangeTicketsDialog::OnButtonClickShop() {
  Sound::PlayDecideSE();
  KeloFlurryManager::FlurryLogEventShopSubMenu(2);
  ShopSceneTab::OpenShopScreen(SceneName::ITEM_SHOP);
}
