/*
 * Keeps the box of footballers to be sold, prices it, asks for confirmation and sends the sale.
 * Additions and removals go through SellListManager, which then refreshes the sell button, the box
 * icon and the totals. OnClickSellBtn() hands the entries and totals to SellCheckWindow, which
 * lists them, warns if a cap would be passed and sends the message. The outcome comes back through
 * a callback: the manager hides the window, reports a success in a dialog and then tells the
 * screen.
 */
#include "squad/sell/sell_list_manager.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/item_messages.h"
#include "squad/clubhouse/stockyard.h"
#include "squad/profile/profile_window.h"
#include "squad/sell/player_sell_panel.h"
#include "squad/squad_lists.h"
#include "ui/back_button_manager.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/drag_base.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/scroll_utility.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(SellListManager);
REGISTER_COMPONENT(SellCheckWindow);
REGISTER_COMPONENT(SellBoxPanel);

namespace {

std::string Format(const char* key, int64_t value) {
  return Utility::StringFormat(TextDataManager::Change(key), value);
}

}  // namespace

// The box

void SellListManager::OnWake() {
  // Found before Reset() below, which locks the button for the empty box.
  if (eSellBtn) m_lockBtn = eSellBtn->Get<LockButton>();
  if (eCheckWindow) {
    eCheckWindow->SetTouchFilter(false);
    eCheckWindow->node()->SetActive(false);
  }
  Reset();
}

// The entries go first, because the button lock is worked out from them. The icon is opened for
// drops at the end, whatever ChangePanel() has set.
void SellListManager::Reset() {
  m_sellPlayers.clear();
  AfterMedal(0);
  AfterMoney(0);
  CheckBtn();
  if (eIconPanel) {
    eIconPanel->ChangePanel();
    eIconPanel->mActionEnable(true);
  }
}

void SellListManager::Refresh() {
  CheckBtn();
  if (eIconPanel) eIconPanel->ChangePanel();
  CalculateSell();
}

// A footballer is held at most once, by his owned ID. The entry keeps a clone, so it doesn't share
// the panel's own object.
void SellListManager::AddPanelInfo(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !panel->mPlayer || IsInBoxPlayer(panel->mPlayer)) return;
  m_sellPlayers.push_back(
      {panel->mPlayer->m_OwnedFootballerID, panel->mPlayer->m_PcFootballerID, panel->mPlayer->Clone()});
  Refresh();
}

// Asking for one who isn't in the box is harmless: nothing is removed and the view is merely
// refreshed.
void SellListManager::DeletePanelInfo(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !panel->mPlayer) return;
  RemovePlayerInList(panel->mPlayer->m_OwnedFootballerID);
  Refresh();
}

void SellListManager::RemovePlayerInList(int64_t owned_id) {
  for (auto entry = m_sellPlayers.rbegin(); entry != m_sellPlayers.rend(); ++entry) {
    if (entry->owned_id == owned_id) {
      // A reverse iterator's base() lies one place behind the element it refers to, so it is
      // advanced first. In a list of 10, 20, 30 a match on 30 has base() at the end, and after the
      // step base() points at 30 itself. The erase invalidates the iterators, which is why the
      // loop is left at once.
      m_sellPlayers.erase(std::next(entry).base());
      return;
    }
  }
}

bool SellListManager::IsInBox(int64_t owned_id) const {
  return std::ranges::any_of(m_sellPlayers, [&](const SellEntry& entry) { return entry.owned_id == owned_id; });
}

bool SellListManager::IsInBoxPlayer(const Ref<Player>& player) const {
  return player && IsInBox(player->m_OwnedFootballerID);
}

// An empty box can't be sold, so the button is locked for it.
void SellListManager::CheckBtn() {
  if (m_lockBtn) m_lockBtn->mLocked(m_sellPlayers.empty());
}

// With a stockyard linked the records come from there alone, otherwise from the club's own
// footballers.
std::shared_ptr<OwnedFootballerData> SellListManager::OwnedRecord(int64_t owned_id) const {
  if (eStockyard) return eStockyard->GetOwnedFootballerData(owned_id);
  return GameStateManager::mOwnedFootballerData.mValue().get(owned_id);
}

// The extra price for his rarity and level, or 0 when the tables have no such level or his common
// data is missing.
int SellListManager::GetLevelBonus(const OwnedFootballerData& footballer) {
  if (!footballer.commonData) return 0;
  const auto level = FootballerLevelDataManager::TryGet(footballer.commonData->rarity_id, footballer.level);
  return level ? level->add_sell_price : 0;
}

