/*
 * Shows the club's stocked footballers page by page and lets the user pick some to sell or to move
 * into the squad, by button or by dragging one onto the reserve icon. The scene's first step sets
 * up the screen and then the pick; the screen asks the server for a page, its reply is turned into
 * player objects one after another, and the page manager hands these to the panel manager to show.
 * A move's reply already carries the page as it now stands and rebuilds the list from that, after
 * which the squad is read again. The page tasks share a flag that goes up when the build is done
 * or the request has failed, and a single build handle, which is stopped before another build
 * starts.
 */
#include "squad/clubhouse/stockyard.h"

#include <algorithm>
#include <utility>

#include "api/command.h"
#include "api/network_manager.h"
#include "avatar/render_player.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/help/help_window_manager.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "model/field_player.h"
#include "model/owned_footballer_data.h"
#include "model/stockyard_data_manager.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"
#include "platform/ui/if_present.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "social/trade.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "squad/sell/player_sell_panel.h"
#include "squad/sell/sell_list_manager.h"
#include "squad/sort/sort_manager.h"
#include "title/simple_tutorial_manager.h"
#include "ui/back_button_manager.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/press_panel.h"
#include "ui/controls/scroll_player_grid_view_control.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(StockPanelInfo);
REGISTER_COMPONENT(StockPanel);
REGISTER_COMPONENT(StockyardPanelManager);
REGISTER_COMPONENT(PageManager);
REGISTER_COMPONENT(StockSelectionManager);
REGISTER_COMPONENT(ReservePanel);
REGISTER_COMPONENT(DragStockPanel);
REGISTER_COMPONENT(Stockyard);
REGISTER_COMPONENT(StockyardScene);

using StockyardDefine::NextScene;
using Footballer = std::shared_ptr<OwnedFootballerData>;

namespace {

int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// Gives 0 when there is no user or no row for his level. The reserve icon then counts the squad as
// full, since no size is below 0.
int SquadCapacity() {
  const auto user = GameStateManager::mUserData.mValue();
  const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
  return level ? level->footballer_cnt_max : 0;
}

// Counts the local copy of the squad, which a move does not change by itself: the number grows
// once OnSquad has stored the server's answer.
int SquadSize() { return static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size()); }

bool IsSellMode() { return StockyardDataManager::mType == StockyardDataManager::StockyardType::PLAYER_SELL; }

// The setting that a move out of the club house reads its page with.
std::shared_ptr<PlayerSort::SettingData> MoveSetting() {
  // The same saved setting that Stockyard::Init copies outside sell mode and that a new sort is
  // written back to, so the page in a move's reply is filtered and ordered like the one on screen.
  return SaveDataManager::Data()->m_PlayerSortSettingPlayerList->Copy();
}

// A move out of the club house reads the current page again, as it will be once the footballers have left.
Network::StockQuery MoveQuery(const Stockyard& stockyard) {
  // The page number 0 is a placeholder, as the offset is replaced on the next line by one that
  // allows for the footballer who leaves.
  Network::StockQuery query =
      Network::StockQuery::FromSetting(*MoveSetting(), Constant("FOOTBALLER_STOCK_LIST_NUMBER"), 0);
  query.offset = stockyard.GetPlayerOffset(true);
  return query;
}

void OpenClubHouseProfile(const Ref<PlayerPanelBase>& panel, ProfileWindow::Type type, bool hide_protect,
                          LongShortSelectionManager::ProfileChange on_change) {
  LongShortSelectionManager::OpenProfile(panel, static_cast<int>(type), hide_protect, std::move(on_change));
}

}  // namespace

// Panels

void StockPanelInfo::SetPlayerParams(const Ref<Player>& player) {
  // The flags are set before the base call so that they are already in force while it fills in the
  // panel.
  m_isTradingIgnore = false;
  m_isStudyingAbroadIgnore = m_isCanSellIgnore = m_isProtectIgnore = true;
  PanelInfo::SetPlayerParams(player);
  if (!player) return;
  if (eLv) {
    eLv->SetText(
        TextDataManager::Change("MSG_CLUBHOUSE_T_PLAYER_INFO_02") +
        Utility::StringFormat(TextDataManager::Change("MSG_CLUBHOUSE_T_PLAYER_INFO_02_NUM"), player->mCurrentLevel));
  }
  setTotal(*player);
  setAllocateBadge(player);
}

// Finds something only after the page has been put into the data manager, which is why OnPage and
// MakePlayerList call AddList before any panel is built.
Footballer StockPanelInfo::getOwnedFootballerData(const Ref<Player>& player) const {
  return player ? StockyardDataManager::mInstance()->Get(player->m_OwnedFootballerID) : nullptr;
}

// Draws the panel and restores its state of pick, so that a footballer picked earlier shows his
// number again when his page comes back.
void StockPanel::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  PlayerFacePanel::SetPlayer(player, category, isDisp);
  if (!eInfo || !mPlayer) return;
  eInfo->SetPlayerParams(mPlayer);
  const Ref<LongShortSelectionManager> selection = LongShortClick::mSelectionMgr;
  if (selection && selection->containsPlayer(mPlayer)) {
    eInfo->setPanelActive(true);
    // The place in the pick counts from 0 and the label from 1: the third one picked has index 2
    // and shows "3".
    updateIndexText(true, std::to_string(selection->getPlayerIndex(mPlayer) + 1));
    return;
  }
  updateIndexText(false, "");
  // The same rule as in UpdatePanelsActiveStatus outside a sale. Panels stay lit when nothing
  // could be picked from the start, because ShortPress answers a tap in that case with a message.
  eInfo->setPanelActive(!selection || selection->isCannotSelectFromStart() || !selection->isFull());
}

// The first half of a two-step set-up: it goes past the face panel's own SetPlayer and shows
// nothing. SetDispPlayerParams is the second half and asks for the face.
void StockPanel::SetPlayerOnly(const Ref<Player>& player, Category category) {
  PlayerPanelBase::SetPlayer(player, category, false);
}

void StockPanel::SetDispPlayerParams() {
  Disp(static_cast<bool>(mPlayer));
  if (mPlayer) RequestFaceImage();
  if (eInfo && mPlayer) eInfo->SetPlayerParams(mPlayer);
}

