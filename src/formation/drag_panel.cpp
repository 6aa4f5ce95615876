/*
 * Lets the user drag a footballer's panel onto another place, a role or a club house icon, and
 * applies the drop to the team. OnBeginDrag chooses the source, OnPointerEnter the target,
 * OnLateStep opens the comparison once the pointer has rested long enough, and OnEndDrag carries
 * out the drop and cleans up. The handlers share m_dragPanel and m_targetPanel. While a preview
 * runs, the dragged player borrows the target's position and m_dragNumberBackup holds his own; -1
 * means no preview. That number has to be given back before the team exchanges players.
 */
#include "formation/drag_panel.h"

#include <array>

#include "core/game_state_manager.h"
#include "core/sound.h"
#include "formation/club_house_panel.h"
#include "formation/formation_edit_menu.h"
#include "formation/member_change_window.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "squad/profile/profile_window.h"
#include "title/formation_tutorial.h"

REGISTER_COMPONENT(DragPanel);

using Category = PlayerPanelBase::Category;

namespace {

Ref<PlayerPanelBase> PanelOn(const Ref<Node>& object) { return object ? object->Get<PlayerPanelBase>() : nullptr; }

// An empty place counts as not a keeper.
bool IsKeeper(const Ref<Player>& player) { return player && player.As<GoalKeeper>(); }

// Reads the category of the base panel, which may differ from the one on the panel itself when
// that is a clone.
Category BaseCategory(const Ref<PlayerPanelBase>& panel) {
  return panel ? panel->GetBase()->ePanelCategory : Category::Invalid;
}

// The owned ids of the keeper and the ten, in that order; 0 for an empty place.
std::array<int64_t, 11> Starters(const Ref<Team>& team) {
  // Index 0 is the keeper and field player i sits at i + 1. DropAction compares two such lists to
  // find who came into the eleven.
  std::array<int64_t, 11> ids{};
  if (!team) return ids;
  if (const auto keeper = team->GetGoalKeeperData()) ids[0] = keeper->m_OwnedFootballerID;
  for (int i = 0; i < 10; ++i)
    if (const auto field = team->GetFieldPlayerData(i)) ids[i + 1] = field->m_OwnedFootballerID;
  return ids;
}

}  // namespace

void DragPanel::Init(std::function<void()> onChangeTacticsSkillCallback) {
  SetClubHouseMode(false);
  InitLink();
  // The lesson of the first match drags without the comparison of the two footballers.
  m_compare = !FormationTutorial::IsTutorialMatch();
  m_onChangeTacticsSkillCallback = std::move(onChangeTacticsSkillCallback);
}

void DragPanel::SetClubHouseMode(bool active) {
  m_isClubHouseMode = active;
  if (eStockYardPanel) eStockYardPanel->node()->SetActive(active);
  // The reserve masks follow the mode only where a stock yard panel exists.
  if (eStockYardPanel && eReserveManager) eReserveManager->UpdateMaskAll(active);
}

void DragPanel::OnDestroyWindow() {
  if (eChangeWindow) eChangeWindow->CloseWindow();
}

// The cast is done once and kept for the length of a drag. Whatever ends or restarts a drag must
// clear m_playerDragPanel, or the previous footballer's panel would be returned. Callers check
// IsSetValidDragPanel first and then use the result without a null test.
Ref<PlayerPanel> DragPanel::mDragPanel() {
  if (!m_playerDragPanel && m_dragPanel) m_playerDragPanel = m_dragPanel->GetBase().As<PlayerPanel>();
  return m_playerDragPanel;
}

void DragPanel::SetPos(Vec3 world_position) { node()->SetPosition(world_position); }

