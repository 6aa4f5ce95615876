/*
 * Sizes and places nodes in two halves: Measure works out recursively how much room content needs,
 * then Arrange and Place write anchors, sizes and positions from the top down. RebuildLayouts runs
 * in the Layout phase of a frame over the enabled roots, outer ones first, and LayOutIfChanged
 * skips a tree whose Fingerprint matches that of its last pass. Widths are settled before heights,
 * because the height of a wrapped text depends on its width. Nodes sized here carry a
 * LayoutMemory, by which a later pass tells a size written by this code from one set outside it.
 */
#include "platform/ui/auto_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/base/text.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace platform {

// What the layout pass remembers about a node that it has sized.
class LayoutMemory final : public Component {
 public:
  // The size that the node was given from outside, and the one that the pass then gave it.
  Vec2 own{0, 0};
  // Until Remember fills it in, -1 matches no positive size, so OwnSize takes the node's present
  // size as its own.
  Vec2 placed{-1, -1};
  // Of everything that went into the last pass that started at this node.
  uint64_t fingerprint = 0;

  COMPONENT(LayoutMemory, DERIVED(own, placed))
};

REGISTER_COMPONENT(LayoutMemory);
REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(Fitter);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);

namespace {

// These index Vec2 and equal the values of LinearLayout::axis(), so the two can be compared
// directly.
constexpr int kWidth = 0, kHeight = 1;

// Raw pointers: OnEnable adds a root and OnDisable has to take it out again before it dies.
std::vector<LayoutRoot*> live_roots;
int64_t layout_count = 0;

// A node with what its components say about its layout.
struct Item {
  // Takes a snapshot of the components; one added or switched later is seen only by a new Item,
  // except for the memory that MemoryOf stores back.
  explicit Item(Node& of);

  bool IsStretched(int axis) const { return node->anchor_min()[axis] != node->anchor_max()[axis]; }
  bool FillsParent() const { return IsStretched(kWidth) && IsStretched(kHeight); }
  bool IsInFlow() const { return node->active() && !floating && !FillsParent(); }
  bool IsForcedToFit(int axis) const {
    return fit == Fitter::Fit::Both || fit == (axis == kWidth ? Fitter::Fit::Width : Fitter::Fit::Height);
  }
  // 0 for an automatic size.
  float OwnSize(int axis) const {
    // Say a width of 0 was laid out as 120: own is 0 and placed is 120. While the node still
    // measures 120 it counts as automatic; once code sets 150, that no longer equals placed and
    // becomes its own size.
    const float now = node->size_delta()[axis];
    if (IsStretched(axis) || IsForcedToFit(axis)) return 0;
    return memory && memory->placed[axis] == now ? memory->own[axis] : std::max(now, 0.f);
  }
  bool Fits(int axis) const {
    return IsForcedToFit(axis) || (fit == Fitter::Fit::Auto && OwnSize(axis) == 0 && !IsStretched(axis));
  }
  float Limited(float length, int axis) const {
    // The minimum wins over the maximum: a length of 300 with a maximum of 200 and a minimum of
    // 250 gives 250. A negative maximum sets no limit.
    return std::max({max[axis] >= 0 ? std::min(length, max[axis]) : length, hints.min[axis], 0.f});
  }