void StockPanel::updateIndexText(bool disp, const std::string& text) {
  if (eInfo) eInfo->updateIndexText(disp, text);
}

void StockPanel::setPanelActive(bool active) {
  if (eInfo) eInfo->setPanelActive(active);
}

// Adds one footballer to the end of the list. Once the scroll view has reached its limit of
// panels, it gets the player alone and no further panel is cloned.
void StockyardPanelManager::SetPlayer(const Ref<Player>& player) {
  if (!eScroll || !player) return;
  if (eScroll->IsPanelLimitOver()) return eScroll->AddPlayer(player);
  const Ref<Node> source = m_isModeSell ? eSellPlayerPanel : ePlayerPanel;
  if (!source || !eScroll->eContentPanel) return;
  const Ref<Node> object = source->Clone(eScroll->eContentPanel);
  object->SetActive(true);
  // The sell manager is handed over before SetPlayer, so the panel has it when it is first drawn.
  if (m_isModeSell) {
    if (const auto sell = object->Get<PlayerSellPanel>()) sell->SetAddInfo(eSellManager, true);
  }
  const auto panel = object->Get<PlayerPanelBase>();
  panel->SetPlayer(player, PlayerPanelBase::Category::Invalid, true);
  eScroll->AddPanel(panel);
}

// Works in two passes: it first clones a hidden panel for each player, then shows the panels one
// per frame, which spreads the cost of faces and texts. Twenty panels thus take twenty frames to
// appear.
Task StockyardPanelManager::SetListData(std::vector<Ref<Player>> list) {
  if (list.empty() || !eScroll || !eScroll->eContentPanel) co_return;
  const Ref<Node> source = m_isModeSell ? eSellPlayerPanel : ePlayerPanel;
  std::vector<Ref<PlayerPanelBase>> made;
  for (const Ref<Player>& player : list) {
    if (!player) continue;
    if (eScroll->IsPanelLimitOver() || !source) {
      eScroll->AddPlayer(player);
      continue;
    }
    const Ref<Node> object = source->Clone(eScroll->eContentPanel);
    object->SetActive(false);
    if (const auto sell = m_isModeSell ? object->Get<PlayerSellPanel>() : nullptr) {
      sell->SetAddInfo(eSellManager, true);
      sell->SetPlayerOnly(player, PlayerPanelBase::Category::Invalid);
    } else if (const auto stock = object->Get<StockPanel>()) {
      stock->SetPlayerOnly(player, PlayerPanelBase::Category::Invalid);
    }
    const auto panel = object->Get<PlayerPanelBase>();
    if (!panel) {
      // A clone without a player panel cannot be listed, so it is removed instead of staying as an
      // empty child of the content.
      object->Destroy();
      continue;
    }
    eScroll->AddPanel(panel);
    made.push_back(panel);
  }
  for (const Ref<PlayerPanelBase>& panel : made) {
    // Each entry was set when it was stored; the check is for panels that went away while this
    // task was waiting for a frame.
    if (!panel) continue;
    panel->node()->SetActive(true);
    if (const auto sell = panel.As<PlayerSellPanel>()) {
      sell->SetDispPlayerParams();
    } else if (const auto stock = panel.As<StockPanel>()) {
      stock->SetDispPlayerParams();
    }
    co_await platform::NextFrame();
  }
  // The second pass does not look at the pick, so which panels may be tapped is settled here, once
  // they are all shown.
  if (eSelectionMgr) eSelectionMgr->UpdatePanelsActiveStatus();
}

void StockyardPanelManager::ResetScrollPosition() {
  if (eScroll) eScroll->ResetPosition();
}

// Pages

int PageManager::LastPageOf(int total) const { return m_displayNum > 0 ? std::max(0, (total - 1) / m_displayNum) : 0; }

// Pages count from 0 inside and from 1 on the label, so page 0 reads "1".
void PageManager::CurrentPage(int page) {
  m_currentPage = page;
  if (eCurrentPage) eCurrentPage->SetText(std::to_string(page + 1));
}

void PageManager::MaxPage(int page) {
  m_maxPage = std::max(page, 0);
  if (eMaxPage) eMaxPage->SetText(std::to_string(m_maxPage + 1));
}

// The page size has to be stored before LastPageOf uses it. With 50 a page, a total of 101 gives
// last page 2, while totals of 100 and 0 give 1 and 0.
void PageManager::Init(bool sell_mode, int total, RequestCallback callback, int display_num) {
  m_callback = std::move(callback);
  m_displayNum = display_num;
  MaxPage(LastPageOf(total));
  CurrentPage(0);
  CheckBtn();
  if (ePanelManager) ePanelManager->mIsModeSell(sell_mode);
}

// Does nothing until Init has given a page size. A shrinking total pulls the current page back:
// with 50 a page, going from 101 to 100 while on page 2 leaves the user on page 1. This moves the
// number alone, and fetching the page is up to the caller.
void PageManager::ChangeTotal(int total) {
  if (m_displayNum == 0) return;
  MaxPage(LastPageOf(total));
  if (m_currentPage > m_maxPage) CurrentPage(m_maxPage);
  CheckBtn();
}

// With a single page both arrows are hidden; otherwise the first page hides the one back and the
// last page the one forward.
void PageManager::CheckBtn() {
  SetShown(ePrevPage, m_maxPage > 0 && m_currentPage != 0);
  SetShown(eNextPage, m_maxPage > 0 && m_currentPage != m_maxPage);
}

// Moves to the page and empties its panels without fetching anything. An index outside the pages
// is ignored, and the old panels then stay.
void PageManager::SetPageData(int index) {
  if (index < 0 || index > m_maxPage) return;
  CurrentPage(index);
  if (ePanelManager) ePanelManager->ResetList();
  CheckBtn();
}

Task PageManager::SetPageData(int index, std::vector<Ref<Player>> list) {
  // The range is checked here as well, because the call below returns nothing: without this, a
  // refused index would still add its players to the panels of the old page.
  if (index < 0 || index > m_maxPage) co_return;
  SetPageData(index);
  if (ePanelManager) co_await ePanelManager->SetListData(std::move(list));
}

