#pragma once

#include <deque>
#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Shows a list of any length on a fixed pool of panels. A row that leaves one edge of the view comes back at the other,
// and the grid's padding stands in for the rows that have no panel.
//
// The panel at place k of the pool shows entry FirstIndex() + k, or nothing past the end. Subclasses own the entries.
class RecyclingGrid : public platform::Component {
 public:
  bool IsPanelLimitOver() const { return PoolSize() >= eLimitCount; }
  int FirstIndex() const { return m_currentItemNo; }
  // 0 at the start, and negative further on.
  float AnchoredPosition() const;
  // From one row to the next.
  float ItemScale() const;
  Ref<platform::GridLayout> mLayout() const;
  // Only full rows count.
  bool IsNeedScrollBar() const;
  // Where the row of the entry at `index` begins in the content, along the list.
  float StartOfRow(int index);

  // Brings the pool in line with the scroll position now, and not just before the frame is drawn.
  virtual void UpdateDisplay();
  // Destroys the panels and forgets the entries.
  virtual void Reset();
  // The same, keeping the scroll position for a list that is filled again.
  void Empty();
  void ResetPosition();

  void OnWake() override { Resize(); }
  void OnLateStep() override;

  Ref<Node> eContentPanel;
  Ref<Node> eScrollBar;
  bool eVertical = true;
  // Whole rows that cover the view on the tallest screen, and one more.
  int eLimitCount = 0;

 protected:
  virtual int EntryCount() const = 0;
  virtual void ClearEntries() = 0;
  // The index may lie past the end.
  virtual void BindPanel(const Ref<Node>& panel, int index) = 0;

  int PoolSize() const { return static_cast<int>(m_pool.size()); }
  Ref<Node> PanelAt(int place) const { return place >= 0 && place < PoolSize() ? m_pool[place] : nullptr; }
  // -1 for a panel that is not in the pool.
  int PlaceOf(const Ref<Node>& panel) const;

  // Each is called after the entries have changed.
  void OnEntryAdded(const Ref<Node>& panel = nullptr);
  void OnEntryRemoved(int index, bool destroy_panel = false);
  void OnEntriesReordered();

 private:
  int Axis() const { return eVertical ? 1 : 0; }
  int Columns() const;
  int RowsOf(int count) const { return (count + Columns() - 1) / Columns(); }
  // The paddings that the layout gave the grid, at its start and its end.
  Vec2 BasePadding();
  void ShowFrom(int first);
  void ReplaceList(bool top2down);
  void BindFrom(int place);
  void Resize();

  std::deque<Ref<Node>> m_pool;
  int m_currentItemNo = 0;
  std::optional<Vec2> m_basePadding;

  COMPONENT(RecyclingGrid, FIELDS(eContentPanel, eLimitCount), OPTIONAL(eScrollBar, eVertical))
};
