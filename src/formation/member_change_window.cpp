/*
 * Shows the footballer being moved and, over a possible partner, a comparison of the two.
 * OpenBaseWindow fills the first half with the moved footballer; OpendNextWindow reads him back
 * from it, fills the second half with both and moves the first out of the frame. CloseNextWindow
 * swaps the halves back, and CloseWindow hides both. The first half therefore has to be filled
 * before a comparison can open.
 */
#include "formation/member_change_window.h"

#include "core/game_common_manager.h"
#include "core/utility.h"
#include "formation/panel_managers.h"
#include "masterdata/text_data.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/player_parameter.h"
#include "model/team.h"
#include "platform/scene/task.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "squad/status_widgets.h"
#include "ui/controls/profile_info.h"

REGISTER_COMPONENT(ChangeMemberParam);
REGISTER_COMPONENT(ChangeTargetMemberParam);
REGISTER_COMPONENT(MemberChangeWindow);

namespace {

// No footballer counts as a field player.
bool IsKeeper(const Ref<Player>& player) { return player && static_cast<bool>(player.As<GoalKeeper>()); }

}  // namespace

// A half

void ChangeMemberParam::OnWake() { m_statusSet = node()->Get<StatusSet>(); }

bool ChangeMemberParam::StartEnd() const { return eParamLabel && eParamLabel->StartEnd(); }