// In the club house just the reserve can be picked up. Elsewhere roles, icons, masked panels and
// empty places stay put.
void DragPanel::OnBeginDrag(const PointerEvent& event, const Ref<Node>& object) {
  const auto panel = PanelOn(object);
  const auto player_panel = panel.As<PlayerPanel>();
  if (player_panel && player_panel->IsMasked()) return;
  if (!panel || panel->ePanelCategory == Category::Icon) return;
  if (!m_isClubHouseMode &&
      (panel->ePanelCategory == Category::Role || (panel->ePanelCategory == Category::Bench && !panel->mPlayer))) {
    return;
  }
  if (m_isClubHouseMode && panel->ePanelCategory != Category::Reserve) return;
  if (!panel->mPlayer) return;
  node()->SetActive(true);
  // The leftovers of an earlier drag, the cached panel among them, go before the new source is
  // set.
  Reset();
  SetDragPanel(panel);
  // A clone, or a panel that is not a PlayerPanel, is dragged without the comparison window.
  if (const auto window = changeWindow(); player_panel && !panel->IsClone() && window) {
    window->OpenBaseWindow(panel->GetBase()->mPlayer);
    window->UpdatePos(event.position);
  }
}

void DragPanel::SetDragPanel(const Ref<PlayerPanelBase>& panel) {
  DragPanelBase::SetDragPanel(panel);
  if (!ePanel) return;
  if (const auto source = panel.As<PlayerPanel>()) ePanel->CopyFaceImage(source);
  // The moving copy shows the base panel's footballer under the Drag category, so it is never
  // taken for a field, bench or reserve place.
  ePanel->SetPlayer(panel->GetBase()->mPlayer, Category::Drag, true);
  ePanel->node()->SetActive(true);
  ePanel->UpdateParam();
}

void DragPanel::OnDrag(const PointerEvent& event, const Ref<Node>&) {
  const auto dragged = m_dragPanel ? m_dragPanel->GetBase().As<PlayerPanel>() : nullptr;
  if (const auto window = changeWindow(); window && dragged && !m_dragPanel->IsClone())
    window->UpdatePos(event.position);
}

// A mostly vertical move on a reserve panel goes to the parent: a delta of (3, 8) is passed on,
// while (8, 3) stays a drag. Equal amounts stay a drag too.
bool DragPanel::IsRouteToParent(const PointerEvent& event, const Ref<Node>& object) {
  const auto panel = PanelOn(object);
  if (!panel || panel->ePanelCategory != Category::Reserve) return false;
  return std::abs(event.delta.x) < std::abs(event.delta.y);
}

void DragPanel::OnPointerEnter(const PointerEvent&, const Ref<Node>& object) {
  const auto panel = PanelOn(object);
  if (!panel) return;
  if (!IsSetDragPanel()) {
    // With no drag under way, the face is copied on hover, ahead of a possible drag.
    if (ePanel) ePanel->CopyFaceImage(panel.As<PlayerPanel>());
    return;
  }
  if (!isDroppable(panel)) return;
  if (CheckDispChangeWindow(panel)) {
    // The earlier target gives back its scale and any borrowed position before the new one is
    // taken. The countdown then starts, so merely passing over a panel opens nothing.
    ResetTarget();
    SetTargetPanel(panel);
    m_time = eOverlapTime;
    m_overlap = true;
  } else if (panel->ePanelCategory == Category::Role || panel->ePanelCategory == Category::Icon) {
    // Roles and icons that need no comparison become the target at once. Any other refused panel
    // is not made a target, so a drop there changes nothing.
    SetTargetPanel(panel);
  }
}

bool DragPanel::isDroppable(const Ref<PlayerPanelBase>& target) {
  if (!target || !IsSetValidDragPanel()) return false;
  // Club house mode accepts icons and nothing else as a target.
  if (m_isClubHouseMode && BaseCategory(target) != Category::Icon) return false;
  if (const auto panel = target->GetBase().As<PlayerPanel>(); panel && panel->IsMasked()) return false;
  return BaseCategory(m_dragPanel) != Category::Icon;
}

