#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "platform/render/atlas.h"
#include "platform/render/compositor.h"
#include "platform/render/font.h"
#include "platform/render/picture_sheet.h"
#include "platform/render/sprite.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using Source = DrawList::Source;
using Masking = DrawList::Masking;
using Blend = DrawList::Blend;

// Plain areas of more pixels than this are worth a draw call without the atlas.
constexpr float kLargeArea = 80 * 80;
// Larger corners and glyphs are rasterised at these sizes and stretched.
constexpr float kLargestCorner = 200;
constexpr float kLargestGlyph = 256;
// Up to this size a glyph is rasterised exactly; above it in steps, lest a growing title flood the atlas.
constexpr float kLargestExactGlyph = 96;
constexpr float kGlyphSizeStep = 16;
// Boxes up to this many texels are composed whole, larger ones in bands up to this many.
constexpr int kMostBoxTexels = 128 * 128;
constexpr int kMostBandTexels = 64 * 1024;
// Pixels filled with nothing that cost the renderer's threads about what one quad fewer saves the drawing thread.
constexpr std::int64_t kFillForAQuad = 256;

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min(), b.min());
  return Rect::FromCorners(min, glm::max(min, glm::min(a.max(), b.max())));
}

Rect Grown(const Rect& rect, float by) { return Rect::FromCorners(rect.min() - by, rect.max() + by); }

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

Vec2 Round(Vec2 point) { return glm::floor(point + 0.501f); }

Rect UvOf(const Atlas::Cell& cell, float margin) {
  const Rect texels = Grown(Rect{float(cell.x), float(cell.y), float(cell.width), float(cell.height)}, margin);
  return Rect::FromCorners(texels.min() / float(Atlas::kSize), texels.max() / float(Atlas::kSize));
}

// A colour glyph is a small picture of its own, made once for each size.
struct ColourGlyph {
  std::shared_ptr<Texture> texture;
  int left = 0, bottom = 0;
};

const ColourGlyph& ColourGlyphAt(const Font& font, unsigned glyph, float size) {
  static std::unordered_map<std::uint64_t, ColourGlyph> made;
  const std::uint64_t quarters = std::lround(size * 4);
  const auto [entry, added] = made.try_emplace(std::uint64_t(font.id()) << 56 | quarters << 32 | glyph);
  if (!added) return entry->second;
  const Coverage picture = font.RasterizeColour(glyph, quarters / 4.0f);
  if (picture.values.empty()) return entry->second;
  std::vector<Pixel> pixels(picture.values.size() / 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const std::uint8_t* texel = &picture.values[i * 4];
    pixels[i] = {texel[0], texel[1], texel[2], texel[3]};
  }
  entry->second = {std::make_shared<Texture>(picture.width, picture.height, std::move(pixels)), picture.left,
                   picture.bottom};
  return entry->second;
}

Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

}  // namespace