void PageManager::AddPlayer(const Ref<Player>& player) {
  if (ePanelManager) ePanelManager->SetPlayer(player);
}

void PageManager::Reset() {
  CurrentPage(0);
  MaxPage(0);
  if (ePanelManager) ePanelManager->ResetList();
  CheckBtn();
}

// The new number shows at once, before the server answers; the callback starts the fetch, and the
// reply corrects the number if the list has shrunk meanwhile. The callers keep the page within
// range.
void PageManager::Turn(int page) {
  Sound::PlayDecideSE();
  CurrentPage(page);
  if (m_callback) StartTask(m_callback(page));
  CheckBtn();
}

void PageManager::OnClickPrevPage() {
  if (m_currentPage > 0) Turn(m_currentPage - 1);
}

void PageManager::OnClickNextPage() {
  if (m_currentPage < m_maxPage) Turn(m_currentPage + 1);
}

void PageManager::ReseScrollPosition() {
  if (ePanelManager) ePanelManager->ResetScrollPosition();
}

void PageManager::UpdateSortFiltering(bool is_filtering) { SetShown(e_SortFilteringObj, is_filtering); }

// The pick

std::vector<Ref<PlayerPanelBase>> StockSelectionManager::Panels() const {
  // The panels belong to the scroll view, three links away, and an unset link on the way counts as
  // having no panels.
  if (!eStockyard || !eStockyard->ePageManager || !eStockyard->ePageManager->ePanelManager ||
      !eStockyard->ePageManager->ePanelManager->eScroll) {
    return {};
  }
  return eStockyard->ePageManager->ePanelManager->eScroll->FullList();
}

// The mode has to be known before UpdateAvailable, which chooses its texts and limits by it. This
// also reaches setPlayerNumText, so the screen must have been set up first.
void StockSelectionManager::InitLink(int totCnt, int currCnt, int maxOnce) {
  LongShortSelectionManager::InitLink(totCnt, currCnt, maxOnce);
  m_isSellScene = IsSellMode();
  UpdateAvailable();
}

void StockSelectionManager::UpdateAvailable() {
  m_maxCount = SquadCapacity();
  UpdateReserveCount();
}

// A sale takes nobody into the squad, so its picks are measured against the limit for one sale
// alone.
bool StockSelectionManager::isFull() const {
  if (m_isSellScene) return SelectedCount() >= m_selectMaxCountOneTime;
  return LongShortSelectionManager::isFull();
}

// Brings the counter, buttons and panels in line with the pick, and so has to follow each change
// to it. For a move the counter shows the squad as it would be: 20 in the squad, 3 picked and room
// for 25 read "23/25". For a sale it shows the picks against the limit, as in "3/10".
void StockSelectionManager::UpdateReserveCount() {
  if (m_isSellScene) {
    if (ePlayerSellPercentText)
      ePlayerSellPercentText->SetText(std::to_string(SelectedCount()) + "/" + std::to_string(m_selectMaxCountOneTime));
  } else {
    if (eReservePercentText)
      eReservePercentText->SetText(std::to_string(SquadSize() + SelectedCount()) + "/" + std::to_string(m_maxCount));
    if (eSendToReserveBtn) eSendToReserveBtn->mLocked(SelectedCount() == 0);
  }
  if (eResetBtn) eResetBtn->mLocked(SelectedCount() == 0);
  if (eStockyard) eStockyard->setPlayerNumText(true);
  UpdatePanelsActiveStatus();
}

void StockSelectionManager::UpdatePanelsActiveStatus() {
  // Panels already picked are left alone, so that they can still be tapped to take the pick back
  // when the limit is reached.
  SetUnpickedActive(m_isSellScene ? !isFull() : isCannotSelectFromStart() || !isFull());
}

void StockSelectionManager::ShortPress(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !panel->mPlayer) return;
  if (m_isSellScene) {
    const auto sell = panel.As<PlayerSellPanel>();
    if (sell && sell->eInfo && sell->eInfo->mIsDisabled) return;
  } else if (const auto stock = panel.As<StockPanel>(); stock && stock->eInfo && stock->eInfo->mIsDisabled) {
    return;
  }
  // Asked before TogglePanel, so that the user is told why nothing can be picked instead of the
  // tap having no effect.
  if (isCannotSelectFromStart()) {
    DialogManager::GetInstance()->CallAppliDialogError(
        TextDataManager::Change("MSG_ERROR_SEND_DESTINATION_IS_FULL"), BaseDialog::ButtonType::Ok,
        [](Ref<Dialog>, int) {}, Network::StatusCode::SUCCESS, true);
    return;
  }
  TogglePanel(panel);
}

// The pick changes first, as the counter and the panels are worked out from it; the sell manager
// follows with the same panel, which keeps its list equal to the pick.
void StockSelectionManager::addPanel(const Ref<PlayerPanelBase>& panel) {
  AddNumbered(panel);
  UpdateReserveCount();
  if (m_isSellScene && eSellManager) eSellManager->AddPanelInfo(panel);
}

void StockSelectionManager::delPanel(const Ref<PlayerPanelBase>& panel) {
  DelNumbered(panel);
  UpdateReserveCount();
  if (m_isSellScene && eSellManager) eSellManager->DeletePanelInfo(panel);
}

void StockSelectionManager::ClearPanels() {
  ClearNumbered();
  UpdateReserveCount();
  if (m_isSellScene && eSellManager) eSellManager->Reset();
}

void StockSelectionManager::OnClickReset() {
  ClearPanels();
  if (eSellManager) eSellManager->Reset();
}

// The profile hides its protect control for a footballer already picked for sale. When the profile
// reports a change, the panel is drawn afresh with the changed player, which also restores his
// number.
void StockSelectionManager::LongPress(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !panel->mPlayer) return;
  const bool selected = containsPlayer(panel->mPlayer);
  OpenClubHouseProfile(panel, m_isSellScene ? ProfileWindow::Type::SELL : ProfileWindow::Type::CLUBHOUSE,
                       m_isSellScene && selected, [](const Ref<PlayerPanelBase>& shown, const Ref<Player>& changed) {
                         shown->SetPlayer(changed, PlayerPanelBase::Category::Invalid, true);
                       });
}

