/*
 * Fills and edits the cards that show who holds each team role. The window reads the shown team's
 * role table and hands each holder to a card; a card given a player writes the role back to that
 * table and to the player's own role list, so the two stay in step. Role numbers double as indexes
 * into both the table and the card list, so each card must sit at the index of its own role. A
 * removal travels from card to window through a callback, and the captain's role also makes the
 * team total be recomputed.
 */
#include "formation/select_role_window.h"

#include <algorithm>

#include "core/sound.h"
#include "formation/formation_edit_menu.h"
#include "home/menu_common.h"
#include "masterdata/tables/finish_pattern_tables.h"
#include "model/team_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "ui/back_button_manager.h"
#include "ui/controls/count_badge.h"

REGISTER_COMPONENT(RolePlayerPanel);
REGISTER_COMPONENT(FormationMenu::SelectRoleWindow);

using Role = Team::TeamRole;

namespace {

Ref<Team> Shown() { return TeamManager::GetInstance()->mNowShowing; }

// The cast gives null for a holder who is not a goalkeeper, so field players pass through
// untouched.
void CancelKeeperCaptaincy(const Ref<Player>& holder) {
  if (const auto keeper = holder.As<GoalKeeper>()) keeper->CancelBonusCaptaincy();
}

}  // namespace

// A role's card

void RolePlayerPanel::SetRolePlayer(const Ref<Player>& player) {
  if (!player) return;
  const Ref<Player> previous = mPlayer;
  // The role is struck from the old holder before the new one is stored. When the same player is
  // set again, his list {0, 2} on card 2 becomes {0} and then {0, 2}, so the role never appears
  // twice through this card.
  if (previous) std::erase(previous->mTeamRoleIds, static_cast<int>(e_Role));
  PlayerPanel::SetPlayer(player, Category::Invalid, true);
  if (std::ranges::find(player->mTeamRoleIds, static_cast<int>(e_Role)) == player->mTeamRoleIds.end())
    player->mTeamRoleIds.push_back(static_cast<int>(e_Role));
  if (const Ref<Team> team = Shown(); team && e_Role != Role::None) {
    // A keeper is stored under a reserved ID instead of his position; SetPlayers tests for that ID
    // first when it turns the table back into players.
    team->mRolePositions[static_cast<int>(e_Role)] =
        player.As<GoalKeeper>() ? TeamDefine::ROLE_GK_POSITION_ID : player->mPositionID;
    if (e_Role == Role::Captain) {
      // Setting the same captain again must not cancel his own bonus, hence the comparison. The
      // total is summed after the cancellation so that it no longer counts it.
      if (previous && previous != player) CancelKeeperCaptaincy(previous);
      team->UpdateTheTotal();
    }
  }
  SwitchFrameImage(true);
}

void RolePlayerPanel::SetParam() {
  PlayerPanel::SetParam();
  SetPanelObjectActive(static_cast<bool>(mPlayer), false);
}

// Clears the card alone; the team's table and the player's role list are the caller's job. The
// player is dropped first, since SwitchFrameImage looks at him.
void RolePlayerPanel::ShowEmpty() {
  mPlayer = nullptr;
  RemoveFaceImage();
  SetPanelObjectActive(false, false);
  SwitchFrameImage(false);
}

void RolePlayerPanel::SwitchFrameImage(bool is_set_player) {
  if (e_FrameBaseImage) e_FrameBaseImage->color = is_set_player ? e_PlayerFrameColor : e_EmptyFrameColor;
  if (e_PlayerFrame) e_PlayerFrame->SetActive(is_set_player);
  if (e_PlayerFace) e_PlayerFace->SetActive(is_set_player);
  if (e_EmptyText) e_EmptyText->SetActive(!is_set_player);
  if (e_RemoveButton) e_RemoveButton->SetActive(is_set_player);
  if (eFriendEffect) eFriendEffect->SetActive(is_set_player && mPlayer && mPlayer->IsHelper());
}

// Without a source panel the effect is still shown, but keeps its own timing.
void RolePlayerPanel::SetFriendEffectAnimationTime(const Ref<PlayerPanel>& src_panel) {
  if (eFriendEffect) eFriendEffect->SetActive(true);
  StartTask(syncFriendEffect(src_panel ? src_panel->mFriendEffect : nullptr));
}

// The animator is taken by value so that the coroutine holds its own reference across the wait.
// State and time are read after the wait, and both animators are then restarted from that one
// time, which puts them in step.
platform::Task RolePlayerPanel::syncFriendEffect(Ref<platform::Animator> source) {
  co_await platform::NextFrame();
  if (!source || !mFriendEffect || source->StateName().empty()) co_return;
  const float time = source->NormalizedTime();
  const std::string state = source->StateName();
  if (mFriendEffect->HasState(state)) mFriendEffect->Play(state, time);
  source->Play(state, time);
}

void RolePlayerPanel::OnClickRemoveButton() {
  // A local reference is kept because ShowEmpty clears the card's player while he is still needed
  // here.
  const Ref<Player> holder = mPlayer;
  if (!holder) return;
  Sound::PlayCancelSE();
  if (const Ref<Team> team = holder->mHisTeam) team->mRolePositions[static_cast<int>(e_Role)] = TeamDefine::ROLE_NONE;
  std::erase(holder->mTeamRoleIds, static_cast<int>(e_Role));
  // Marks the team as changed; the save button only offers to save when this is set.
  TeamManager::GetInstance()->mEditTeam->m_IsEditing = true;
  if (e_Role == Role::Captain) {
    CancelKeeperCaptaincy(holder);
    if (const Ref<Team> team = Shown()) team->UpdateTheTotal();
  }
  ShowEmpty();
  // Called last, when the total is updated and this card is empty, so the window's refresh skips
  // it.
  if (m_removeCallback) m_removeCallback(e_Role);
}

