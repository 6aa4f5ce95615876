/*
 * Turns text and single characters into glyph numbers, em-based measures and pixel coverage. A
 * caller gets a face from the shared getters, lets FaceFor pick another one for a character it
 * lacks, shapes text into glyphs with HarfBuzz, then rasterizes each glyph with FreeType. Both
 * libraries open the same font file, so a glyph number from one is valid in the other, but just
 * for the face that gave it. Measures from shaping are fractions of the em, while rasterizing
 * takes a size in pixels and returns rows from the bottom up. The library handle, faces, icon
 * names and shaping buffer are made on first use and kept for the whole run, without locks around
 * their later use.
 */
#include "platform/render/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/base/text.h"

namespace platform {
namespace {

constexpr char kTextFacePrefix[] = "/usr/share/fonts/opentype/inter/Inter-";
constexpr char kFallbackFace[] = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kSymbolFaces[] = {"/usr/share/fonts/truetype/noto/NotoSansSymbols-Regular.ttf",
                                        "/usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf",
                                        "/usr/share/fonts/truetype/noto/NotoSansMath-Regular.ttf"};
constexpr char kEmojiFace[] = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr char kIconFace[] = "/usr/share/fonts/opentype/font-awesome/FontAwesome.otf";
constexpr char kIconNames[] = "/usr/share/fonts-font-awesome/css/font-awesome.css";
// Font::Get indexes these by the numeric value of FontWeight, so their order must match the
// enum's.
constexpr const char* kWeightNames[] = {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"};
// Both ends are inclusive. FaceFor sends this whole range to the icon face, even for a code that
// face has no glyph for.
constexpr char32_t kFirstIcon = 0xF000, kLastIcon = 0xF2FF;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made)) throw std::runtime_error("Cannot start the font library");
    return made;
  }();
  return library;
}

// FreeType's 26.6 fixed point, with 64 units to the pixel: 13.5 pixels become 864.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// The style sheet has one or more ".fa-NAME:before" lines, then a line with `content: "\fXXX"`.
std::map<std::string, char32_t, std::less<>> ReadIconNames() {
  // The transparent comparator lets FindIcon look up a string_view without building a string.
  std::map<std::string, char32_t, std::less<>> icons;
  std::vector<std::string> names;
  std::ifstream file(kIconNames);
  for (std::string line; std::getline(file, line);) {
    // Names pile up until a line with a code arrives, so aliases share one character. The 4 skips
    // ".fa-": ".fa-glass:before" yields "glass".
    if (const size_t end = line.find(":before"); line.starts_with(".fa-") && end != std::string::npos) {
      names.push_back(line.substr(4, end - 4));
    } else if (const size_t code = line.find("\"\\"); code != std::string::npos) {
      // Skips the quote and the backslash, then reads hexadecimal digits up to the closing quote:
      // "\f001" gives 0xF001.
      for (const std::string& name : names) icons[name] = std::stoul(line.substr(code + 2), nullptr, 16);
      names.clear();
    }
  }
  return icons;
}

// Replaces the glyph with its outer border, which lies `pixels` further out on every side, and
// frees the old one. If no stroker can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker)) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
}

// Averages the premultiplied texels that each texel of the new size covers, then straightens the alpha.
std::vector<std::uint8_t> Shrink(const FT_Bitmap& bitmap, int width, int height) {
  std::vector<std::uint8_t> values;
  values.reserve(static_cast<size_t>(width) * height * 4);
  const float step_x = float(bitmap.width) / width, step_y = float(bitmap.rows) / height;
  for (int y = height - 1; y >= 0; --y) {
    // At least one source row is taken even when enlarging, so the area divided by below is not
    // zero. From 10 rows to 20 the step is 0.5, and y = 1 reads row 0 alone.
    const int top = static_cast<int>(y * step_y), bottom = std::max(top + 1, static_cast<int>((y + 1) * step_y));
    for (int x = 0; x < width; ++x) {
      const int left = static_cast<int>(x * step_x), right = std::max(left + 1, static_cast<int>((x + 1) * step_x));
      float sum[4] = {};
      for (int row = top; row < bottom && row < int(bitmap.rows); ++row) {
        const std::uint8_t* texel = bitmap.buffer + row * bitmap.pitch + left * 4;
        for (int column = left; column < right && column < int(bitmap.width); ++column, texel += 4) {
          for (int channel = 0; channel < 4; ++channel) sum[channel] += texel[channel];
        }
      }
      const float alpha = sum[3];
      // The face's texels are blue, green, red and alpha.
      for (int channel : {2, 1, 0}) {
        // Dividing by the summed alpha undoes the premultiplying: a blue of 64 under an alpha of
        // 128 becomes 128. A fully transparent texel gets black, which avoids dividing by zero.
        values.push_back(alpha > 0 ? static_cast<std::uint8_t>(std::min(sum[channel] / alpha * 255, 255.0f) + 0.5f)
                                   : 0);
      }
      values.push_back(static_cast<std::uint8_t>(alpha / ((bottom - top) * (right - left)) + 0.5f));
    }
  }
  return values;
}

}  // namespace