void StockSelectionManager::OnClickSendToReserve() {
  if (m_isSellScene || SelectedCount() == 0) return;
  Sound::PlayDecideSE();
  SendToReserve();
}

// Sends the whole pick in one request. The picks are kept until OnMoved sees success, so after a
// failure the user still has them and can try again.
void StockSelectionManager::SendToReserve() {
  if (!eStockyard) return;
  std::vector<int> ids;
  for (const int64_t id : m_selectedIds) ids.push_back(static_cast<int>(id));
  Network::Send<Network::MessageReceiveUserFootballerStocks>(Bind(&StockSelectionManager::OnMoved), ids,
                                                             MoveQuery(*eStockyard));
}

// Moves the picks with one request each: the first id leaves the list before it is sent, and its
// reply calls this again. Picks 7, 8 and 9 go out in that order, and just 9 is marked as last. A
// failed reply ends the chain, with the ids not yet sent still picked.
void StockSelectionManager::RecursiveMessage() {
  if (!eStockyard || SelectedCount() == 0) return;
  const int id = static_cast<int>(m_selectedIds.front());
  m_selectedIds.erase(m_selectedIds.begin());
  const bool last = m_selectedIds.empty();
  Network::Send<Network::MessageReceiveUserFootballerStocks>(
      Bind([this, last](Network::Message& message) { return OnMovedOne(message, last); }), std::vector{id},
      MoveQuery(*eStockyard));
}

bool StockSelectionManager::OnMovedOne(Network::Message& message, bool last) {
  const auto moved = message.As<Network::MessageReceiveUserFootballerStocks>();
  // This status means that the filter matches no footballer in the answer, not that the move
  // failed, so it is handled as success with an empty list.
  const bool not_found = message.mStatusCode == Network::StatusCode::FILTER_RESULT_NOT_FOUND;
  if (!moved || (!message.mIsSuccess && !not_found)) return false;
  // The pages in the earlier replies are dropped, since the next move makes them out of date; the
  // last reply alone redraws the list.
  if (!last) {
    RecursiveMessage();
    return true;
  }
  StartTask(
      eStockyard->MakePlayerList(moved->mTotalCount, moved->m_FilterCount, moved->mUserFootballerStocks, not_found));
  UpdateList();
  return true;
}

bool StockSelectionManager::OnMoved(Network::Message& message) {
  const auto moved = message.As<Network::MessageReceiveUserFootballerStocks>();
  const bool not_found = message.mStatusCode == Network::StatusCode::FILTER_RESULT_NOT_FOUND;
  if (!moved || (!message.mIsSuccess && !not_found)) {
    UpdateReserveCount();
    return false;
  }
  // The base version is called on purpose: this class's own would also redraw the counter while
  // the local squad is still the old one. With 20 in the squad and 3 moved it would drop from
  // "23/25" to "20/25" until OnSquad brings the new squad.
  LongShortSelectionManager::ClearPanels();
  StartTask(
      eStockyard->MakePlayerList(moved->mTotalCount, moved->m_FilterCount, moved->mUserFootballerStocks, not_found));
  UpdateList();
  return true;
}

void StockSelectionManager::UpdateList() {
  Network::Send<Network::MessageGetUserTeam>(Bind(&StockSelectionManager::OnSquad), std::nullopt, std::nullopt);
}

// Stores the squad after a move. The order matters: SquadSize reads the stored footballers, so
// they are replaced first, then the base count is taken, and the counter and the reserve icon are
// refreshed last.
bool StockSelectionManager::OnSquad(Network::Message& message) {
  if (!message.mIsSuccess) return false;
  const auto team = message.As<Network::MessageGetUserTeam>();
  GameStateManager::mOwnedFootballerData.mValue(team->mUserFootballers);
  TeamManager::Footballers footballers;
  for (const auto& [id, footballer] : team->mUserFootballers) footballers.push_back(footballer);
  TeamManager::GetInstance()->AddPlayerReserves(footballers);
  GameStateManager::UpdateTeamData(team->mUserTeams);
  m_baseCount = SquadSize();
  UpdateAvailable();
  if (eStockyard && eStockyard->e_ReservePanel) eStockyard->e_ReservePanel->ChangePanel();
  return true;
}

// The reserve icon

void ReservePanel::Init() {
  ePanelCategory = Category::Icon;
  if (eLabel) eLabel->SetText(TextDataManager::Change("MSG_CLUBHOUSE_B_RESERVE_01"));
  IconPanel::Init();
}

// Remembers the normal picture, which ChangePanel needs to undo the switch to the off picture.
void ReservePanel::awake() {
  if (m_img) m_sprite = m_img->sprite;
}

// The icon takes drops while at least one place is free: 24 of 25 is on, 25 of 25 is off. If the
// picture for the new state is not set, the current one stays.
void ReservePanel::ChangePanel() {
  m_actionEnable = SquadSize() < SquadCapacity();
  if (const auto look = m_actionEnable ? m_sprite : eOffSprite; m_img && look) m_img->sprite = look;
  SetShown(eArrowObject, m_actionEnable);
  if (eLabel) {
    eLabel->SetText(
        TextDataManager::Change(m_actionEnable ? "MSG_CLUBHOUSE_B_RESERVE_01" : "MSG_CLUBHOUSE_B_RESERVE_02"));
  }
}

void ReservePanel::IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>& drag) {
  if (!node()->IsActiveInTree()) return;
  // A full squad undoes the drop without asking the server.
  if (!m_actionEnable || !panel || !panel->mPlayer || !eStockyard) return CallAfterAction(true);
  // Both are kept for OnMoved, because the reply comes later and the animation needs the panel and
  // the place where it was dropped.
  m_dropped = panel;
  m_dropDrag = drag ? drag->node() : nullptr;
  const Network::StockQuery query = MoveQuery(*eStockyard);
  Network::Send<Network::MessageReceiveUserFootballerStocks>(
      Bind(&ReservePanel::OnMoved), std::vector{static_cast<int>(panel->mPlayer->m_OwnedFootballerID)}, query);
}