Placement Placement::From(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

Placement Placement::operator*(const Placement& inner) const {
  return {x_axis * inner.x_axis.x + y_axis * inner.x_axis.y, x_axis * inner.y_axis.x + y_axis * inner.y_axis.y,
          (*this)(inner.origin)};
}

std::optional<Placement> Placement::Inverse() const {
  const float determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
  if (!std::isnormal(determinant)) return std::nullopt;
  Placement inverse{Vec2(y_axis.y, -x_axis.y) / determinant, Vec2(-y_axis.x, x_axis.x) / determinant, Vec2(0)};
  inverse.origin = -inverse(origin);
  return inverse;
}

bool Placement::IsUpright() const {
  return std::abs(x_axis.y) < 1e-4f * std::abs(x_axis.x) && std::abs(y_axis.x) < 1e-4f * std::abs(y_axis.y);
}

Rect Placement::Bounds(const Rect& rect) const {
  const Vec2 centre = (*this)(rect.center());
  const Vec2 half = (glm::abs(x_axis * rect.width) + glm::abs(y_axis * rect.height)) / 2.0f;
  return Rect::FromCorners(centre - half, centre + half);
}

Rect FitInside(const Rect& room, Vec2 shape) {
  if (!(shape.x > 0 && shape.y > 0)) return room;
  const Vec2 half = shape * std::min(room.width / shape.x, room.height / shape.y) / 2.0f;
  return Rect::FromCorners(room.center() - half, room.center() + half);
}

// A paint spread over an area, and what it is multiplied by.
struct Painter::Brush {
  Paint paint;
  Rect area;
  DrawList::State state = {};

  Vec4 At(Vec2 point) const {
    if (paint.from == paint.to) return paint.from.ToVec4();
    const float along = paint.horizontal ? (point.x - area.x) / area.width : 1 - (point.y - area.y) / area.height;
    return Lerp(paint.from.ToVec4(), paint.to.ToVec4(), along);
  }
};

Painter::Painter(DrawList& list, const Rect& surface) : list_(list) { context.clip = surface; }

float Painter::PixelScale() const {
  const Vec2 scale = context.placement.Scale();
  return std::max(scale.x, scale.y);
}

Rect Painter::Snapped(const Rect& rect) const {
  const Placement& placement = context.placement;
  if (!placement.IsUpright()) return rect;
  const Vec2 scale(placement.x_axis.x, placement.y_axis.y);
  const Vec2 min = Round(placement(rect.min()));
  Vec2 max = Round(placement(rect.max()));
  // A hairline must not vanish.
  for (int axis : {0, 1}) {
    if (min[axis] == max[axis] && std::abs(rect.size()[axis] * scale[axis]) > 0.3f) max[axis] += glm::sign(scale[axis]);
  }
  return Rect::FromCorners((min - placement.origin) / scale, (max - placement.origin) / scale);
}

void Painter::ClipTo(const Rect& rect, float radius) {
  const Rect area = Snapped(rect);
  const auto to_local = context.placement.Inverse();
  context.clip = to_local && HasArea(area) ? Intersection(context.clip, context.placement.Bounds(area)) : Rect{};
  if (!to_local || (radius <= 0 && context.placement.IsUpright())) return;

  const float scale = PixelScale();
  const Vec2 half = area.size() * scale / 2.0f;
  context.masking = Masking::Rounded;
  context.to_mask = Placement{{scale, 0}, {0, scale}, -area.center() * scale} * *to_local;
  context.mask_radius = std::min({radius * scale, half.x, half.y});
  context.mask_extent = half - context.mask_radius;
  context.mask_texture = nullptr;
}

void Painter::ClipTo(const Rect& rect, const Sprite& shape) {
  ClipTo(rect);
  const auto to_local = context.placement.Inverse();
  if (!to_local || !shape.texture || !HasArea(rect) || !HasArea(shape.rect)) return;
  const Vec2 scale = shape.rect.size() / shape.texture->size() / rect.size();
  const Vec2 offset = shape.rect.min() / shape.texture->size() - rect.min() * scale;
  context.masking = Masking::Picture;
  context.to_mask = Placement{{scale.x, 0}, {0, scale.y}, offset} * *to_local;
  context.mask_texture = &shape.texture->AtScaleInTime(PixelScale() * rect.width / shape.rect.width);
}

bool Painter::IsClipped(const Rect& rect, float margin) const {
  return !HasArea(Intersection(context.clip, Grown(context.placement.Bounds(Grown(rect, margin)), 1)));
}

void Painter::FillBox(const Rect& rect, float radius, const Paint& paint) {
  if (radius <= 0 && context.placement.IsUpright()) {
    if (HasArea(rect)) SolidQuad(Snapped(rect), {paint, rect});
  } else {
    NinePatch(rect, radius, 0, 0, paint, false);
  }
}

void Painter::StrokeBox(const Rect& rect, float radius, float width, const Paint& paint) {
  if (width > 0) NinePatch(rect, radius, width, 0, paint, true);
}

void Painter::BlurBox(const Rect& rect, float radius, float blur, const Color& color, bool hollow) {
  NinePatch(rect, radius, 0, blur, color, hollow);
}

// The four corners are mirror images of one atlas cell, and the edges stretch its innermost texels.
void Painter::NinePatch(const Rect& unsnapped, float radius, float border, float blur, const Paint& paint,
                        bool hollow) {
  if (!HasArea(unsnapped) || (paint.from.a <= 0 && paint.to.a <= 0) || !context.placement.Inverse()) return;
  const Rect rect = Snapped(unsnapped);
  const Vec2 half = rect.size() / 2.0f;
  const float thinnest = std::min(half.x, half.y);
  if (!(thinnest > 0)) return;
  radius = std::clamp(radius, 0.0f, thinnest);
  border = std::min(border, thinnest);
  const float scale = std::min(PixelScale(), kLargestCorner / std::max(std::max(radius, border) + 2 * blur, 1.0f));
  const int radius_texels = static_cast<int>(std::min(radius * scale + 0.5f, thinnest * scale + 0.01f));
  const Atlas::Cell& cell = Atlas::Shared().Corner(radius_texels, border > 0 ? std::max(border * scale, 1.0f) : 0,
                                                   static_cast<int>(std::max(blur, 0.0f) * scale + 0.5f));
  if (cell.width == 0) return;

  const float margin = -cell.left / scale;
  const Vec2 reach = glm::min(Vec2((cell.width + cell.left - 1) / scale), half);
  const Vec2 stops[] = {rect.min() - margin, rect.min() + reach, rect.max() - reach, rect.max() + margin};
  const Vec2 outer = UvOf(cell, 0).min(), inner = outer + (reach + margin) * scale / float(Atlas::kSize);
  const Vec2 uvs[] = {outer, inner, inner, outer};
  const Brush brush{paint, rect};
  const auto patch = [&](int column, int row) {
    Quad(Rect::FromCorners({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}),
         Rect::FromCorners({uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}), brush);
  };
  const bool plain = cell.inner == 255 && !hollow, empty = cell.inner == 0 && hollow;
  const float soft = (cell.steady_from + 1) / scale;
  const Vec2 low = glm::min(stops[0] + soft, stops[1]), high = glm::max(stops[3] - soft, stops[2]);
  // The middle that is drawn in plain colour.
  const Rect middle =
      plain ? Rect::FromCorners({low.x, stops[1].y}, {high.x, stops[2].y}) : Rect::FromCorners(stops[1], stops[2]);
  const ComposedBox composed = Compose(cell, stops, scale, paint, middle, {hollow, plain, empty, soft});
  if (composed.whole) return;
  const bool rows = composed.band && !composed.columns, columns = composed.band && composed.columns;
  if (composed.band) {
    // The top band is the bottom one mirrored, the right one the left.
    const Rect uv = UvOf(*composed.band, 0);
    if (rows) {
      Quad(Rect::FromCorners(stops[0], {stops[3].x, stops[1].y}), uv, brush);
      Quad(Rect::FromCorners({stops[0].x, stops[2].y}, stops[3]),
           Rect::FromCorners({uv.x, uv.max().y}, {uv.max().x, uv.y}), brush);
    } else {
      Quad(Rect::FromCorners(stops[0], {stops[1].x, stops[3].y}), uv, brush);
      Quad(Rect::FromCorners({stops[2].x, stops[0].y}, stops[3]),
           Rect::FromCorners({uv.max().x, uv.y}, {uv.x, uv.max().y}), brush);
    }
  } else {
    for (int row : {0, 2}) {
      for (int column : {0, 2}) patch(column, row);
    }
  }

  // Beyond the corner's soft edge, the straight edges are evenly covered (or empty): a software renderer fills those
  // pixels far faster as plain colour than from the atlas, and need not fill empty ones at all.
  if (!plain && !empty) {
    if (!hollow) SolidQuad(middle, brush);
    if (!rows) {
      for (int row : {0, 2}) patch(1, row);
    }
    if (!columns) {
      for (int column : {0, 2}) patch(column, 1);
    }
    return;
  }
  const Vec2 low_uv = outer + (low - stops[0]) * scale / float(Atlas::kSize);
  const Vec2 high_uv = outer + (stops[3] - high) * scale / float(Atlas::kSize);
  const auto edge = [&](Vec2 min, Vec2 max, Vec2 uv_min, Vec2 uv_max) {
    Quad(Rect::FromCorners(min, max), Rect::FromCorners(uv_min, uv_max), brush);
  };
  if (!columns) {
    edge({stops[0].x, stops[1].y}, {low.x, stops[2].y}, {outer.x, inner.y}, {low_uv.x, inner.y});
    edge({high.x, stops[1].y}, {stops[3].x, stops[2].y}, {high_uv.x, inner.y}, {outer.x, inner.y});
  }
  if (!rows) {
    edge({stops[1].x, stops[0].y}, {stops[2].x, low.y}, {inner.x, outer.y}, {inner.x, low_uv.y});
    edge({stops[1].x, high.y}, {stops[2].x, stops[3].y}, {inner.x, high_uv.y}, {inner.x, outer.y});
  }
  if (empty) return;
  // Between the columns, the plain middle reaches from the bottom edge's soft part to the top's.
  if (columns) return SolidQuad(Rect::FromCorners({stops[1].x, low.y}, {stops[2].x, high.y}), brush);
  SolidQuad(middle, brush);
  if (rows) return;
  SolidQuad(Rect::FromCorners({stops[1].x, low.y}, {stops[2].x, stops[1].y}), brush);
  SolidQuad(Rect::FromCorners({stops[1].x, stops[2].y}, {stops[2].x, high.y}), brush);
}

// A box of one colour whose pieces meet the pixels one to one, unclipped, is drawn from a cell of the atlas into which
// they are composed: a small one whole, as one quad, and a large one as a band for its bottom, mirrored for its top,
// with its middle rows in pieces as before, so that its plain middle stays plain. Its corners and edges meet the pixels
// one to one, so each pixel reads the same texel of the corner as before, and the middle the same cover.
Painter::ComposedBox Painter::Compose(const Atlas::Cell& corner, const Vec2 (&stops)[4], float scale,
                                      const Paint& paint, const Rect& middle, const BoxPieces& pieces) {
  const Placement& placement = context.placement;
  if (paint.from != paint.to || context.sector || context.masking == Masking::Picture || !placement.IsUpright() ||
      placement.x_axis.x <= 0 || placement.y_axis.y <= 0 || scale != PixelScale() ||
      std::abs(placement.x_axis.x - placement.y_axis.y) > 1e-4f * placement.x_axis.x) {
    return {};
  }
  glm::ivec2 pixels[4];
  for (int at = 0; at < 4; ++at) {
    const Vec2 pixel = placement(stops[at]);
    if (glm::any(glm::greaterThan(glm::abs(pixel - glm::round(pixel)), Vec2(1e-3f)))) return {};
    pixels[at] = glm::ivec2(glm::round(pixel));
  }
  const glm::ivec2 size = pixels[3] - pixels[0], reach = pixels[1] - pixels[0];
  if (reach != pixels[3] - pixels[2]) return {};
  const Rect area = Rect::FromCorners(Vec2(pixels[0]), Vec2(pixels[3]));
  if (!Unclipped(area)) return {};

  // The pixels that the pieces leave alone, which a composed cell fills with nothing, are paid for by the renderer's
  // threads, and may cost no more than the quads saved cost the drawing thread; filled from the atlas, a large plain
  // middle costs more than in plain colour.
  const glm::ivec2 between = size - 2 * reach;
  const glm::ivec2 steady = glm::min(glm::ivec2(std::lround(pieces.soft * scale)), reach);
  std::int64_t left_in_box = 0, left_in_rows = 0, left_in_columns = 0;
  if (pieces.empty) {
    left_in_rows = 2LL * between.x * (reach.y - steady.y);
    left_in_columns = 2LL * between.y * (reach.x - steady.x);
    left_in_box = left_in_rows + left_in_columns + std::int64_t(between.x) * between.y;
  } else if (pieces.hollow) {
    left_in_box = std::int64_t(between.x) * between.y;
  }
  const int quads = pieces.plain ? 11 : pieces.hollow ? 8 : 9, band_quads = pieces.plain ? 8 : 6;
  const Vec2 middle_pixels = middle.size() * scale;
  const float middle_area = std::max(middle_pixels.x, 0.0f) * std::max(middle_pixels.y, 0.0f);
  const std::int64_t frame = Time::Frame();
  if (size.x * size.y <= kMostBoxTexels && left_in_box <= kFillForAQuad * (quads - 1) &&
      (pieces.hollow || middle_area <= kLargeArea)) {
    const Atlas::Cell* whole = Atlas::Shared().Box(corner, size, reach, size, !pieces.hollow, frame);
    if (!whole) return {};
    const Rect box = Rect::FromCorners(stops[0], stops[3]);
    Quad(box, UvOf(*whole, 0), {paint, box});
    return {.whole = true};
  }
  // Bands at its bottom and top, or at its left and right: those along its shorter sides, which an outline leaves less
  // empty between its corners.
  const bool columns = left_in_columns < left_in_rows;
  const glm::ivec2 part = columns ? glm::ivec2(reach.x, size.y) : glm::ivec2(size.x, reach.y);
  if (part.x * part.y > kMostBandTexels || std::min(left_in_rows, left_in_columns) > kFillForAQuad * (band_quads - 2))
    return {};
  return {.band = Atlas::Shared().Box(corner, size, reach, part, !pieces.hollow, frame), .columns = columns};
}

// Whether a rectangle of pixels lies within the clip, and within a rounded mask only where it leaves every pixel whole:
// within its straight sides and a pixel in from its edge, where the pixels of a quad read the same from the mask
// however the quads that they are drawn in are cut.
bool Painter::Unclipped(const Rect& pixels) const {
  const Rect& clip = context.clip;
  if (glm::any(glm::lessThan(pixels.min(), clip.min())) || glm::any(glm::greaterThan(pixels.max(), clip.max())))
    return false;
  if (context.masking != Masking::Rounded) return true;
  for (Vec2 corner : {pixels.min(), pixels.max(), Vec2(pixels.x, pixels.max().y), Vec2(pixels.max().x, pixels.y)}) {
    const Vec2 beyond = glm::abs(context.to_mask(corner)) - context.mask_extent;
    if (std::max(beyond.x, beyond.y) > std::min(0.0f, context.mask_radius - 1)) return false;
  }
  return true;
}

void Painter::Line(Vec2 from, Vec2 to, float width, const Color& color) {
  const float length = glm::distance(from, to);
  if (!(length > 0)) return;
  const Placement saved = context.placement;
  const Vec2 along = (to - from) / length;
  context.placement = saved * Placement{along, LeftOf(along), from};
  FillBox({-width / 2, -width / 2, length + width, width}, width / 2, color);
  context.placement = saved;
}

void Painter::Polygon(std::span<const Vec2> corners, std::span<const Color> colors) {
  if (corners.size() < 3 || colors.size() != corners.size()) return;
  if (std::ranges::all_of(colors, [](const Color& color) { return color.a <= 0; })) return;
  polygon_.clear();
  for (size_t i = 0; i < corners.size(); ++i) {
    polygon_.push_back({corners[i], {Atlas::kSolid, Atlas::kSolid}, colors[i].ToVec4()});
  }
  EmitLocal({});
}

void Painter::Picture(const Rect& rect, const Texture& texture, const Rect& uv, const Paint& paint, Pixel veil) {
  if (!HasArea(rect)) return;
  const Vec2 scale = context.placement.Scale() * rect.size() / glm::abs(uv.size() * texture.size());
  const float wanted = std::max(scale.x, scale.y);
  const Texture* sized = &texture.AtScaleInTime(wanted);
  // Under the black, a picture still in making is not waited for, and one that gave back its pixels is made again
  // aside: the screen fades in once they are there.
  if (Compositor::RecordsHidden() && !sized->ReadyToBind()) {
    texture.MakeReadyAside();
    return;
  }
  // Shown, a picture that gave back its own pixels would be rasterised whole on this thread to stand in for the size
  // that a worker is making, as the first frame of a screen asks for its backdrop at a scale that the black did not
  // make ahead: that size is waited for instead, which is no larger and on its way.
  if (sized == &texture && !texture.ReadyToBind() && wanted <= 1) sized = &texture.AtScale(wanted);
  const Texture& sharp = sized->Veiled(veil);
  const auto place = PictureSheet::Shared().Find(sharp, uv);
  Brush brush{paint, rect, {.source = Source::Texture, .texture = place ? place->page : &sharp}};
  // Blending would only read back pixels that are about to be covered.
  if (!place && sharp.opaque() && std::min(paint.from.a, paint.to.a) * context.opacity >= 1 &&
      context.masking == Masking::None) {
    brush.state.blend = Blend::Opaque;
  }
  const Rect snapped = Snapped(rect);
  const Texture::Visibility* visible =
      place || brush.state.blend == Blend::Opaque || sharp.mipmaps || sharp.repeat ? nullptr : sharp.visibility();
  if (!visible || !VisibleParts(snapped, sharp, uv, *visible, brush)) Quad(snapped, place ? place->uv : uv, brush);
}

// A software renderer pays as much for a pixel that a transparent texel leaves as it was as for any other, so only the
// squares that may show are drawn, as rectangles of them. False, having drawn nothing, for a picture not wholly within
// its texels.
bool Painter::VisibleParts(const Rect& rect, const Texture& texture, const Rect& uv, const Texture::Visibility& visible,
                           const Brush& brush) {
  constexpr int kCell = Texture::Visibility::kCell;
  const Vec2 texels = texture.size();
  // The texels at the rectangle's lower left and upper right corners, which may be mirrored.
  const Vec2 from = uv.min() * texels, to = uv.max() * texels;
  const Vec2 low = glm::min(from, to), high = glm::max(from, to);
  if (glm::any(glm::lessThan(low, Vec2(0))) || glm::any(glm::greaterThan(high, texels)) ||
      glm::any(glm::equal(low, high))) {
    return false;
  }
  const glm::ivec2 first(glm::floor(low / float(kCell)));
  const glm::ivec2 end =
      glm::min(glm::ivec2(glm::ceil(high / float(kCell))), glm::ivec2(visible.columns, visible.rows));
  const auto part = [&](glm::ivec2 cells_from, glm::ivec2 cells_to) {
    const Vec2 texel_from = glm::max(Vec2(cells_from * kCell), low), texel_to = glm::min(Vec2(cells_to * kCell), high);
    Vec2 corner = rect.min() + (texel_from - from) / (to - from) * rect.size();
    Vec2 far_corner = rect.min() + (texel_to - from) / (to - from) * rect.size();
    Vec2 uv_from = texel_from / texels, uv_to = texel_to / texels;
    for (int axis : {0, 1}) {
      if (corner[axis] > far_corner[axis])
        std::swap(corner[axis], far_corner[axis]), std::swap(uv_from[axis], uv_to[axis]);
    }
    Quad(Rect::FromCorners(corner, far_corner), Rect::FromCorners(uv_from, uv_to), brush);
  };
  // Runs of squares along each row, each grown upwards while the rows above have the same run.
  struct Run {
    int begin, end, bottom;
    bool goes_on = false;
  };
  std::vector<Run> open, next;
  for (int row = first.y; row <= end.y; ++row) {
    next.clear();
    for (int column = first.x; row < end.y && column < end.x;) {
      if (!visible.Shows(column, row)) {
        ++column;
        continue;
      }
      int stop = column;
      while (stop < end.x && visible.Shows(stop, row)) ++stop;
      const auto same =
          std::ranges::find_if(open, [&](const Run& run) { return run.begin == column && run.end == stop; });
      next.push_back({column, stop, same == open.end() ? row : same->bottom});
      if (same != open.end()) same->goes_on = true;
      column = stop;
    }
    for (const Run& run : open) {
      if (!run.goes_on) part({run.begin, run.bottom}, {run.end, row});
    }
    open.swap(next);
  }
  return true;
}

void Painter::SlicedPicture(const Rect& unsnapped, const Sprite& sprite, Vec4 borders, const Paint& paint) {
  if (!sprite.texture || !HasArea(unsnapped)) return;
  const Rect rect = Snapped(unsnapped);
  const Vec2 low(borders.x, borders.y), high(borders.z, borders.w);
  const Vec2 squeeze = glm::min(rect.size() / glm::max(low + high, 1.0f), 1.0f);
  const Vec2 stops[] = {rect.min(), rect.min() + low * squeeze, rect.max() - high * squeeze, rect.max()};
  Vec2 uvs[] = {sprite.rect.min(), sprite.rect.min() + low, sprite.rect.max() - high, sprite.rect.max()};
  for (Vec2& uv : uvs) uv /= sprite.texture->size();
  const Brush brush{paint, rect, {.source = Source::Texture, .texture = &sprite.texture->AtScaleInTime(PixelScale())}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Quad(Rect::FromCorners({stops[column].x, stops[row].y}, {stops[column + 1].x, stops[row + 1].y}),
           Rect::FromCorners({uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}), brush);
    }
  }
}

