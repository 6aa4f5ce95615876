/*
 * Runs the three groups of footballer cards on the formation screen: the pitch, the bench and the
 * scrolling reserve list. The pitch and bench managers look their cards up once on waking and then
 * pass players and refreshes to them by index. The reserves go through a scroll control, which has
 * a limit on panels and can list more players than that. Giving a card a player and refreshing its
 * numbers are separate steps, and on the pitch the caller must ask for the second. Team state
 * comes from TeamManager, the owned footballers and the club level from GameStateManager.
 */
#include "formation/panel_managers.h"

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "formation/player_panel.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "ui/controls/scroll_player_grid_view_control.h"

REGISTER_COMPONENT(FieldPlayerManager);
REGISTER_COMPONENT(ChangeLineController);
REGISTER_COMPONENT(BenchManager);
REGISTER_COMPONENT(ReserveManager);

// The pitch

void FieldPlayerManager::OnWake() {
  // The cards are looked up once, so a call that needs them has to come after OnWake. The loop
  // stops at the shorter list: with 8 nodes, slots 8 and 9 stay null and later calls skip them.
  for (size_t i = 0; i < m_fieldPlayer.size() && i < ePlayer.size(); ++i)
    m_fieldPlayer[i] = ePlayer[i] ? ePlayer[i]->Get<PlayerPanel>() : nullptr;
  m_goalKeeper = eGoalKeeper ? eGoalKeeper->Get<PlayerPanel>() : nullptr;
  // In the order of Team::TeamRole.
  m_rolePanelRectTransforms = {e_CaptainIcon,        e_PKIcon,           e_RightCornerKickIcon,
                               e_LeftCornerKickIcon, e_LongFreeKickIcon, e_ShortFreeKickIcon};
}

void FieldPlayerManager::OnStart() {
  // Without animation, and it overrides a place given to the keeper before this point.
  if (m_goalKeeper) m_goalKeeper->SetPos(eGoalKeeperOffset, false);
}

// An index out of range gives null just as an unfilled slot does, so callers need a single null
// test.
Ref<PlayerPanel> FieldPlayerManager::Panel(int index) const {
  if (index == -1) return m_goalKeeper;
  return index >= 0 && index < 10 ? m_fieldPlayer[index] : nullptr;
}

void FieldPlayerManager::SetPos(Vec2 _move, std::function<void()> _end, bool _anim, int _index) {
  const Ref<PlayerPanel> panel = Panel(_index);
  if (_index < -1 || _index > 9) return;
  if (!panel) return;
  // A missing card returns before this line, and then _end is neither stored nor called. The
  // callback is handed over ahead of the move, so it is in place even if the move ends at once.
  panel->SetMoveEndCallback(std::move(_end));
  // Field slots come in formation units and are mirrored in x: with a scale of 20 and a zero
  // offset, (3, 5) becomes (-60, 100). The keeper's point is neither scaled nor mirrored, so his
  // caller passes card units with x already turned.
  const Vec2 target = _index == -1 ? _move + eGoalKeeperOffset
                                   : Vec2(-_move.x * ePositionScale, _move.y * ePositionScale) + eGoalKeeperOffset;
  panel->SetPos(target, _anim);
}

void FieldPlayerManager::ResetPanelPosition(bool _opponent) {
  mIsOpponentPos = _opponent;
  const Vec2 spot = _opponent ? eOpponentOffset : eOwnedOffset;
  SetPos({-spot.x, spot.y}, nullptr, false, -1);
  // Dividing by the scale cancels the multiplication in SetPos, so the field cards land where the
  // keeper does: a spot of (40, 60) ends as (-40, 60) plus the offset for both.
  for (int i = 0; i < 10; ++i) SetPos(spot / ePositionScale, nullptr, false, i);
  const auto manager = TeamManager::GetInstance();
  // The null test keeps two unset teams from counting as a match.
  if (manager->mNowShowing && manager->mNowShowing == manager->mPlayerTeam)
    TeamManager::ApplyFieldEffectToPlayers(manager->mPlayerTeam, nullptr, 0);
}

// Unlike the bench, this does not call UpdateParam on the card; the numbers follow when the
// manager's own UpdateParam has applied the passive skills.
void FieldPlayerManager::SetPlayer(const Ref<Player>& player, int _index) {
  const Ref<PlayerPanel> panel = _index >= -1 && _index <= 9 ? Panel(_index) : nullptr;
  if (!panel) return;
  panel->ResetImage();
  panel->SetPlayer(player, PlayerPanelBase::Category::Invalid, true);
}

