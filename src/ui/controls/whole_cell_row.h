#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// On the content of a one-row grid that scrolls sideways: its cells widen or narrow a little, as near their own width
// as they can, so that the view holds a whole number of them, and the row's page arrows turn it by those cells; moved
// by hand, by a drag, a flick or the wheel, the row comes to rest on whole cells too. No card then stands cut at the
// view's edge at the row's start, at its end, after a turn or after a drag, at any screen width.
class WholeCellRow : public platform::Component {
 public:
  // Fits the cells to the view's width now, and gives the list their pitch as its resting step; a width fitted already
  // changes nothing. It goes by itself whenever the view's width changes.
  void Fit();
  // The cells that the view shows whole, with their gaps; 0 before the view has a width.
  int CellsInView() const;
  float Pitch() const;

  void OnWake() override;
  void OnLateStep() override;

 private:
  Ref<platform::GridLayout> Grid() const;
  float ViewWidth() const;
  void FitCells();
  // The list that scrolls this row lets a hand's move come to rest on its cells.
  void LendStep();

  // As the layout gave them: the cell's own width and the paddings at the row's two ends.
  float m_cellWidth = 0;
  float m_padding = 0;
  float m_fittedWidth = -1;

  COMPONENT(WholeCellRow)
};
