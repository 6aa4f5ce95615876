/*
 * Shows a sorted and filtered list of footballers in two columns, reusing a small pool of cells
 * for a longer run of entries. DispInit, GetInitList and SetSortList bring in the footballers;
 * SetListData filters them, works out one position per entry and fills the pool; ScrollDisp
 * refills cells on each step as the scroll moves. m_SortPlayerList and m_paneldata_list run in
 * parallel, and entry e belongs to pool cell e % PoolSize(). Once a pick has reached the callback,
 * further ones are dropped until DispInit runs again.
 */
#include "training/training_player_panel_list.h"

#include <cmath>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "model/player.h"
#include "model/sort/player_sort_setting.h"
#include "model/team_manager.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "squad/sort/sort_manager.h"
#include "training/training_player_panel_info.h"

REGISTER_COMPONENT(TrainingPlayerPanelList);

namespace {

// The cells' grid: read from the content's grid layout, which the list keeps switched off and lays out itself.
struct Grid {
  float cw = 0, ch = 0, sx = 0, sy = 0, pl = 0, pt = 0, width = 0;
};

// Returns all zeros without a grid layout or a rect, which puts the cells at (0, 0) on top of each
// other rather than failing.
Grid ReadGrid(const Ref<Node>& content) {
  Grid grid;
  const auto layout = content ? content->Get<platform::GridLayout>() : nullptr;
  if (!layout || !content->has_rect()) return grid;
  grid.cw = layout->cell.x;
  grid.ch = layout->cell.y;
  grid.sx = layout->gap.x;
  grid.sy = layout->gap.y;
  grid.pl = layout->padding.left;
  grid.pt = layout->padding.top;
  grid.width = content->size().x;
  return grid;
}

}  // namespace

void TrainingPlayerPanelList::OnWake() {
  if (e_PlayerListTitle) e_PlayerListTitle->SetText(TextDataManager::Change("MSG_COMMON_T_PLAYERSELECTION"));
  if (e_TextSearchNotFind.e_Text) e_TextSearchNotFind.e_Text->SetText(TextDataManager::Change("MSG_SORT_NOT_FOUND_02"));
  if (e_TextSearchNotFind.e_Object) e_TextSearchNotFind.e_Object->SetActive(false);
}

void TrainingPlayerPanelList::DispInit() {
  // A copy, so that the saved setting stays as it is until OpenSort writes a confirmed choice
  // back.
  m_sortSetting = SaveDataManager::Data()->m_PlayerSortSettingPlayerList->Copy();
  const std::vector<Ref<Player>> players = GetInitSortList();
  SetListData(&players);
  if (e_SortFilteringObj) e_SortFilteringObj->SetActive(m_sortSetting->IsFiltering());
  // Opens the list for a new pick; GetInitList refills it without doing so.
  m_select_player = false;
}

void TrainingPlayerPanelList::GetInitList() {
  const std::vector<Ref<Player>> players = GetInitSortList();
  SetListData(&players);
}

std::vector<Ref<Node>> TrainingPlayerPanelList::GetSortList() {
  // CheckPlayerList and the like can be called before DispInit, so the setting is loaded on first
  // use.
  if (!m_sortSetting) m_sortSetting = SaveDataManager::Data()->m_PlayerSortSettingPlayerList->Copy();
  std::vector<Ref<Node>> objects = TeamManager::GetInstance()->Sort(*m_sortSetting, false);
  // Judged by the sort's result alone: footballers that SetListData leaves out later play no part
  // in it.
  if (e_TextSearchNotFind.e_Object) e_TextSearchNotFind.e_Object->SetActive(objects.empty());
  return objects;
}

std::vector<Ref<Player>> TrainingPlayerPanelList::GetInitSortList() {
  std::vector<Ref<Player>> players;
  for (const Ref<Node>& object : GetSortList()) {
    if (const Ref<Player> player = object ? object->Get<Player>() : nullptr) players.push_back(player);
  }
  return players;
}

void TrainingPlayerPanelList::SetSortList(const std::vector<Ref<Node>>& objects) {
  std::vector<Ref<Player>> players;
  for (const Ref<Node>& object : objects) {
    if (const Ref<Player> player = object ? object->Get<Player>() : nullptr) players.push_back(player);
  }
  SetListData(&players);
}