void FieldPlayerManager::UpdateBoost(const Ref<TheGame>& game, const Ref<Team>& team) {
  TeamManager::GetInstance()->ApplyPassiveSkill(game, team);
}

void FieldPlayerManager::UpdateParam(const Ref<TheGame>& game, const Ref<Team>& team) {
  // Before the cards are read, so that whatever the skills change on the players is in the numbers
  // shown.
  UpdateBoost(game, team);
  for (const Ref<PlayerPanel>& panel : m_fieldPlayer)
    if (panel) panel->UpdateParam();
  if (m_goalKeeper) m_goalKeeper->UpdateParam();
}

void FieldPlayerManager::UpdateBonusParam() {
  for (const Ref<PlayerPanel>& panel : m_fieldPlayer)
    if (panel) panel->UpdateBonusParam();
  if (m_goalKeeper) m_goalKeeper->UpdateBonusParam();
}

void FieldPlayerManager::ResetPanel() {
  for (const Ref<PlayerPanel>& panel : m_fieldPlayer)
    if (panel) panel->Reset();
  if (m_goalKeeper) m_goalKeeper->Reset();
}

// Switches the icons themselves, while updateRoleTextPosition switches their parents, so neither
// undoes the other.
void FieldPlayerManager::SetShowRoleText(bool show) {
  for (const Ref<Node>& icon : m_rolePanelRectTransforms)
    if (icon) icon->SetActive(show);
}

void FieldPlayerManager::SetHeaderStaminaEnable(bool enable) {
  for (int i = -1; i < 10; ++i) {
    if (const auto panel = Panel(i); panel && panel->eHeaderStamina) panel->eHeaderStamina->SetActive(enable);
  }
}

// Repeated in the late step so that the icons keep up with cards that are still moving.
void FieldPlayerManager::OnLateStep() { updateRoleTextPosition(); }

void FieldPlayerManager::updateRoleTextPosition() {
  // A late step may run when there is no manager, so its presence is tested before it is fetched.
  const Ref<Team> team = TeamManager::IsExistInstance() ? TeamManager::GetInstance()->mNowShowing : nullptr;
  if (!team) return;
  for (int role = 0; role < TeamDefine::MAX_TEAM_ROLE; ++role) {
    const Ref<Node> icon = m_rolePanelRectTransforms[role];
    if (!icon || !icon->parent()) continue;
    const Ref<Node> holder = icon->parent();
    const int position = team->mRolePositions[role];
    const Ref<PlayerPanel> panel = position == TeamDefine::ROLE_GK_POSITION_ID ? m_goalKeeper : Panel(position);
    // ROLE_NONE is tested by itself, so a role that nobody holds hides its icon whatever Panel
    // gives for that number.
    if (position == TeamDefine::ROLE_NONE || !panel) {
      holder->SetActive(false);
      continue;
    }
    // The icon's turn among the roles held at the same position, counted from 1. If one footballer
    // has roles 0, 2 and 5, their icons get 1, 2 and 3 and stand at y -45, -28 and -11 instead of
    // covering each other.
    int k = 1;
    for (int before = 0; before < role; ++before)
      if (team->mRolePositions[before] == position) ++k;
    holder->SetActive(true);
    // The parent moves to the card; the icon holds only its offset inside the parent.
    holder->SetPosition(panel->node()->Position());
    const float z = k == 1 ? 0 : icon->local_position().z;
    icon->SetLocalPosition(
        {ROLE_ICON_BASE_POSITION.x,
         ROLE_ICON_BASE_POSITION.y + static_cast<float>((k - 1) % ROLE_ICON_ROWS) * ROLE_ICON_HEIGHT_DIFF, z});
  }
}

// The bench

void BenchManager::OnWake() {
  for (size_t i = 0; i < m_bench.size() && i < ePlayer.size(); ++i)
    m_bench[i] = ePlayer[i] ? ePlayer[i]->Get<PlayerPanel>() : nullptr;
  // Taken before SetDisp can dim the frame; SetDisp(true) paints this colour back.
  if (eFrameImage) m_baseColor = eFrameImage->color;
}

