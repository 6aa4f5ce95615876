#pragma once

#include <any>
#include <deque>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// Beside a DynamicScrollList: keeps its contents and fills its items.
class DynamicScrollItemController : public platform::Component {
 public:
  using Contents = std::vector<std::any>;

  // False when it cannot use them, or shows them already.
  virtual bool GetItemContent(const Contents& item_contents) = 0;
  virtual void OnUpdateItem(int item_no, const Ref<Node>& item) = 0;
  // Where the list goes when GetItemContent has declined.
  virtual int GetStartItemNoForUncreatedList() { return 0; }
};

// On a scroll view's content: one line of equal items, shown by a few copies of a template that are moved and refilled.
// The template is anchored to the start of the line, and has a size along it.
class DynamicScrollList : public platform::Component {
 public:
  MEMBER_ENUM(Direction, VERTICAL, HORIZONTAL);
  // It ends with its contents; wraps around; or scrolls on past them, showing nothing.
  MEMBER_ENUM(MoveType, LIMITED, INFINITE, UNLIMITED);

  void Create(const DynamicScrollItemController::Contents& contents, int start_item_no = 0);
  void Clear();
  // Closes up the items after one whose size has changed.
  void Slide(const Ref<Node>& pivot_item);
  // In the order in which they are shown.
  const std::deque<Ref<Node>>& ScrollItemList() const { return m_scrollItemList; }

  void OnWake() override { eScrollItemBase->SetActive(false); }
  void OnLateStep() override { scroll(); }

  Ref<Node> eScrollItemBase;
  Direction eDirection = Direction::VERTICAL;
  MoveType eMoveType = MoveType::LIMITED;
  // How many items may scroll out before the first is used again.
  int eDiffItemSizeRate = 2;
  int eScrollItemCount = 6;
  // Suspends the recycling, which catches up afterwards.
  bool IsLockScroll = false;

 protected:
  virtual void scroll();

 private:
  int Axis() const { return eDirection == Direction::VERTICAL ? 1 : 0; }
  // The way in which later items lie.
  Vec2 Onward() const { return eDirection == Direction::VERTICAL ? Vec2(0, -1) : Vec2(1, 0); }
  void create(int count, int start_item_no);
  void reset(int start_item_no);
  void MoveToStart(int start_item_no);
  int correctStartItemNo(int start_item_no) const;
  void onUpdateScrollItem(int item_no, const Ref<Node>& item) const;

  Ref<platform::ScrollView> m_scrollRect;
  Ref<DynamicScrollItemController> m_scrollItemController;
  std::deque<Ref<Node>> m_scrollItemList;
  int m_updateItemCount = 0;
  float m_scrollItemSize = 0;
  // What the first item shows.
  int m_currUpdateItemNo = 0;
  // The number of items scrolled by that the recycling has dealt with.
  int m_diffPosition = 0;

  COMPONENT(DynamicScrollList, FIELDS(eScrollItemBase),
            OPTIONAL(eDirection, eMoveType, eDiffItemSizeRate, eScrollItemCount))
};
