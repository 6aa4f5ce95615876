/*
 * Runs the screen that lists the club's footballers. Init links the selection manager and starts
 * BuildList, which waits for the club house count and the team, sorts the footballers and has the
 * panel manager show them over several frames. Presses go to the selection manager, which numbers
 * the picked panels and sends their ids; a successful reply stores the new squad and makes the
 * list again. Panels read the pick through the link in LongShortClick. Leaving the screen only
 * records the next scene in m_nextScene.
 */
#include "squad/playerlist/player_list.h"

#include <algorithm>

#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/player.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "squad/panel_info.h"
#include "squad/profile/profile_window.h"
#include "squad/requests/squad_messages.h"
#include "squad/sort/sort_manager.h"
#include "squad/squad_lists.h"
#include "ui/back_button_manager.h"
#include "ui/controls/label_toggle.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/press_panel.h"
#include "ui/controls/scroll_player_grid_view_control.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(PlayerListPanel);
REGISTER_COMPONENT(PlayerListSelectionManager);
REGISTER_COMPONENT(PlayerListPanelManager);
REGISTER_COMPONENT(PlayerList);

namespace {

std::string Number(int value) { return std::to_string(value); }

}  // namespace

// Panel

void PlayerListPanel::FillInfo() {
  if (!eInfo || !mPlayer) return;
  // Both are waived before SetPlayerParams, which works out the cover's reason: being protected or
  // unsellable does not keep a footballer from being picked here.
  eInfo->SetSellIgnore(true);
  eInfo->SetProtectIgnore(true);
  eInfo->SetPlayerParams(mPlayer);
}

void PlayerListPanel::SetPlayer(const Ref<Player>& player, Category category, bool isDisp) {
  PlayerFacePanel::SetPlayer(player, category, isDisp);
  if (!eInfo || !mPlayer) return;
  // Filling resets the cover, so the pick's number or greying is put on it afterwards.
  FillInfo();
  ShowSelection();
}

// Draws from the linked pick and not from what the panel showed before, so a panel that the grid
// reuses takes the number of its new footballer.
void PlayerListPanel::ShowSelection() {
  const Ref<LongShortSelectionManager> selection = LongShortClick::mSelectionMgr;
  if (!eInfo || !mPlayer) return;
  if (selection && selection->containsPlayer(mPlayer)) {
    // Comes first, because updateIndexText ignores a number while mIsDisabled is set.
    setPanelActive(true);
    updateIndexText(true, Number(selection->getPlayerIndex(mPlayer) + 1));
    return;
  }
  updateIndexText(false, "");
  // Without a manager both values are true, which leaves the panel active.
  const bool full = !selection || selection->isFull();
  const bool cannot_start = !selection || selection->isCannotSelectFromStart();
  // Greys a panel only when picking has filled the pick: with 3 of 3 picked, the others go grey.
  // If the destination was full from the start they stay active, so that a press still reaches
  // ShortPress and brings up its error dialog.
  setPanelActive(cannot_start || !full);
}

void PlayerListPanel::SetDispPlayerParams() {
  Disp(static_cast<bool>(mPlayer));
  FillInfo();
  if (mPlayer) RequestFaceImage();
}

// Binds the footballer but draws nothing; SetDispPlayerParams does the drawing when the panel's
// turn comes.
void PlayerListPanel::SetPlayerOnly(const Ref<Player>& player, Category category) {
  if (category != Category::Invalid) ePanelCategory = category;
  mPlayer = player;
}

void PlayerListPanel::updateIndexText(bool disp, const std::string& text) {
  if (eInfo) eInfo->updateIndexText(disp, text);
}

void PlayerListPanel::setPanelActive(bool active) {
  if (eInfo) eInfo->setPanelActive(active);
}

// Selection

std::vector<Ref<PlayerPanelBase>> PlayerListSelectionManager::Panels() const {
  return eScroll ? eScroll->FullList() : std::vector<Ref<PlayerPanelBase>>{};
}

void PlayerListSelectionManager::InitLink(int totCnt, int currCnt, int maxOnce) {
  // The limits go in first, as the count text and the greying are worked out from them.
  LongShortSelectionManager::InitLink(totCnt, currCnt, maxOnce);
  UpdateReserveCount();
}

void PlayerListSelectionManager::UpdateReserveCount() {
  // With 40 held, 3 picked and a limit of 100 this reads 43/100.
  if (eSelectPercentText) eSelectPercentText->SetText(Number(m_baseCount + SelectedCount()) + "/" + Number(m_maxCount));
  for (const Ref<LockButton>& button : {eSendToClubBtn, eResetBtn}) {
    if (button) button->mLocked(SelectedCount() == 0);
  }
  UpdatePanelsActiveStatus();
}

