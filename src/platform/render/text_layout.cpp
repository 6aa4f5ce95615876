#include "platform/render/text_layout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace platform {
namespace {

// Rounding in layout groups must not wrap a text that was given exactly its width.
constexpr float kSlack = 0.05f;
// Boxes are often drawn a little tighter than the font's generous line; only ink that would stick out counts.
constexpr float kSpareLeading = 0.25f;

constexpr char32_t kWholeStart = U'\u2068', kWholeEnd = U'\u2069';

struct Character {
  char32_t code;
  size_t byte;
  Font* font;
  float size;
  std::optional<Color> color;
  int whole = -1;
};

// The tags that are open at some point of a rich text.
class Markup {
 public:
  // Takes in a tag at the start of `text` and returns its length, or 0 when there is none.
  size_t Read(std::string_view text) {
    const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
    return end != std::string_view::npos && Apply(text.substr(1, end - 1)) ? end + 1 : 0;
  }

  Character Style(char32_t code, size_t byte, const TextStyle& style) const {
    const FontWeight weight = bold_ > 0 ? std::max(style.weight, FontWeight::Bold) : style.weight;
    return {code, byte, &Font::Get(weight, style.italic || italic_ > 0).FaceFor(code),
            sizes_.empty() ? style.size : sizes_.back(), colors_.empty() ? std::nullopt : colors_.back()};
  }

 private:
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "i") {
      ++(tag == "b" ? bold_ : italic_);
    } else if (tag == "/b" || tag == "/i") {
      int& depth = tag == "/b" ? bold_ : italic_;
      depth = std::max(depth - 1, 0);
    } else if (tag.starts_with("color=")) {
      colors_.push_back(Color::Parse(Value(tag)));
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag.starts_with("size=")) {
      const std::string_view value = Value(tag);
      int size = 0;
      std::from_chars(value.data(), value.data() + value.size(), size);
      if (size <= 0) return false;
      sizes_.push_back(static_cast<float>(std::min(size, 500)));
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  static std::string_view Value(std::string_view tag) {
    tag.remove_prefix(tag.find('=') + 1);
    return tag.size() >= 2 && (tag[0] == '"' || tag[0] == '\'') ? tag.substr(1, tag.size() - 2) : tag;
  }

  int bold_ = 0, italic_ = 0;
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_;
};

char32_t NextCode(std::string_view text, size_t& byte) {
  auto at = text.begin() + byte;
  std::uint32_t code = 0;
  const bool valid = utf8::internal::validate_next(at, text.end(), code) == utf8::internal::UTF8_OK;
  byte = valid ? at - text.begin() : byte + 1;
  return valid ? code : U'\uFFFD';
}

char32_t UpperCase(char32_t code) {
  const bool lower = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
  return lower ? code - 0x20 : code;
}

// Selectors, joiners, keycaps, skin tones and tags belong to the character before them.
bool Extends(char32_t code) {
  return (code >= 0xFE00 && code <= 0xFE0F) || code == 0x200D || code == 0x20E3 ||
         (code >= 0x1F3FB && code <= 0x1F3FF) || (code >= 0xE0020 && code <= 0xE007F) ||
         (code >= 0xE0100 && code <= 0xE01EF);
}

// Shapes the last character in the face of the one before it, which the emoji selector brings into the emoji face
// where that has it, so that the face can join them into one picture.
void JoinToBase(std::vector<Character>& characters) {
  Character& added = characters.back();
  Character& base = characters[characters.size() - 2];
  Font* emoji = Font::Emoji();
  if (added.code == 0xFE0F && emoji && base.font != emoji && emoji->GlyphOf(base.code)) base.font = emoji;
  added.font = base.font;
}

std::vector<Character> ReadCharacters(std::string_view text, const TextStyle& style) {
  std::vector<Character> characters;
  Markup markup;
  // A name kept whole within another counts as part of the outer one.
  int wholes = 0, depth = 0, whole = -1;
  for (size_t byte = 0; byte < text.size();) {
    if (const size_t tag = style.rich ? markup.Read(text.substr(byte)) : 0) {
      byte += tag;
      continue;
    }
    const size_t start = byte;
    char32_t code = NextCode(text, byte);
    if (code == kWholeStart || code == kWholeEnd) {
      depth = std::max(depth + (code == kWholeStart ? 1 : -1), 0);
      whole = depth == 0 ? -1 : code == kWholeStart && depth == 1 ? wholes++ : whole;
      continue;
    }
    if (code == '\t') code = ' ';
    if (code < ' ' && code != '\n') continue;
    characters.push_back(markup.Style(style.upper_case ? UpperCase(code) : code, start, style));
    characters.back().whole = whole;
    if (characters.size() > 1 && Extends(code)) JoinToBase(characters);
  }
  return characters;
}

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000' || code == '\n'; }
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0xD7FF) || (code >= 0xFF00 && code <= 0xFFEF); }

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．！？）」』】ー・…,.!?)";
  constexpr std::u32string_view kNeverLast = U"（「『【(";
  // French sets a space before these marks, which stay on the line of the word that they follow; so does a count, as
  // in "Club Money ×3,000", with the name that it counts.
  constexpr std::u32string_view kSpacedMarks = U"!?:;»×";
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return kSpacedMarks.find(after) == kSpacedMarks.npos;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return (before == '-' && after >= 'A') || IsIdeographic(before) || IsIdeographic(after);
}

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }

