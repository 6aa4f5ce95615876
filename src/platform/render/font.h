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

  // This face if it has the character, else the one to fall back on.
  Font& FaceFor(char32_t character);
  // Whether a text can show the character as more than an empty box.
  static bool CanDraw(char32_t character);
  unsigned GlyphOf(char32_t character) const;
  Rect Bounds(unsigned glyph) const;
  std::vector<Glyph> Shape(std::u32string_view text) const;
  // At `size` pixels to the em, moved right by `shift` and grown by `outline` pixels.
  Coverage Rasterize(unsigned glyph, float size, float shift, float outline) const;

  int id() const { return id_; }
  const std::string& file() const { return file_; }

 private:
  explicit Font(const std::string& file);

  std::string file_;
  // Asking the face for a glyph's ink loads its outline, which a screen of icons would do for each icon in each frame.
  mutable std::unordered_map<unsigned, Rect> bounds_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  int id_;
};

}  // namespace platform