bool TrainingPlayerPanelList::IsListable(const Ref<Player>& player, bool deck_flag) {
  if (!player) return false;
  // With deck_flag set, a non-empty answer for the starting members rules him out.
  if (deck_flag && !TeamManager::CheckStartingMemberPlayer(player).empty()) return false;
  return !TeamManager::IsTrading(player, true) && !TeamManager::IsStudyingAbroad(player);
}

// Rebuilds everything from scratch and returns the scroll to the top. A null list stops after the
// old entries and cells are cleared.
void TrainingPlayerPanelList::SetListData(const std::vector<Ref<Player>>* players) {
  // A list that has just been shown has not been laid out yet.
  platform::RebuildLayout(eScrollArea->node());
  eScrollView->SetSize({eScrollView->size().x, 0});
  const Grid grid = ReadGrid(eScrollView);
  // x counts from the content's centre: with a width of 600, a left padding of 20, cells of 270
  // and a gap of 20, x0 is -280 and x1 is 10, which centres the cells at -145 and 145.
  const float x0 = grid.pl - grid.width / 2;
  const float x1 = x0 + grid.cw + grid.sx;
  const float y0 = -grid.pt - grid.ch / 2;
  const float row_step = grid.ch + grid.sy;

  m_SortPlayerList.clear();
  m_paneldata_list.clear();
  m_objectList.clear();
  eScrollView->DestroyChildren();
  if (!players) return;

  // Grows by one row_step whenever an entry opens a row: 5 footballers open 3 rows, at k = 0, 2
  // and 4.
  float height = grid.pt;
  for (const Ref<Player>& player : *players) {
    if (!IsListable(player, eDeckFlag) || player->mCurrentLevel >= player->mMaxLevel || player->IsHelper()) continue;
    // Counts only those accepted so far, so a footballer who is skipped leaves no hole in the
    // grid.
    const int k = static_cast<int>(m_SortPlayerList.size());
    const int column = k % PANEL_LINE_NUM;
    const int row = k / PANEL_LINE_NUM;
    if (column == 0) height += row_step;
    m_SortPlayerList.push_back(player);
    m_paneldata_list.push_back({k, (column == 0 ? x0 : x1) + grid.cw / 2, y0 - static_cast<float>(row) * row_step});
  }
  const int n = static_cast<int>(m_SortPlayerList.size());
  // Cell i starts with entry i, which agrees with the entry % PoolSize() rule in ScrollDisp.
  for (int i = 0; i < std::min(n, PANEL_NUMS); ++i) {
    const Ref<Node> cell = ePlayerObjectTemplate->Clone(eScrollView);
    cell->SetActive(true);
    m_objectList.push_back(cell);
    PanelDataSet(cell->Get<TrainingPlayerPanelInfo>(), i);
  }

  eScrollView->SetSize({grid.width, height});
  const bool scrolls = height > eScrollArea->node()->size().y;
  eScrollArea->SetEnabled(scrolls);
  if (eScrollbar) eScrollbar->SetActive(scrolls);
  // 1 is the top, as ScrollDisp's (1 - eScrollVpos) expects.
  eScrollArea->SetNormalizedY(1);

  // The share of the scroll range that one row takes: 30 footballers make 15 full rows and 1/11.
  // Below 5 rows the divisor would be 0 or negative, so the whole range counts as one step.
  const int full_rows = n / PANEL_LINE_NUM;
  m_page_per_val = full_rows < 5 ? 1.f : 1.f / static_cast<float>(full_rows - 4);
  m_page_listnum = n;
  eScrollTop = m_scroll_top_old = 0;
}

void TrainingPlayerPanelList::PanelDataSet(const Ref<TrainingPlayerPanelInfo>& cell, int entry) {
  if (!cell || entry < 0 || entry >= static_cast<int>(m_paneldata_list.size())) return;
  const PanelData& data = m_paneldata_list[static_cast<size_t>(entry)];
  // ScrollDisp compares this number to leave a cell alone that already shows its entry.
  cell->eListNo = data.listno;
  cell->SetButtonEvent(Bind(&TrainingPlayerPanelList::OnClickPlayerButton));
  cell->SetPos(data.xpos, data.ypos);
  cell->SetPlayerParams(m_SortPlayerList[static_cast<size_t>(data.listno)]);
}

Ref<TrainingPlayerPanelInfo> TrainingPlayerPanelList::CellAt(int pool_index) const {
  if (pool_index < 0 || pool_index >= PoolSize() || !m_objectList[static_cast<size_t>(pool_index)]) return nullptr;
  return m_objectList[static_cast<size_t>(pool_index)]->Get<TrainingPlayerPanelInfo>();
}

