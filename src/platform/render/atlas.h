#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/math.h"

#include "platform/base/memory.h"
#include "platform/render/font.h"

namespace platform {

// One coverage texture with every glyph and box corner in use, each rasterised at its size on screen. Text and boxes
// therefore share a draw call and a shader that only multiplies.
class Atlas {
 public:
  static constexpr int kSize = 2048;
  // The middle of a patch of full coverage.
  static constexpr float kSolid = 2.0f / kSize;

  // A place in the texture, in texels, and where its lower left corner lies relative to the shape's origin.
  struct Cell {
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, bottom = 0;
    // Of a corner: the texels of its innermost row, which its box's straight edges stretch across, are all `inner`
    // from this one on.
    int steady_from = 0;
    std::uint8_t inner = 0;
    // Of a glyph: its coverage as rasterised, kept for the lines that it is composed into.
    int coverage = -1;
  };

  static Atlas& Shared();

  // Sizes are in pixels and are kept to a quarter of one.
  const Cell& Glyph(const Font& font, unsigned glyph, float size, float shift, float outline);
  // The lower left corner of a box, reaching in to where its edges run straight: filled, or only a `border` wide.
  const Cell& Corner(int radius, float border, int blur);
  // A glyph's cell with the texel where its lower left corner goes, from a point of the line: the composed cell's
  // `left` and `bottom` place its lower left corner from there.
  struct Placed {
    const Cell* glyph;
    glm::ivec2 at;
  };
  // The glyphs of a line composed into one cell, which draws with one quad what the glyphs' quads draw one by one, if
  // the line was asked for in an earlier `frame` too: a line whose text changes at every frame would flood the atlas.
  // Null until then, or where two glyphs cover a texel both, which drawing them one by one blends twice.
  const Cell* Line(std::span<const Placed> glyphs, std::int64_t frame);
  // A box of `size` texels composed into one cell, from its lower left texel, as the pieces of a box draw it from one
  // corner's cell at a texel a pixel: each corner reaches `reach` texels in, mirrored; its straight edges stretch the
  // corner's innermost texels, and its middle is `filled` or left empty. Only the `part` of it from its lower left
  // corner: a band along the bottom of a large box, which mirrored is its top too, or one up its left side. Null until
  // it is asked for in a later `frame` than the first, as with lines.
  const Cell* Box(const Cell& corner, glm::ivec2 size, glm::ivec2 reach, glm::ivec2 part, bool filled,
                  std::int64_t frame);

  // Composed cells that no frame drew for a while are let go of to make room for new cells, so that a line whose text
  // changes every second, such as a clock, never fills the atlas. Cells that still do not fit are empty. Whoever was
  // recording then clears the atlas and starts again.
  bool overflowed() const { return overflowed_; }
  void Clear();
  void Bind();
  // What it holds in memory, the cells not yet on the card, and on the card, for a memory report.
  void Count(std::vector<Memory::Holding>& holdings);

 private:
  struct Shelf {
    int y, height, used;
    // Room let go of before `used`: where each span starts, and its width.
    std::vector<std::pair<int, int>> free = {};
  };

  Atlas();
  Cell Insert(const Coverage& coverage);
  // Where a cell of that size goes, or false when the atlas has no room for it.
  bool Place(int width, int height, Cell& cell);
  // Lets go of the composed cells that no frame drew for a while; whether it freed any room.
  bool LetGoOfResting();
  void Free(const Cell& cell);
  // Composes the cell of a line or box under `line_key_` the frame after it is first asked for.
  template <class Compose>
  const Cell* Composed(std::int64_t frame, Compose compose);

  // What the card is still to be given: each new cell's coverage, and after a clear the whole texture's emptiness
  // first. The texels live only on the card.
  struct Upload {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;
  };
  // Bind may come from the thread that the drawing context is lent to, while the game's thread adds cells.
  std::mutex uploads_mutex_;
  std::vector<Upload> uploads_;
  bool clear_on_card_ = true;
  std::unordered_map<std::uint64_t, Cell> glyphs_;
  std::unordered_map<std::uint64_t, Cell> corners_;
  // The glyphs' coverage, by Cell::coverage.
  std::vector<std::vector<std::uint8_t>> coverages_;
  // Lines by their glyphs' cells and places, and boxes: the frame first asked for and last drawn, and the cell once
  // composed.
  struct ComposedLine {
    std::int64_t first_asked = 0;
    std::int64_t last_drawn = 0;
    bool composed = false;
    Cell cell;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  std::unordered_map<std::string, ComposedLine, KeyHash, std::equal_to<>> lines_;
  std::string line_key_;
  std::vector<Shelf> shelves_;
  // The frame that a line or box was last asked for in.
  std::int64_t now_ = 0;
  bool overflowed_ = false;
  unsigned handle_ = 0;
};

}  // namespace platform