void ChangeMemberParam::SetPlayerParams(const Ref<Player>& player, const Ref<Player>& compared, bool is_role_panel) {
  // Stored before the check for null, so a call without a footballer also clears the one that
  // mPlayer reports.
  m_player = player;
  m_compare_player = compared;
  if (!player) return;
  PlayerParameter::GetPlayerParameters(player, false);
  // The compared footballer's kind decides the rows; a keeper against a field player shows his own figures in the
  // field player's rows.
  const bool keeper = IsKeeper(compared ? compared : player);
  // Numbers the rows across both loops: if the status views take rows 0 to 5, the skills start at
  // row 6. Without the reset a second call would go on behind the old rows.
  m_id = 0;
  if (eLabel) eLabel->SetView(keeper);
  // The first background belongs to the field player's rows, the second to the keeper's; either
  // may be missing.
  if (eBG.size() > 0) SetShown(eBG[0], !keeper);
  if (eBG.size() > 1) SetShown(eBG[1], keeper);
  if (eParamLabel && eParamLabel->eParam) eParamLabel->eParam->SetView(keeper);
  if (keeper)
    setupGoalKeeper(is_role_panel);
  else
    setupFieldPlayer(player, is_role_panel);

  if (mName) mName->SetText(ProfileInfo::ShownName(*player));
  if (mRare)
    mRare->SetText(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_T_PARAM_33"), player->mRarityCount));
  // The label is hidden when no image could be set for the rarity.
  if (eSpeciality)
    eSpeciality->node()->SetActive(GameCommonManager::SetRarityShortImage(eSpeciality->node(), player->mRarityType));
  // Only categories 1 to 4 are passed on; with another value the old image stays.
  if (ePosition && player->mPositionCategory >= 1 && player->mPositionCategory <= 4)
    GameCommonManager::SetPositionImage(ePosition->node(), player->mPositionCategory);
  if (!eParamLabel) return;
  // Skills come after the status rows and are set up without a compared footballer.
  for (const auto label : StatusSet::mSkillList()) eParamLabel->SetUp(m_id++, player, label, nullptr, false);
}

void ChangeMemberParam::setupRows(const Ref<Player>& player, bool keeper, bool is_role_panel) {
  if (!eParamLabel || !m_statusSet) return;
  const auto& views = keeper ? m_statusSet->mKeeperList() : m_statusSet->mFiledList();
  for (const auto view : views)
    eParamLabel->SetUp(m_id++, player, PlayerParameterDefine::GetLabelType(view), m_compare_player, is_role_panel);
}

void ChangeMemberParam::setupFieldPlayer(const Ref<Player>& player, bool is_role_panel) {
  setupRows(player, false, is_role_panel);
}

// Takes the footballer from m_player, so SetPlayerParams has to store him first.
void ChangeMemberParam::setupGoalKeeper(bool is_role_panel) { setupRows(m_player, true, is_role_panel); }

void ChangeTargetMemberParam::OnWake() {
  ChangeMemberParam::OnWake();
  if (eNextPlayer) m_baseParam = eNextPlayer->Get<ChangeMemberParam>();
}

// Splits the comparison: mNextPlayer shows the target measured against the moved footballer, and
// this component shows the moved one alone. He comes from the half under eNextPlayer, not from the
// second argument, which is ignored.
void ChangeTargetMemberParam::SetPlayerParams(const Ref<Player>& target, const Ref<Player>&, bool is_role_panel) {
  const Ref<Player> dragged = m_baseParam ? m_baseParam->mPlayer() : nullptr;
  if (mNextPlayer) mNextPlayer->SetPlayerParams(target, dragged, is_role_panel);
  ChangeMemberParam::SetPlayerParams(dragged, nullptr, false);
}

// The window

void MemberChangeWindow::OnWake() {
  if (eOldPlayerWindow) m_oldPlayer = eOldPlayerWindow->Get<ChangeMemberParam>();
  if (eNextPlayerWindow) m_nextPlayer = eNextPlayerWindow->Get<ChangeTargetMemberParam>();
  // The resting place, taken before UpdatePos shifts the window.
  m_offset = node()->local_position();
  // Built visible, so that the rows are made; hidden once they are.
  StartTask([](Ref<MemberChangeWindow> self) -> platform::Task {
    // The window comes in as a parameter, which the coroutine keeps; captures of this temporary
    // lambda would be gone once it is suspended. If the window itself goes away, the wait ends and
    // nothing is closed.
    co_await platform::Until([self] {
      return !self || ((!self->m_oldPlayer || self->m_oldPlayer->StartEnd()) &&
                       (!self->m_nextPlayer || self->m_nextPlayer->StartEnd()));
    });
    if (self) self->CloseWindow();
  }(Ref<MemberChangeWindow>(this)));
}

void MemberChangeWindow::moveOut(const Ref<Node>& half) const {
  if (half) half->SetLocalPosition(m_frameOutOffset);
}

void MemberChangeWindow::OpenBaseWindow(const Ref<Player>& player) {
  if (eOldPlayerWindow) {
    eOldPlayerWindow->SetActive(true);
    if (m_oldPlayer) m_oldPlayer->SetPlayerParams(player, nullptr, false);
    eOldPlayerWindow->SetLocalPosition({0, 0, 0});
  }
  if (eNextPlayerWindow) {
    // A new move starts without a comparison, so a second half left from the last one is hidden
    // and put out of the frame.
    eNextPlayerWindow->SetActive(false);
    moveOut(eNextPlayerWindow);
  }
}

void MemberChangeWindow::OpendNextWindow(const Ref<Player>& target, bool is_role_panel) {
  if (!eOldPlayerWindow || !eNextPlayerWindow || !target) return;
  const Ref<Player> dragged = m_oldPlayer ? m_oldPlayer->mPlayer() : nullptr;
  if (!dragged) return;
  // A keeper and a field player are compared only on the role panel; elsewhere the window stays as
  // it is.
  if (IsKeeper(dragged) != IsKeeper(target) && !is_role_panel) return;
  if (!eNextPlayerWindow->active()) eNextPlayerWindow->SetActive(true);
  eNextPlayerWindow->SetLocalPosition(m_nextWindowOffset);
  if (m_nextPlayer) m_nextPlayer->SetPlayerParams(target, nullptr, is_role_panel);
  // Moved, not deactivated: the first half keeps its footballer, and CloseNextWindow only has to
  // put it back.
  moveOut(eOldPlayerWindow);
}

void MemberChangeWindow::CloseNextWindow() {
  if (!eNextPlayerWindow || !eNextPlayerWindow->active()) return;
  // The second half stays active out of the frame, so the next target only needs new figures and a
  // move back.
  moveOut(eNextPlayerWindow);
  if (eOldPlayerWindow) eOldPlayerWindow->SetLocalPosition({0, 0, 0});
}

void MemberChangeWindow::CloseWindow() {
  SetShown(eOldPlayerWindow, false);
  SetShown(eNextPlayerWindow, false);
}

void MemberChangeWindow::UpdatePos(Vec2 finger) {
  const float line = eChangeLine ? eChangeLine->node()->Position().x : 0;
  // A finger left of the line takes eRightOffset, any other place eLeftOffset. Without eChangeLine
  // the line lies at 0.
  const float offset = finger.x < line ? eRightOffset : eLeftOffset;
  if (offset == m_WindowOffset) return;
  m_WindowOffset = offset;
  // Counted from the resting place, not from the current one, so repeated changes of side do not
  // add up.
  node()->SetLocalPosition({m_offset.x + offset, m_offset.y, m_offset.z});
}