  Node* node;
  LayoutMemory* memory = nullptr;
  const LayoutGroup* group = nullptr;
  Text* text = nullptr;
  LayoutHints hints;
  Vec2 max{-1, -1};
  float flex = -1;
  bool floating = false;
  Fitter::Fit fit = Fitter::Fit::Auto;
};

Item::Item(Node& of) : node(&of) {
  for (const auto& owned : of.raw_components()) {
    Component* component = owned.get();
    if (Node::Is<LayoutMemory>(component)) memory = static_cast<LayoutMemory*>(component);
    // MemoryOf disables the memory that it adds, so the memory has to be picked up before this
    // check.
    if (!component->enabled()) continue;
    if (Node::Is<Fitter>(component)) {
      fit = static_cast<Fitter*>(component)->fit;
    } else if (Node::Is<Text>(component)) {
      text = static_cast<Text*>(component);
    } else if (Node::Is<LayoutGroup>(component)) {
      group = static_cast<LayoutGroup*>(component);
    } else if (Node::Is<LayoutSource>(component)) {
      const auto* source = static_cast<LayoutSource*>(component);
      const LayoutHints more = source->Hints();
      // Several sources merge by the larger value, so a hint left at -1 gives way to one that is
      // set.
      hints = {glm::max(hints.min, more.min), glm::max(hints.preferred, more.preferred),
               glm::max(hints.flexible, more.flexible)};
      if (Node::Is<LayoutElement>(component)) {
        const auto* element = static_cast<LayoutElement*>(component);
        max = {element->max_width, element->max_height};
        flex = element->flex;
        floating = element->floating;
      }
    }
  }
}

LayoutMemory& MemoryOf(Item& item) {
  if (!item.memory) {
    item.memory = item.node->Add<LayoutMemory>().get();
    item.memory->SetEnabled(false);
  }
  return *item.memory;
}

// The children that bear on a node's size: those its group places or, without a group, those that fill it.
std::vector<Item> ContentOf(const Item& item) {
  std::vector<Item> content;
  // A text without a group is measured by its words, so its children have no say in its size.
  if (item.text && !item.group) return content;
  for (const auto& child : item.node->raw_children()) {
    if (!child->active()) continue;
    const Item candidate(*child);
    if (item.group ? candidate.IsInFlow() : candidate.FillsParent() && !candidate.floating)
      content.push_back(candidate);
  }
  return content;
}

// Measuring

struct Extent {
  float min = 0;
  float preferred = 0;
  // Set when the length comes from a hint or from the node's own size; stretch and equal then
  // leave it as it is.
  bool fixed = false;
};

// `width` matters only for the height.
Extent Measure(const Item& item, int axis, float width);

// Three children with a gap of 10 need 20. The test also keeps an unsigned count of 0 from
// wrapping round.
float Gaps(float gap, size_t count) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

// The children's lengths along a line with that much room inside its padding.
std::vector<float> Distribute(const LinearLayout& line, const std::vector<Item>& children, float room,
                              const std::vector<float>& widths) {
  const int axis = line.axis();
  std::vector<float> lengths, shares, slacks;
  float left = room - Gaps(line.gap, children.size()), all_shares = 0, all_slack = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    const Item& child = children[i];
    const Extent extent = Measure(child, axis, axis == kHeight ? widths[i] : 0);
    const float share = std::max({child.flex, child.hints.flexible[axis], line.equal && !extent.fixed ? 1.f : 0.f});
    // An automatic child with a share starts from 0, so its content does not skew the split; a
    // fixed one keeps its length and grows from there.
    const bool from_nothing = share > 0 && !extent.fixed;
    lengths.push_back(from_nothing ? 0 : extent.preferred);
    shares.push_back(share);
    slacks.push_back(from_nothing ? 0 : extent.preferred - extent.min);
    left -= lengths.back();
    all_shares += share;
    all_slack += slacks.back();
  }
  for (size_t i = 0; i < children.size(); ++i) {
    // With 300 left after the gaps, a fixed child of 90 leaves 210, which shares of 1 and 2 split
    // into 70 and 140.
    if (left > 0 && all_shares > 0) lengths[i] += left * shares[i] / all_shares;
    // Children shrink in proportion to their slack, and not below their minimum. Two that prefer
    // 100 with minimums of 40 and 60, in a room of 150, are 50 over with a slack of 100, so each
    // gives up half its slack: 70 and 80.
    if (left < 0 && all_slack > 0) lengths[i] -= std::min(-left / all_slack, 1.f) * slacks[i];
    // Limits come last and act on each child alone; what one gains or loses here is not passed on
    // to the others.
    if (shares[i] > 0) lengths[i] = children[i].Limited(lengths[i], axis);
  }
  return lengths;
}