// Adds up the whole box anew each time, so no rounding or missed removal can build up. Two
// footballers with prices 200 and 100 and level bonuses 50 and 0 give 200 + 50 + 100 = 350 money.
// Medals have no level bonus. An entry without a record adds nothing but stays in the box.
void SellListManager::CalculateSell() {
  int64_t money = 0;
  int64_t medal = 0;
  for (const SellEntry& entry : m_sellPlayers) {
    const auto owned = OwnedRecord(entry.owned_id);
    if (!owned || !owned->pcData) continue;
    money += GetLevelBonus(*owned) + owned->pcData->other_sell_price;
    medal += owned->pcData->other_sell_medal;
  }
  AfterMedal(medal);
  AfterMoney(money);
}

// The sum is kept as well as shown, since the confirmation takes it from here.
void SellListManager::AfterMoney(int64_t money) {
  m_after_money = money;
  if (eMoneyCount) eMoneyCount->SetText(Format("MSG_PLAYERRELEASE_T_INFO_04", money));
}

void SellListManager::AfterMedal(int64_t medal) {
  m_after_medal = medal;
  if (eMedalCount) eMedalCount->SetText(Format("MSG_PLAYERRELEASE_T_INFO_05", medal));
}

void SellListManager::OnClickSellBtn(SellResultCallback cb) {
  if (!eCheckWindow || m_sellPlayers.empty()) return;
  // The node is made active before Init() fills it; OnEnable() then sets the labels and raises the
  // touch filter.
  eCheckWindow->node()->SetActive(true);
  const Ref<SellCheckWindow> window = eCheckWindow;
  // Counted now and carried along, so the message after the sale doesn't depend on what the box
  // holds by then.
  const int released = static_cast<int>(m_sellPlayers.size());
  eCheckWindow->Init(m_sellPlayers, m_after_money, m_after_medal, [window, cb, released](bool result) {
    if (window) {
      window->SetTouchFilter(false);
      window->node()->SetActive(false);
    }
    if (!result) {
      if (cb) cb(false);
      return;
    }
    DialogManager::GetInstance()->CallAppliDialogBase(
        Utility::StringFormat(TextDataManager::Change("MSG_PLAYERSELL_D_RELEASED"), released),
        BaseDialog::ButtonType::Ok,
        [cb](Ref<Dialog>, int) {
          // The screen learns of the sale only when the player closes the message, so the list is
          // rebuilt after it and not behind it.
          if (cb) cb(true);
        },
        true, {}, false, platform::TextAlign::Top);
  });
}

// The confirmation

void SellCheckWindow::OnEnable() {
  SetTouchFilter(true);
  if (eInfomationText) eInfomationText->SetText(TextDataManager::Change("MSG_PLAYERRELEASE_D_RELEASE_01"));
  if (eMoneyLabel) eMoneyLabel->SetText(TextDataManager::Change("MSG_PLAYERLIST_T_STATUS_01"));
  if (eMedalLabel) eMedalLabel->SetText(TextDataManager::Change("MSG_PLAYERLIST_T_STATUS_01_MEDAL"));
}

void SellCheckWindow::SetTouchFilter(bool shown) {
  if (eTouchFilter) eTouchFilter->SetActive(shown);
}

// Clears what the last confirmation left, so that opening the window twice doesn't double the
// lines or rows.
void SellCheckWindow::Reset() {
  m_after_money = m_after_medal = 0;
  m_sellList.clear();
  m_sellPlayers.clear();
  for (const Ref<Node>& row : m_rows) {
    if (row) row->Destroy();
  }
  m_rows.clear();
}

const std::vector<SellItem>& SellCheckWindow::Lines() const { return m_sellList; }

