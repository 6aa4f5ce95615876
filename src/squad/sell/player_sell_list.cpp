/*
 * Runs the sell screen: it fills the footballer list, keeps the numbered pick, handles drags onto
 * the sell box and changes scene on leaving. The scene shows a loading circle in init(), and its
 * first step calls PlayerSellList::Init(), which empties the box and starts the task that builds
 * the list. Presses go through the pick manager and drops through the drag layer, and both end in
 * the one SellListManager, which holds what will be sold. Leaving is done in two parts: the screen
 * records where to go, and the scene's step reads that and changes scene.
 */
#include "squad/sell/player_sell_list.h"

#include <cmath>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/stockyard_data_manager.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "social/trade.h"
#include "squad/profile/profile_window.h"
#include "squad/sell/player_sell_panel.h"
#include "squad/sell/sell_list_manager.h"
#include "squad/sort/sort_manager.h"
#include "squad/squad_lists.h"
#include "ui/back_button_manager.h"
#include "ui/controls/count_badge.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/scroll_player_grid_view_control.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(PlayerSellListPanelManager);
REGISTER_COMPONENT(PlayerSellSelectionManager);
REGISTER_COMPONENT(DragSellListPanel);
REGISTER_COMPONENT(PlayerSellList);
REGISTER_COMPONENT(PlayerSellListScene);

namespace {

// Shared by the long press and the drag layer. When the profile hands back a changed footballer,
// the panel it was opened from is redrawn with him, so the list doesn't go on showing his former
// state.
void OpenSellProfile(const Ref<PlayerPanelBase>& panel, bool hide_protect) {
  LongShortSelectionManager::OpenProfile(panel, static_cast<int>(ProfileWindow::Type::SELL), hide_protect,
                                         [](const Ref<PlayerPanelBase>& shown, const Ref<Player>& changed) {
                                           shown->SetPlayer(changed, PlayerPanelBase::Category::Invalid, true);
                                         });
}

}  // namespace

// Panels

void PlayerSellListPanelManager::SetPlayer(const Ref<Player>& player) {
  if (!eScroll || !player) return;
  // Once the scroll is at its panel limit no further panel is made: the footballer alone goes to
  // the scroll.
  if (eScroll->IsPanelLimitOver()) return eScroll->AddPlayer(player);
  const Ref<PlayerPanelBase> base = MakePanel();
  const auto panel = base ? base.As<PlayerSellPanel>() : nullptr;
  if (!panel) return;
  // This must come before SetPlayer(), which works out whether he can be sold from the stockyard
  // flag and asks the manager whether he is already in the box.
  panel->SetAddInfo(eSellManager, false);
  panel->SetPlayer(player, PlayerPanelBase::Category::Invalid, true);
  panel->SetIsSellCheckDialog(true);
  eScroll->AddPanel(panel);
}

// Fills the panels in two passes. The first callback only ties a footballer to his panel, and the
// second draws him. The box manager is set in the first, because the drawing looks up the box.
Task PlayerSellListPanelManager::SetListData(std::vector<Ref<Player>> list) {
  co_await FillInTurn(
      std::move(list),
      [sell = eSellManager](const Ref<PlayerPanelBase>& base, const Ref<Player>& player) {
        const auto panel = base.As<PlayerSellPanel>();
        if (!panel) return false;
        panel->SetAddInfo(sell, false);
        panel->SetPlayerOnly(player, PlayerPanelBase::Category::Invalid);
        return true;
      },
      [](const Ref<PlayerPanelBase>& base) { base.As<PlayerSellPanel>()->SetDispPlayerParams(); });
}

void PlayerSellListPanelManager::UpdateSortFiltering(bool filtering) {
  if (e_SortFilteringObj) e_SortFilteringObj->SetActive(filtering);
}

// The pick

std::vector<Ref<PlayerPanelBase>> PlayerSellSelectionManager::Panels() const {
  return eScroll ? eScroll->FullList() : std::vector<Ref<PlayerPanelBase>>{};
}

// The counter and the reset button depend on the numbers that the base call stores, so they are
// refreshed after it.
void PlayerSellSelectionManager::InitLink(int totCnt, int currCnt, int maxOnce) {
  LongShortSelectionManager::InitLink(totCnt, currCnt, maxOnce);
  UpdateReserveCount();
}

// Brings everything that depends on the size of the pick up to date: with 3 picked and a one-time
// maximum of 20 the text reads 3/20, the reset button is unlocked, and the unpicked panels stay
// active. Each change of the pick in this class ends here.
void PlayerSellSelectionManager::UpdateReserveCount() {
  if (eSellPercentText)
    eSellPercentText->SetText(std::to_string(SelectedCount()) + "/" + std::to_string(m_selectMaxCountOneTime));
  if (eResetBtn) eResetBtn->mLocked(SelectedCount() == 0);
  UpdatePanelsActiveStatus();
}