bool ReservePanel::OnMoved(Network::Message& message) {
  const auto moved = message.As<Network::MessageReceiveUserFootballerStocks>();
  const bool not_found = message.mStatusCode == Network::StatusCode::FILTER_RESULT_NOT_FOUND;
  // Taken out before the result is checked, so that neither a success nor a failure leaves the
  // panel behind for the next drop.
  const Ref<PlayerPanelBase> dropped = std::exchange(m_dropped, nullptr);
  const Ref<Node> drag = std::exchange(m_dropDrag, nullptr);
  if (!moved || (!message.mIsSuccess && !not_found)) {
    CallAfterAction(true);
    return false;
  }
  // Only a footballer who has moved shrinks into the icon, from where the finger let go.
  if (dropped) StartTask(ObjAnim(dropped->node(), drag));
  // Follows the start of the animation, as it ends the drag and switches off the dragged object.
  // The value false leaves the source panel hidden, since its footballer is no longer in the club
  // house.
  CallAfterAction(false);
  StartTask(
      eStockyard->MakePlayerList(moved->mTotalCount, moved->m_FilterCount, moved->mUserFootballerStocks, not_found));
  // The squad is read again through the selection manager, whose OnSquad also updates this icon;
  // without that, the free places would still be counted from before the move.
  if (const Ref<LongShortSelectionManager> selection = LongShortClick::mSelectionMgr) {
    if (const auto stock = selection.As<StockSelectionManager>()) return stock->UpdateList(), true;
  }
  return true;
}

// Dragging to the reserve icon

Ref<StockPanel> DragStockPanel::mDragPanel() const { return m_dragPanel ? m_dragPanel.As<StockPanel>() : nullptr; }

void DragStockPanel::OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) {
  DragPanelBase::OnBeginDrag(event, object);
}

void DragStockPanel::SetDragPanel(const Ref<PlayerPanelBase>& panel) {
  DragPanelBase::SetDragPanel(panel);
  if (ePanel && panel) ePanel->SetPlayer(panel->mPlayer, PlayerPanelBase::Category::Drag, true);
  if (ePanel && panel) ePanel->CopyFaceImage(panel);
}

// A full icon is remembered as the target too, so the drop reaches IconAction and is undone there;
// it just does not grow under the finger.
void DragStockPanel::OnPointerEnter(const PointerEvent&, const Ref<Node>& object) {
  if (!m_dragPanel || !object) return;
  const auto icon = object->Get<ReservePanel>();
  if (!icon) return;
  m_targetPanel = icon;
  if (icon->mActionEnable()) icon->node()->SetLocalScale(node()->local_scale());
}

void DragStockPanel::OnEndDrag(const PointerEvent&, const Ref<Node>&) {
  const auto icon = m_targetPanel ? m_targetPanel.As<ReservePanel>() : nullptr;
  // The panel being dragged now, never one from an earlier drag.
  const Ref<StockPanel> dragged = mDragPanel();
  if (icon && dragged) {
    // Has to be set before IconAction, which calls it straight away when the squad is full. In the
    // other case the drag stays open until the server's reply ends it.
    icon->SetAfterAction(Bind([this](bool reset) { EndDrag(reset); }));
    icon->IconAction(dragged, Ref<DragBase>(this));
    TargetPanelScaleReset();
    return;
  }
  EndDrag(true);
}

// With reset the source panel is shown again, as after a drop beside the icon or a refused move.
// The scale is put back before the target is forgotten.
void DragStockPanel::EndDrag(bool reset) {
  if (reset && m_dragPanel) m_dragPanel->Disp(static_cast<bool>(m_dragPanel->mPlayer));
  TargetPanelScaleReset();
  m_dragPanel = m_targetPanel = nullptr;
  node()->SetActive(false);
}

void DragStockPanel::ClickProfile(const Ref<PlayerPanelBase>& panel) {
  OpenClubHouseProfile(panel, ProfileWindow::Type::CLUBHOUSE, false,
                       [](const Ref<PlayerPanelBase>& shown, const Ref<Player>&) {
                         if (const auto stock = shown.As<StockPanel>()) stock->SetDispPlayerParams();
                       });
}

// The screen

void Stockyard::OnWake() { m_countInPage = Constant("FOOTBALLER_STOCK_LIST_NUMBER"); }

// Prepares the screen for one mode and starts the first fetch. The setting and the maximum must be
// in place before setPlayerNumText, which reads both, and the old players go before the new list
// is asked for.
void Stockyard::Init(bool sell_mode) {
  Sound::Play(Sound::BGM::ID_004, true);
  m_isModeSell = sell_mode;
  SetShown(eReleaseParts, sell_mode);
  SetShown(eNotSellToggleBtn, !sell_mode);
  SetShown(eSellToggleBtn, sell_mode);
  SetShown(eSendBtn, !sell_mode);
  SetShown(eChangeFormationBtn, !sell_mode);
  const Ref<LabelToggle> tab = sell_mode ? eSellClubHouseToggle : eClubHouseToggle;
  // Switched silently, because the tab is being matched to the screen and not tapped by the user,
  // so no change handler should run.
  if (tab && tab->m_toggle()) tab->m_toggle()->SetOnSilently(true);
  UpdateToggle();
  // A copy, so that the saved setting changes only where OnClickSortBtn writes it back. Selling
  // and moving keep separate settings.
  m_sortSetting = (sell_mode ? SaveDataManager::Data()->m_PlayerSortSettingSellList
                             : SaveDataManager::Data()->m_PlayerSortSettingPlayerList)
                      ->Copy();
  if (e_HeadLineText)
    e_HeadLineText->SetText(
        TextDataManager::Change(sell_mode ? "MSG_PLAYERRELEASE_T_HEADLINE_CLUBHOUSE" : "MSG_TEAM_MENU_T_STOCKYARD"));
  m_maxCount = Constant("MAX_FOOTBALLER_STOCK");
  setPlayerNumText(false);
  DestroyPlayers();
  m_nextScene = NextScene::Invalid;
  if (e_ReservePanel) e_ReservePanel->Init();
  StartTask(GetInitList());
  BackButtonManager::Instance()->AddList(node());
  // The menu keeps this callback on its own, so it holds a reference that it checks before use in
  // case the screen has gone.
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([self = Ref<Stockyard>(this)] {
    if (self) self->BackToScene();
  });
}