void BenchManager::OnEnable() {
  // Undoes SetInactive, which hides the bench object only until this component is next enabled.
  if (eBenchObject) eBenchObject->SetActive(true);
}

Ref<PlayerPanel> BenchManager::Panel(int index) const { return index >= 0 && index < 7 ? m_bench[index] : nullptr; }

void BenchManager::SetPlayer(const Ref<Player>& player, int index) {
  const Ref<PlayerPanel> panel = Panel(index);
  if (!panel) return;
  // The old face goes first, so it cannot stand on the card while the new one is being drawn.
  panel->ResetImage();
  panel->SetPlayer(player, PlayerPanelBase::Category::Invalid, true);
  panel->UpdateParam();
}

void BenchManager::SetDisp(bool on) {
  for (const Ref<Node>& place : ePlayer)
    if (place) place->SetActive(on);
  if (eFrameImage) eFrameImage->color = on ? m_baseColor : eOffColor;
}

void BenchManager::SetDisp(int index, bool enable) {
  if (index >= 0 && index < static_cast<int>(ePlayer.size()) && ePlayer[index]) ePlayer[index]->SetActive(enable);
}

void BenchManager::SetPanelObjectActive(int index, bool active, bool dispgauge) {
  if (const auto panel = Panel(index)) panel->SetPanelObjectActive(active, dispgauge);
}

int BenchManager::GetBenchNum() const {
  int count = 0;
  // Cards without a player and cards hidden by SetDisp are left out: five players with one of them
  // hidden give 4.
  for (const Ref<PlayerPanel>& panel : m_bench)
    if (panel && panel->mPlayer && panel->node()->active()) ++count;
  return count;
}

void BenchManager::ResetPanel() {
  for (const Ref<PlayerPanel>& panel : m_bench)
    if (panel) panel->Reset();
}

void BenchManager::UpdateParam() {
  for (const Ref<PlayerPanel>& panel : m_bench)
    if (panel) panel->UpdateParam();
}

void BenchManager::SetHeaderStaminaEnable(bool enable) {
  for (const Ref<PlayerPanel>& panel : m_bench)
    if (panel && panel->mPlayer && panel->eHeaderStamina) panel->eHeaderStamina->SetActive(enable);
}

void BenchManager::SetInactive() {
  if (eBenchObject) eBenchObject->SetActive(false);
}

// The reserves

int ReserveManager::PlayerCount() const { return eScroll ? eScroll->mLength() : 0; }

int ReserveManager::GetPlayerIndex(const Ref<Player>& player) const {
  return eScroll ? eScroll->GetPlayerIndex(player) : -1;
}

void ReserveManager::ChangePlayer(int index, const Ref<Player>& player) {
  // If the scroll control turns the change down, the display stays as it is.
  if (!eScroll || !eScroll->ChangePlayer(index, player)) return;
  eScroll->UpdateDisplay();
  ScrollUpdate();
}

void ReserveManager::ResetList() {
  if (eScroll) eScroll->Reset();
}

void ReserveManager::SetPlayer(const Ref<Player>& player) {
  if (!eScroll || !player) return;
  // Past the panel limit the footballer joins the list without a panel of his own; up to it he
  // gets a copy of the template.
  if (eScroll->IsPanelLimitOver()) return eScroll->AddPlayer(player);
  const Ref<Node> object = ePlayerPanel ? ePlayerPanel->Clone(eScroll->eContentPanel) : nullptr;
  const auto panel = object ? object->Get<PlayerPanel>() : nullptr;
  if (!panel) return;
  // The template may be inactive, so the copy is switched on before it is filled.
  object->SetActive(true);
  panel->ResetImage();
  panel->SetPlayer(player, PlayerPanelBase::Category::Reserve, true);
  panel->UpdateParam();
  eScroll->AddPanel(panel);
}

void ReserveManager::SetSortList(const std::vector<Ref<Node>>& objects) {
  // Stays true when the list is built out of sight; OnEnable then makes the refresh that is
  // skipped below.
  m_sortChange = true;
  ResetList();
  // Nodes without a Player are passed over, and the rest are added in the order given.
  for (const Ref<Node>& object : objects)
    if (const auto player = object ? object->Get<Player>() : nullptr) SetPlayer(player);
  checkEmptyMsg();
  if (node()->IsActiveInTree()) {
    ScrollUpdate();
    m_sortChange = false;
  }
}