void SellCheckWindow::Init(const std::vector<SellEntry>& players, int64_t money, int64_t medal,
                           SellListManager::SellResultCallback callback) {
  Reset();
  m_callback = std::move(callback);
  m_after_money = money;
  m_after_medal = medal;
  if (eMoneyCount) eMoneyCount->SetText(Format("MSG_PLAYERLIST_T_STATUS_01_NUM", money));
  if (eMedalCount) eMedalCount->SetText(Format("MSG_PLAYERLIST_T_STATUS_01_MEDAL_NUM", medal));
  m_sellPlayers = players;
  for (const SellEntry& entry : m_sellPlayers) {
    // The line names the master footballer: the server chooses which copy goes.
    m_sellList.push_back({static_cast<int>(SellListManager::ItemType::DECK_MEMBER), entry.footballer_id, 1});
    // Without a template, a parent or a footballer only the visible row is missing; the line to be
    // sent has already been added.
    if (!eRowTemplate || !eRows || !entry.player) continue;
    const Ref<Node> row = eRowTemplate->Clone(eRows);
    row->SetActive(true);
    if (const auto name = row->Find("Name")) {
      if (const auto text = name->Get<platform::Text>()) {
        // The name given by the user wins over the footballer's own one.
        const std::string& shown =
            entry.player->mUserFootballerName.empty() ? entry.player->mName : entry.player->mUserFootballerName;
        text->SetText(shown);
      }
    }
    if (const auto level = row->Find("Level")) {
      if (const auto text = level->Get<platform::Text>())
        text->SetText(TextDataManager::Change("MSG_COMMON_T_LEVEL") + std::to_string(entry.player->mCurrentLevel));
    }
    // Each row names the item that the footballer leaves behind, or says that one who came by trade leaves none.
    if (const auto item_text = row->Find("Item")) {
      const auto owned = entry.player->GetOwnedFootballer();
      const bool traded = owned && owned->is_trade != 0;
      // Stays null for a trade or a missing record, and the item mark is then hidden.
      const auto item = owned && !traded ? ProfileWindow::GetSpilitItemData(owned->commonData) : nullptr;
      if (const auto text = item_text->Get<platform::Text>())
        text->SetText(traded ? TextDataManager::Change("MSG_SPILIT_T_INVALID") : item ? item->name : std::string());
      if (const auto mark = row->Find("ItemMark")) mark->SetActive(item != nullptr);
    }
    m_rows.push_back(row);
  }
  // Two footballers leave no empty band above the totals.
  const Ref<Node> viewport = eRows ? eRows->parent() : nullptr;
  if (const auto list = viewport && viewport->parent() ? viewport->parent()->Get<platform::ScrollView>() : nullptr) {
    // The height is noted once, before the first fit, and serves as the upper limit from then on.
    // A negative value means that it hasn't been measured yet.
    if (m_tallestRows < 0) m_tallestRows = list->node()->size().y;
    FitListHeight(*list, m_tallestRows);
  }
  m_registered = BackButtonManager::Instance()->AddList(node());
  // Lights one image for each footballer who leaves an item, with no gaps. With five images and
  // three footballers, the second of them from a trade, the first two are shown and the loop below
  // hides the other three. Footballers beyond the number of images get none.
  size_t slot = 0;
  for (const SellEntry& entry : m_sellPlayers) {
    const auto owned = entry.player ? entry.player->GetOwnedFootballer() : nullptr;
    if (owned && owned->is_trade == 0 && slot < eSpilitImages.size()) {
      if (eSpilitImages[slot]) eSpilitImages[slot]->SetActive(true);
      ++slot;
    }
  }
  for (; slot < eSpilitImages.size(); ++slot) {
    if (eSpilitImages[slot]) eSpilitImages[slot]->SetActive(false);
  }
}

// Answers true at once when neither cap is passed. Otherwise it asks, with one text for both caps,
// one for medals alone and one for money alone. Only result 1 counts as consent, and closing the
// dialog is a no.
void SellCheckWindow::ConfirmWithinCaps(int64_t money, int64_t medal, std::function<void(bool send)> answer) {
  const bool medal_over = GameStateManager::IsOverMedal(medal);
  const bool money_over = GameStateManager::IsOverMoney(money);
  if (!medal_over && !money_over) return answer(true);
  const char* key = medal_over && money_over ? "MSG_COMMON_D_LIMITOVER04"
                    : medal_over             ? "MSG_COMMON_D_LIMITOVER02"
                                             : "MSG_COMMON_D_LIMITOVER03";
  DialogManager::GetInstance()->CallAppliDialogBase(
      TextDataManager::Change(key), BaseDialog::ButtonType::YesNoClose,
      [answer = std::move(answer)](Ref<Dialog>, int result) { answer(result == 1); }, true, {}, false,
      platform::TextAlign::Top);
}

void SellCheckWindow::OnClickSellBtn() {
  Sound::PlayDecideSE();
  ConfirmWithinCaps(m_after_money, m_after_medal,
                    Bind([this](bool send) { send ? SendMessage() : OnClickCancelBtn(); }));
}

