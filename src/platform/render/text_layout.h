#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/font.h"

namespace platform {

struct TextStyle {
  float size = 20;
  FontWeight weight = FontWeight::Regular;
  bool italic = false;
  // Reads the tags b, i, size and color. Anything else between angle brackets is shown as it stands.
  bool rich = false;
  bool upper_case = false;
  float letter_spacing = 0;
  bool operator==(const TextStyle&) const = default;
};

// A text turned into glyphs, not yet cut into lines.
class ShapedText {
 public:
  struct Glyph {
    const Font* font;
    unsigned id;
    char32_t character;
    // Where its first character starts in the source.
    std::size_t byte;
    float size;
    float advance;
    Vec2 offset;
    std::optional<Color> color;
    bool starts_cluster;
    // The name kept whole that it belongs to, an index of `wholes`; -1 outside any.
    int whole = -1;
  };

  ShapedText() = default;
  // Bytes that are not UTF-8 show as replacement characters.
  ShapedText(std::string_view text, const TextStyle& style);

  // The text without its tags, and without the marks of names kept whole.
  static std::string StripTags(std::string_view text);
  static std::string StripWholeMarks(std::string_view text);
  // As one line.
  float Width() const;
  // Of the widest piece that lies between two places where a line may break.
  float WidestWord() const;

  TextStyle style;
  std::vector<Glyph> glyphs;
  // The first glyph of each name kept whole.
  std::vector<std::size_t> wholes;
  std::size_t bytes = 0;
};

// A name put into a message, as a product's "60 Kelo Coins" or a club's, that starts a line of its own rather than
// break across two where it fits on one; a longer one breaks as other words do. It is marked by the isolates that
// set an inserted name apart, which are never drawn.
std::string KeptWhole(std::string_view name);

// The room that a text has, and what it does when that is too little. The lengths may be infinite.
struct TextFrame {
  Vec2 size{0};
  // Shares of the spare room that go to the left and above.
  Vec2 alignment{0};
  float line_spacing = 1;
  bool wrap = false;
  // Shrinks by whole sizes as far as this; 0 never shrinks.
  float smallest_size = 0;
  // Starts no larger than this, as the smallest of a row of labels that are drawn at one size; 0 for the style's size.
  float largest_size = 0;
  // Drops lines that do not fit, or does that and ends the text with "…". The first line always stays.
  bool truncate = false;
  bool ellipsis = false;
  bool operator==(const TextFrame&) const = default;
};

// Glyphs placed in a frame whose upper left corner is the origin, with y up.
class TextLayout {
 public:
  struct Glyph : ShapedText::Glyph {
    Vec2 pen;
  };
  struct Line {
    std::size_t first_glyph, end_glyph;
    std::size_t first_byte, end_byte;
    float left, baseline, width;
    // Of its largest glyph.
    float size;
  };

  TextLayout() = default;
  TextLayout(const ShapedText& text, const TextFrame& frame);

  // A rectangle of no width and the line's height, before the character that starts at `byte`.
  Rect CaretAt(std::size_t byte) const;
  std::size_t ByteNearest(Vec2 point) const;

  std::vector<Glyph> glyphs;
  std::vector<Line> lines;
  Rect bounds;
  float font_size = 0;
  // Some of the text was left out.
  bool cut = false;
  // A word was broken across lines for want of room.
  bool split_word = false;

 private:
  // Returns whether the text fits with no word split.
  bool BreakLines(const ShapedText& text, const TextFrame& frame, float scale);
  void CutToFit(const ShapedText& text, const TextFrame& frame);
  void Place(const TextFrame& frame);
  float CaretX(const Line& line, std::size_t byte) const;
};

}  // namespace platform