void TrainingPlayerPanelList::OnStep() { ScrollDisp(); }

void TrainingPlayerPanelList::ScrollDisp() {
  if (!eScrollArea) return;
  eScrollVpos = eScrollArea->NormalizedPosition().y;
  // With a share of 1/11, a position of 0.5 gives 5.5 and so row 5.
  const int top = m_page_per_val > 0 ? static_cast<int>((1 - eScrollVpos) / m_page_per_val) : 0;
  eScrollTop = top;
  // The pool is empty after SetDisable; the test also keeps the modulo below from dividing by
  // zero.
  if (top != m_scroll_top_old && PoolSize() > 0) {
    // From one row above the top visible one.
    const int first = top > 1 ? PANEL_LINE_NUM * top - PANEL_LINE_NUM : 0;
    // PoolSize() entries in a row meet each cell exactly once. With 16 cells, row 5 covers entries
    // 8 to 23; moving to row 6 covers 10 to 25, so only cells 8 and 9 are refilled, with entries
    // 24 and 25.
    for (int i = 0; i < PoolSize(); ++i) {
      const int entry = first + i;
      // Near the end the window runs past the list; the cells meant for those entries keep what
      // they show.
      if (entry < 0 || entry >= m_page_listnum) continue;
      const Ref<TrainingPlayerPanelInfo> cell = CellAt(entry % PoolSize());
      if (cell && cell->eListNo != entry) PanelDataSet(cell, entry);
    }
  }
  m_scroll_top_old = top;
}

void TrainingPlayerPanelList::OnClickSortBtn() {
  // Holds off a second window until the first one reports back or could not be created.
  if (m_is_sorting) return;
  m_is_sorting = true;
  StartTask(OpenSort());
}

platform::Task TrainingPlayerPanelList::OpenSort() {
  GameStateManager::GetInstance()->SetLoadingCircle(true, true);
  co_await platform::NextFrame();
  const Ref<PlayerSort::SortManager> window = PlayerSort::SortManager::InstantiateSort();
  if (!window) {
    GameStateManager::GetInstance()->SetLoadingCircle(false, true);
    m_is_sorting = false;
    co_return;
  }
  if (!m_sortSetting) m_sortSetting = SaveDataManager::Data()->m_PlayerSortSettingPlayerList->Copy();
  window->Init(m_sortSetting, Bind([this, window](const PlayerSort::SettingPtr& result) {
                 // Without a result the setting and the list stay as they were; the window is
                 // closed and the button freed either way. The setting must be copied before
                 // GetSortList, which sorts by it.
                 if (result) {
                   m_sortSetting->CopyFrom(result);
                   SaveDataManager::Data()->m_PlayerSortSettingPlayerList->CopyFrom(m_sortSetting);
                   SaveDataManager::Save();
                   SetSortList(GetSortList());
                   if (e_SortFilteringObj) e_SortFilteringObj->SetActive(m_sortSetting->IsFiltering());
                 }
                 if (window) window->node()->Destroy();
                 m_is_sorting = false;
               }));
}

void TrainingPlayerPanelList::OnClickPlayerButton(const Ref<Player>& player) {
  if (m_select_player) return;
  m_PlayerData = player;
  // Without a callback the tap is still kept in m_PlayerData, but further picks stay open.
  if (!m_CallSelectPlayer) return;
  m_CallSelectPlayer(player);
  m_select_player = true;
}

void TrainingPlayerPanelList::SetDisable() {
  if (eScrollView) eScrollView->DestroyChildren();
  // An empty pool stops ScrollDisp from refilling cells that are gone; the entries stay, and
  // SetListData builds new cells.
  m_objectList.clear();
}

int TrainingPlayerPanelList::CheckPlayerList() {
  int count = 0;
  // Sorts anew on each call, which also refreshes the not-found notice, but touches no cell.
  for (const Ref<Player>& player : GetInitSortList()) {
    if (IsListable(player, eDeckFlag) && player->mCurrentLevel < player->mMaxLevel) ++count;
  }
  return count;
}

Ref<Player> TrainingPlayerPanelList::GetCoachingPlayer4Tutorial() {
  const std::vector<Ref<Player>> sorted = GetInitSortList();
  for (const Ref<Player>& player : sorted) {
    if (IsListable(player, eDeckFlag) && player->mAllocatablePt > 0) return player;
  }
  // The fallback does not apply the listing rules; null means that the sort found nobody.
  return sorted.empty() ? nullptr : sorted.front();
}