void Stockyard::UpdateToggle() {
  for (const Ref<LabelToggle>& tab : m_isModeSell ? std::vector{eSellClubHouseToggle, eSellPlayerListToggle}
                                                  : std::vector{eClubHouseToggle, ePlayerListToggle}) {
    if (tab) tab->UpdateView();
  }
}

void Stockyard::DestroyPlayers() {
  for (auto player = m_list.rbegin(); player != m_list.rend(); ++player) {
    if (*player) (*player)->node()->Destroy();
  }
  m_list.clear();
}

// The build is stopped first, or it could go on adding players to a list that has just been
// emptied. Both the scene's exit and OnDestroy come here; a second run finds the lists empty.
void Stockyard::exit() {
  m_build.Stop();
  m_ownedList.clear();
  DestroyPlayers();
}

// Starts with a total of 0, as the count is not known until the first reply, where OnPage sets it
// through ChangeTotal.
Task Stockyard::GetInitList() {
  ePageManager->Reset();
  ePageManager->Init(m_isModeSell, 0, [this](int page) { return RequestPlayerList(page); }, m_countInPage);
  ePageManager->UpdateSortFiltering(m_sortSetting->IsFiltering());
  GetPlayerList(0);
  co_await platform::Until([this] { return m_connectionEnd; });
}

// Lowers the flag that the page tasks wait on, and notes the page so that OnPage can tell whether
// the reply fell past the end.
void Stockyard::GetPlayerList(int index) {
  m_connectionEnd = false;
  m_askedPage = index;
  Network::Send<Network::MessageGetUserFootballerStocks>(
      Bind(&Stockyard::OnPage), Network::StockQuery::FromSetting(*m_sortSetting, m_countInPage, index));
}

bool Stockyard::OnPage(Network::Message& message) {
  const auto page = message.As<Network::MessageGetUserFootballerStocks>();
  if (!page || !message.mIsSuccess || message.mCommand != Network::Command::GetUserFootballerStocks) {
    // Raised on failure too, or the tasks waiting on it would never finish and dragging would stay
    // switched off.
    m_connectionEnd = true;
    return false;
  }
  m_totalCount = page->mTotalCount;
  m_playerCount = page->m_FilterCount;
  setOwnedList(page->mUserFootballerStocks);
  StockyardDataManager::mInstance()->AddList(m_ownedList);
  if (m_playerCount == 0) {
    setPlayerNumText(true);
    m_ownedList.clear();
    ePageManager->ChangeTotal(0);
  } else {
    setPlayerNumText(false);
    ePageManager->ChangeTotal(m_playerCount);
    // The page asked for lay past the end (a sale or a move shrank the list): the last page that has footballers.
    if (m_ownedList.empty() && ePageManager->CurrentPage() < m_askedPage) {
      GetPlayerList(ePageManager->CurrentPage());
      return true;
    }
  }
  // Two builds at once would both fill m_list and the panels, so the old one is stopped first. An
  // empty list is built as well, since that clears away the players of the page before.
  m_build.Stop();
  m_build = StartTask(makePlayerList(m_ownedList));
  return true;
}

// Files the outgoing page among the older footballers, one entry per id, so that
// GetOwnedFootballerData still finds those of pages no longer shown. An id already filed keeps its
// first entry.
void Stockyard::setOwnedList(std::vector<Footballer> list) {
  for (const Footballer& footballer : m_ownedList) {
    if (footballer &&
        std::ranges::none_of(m_oldOwnedList, [&](const Footballer& old) { return old->id == footballer->id; }))
      m_oldOwnedList.push_back(footballer);
  }
  m_ownedList = std::move(list);
}

// Makes the player objects of a page in the order of the list, reusing those of the page before
// and loading the rest one at a time. Each is shown as soon as it is ready.
Task Stockyard::makePlayerList(std::vector<Footballer> list) {
  std::vector<Ref<Player>> previous = std::move(m_list);
  m_list.clear();
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  for (const Footballer& footballer : list) {
    if (!footballer) continue;
    const auto kept = std::ranges::find_if(
        previous, [&](const Ref<Player>& player) { return player && player->m_OwnedFootballerID == footballer->id; });
    if (kept != previous.end()) {
      m_list.push_back(*kept);
      ePageManager->AddPlayer(*kept);
      // Taken out of the old list so that the clean-up at the end does not destroy a player who is
      // in use again.
      previous.erase(kept);
      continue;
    }
    // The build may be stopped while a footballer is being made: the load then throws him away itself.
    struct Load {
      Ref<Player> player;
      bool done = false;
      bool abandoned = false;
    };
    const auto load = std::make_shared<Load>();
    // Its destructor runs when the build leaves this round, also when it is stopped during the
    // wait below. The load is marked as abandoned only if it has not finished by then.
    struct Abandon {
      std::shared_ptr<Load> load;
      ~Abandon() { load->abandoned = !load->done; }
    } abandon{load};
    // Runs on the team manager and not on this screen, so stopping the build does not stop the
    // load. The shared record outlives the build and tells the callback whether anyone still wants
    // the player.
    manager->StartTask(
        manager->LoadPlayer(GameStateManager::mUserData.mValue(), footballer, [load](Ref<Player> player) {
          load->player = player;
          load->done = true;
          if (load->abandoned && player) player->node()->Destroy();
        }));
    co_await platform::Until([load] { return load->done; });
    const Ref<Player> loaded = load->player;
    // A load may end without a player; he is left out and the page goes on with the next one.
    if (!loaded) continue;
    if (const auto field = loaded.As<FieldPlayer>()) field->mTotal = footballer->GetTotal();
    m_list.push_back(loaded);
    ePageManager->AddPlayer(loaded);
  }
  // What is left belonged to the old page alone. It is destroyed after the loop, when it is known
  // who was reused.
  for (auto player = previous.rbegin(); player != previous.rend(); ++player) {
    if (*player) (*player)->node()->Destroy();
  }
  // Raised at the very end, so whoever waits on it finds the whole page built.
  m_connectionEnd = true;
  if (const Ref<LongShortSelectionManager> selection = LongShortClick::mSelectionMgr)
    selection->UpdatePanelsActiveStatus();
}

