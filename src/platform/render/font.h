#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/math.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace platform {

ENUM(FontWeight, Regular, Medium, SemiBold, Bold, Black);

// Coverage values, rows from bottom to top. `left` and `bottom` place the lower left corner relative to the origin.
// A colour picture has four values a texel: red, green, blue and straight alpha.
struct Coverage {
  int width = 0, height = 0;
  int left = 0, bottom = 0;
  std::vector<std::uint8_t> values;
};

// One typeface. Lengths are in ems unless they say otherwise. Main thread only.
class Font {
 public:
  // Every line has the text face's height, whatever faces its characters fall back on.
  static constexpr float kAscent = 0.969f;
  static constexpr float kDescent = 0.241f;

  struct Glyph {
    unsigned id;
    // The index of its first character in the shaped text.
    int character;
    float advance;
    Vec2 offset;
  };

  static Font& Get(FontWeight weight, bool italic = false);
  static Font& Icons();
  // The character of a named icon, or 0.
  static char32_t FindIcon(std::string_view name);

  // This face if it has the character, else the first face to fall back on that has it: the text face for CJK, then
  // faces for symbols, then colour emoji, which come first for a character shown as emoji. This face when none has it.
  Font& FaceFor(char32_t character);
  // The colour emoji face, or null where it is not installed.
  static Font* Emoji();
  unsigned GlyphOf(char32_t character) const;
  // This face or one that it falls back on draws the character, or the character draws nothing of its own (a joiner,
  // a selector): it shows as itself and not as a box.
  bool Draws(char32_t character);
  Rect Bounds(unsigned glyph) const;
  std::vector<Glyph> Shape(std::u32string_view text) const;
  // At `size` pixels to the em, moved right by `shift` and grown by `outline` pixels.
  Coverage Rasterize(unsigned glyph, float size, float shift, float outline) const;
  // Of a colour face: its picture of the glyph scaled to `size` pixels to the em.
  Coverage RasterizeColour(unsigned glyph, float size) const;

  // Its glyphs are pictures in colour, not outlines.
  bool colour() const { return colour_; }
  int id() const { return id_; }
  const std::string& file() const { return file_; }

 private:
  explicit Font(const std::string& file);
  // Null for a face that is not installed, which is left out of the chain so that text still shows where it can.
  static Font* Installed(const char* file);

  std::string file_;
  // Asking the face for a glyph's ink loads its outline, which a screen of icons would do for each icon in each frame.
  mutable std::unordered_map<unsigned, Rect> bounds_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  int id_;
  float em_units_ = 1000;
  bool colour_ = false;
};

}  // namespace platform