// Whether the word at glyph `at` is a figure that ends its paragraph, as "0" in "with its own tickets: 0".
template <typename Glyph>
bool IsClosingFigure(std::span<const Glyph> glyphs, size_t at) {
  if (!IsDigit(glyphs[at].character)) return false;
  for (size_t i = at; i < glyphs.size() && glyphs[i].character != '\n'; ++i) {
    if (IsSpace(glyphs[i].character)) return false;
  }
  return true;
}

// Whether a line may begin at glyph `at`: as `MayBreakBetween` says, except that a count stays on the line of what it
// counts, "330 Kelo Coins" or "1 500 pièces" whole, where the break came after "330", and, with `keep_closing_figure`,
// a figure that closes its paragraph stays on the line of the words that it answers. That is a wish, which the line
// breaker gives up where the line cannot hold those words with it: there the figure starts a line of its own rather
// than a word is split ("Équip|e 2"), and a text's narrowest width is that of its widest word alone.
template <typename Glyph>
bool MayBreakBefore(std::span<const Glyph> glyphs, size_t at, bool keep_closing_figure = true) {
  if (!MayBreakBetween(glyphs[at - 1].character, glyphs[at].character)) return false;
  if (!IsSpace(glyphs[at - 1].character) || glyphs[at - 1].character == '\n' || IsSpace(glyphs[at].character))
    return true;
  if (keep_closing_figure && IsClosingFigure(glyphs, at)) return false;
  size_t word_end = at - 1;
  while (word_end > 0 && IsSpace(glyphs[word_end].character) && glyphs[word_end].character != '\n') --word_end;
  return !IsDigit(glyphs[word_end].character);
}

// Where a word too long for its line is cut at `at`: there, unless that leaves the last piece of the word, one or two
// letters, alone on the last line or before a line break, as the end of a long web address would be; then the cut
// comes as many letters earlier, so long as the line keeps as many.
size_t CutOfLongWord(std::span<const TextLayout::Glyph> glyphs, size_t first, size_t at) {
  constexpr int kShortestPiece = 3;
  int rest = 0;
  for (size_t i = at; i < glyphs.size() && glyphs[i].character != '\n'; ++i) {
    if (glyphs[i].starts_cluster && ++rest >= kShortestPiece) return at;
  }
  size_t cut = at;
  for (int missing = kShortestPiece - rest; missing > 0;) {
    if (--cut <= first) return at;
    if (glyphs[cut].starts_cluster) --missing;
  }
  int kept = 0;
  for (size_t i = first; i < cut; ++i) kept += glyphs[i].starts_cluster ? 1 : 0;
  return kept >= kShortestPiece ? cut : at;
}

// Spaces at the end of a line take no room.
float InkWidth(std::span<const TextLayout::Glyph> glyphs) {
  float pen = 0, width = 0;
  for (const auto& glyph : glyphs) {
    pen += glyph.advance;
    if (!IsSpace(glyph.character)) width = pen;
  }
  return width;
}

float Top(const TextLayout::Line& line) { return line.baseline + line.size * Font::kAscent; }
float Bottom(const TextLayout::Line& line) { return line.baseline - line.size * Font::kDescent; }