std::vector<float> Lengths(const LinearLayout& line, const std::vector<Item>& children, int axis, float outer,
                           const std::vector<float>& widths = {}) {
  // `outer` includes the padding. For heights, `widths` must hold one entry per child.
  const float room = outer - line.padding.Total()[axis];
  if (axis == line.axis()) return Distribute(line, children, room, widths);
  std::vector<float> lengths;
  for (size_t i = 0; i < children.size(); ++i) {
    const Extent extent = Measure(children[i], axis, axis == kHeight ? widths[i] : 0);
    const bool grows = children[i].hints.flexible[axis] > 0 || (line.stretch && !extent.fixed);
    // A child that does not grow is capped by the room but keeps its minimum: preferring 80 with a
    // minimum of 70 in a room of 60, it gets 70.
    lengths.push_back(grows ? children[i].Limited(room, axis) : std::max(std::min(extent.preferred, room), extent.min));
  }
  return lengths;
}

Extent MeasureLine(const LinearLayout& line, const std::vector<Item>& children, int axis, float width) {
  // Heights need the widths that the children would really get, so those are worked out first,
  // just as ArrangeLine does.
  const std::vector<float> widths = axis == kHeight ? Lengths(line, children, kWidth, width) : std::vector<float>();
  Extent sum, largest;
  for (size_t i = 0; i < children.size(); ++i) {
    const Extent extent = Measure(children[i], axis, axis == kHeight ? widths[i] : 0);
    sum = {sum.min + extent.min, sum.preferred + extent.preferred};
    largest = {std::max(largest.min, extent.min), std::max(largest.preferred, extent.preferred)};
  }
  // Equal children all need the length of the largest: 40, 60 and 50 ask for 180, not 150.
  if (line.equal) sum.preferred = largest.preferred * static_cast<float>(children.size());
  const bool along = axis == line.axis();
  const float extra = line.padding.Total()[axis] + (along ? Gaps(line.gap, children.size()) : 0);
  return {(along ? sum : largest).min + extra, (along ? sum : largest).preferred + extra};
}

struct GridShape {
  GridShape(const GridLayout& grid, int count, float width) : cell(grid.cell) {
    // One extra gap is added because n columns have only n - 1 gaps: 320 inside the padding with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float room = width - grid.padding.Total().x + grid.gap.x;
    if (grid.rows > 0) {
      rows = grid.rows;
      // Rounds up: 7 cells in 3 rows take 3 columns. Without cells there are 0 columns, which
      // ArrangeGrid has to allow for.
      columns = (count + rows - 1) / rows;
    } else {
      columns = grid.columns > 0 ? grid.columns : std::max(ToInt(room / (cell.x + grid.gap.x) + 0.001f), 1);
      // Zero needs its own case, since (0 - 1) / 3 + 1 would come to one row.
      rows = count == 0 ? 0 : (count - 1) / columns + 1;
      if (cell.x <= 0) cell.x = std::max(room / static_cast<float>(columns) - grid.gap.x, 0.f);
    }
    size = cell * Vec2(columns, rows) + Vec2(Gaps(grid.gap.x, columns), Gaps(grid.gap.y, rows));
  }

  int columns, rows;
  Vec2 cell, size;
};

Extent MeasureContent(const Item& item, int axis, float width) {
  if (item.text && !item.group) {
    if (axis == kWidth) return {item.text->MinimumWidth(), std::ceil(item.text->PreferredWidth())};
    const float height = std::ceil(item.text->PreferredHeight(width));
    // The minimum equals the preferred height, so a column short of room does not squeeze a text.
    return {height, height};
  }
  const std::vector<Item> children = ContentOf(item);
  if (auto* line = dynamic_cast<const LinearLayout*>(item.group)) return MeasureLine(*line, children, axis, width);
  if (auto* grid = dynamic_cast<const GridLayout*>(item.group)) {
    const float length = GridShape(*grid, std::ssize(children), width).size[axis] + grid->padding.Total()[axis];
    return {length, length};
  }
  Extent largest;
  for (const Item& child : children) {
    // A child that fills its parent has a size delta of minus its margins: at -20 the parent needs
    // 20 more than the child.
    const Vec2 margins = -child.node->size_delta();
    const Extent extent = Measure(child, axis, width - margins.x);
    // A child that needs nothing is skipped, or its margins alone would give the node a size.
    if (extent.preferred <= 0) continue;
    largest = {std::max(largest.min, extent.min + margins[axis]),
               std::max(largest.preferred, extent.preferred + margins[axis])};
  }
  return largest;
}

