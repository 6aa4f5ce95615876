#include "ui/controls/whole_cell_row.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/auto_layout.h"

REGISTER_COMPONENT(WholeCellRow);

Ref<platform::GridLayout> WholeCellRow::Grid() const { return node()->Get<platform::GridLayout>(); }

float WholeCellRow::ViewWidth() const { return node()->raw_parent() ? node()->raw_parent()->size().x : 0; }

void WholeCellRow::OnWake() {
  if (const Ref<platform::GridLayout> grid = Grid()) {
    m_cellWidth = grid->cell.x;
    m_padding = grid->padding.left + grid->padding.right;
  }
  Fit();
}

float WholeCellRow::Pitch() const {
  const Ref<platform::GridLayout> grid = Grid();
  return grid ? grid->cell.x + grid->gap.x : 0;
}

int WholeCellRow::CellsInView() const {
  const Ref<platform::GridLayout> grid = Grid();
  const float width = ViewWidth();
  if (!grid || width <= 0 || m_cellWidth <= 0) return 0;
  return std::max(1, static_cast<int>(std::lround((width - m_padding + grid->gap.x) / (m_cellWidth + grid->gap.x))));
}

void WholeCellRow::Fit() {
  const Ref<platform::GridLayout> grid = Grid();
  const float width = ViewWidth();
  if (!grid || width <= 0 || width == m_fittedWidth || m_cellWidth <= 0) return;
  m_fittedWidth = width;
  const int cells = CellsInView();
  const float was = grid->cell.x, gap = grid->gap.x;
  const float fitted = (width - m_padding - gap * static_cast<float>(cells - 1)) / static_cast<float>(cells);
  if (fitted == was) return;
  grid->cell.x = fitted;
  // A content already made as wide as its cells keeps holding them.
  const float content = node()->size().x;
  const auto held = static_cast<float>(std::max(0L, std::lround((content - m_padding + gap) / (was + gap))));
  if (held > 0) node()->SetWidth(content + held * (fitted - was));
  // A row whose grid has been switched off once its cells were placed, as the shop's is, is placed again all the same.
  const bool enabled = grid->enabled();
  if (!enabled) grid->SetEnabled(true);
  platform::RebuildLayout(node());
  if (!enabled) grid->SetEnabled(false);
}
