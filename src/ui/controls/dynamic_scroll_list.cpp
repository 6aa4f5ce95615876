/*
 * Shows a long line of contents with a few item nodes, which change ends as the content scrolls.
 * Create asks the controller whether the contents need a new list, then either rebuilds it or
 * moves the existing one to a start position. After that, scroll runs in each late step and
 * compares the distance moved with m_diffPosition. Item numbers, not nodes, fix the positions, and
 * the controller fills a node whenever it gets a new number.
 */
#include "ui/controls/dynamic_scroll_list.h"

#include <algorithm>
#include <utility>

#include "core/utility.h"
#include "platform/base/text.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

using platform::ScrollView;

REGISTER_COMPONENT(DynamicScrollList);

void DynamicScrollList::Create(const DynamicScrollItemController::Contents& contents, int start_item_no) {
  const auto controller = Get<DynamicScrollItemController>();
  if (contents.empty() || !controller) return;
  // When the controller declines, the existing nodes are kept and refilled; a null m_scrollRect
  // means that no list has been built yet.
  if (!controller->GetItemContent(contents)) {
    if (m_scrollRect) reset(controller->GetStartItemNoForUncreatedList());
    return;
  }
  Clear();
  // Set after Clear, which would otherwise null it.
  m_scrollItemController = controller;
  create(static_cast<int>(contents.size()), start_item_no);
}

void DynamicScrollList::Clear() {
  for (const Ref<Node>& item : std::exchange(m_scrollItemList, {})) {
    if (!item) continue;
    item->SetActive(false);
    item->Destroy();
  }
  m_updateItemCount = m_currUpdateItemNo = m_diffPosition = 0;
  m_scrollItemSize = 0;
  m_scrollRect = nullptr;
  m_scrollItemController = nullptr;
}

void DynamicScrollList::create(int count, int start_item_no) {
  m_updateItemCount = count;
  m_scrollItemSize = eScrollItemBase->size()[Axis()];
  m_scrollRect = node()->GetInParents<ScrollView>();
  m_scrollRect->vertical = eDirection == Direction::VERTICAL;
  m_scrollRect->horizontal = !m_scrollRect->vertical;
  m_scrollRect->movement =
      eMoveType == MoveType::LIMITED ? ScrollView::Movement::Elastic : ScrollView::Movement::Unrestricted;
  MoveToStart(start_item_no);
  // No more copies than contents: 4 contents with eScrollItemCount at 6 make 4 nodes.
  for (int i = 0; i < std::min(count, eScrollItemCount); ++i) {
    const Ref<Node> item = m_scrollItemList.emplace_back(eScrollItemBase->Clone(node()));
    item->name = Utility::StringFormat("{0}_{1:D}", eScrollItemBase->name, m_currUpdateItemNo + i);
    onUpdateScrollItem(m_currUpdateItemNo + i, item);
  }
}

void DynamicScrollList::reset(int start_item_no) {
  MoveToStart(start_item_no);
  int item_no = m_currUpdateItemNo;
  for (const Ref<Node>& item : m_scrollItemList) onUpdateScrollItem(item_no++, item);
}

void DynamicScrollList::MoveToStart(int start_item_no) {
  // The length must be set before correctStartItemNo measures it.
  if (eMoveType == MoveType::LIMITED) {
    Vec2 size = node()->size();
    size[Axis()] = m_scrollItemSize * static_cast<float>(m_updateItemCount);
    node()->SetSize(size);
  }
  m_scrollRect->content = node();
  m_scrollRect->StopMovement();
  const int start = correctStartItemNo(start_item_no);
  // The content moves against the line: for a vertical list with items of 100, start 3 gives y
  // 300.
  node()->SetAnchoredPosition(-Onward() * m_scrollItemSize * static_cast<float>(start));
  // Keeps spare items ahead of the start: with a rate of 2, start 5 makes item 4 the first, while
  // start 0 stays at 0.
  m_diffPosition = m_currUpdateItemNo = std::max(start - eDiffItemSizeRate + 1, 0);
}

// No further than the last item that can lie at the start of the view.
int DynamicScrollList::correctStartItemNo(int start_item_no) const {
  platform::RebuildLayout(m_scrollRect->node());
  const float range = (node()->size() - m_scrollRect->node()->size())[Axis()];
  // With content 1000 long, a view of 400 and items of 100, the range is 600, so a start of 9
  // becomes 6. Content that fits in the view starts at 0.
  return range > 0 ? std::clamp(start_item_no, 0, platform::ToInt(range / m_scrollItemSize)) : 0;
}

void DynamicScrollList::scroll() {
  if (m_scrollItemList.empty() || m_scrollItemSize <= 0 || IsLockScroll) return;
  const float passed = -glm::dot(node()->anchored_position(), Onward()) / m_scrollItemSize;
  const int items = static_cast<int>(m_scrollItemList.size());
  const bool all_fit = m_updateItemCount <= items;
  // With a rate of 2 and m_diffPosition at 4, passing 6.2 items moves the front node to the back
  // and makes it 5. Going back takes effect below 5, so small movements to and fro do not swap
  // nodes.
  for (; passed > static_cast<float>(m_diffPosition + eDiffItemSizeRate); ++m_diffPosition) {
    // The loop's step still counts the item, which keeps m_diffPosition in line with the scroll.
    if (all_fit) continue;
    m_scrollItemList.push_back(m_scrollItemList.front());
    m_scrollItemList.pop_front();
    onUpdateScrollItem(m_currUpdateItemNo++ + items, m_scrollItemList.back());
  }
  for (; passed < static_cast<float>(m_diffPosition); --m_diffPosition) {
    // A list that began further on has nodes past the contents' end; these are brought to the
    // front until item 0 is reached.
    if (all_fit && m_currUpdateItemNo <= 0) continue;
    m_scrollItemList.push_front(m_scrollItemList.back());
    m_scrollItemList.pop_back();
    onUpdateScrollItem(--m_currUpdateItemNo, m_scrollItemList.front());
  }
}

void DynamicScrollList::onUpdateScrollItem(int item_no, const Ref<Node>& item) const {
  item->SetAnchoredPosition(Onward() * m_scrollItemSize * static_cast<float>(item_no));
  // The second modulo handles numbers below zero: with 5 contents, -1 becomes 4 and 7 becomes 2.
  // The position above uses the number before wrapping, so the line goes on without a jump.
  if (eMoveType == MoveType::INFINITE) item_no = (item_no % m_updateItemCount + m_updateItemCount) % m_updateItemCount;
  const bool shown = item_no >= 0 && item_no < m_updateItemCount;
  item->SetActive(shown);
  if (shown) m_scrollItemController->OnUpdateItem(item_no, item);
}

// Items up to the pivot stay, and each later one starts where the one before it ends: after a
// pivot at y -100 that is 150 high, the next lies at -250. A pivot that is not in the list moves
// nothing.
void DynamicScrollList::Slide(const Ref<Node>& pivot_item) {
  Ref<Node> previous;
  for (const Ref<Node>& item : m_scrollItemList) {
    if (previous) {
      Vec2 position = item->anchored_position();
      position[Axis()] = (previous->anchored_position() + Onward() * previous->size())[Axis()];
      item->SetAnchoredPosition(position);
    }
    if (previous || item == pivot_item) previous = item;
  }
}