bool FitsHeight(const TextLayout::Line& line, const TextFrame& frame) {
  return -Bottom(line) - line.size * kSpareLeading <= frame.size.y;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& text_style) : style(text_style), bytes(text.size()) {
  const std::vector<Character> characters = ReadCharacters(text, style);
  for (size_t first = 0, end = 0; first < characters.size(); first = end) {
    const Character& lead = characters[first];
    std::u32string run;
    for (; end < characters.size() && characters[end].font == lead.font && characters[end].size == lead.size; ++end) {
      run += characters[end].code == '\n' ? ' ' : characters[end].code;
    }
    int previous = -1;
    for (const Font::Glyph& glyph : lead.font->Shape(run)) {
      const Character& source = characters[first + glyph.character];
      const float advance = source.code == '\n' ? 0 : glyph.advance * lead.size + style.letter_spacing;
      glyphs.push_back({lead.font, glyph.id, source.code, source.byte, lead.size, advance, glyph.offset * lead.size,
                        source.color, glyph.character != previous, source.whole});
      if (source.whole >= std::ssize(wholes)) wholes.resize(source.whole + 1, glyphs.size() - 1);
      previous = glyph.character;
    }
  }
}

std::string ShapedText::StripTags(std::string_view text) {
  std::string plain;
  Markup markup;
  while (!text.empty()) {
    const size_t tag = markup.Read(text);
    if (tag == 0) plain += text.front();
    text.remove_prefix(std::max<size_t>(tag, 1));
  }
  return StripWholeMarks(plain);
}

std::string ShapedText::StripWholeMarks(std::string_view text) {
  std::string plain;
  for (size_t byte = 0; byte < text.size();) {
    const size_t start = byte;
    const char32_t code = NextCode(text, byte);
    if (code != kWholeStart && code != kWholeEnd) plain.append(text.substr(start, byte - start));
  }
  return plain;
}

std::string KeptWhole(std::string_view name) { return "\u2068" + std::string(name) + "\u2069"; }

float ShapedText::Width() const {
  float width = 0;
  for (const Glyph& glyph : glyphs) width += glyph.advance;
  return width;
}

float ShapedText::WidestWord() const {
  float widest = 0, word = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    if (i > 0 && glyph.starts_cluster && MayBreakBefore(std::span<const Glyph>(glyphs), i, false)) word = 0;
    if (!IsSpace(glyph.character)) widest = std::max(widest, word += glyph.advance);
  }
  return widest;
}

TextLayout::TextLayout(const ShapedText& text, const TextFrame& frame)
    : font_size(frame.largest_size > 0 ? std::min(frame.largest_size, text.style.size) : text.style.size) {
  const float smallest = frame.smallest_size > 0 ? frame.smallest_size : font_size;
  for (float scale = font_size / text.style.size; !BreakLines(text, frame, scale) && font_size > smallest;
       scale = font_size / text.style.size) {
    font_size = std::max(std::ceil(font_size) - 1, smallest);
  }
  if (frame.truncate || frame.ellipsis) CutToFit(text, frame);
  Place(frame);
}

bool TextLayout::BreakLines(const ShapedText& text, const TextFrame& frame, float scale) {
  glyphs.clear();
  lines.clear();
  split_word = false;
  for (ShapedText::Glyph glyph : text.glyphs) {
    glyph.size *= scale;
    glyph.advance *= scale;
    glyph.offset *= scale;
    glyphs.push_back({glyph, Vec2(0)});
  }
  const auto byte_of = [&](size_t glyph) { return glyph < glyphs.size() ? glyphs[glyph].byte : text.bytes; };
  bool fits = true;
  size_t first = 0;
  const auto end_line = [&](size_t end) {
    const std::span<const Glyph> row(glyphs.data() + first, end - first);
    const float size = row.empty() ? font_size : std::ranges::max(row, {}, &Glyph::size).size;
    float baseline = -size * Font::kAscent;
    if (!lines.empty()) {
      baseline = lines.back().baseline + (baseline - lines.back().size * Font::kDescent) * frame.line_spacing;
    }
    lines.push_back({first, end, byte_of(first), byte_of(end), 0, baseline, InkWidth(row), size});
    fits = fits && lines.back().width <= frame.size.x + kSlack;
    first = end;
  };

  float pen = 0;
  // The last place where a line may begin, and the last where only a closing figure's wish to stay keeps it from it.
  size_t last_chance = 0, last_figure = 0;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& glyph = glyphs[i];
    const bool may_split = i > first && glyph.starts_cluster;
    // Within a name kept whole, only once the name has a line of its own, which it is too long for.
    const bool in_whole =
        i > 0 && glyph.whole >= 0 && glyphs[i - 1].whole == glyph.whole && text.wholes[glyph.whole] > first;
    if (may_split && !in_whole) {
      const std::span<const Glyph> all(glyphs);
      if (MayBreakBefore(all, i)) {
        last_chance = i;
      } else if (MayBreakBefore(all, i, false)) {
        last_figure = i;
      }
    }
    pen += glyph.advance;
    if (glyph.character == '\n') {
      end_line(i + 1);
      pen = 0;
    } else if (frame.wrap && may_split && !IsSpace(glyph.character) && pen > frame.size.x + kSlack) {
      const size_t chance = last_chance > first ? last_chance : last_figure;
      const bool between_words = chance > first;
      fits = fits && between_words;
      split_word = split_word || !between_words;
      end_line(between_words ? chance : CutOfLongWord(glyphs, first, i));
      i = first - 1;
      pen = 0;
    }
  }
  end_line(glyphs.size());
  return fits && (lines.size() == 1 || FitsHeight(lines.back(), frame));
}

