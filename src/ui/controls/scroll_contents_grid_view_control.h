#pragma once

#include <memory>
#include <vector>

#include "ui/controls/recycling_grid.h"

template <class ContentType>
class IContentPanel {
 public:
  virtual void UpdateView() = 0;

  std::shared_ptr<ContentType> Content;  // Null for an empty panel.

 protected:
  ~IContentPanel() = default;
};

// A RecyclingGrid of any records, on panels that are components and IContentPanels of them. Layouts name a subclass.
// Fill it in order: AddPanel, with the panel's content set, until IsPanelLimitOver, and Add from there on.
template <class ContentType, class PanelType>
class ScrollContentsGridViewControl : public RecyclingGrid {
 public:
  using ContentPtr = std::shared_ptr<ContentType>;

  int Count() const { return static_cast<int>(m_ContentsList.size()); }
  ContentPtr Get(int index) const { return index >= 0 && index < Count() ? m_ContentsList[index] : nullptr; }
  // By its place in the pool.
  Ref<PanelType> GetPanel(int index) const {
    return PanelAt(index) ? PanelAt(index)->template Get<PanelType>() : nullptr;
  }

  int GetIndex(const ContentPtr& content) const {
    for (int index = 0; content && index < Count(); ++index) {
      if (m_ContentsList[index] && ConetntEqual(m_ContentsList[index], content)) return index;
    }
    return -1;
  }

  virtual void AddPanel(const Ref<PanelType>& panel) {
    if (!panel) return;
    m_ContentsList.push_back(panel->Content);
    OnEntryAdded(panel->node());
  }

  virtual bool Add(const ContentPtr& content) {
    if (!content) return false;
    m_ContentsList.push_back(content);
    OnEntryAdded();
    return true;
  }

  // A panel that shows the old content keeps it.
  virtual bool Change(int index, const ContentPtr& content) {
    if (!content || index < 0 || index >= Count()) return false;
    m_ContentsList[index] = content;
    return true;
  }

  virtual void Delete(const ContentPtr& content) {
    const int index = GetIndex(content);
    if (index < 0) return;
    if (const Ref<PanelType> panel = GetPanel(index - FirstIndex())) return DeletePanel(panel, false);
    RemoveAt(index, false);
  }

  // Removes its content. Unless that is forced, the panel is used again while the list can fill the pool.
  virtual void DeletePanel(const Ref<PanelType>& panel, bool forceDelete) {
    if (const int place = panel ? PlaceOf(panel->node()) : -1; place >= 0) RemoveAt(FirstIndex() + place, forceDelete);
  }

  // Ignored unless it is as long as the present list.
  void SetSortList(const std::vector<ContentPtr>& list) {
    if (list.empty() || list.size() != m_ContentsList.size()) return;
    m_ContentsList = list;
    OnEntriesReordered();
  }

 protected:
  virtual void updatePanel(const Ref<PanelType>& panel) {
    if (panel) panel->UpdateView();
  }
  virtual bool ConetntEqual(const ContentPtr& a, const ContentPtr& b) const { return a == b; }

  std::vector<ContentPtr> m_ContentsList;

 private:
  int EntryCount() const override { return Count(); }
  void ClearEntries() override { m_ContentsList.clear(); }

  void BindPanel(const Ref<Node>& object, int index) override {
    const Ref<PanelType> panel = object->Get<PanelType>();
    panel->Content = Get(index);
    updatePanel(panel);
  }

  void RemoveAt(int index, bool destroy_panel) {
    if (index >= Count()) return;
    m_ContentsList.erase(m_ContentsList.begin() + index);
    OnEntryRemoved(index, destroy_panel);
  }
};