Task Stockyard::RequestPlayerList(int index) { co_await StartTask(RequestPlayerList(index, false)); }

// Fetches a page and waits until it is built. Dragging is off meanwhile, because the panels under
// the finger are being replaced.
Task Stockyard::RequestPlayerList(int index, bool is_fix_scroll_position) {
  DragAndDrop::mDraggable(false);
  if (m_build) {
    m_build.Stop();
    m_build = nullptr;
    co_await platform::NextFrame();
  }
  const auto scroll = ePageManager->ePanelManager->eScroll;
  // Read before SetPageData empties the panels and put back after it, so that a reload of the same
  // page can stay where the user was.
  const Vec2 position = scroll && scroll->eContentPanel ? scroll->eContentPanel->anchored_position() : Vec2(0);
  ePageManager->SetPageData(index);
  ePageManager->UpdateSortFiltering(m_sortSetting->IsFiltering());
  GetPlayerList(index);
  if (is_fix_scroll_position && scroll && scroll->eContentPanel) scroll->eContentPanel->SetAnchoredPosition(position);
  co_await platform::Until([this] { return m_connectionEnd; });
  if (scroll) scroll->UpdateDisplay();
  DragAndDrop::mDraggable(true);
  if (!is_fix_scroll_position) ePageManager->ReseScrollPosition();
}

// Shows the page that came with a move's reply, without another request unless that page is empty.
// The total goes in first, so that the current page is within range before it is used.
Task Stockyard::MakePlayerList(int total, int playerCount, std::vector<Footballer> list, bool result_filter) {
  DragAndDrop::mDraggable(false);
  m_totalCount = total;
  m_playerCount = playerCount;
  ePageManager->ChangeTotal(m_playerCount);
  setOwnedList(std::move(list));
  StockyardDataManager::mInstance()->AddList(m_ownedList);
  setPlayerNumText(result_filter);
  if (m_build) {
    m_build.Stop();
    m_build = nullptr;
    co_await platform::NextFrame();
  }
  // The offset was of the page before the move: when it now lies past the end, the clamped page is fetched, after the
  // squad's request that the move sends next has been answered.
  if (m_ownedList.empty() && m_playerCount > 0) {
    co_await platform::NextFrame();
    co_await platform::Until([] { return NetworkManager::mInstance()->m_ProcessCount() == 0; });
    co_await StartTask(RequestPlayerList(ePageManager->CurrentPage(), true));
    // Dragging has been switched on again by RequestPlayerList, so this early way out need not do
    // it.
    co_return;
  }
  const auto scroll = ePageManager->ePanelManager->eScroll;
  const Vec2 position = scroll && scroll->eContentPanel ? scroll->eContentPanel->anchored_position() : Vec2(0);
  ePageManager->SetPageData(ePageManager->CurrentPage());
  if (scroll && scroll->eContentPanel) scroll->eContentPanel->SetAnchoredPosition(position);
  // Must be lowered before the build starts, since the build raises it at its end; left up from
  // the fetch before, it would let the wait below pass at once.
  m_connectionEnd = false;
  m_build = StartTask(makePlayerList(m_ownedList));
  co_await m_build;
  co_await platform::Until([this] { return m_connectionEnd; });
  if (scroll) scroll->UpdateDisplay();
  DragAndDrop::mDraggable(true);
}

// For a move, the offset allows for one footballer leaving. With 50 a page, 101 in all and page 2
// shown, 99 / 50 gives last page 1 and offset 50; with 102 in all, page 2 still has one and the
// offset is 100. If more leave, or a filter makes the list shorter, the page can come back empty,
// which MakePlayerList handles.
int Stockyard::GetPlayerOffset(bool send_reserve) const {
  if (!ePageManager) return 0;
  if (!send_reserve) return ePageManager->CurrentPage() * m_countInPage;
  const int last = m_countInPage > 0 ? std::max(m_totalCount - 2, 0) / m_countInPage : 0;
  return std::min(ePageManager->CurrentPage(), last) * m_countInPage;
}

// The current page is searched first, so its newer data wins over an older entry with the same id.
// Gives null for an id on no page read so far.
Footballer Stockyard::GetOwnedFootballerData(int64_t id) const {
  for (const auto* list : {&m_ownedList, &m_oldOwnedList}) {
    const auto found = std::ranges::find_if(*list, [&](const Footballer& footballer) { return footballer->id == id; });
    if (found != list->end()) return *found;
  }
  return nullptr;
}

// Under a filter the text sets the matches against all stocked footballers, in gold: 12 matches
// out of 80 show 12 and 80. Without one it sets the count against the most the club house can
// hold.
void Stockyard::setPlayerNumText(bool result_filter) {
  const bool filtering = m_sortSetting->IsFiltering();
  if (eTotalPlayer) {
    eTotalPlayer->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNUMBER"), m_playerCount,
                                                filtering ? m_totalCount : m_maxCount));
    eTotalPlayer->color = Color::Named(filtering ? "gold" : "text");
  }
  // The caller says whether an answer is in, so the message does not flash up while the first page
  // is still on its way.
  if (e_EmptyMsgText) e_EmptyMsgText->node()->SetActive(result_filter && m_playerCount == 0);
}

void Stockyard::OnClickSortBtn() {
  StartTask(PlayerSort::SortManager::Open(m_sortSetting, Bind([this](const PlayerSort::SettingPtr& result) {
                                            // The result goes into the screen's own copy, which
                                            // page requests use, and into the saved one, which
                                            // moves read; both must agree. The list then starts
                                            // again from page 0, as the old page means nothing in
                                            // a new order.
                                            m_sortSetting->CopyFrom(result);
                                            (m_isModeSell ? SaveDataManager::Data()->m_PlayerSortSettingSellList
                                                          : SaveDataManager::Data()->m_PlayerSortSettingPlayerList)
                                                ->CopyFrom(m_sortSetting);
                                            SaveDataManager::Save();
                                            StartTask(RequestPlayerList(0));
                                          })));
}