void Painter::Icon(const Rect& rect, char32_t icon, const Color& color, float outline) {
  const Font& font = Font::Icons();
  const unsigned glyph = font.GlyphOf(icon);
  const Rect ink = font.Bounds(glyph);
  const Vec2 fit = rect.size() / glm::max(ink.size(), 1.0f);
  const float size = std::min(fit.x, fit.y);
  Glyph(font, glyph, rect.center() - ink.center() * size, size, color, outline);
}

void Painter::Glyph(const Font& font, unsigned glyph, Vec2 origin, float size, const Color& color, float outline) {
  const Placement& placement = context.placement;
  const float pixel_scale = PixelScale(), pixels = size * pixel_scale;
  if (!(pixels >= 1) || color.a <= 0) return;
  const bool exact = pixels <= kLargestExactGlyph;
  const float raster_size =
      exact ? std::round(pixels * 4) / 4 : std::min(std::ceil(pixels / kGlyphSizeStep) * kGlyphSizeStep, kLargestGlyph);
  const float texels_per_unit = exact ? pixel_scale : raster_size / size;

  // Texels meet pixels one to one: the baseline is on the grid, and the glyph is rasterised at its quarter pixel.
  float shift = 0;
  if (exact && placement.IsUpright() && placement.x_axis.x > 0) {
    const Vec2 pixel = placement(origin);
    const float quartered = std::round(pixel.x * 4) / 4;
    shift = quartered - std::floor(quartered);
    origin =
        (Vec2(std::floor(quartered), Round(pixel).y) - placement.origin) / Vec2(placement.x_axis.x, placement.y_axis.y);
  }
  if (font.colour()) {
    // A picture has no outline, and keeps its own colours under the text's opacity.
    if (outline > 0) return;
    const ColourGlyph& picture = ColourGlyphAt(font, glyph, raster_size);
    if (!picture.texture) return;
    const Vec2 min = origin + Vec2(picture.left, picture.bottom) / texels_per_unit;
    const Rect rect = Rect::FromCorners(min, min + picture.texture->size() / texels_per_unit);
    Quad(rect, {0, 0, 1, 1},
         {Color(1, 1, 1, color.a), rect, {.source = Source::Texture, .texture = picture.texture.get()}});
    return;
  }
  const Atlas::Cell& cell = Atlas::Shared().Glyph(font, glyph, raster_size, shift, outline * texels_per_unit);
  if (cell.width == 0) return;
  const float margin = exact && placement.IsUpright() ? 0 : 0.5f;
  const Vec2 min = origin + (Vec2(cell.left, cell.bottom) - margin) / texels_per_unit;
  const Rect rect = Rect::FromCorners(min, min + (Vec2(cell.width, cell.height) + 2 * margin) / texels_per_unit);
  Quad(rect, UvOf(cell, margin), {color, rect});
}