void PlayerListSelectionManager::UpdatePanelsActiveStatus() {
  // The same rule as in ShowSelection, applied to the unpicked panels of the grid.
  SetUnpickedActive(isCannotSelectFromStart() || !isFull());
}

void PlayerListSelectionManager::ShortPress(const Ref<PlayerPanelBase>& panel) {
  const auto list_panel = panel ? panel.As<PlayerListPanel>() : nullptr;
  // A disabled panel ignores the press, be it for a reason of its own or because the pick is full.
  // A picked panel is not greyed by a full pick, so it can still be taken out.
  if (!list_panel || !list_panel->mPlayer || (list_panel->eInfo && list_panel->eInfo->mIsDisabled)) return;
  if (isCannotSelectFromStart()) {
    DialogManager::GetInstance()->CallAppliDialogError(TextDataManager::Change("MSG_ERROR_SEND_DESTINATION_IS_FULL"),
                                                       BaseDialog::ButtonType::Ok, nullptr, Network::StatusCode::NON);
    return;
  }
  TogglePanel(panel);
}

void PlayerListSelectionManager::addPanel(const Ref<PlayerPanelBase>& panel) {
  // Numbering changes the pick, so it comes before the refresh that reads the pick's size.
  AddNumbered(panel);
  UpdateReserveCount();
}

void PlayerListSelectionManager::delPanel(const Ref<PlayerPanelBase>& panel) {
  DelNumbered(panel);
  UpdateReserveCount();
}

void PlayerListSelectionManager::ClearPanels() {
  ClearNumbered();
  UpdateReserveCount();
}

void PlayerListSelectionManager::LongPress(const Ref<PlayerPanelBase>& panel) {
  OpenProfile(panel, static_cast<int>(ProfileWindow::Type::DEFAULT), false,
              [](const Ref<PlayerPanelBase>& shown, const Ref<Player>& changed) {
                // For a list panel SetPlayer ends in ShowSelection, which puts his number or the
                // greying back after the texts are filled again.
                shown->SetPlayer(changed, PlayerPanelBase::Category::Invalid, true);
              });
}

void PlayerListSelectionManager::SendToClub() {
  if (SelectedCount() == 0) return;
  Sound::PlayDecideSE();
  std::vector<int> ids;
  // The request carries ints, so the 64-bit owned ids have to fit in that range.
  for (const int64_t id : m_selectedIds) ids.push_back(static_cast<int>(id));
  // The pick is kept until the reply comes; OnSent clears it on success and on failure alike.
  Network::Send<Network::MessageSendUserFootballerStocks>(Bind(&PlayerListSelectionManager::OnSent), ids);
}

bool PlayerListSelectionManager::OnSent(Network::Message& message) {
  if (!message.mIsSuccess) {
    // The list stays on screen after a failure, so the full version is needed here: it also wipes
    // the numbers and refreshes the count.
    ClearPanels();
    // A deck member cannot go: the picks are cleared and nothing more is said.
    return message.mStatusCode == Network::StatusCode::CANNOT_SEND_STOCK_ON_DECK;
  }
  const auto sent = message.As<Network::MessageSendUserFootballerStocks>();
  // The base version drops the ids alone. The panels are replaced when the list is made again, and
  // the count text follows when the new club house count is linked.
  LongShortSelectionManager::ClearPanels();
  // The new squad is stored before the team reloads, and the list is made last, so that it shows
  // the squad without those sent away.
  SquadLists::StoreSquad(sent->mUserFootballers);
  TeamManager::GetInstance()->mEditTeam->Reload();
  SquadLists::DropGoneReserves();
  GameStateManager::UpdateTeamData(sent->mUserTeams);
  if (ePlayerList) ePlayerList->MakePlayerList();
  return true;
}

// Sends the pick one footballer at a time. Each call takes the first id off, and OnSentOne calls
// again after a successful reply, so two requests never run together. With ids 5 and 8, the first
// goes with `last` false and the second with `last` true.
void PlayerListSelectionManager::RecursiveMessage() {
  if (SelectedCount() == 0) return;
  const int64_t id = m_selectedIds.front();
  m_selectedIds.erase(m_selectedIds.begin());
  // Settled before sending and captured by value, since the reply is handled later.
  const bool last = m_selectedIds.empty();
  Network::Send<Network::MessageSendUserFootballerStocks>(
      Bind([this, last](Network::Message& message) { return OnSentOne(message, last); }),
      std::vector{static_cast<int>(id)});
}

