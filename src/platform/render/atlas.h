#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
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

  // Cells that did not fit are empty. Whoever was recording clears the atlas and starts again.
  bool overflowed() const { return overflowed_; }
  void Clear();
  void Bind();
  // What it holds in memory, the cells not yet on the card, and on the card, for a memory report.
  void Count(std::vector<Memory::Holding>& holdings);

 private:
  struct Shelf {
    int y, height, used;
  };

  Atlas();
  Cell Insert(const Coverage& coverage);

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
  // Lines by their glyphs' cells and places: the frame first asked for, and the cell once composed.
  struct ComposedLine {
    std::int64_t first_asked = 0;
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
  bool overflowed_ = false;
  unsigned handle_ = 0;
};

}  // namespace platform