// Besides answering, this sets m_overlap_role_panel, which OnLateStep later passes to the window,
// so it has to run for the panel just entered.
bool DragPanel::CheckDispChangeWindow(const Ref<PlayerPanelBase>& target) {
  if (!target) return false;
  if (!IsSetValidDragPanel()) return true;
  const Category dragged = BaseCategory(m_dragPanel), kind = BaseCategory(target);
  if (kind == Category::Icon) return false;
  // Relies on the order of the Category values. Reserve onto reserve is refused here, as two
  // places in that list have nothing to exchange.
  if (dragged == kind && dragged >= Category::Reserve) return false;
  if (kind == Category::Role) {
    if (dragged == Category::Bench) {
      m_overlap_role_panel = false;
      return false;
    }
    if (dragged == Category::Field) {
      m_overlap_role_panel = true;
      // A role compares the field player with its present holder, so both must exist. A role
      // without a holder can still be the target, through the other branch of OnPointerEnter.
      return mDragPanel()->mPlayer && target->GetBase()->mPlayer;
    }
  }
  m_overlap_role_panel = false;
  const Ref<Player> mine = mDragPanel()->mPlayer, theirs = target->GetBase()->mPlayer;
  // The one empty place that takes a player here is on the bench, and he must come from the
  // reserve.
  if (!theirs) return dragged == Category::Reserve && kind == Category::Bench;
  // Keeper with keeper and outfield player with outfield player may change anywhere. A mixed pair
  // may change just off the field: a reserve striker can replace a bench keeper, but not the
  // keeper on the field.
  if (IsKeeper(mine) == IsKeeper(theirs)) return true;
  return dragged != Category::Field && kind != Category::Field;
}

void DragPanel::SetTargetPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !IsSetValidDragPanel()) return;
  // A preview still running belongs to the old target, so it is undone while that target is known.
  if (m_targetPanel && m_dragNumberBackup != -1) ResetTarget();
  m_targetPanel = panel;
  const auto icon = panel.As<IconPanel>();
  // The target takes the scale of the dragged node as a highlight. An icon whose action is not
  // available keeps its size.
  if (!icon || icon->mActionEnable()) panel->node()->SetLocalScale(node()->local_scale());
  m_targetNotPlayer = !panel.As<PlayerPanel>();
}

// Counts eOverlapTime down while the pointer rests on the target, then opens the second half of
// the comparison and, if the field is involved, previews the new position.
void DragPanel::OnLateStep() {
  if (!m_overlap) return;
  m_time -= platform::Time::Delta();
  if (m_time > 0) return;
  if (const auto window = changeWindow(); window && m_targetPanel && m_targetPanel->GetBase()->mPlayer) {
    window->OpendNextWindow(m_targetPanel->GetBase()->mPlayer, m_overlap_role_panel);
    if (needDummyPositioning(m_dragPanel, m_targetPanel)) CalcTargetPositioning();
  }
  // Cleared even when no window opened, so one entry triggers this once.
  m_overlap = m_overlap_role_panel = false;
}

// True when either side is on the field. It looks at the categories of the panels as given, so the
// caller decides whether clones or their bases are tested.
bool DragPanel::needDummyPositioning(const Ref<PlayerPanelBase>& panel, const Ref<PlayerPanelBase>& target) const {
  if (!panel || !target || target->ePanelCategory == Category::Icon) return false;
  return panel->ePanelCategory == Category::Field || target->ePanelCategory == Category::Field;
}

void DragPanel::CalcTargetPositioning() {
  if (!m_targetPanel.As<PlayerPanel>() || !IsSetValidDragPanel()) return;
  DummyPositioning(mDragPanel()->mPlayer, m_targetPanel->GetBase()->mPlayer, false);
}

