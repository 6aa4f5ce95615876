/*
 * Lets the player pick a number from a scrolling list that reuses a small pool of toggles. init
 * sets the range and the scroll position, OnScrollValueChanged places the cells around the visible
 * rows, and UpdateToggle marks the selected number. A cell has no fixed number: NumberOfCell works
 * it out from m_firstRow, so that must be current before the others use it.
 */
#include "ui/dialogs/num_select_window.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui/controls/label_toggle.h"

REGISTER_COMPONENT(NumSelectWindow);

bool NumSelectWindow::init(int startNum, int endNum, int currNum) {
  // A refused call changes nothing. The pool must cover at least the visible rows.
  if (eLabelToggles.empty() || std::ssize(eLabelToggles) < eShowCellNum || currNum < startNum || currNum > endNum)
    return false;
  m_startNum = startNum;
  m_endNum = endNum;
  m_selected = currNum;
  m_cellHeight = eLabelToggles[0]->node()->size().y + eCellSpacing;
  // Keeps the last page full: for 1 to 99 with five rows shown, 98 gives a top of 95. If the range
  // is shorter than a page, the top is the start number.
  const int top = std::max(std::min(currNum, endNum - eShowCellNum + 1), startNum);
  eContentTrans->SetHeight(m_cellHeight * static_cast<float>(endNum - startNum + 1));
  eContentTrans->SetAnchoredPosition({0, m_cellHeight * static_cast<float>(top - startNum)});
  OnScrollValueChanged();
  return true;
}

// Row r always uses cell r modulo the pool's size, so a cell moves only when it has left the window.
int NumSelectWindow::NumberOfCell(int cell) const {
  const int pool = static_cast<int>(eLabelToggles.size());
  // With a pool of 7, a start of 1 and m_firstRow 9, cell 2 shows 10 and cell 0 shows 15. Adding
  // the pool keeps the remainder from going negative.
  return m_startNum + m_firstRow + (cell - m_firstRow % pool + pool) % pool;
}

void NumSelectWindow::OnScrollValueChanged() {
  // Half of the surplus cells lie above the window: 7 cells for 5 rows leave one there.
  const int spare = (static_cast<int>(eLabelToggles.size()) - eShowCellNum) / 2;
  m_firstRow = std::max(platform::ToInt(eContentTrans->anchored_position().y / m_cellHeight) - spare, 0);
  for (int cell = 0; cell < std::ssize(eLabelToggles); ++cell) {
    const int number = NumberOfCell(cell);
    eLabelToggles[cell]->OnSetActive(number <= m_endNum);
    eLabelToggles[cell]->node()->SetAnchoredPosition({0, -m_cellHeight * static_cast<float>(number - m_startNum)});
    eLabelToggles[cell]->view->SetText(std::to_string(number));
  }
  UpdateToggle();
}

void NumSelectWindow::UpdateToggle() {
  // SetOn can call OnClickToggle, which must not take these changes for taps.
  m_isToggleUpdating = true;
  for (int cell = 0; cell < std::ssize(eLabelToggles); ++cell) {
    const bool on = NumberOfCell(cell) == m_selected;
    eLabelToggles[cell]->m_toggle()->SetOn(on);
    eLabelToggles[cell]->m_toggle()->SetInteractable(!on);
    eLabelToggles[cell]->UpdateView();
  }
  m_isToggleUpdating = false;
}

void NumSelectWindow::OnClickToggle(int cell) {
  if (m_isToggleUpdating || NumberOfCell(cell) == m_selected) return;
  m_selected = NumberOfCell(cell);
  UpdateToggle();
  if (mOnNumValueChange) mOnNumValueChange(m_selected);
}