void TextLayout::CutToFit(const ShapedText& text, const TextFrame& frame) {
  while (lines.size() > 1 && !FitsHeight(lines.back(), frame)) {
    const Line dropped = lines.back();
    lines.pop_back();
    cut = cut || dropped.width > 0;
    // The last line takes as much as it can hold, not only whole words, unless the text broke there itself.
    if (frame.ellipsis && glyphs[dropped.first_glyph - 1].character != '\n') lines.back().end_glyph = dropped.end_glyph;
  }
  const bool lines_dropped = cut;
  std::vector<Glyph> kept;
  for (Line& line : lines) {
    std::vector<Glyph> row(glyphs.begin() + line.first_glyph, glyphs.begin() + line.end_glyph);
    if (frame.ellipsis && (line.width > frame.size.x + kSlack || (lines_dropped && &line == &lines.back()))) {
      TextStyle style = text.style;
      style.size = font_size;
      Glyph dots{ShapedText("…", style).glyphs.at(0), Vec2(0)};
      for (bool whole = true; !row.empty(); row.pop_back()) {
        if (whole && !IsSpace(row.back().character) && InkWidth(row) + dots.advance <= frame.size.x + kSlack) break;
        whole = row.back().starts_cluster;
      }
      dots.byte = line.end_byte;
      if (!row.empty()) dots.color = row.back().color;
      row.push_back(dots);
      line.width = InkWidth(row);
      cut = true;
    }
    line.first_glyph = kept.size();
    kept.insert(kept.end(), row.begin(), row.end());
    line.end_glyph = kept.size();
  }
  glyphs = std::move(kept);
}

void TextLayout::Place(const TextFrame& frame) {
  const Vec2 size(std::ranges::max(lines, {}, &Line::width).width, -Bottom(lines.back()));
  const auto before = [&frame](int axis, float length) {
    return std::isfinite(frame.size[axis]) ? (frame.size[axis] - length) * frame.alignment[axis] : 0;
  };
  const float top = -before(1, size.y);
  bounds = {before(0, size.x), top - size.y, size.x, size.y};
  for (Line& line : lines) {
    line.left = before(0, line.width);
    line.baseline += top;
    Vec2 pen(line.left, line.baseline);
    for (size_t i = line.first_glyph; i < line.end_glyph; ++i) {
      glyphs[i].pen = pen;
      pen.x += glyphs[i].advance;
    }
  }
}

float TextLayout::CaretX(const Line& line, size_t byte) const {
  float x = line.left;
  for (size_t i = line.first_glyph; i < line.end_glyph && glyphs[i].byte < byte; ++i) x += glyphs[i].advance;
  return x;
}

Rect TextLayout::CaretAt(size_t byte) const {
  if (lines.empty()) return {};
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [byte](const Line& l) { return byte < l.end_byte; });
  return {CaretX(*line, byte), Bottom(*line), 0, Top(*line) - Bottom(*line)};
}

size_t TextLayout::ByteNearest(Vec2 point) const {
  if (lines.empty()) return 0;
  const auto line = std::find_if(lines.begin(), lines.end() - 1, [&](const Line& l) { return point.y >= Bottom(l); });
  size_t last = line->first_byte;
  for (size_t i = line->first_glyph; i < line->end_glyph; ++i) {
    const Glyph& glyph = glyphs[i];
    last = glyph.byte;
    if (glyph.starts_cluster && point.x < glyph.pen.x + glyph.advance / 2) return last;
  }
  return line + 1 == lines.end() ? line->end_byte : last;
}

}  // namespace platform