// A full pick turns off the panels outside it, while the picked ones are left alone so that they
// can still be taken out.
void PlayerSellSelectionManager::UpdatePanelsActiveStatus() { SetUnpickedActive(!isFull()); }

void PlayerSellSelectionManager::ShortPress(const Ref<PlayerPanelBase>& panel) {
  const auto sell = panel ? panel.As<PlayerSellPanel>() : nullptr;
  // A panel without a footballer, or one whose information block is disabled, ignores the tap.
  if (!sell || !sell->mPlayer || (sell->eInfo && sell->eInfo->mIsDisabled)) return;
  TogglePanel(panel);
}

// The pick and the box are filled together. The box ignores a footballer it already holds, so
// picking one who was dropped there earlier doesn't enter him twice.
void PlayerSellSelectionManager::addPanel(const Ref<PlayerPanelBase>& panel) {
  AddNumbered(panel);
  if (eSellManager) eSellManager->AddPanelInfo(panel);
  UpdateReserveCount();
}

// The mirror of addPanel(): he leaves the numbering and the box in one step, and only then is the
// counter redrawn.
void PlayerSellSelectionManager::delPanel(const Ref<PlayerPanelBase>& panel) {
  DelNumbered(panel);
  if (eSellManager) eSellManager->DeletePanelInfo(panel);
  UpdateReserveCount();
}

// Empties the pick alone. The box keeps its entries, so callers that want both emptied must reset
// the SellListManager too.
void PlayerSellSelectionManager::ClearPanels() {
  ClearNumbered();
  UpdateReserveCount();
}

// The box has to be emptied before the panels are set again, because SetPlayer() asks it whether
// the footballer is inside. In the other order the panels would still be drawn as chosen.
void PlayerSellSelectionManager::OnClickReset() {
  ClearPanels();
  if (eSellManager) eSellManager->Reset();
  // The box may also hold dropped footballers, whose panels now show them out of it.
  for (const Ref<PlayerPanelBase>& panel : Panels()) {
    if (panel && panel->mPlayer) panel->SetPlayer(panel->mPlayer, PlayerPanelBase::Category::Invalid, true);
  }
}

// A footballer who is already picked opens with hide_protect set, one outside the pick without it.
void PlayerSellSelectionManager::LongPress(const Ref<PlayerPanelBase>& panel) {
  OpenSellProfile(panel, panel && containsPlayer(panel->mPlayer));
}

// Dragging to the sell box

Ref<PlayerSellPanel> DragSellListPanel::mDragPanel() const {
  return m_dragPanel ? m_dragPanel.As<PlayerSellPanel>() : nullptr;
}

// Tells whether a drag goes to the parent instead of lifting the panel. Footballers who can't be
// sold or are already in the box pass it on, and icons never do. Otherwise the direction decides:
// a movement of (3, -10) is more vertical and goes to the parent, while (10, 3) lifts the panel,
// as does an exact diagonal.
bool DragSellListPanel::IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) {
  const auto panel = object ? object->Get<PlayerPanelBase>() : nullptr;
  if (!object) return false;
  if (panel && panel->ePanelCategory == PlayerPanelBase::Category::Icon) return false;
  const auto sell = panel ? panel.As<PlayerSellPanel>() : nullptr;
  if (sell && (!sell->CanSell() || sell->IsInSellBox())) return true;
  return std::abs(event.delta.x) < std::abs(event.delta.y);
}

// Dresses the panel under the finger as a copy of the dragged one. It gets no box manager, so
// drawing it does not look up the box, and the stockyard flag leaves the starting-member test out
// of its check.
void DragSellListPanel::SetDragPanel(const Ref<PlayerPanelBase>& panel) {
  DragPanelBase::SetDragPanel(panel);
  if (!ePanel || !panel) return;
  ePanel->SetAddInfo(nullptr, true);
  ePanel->SetPlayer(panel->mPlayer, PlayerPanelBase::Category::Drag, true);
  ePanel->CopyFaceImage(panel);
}

// Only the sell box becomes a target, and only while something is being dragged.
void DragSellListPanel::OnPointerEnter(const PointerEvent&, const Ref<Node>& object) {
  if (!m_dragPanel || !object) return;
  if (const auto box = object->Get<SellBoxPanel>()) SetTargetPanel(box);
}

// The target is remembered even when its icon is disabled. Only the scaling is left out then, and
// the refusal itself comes in IconAction().
void DragSellListPanel::SetTargetPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel) return;
  m_targetPanel = panel;
  const auto icon = panel.As<IconPanel>();
  if (!icon || icon->mActionEnable()) panel->node()->SetLocalScale(node()->local_scale());
}