bool PlayerListSelectionManager::OnSentOne(Network::Message& message, bool last) {
  // A failure ends the chain; ids not yet sent stay in the pick.
  if (!message.mIsSuccess) return false;
  const auto sent = message.As<Network::MessageSendUserFootballerStocks>();
  SquadLists::StoreSquad(sent->mUserFootballers);
  TeamManager::GetInstance()->mEditTeam->SetReserve(false, false);
  SquadLists::DropGoneReserves();
  GameStateManager::UpdateTeamData(sent->mUserTeams);
  if (last) {
    // Only the final reply makes the list again, which saves a rebuild for each footballer sent.
    if (ePlayerList) ePlayerList->MakePlayerList();
  } else {
    RecursiveMessage();
  }
  return true;
}

// Panel manager

void PlayerListPanelManager::SetPlayer(const Ref<Player>& player) { PlayerPanelManager::SetPlayer(player); }

Task PlayerListPanelManager::SetListData(std::vector<Ref<Player>> list) {
  co_await FillInTurn(
      std::move(list),
      [](const Ref<PlayerPanelBase>& base, const Ref<Player>& player) {
        const auto panel = base.As<PlayerListPanel>();
        if (panel) panel->SetPlayerOnly(player, PlayerPanelBase::Category::ScrollList);
        // False makes FillInTurn pass over a panel of another kind, so the show step below can use
        // its cast without a test.
        return static_cast<bool>(panel);
      },
      [](const Ref<PlayerPanelBase>& base) {
        const auto panel = base.As<PlayerListPanel>();
        panel->SetDispPlayerParams();
        // The pick may have changed in the frames since the panel was bound, so its state is read
        // now.
        panel->ShowSelection();
      });
  // Panels appear over many frames; this brings them all in line with the pick once the last one
  // is shown.
  if (eSelectionMgr) eSelectionMgr->UpdatePanelsActiveStatus();
}

// The list

void PlayerList::Init() {
  Sound::Play(Sound::BGM::ID_004, true);
  m_nextScene = static_cast<int>(Next::INVALID);
  // The screen works on a copy. The saved setting changes only when the sort dialog hands back a
  // result.
  m_sortSetting = SaveDataManager::Data()->m_PlayerSortSettingPlayerList->Copy();
  if (eListTitle) eListTitle->SetActive(true);
  if (ePlayerListToggle) {
    if (const auto toggle = ePlayerListToggle->m_toggle()) toggle->SetOnSilently(true);
  }
  for (const Ref<LabelToggle>& tab : {eClubHouseToggle, ePlayerListToggle}) {
    if (tab) tab->UpdateView();
  }
  if (e_TextSearchNotFindText) e_TextSearchNotFindText->SetText(TextDataManager::Change("MSG_SORT_NOT_FOUND_02"));
  if (e_TextSearchNotFindObject) e_TextSearchNotFindObject->SetActive(false);
  if (e_SortFilteringObj) e_SortFilteringObj->SetActive(m_sortSetting->IsFiltering());
  // Until the club house's count comes, the pick is linked as full, so that presses reach this list.
  eSelManager->InitLink(0, 0, 0);
  MakePlayerList();
  BackButtonManager::Instance()->AddList(node());
  // The callback is held outside this screen, so it keeps a reference that it can test before use.
  MenuCommon::Instance()->SetOnButtonClickReturnCallback([self = Ref<PlayerList>(this)] {
    if (self) self->BackToScene();
  });
}

void PlayerList::MakePlayerList() {
  // Two builds at once would both fill the same grid, so the one under way is stopped first.
  m_build.Stop();
  m_build = StartTask(BuildList());
}

std::vector<Ref<Player>> PlayerList::SortedPlayers() {
  const std::vector<Ref<Node>> objects = TeamManager::GetInstance()->Sort(*m_sortSetting, false);
  if (e_TextSearchNotFindObject) e_TextSearchNotFindObject->SetActive(objects.empty());
  // The count and the not-found text go by the sort's result, before helpers are left out below.
  updatePlayerNum(static_cast<int>(objects.size()));
  std::vector<Ref<Player>> players;
  for (const Ref<Node>& object : objects) {
    const Ref<Player> player = object ? object->Get<Player>() : nullptr;
    if (player && !player->IsHelper()) players.push_back(player);
  }
  return players;
}

