#include "ui/controls/recycling_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/text.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

using platform::GridLayout;

namespace {

void Discard(const Ref<Node>& panel) {
  if (!panel) return;
  panel->SetActive(false);
  panel->Destroy();
}

}  // namespace

Ref<GridLayout> RecyclingGrid::mLayout() const { return eContentPanel->Get<GridLayout>(); }
int RecyclingGrid::Columns() const { return std::max(eVertical ? mLayout()->columns : mLayout()->rows, 1); }
float RecyclingGrid::ItemScale() const { return (mLayout()->cell + mLayout()->gap)[Axis()]; }

float RecyclingGrid::AnchoredPosition() const {
  return eVertical ? -eContentPanel->anchored_position().y : eContentPanel->anchored_position().x;
}

bool RecyclingGrid::IsNeedScrollBar() const {
  return node()->size()[Axis()] < static_cast<float>(EntryCount() / Columns()) * ItemScale();
}

float RecyclingGrid::StartOfRow(int index) {
  return BasePadding()[0] + ItemScale() * static_cast<float>(std::max(index, 0) / Columns());
}

int RecyclingGrid::PlaceOf(const Ref<Node>& panel) const {
  const auto found = std::ranges::find(m_pool, panel);
  return found == m_pool.end() ? -1 : static_cast<int>(found - m_pool.begin());
}

Vec2 RecyclingGrid::BasePadding() {
  if (!m_basePadding) {
    const platform::Insets& padding = mLayout()->padding;
    m_basePadding = eVertical ? Vec2(padding.top, padding.bottom) : Vec2(padding.left, padding.right);
    eContentPanel->GetOrAdd<platform::Fitter>()->fit = platform::Fitter::Fit::None;
  }
  return *m_basePadding;
}

// After the scroll view has moved, so that a fast scroll shows no empty rows.
void RecyclingGrid::OnLateStep() {
  UpdateDisplay();
  if (eScrollBar) eScrollBar->SetActive(IsNeedScrollBar());
}

void RecyclingGrid::UpdateDisplay() {
  const int last_row = RowsOf(std::max(EntryCount() - PoolSize(), 0));
  const int row = platform::FloorToInt((-AnchoredPosition() - BasePadding()[0]) / ItemScale());
  ShowFrom(std::clamp(row, 0, last_row) * Columns());
}

void RecyclingGrid::ShowFrom(int first) {
  if (first == m_currentItemNo) return;
  if (std::abs(first - m_currentItemNo) >= PoolSize()) {
    m_currentItemNo = first;
    BindFrom(0);
  }
  while (m_currentItemNo != first) ReplaceList(first > m_currentItemNo);
  Resize();
}

// Moves one panel from one end of the pool to the other.
void RecyclingGrid::ReplaceList(bool top2down) {
  if (top2down) {
    m_pool.push_back(m_pool.front());
    m_pool.pop_front();
    m_pool.back()->MoveToFront();
    BindPanel(m_pool.back(), m_currentItemNo++ + PoolSize());
  } else {
    m_pool.push_front(m_pool.back());
    m_pool.pop_back();
    m_pool.front()->MoveToBack();
    BindPanel(m_pool.front(), --m_currentItemNo);
  }
}

void RecyclingGrid::BindFrom(int place) {
  for (; place < PoolSize(); ++place) BindPanel(m_pool[place], m_currentItemNo + place);
}

// Worked out afresh from the counts, so that no rounding adds up over a long list.
void RecyclingGrid::Resize() {
  const Vec2 base = BasePadding();
  const int rows = RowsOf(EntryCount()), before = m_currentItemNo / Columns();
  const Vec2 stand_in = base + ItemScale() * Vec2(before, std::max(rows - before - RowsOf(PoolSize()), 0));
  platform::Insets& padding = mLayout()->padding;
  (eVertical ? padding.top : padding.left) = stand_in[0];
  (eVertical ? padding.bottom : padding.right) = stand_in[1];
  // The cells and the spacings between them: none after the last, so that a row that rests on whole cells reaches
  // its end on one too.
  Vec2 size = eContentPanel->size();
  const float trailing = rows > 0 ? mLayout()->gap[Axis()] : 0;
  size[Axis()] = base[0] + base[1] + ItemScale() * static_cast<float>(rows) - trailing;
  eContentPanel->SetSize(size);
}

void RecyclingGrid::OnEntryAdded(const Ref<Node>& panel) {
  const int place = EntryCount() - 1 - m_currentItemNo;
  if (panel && !IsPanelLimitOver()) {
    panel->SetParent(eContentPanel);
    panel->MoveToFront();
    m_pool.push_back(panel);
    // One that refills the pool after a forced deletion shows the entry of its place, and not the one it came with.
    if (place != PoolSize() - 1) BindFrom(std::min(place, PoolSize() - 1));
  } else {
    Discard(panel);
    // At the end of the list, an empty panel may be waiting for it.
    BindFrom(place);
  }
  Resize();
}

void RecyclingGrid::OnEntryRemoved(int index, bool destroy_panel) {
  const int place = index - m_currentItemNo;
  if (place >= 0 && place < PoolSize()) {
    const Ref<Node> panel = m_pool[place];
    m_pool.erase(m_pool.begin() + place);
    if (destroy_panel || EntryCount() < eLimitCount) {
      Discard(panel);
    } else {
      m_pool.push_back(panel);
      panel->MoveToFront();
      BindFrom(PoolSize() - 1);
    }
  } else if (place < 0) {
    // Everything that is shown has moved up by one.
    BindFrom(0);
  }
  UpdateDisplay();
  Resize();
}

void RecyclingGrid::OnEntriesReordered() {
  ResetPosition();
  m_currentItemNo = 0;
  BindFrom(0);
  Resize();
}

void RecyclingGrid::ResetPosition() {
  if (const auto view = Get<platform::ScrollView>()) view->StopMovement();
  Vec2 position = eContentPanel->anchored_position();
  position[Axis()] = 0;
  eContentPanel->SetAnchoredPosition(position);
}

void RecyclingGrid::Empty() {
  for (const Ref<Node>& panel : std::exchange(m_pool, {})) Discard(panel);
  ClearEntries();
  m_currentItemNo = 0;
  Resize();
}

void RecyclingGrid::Reset() {
  for (const Ref<Node>& panel : std::exchange(m_pool, {})) Discard(panel);
  ClearEntries();
  OnEntriesReordered();
}