Extent Measure(const Item& item, int axis, float width) {
  const float hinted = item.hints.preferred[axis];
  // A preferred hint comes before the node's own size, and that before its content. A hint of 0
  // counts as set. The maximum limits only the content's size.
  if (hinted >= 0 || item.OwnSize(axis) > 0) {
    const float length = hinted >= 0 ? std::max(hinted, item.hints.min[axis]) : item.OwnSize(axis);
    return {length, length, true};
  }
  const Extent content = MeasureContent(item, axis, width);
  return {item.Limited(content.min, axis), item.Limited(content.preferred, axis)};
}

// Placing

void Arrange(const Item& item);

// x from the left and y from the top.
Vec2 AlignShare(const LayoutGroup& group) {
  // Relies on Align listing three values per row from the top left: Top is 1 and gives (0.5, 0),
  // BottomRight is 8 and gives (1, 1).
  const int index = static_cast<int>(group.align);
  return Vec2(index % 3, index / 3) / 2.f;
}

// Call it after the new size is set, with an `own` that was read before.
void Remember(Item& item, Vec2 own) {
  LayoutMemory& memory = MemoryOf(item);
  memory.own = own;
  memory.placed = item.node->size_delta();
}

// `corner` is the distance of the child's top left corner from that of its parent.
void Place(Item& child, Vec2 corner, Vec2 size) {
  // Read before the anchors and the size change, since OwnSize depends on both.
  const Vec2 own(child.OwnSize(kWidth), child.OwnSize(kHeight));
  Node& node = *child.node;
  node.SetAnchors({0, 1}, {0, 1});
  node.SetSizeDelta(size);
  corner = glm::round(corner);
  // Positions count upwards from the parent's top left corner and refer to the pivot: corner (10,
  // 20), size (100, 40) and a central pivot give (10, -60) + (50, 20) = (60, -40).
  node.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * node.pivot());
  Remember(child, own);
  // Nested groups are arranged from here, now that their size is known; LayOutIfChanged passes
  // over them.
  if (child.group) Arrange(child);
}

// A text that wraps in a row, on lines that its height holds at its full size, is no wider than its widest line:
// what follows it stands beside its words, not at the edge of the room that they did not take. One that the row
// stretches, one of a given width, and one that would shrink or split a word there keep what they were given.
void NarrowWrappedTexts(const LinearLayout& line, const std::vector<Item>& children, std::vector<float>& widths,
                        const std::vector<float>& heights) {
  if (line.axis() != kWidth || line.equal) return;
  for (size_t i = 0; i < children.size(); ++i) {
    const Item& child = children[i];
    const Text* text = child.text;
    if (!text || child.group || !text->wrap || child.flex > 0 || child.hints.flexible.x > 0 ||
        Measure(child, kWidth, 0).fixed || widths[i] >= text->PreferredWidth() ||
        text->PreferredHeight(widths[i]) > heights[i])
      continue;
    // The heights stay as measured at the old width. A text given 200 whose widest line is 170
    // becomes 170, and its neighbour moves up by 30.
    widths[i] = std::max(std::min(widths[i], text->WidestLine(widths[i])), child.hints.min.x);
  }
}

void ArrangeLine(const LinearLayout& line, std::vector<Item>& children, Vec2 outer) {
  std::vector<float> widths = Lengths(line, children, kWidth, outer.x);
  const std::vector<float> heights = Lengths(line, children, kHeight, outer.y, widths);
  NarrowWrappedTexts(line, children, widths, heights);
  const int axis = line.axis();
  const Vec2 room = outer - line.padding.Total(), start(line.padding.left, line.padding.top), share = AlignShare(line);
  // Summed after the narrowing, so the room that it freed goes to the alignment.
  float used = Gaps(line.gap, children.size());
  for (float length : axis == kWidth ? widths : heights) used += length;
  // If the children overflow, the difference is negative: centred, 340 in a room of 300 starts 20
  // before the edge.
  float next = start[axis] + (room[axis] - used) * share[axis];
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 size(widths[i], heights[i]);
    Vec2 corner = start + (room - size) * share;
    corner[axis] = next;
    next += size[axis] + line.gap;
    Place(children[i], corner, size);
  }
}

