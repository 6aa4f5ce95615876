/*
 * Builds a recycling grid by cloning a template panel into its content until the grid reports its
 * limit, then adds the remaining footballers as bare entries. SetSortList does so in one go and
 * FillInTurn over several frames; both empty the grid first. Lookups and deletions are passed to
 * the grid, and do nothing or give an empty result when it is not set.
 */
#include "squad/player_panel_manager.h"

#include "model/player.h"
#include "ui/controls/player_panel_base.h"
#include "ui/controls/scroll_player_grid_view_control.h"

REGISTER_COMPONENT(PlayerPanelManager);

void PlayerPanelManager::SetSortList(const std::vector<Ref<Node>>& list) {
  ResetList();
  for (const Ref<Node>& object : list) {
    if (const Ref<Player> player = object ? object->Get<Player>() : nullptr) SetPlayer(player);
  }
}

Ref<PlayerPanelBase> PlayerPanelManager::MakePanel() const {
  if (!ePlayerPanel || !eScroll || !eScroll->eContentPanel) return nullptr;
  const Ref<Node> object = ePlayerPanel->Clone(eScroll->eContentPanel);
  // The clone is switched on whatever state the template is in.
  object->SetActive(true);
  return object->Get<PlayerPanelBase>();
}

// The list and both callbacks are taken by value, as the coroutine runs on after the caller's own
// objects may be gone.
Task PlayerPanelManager::FillInTurn(std::vector<Ref<Player>> list, BindPanel bind, ShowPanel show) {
  ResetList();
  if (list.empty() || !eScroll) co_return;
  std::vector<Ref<PlayerPanelBase>> made;
  for (const Ref<Player>& player : list) {
    if (eScroll->IsPanelLimitOver()) {
      eScroll->AddPlayer(player);
      continue;
    }
    const Ref<PlayerPanelBase> panel = MakePanel();
    if (!panel) continue;
    // Hidden until its turn in the second loop, so the grid has all its entries before the first
    // panel shows.
    panel->node()->SetActive(false);
    if (!bind(panel, player)) continue;
    eScroll->AddPanel(panel);
    made.push_back(panel);
  }
  for (const Ref<PlayerPanelBase>& panel : made) {
    // Tested again, because frames pass between the panels and a later one may be gone by its
    // turn.
    if (!panel) continue;
    panel->node()->SetActive(true);
    show(panel);
    // Spreads the work of filling: 30 panels take 30 frames, and the task ends only after the
    // last.
    co_await platform::NextFrame();
  }
}

void PlayerPanelManager::SetPlayer(const Ref<Player>& player) {
  if (!eScroll || !player) return;
  if (eScroll->IsPanelLimitOver()) return eScroll->AddPlayer(player);
  const Ref<PlayerPanelBase> panel = MakePanel();
  if (!panel) return;
  // Invalid keeps the category that the template carries.
  panel->SetPlayer(player, PlayerPanelBase::Category::Invalid, true);
  eScroll->AddPanel(panel);
}

void PlayerPanelManager::DeletePlayers(const std::vector<Ref<Player>>& players) {
  if (!eScroll) return;
  for (const Ref<Player>& player : players) eScroll->DeletePlayer(player);
}

void PlayerPanelManager::DeletePlayer(const Ref<Node>& panel) {
  if (eScroll && panel) eScroll->DeletePanel(panel->Get<PlayerPanelBase>());
}

Ref<Player> PlayerPanelManager::GetPlayer(int no) const { return eScroll ? eScroll->GetPlayer(no) : nullptr; }

int PlayerPanelManager::GetPlayerIndex(const Ref<Player>& player) const {
  return eScroll ? eScroll->GetPlayerIndex(player) : -1;
}

Ref<PlayerPanelBase> PlayerPanelManager::GetPlayerPanel(int no) const {
  return eScroll ? eScroll->GetPlayerPanel(no) : nullptr;
}

bool PlayerPanelManager::ChangePlayer(int no, const Ref<Player>& player) {
  return eScroll && eScroll->ChangePlayer(no, player);
}

int PlayerPanelManager::PlayerCount() const { return eScroll ? eScroll->mLength() : 0; }

void PlayerPanelManager::ResetList() {
  if (eScroll) eScroll->Reset();
}

void PlayerPanelManager::OnDestroy() {
  ePlayerPanel = nullptr;
  eScroll = nullptr;
}