Font::Font(const std::string& file) : file_(file) {
  static int count = 0;
  id_ = count++;
  if (FT_New_Face(Library(), file.c_str(), 0, &face_)) throw std::runtime_error("Cannot read the font " + file);
  // RasterizeColour relies on this flag to know that at least one fixed size exists.
  colour_ = FT_HAS_COLOR(face_) && !FT_IS_SCALABLE(face_) && face_->num_fixed_sizes > 0;
  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  shaper_ = hb_font_create(face);
  // A face of pictures alone gives FreeType no units to the em; the shaper reads them from its header.
  em_units_ = static_cast<float>(hb_face_get_upem(face));
  // The shaper's font holds its own reference to the face, and the face one to the blob, so these
  // calls give up just the local ones.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
}

// Weights past the end use the last name. Each face is loaded when first asked for and not freed,
// so the references stay valid. Regular italic is named "Italic" alone, while bold italic is
// "BoldItalic".
Font& Font::Get(FontWeight weight, bool italic) {
  static Font* faces[std::size(kWeightNames)][2] = {};
  const size_t index = std::min(static_cast<size_t>(weight), std::size(kWeightNames) - 1);
  Font*& face = faces[index][italic];
  if (!face) {
    std::string style = italic && weight == FontWeight::Regular ? "" : kWeightNames[index];
    if (italic) style += "Italic";
    face = new Font(kTextFacePrefix + style + ".otf");
  }
  return *face;
}

Font& Font::Icons() {
  static Font icons(kIconFace);
  return icons;
}

// Returns 0 for an unknown name, and for every name if the style sheet could not be opened.
char32_t Font::FindIcon(std::string_view name) {
  static const auto icons = ReadIconNames();
  const auto found = icons.find(name);
  return found == icons.end() ? 0 : found->second;
}