// With _return false, lends the player the target's position; with true, restores his own. A
// player at 7 over a target at 3 gets position 3 and a backup of 7; the return sets 7 again and
// the backup to -1. Returning without a backup would write -1 as his position, so callers check
// first.
void DragPanel::DummyPositioning(const Ref<Player>& player, const Ref<Player>& target, bool _return) {
  if (!player) return;
  if (_return) {
    player->mPositionID = m_dragNumberBackup;
    m_dragNumberBackup = -1;
  } else {
    // A second loan would overwrite the real position with a borrowed one, so it is refused until
    // the first is returned.
    if (m_dragNumberBackup != -1 || !target) return;
    m_dragNumberBackup = player->mPositionID;
    player->mPositionID = target->mPositionID;
  }
  if (const auto field = player.As<FieldPlayer>(); field && player->node()->tag == "Field Player") field->Positioning();
}

// The target is cleared last, because the test for undoing the preview still needs it.
void DragPanel::ResetTarget() {
  TargetPanelScaleReset();
  if (m_targetPanel.As<PlayerPanel>() && IsSetValidDragPanel() && m_dragNumberBackup != -1)
    DummyPositioning(mDragPanel()->mPlayer, nullptr, true);
  m_targetPanel = nullptr;
}

void DragPanel::OnPointerExit(const PointerEvent&, const Ref<Node>& object) {
  ResetTarget();
  // While the countdown runs the second half has not opened for this target, so cancelling the
  // countdown is enough.
  if (eChangeWindow && !m_overlap) {
    eChangeWindow->CloseNextWindow();
  } else {
    m_overlap = false;
  }
  if (const auto panel = PanelOn(object).As<PlayerPanel>()) panel->OnPointerExit();
}

void DragPanel::Reset() {
  DragPanelBase::Reset();
  m_playerDragPanel = nullptr;
}

void DragPanel::OnEndDrag(const PointerEvent&, const Ref<Node>&) {
  const auto club_house = m_targetPanel.As<ClubHousePanel>();
  // The callback is in place before DropAction starts the icon's action, which reports its end
  // through EndDrag. The target is also read beforehand because DropAction may clear it.
  if (club_house) club_house->SetAfterAction(Bind([this](bool reset) { EndDrag(reset); }));
  DropAction();
  // An enabled club house icon still needs the source panel, so the cleanup waits for its
  // callback. Every other drop, one without a target included, is cleaned up here.
  if (IsSetValidDragPanel() && (!club_house || !club_house->mActionEnable())) cleanUp();
}

void DragPanel::cleanUp() {
  // The source is shown again first, while m_dragPanel still refers to it.
  if (m_dragPanel) m_dragPanel->Disp(true);
  Reset();
  if (ePanel) ePanel->node()->SetActive(false);
  node()->SetActive(false);
  if (eChangeWindow) eChangeWindow->CloseWindow();
  m_overlap = false;
}

// Ends a club house drag. With reset true the source panel is shown again; with false it is left
// as the action put it.
void DragPanel::EndDrag(bool reset) {
  if (reset && IsSetValidDragPanel() && m_dragPanel) m_dragPanel->Disp(true);
  TargetPanelScaleReset();
  m_dragPanel = m_targetPanel = nullptr;
  m_playerDragPanel = nullptr;
  node()->SetActive(false);
  if (eChangeWindow) eChangeWindow->CloseWindow();
  m_overlap = false;
}

bool DragPanel::IconAction() {
  const auto club_house = m_targetPanel.As<ClubHousePanel>();
  if (!club_house || !club_house->mActionEnable()) return false;
  club_house->IconAction(m_dragPanel, this);
  return true;
}