void ReserveManager::OnWake() {
  // A panel that scrolls onto another footballer keeps the club house's study-abroad lock.
  if (eScroll) {
    // PlayerPanel::SetPlayer hides the mask of a footballer who is studying abroad, so in
    // club-house mode it has to be put back after a binding.
    eScroll->mOnBind = Bind([this](const Ref<PlayerPanelBase>& panel) {
      const auto player_panel = panel.As<PlayerPanel>();
      if (m_isClubHouse && player_panel && player_panel->mPlayer &&
          TeamManager::IsStudyingAbroad(player_panel->mPlayer))
        player_panel->UpdateMask(true);
    });
  }
}

void ReserveManager::OnEnable() {
  if (m_sortChange) ScrollUpdate();
}

void ReserveManager::ScrollUpdate() {
  if (!eScroll) return;
  // Goes over panel places, not footballers: with 200 in the list and a limit of 30, at most 30
  // cards are refreshed.
  for (int place = 0; place < eScroll->eLimitCount; ++place) {
    if (const auto panel = eScroll->GetPlayerPanel(place).As<PlayerPanel>()) panel->UpdateParam();
  }
}

void ReserveManager::checkEmptyMsg() {
  if (!e_EmptyText) return;
  const auto& owned = GameStateManager::mOwnedFootballerData.mValue();
  const int footballers = static_cast<int>(owned.size());
  // A user with no more footballers than the pitch takes has no reserves to expect, so an empty
  // list gets no message then.
  e_EmptyText->node()->SetActive(footballers > TeamDefine::PITCH_PLAYER_NUM && PlayerCount() == 0);
}

void ReserveManager::SetMemberNum(int count, bool is_filtering) {
  // Stored even when there is no text, because DeletePlayer counts down from these values and
  // passes them back in here.
  m_count = count;
  m_is_filtering = is_filtering;
  if (!eMemberNumText) return;
  // While filtering, the second number is how many are owned; otherwise it is the club level's
  // limit, or 0 if the user or the level is not found. A filtered count of 12 among 40 owned is
  // written with 12 and 40, whatever the limit.
  int total = static_cast<int>(GameStateManager::mOwnedFootballerData.mValue().size());
  if (!is_filtering) {
    const auto& user = GameStateManager::mUserData.mValue();
    const auto level = user ? ClubLevelDataManager::Get(user->level) : nullptr;
    total = level ? level->footballer_cnt_max : 0;
  }
  eMemberNumText->SetText(Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PLAYERNUMBER"), count, total));
  eMemberNumText->color = is_filtering ? Color(1, 0.77f, 0.24f, 1) : Color::White();
}

void ReserveManager::DeletePlayer(const Ref<Node>& panel) {
  --m_count;
  if (eScroll && panel) eScroll->DeletePanel(panel->Get<PlayerPanelBase>());
  // After the panel has gone, so that the list length it reads is the new one.
  checkEmptyMsg();
  SetMemberNum(m_count, m_is_filtering);
}

// Takes him off the list but, unlike DeletePlayer, leaves the count and its text alone.
void ReserveManager::MovePlayer(const Ref<Player>& player) {
  if (!player || !eScroll) return;
  eScroll->DeletePlayer(player);
  checkEmptyMsg();
}

void ReserveManager::ResetScrollPosition() {
  if (eScroll) eScroll->ResetPosition();
}

void ReserveManager::UpdateSortFiltering(bool is_filtering) {
  if (e_SortFilteringObj) e_SortFilteringObj->SetActive(is_filtering);
}

void ReserveManager::UpdateMaskAll(bool isClubhouse) {
  // Set ahead of the scroll test, because the mOnBind handler reads it for cards bound later.
  m_isClubHouse = isClubhouse;
  if (!eScroll) return;
  for (int place = 0; place < eScroll->eLimitCount; ++place) {
    const auto panel = eScroll->GetPlayerPanel(place).As<PlayerPanel>();
    // Only for those studying abroad: UpdateMask rewrites the label, which would spoil the trade
    // mask of another card.
    if (panel && panel->mPlayer && TeamManager::IsStudyingAbroad(panel->mPlayer)) panel->UpdateMask(isClubhouse);
  }
}

void ReserveManager::OnDestroy() {
  eMemberNumText = nullptr;
  e_EmptyText = nullptr;
  eLockerRoomBtn = nullptr;
}