void Stockyard::OnClickSellBtn() {
  if (!eSellManager) return;
  Sound::PlayDecideSE();
  eSellManager->OnClickSellBtn(Bind([this](bool result) {
    if (!result) return;
    // The number sold and the page are read before the lines below change them: Reset empties the
    // sell list and ChangeTotal may pull the page back.
    const int sold = eSellManager->PlayerCount();
    const int page = ePageManager->CurrentPage();
    ePageManager->ChangeTotal(m_totalCount - sold);
    eSellManager->Reset();
    if (eSellManager->eSelectionManager) eSellManager->eSelectionManager->ClearPanels();
    // The scroll position is kept only if the page stayed the same. With 50 a page, selling the
    // one footballer on page 2 out of 101 leads to page 1, which is shown from its top.
    StartTask(RequestPlayerList(ePageManager->CurrentPage(), page == ePageManager->CurrentPage()));
  }));
}

// Only notes where to go: ProcWait sees the value on a later step and changes the scene. Until
// then it also keeps OnStep from handling the back key.
void Stockyard::Leave(NextScene next) {
  BackButtonManager::Instance()->DeleteList(node());
  m_nextScene = next;
}

void Stockyard::OnClickChangeBtn() {
  Sound::PlayDecideSE();
  Leave(NextScene::Formation);
}

void Stockyard::OnClickReserveBtn() {
  Sound::PlayDecideSE();
  Leave(NextScene::FormationReserve);
}

void Stockyard::OnValueChangePlayerList(bool isOn) {
  // Switching a tab also reports the one that goes off, which must not start a second change of
  // scene.
  if (!isOn) return;
  Sound::PlayDecideSE();
  if (m_isModeSell) {
    if (eSellManager) eSellManager->Reset();
    Leave(NextScene::PlayerListSell);
  } else {
    Leave(NextScene::PlayerList);
  }
  UpdateToggle();
}

void Stockyard::OnClickHelpBtn() {
  if (e_HelpBtn) e_HelpBtn->OnClick(m_isModeSell ? 25 : 24);
}

void Stockyard::BackToScene() {
  BackButtonManager::Instance()->DeleteList(node());
  // A match object still in the world is taken down here together with the opposing team, before
  // the screen is left.
  if (const Ref<TheGame> game = platform::World::Find<TheGame>()) {
    TeamManager::GetInstance()->DestroyOpposingTeam();
    game->node()->Destroy();
  }
  if (m_isModeSell) {
    m_nextScene = NextScene::Prev;
  } else {
    m_nextScene = NextScene::End;
    GameStateManager::mIsDeckSignUp = false;
  }
}

void Stockyard::OnStep() {
  // Once a way out is chosen, or while a dialog is open, the back key is not for this screen.
  if (m_nextScene != NextScene::Invalid || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { BackToScene(); });
}

void Stockyard::OnDestroy() { exit(); }

// The scene

void StockyardScene::init() {
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(StockyardDataManager::mType ==
                                                 StockyardDataManager::StockyardType::FORMATION_EDIT
                                             ? MenuCommon::MENU_TYPE::FORMATION
                                             : MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  StockyardDataManager::Release();
  m_state = State::IN;
  SimpleTutorialManager::CheckShow(SimpleTutorialManager::Mode::ClubHouse, nullptr);
}

void StockyardScene::OnStep() {
  if (m_state == State::IN) return ProcIn();
  if (m_state == State::WAIT) ProcWait();
}

void StockyardScene::ProcIn() {
  const bool sell = IsSellMode();
  // Must come before InitLink, which updates the count text and needs the sort setting that this
  // call makes.
  eStockyard->Init(sell);
  if (const Ref<DragBase> drag = sell ? eDragSellObj : eDragObj) drag->InitLink();
  eStockSelection->InitLink(SquadCapacity(), SquadSize(),
                            Constant(sell ? "MAX_PLAYSELL_SELECTION_NUM" : "MAX_SEND_FOOTBALLER_TO_RESERVE_NUMBER"));
  m_state = State::WAIT;
}

void StockyardScene::ProcWait() {
  const NextScene next = eStockyard->mNextScene();
  if (next == NextScene::Invalid) return;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  switch (next) {
    case NextScene::Formation:
    case NextScene::FormationReserve:
      changer->SceneChange(SceneName::FORMATION, false);
      break;
    case NextScene::PlayerListSell:
      changer->SceneChange(SceneName::PLAYER_SELL_LIST, false);
      break;
    case NextScene::PlayerList:
      changer->SceneChange(SceneName::PLAYER_LIST, false);
      break;
    case NextScene::Prev:
      changer->GotoPrevScene();
      break;
    // Takes in End, the way back outside a sale: to the screen before when the club house was
    // opened from a club's information or during a game mode other than Top, otherwise to the top
    // screen.
    default:
      if (GameStateManager::mIsClubInformation || (GameStateManager::mGameMode != GameStateManager::GameMode::None &&
                                                   GameStateManager::mGameMode != GameStateManager::GameMode::Top)) {
        changer->GotoPrevScene();
      } else {
        changer->SceneChange(SceneName::TOP, true);
      }
      break;
  }
  // OnStep does nothing in this state, so the change of scene is asked for once.
  m_state = State::OUT;
}

void StockyardScene::exit() {
  eStockyard->exit();
  StockyardDataManager::Release();
  if (RenderPlayer::IsExistInstance()) RenderPlayer::GetInstance()->ResetTextureBackUp();
  SceneBaseInMenuCommon::exit();
}

void StockSelectionManager::OnClickPlayerTransfer() {
  Sound::PlayDecideSE();
  if (!TradeUtil::CheckMyTotalLoginDay(true)) return;
  // Set before the change of scene, because TradeScene reads it in its init to make the header's
  // return lead back here; its exit puts the value back to FROM_TOP.
  TradeScene::mOpenType = TradeScene::OPEN_TYPE::FROM_OTHER_SCENE;
  SceneChanger::Instance()->SceneChange(SceneChanger::SceneName::TRADE, true);
}