void DragPanel::DropAction() {
  if (!IsSetValidDragPanel() || !m_targetPanel) return;
  const Category dragged = BaseCategory(m_dragPanel), kind = BaseCategory(m_targetPanel);
  const Ref<Team> team = TeamManager::GetInstance()->mNowShowing;
  // Taken before any exchange, as the later comparison needs the eleven as they were.
  const auto before = Starters(team);
  const Ref<Player> mine = mDragPanel()->mPlayer, theirs = m_targetPanel->GetBase()->mPlayer;

  if (kind == Category::Role) {
    if (dragged != Category::Field) return;
    if (m_targetPanel.As<PlayerPanel>()) {
      // The footballer stays in his own place when he takes a role, so the previewed position is
      // given back first.
      if (m_dragNumberBackup != -1) DummyPositioning(mine, nullptr, true);
      setRolePlayerFromDragPanel(m_targetPanel);
      m_dragNumberBackup = -1;
    }
  } else if (kind == Category::Icon) {
    if (dragged != Category::Reserve) return;
    IconAction();
  } else if (needDummyPositioning(m_dragPanel->GetBase(), m_targetPanel->GetBase())) {
    // The exchange must start from his real position; with the borrowed one, both players would
    // enter it with the same number.
    if (m_dragNumberBackup != -1) DummyPositioning(mine, nullptr, true);
    if (eEditMenu) eEditMenu->ChangeReserveListMember(theirs, mine);
    team->ChangePlayer(theirs, mine, true);
    m_dragNumberBackup = -1;
    // The role panels follow those who hold roles, before the team writes its deck.
    for (const Ref<PlayerPanelBase>& panel : {m_targetPanel->GetBase(), m_dragPanel->GetBase()}) {
      if (panel->mPlayer && !panel->mPlayer->mTeamRoleIds.empty() && eSelectRoleWindow)
        eSelectRoleWindow->UpdateRolePanelFromFieldPanel(panel);
    }
    // The team data is written before the boosts, totals and panels are refreshed, so these show
    // the new line-up.
    team->UpdateTeamData();
    if (eEditMenu) eEditMenu->UpdatePlayerBoost();
    team->UpdateTheTotal();
    if (eEditMenu) {
      eEditMenu->UpdateBonusParam();
      eEditMenu->UpdatePlayerParam();
      eEditMenu->UpdateSubstitutionPanel(GameStateManager::mFormationEditIs2ndHalf);
    }
    // The panels trade footballers after the team has, so the role loop above still meets each
    // panel with the one it held at the drop.
    m_dragPanel->ExchangeViewPlayer(m_targetPanel);
  } else if (dragged == Category::Reserve && kind == Category::Bench && !theirs) {
    if (eEditMenu) eEditMenu->AddBenchListMember(mine);
    // Nobody leaves in return, so null stands for the other side and the panels are not exchanged.
    team->ChangePlayer(nullptr, mine, true);
    team->UpdateTeamData();
    TeamManager::GetInstance()->mEditTeam->SetReserve(false, true);
  } else if (dragged == Category::Reserve && kind == Category::Reserve) {
    return;
  } else {
    // Neither side is on the field here, so the eleven, and with them the totals and boosts, need
    // no refresh.
    if (eEditMenu) eEditMenu->ChangeReserveListMember(mine, theirs);
    team->ChangePlayer(mine, theirs, true);
    team->UpdateTeamData();
    m_dragPanel->ExchangeViewPlayer(m_targetPanel);
  }

  TargetPanelScaleReset();
  if (team && team->IsUpdatedTacticsSkill) {
    const auto after = Starters(team);
    int changed = 0, place = -1;
    for (size_t i = 0; i < after.size(); ++i) {
      // Places left empty are not counted, so taking a starter out does not pass for a newcomer.
      if (after[i] != 0 && before[i] != after[i]) {
        ++changed;
        place = static_cast<int>(i);
      }
    }
    // The effect needs one clear newcomer. If just index 4 goes from id 17 to 52, changed is 1 and
    // place 4 leads to field player 3; two changed places announce nobody.
    if (changed == 1 && m_onChangeTacticsSkillCallback) {
      team->TargetTacticsSkillEffectPlayer =
          place == 0 ? Ref<Player>(team->GetGoalKeeperData()) : Ref<Player>(team->GetFieldPlayerData(place - 1));
      m_onChangeTacticsSkillCallback();
    }
  }
  // A role that was set has already cleared the target, so it is not refreshed a second time.
  if (const auto target = m_targetPanel.As<PlayerPanel>()) {
    if (const auto source = m_dragPanel.As<PlayerPanel>()) source->UpdateParam();
    target->UpdateParam();
  }
}