void SellCheckWindow::SendMessage() {
  Network::Send<Network::MessageSellItem>(Bind(&SellCheckWindow::OnSold), m_sellList);
}

bool SellCheckWindow::OnSold(Network::Message& message) {
  // A refusal leaves the window open with its lines, so that the sale can be tried again or cancelled.
  if (!message.mIsSuccess) return false;
  // Only a sale from the deck brings the squad and the teams up to date here.
  if (eItemType == SellListManager::ItemType::DECK_MEMBER) {
    const auto sale = message.As<Network::MessageSellItem>();
    SquadLists::StoreSquad(sale->mUserFootballers);
    GameStateManager::UpdateTeamData(sale->mUserTeams);
  }
  // The callback is copied and the window closed before it runs, so the caller finds the back key
  // free. A new Init() from within it could replace m_callback without touching the running copy.
  const auto callback = m_callback;
  Close();
  if (callback) callback(true);
  return true;
}

// Takes down the rows and the back key entry. The window's node is hidden by the callback that
// OnClickSellBtn() passed in.
void SellCheckWindow::Close() {
  // Only an entry that was really added is given back, and the flag then stops OnStep() from
  // handling the key.
  if (m_registered) BackButtonManager::Instance()->DeleteList(node());
  m_registered = false;
  for (const Ref<Node>& row : m_rows) {
    if (row) row->Destroy();
  }
  m_rows.clear();
}

void SellCheckWindow::OnClickCancelBtn() {
  Sound::PlayCancelSE();
  const auto callback = m_callback;
  Close();
  if (callback) callback(false);
}

// Back works as cancel, but not while a dialog such as the cap warning lies on top.
void SellCheckWindow::OnStep() {
  if (!m_registered || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { OnClickCancelBtn(); });
}

// The icon

void SellBoxPanel::ChangePanel() {
  // Without a list behind it the icon counts 0 and stays open for drops.
  if (!eSellList) {
    m_actionEnable = true;
    setPlayerCountLabel(0, false);
    return;
  }
  const int count = eSellList->PlayerCount();
  if (eArrowObject) eArrowObject->SetActive(count < SELL_MAX_COUNT);
  // The box takes drops up to SELL_MAX_COUNT. One below it the arrow is still shown; on reaching
  // it the arrow goes, drops are refused and the count turns red.
  m_actionEnable = count < SELL_MAX_COUNT;
  setPlayerCountLabel(count, count >= SELL_MAX_COUNT);
}

void SellBoxPanel::setPlayerCountLabel(int count, bool over) {
  if (!ePlayerCount) return;
  std::string number = std::to_string(count);
  // The colour text wraps the number first, so only the number is red in the finished label.
  if (over) number = Utility::StringFormat(TextDataManager::Change("MSG_COMMON_FONTCOLOR_RED"), number);
  ePlayerCount->SetText(Utility::StringFormat(TextDataManager::Change("MSG_PLAYERRELEASE_T_INFO_03"), number));
}

// Takes a dropped footballer into the box. Each refusal ends in CallAfterAction(true), an accepted
// drop in CallAfterAction(false). He is marked on his panel and entered in the box, but not in the
// numbered pick.
void SellBoxPanel::IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>& drag) {
  if (!m_actionEnable || !node()->IsActiveInTree() || !panel) return CallAfterAction(true);
  const auto sell_panel = panel.As<PlayerSellPanel>();
  // The check for a footballer already inside has to come before ChoiceEntry() and the animation,
  // as AddPanelInfo() would ignore him silently.
  if (!sell_panel || !sell_panel->CanSell() || !eSellList || eSellList->IsInBoxPlayer(sell_panel->mPlayer))
    return CallAfterAction(true);
  StartTask(ObjAnim(panel->node(), drag ? drag->node() : nullptr));
  sell_panel->ChoiceEntry();
  eSellList->AddPanelInfo(panel);
  ChangePanel();
  CallAfterAction(false);
}

// Returns a copy to show on its own, or null when the node carries no player panel; the useless
// copy is destroyed then.
Ref<Node> SellBoxPanel::Clone(const Ref<Node>& obj) {
  if (!obj) return nullptr;
  const Ref<Node> copy = obj->Clone();
  const auto panel = copy->Get<PlayerPanelBase>();
  if (!panel) {
    copy->Destroy();
    return nullptr;
  }
  // The copy must not be draggable itself, so its drag control is removed.
  if (const auto drag = copy->Get<DragAndDrop>()) drag->RemoveNow();
  panel->Disp(true);
  return copy;
}
