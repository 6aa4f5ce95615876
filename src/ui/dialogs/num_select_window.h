#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LabelToggle;

// A scrolling list of consecutive numbers, drawn with a small pool of cells.
class NumSelectWindow : public platform::Component {
 public:
  using OnNumValueChange = std::function<void(int value)>;

  // False, with nothing changed, for a pool smaller than the window or a current number outside the range.
  bool init(int startNum, int endNum, int currNum);

  OnNumValueChange mOnNumValueChange;

 private:
  int NumberOfCell(int cell) const;
  void OnClickToggle(int cell);
  void OnScrollValueChanged();
  void UpdateToggle();

  Ref<Node> eContentTrans;
  std::vector<Ref<LabelToggle>> eLabelToggles;
  int eShowCellNum = 0;
  float eCellSpacing = 0;

  int m_startNum = 0;
  int m_endNum = -1;
  int m_selected = 0;
  int m_firstRow = 0;
  float m_cellHeight = 1;
  bool m_isToggleUpdating = false;

  COMPONENT(NumSelectWindow, FIELDS(eContentTrans, eLabelToggles, eShowCellNum, eCellSpacing),
            HANDLERS(OnClickToggle, OnScrollValueChanged))
};