void Painter::Glyphs(std::span<const GlyphAt> glyphs, float outline) {
  if (Composed(glyphs, outline)) return;
  for (const GlyphAt& at : glyphs) Glyph(*at.font, at.glyph, at.origin, at.size, at.color, outline);
}

// As Glyph places each glyph whose texels meet the pixels one to one.
bool Painter::Composed(std::span<const GlyphAt> glyphs, float outline) {
  const Placement& placement = context.placement;
  // Texels meet pixels one to one only where both axes keep the scale of a pixel.
  if (glyphs.size() < 2 || context.sector || context.masking == Masking::Picture || !placement.IsUpright() ||
      placement.x_axis.x <= 0 || placement.y_axis.y <= 0 ||
      std::abs(placement.x_axis.x - placement.y_axis.y) > 1e-4f * placement.x_axis.x) {
    return false;
  }
  const Color color = glyphs.front().color;
  if (color.a <= 0) return false;
  const float pixel_scale = PixelScale();
  thread_local std::vector<Atlas::Placed> placed;
  placed.clear();
  Vec2 first(0);
  for (const GlyphAt& at : glyphs) {
    const float pixels = at.size * pixel_scale;
    if (at.color != color || at.font->colour() || !(pixels >= 1) || pixels > kLargestExactGlyph) return false;
    const Vec2 pixel = placement(at.origin);
    const float quartered = std::round(pixel.x * 4) / 4;
    const float shift = quartered - std::floor(quartered);
    const Atlas::Cell& cell =
        Atlas::Shared().Glyph(*at.font, at.glyph, std::round(pixels * 4) / 4, shift, outline * pixel_scale);
    if (cell.width == 0) continue;
    // The lower left corner of its quad, on the grid as Glyph puts it there.
    const Vec2 corner = Vec2(std::floor(quartered), Round(pixel).y) + Vec2(cell.left, cell.bottom);
    if (placed.empty()) first = corner;
    placed.push_back({&cell, glm::ivec2(corner - first)});
  }
  // Glyphs that show nothing, such as spaces, need no quad.
  if (placed.size() < 2) return placed.empty();
  const Atlas::Cell* line = Atlas::Shared().Line(placed, Time::Frame());
  if (!line) return false;
  const Vec2 low = first + Vec2(line->left, line->bottom);
  const Rect pixels = Rect::FromCorners(low, low + Vec2(line->width, line->height));
  if (!Unclipped(pixels)) return false;
  const Vec2 scale(placement.x_axis.x, placement.y_axis.y);
  const Rect rect =
      Rect::FromCorners((pixels.min() - placement.origin) / scale, (pixels.max() - placement.origin) / scale);
  Quad(rect, UvOf(*line, 0), {color, rect});
  return true;
}

