#include "ui/controls/whole_cell_row.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/auto_layout.h"
#include "platform/ui/scroll_view.h"

REGISTER_COMPONENT(WholeCellRow);

Ref<platform::GridLayout> WholeCellRow::Grid() const { return node()->Get<platform::GridLayout>(); }

namespace {

float LeftEdge(const Node& node) { return node.anchored_position().x - node.size().x * node.pivot().x; }

void MoveLeftEdge(Node& node, float left) {
  node.SetAnchoredPosition(Vec2(left + node.size().x * node.pivot().x, node.anchored_position().y));
}

}  // namespace

float WholeCellRow::ViewWidth() const { return node()->raw_parent() ? node()->raw_parent()->size().x : 0; }

void WholeCellRow::OnLateStep() { Fit(); }

void WholeCellRow::LendStep() {
  for (Node* at = node()->raw_parent(); at; at = at->raw_parent()) {
    if (const Ref<platform::ScrollView> list = at->Get<platform::ScrollView>(); list && list->content == node()) {
      list->rest_step = Pitch();
      break;
    }
  }
}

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
  FitCells();
  LendStep();
}

void WholeCellRow::FitCells() {
  const Ref<platform::GridLayout> grid = Grid();
  const float width = ViewWidth();
  if (!grid || width <= 0 || width == m_fittedWidth || m_cellWidth <= 0) return;
  m_fittedWidth = width;
  const int cells = CellsInView();
  const float was = grid->cell.x, gap = grid->gap.x;
  const float fitted = (width - m_padding - gap * static_cast<float>(cells - 1)) / static_cast<float>(cells);
  if (fitted == was) return;
  grid->cell.x = fitted;
  const float ratio = (fitted + gap) / (was + gap);
  // A content already made as wide as its cells keeps holding them, and the cell at the view's start stays there.
  const float content = node()->size().x, left = LeftEdge(*node());
  const auto held = static_cast<float>(std::max(0L, std::lround((content - m_padding + gap) / (was + gap))));
  if (held > 0) node()->SetWidth(content + held * (fitted - was));
  MoveLeftEdge(*node(), left * ratio);
  // A row whose grid has been switched off once its cells were placed, as the shop's is, switches off the cells far
  // outside its view, which a layout would leave out: so each cell goes to its own place at the new width, which it
  // keeps when it is switched on again, and only the cards' insides are laid out.
  if (!grid->enabled()) {
    for (const auto& child : node()->raw_children()) {
      Node& cell = *child;
      const float place =
          grid->padding.left + std::round((LeftEdge(cell) - grid->padding.left) / (was + gap)) * (fitted + gap);
      cell.SetSizeDelta(Vec2(fitted, cell.size_delta().y));
      MoveLeftEdge(cell, std::round(place));
    }
  }
  platform::RebuildLayout(node());
}