// A drop counts only over a panel of the Icon category. The target gets its scale back whether or
// not the box accepted the footballer.
void DragSellListPanel::DropAction() {
  if (!mDragPanel() || !m_targetPanel || m_targetPanel->ePanelCategory != PlayerPanelBase::Category::Icon) return;
  IconAction();
  TargetPanelScaleReset();
}

// False means that there was no box under the finger or that it is closed to drops. True says only
// that the drop was handed to the box, which can still turn the footballer down.
bool DragSellListPanel::IconAction() {
  const auto box = m_targetPanel ? m_targetPanel.As<SellBoxPanel>() : nullptr;
  if (!box || !box->mActionEnable()) return false;
  box->IconAction(m_dragPanel, Ref<DragBase>(this));
  return true;
}

void DragSellListPanel::OnClick(const PointerEvent&, const Ref<Node>& object) {
  // A tap on a list panel is the press control's: this layer only takes a footballer out of the box.
  const auto sell = object ? object->Get<PlayerSellPanel>() : nullptr;
  if (sell && sell->ePanelCategory == PlayerPanelBase::Category::Drag && sell->IsInSellBox()) sell->ChoiceReset();
}

// Here hide_protect follows the flag that the list manager's SetPlayer() sets on its panels, not
// the pick as in LongPress().
void DragSellListPanel::ClickProfile(const Ref<PlayerPanelBase>& panel) {
  const auto sell = panel ? panel.As<PlayerSellPanel>() : nullptr;
  OpenSellProfile(panel, sell && sell->GetIsSellCheckDialog());
}

// The screen

void PlayerSellList::Init() {
  Sound::Play(Sound::BGM::ID_004, true);
  m_nextScene = static_cast<int>(Next::INVALID);
  // The screen works on its own copy of the saved sort setting. The saved one changes only when a
  // new sort is confirmed.
  m_sortSetting = SaveDataManager::Data()->m_PlayerSortSettingSellList->Copy();
  // The box is emptied before the build starts, since each panel asks it whether its footballer is
  // inside.
  eSellManager->Reset();
  ePanelManager->UpdateSortFiltering(m_sortSetting->IsFiltering());
  if (ePlayerListToggle && ePlayerListToggle->m_toggle()) ePlayerListToggle->m_toggle()->SetOnSilently(true);
  UpdateToggle();
  if (e_TextSearchNotFindText) e_TextSearchNotFindText->SetText(TextDataManager::Change("MSG_SORT_NOT_FOUND_02"));
  if (e_TextSearchNotFindObject) e_TextSearchNotFindObject->SetActive(false);
  // A build still running from an earlier entry is stopped first, so that two tasks don't fill the
  // same panels.
  m_build.Stop();
  m_build = StartTask(GetInitList());
  BackButtonManager::Instance()->AddList(node());
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([self = Ref<PlayerSellList>(this)] {
    if (self) self->BackToScene();
  });
  const int limit = GameConstantDataManager::Get("MAX_PLAYSELL_SELECTION_NUM")->intValue;
  eSelManager->InitLink(limit, 0, limit);
}

// Sorts and filters by the screen's setting, and sets the not-found text and the count along the
// way. Helpers are left out of the returned list, so they get no panel.
std::vector<Ref<Player>> PlayerSellList::GetInitSortList() {
  const std::vector<Ref<Node>> objects = TeamManager::GetInstance()->Sort(*m_sortSetting, false);
  if (e_TextSearchNotFindObject) e_TextSearchNotFindObject->SetActive(objects.empty());
  updatePlayerNum(static_cast<int>(objects.size()));
  std::vector<Ref<Player>> players;
  for (const Ref<Node>& object : objects) {
    const Ref<Player> player = object ? object->Get<Player>() : nullptr;
    if (player && !player->IsHelper()) players.push_back(player);
  }
  return players;
}

// Waits until the player's team exists and is set up, because the sort reads from it. The active
// state of the panels is set last, once the list has been filled.
Task PlayerSellList::GetInitList() {
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  co_await platform::Until([manager] { return manager->mPlayerTeam && manager->mPlayerTeam->TeamSetUp; });
  manager->ReloadPlayerTeamParameter();
  co_await ePanelManager->SetListData(GetInitSortList());
  eSelManager->UpdatePanelsActiveStatus();
}

void PlayerSellList::updatePlayerNum(int num) {
  if (eTotalPlayer) SquadLists::ShowSquadCount(*eTotalPlayer, num, m_sortSetting->IsFiltering());
}

void PlayerSellList::UpdateToggle() {
  for (const Ref<LabelToggle>& tab : {eClubHouseToggle, ePlayerListToggle}) {
    if (tab) tab->UpdateView();
  }
}