// Gives null for a face that is absent or unreadable, so optional faces don't stop the program.
Font* Font::Installed(const char* file) {
  if (!std::filesystem::exists(file)) return nullptr;
  try {
    return new Font(file);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

Font* Font::Emoji() {
  static Font* emoji = Installed(kEmojiFace);
  return emoji;
}

// Tries this face before any fallback. After it come the emoji face for characters shown as emoji
// by default, the chain in order, and the emoji face again for the rest. If nothing has the
// character, this face is returned and GlyphOf gives 0, which is how Draws detects the failure.
Font& Font::FaceFor(char32_t character) {
  if (character >= kFirstIcon && character <= kLastIcon) return Icons();
  if (character < 0x80 || GlyphOf(character)) return *this;
  static const std::vector<Font*> chain = [] {
    // This face is required and throws if missing, whereas missing symbol faces are dropped from
    // the chain.
    std::vector<Font*> faces{new Font(kFallbackFace)};
    for (const char* file : kSymbolFaces) faces.push_back(Installed(file));
    std::erase(faces, nullptr);
    return faces;
  }();
  Font* emoji = Emoji();
  if (emoji && IsEmojiPresentation(character) && emoji->GlyphOf(character)) return *emoji;
  for (Font* face : chain) {
    if (face->GlyphOf(character)) return *face;
  }
  return emoji && emoji->GlyphOf(character) ? *emoji : *this;
}

unsigned Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

bool Font::Draws(char32_t character) { return IsDefaultIgnorable(character) || FaceFor(character).GlyphOf(character); }

Rect Font::Bounds(unsigned glyph) const {
  const auto [found, added] = bounds_.try_emplace(glyph);
  if (!added) return found->second;
  hb_glyph_extents_t extents{};
  hb_font_get_glyph_extents(shaper_, glyph, &extents);
  const float em = em_units_;
  // HarfBuzz measures y upwards and gives a negative height. With 1000 units to the em, a bearing
  // of 700 and a height of -900 put the bottom at -0.2 and make the height 0.9.
  found->second = {extents.x_bearing / em, (extents.y_bearing + extents.height) / em, extents.width / em,
                   -extents.height / em};
  return found->second;
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
  // One buffer serves all calls, so they must not overlap in time; clearing it keeps its storage.
  static hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_clear_contents(buffer);
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
  // Fills in just what is still unset, here the script, so the direction and language must be set
  // first.
  hb_buffer_guess_segment_properties(buffer);
  // Contextual alternates would turn what a player types ("->", "3x9") into other signs.
  const hb_feature_t plain{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(shaper_, buffer, &plain, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = em_units_;
  std::vector<Glyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph number, and `cluster` the index in the text where
    // the glyph's characters start. A ligature gives fewer glyphs than characters.
    glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), positions[i].x_advance / em,
                 Vec2(positions[i].x_offset, positions[i].y_offset) / em};
  }
  return glyphs;
}

Coverage Font::Rasterize(unsigned glyph, float size, float shift, float outline) const {
  // Light hinting fits heights to the pixel grid and leaves widths alone, so layout holds at every scale.
  const FT_Int32 hinting = this == &Icons() ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
  FT_Glyph shape = nullptr;
  // At 72 dots per inch a point is a pixel. Embedded bitmaps are refused because Grow needs an
  // outline.
  if (FT_Set_Char_Size(face_, 0, ToFixed(size), 72, 72) || FT_Load_Glyph(face_, glyph, hinting | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face_->glyph, &shape)) {
    return {};
  }
  if (outline > 0) Grow(shape, outline);

  Coverage coverage;
  FT_Vector origin{ToFixed(shift), 0};
  // On success this frees the outline and puts the bitmap glyph in `shape`; on failure `shape` is
  // unchanged. Either way one FT_Done_Glyph below is right.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
    const auto* image = reinterpret_cast<FT_BitmapGlyph>(shape);
    coverage.width = static_cast<int>(image->bitmap.width);
    coverage.height = static_cast<int>(image->bitmap.rows);
    coverage.left = image->left;
    // `top` counts up from the baseline: a top of 10 with 13 rows gives a bottom of -3.
    coverage.bottom = image->top - coverage.height;
    for (int row = coverage.height - 1; row >= 0 && coverage.width > 0; --row) {
      // Rows may be padded, so they are found by pitch and copied by width.
      const std::uint8_t* first = image->bitmap.buffer + row * image->bitmap.pitch;
      coverage.values.insert(coverage.values.end(), first, first + coverage.width);
    }
  }
  FT_Done_Glyph(shape);
  return coverage;
}

Coverage Font::RasterizeColour(unsigned glyph, float size) const {
  // Written as a negation so that a NaN size is refused too.
  if (!colour_ || !(size >= 1)) return {};
  // The smallest picture at least as large as asked, or else the largest.
  int strike = 0;
  for (int i = 1; i < face_->num_fixed_sizes; ++i) {
    const float ppem = face_->available_sizes[i].y_ppem / 64.0f, best = face_->available_sizes[strike].y_ppem / 64.0f;
    // With sizes 20, 40 and 109, asking for 30 picks 40, and asking for 200 climbs to 109.
    if ((ppem >= size && (best < size || ppem < best)) || (best < size && ppem > best)) strike = i;
  }
  if (FT_Select_Size(face_, strike) || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR)) return {};
  // The slot belongs to the face and its next load overwrites it, so the pixels are copied out
  // before returning.
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return {};
  const float scale = size / (face_->available_sizes[strike].y_ppem / 64.0f);
  Coverage picture;
  // At least one pixel each way, since Shrink divides by both.
  picture.width = std::max(1, static_cast<int>(std::lround(bitmap.width * scale)));
  picture.height = std::max(1, static_cast<int>(std::lround(bitmap.rows * scale)));
  picture.left = static_cast<int>(std::lround(slot->bitmap_left * scale));
  picture.bottom = static_cast<int>(std::lround(slot->bitmap_top * scale)) - picture.height;
  picture.values = Shrink(bitmap, picture.width, picture.height);
  return picture;
}

}  // namespace platform