// The club house's count is asked first: when another club has changed the squad since the game last heard, as by
// concluding a trade, that reply brings the squad as it is now, and the list is made from it.
Task PlayerList::BuildList() {
  const Ref<TeamManager> manager = TeamManager::GetInstance();
  GetClubList();
  // GetClubList has just cleared this flag, so a value left by an earlier build cannot end the
  // wait.
  co_await platform::Until([this] { return m_gotClubNum; });
  // The team may not exist yet, so it is tested before its set-up flag.
  co_await platform::Until([manager] { return manager->mPlayerTeam && manager->mPlayerTeam->TeamSetUp; });
  manager->ReloadPlayerTeamParameter();
  co_await ePanelManager->SetListData(SortedPlayers());
}

void PlayerList::updatePlayerNum(int num) {
  if (eTotalPlayer) SquadLists::ShowSquadCount(*eTotalPlayer, num, m_sortSetting->IsFiltering());
}

void PlayerList::GetClubList() {
  m_gotClubNum = false;
  Network::StockQuery query = Network::StockQuery::FromSetting(*m_sortSetting, 0, 0);
  Network::Send<Network::MessageGetUserFootballerStocks>(Bind(&PlayerList::OnClubCount), query);
}

bool PlayerList::OnClubCount(Network::Message& message) {
  // Set on failure too, or BuildList would wait for ever and no list would appear.
  m_gotClubNum = true;
  if (!message.mIsSuccess) return false;
  const auto counts = message.As<Network::MessageGetUserFootballerStocks>();
  // Replaces the zeros linked by Init with the real limits. The pick is kept, and the count text,
  // buttons and greying are refreshed.
  eSelManager->InitLink(GameConstantDataManager::Get("MAX_FOOTBALLER_STOCK")->intValue, counts->mTotalCount,
                        GameConstantDataManager::Get("MAX_SEND_FOOTBALLER_TO_CLUBHOUSE_NUMBER")->intValue);
  return true;
}

void PlayerList::OnClickSortBtn() {
  StartTask(PlayerSort::SortManager::Open(m_sortSetting, Bind([this](const PlayerSort::SettingPtr& result) {
                                            // The result goes into the working copy and the saved
                                            // setting before the list is sorted by it.
                                            m_sortSetting->CopyFrom(result);
                                            SaveDataManager::Data()->m_PlayerSortSettingPlayerList->CopyFrom(
                                                m_sortSetting);
                                            SaveDataManager::Save();
                                            const std::vector<Ref<Player>> players = SortedPlayers();
                                            // With as many footballers as before, as after a mere
                                            // change of order, the grid takes the new list in
                                            // place. A filter that cuts 25 to 12 needs the panels
                                            // made afresh.
                                            if (players.size() == static_cast<size_t>(ePanelManager->PlayerCount())) {
                                              ePanelManager->eScroll->SetSortList(players);
                                            } else {
                                              m_build.Stop();
                                              // Goes straight to the panels without BuildList, as
                                              // a new order does not need the club house count
                                              // asked again.
                                              m_build = StartTask(ePanelManager->SetListData(players));
                                            }
                                            if (e_SortFilteringObj)
                                              e_SortFilteringObj->SetActive(m_sortSetting->IsFiltering());
                                          })));
}

void PlayerList::Leave(Next next) {
  BackButtonManager::Instance()->DeleteList(node());
  // Any value but INVALID marks the screen as leaving, and OnStep then stops handling the back
  // button.
  m_nextScene = static_cast<int>(next);
}

void PlayerList::OnClickFormationBtn() {
  Sound::PlayDecideSE();
  Leave(Next::FORMATION);
}

void PlayerList::OnValueChangePlayerList(bool isOn) {
  // A tab being switched off must not change the scene.
  if (!isOn) return;
  Sound::PlayDecideSE();
  Leave(Next::CLUB_HOUSE);
  for (const Ref<LabelToggle>& tab : {eClubHouseToggle, ePlayerListToggle}) {
    if (tab) tab->UpdateView();
  }
}

void PlayerList::BackToScene() { Leave(Next::DEFAULT); }

void PlayerList::OnStep() {
  // An open dialog comes first: the list does not handle the back button until it has closed.
  if (m_nextScene != static_cast<int>(Next::INVALID) || DialogManager::GetInstance()->IsExistDialogAll()) return;
  BackButtonManager::Instance()->BackButtonProc(node(), [this] { BackToScene(); });
}

// The build uses this object's members after each wait, so it must not outlive it.
void PlayerList::OnDestroy() { m_build.Stop(); }