// The window

namespace FormationMenu {

void SelectRoleWindow::OnWake() {
  node()->SetActive(false);
  for (const Ref<RolePlayerPanel>& panel : e_RolePanel)
    if (panel) panel->SetRemoveCallback(Bind([this](Role role) { RemovedRole(role); }));
}

void SelectRoleWindow::Init() {
  // AddList is called first and so runs on each Init, while the old flag keeps a registration from
  // an earlier Init from being forgotten if this call returns false.
  m_isAddBackButton = BackButtonManager::Instance()->AddList(node(), false) || m_isAddBackButton;
  node()->SetActive(true);
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->SetHeaderGaugeEnable(false);
  SetPlayers();
}

void SelectRoleWindow::Exit() {
  if (MenuCommon::IsInstance()) MenuCommon::Instance()->SetHeaderGaugeEnable(true);
  if (m_isAddBackButton) {
    BackButtonManager::Instance()->DeleteList(node());
    m_isAddBackButton = false;
  }
  node()->SetActive(false);
}

void SelectRoleWindow::OnClickClose() {
  Sound::PlayCancelSE();
  Exit();
}

void SelectRoleWindow::OnStep() {
  BackButtonManager::Instance()->BackButtonProc(node(), Bind([this] { OnClickClose(); }));
}

// Without a shown team no card is touched. A negative entry other than the keeper's ID means that
// nobody holds the role.
void SelectRoleWindow::SetPlayers() {
  const Ref<Team> team = Shown();
  for (int role = 0; role < static_cast<int>(e_RolePanel.size()) && team; ++role) {
    const Ref<RolePlayerPanel> panel = e_RolePanel[role];
    if (!panel) continue;
    const int holder = team->mRolePositions[role];
    Ref<Player> player;
    if (holder == TeamDefine::ROLE_GK_POSITION_ID)
      player = team->GetGoalKeeperData();
    else if (holder >= 0)
      player = team->GetFieldPlayerData(holder);
    if (!player) {
      panel->ShowEmpty();
      continue;
    }
    panel->SetRolePlayer(player);
    panel->UpdateParam();
    panel->SetParam();
  }
  if (!m_canSetRoleGK) {
    // The pattern table is loaded only if it is empty, and released below only if it was loaded
    // here, so data another user loaded stays. The result is kept for the window's life.
    const bool loaded = FinishPatternPlayerSelectionManager::Count() > 0;
    if (!loaded) FinishPatternPlayerSelectionManager::Instance()->Load(-1);
    const auto can = [](int pattern) { return FinishPatternPlayerSelectionManager::IsCanAttackGK(pattern); };
    // Indexed by role. If pattern 102 alone allowed a keeper, the entries would be true, false,
    // false, false, true, true.
    m_canSetRoleGK =
        std::array<bool, 6>{true, can(103), can(24) || can(26), can(25) || can(27), can(102) || can(101), can(102)};
    if (!loaded) FinishPatternPlayerSelectionManager::Instance()->Reset();
  }
}

// Answers false until SetPlayers has run with the table computed.
bool SelectRoleWindow::CanSetRoleGK(const Ref<RolePlayerPanel>& panel) const {
  if (!m_canSetRoleGK || !panel || panel->e_Role == Role::None) return false;
  return (*m_canSetRoleGK)[static_cast<int>(panel->e_Role)];
}

void SelectRoleWindow::UpdateRolePanelFromFieldPanel(const Ref<PlayerPanelBase>& panel_base) {
  const Ref<Player> player = panel_base ? panel_base->mPlayer : nullptr;
  if (!player) return;
  if (const Ref<Team> team = player->mHisTeam) {
    // Passive skills are applied before the cards are refreshed, so that their figures are read
    // afterwards.
    TeamManager::GetInstance()->ApplyPassiveSkill(e_FormationEditMenu ? e_FormationEditMenu->m_game : nullptr, team);
  }
  // SetRolePlayer changes the list it would walk.
  const std::vector<int> roles = player->mTeamRoleIds;
  for (const int index : roles) {
    if (index < 0 || index >= static_cast<int>(e_RolePanel.size()) || !e_RolePanel[index]) continue;
    e_RolePanel[index]->SetRolePlayer(player);
    e_RolePanel[index]->UpdateParam();
    e_RolePanel[index]->SetParam();
    if (player->IsHelper()) e_RolePanel[index]->SetFriendEffectAnimationTime(panel_base.As<PlayerPanel>());
  }
}

void SelectRoleWindow::UpdatePlayerParam() {
  for (const Ref<RolePlayerPanel>& panel : e_RolePanel)
    if (panel && panel->mPlayer) panel->UpdateParam();
}

// Losing the captain can change other players' figures, so the edit menu and the remaining cards
// are refreshed; other roles need nothing more.
void SelectRoleWindow::RemovedRole(Role role) {
  if (role != Role::Captain) return;
  if (e_FormationEditMenu) e_FormationEditMenu->UpdatePlayerParam();
  UpdatePlayerParam();
}

}  // namespace FormationMenu
