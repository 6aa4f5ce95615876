// The edit menu's cards: filling the pitch and the bench from the team, formation changes, and the reserve list.

#include <set>

#include "avatar/avatar_generator.h"
#include "avatar/render_player.h"
#include "formation/drag_panel.h"
#include "formation/formation_edit_menu.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "formation/select_role_window.h"
#include "formation/tactical_manager.h"
#include "formation/tactics_skill_window.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "model/formation.h"
#include "model/team_manager.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "ui/button_exclusive_control.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/lock_base.h"
#include "ui/now_loading_image.h"

namespace FormationMenu {
namespace {

// Instantiated by createReserveList when the scene does not already hold a reserve list.
constexpr const char* kReserveTemplate = "Scene/Formation/Reserve/ReserveList";

// Tells footballers from other nodes that may sit in a team slot or the sorted list. A null node
// gives false, so callers can read the Player after this test alone.
bool HasFootballerTag(const Ref<Node>& object) {
  return object && (object->tag == "Field Player" || object->tag == "Goal Keeper");
}

// Marks the avatar requests made in its scope as belonging to the formation screen. The destructor
// ends the tag on every way out of the scope. It is created after the waits, never held across
// one, so requests made elsewhere while a task sleeps do not get this tag.
struct FormationTag {
  FormationTag() { RenderPlayer::mInstance()->BeginRequestTag(RenderPlayer::RequestTag::Formation); }
  ~FormationTag() { RenderPlayer::mInstance()->EndRequestTag(); }
};

}  // namespace

// Rebuilds the cards of the showing team after its parameters were loaded again. The cards jump to
// their places without animation, and the start view is restored.
platform::Task FormationEditMenu::ReloadPanel() {
  const auto manager = TeamManager::GetInstance();
  const Ref<Team> team = manager->mNowShowing;
  manager->ReloadPlayerTeamParameter();
  // Every footballer leaves the pitch one by one; the team itself stays on, so that a cut scene can place them again.
  co_await CutScene::HideAllPlayers();
  co_await InitFieldPanel(team, false);
  co_await InitBenchPanel(team);
  clickStartMemberBtn();
  // The loading image goes, and rendering and avatar generation come back, once the pitch and
  // bench are filled, so half-filled panels are not shown.
  NowLoadingImage::Instance()->Disable(true);
  RenderPlayer::mInstance()->RenderEnable(true);
  PlayerAvatar::AvatarGenerator::Instance()->GenerateEnable(true);
}

// Fills the screen for the first time. It may be started before the team exists, so it waits for
// the team to be showing and then for its set-up to finish.
platform::Task FormationEditMenu::InitPanelData(bool _anim) {
  const auto manager = TeamManager::GetInstance();
  co_await platform::Until([manager] { return static_cast<bool>(manager->mNowShowing); });
  const Ref<Team> team = manager->mNowShowing;
  // The test for a null team ends the wait if the team goes away; InitFieldPanel and
  // InitBenchPanel both return at once for a null team.
  co_await platform::Until([team] { return !team || team->TeamSetUp; });
  // Every footballer leaves the pitch one by one; the team itself stays on, so that a cut scene can place them again.
  co_await CutScene::HideAllPlayers();
  co_await InitFieldPanel(team, _anim);
  co_await InitBenchPanel(team);
  if (eTacticalList) eTacticalList->SetDeckInfo(manager->mEditTeam->m_OriginTeamData());
  // Without animation the loading image is left for the caller to remove.
  if (_anim) NowLoadingImage::Instance()->Disable(true);
}

// Fills the goalkeeper's card, then the ten others one at a time as each player becomes ready, and
// finally slides them into formation. The team is taken by value so that the task holds its own
// reference across the waits.
platform::Task FormationEditMenu::InitFieldPanel(Ref<Team> team, bool _anim) {
  if (!team || !m_field) co_return;
  co_await platform::Until([team] { return !team || team->mGoalKeeper; });
  if (!team) co_return;
  {
    const FormationTag tag;
    // Slot -1 stands for the goalkeeper, who has no row in the formation table.
    m_field->SetPlayer(team->GetGoalKeeperData(), -1);
  }
  for (int slot = 0; slot < 10; ++slot) {
    // A slot is ready when its player exists and has finished positioning. The team is tested
    // again after each wait, because it may have gone meanwhile.
    co_await platform::Until([team, slot] {
      const auto field = team ? team->GetFieldPlayerData(slot) : nullptr;
      return !team || (field && field->IsPositioningEnd());
    });
    if (!team) co_return;
    const FormationTag tag;
    m_field->SetPlayer(team->GetFieldPlayerData(slot), slot);
  }
  // Parameters are refreshed in one go after all eleven cards have their players.
  m_field->UpdateParam(m_game, team);
  SetFormation(team->SelectedFormationIndex(), _anim);
}

// Fills the bench cards, but just while the bench is on the screen; otherwise they are left
// untouched. An empty slot keeps its frame with the card switched off, while a slot whose node is
// not a footballer is hidden altogether.
platform::Task FormationEditMenu::InitBenchPanel(Ref<Team> team) {
  if (!m_bench || !team || !m_bench->node()->IsActiveInTree()) co_return;
  const FormationTag tag;
  for (int slot = 0; slot < TeamDefine::SUB_PLAYER_NUM; ++slot) {
    m_bench->SetDisp(slot, true);
    const Ref<Node> object = team->mSubPlayers[slot];
    if (object) {
      m_bench->SetPanelObjectActive(slot, true, static_cast<bool>(m_game));
      if (HasFootballerTag(object)) {
        m_bench->SetPlayer(object->Get<Player>(), slot);
      } else {
        m_bench->SetDisp(slot, false);
      }
    } else {
      m_bench->SetPanelObjectActive(slot, false, false);
    }
  }
  co_return;
}

// Switches the screen to another deck of the user. Clicks are off during the change, so no card
// can be pressed while its player is being replaced.
platform::Task FormationEditMenu::ChangeTeamData() {
  DragAndDrop::mClickable(false);
  // Done before the switch, while mNowShowing still tells which side's cards are on the pitch.
  ResetPanelPosition();
  const auto manager = TeamManager::GetInstance();
  manager->SwitchPlayerTeam();
  if (e_SelectRoleWindow) e_SelectRoleWindow->SetPlayers();
  co_await platform::NextFrame();
  manager->mNowShowing = manager->mPlayerTeam;
  const Ref<Team> team = manager->mPlayerTeam;
  if (!team) co_return;
  // Roles and positions are set before the field panel is filled, as InitFieldPanel waits for each
  // outfield player to finish positioning.
  team->DefineTheRole(team->SelectedFormationIndex());
  team->SetupPosition();
  co_await InitFieldPanel(team, true);
  co_await InitBenchPanel(team);
  // The reserve manager exists once the list has been opened; before that there is nothing to
  // refresh, and createReserveList will read the new team itself.
  if (m_reserve) {
    const auto list = GetSortList();
    m_reserve->SetSortList(list);
    m_reserve->SetMemberNum(getFilterCount(&list), mSortSetting.IsFiltering());
  }
  if (eTacticalList) eTacticalList->SetDeckInfo(manager->mEditTeam->m_OriginTeamData());
  DragAndDrop::mClickable(true);
  if (eTacticsSkillChangeEffect) {
    if (team->IsPlayingTacticsSkillEffect) {
      eTacticsSkillChangeEffect->PlayLoopAnimation();
    } else {
      eTacticsSkillChangeEffect->StopAllAnimation();
    }
  }
}

// Applies a formation chosen by the user to their own team, even if the other side is showing. An
// index outside the table, or one the team may not select, is ignored.
void FormationEditMenu::ChangeFormation(int _index, bool _anim) {
  const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam;
  if (!team || _index < 0 || _index >= Formation::kCount || !team->mSelectableFormatons[_index]) return;
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  // Compared before mFormationID changes below. Once set, the mark stays: going from formation 2
  // to 5 and back to 2 still counts as an edit.
  if (!edit->m_IsEditing) edit->m_IsEditing = _index != team->SelectedFormationIndex();
  // IDs start at 1 and indices at 0, so index 3 is stored as ID 4.
  team->mFormationID = _index + 1;
  team->DefineTheRole(_index);
  team->SetupPosition();
  SetFormation(_index, _anim);
}

// Sends all eleven cards to their places and blocks dragging and clicking until they arrive.
// OnMoveEnded undoes the block.
void FormationEditMenu::SetFormation(int _index, bool _anim) {
  if (_index < 0 || _index >= Formation::kCount || !m_field) return;
  m_isPanelMove = true;
  DragAndDrop::mDraggable(false);
  DragAndDrop::mClickable(false);
  const Ref<Formation> table = Formation::mInstance();
  if (table) {
    // The count starts again with each formation, so arrivals from an earlier move are not added
    // to this one.
    m_moveCompleted = -1;
    const auto on_end = Bind([this] { OnMoveEnded(); });
    // The goalkeeper goes to a fixed spot, and the ten outfield cards take theirs from the table.
    // Each gets the same callback, which makes the eleven arrivals OnMoveEnded waits for.
    m_field->SetPos({0, 0}, on_end, _anim, -1);
    for (int slot = 0; slot < 10; ++slot) m_field->SetPos(table->mFormations[_index][slot], on_end, _anim, slot);
  }
  const auto manager = TeamManager::GetInstance();
  // Field effects are applied for the user's team alone, and just while it is showing; passive
  // skills are applied to whichever team is on view.
  if (manager->mNowShowing == manager->mPlayerTeam) TeamManager::ApplyFieldEffect(m_game, manager->mPlayerTeam);
  manager->ApplyPassiveSkill(m_game, manager->mNowShowing);
}

void FormationEditMenu::OnMoveEnded() {
  // Ten arrivals bring the count from -1 to 9 and return here; the eleventh makes it 10 and goes
  // on. A change in the number of SetPos calls must be matched here, or the input stays blocked.
  if (++m_moveCompleted < 10) return;
  m_moveCompleted = -1;
  const auto manager = TeamManager::GetInstance();
  const bool own = manager->mNowShowing && manager->mNowShowing == manager->mPlayerTeam;
  // The opponent's cards can be looked at but not moved, so dragging returns for the user's team
  // alone.
  DragAndDrop::mDraggable(own);
  DragAndDrop::mClickable(true);
  if (const Ref<Team> team = manager->mNowShowing) {
    // Order matters: skills are applied first, then the total is worked out, and the cards show
    // the result.
    manager->ApplyPassiveSkill(m_game, team);
    team->UpdateTheTotal();
    if (m_field) m_field->UpdateParam(m_game, team);
    // With the flag down, onChangeTacticsSkillCallback plays nothing until the flag is set again.
    team->IsUpdatedTacticsSkill = false;
  }
  // In a match with a field effect the bench and reserve cards are refreshed too, not just the
  // eleven on the pitch.
  if (own && m_game && TeamManager::GetFieldEffectGroupId() > 0) {
    if (m_bench) m_bench->UpdateParam();
    if (m_reserve) m_reserve->UpdateParam();
  }
  m_isPanelMove = false;
  // Releases the lock that OnClickChangeOpposeBtn took for the switch.
  unlock();
}

void FormationEditMenu::ResetPanelPosition() {
  const auto manager = TeamManager::GetInstance();
  // The first test matters when there is no opponent: two null references would otherwise compare
  // as equal and count as the opponent's view.
  if (m_field) m_field->ResetPanelPosition(manager->mNowShowing && manager->mNowShowing == manager->mOpposingTeam);
}

void FormationEditMenu::UpdatePlayerBoost() {
  if (m_field) m_field->UpdateBoost(m_game, TeamManager::GetInstance()->mNowShowing);
}

void FormationEditMenu::UpdatePlayerParam() {
  if (m_field) m_field->UpdateParam(m_game, TeamManager::GetInstance()->mNowShowing);
}

void FormationEditMenu::UpdateBonusParam() {
  if (m_field) m_field->UpdateBonusParam();
}

// Keeps the reserve list in step when two players change places. A position ID from
// INDEX_START_RESERVER upwards marks a reserve. If just _next is one, _pre takes its entry; if
// _pre is one, _next takes that entry, also when both are reserves. With neither in the reserves
// the list stays as it is.
void FormationEditMenu::ChangeReserveListMember(const Ref<Player>& _pre, const Ref<Player>& _next) {
  if (!_pre || !_next || !m_reserve) return;
  const bool pre_reserve = _pre->mPositionID >= TeamDefine::INDEX_START_RESERVER;
  const bool next_reserve = _next->mPositionID >= TeamDefine::INDEX_START_RESERVER;
  if (!pre_reserve && next_reserve) {
    if (const int index = m_reserve->GetPlayerIndex(_next); index >= 0) m_reserve->ChangePlayer(index, _pre);
  } else if (pre_reserve) {
    if (const int index = m_reserve->GetPlayerIndex(_pre); index >= 0) m_reserve->ChangePlayer(index, _next);
  }
}

// Moves a player from the reserve list to the bench. Players who are not reserves, or not in the
// list, are ignored.
void FormationEditMenu::AddBenchListMember(const Ref<Player>& _add) {
  if (!_add || _add->mPositionID < TeamDefine::INDEX_START_RESERVER || !m_reserve || !m_bench) return;
  if (m_reserve->GetPlayerIndex(_add) < 0) return;
  // The bench count serves as the slot index: with 3 players there, the new one goes to slot 3,
  // the fourth place.
  const int slot = m_bench->GetBenchNum();
  m_bench->SetPanelObjectActive(slot, true, static_cast<bool>(m_game));
  m_bench->SetPlayer(_add, slot);
  m_reserve->MovePlayer(_add);
}

// Builds the reserve list once and wires its buttons. The early return keeps a second call from
// adding the same click handlers again, which would make one press run them twice.
void FormationEditMenu::createReserveList() {
  if (m_ReserveList) return;
  // A list already in the scene is taken over first; otherwise one is created under
  // eReserveParent.
  Ref<Node> list = platform::World::Find("Formation/FormationMenu/Canvas/Board/ReserveList(Clone)");
  if (!list) list = platform::Instantiate(kReserveTemplate, eReserveParent);
  if (!list) return;
  // Gives the node the name that the search above looks for, whichever way it was obtained.
  list->name = "ReserveList(Clone)";
  m_ReserveList = eReserveList = list;
  if (const Ref<Node> menu = list->Find("Reserve_Group/Window/Menu_Btn")) {
    e_ReserveSubMenuBtn = menu->Get<LockButton>();
    if (const auto button = menu->Get<platform::Button>()) button->on_click.Add(Bind([this] { OnClickSubMenu(); }));
  }
  if (const Ref<Node> sort = list->Find("Reserve_Group/Window/Sort_Btn"))
    if (const auto button = sort->Get<platform::Button>()) button->on_click.Add(Bind([this] { OnClickSortBtn(); }));
  if (const Ref<Node> back = list->Find("Reserve_Group/Window/Reserve_Btn"))
    if (const auto button = back->Get<platform::Button>())
      button->on_click.Add(Bind([this] { OnClickStartMemberBtn(); }));
  // Inactive children are searched as well, since the manager may sit on a node that is switched
  // off. It must be found before InitReservePanel, which does nothing without it.
  m_reserve = list->GetInChildren<ReserveManager>(platform::Include::Inactive);
  list->SetActive(true);
  list->SetLocalPosition({0, 0, 0});
  list->SetAnchoredPosition({0, 0});
  if (m_reserve) m_reserve->UpdateSortFiltering(mSortSetting.IsFiltering());
  InitReservePanel(TeamManager::GetInstance()->mNowShowing);
}

std::vector<Ref<Node>> FormationEditMenu::GetSortList() const {
  // Sort takes the settings by non-const reference, so the cast lets this const method pass its
  // member.
  return TeamManager::GetInstance()->Sort(const_cast<PlayerSort::SettingData&>(mSortSetting), true);
}

// The eleven and the bench are counted from the team whose reserves the list holds, not from the bench's panels,
// which stay empty while the bench is not on the screen; a footballer whom the list holds too counts once.
int FormationEditMenu::getFilterCount(const std::vector<Ref<Node>>* list) const {
  // A set of owned IDs drops repeats. With 11 on the pitch, 5 on the bench and 20 in the list, 2
  // of them already counted, the result is 34 and not 36.
  std::set<int64_t> footballers;
  if (const Ref<Team> team = TeamManager::GetInstance()->mPlayerTeam)
    for (const auto& players : {team->PlayersOnThePitch(), team->SubstitutePlayers()})
      for (const Ref<Player>& player : players) footballers.insert(player->m_OwnedFootballerID);
  // A null list is allowed and leaves the count at the pitch and bench players.
  if (list)
    for (const Ref<Node>& object : *list)
      if (const Ref<Player> player = object ? object->Get<Player>() : nullptr)
        footballers.insert(player->m_OwnedFootballerID);
  return static_cast<int>(footballers.size());
}

// Refills the reserve list. The team passed in just decides whether there is anything to show; the
// players come from GetSortList.
void FormationEditMenu::InitReservePanel(const Ref<Team>& team) {
  if (!m_reserve) return;
  // A starting number that stands if there is no team; the real count replaces it once the list is
  // filled.
  m_reserve->SetMemberNum(TeamDefine::PITCH_PLAYER_NUM, mSortSetting.IsFiltering());
  if (!team) {
    if (eReserveList) eReserveList->SetActive(false);
    return;
  }
  // Emptied before the fill, so that cards from an earlier call do not stay beside the new ones.
  m_reserve->ResetList();
  const auto list = GetSortList();
  {
    const FormationTag tag;
    for (const Ref<Node>& object : list)
      if (HasFootballerTag(object)) m_reserve->SetPlayer(object->Get<Player>());
  }
  // Runs after the last card has been added, so that it judges the finished list.
  m_reserve->CheckEmpty();
  m_reserve->SetMemberNum(getFilterCount(&list), mSortSetting.IsFiltering());
  // The drag panel gets the manager here, because the list did not exist when the screen was laid
  // out.
  if (eDragObj) eDragObj->eReserveManager = m_reserve;
}

}  // namespace FormationMenu
