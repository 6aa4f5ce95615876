#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

// Rows, columns and grids place and size their active children. A size that a layout or code gives a node is kept; a
// width or height of 0 is automatic: as the content needs along a row or column, and all there is across it.
// Outside any group, a group or a Fitter whose size is 0 takes what its content needs in the same way.
// A child that fills its parent (anchor "fill") or is `floating` is left alone.
namespace platform {

struct Insets {
  float top = 0, right = 0, bottom = 0, left = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

// "all", "vertical horizontal" or "top right bottom left".
template <>
struct TextValue<Insets> {
  static Insets Parse(std::string_view text);
};

// Index 0 is the width and 1 the height. A negative value leaves the matter to others.
struct LayoutHints {
  Vec2 min{-1, -1};
  Vec2 preferred{-1, -1};
  // Shares of the room that is left over.
  Vec2 flexible{-1, -1};
};

// Tells groups how large its node wants to be. It is asked every frame, so a change needs no announcing.
class LayoutSource : public Component {
 public:
  virtual LayoutHints Hints() const = 0;
};

class LayoutElement final : public LayoutSource {
 public:
  float min_width = -1, min_height = -1;
  float preferred_width = -1, preferred_height = -1;
  float flexible_width = -1, flexible_height = -1;
  // The flexible share along the row or column, whichever that is.
  float flex = -1;
  // Limits on an automatic size.
  float max_width = -1, max_height = -1;
  bool floating = false;

  LayoutHints Hints() const override;

  COMPONENT(LayoutElement, OPTIONAL(min_width, min_height, preferred_width, preferred_height, flexible_width,
                                    flexible_height, flex, max_width, max_height, floating))
};

// What the layout pass starts from.
class LayoutRoot : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// Sizes a node that no group places to its content.
class Fitter final : public LayoutRoot {
 public:
  // Auto fits each side that has no size and is not stretched; the others decide whatever the size is.
  MEMBER_ENUM(Fit, Auto, None, Width, Height, Both)
  Fit fit = Fit::Auto;

  COMPONENT(Fitter, OPTIONAL(fit))
};

class LayoutGroup : public LayoutRoot {
 public:
  MEMBER_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

  Insets padding;
  // Where the children go when they leave room.
  Align align = Align::TopLeft;

  COMPONENT(LayoutGroup, OPTIONAL(padding, align))
};

class LinearLayout : public LayoutGroup {
 public:
  float gap = 0;
  // Whether automatic sizes across the line take all there is, or only what their content needs.
  bool stretch = true;
  // Gives every automatic child the same length, filling the line.
  bool equal = false;

  int axis() const { return axis_; }

 protected:
  explicit LinearLayout(int axis) : axis_(axis) { align = axis == 0 ? Align::Left : Align::Top; }

 private:
  int axis_;

  COMPONENT(LinearLayout, OPTIONAL(gap, stretch, equal))
};

class RowLayout final : public LinearLayout {
 public:
  RowLayout() : LinearLayout(0) {}
  COMPONENT(RowLayout)
};

class ColumnLayout final : public LinearLayout {
 public:
  ColumnLayout() : LinearLayout(1) {}
  COMPONENT(ColumnLayout)
};

// Fills row after row, or column after column when `rows` is set.
class GridLayout final : public LayoutGroup {
 public:
  // With `columns` set, a width of 0 shares the grid's width among them.
  Vec2 cell{100, 100};
  Vec2 gap{0, 0};
  // With neither, there are as many columns as fit.
  int columns = 0;
  int rows = 0;
  // Places a last row that is not full by the alignment as a row of its own: a centred grid centres its one card too.
  bool align_last_row = false;

  COMPONENT(GridLayout, OPTIONAL(cell, gap, columns, rows, align_last_row))
};

// Brings the layouts that hold this node, and those inside it, up to date now, not just before the frame is drawn.
// It works on inactive nodes too.
void RebuildLayout(const Ref<Node>& node);
void RebuildLayouts();
// What the node's content needs; the height is that at its present width.
Vec2 PreferredSize(const Ref<Node>& node);
// How often a group or fitter has been laid out.
int64_t LayoutCount();

}  // namespace platform