// The confirmed setting is copied into the screen's own, then saved, and only then is the list
// rebuilt, as GetInitSortList() reads the screen's copy. Box and pick are not reset, so a choice
// made before sorting is kept.
void PlayerSellList::OnClickSortBtn() {
  StartTask(PlayerSort::SortManager::Open(m_sortSetting, Bind([this](const PlayerSort::SettingPtr& result) {
                                            m_sortSetting->CopyFrom(result);
                                            SaveDataManager::Data()->m_PlayerSortSettingSellList->CopyFrom(
                                                m_sortSetting);
                                            SaveDataManager::Save();
                                            m_build.Stop();
                                            m_build = StartTask(ePanelManager->SetListData(GetInitSortList()));
                                            ePanelManager->UpdateSortFiltering(m_sortSetting->IsFiltering());
                                          })));
}

void PlayerSellList::OnClickSellBtn() {
  Sound::PlayDecideSE();
  eSellManager->OnClickSellBtn(Bind([this](bool result) {
    // A cancelled sale changes nothing here: box, pick and list stay as they were.
    if (!result) return;
    // After a sale the teams are brought up to date first, then box and pick are emptied, and the
    // list is built last so that its panels find an empty box.
    TeamManager::GetInstance()->mEditTeam->Reload();
    SquadLists::DropGoneReserves();
    eSellManager->Reset();
    eSelManager->ClearPanels();
    m_build.Stop();
    m_build = StartTask(GetInitList());
  }));
}

// Gives up the back key and notes the destination. The change of scene follows in the scene's next
// step, and OnStep() below stops handling the back key as soon as a destination is set.
void PlayerSellList::Leave(Next next) {
  BackButtonManager::Instance()->DeleteList(node());
  m_nextScene = static_cast<int>(next);
}

void PlayerSellList::BackToScene() { Leave(Next::DEFAULT); }

void PlayerSellList::OnValueChangeClubHouse(bool isOn) {
  // The toggle also reports being switched off, which must not start a second departure.
  if (!isOn) return;
  Sound::PlayDecideSE();
  eSellManager->Reset();
  Leave(Next::SELL_CLUB_HOUSE);
  UpdateToggle();
}

void PlayerSellList::OnStep() {
  // The back key is left alone while a dialog is up, so one press doesn't close the dialog and
  // leave the screen too.
  if (m_nextScene != static_cast<int>(Next::INVALID) || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { BackToScene(); });
}

// The scene

void PlayerSellListScene::init() {
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  SceneBaseInMenuCommon::init();
  MenuCommon::Instance()->ChangeMenuType(MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  // The actual setup waits for the next OnStep(), which keeps the loading circle up until then.
  m_state = State::IN;
}

// Left by another way than its own return, through the club's information say, the kept list gives up the back key: on
// its way in again it takes it back above the screen's, which would keep it from the list otherwise.
void PlayerSellListScene::exit() {
  if (BackButtonManager::Instance()->mIsAddBackButton) BackButtonManager::Instance()->DeleteList(ePlayerList->node());
  SceneBaseInMenuCommon::exit();
}

void PlayerSellListScene::OnStep() {
  // Runs once for each entry. The circle goes when Init() returns, although the list's task may
  // still be filling panels.
  if (m_state == State::IN) {
    ePlayerList->Init();
    if (eDragObj) eDragObj->InitLink();
    m_state = State::WAIT;
    GameStateManager::GetInstance()->SetLoadingCircle(false, true);
    return;
  }
  if (m_state != State::WAIT || ePlayerList->mNextScene() == static_cast<int>(PlayerSellList::Next::INVALID)) return;
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  if (ePlayerList->mNextScene() == static_cast<int>(PlayerSellList::Next::SELL_CLUB_HOUSE)) {
    // The stockyard type is set before the change of scene, so that it is in place when the club
    // house starts.
    StockyardDataManager::mType = StockyardDataManager::StockyardType::PLAYER_SELL;
    changer->SceneChange(SceneName::STOCKYARD, false);
  } else {
    changer->GotoPrevScene();
  }
  // Stops the following steps from asking for the same change of scene again.
  m_state = State::OUT;
}

void PlayerSellSelectionManager::OnClickPlayerTransfer() {
  Sound::PlayDecideSE();
  // If the login-day check fails the player stays on this screen, and the open type is left
  // untouched.
  if (!TradeUtil::CheckMyTotalLoginDay(true)) return;
  TradeScene::mOpenType = TradeScene::OPEN_TYPE::FROM_OTHER_SCENE;
  SceneChanger::Instance()->SceneChange(SceneChanger::SceneName::TRADE, true);
}