void ArrangeGrid(const GridLayout& grid, std::vector<Item>& children, Vec2 outer) {
  const GridShape shape(grid, std::ssize(children), outer.x);
  const Vec2 start =
      Vec2(grid.padding.left, grid.padding.top) + (outer - grid.padding.Total() - shape.size) * AlignShare(grid);
  // `full` counts the cells in complete rows. The divisor is at least 1 because a grid with `rows`
  // set and no children has 0 columns.
  const int count = std::ssize(children), full = count - count % std::max(shape.columns, 1);
  const float short_by = static_cast<float>(shape.columns - count % std::max(shape.columns, 1));
  // With 7 cells in 3 columns, the last row is 2 short; centred, with cells of 100 and gaps of 10,
  // it shifts by 2 * 110 * 0.5 = 110, into the middle column.
  const float last_row_shift = grid.align_last_row && grid.rows <= 0 && full < count
                                   ? short_by * (shape.cell.x + grid.gap.x) * AlignShare(grid).x
                                   : 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 place =
        grid.rows > 0 ? Vec2(i / shape.rows, i % shape.rows) : Vec2(i % shape.columns, i / shape.columns);
    const Vec2 shift(i >= full ? last_row_shift : 0, 0);
    Place(children[i], start + place * (shape.cell + grid.gap) + shift, shape.cell);
  }
}

// Reads the node's present size, so the node must have been sized already. Without a group both
// casts give null and nothing moves.
void Arrange(const Item& item) {
  std::vector<Item> children = ContentOf(item);
  if (auto* line = dynamic_cast<const LinearLayout*>(item.group)) ArrangeLine(*line, children, item.node->size());
  if (auto* grid = dynamic_cast<const GridLayout*>(item.group)) ArrangeGrid(*grid, children, item.node->size());
}

void FitToContent(Item& item) {
  // Taken before the loop, because SetSize would make a fitted side look like one with a size of
  // its own.
  const Vec2 own(item.OwnSize(kWidth), item.OwnSize(kHeight));
  // Width goes first: the height is measured at the width just set.
  for (int axis : {kWidth, kHeight}) {
    if (!item.Fits(axis)) continue;
    Vec2 size = item.node->size();
    size[axis] = Measure(item, axis, size.x).preferred;
    item.node->SetSize(size);
    Remember(item, own);
  }
}

// Telling whether anything has changed. Comparing the inputs, and not being told of changes, lets code and animations
// write to any field of a group, a hint or a text.

class Fingerprint {
 public:
  explicit Fingerprint(const Item& item) { AddTree(item); }
  uint64_t value() const { return value_; }

 private:
  // The rotation makes order count, so swapping two values changes the result.
  void Add(uint64_t bits) { value_ = (std::rotl(value_, 23) ^ bits) * 0x9E3779B97F4A7C15; }
  // Compares bits, so even a NaN matches itself from one frame to the next.
  void Add(Vec2 pair) { Add(uint64_t{std::bit_cast<uint32_t>(pair.x)} << 32 | std::bit_cast<uint32_t>(pair.y)); }

  void AddGroup(const LayoutGroup& group) {
    Add({group.padding.left, group.padding.top});
    Add(group.padding.Total());
    Add(AlignShare(group));
    if (auto* line = dynamic_cast<const LinearLayout*>(&group)) Add({line->gap, line->stretch * 2 + line->equal});
    if (auto* grid = dynamic_cast<const GridLayout*>(&group)) {
      for (Vec2 pair : {grid->cell, grid->gap, Vec2(grid->columns, grid->rows)}) Add(pair);
    }
  }