void Painter::Triangle(const Texture& texture, std::span<const DrawList::Vertex, 3> pixels) {
  polygon_.clear();
  for (const auto& vertex : pixels) polygon_.push_back({vertex.position, vertex.uv, vertex.color.ToColor().ToVec4()});
  EmitInPixels({.source = Source::Texture, .texture = &texture});
}

void Painter::SolidQuad(const Rect& rect, const Brush& brush) {
  if (brush.paint.from.a <= 0 && brush.paint.to.a <= 0) return;
  Brush plain = brush;
  const Vec2 pixels = rect.size() * context.placement.Scale();
  if (pixels.x * pixels.y > kLargeArea) {
    plain.state.source = Source::Solid;
    const float alpha = std::min(brush.paint.from.a, brush.paint.to.a) * context.opacity;
    if (alpha >= 1 && context.masking == Masking::None) plain.state.blend = Blend::Opaque;
  }
  Quad(rect, {Atlas::kSolid, Atlas::kSolid, 0, 0}, plain);
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Brush& brush) {
  if (rect.width < 1e-4f || rect.height < 1e-4f) return;
  polygon_.clear();
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 position = rect.min() + rect.size() * corner;
    polygon_.push_back({position, uv.min() + uv.size() * corner, brush.At(position)});
  }
  EmitLocal(brush.state);
}

