/*
 * Moves a dropped player from the reserves to the club house and keeps the drop target's arrow and
 * lock in step with the space left. Init arms a request that the next OnEnable spends on asking
 * the server for the stock count, and the reply decides whether drops are accepted. A drop is
 * checked against the saved decks, then sent; the successful reply updates the owned players, the
 * teams and the reserve list, starts the animation and asks for the count again.
 */
#include "formation/club_house_panel.h"

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "formation/drag_panel.h"
#include "formation/panel_managers.h"
#include "formation/player_panel.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "model/team_manager.h"
#include "platform/scene/world.h"
#include "squad/requests/squad_messages.h"
#include "ui/controls/drag_and_drop.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

REGISTER_COMPONENT(ClubHousePanel);

namespace {

void Notice(const std::string& text) {
  DialogManager::GetInstance()->CallAppliDialogBase(
      text, BaseDialog::ButtonType::Ok, [](const Ref<Dialog>&, int) {}, true, {}, false, platform::TextAlign::Top);
}

}  // namespace

void ClubHousePanel::OnEnable() {
  if (!m_isRequestInit) return;
  m_isRequestInit = false;
  ChangePanel();
}

void ClubHousePanel::ChangePanel() {
  Network::StockQuery query;
  // One row is enough, because only the total count in the reply is used.
  query.limit = 1;
  query.offset = 0;
  Network::Send<Network::MessageGetUserFootballerStocks>(Bind(&ClubHousePanel::onStocks), query);
}

bool ClubHousePanel::onStocks(Network::Message& message) {
  // An empty stock is reported as a failed search, so this status counts as a total of 0. Other
  // failures return false and leave the arrow and lock as they were.
  const bool not_found = message.mStatusCode == Network::StatusCode::FILTER_RESULT_NOT_FOUND;
  if (!message.mIsSuccess && !not_found) return false;
  const auto stocks = message.As<Network::MessageGetUserFootballerStocks>();
  InnerChangePanel(not_found || !stocks ? 0 : stocks->mTotalCount);
  return true;
}

void ClubHousePanel::InnerChangePanel(int total) {
  // With a maximum of 100, a total of 99 still accepts a drop and 100 does not.
  m_actionEnable = total < GameConstantDataManager::Get("MAX_FOOTBALLER_STOCK")->intValue;
  if (eArrow) eArrow->SetActive(m_actionEnable);
  if (eLock) eLock->mLocked(!m_actionEnable);
}

// Gathers the name of each normal and arena deck that holds the player, so that one notice lists
// them all. Deck numbers start at 1 and both ranges include their last number. A null player is
// refused without a notice.
bool ClubHousePanel::IsCanMove(const Ref<Player>& player) {
  if (!player) return false;
  if (player->IsHelper()) {
    Notice(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_10"));
    return false;
  }
  std::string names;
  const auto collect = [&](int deck_num) {
    const auto deck = GameStateManager::GetTeamData(deck_num);
    if (deck && deck->IsPlayerInTeam(player->m_OwnedFootballerID))
      names += Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_09"), deck->deck_name);
  };
  for (int deck = 1; deck <= GameConstantDataManager::Get("MAX_DECK_NUM")->intValue; ++deck) collect(deck);
  for (int deck = TeamDefine::MIN_ARENA_DECK_NUM; deck <= TeamDefine::MAX_ARENA_DECK_NUM; ++deck) collect(deck);
  if (names.empty()) return true;
  Notice(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_08"), names));
  return false;
}

bool ClubHousePanel::ErrorMessage(Network::StatusCode status) {
  if (status != Network::StatusCode::CANNOT_SEND_STOCK_ON_DECK) return false;
  Notice(Utility::StringFormat(TextDataManager::Change("MSG_FORMATION_D_DECKCHECK_03"), "", "", "", "", ""));
  return true;
}

void ClubHousePanel::IconAction(const Ref<PlayerPanelBase>& panel, const Ref<DragBase>&) {
  // IsCanMove comes last because it may open a notice; a drop on a full or inactive panel is
  // refused without one.
  if (m_actionEnable && node()->active() && panel && IsCanMove(panel->GetBase()->mPlayer)) {
    // Kept until the reply, which needs the panel's node for the reserve list and the animation.
    m_sending = panel->GetBase();
    // Owned ids travel as 32-bit numbers.
    Network::Send<Network::MessageSendUserFootballerStocks>(
        Bind(&ClubHousePanel::onSent), std::vector<int>{static_cast<int>(m_sending->mPlayer->m_OwnedFootballerID)});
    return;
  }
  CallAfterAction(true);
}

bool ClubHousePanel::onSent(Network::Message& message) {
  if (!message.mIsSuccess) {
    CallAfterAction(true);
    return ErrorMessage(message.mStatusCode);
  }
  const auto sent = message.As<Network::MessageSendUserFootballerStocks>();
  OwnedFootballerMap owned;
  for (const auto& footballer : sent->mUserFootballers) owned[footballer->id] = footballer;
  GameStateManager::mOwnedFootballerData.UpdateData(owned);
  if (!sent->mUserTeams.empty()) GameStateManager::UpdateTeamData(sent->mUserTeams);
  const auto edit = TeamManager::GetInstance()->mEditTeam;
  edit->SetReserve(false, true);
  TeamManager::GetInstance()->RemovePlayerReserves(edit->mReserves, true);
  if (const auto reserves = platform::World::Find<ReserveManager>(); reserves && m_sending)
    reserves->DeletePlayer(m_sending->node());
  StartTask(
      ObjAnim(m_sending ? m_sending->node() : nullptr, DragAndDrop::mPanel ? DragAndDrop::mPanel->node() : nullptr));
  ChangePanel();
  CallAfterAction(false);
  m_sending = nullptr;
  return true;
}