void DragPanel::setRolePlayerFromDragPanel(const Ref<PlayerPanelBase>& target) {
  const auto role_panel = target.As<RolePlayerPanel>();
  if (!role_panel || !eSelectRoleWindow) return;
  const Ref<Player> player = mDragPanel()->mPlayer;
  // Leaves role and target untouched when the role cannot go to a keeper; DropAction then resets
  // the scale.
  if (IsKeeper(player) && !eSelectRoleWindow->CanSetRoleGK(role_panel)) return;
  // Marks the deck as edited, so DeckSwitchBtn asks before leaving it.
  TeamManager::GetInstance()->mEditTeam->m_IsEditing = true;
  role_panel->SetRolePlayer(player);
  role_panel->CopyFaceImage(mDragPanel());
  role_panel->UpdateParam();
  role_panel->SetParam();
  if (player->IsHelper()) role_panel->SetFriendEffectAnimationTime(mDragPanel().As<PlayerPanel>());
  TargetPanelScaleReset();
  // Cleared after its scale is restored, so the rest of the drop does not handle this panel again.
  m_targetPanel = nullptr;
  // A new captain also alters the bonus, so that and the other players' figures are refreshed.
  // Other roles need just their own panel.
  if (role_panel->e_Role == Team::TeamRole::Captain) {
    if (eEditMenu) eEditMenu->UpdateBonusParam();
    eSelectRoleWindow->UpdatePlayerParam();
  }
}

void DragPanel::ClickProfile(const Ref<PlayerPanelBase>& panel) {
  if (!panel ||
      ((panel->ePanelCategory == Category::Role || panel->ePanelCategory == Category::Bench) && !panel->mPlayer)) {
    return;
  }
  // Both tests come before the window is created, so a tap on an empty place leaves no window
  // behind.
  if (!panel->GetBase()->mPlayer) return;
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  Sound::PlayDecideSE();
  if (!window) return;
  const auto manager = TeamManager::GetInstance();
  const Ref<Player> player = panel->GetBase()->mPlayer;
  // The opposing team is tested first, so a helper shown there opens as an opponent and not as a
  // friend.
  const auto type = manager->mNowShowing && manager->mNowShowing == manager->mOpposingTeam
                        ? ProfileWindow::Type::OPPOSING_TEAM
                    : player->IsHelper() ? ProfileWindow::Type::FRIEND
                                         : ProfileWindow::Type::DEFAULT;
  window->node()->SetActive(true);
  window->Init(player, Bind([this, panel, window](const Ref<Player>& changed) {
                 // A null player means that nothing changed, and the refresh and the skill effect
                 // are skipped. The window is deleted in either case.
                 if (changed) {
                   if (const auto tapped = panel.As<PlayerPanel>()) tapped->UpdateParam();
                   if (eSelectRoleWindow) eSelectRoleWindow->UpdatePlayerParam();
                   const Ref<Team> team = TeamManager::GetInstance()->mNowShowing;
                   if (team && team->IsUpdatedTacticsSkill && m_onChangeTacticsSkillCallback) {
                     // The footballer is known here, so he becomes the target of the effect
                     // directly, without comparing the eleven before and after.
                     team->TargetTacticsSkillEffectPlayer = changed;
                     m_onChangeTacticsSkillCallback();
                   }
                 }
                 ProfileWindow::DeleteProfileWindow(window);
                 if (eEditMenu) eEditMenu->UpdatePlayerParam();
               }),
               type);
}

void DragPanel::OnDestroy() {
  DragPanelBase::OnDestroy();
  m_playerDragPanel = nullptr;
  eChangeWindow = nullptr;
}
