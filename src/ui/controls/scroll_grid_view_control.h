#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// A short vertical grid in which every item is a node of its own. Long lists belong in a RecyclingGrid.
class ScrollGridViewControl : public platform::Component {
 public:
  bool mInitialized() const { return m_initialized; }
  int mLength() const { return static_cast<int>(m_objectList.size()); }
  // From one row to the next.
  float ItemScale() const;
  Ref<platform::GridLayout> mLayout() const;

  void AddObject(const Ref<Node>& object);
  Ref<Node> AddObjectPrefab(const Ref<Node>& prefab);
  void DeleteObject(const Ref<Node>& object);
  Ref<Node> GetItemObject(int no) const { return no >= 0 && no < mLength() ? m_objectList[no] : nullptr; }
  void Reset();
  // Scrolls that many rows down, as far as the end allows.
  void SetInitPosition(int index);
  int Columns() const;
  // Only full rows count.
  bool IsNeedScrollBar() const;

  void OnStart() override { init(); }
  void OnStep() override;

  Ref<Node> eContentPanel;
  Ref<Node> eContentsPrefab;
  Ref<Node> eScrollBar;
  int mContentsNum = 0;  // The copies of the template that it starts with.

 private:
  void init();
  void resetPosition() const { ScrollTo(0); }
  void ScrollTo(float y) const;
  int Rows() const { return (mLength() + Columns() - 1) / Columns(); }
  void Grow(int rows) const;

  std::vector<Ref<Node>> m_objectList;
  bool m_initialized = false;

  COMPONENT(ScrollGridViewControl, FIELDS(eContentPanel), OPTIONAL(eContentsPrefab, eScrollBar, mContentsNum))
};
