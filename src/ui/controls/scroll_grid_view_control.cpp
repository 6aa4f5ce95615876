/*
 * Keeps item nodes in a list under a content panel and sizes that panel by hand. Items enter
 * through AddObject, which first runs init() so that the starting copies are in place, and leave
 * through DeleteObject. Both compare the row count before and after and let Grow change the height
 * by the difference.
 */
#include "ui/controls/scroll_grid_view_control.h"

#include <algorithm>
#include <utility>

#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

using platform::GridLayout;

REGISTER_COMPONENT(ScrollGridViewControl);

Ref<GridLayout> ScrollGridViewControl::mLayout() const { return eContentPanel->Get<GridLayout>(); }
float ScrollGridViewControl::ItemScale() const { return mLayout()->cell.y + mLayout()->gap.y; }
int ScrollGridViewControl::Columns() const { return std::max(mLayout()->columns, 1); }

void ScrollGridViewControl::init() {
  // Set before the copies are made, because AddObjectPrefab comes back here through AddObject.
  if (std::exchange(m_initialized, true)) return;
  eContentPanel->GetOrAdd<platform::Fitter>()->fit = platform::Fitter::Fit::None;
  eContentPanel->SetHeight(mLayout()->padding.Total().y);
  for (int i = 0; i < mContentsNum; ++i) AddObjectPrefab(eContentsPrefab);
  // Grow counts a gap for each row, and the last one needs none: three rows of 100 with gaps of 10
  // and a padding of 20 make 20 + 330 - 10 = 340.
  if (mLength() > 0) eContentPanel->SetHeight(eContentPanel->size().y - mLayout()->gap.y);
}

void ScrollGridViewControl::OnStep() {
  if (eScrollBar) eScrollBar->SetActive(IsNeedScrollBar());
}

void ScrollGridViewControl::Grow(int rows) const {
  eContentPanel->SetHeight(eContentPanel->size().y + ItemScale() * static_cast<float>(rows));
}

void ScrollGridViewControl::AddObject(const Ref<Node>& object) {
  if (!object) return;
  init();
  // In three columns a seventh item opens a third row, while the eighth and ninth leave the height
  // alone.
  const int rows = Rows();
  object->SetParent(eContentPanel);
  object->MoveToFront();
  m_objectList.push_back(object);
  Grow(Rows() - rows);
}

Ref<Node> ScrollGridViewControl::AddObjectPrefab(const Ref<Node>& prefab) {
  if (!prefab) return nullptr;
  const Ref<Node> object = prefab->Clone(eContentPanel);
  object->SetActive(true);
  AddObject(object);
  return object;
}

void ScrollGridViewControl::DeleteObject(const Ref<Node>& object) {
  // A copy, since Reset passes a reference to the list's own last element, which the erase
  // destroys.
  const Ref<Node> doomed = object;
  const int rows = Rows();
  if (std::erase(m_objectList, doomed) == 0) return;
  Grow(Rows() - rows);
  if (!doomed) return;
  doomed->SetActive(false);
  doomed->Destroy();
}

void ScrollGridViewControl::Reset() {
  while (!m_objectList.empty()) DeleteObject(m_objectList.back());
  eContentPanel->SetHeight(mLayout()->padding.Total().y);
  resetPosition();
}

void ScrollGridViewControl::SetInitPosition(int index) {
  platform::RebuildLayout(node());
  const float range = std::max(eContentPanel->size().y - node()->size().y, 0.f);
  ScrollTo(std::clamp(ItemScale() * static_cast<float>(index), 0.f, range));
}

void ScrollGridViewControl::ScrollTo(float y) const {
  if (const auto view = Get<platform::ScrollView>()) view->StopMovement();
  eContentPanel->SetAnchoredPosition({eContentPanel->anchored_position().x, y});
}

bool ScrollGridViewControl::IsNeedScrollBar() const {
  // An empty list asks for index -1 and gets null, so it needs no bar.
  const Ref<Node> last = GetItemObject(mLength() - 1);
  return last && node()->size().y < static_cast<float>(mLength() / Columns()) * last->size().y;
}