  void AddTree(const Item& item) {
    const Node& node = *item.node;
    // The address makes replaced or reordered children show up even when their sizes are the same.
    Add(reinterpret_cast<uintptr_t>(item.node));
    for (Vec2 pair : {node.size(), node.pivot(), item.hints.min, item.hints.preferred, item.hints.flexible, item.max,
                      Vec2(item.flex, static_cast<int>(item.fit)), Vec2(item.memory != nullptr)}) {
      Add(pair);
    }
    // The measured sizes stand in for whatever in the text affects its layout.
    if (item.text) Add({item.text->PreferredWidth(), item.text->PreferredHeight(node.size().x)});
    if (item.group) AddGroup(*item.group);
    // With both sides given and no group, nothing inside can affect this layout.
    if (!item.group && item.OwnSize(kWidth) > 0 && item.OwnSize(kHeight) > 0) return;
    for (const Item& child : ContentOf(item)) AddTree(child);
  }

  uint64_t value_ = 1;
};

bool IsPlacedByParent(const Item& item) {
  return item.node->raw_parent() && item.IsInFlow() && Item(*item.node->raw_parent()).group;
}

void LayOutIfChanged(Node& node) {
  Item item(node);
  if (!item.group && !item.Fits(kWidth) && !item.Fits(kHeight)) return;
  // A node in its parent's group is sized and arranged by that group's pass, so starting here as
  // well would compete with it.
  if (IsPlacedByParent(item) || (item.memory && item.memory->fingerprint == Fingerprint(item).value())) return;
  ++layout_count;
  FitToContent(item);
  if (item.group) Arrange(item);
  // Must come before the fingerprint, which includes whether the node has a memory.
  LayoutMemory& memory = MemoryOf(item);
  // Taken afresh after the pass, because the pass changed sizes that go into it; the earlier value
  // would not match next frame and the layout would run again.
  memory.fingerprint = Fingerprint(item).value();
}

void LayOutAncestors(Node* node) {
  if (!node) return;
  // Recursing first handles the outermost ancestor before those below it, and `node` itself last.
  LayOutAncestors(node->raw_parent());
  if (node->Get<LayoutRoot>()) LayOutIfChanged(*node);
}

[[maybe_unused]] const bool hooked = World::AddPhaseHook(World::Phase::Layout, &RebuildLayouts);

}  // namespace

Insets TextValue<Insets>::Parse(std::string_view text) {
  std::vector<float> n;
  for (const std::string& word : Split(text, ' ', false)) n.push_back(ParseFloat(word));
  if (n.size() == 1) return {n[0], n[0], n[0], n[0]};
  if (n.size() == 2) return {n[0], n[1], n[0], n[1]};
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  // Any other count, three included, is an error.
  throw std::runtime_error("one, two or four numbers are needed");
}

LayoutHints LayoutElement::Hints() const {
  return {{min_width, min_height}, {preferred_width, preferred_height}, {flexible_width, flexible_height}};
}

void LayoutRoot::OnEnable() { live_roots.push_back(this); }
void LayoutRoot::OnDisable() { std::erase(live_roots, this); }

void RebuildLayout(const Ref<Node>& node) {
  if (!node) return;
  LayOutAncestors(node.get());
  for (const Ref<LayoutRoot>& root : node->GetAllInChildren<LayoutRoot>()) LayOutIfChanged(*root->node());
}

void RebuildLayouts() {
  // Outer layouts go first, because they decide how much room the inner ones have.
  std::vector<std::pair<int, Node*>> by_depth;
  for (LayoutRoot* root : live_roots) {
    int depth = 0;
    for (Node* above = root->raw_node(); above; above = above->raw_parent()) ++depth;
    // Collected into a separate list, so the passes below do not walk live_roots itself. A node
    // with both a group and a Fitter is listed twice; the fingerprint from its first visit stops
    // the second.
    by_depth.emplace_back(depth, root->raw_node());
  }
  std::ranges::sort(by_depth, {}, &std::pair<int, Node*>::first);
  for (const auto& [depth, node] : by_depth) LayOutIfChanged(*node);
}

Vec2 PreferredSize(const Ref<Node>& node) {
  const Item item(*node);
  // Skips Measure, so the node's own size, hints and limits do not count, though those of its
  // children do. The node must not be null.
  return {MeasureContent(item, kWidth, 0).preferred, MeasureContent(item, kHeight, node->size().x).preferred};
}

int64_t LayoutCount() { return layout_count; }

}  // namespace platform