void Painter::EmitLocal(DrawList::State state) {
  const auto emit = [&] {
    for (Point& point : polygon_) point.position = context.placement(point.position);
    EmitInPixels(state);
  };
  if (!context.sector) return emit();

  // Half a turn at a time, so that each piece is convex.
  const Context::Sector& sector = *context.sector;
  const std::vector<Point> whole = polygon_;
  for (float done = 0; done < sector.sweep_degrees; done += 180) {
    polygon_ = whole;
    const float end = std::min(done + 180, sector.sweep_degrees);
    Cut(sector.centre, LeftOf(Direction(sector.from_degrees + done) * sector.scale));
    Cut(sector.centre, -LeftOf(Direction(sector.from_degrees + end) * sector.scale));
    emit();
  }
}

// Clipping here, and not with the scissor, lets the contents of all lists and masks share draw calls.
void Painter::EmitInPixels(DrawList::State state) {
  const Rect& clip = context.clip;
  if (!std::ranges::all_of(polygon_, [&clip](const Point& point) { return clip.Contains(point.position); })) {
    Cut(clip.min(), {1, 0});
    Cut(clip.min(), {0, 1});
    Cut(clip.max(), {-1, 0});
    Cut(clip.max(), {0, -1});
  }
  vertices_.clear();
  for (const Point& point : polygon_) {
    const Vec4& color = point.color;
    DrawList::Vertex& vertex = vertices_.emplace_back();
    vertex.position = point.position;
    vertex.uv = point.uv;
    vertex.color = Pixel::From({color.r, color.g, color.b, Clamp01(color.a) * context.opacity});
    if (context.masking == Masking::None) continue;
    vertex.mask = Vec4(context.to_mask(point.position), context.mask_extent);
    vertex.mask_radius = context.mask_radius;
  }
  state.masking = context.masking;
  state.mask_texture = context.mask_texture;
  if (context.additive) state.blend = Blend::Add;
  list_.AddPolygon(state, vertices_);
}

// Keeps what lies on the `inward` side of a line through `point`.
void Painter::Cut(Vec2 point, Vec2 inward) {
  spare_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const Point &a = polygon_[i], &b = polygon_[(i + 1) % polygon_.size()];
    const float depth_a = glm::dot(a.position - point, inward), depth_b = glm::dot(b.position - point, inward);
    if (depth_a >= 0) spare_.push_back(a);
    if (depth_a * depth_b < 0) {
      const float t = depth_a / (depth_a - depth_b);
      spare_.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), glm::mix(a.color, b.color, t)});
    }
  }
  polygon_.swap(spare_);
}

}  // namespace platform
