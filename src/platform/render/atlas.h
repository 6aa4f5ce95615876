#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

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
  };

  static Atlas& Shared();

  // Sizes are in pixels and are kept to a quarter of one.
  const Cell& Glyph(const Font& font, unsigned glyph, float size, float shift, float outline);
  // The lower left corner of a box, reaching in to where its edges run straight: filled, or only a `border` wide.
  const Cell& Corner(int radius, float border, int blur);

  // Cells that did not fit are empty. Whoever was recording clears the atlas and starts again.
  bool overflowed() const { return overflowed_; }
  void Clear();
  void Bind();

 private:
  struct Shelf {
    int y, height, used;
  };

  Atlas();
  Cell Insert(const Coverage& coverage);

  std::vector<std::uint8_t> texels_;
  std::unordered_map<std::uint64_t, Cell> glyphs_;
  std::unordered_map<std::uint64_t, Cell> corners_;
  std::vector<Shelf> shelves_;
  bool overflowed_ = false;
  int dirty_begin_ = 0, dirty_end_ = 0;
  unsigned handle_ = 0;
};

}  // namespace platform
