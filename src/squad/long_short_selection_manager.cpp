/*
 * Keeps the pick as a vector of owned ids, whose order gives the numbers shown on the panels. A
 * press arrives at LongShortClick, which hands its panel to the linked manager; TogglePanel then
 * calls the virtual addPanel or delPanel, so that a subclass can number the panels and refresh its
 * own display. InitLink has to run first, as it sets both the shared link and the limits.
 */
#include "squad/long_short_selection_manager.h"

#include <algorithm>
#include <string>

#include "core/sound.h"
#include "model/player.h"
#include "squad/profile/profile_window.h"
#include "ui/controls/player_panel_base.h"

REGISTER_COMPONENT(LongShortClick);

// Leaves the ids alone, so a manager may link again with new limits without losing its pick.
void LongShortSelectionManager::InitLink(int totCnt, int currCnt, int maxOnce) {
  LongShortClick::mSelectionMgr = Ref<LongShortSelectionManager>(this);
  LongShortClick::mClickable = true;
  m_maxCount = totCnt;
  m_baseCount = currCnt;
  m_selectMaxCountOneTime = maxOnce;
}

void LongShortSelectionManager::addPanel(const Ref<PlayerPanelBase>& panel) {
  // An id goes in once at most, which keeps the vector's size equal to the number of footballers
  // picked.
  if (panel && panel->mPlayer && !containsPlayer(panel->mPlayer))
    m_selectedIds.push_back(panel->mPlayer->m_OwnedFootballerID);
}

void LongShortSelectionManager::delPanel(const Ref<PlayerPanelBase>& panel) {
  if (!panel || !panel->mPlayer) return;
  std::erase(m_selectedIds, panel->mPlayer->m_OwnedFootballerID);
}

void LongShortSelectionManager::TogglePanel(const Ref<PlayerPanelBase>& panel) {
  Sound::PlayDecideSE();
  if (containsPlayer(panel->mPlayer)) {
    delPanel(panel);
  } else {
    addPanel(panel);
  }
}

// Expects a footballer not yet picked: the number shown is the pick's size, which is his place
// only when he has just been appended.
void LongShortSelectionManager::AddNumbered(const Ref<PlayerPanelBase>& panel) {
  // The qualified name reaches the base version. A plain call would run an override that itself
  // calls AddNumbered, without end.
  LongShortSelectionManager::addPanel(panel);
  panel->updateIndexText(true, std::to_string(SelectedCount()));
}

void LongShortSelectionManager::DelNumbered(const Ref<PlayerPanelBase>& panel) {
  LongShortSelectionManager::delPanel(panel);
  panel->updateIndexText(false, "");
  // Those picked after him move up: with ids 7, 9, 4 and 9 taken out, 4 goes from number 3 to 2.
  for (const Ref<PlayerPanelBase>& shown : Panels()) {
    if (shown && containsPlayer(shown->mPlayer)) shown->updateIndexText(true, std::to_string(getPanelIndex(shown) + 1));
  }
}

void LongShortSelectionManager::ClearNumbered() {
  // The numbers are wiped before the ids, because the ids tell which panels carry one.
  for (const Ref<PlayerPanelBase>& panel : Panels()) {
    if (panel && containsPlayer(panel->mPlayer)) panel->updateIndexText(false, "");
  }
  LongShortSelectionManager::ClearPanels();
}

void LongShortSelectionManager::SetUnpickedActive(bool active) const {
  for (const Ref<PlayerPanelBase>& panel : Panels()) {
    if (panel && panel->mPlayer && !containsPlayer(panel->mPlayer)) panel->setPanelActive(active);
  }
}

// The tighter limit decides. With 95 held of 100 and 10 at once, the fifth pick fills it; with 20
// held, the tenth does.
bool LongShortSelectionManager::isFull() const {
  const int count = SelectedCount();
  return m_baseCount + count >= m_maxCount || count >= m_selectMaxCountOneTime;
}

int LongShortSelectionManager::getPlayerIndex(const Ref<Player>& player) const {
  if (!player) return SelectedCount();
  // An absent id gives the end, whose distance is the pick's size; containsPlayer relies on that.
  const auto place = std::ranges::find(m_selectedIds, player->m_OwnedFootballerID);
  return static_cast<int>(place - m_selectedIds.begin());
}

int LongShortSelectionManager::getPanelIndex(const Ref<PlayerPanelBase>& panel) const {
  return getPlayerIndex(panel ? panel->mPlayer : nullptr);
}

bool LongShortSelectionManager::containsPlayer(const Ref<Player>& player) const {
  return player && getPlayerIndex(player) < SelectedCount();
}

void LongShortSelectionManager::OpenProfile(const Ref<PlayerPanelBase>& panel, int type, bool hide_protect,
                                            ProfileChange on_change) {
  if (!panel || !panel->mPlayer) return;
  const Ref<ProfileWindow> window = ProfileWindow::InstantiateProfileWindow();
  Sound::PlayDecideSE();
  if (!window) return;
  window->node()->SetActive(true);
  window->Init(
      panel->mPlayer,
      [window, panel, on_change](const Ref<Player>& changed) {
        // Deleting the window ends this callback too: keep what it needs first.
        const Ref<ProfileWindow> opened = window;
        const Ref<PlayerPanelBase> shown = panel;
        const ProfileChange report = on_change;
        ProfileWindow::DeleteProfileWindow(opened);
        if (changed && shown && report) report(shown, changed);
      },
      static_cast<ProfileWindow::Type>(type), nullptr, hide_protect);
  // The panel behind the window follows each change made in it, as points spent change his total at once.
  window->ListenWhileOpen([panel, on_change](const Ref<Player>& changed) {
    // Runs while the window is still open, so unlike the callback above it deletes nothing.
    if (changed && panel && on_change) on_change(panel, changed);
  });
}

void LongShortClick::ReportShort() {
  if (mSelectionMgr) mSelectionMgr->ShortPress(ePanelBase);
}

void LongShortClick::ReportLong() {
  if (mSelectionMgr) mSelectionMgr->LongPress(ePanelBase);
}
