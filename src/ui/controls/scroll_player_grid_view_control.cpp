/*
 * Holds the footballers behind a pool of panels and tells the base grid when entries are added,
 * removed or reordered; BindPanel then fills a panel for an index. An index into the list and a
 * place in the pool differ by FirstIndex(). The list is changed before the base is told, so that
 * EntryCount() already gives the new length.
 */
#include "ui/controls/scroll_player_grid_view_control.h"

#include "model/player.h"
#include "ui/controls/player_panel_base.h"

REGISTER_COMPONENT(ScrollPlayerGridViewControl);

std::vector<Ref<PlayerPanelBase>> ScrollPlayerGridViewControl::FullList() const {
  std::vector<Ref<PlayerPanelBase>> panels;
  for (int place = 0; place < PoolSize(); ++place) panels.push_back(GetPlayerPanel(place));
  return panels;
}

Ref<Player> ScrollPlayerGridViewControl::GetPlayer(int no) const {
  return no >= 0 && no < mLength() ? m_playerList[no] : nullptr;
}

// A null footballer gives -1, null entries are passed over, and of several entries with the same
// id the first one counts.
int ScrollPlayerGridViewControl::GetPlayerIndex(const Ref<Player>& player) const {
  for (int index = 0; player && index < mLength(); ++index) {
    if (m_playerList[index] && m_playerList[index]->m_OwnedFootballerID == player->m_OwnedFootballerID) return index;
  }
  return -1;
}

Ref<PlayerPanelBase> ScrollPlayerGridViewControl::GetPlayerPanel(int no) const {
  const Ref<Node> object = PanelAt(no);
  return object ? object->Get<PlayerPanelBase>() : nullptr;
}

void ScrollPlayerGridViewControl::AddPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel) return;
  m_playerList.push_back(panel->mPlayer);
  OnEntryAdded(panel->node());
}

void ScrollPlayerGridViewControl::AddPlayer(const Ref<Player>& player) {
  if (!player) return;
  m_playerList.push_back(player);
  OnEntryAdded();
}

// The base grid is not told, so the new footballer shows once a panel is next bound to this index.
bool ScrollPlayerGridViewControl::ChangePlayer(int no, const Ref<Player>& player) {
  if (!player || no < 0 || no >= mLength()) return false;
  m_playerList[no] = player;
  return true;
}

void ScrollPlayerGridViewControl::DeletePanel(const Ref<PlayerPanelBase>& panel, bool _force_delete) {
  // With FirstIndex() at 4, the panel at place 2 stands for entry 6.
  if (const int place = panel ? PlaceOf(panel->node()) : -1; place >= 0) RemoveAt(FirstIndex() + place, _force_delete);
}

// A footballer who is not listed gives -1, which RemoveAt turns away.
void ScrollPlayerGridViewControl::DeletePlayer(const Ref<Player>& player) { RemoveAt(GetPlayerIndex(player), false); }

void ScrollPlayerGridViewControl::RemoveAt(int index, bool destroy_panel) {
  if (index < 0 || index >= mLength()) return;
  m_playerList.erase(m_playerList.begin() + index);
  OnEntryRemoved(index, destroy_panel);
}

void ScrollPlayerGridViewControl::SetSortList(const std::vector<Ref<Player>>& list) {
  if (list.empty() || list.size() != m_playerList.size()) return;
  m_playerList = list;
  OnEntriesReordered();
}

void ScrollPlayerGridViewControl::BindPanel(const Ref<Node>& object, int index) {
  const Ref<PlayerPanelBase> panel = object->Get<PlayerPanelBase>();
  panel->SetPlayer(GetPlayer(index), PlayerPanelBase::Category::Invalid, true);
  UpdatePlayerPanel(panel);
  // Comes last, so that the callback finds the panel already filled.
  if (mOnBind) mOnBind(panel);
}

void ScrollPlayerGridViewControl::UpdatePlayerPanel(const Ref<PlayerPanelBase>& panel) {
  if (panel) panel->UpdateParam();
}
