#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/atlas.h"
#include "platform/render/draw_list.h"

namespace platform {

class Font;
struct Sprite;

// A flat affine map.
struct Placement {
  Vec2 x_axis{1, 0}, y_axis{0, 1}, origin{0, 0};

  // Flattens along z.
  static Placement From(const Mat4& matrix);
  Vec2 operator()(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
  Placement operator*(const Placement& inner) const;
  // Empty when everything maps onto a line.
  std::optional<Placement> Inverse() const;
  Vec2 Scale() const { return {glm::length(x_axis), glm::length(y_axis)}; }
  // Neither turned nor sheared; it may be mirrored.
  bool IsUpright() const;
  Rect Bounds(const Rect& rect) const;
};

// The largest rectangle with the proportions of `shape` in the middle of `room`.
Rect FitInside(const Rect& room, Vec2 shape);

// A colour, or two that blend from top to bottom or from left to right.
struct Paint {
  Paint(const Color& color = Color::White()) : from(color), to(color) {}  // NOLINT: a colour is a paint.
  Paint(const Color& from, const Color& to, bool horizontal = false) : from(from), to(to), horizontal(horizontal) {}

  Color from, to;
  bool horizontal = false;
};

// Draws shapes, pictures and glyphs into a draw list. Coordinates are local, with y up; the placement takes them to
// pixels, where upright shapes are snapped to the grid and everything is rasterised at its real size.
class Painter {
 public:
  Painter(DrawList& list, const Rect& surface);

  // What a drawing is subject to. Copy it to save it, and assign to restore it.
  struct Context {
    Placement placement;
    float opacity = 1;
    bool additive = false;
    // In pixels.
    Rect clip;
    // Only the innermost shaped mask has its shape; those around it clip by their bounds.
    DrawList::Masking masking = DrawList::Masking::None;
    Placement to_mask;
    Vec2 mask_extent{0};
    float mask_radius = 0;
    const Texture* mask_texture = nullptr;
    // When set, only what lies between two directions from a local point is drawn.
    struct Sector {
      Vec2 centre, scale;
      float from_degrees, sweep_degrees;
    };
    std::optional<Sector> sector;
  } context;

  // Narrow the context.
  void ClipTo(const Rect& rect, float radius = 0);
  void ClipTo(const Rect& rect, const Sprite& shape);
  // Whether nothing within `margin` of a rectangle would show.
  bool IsClipped(const Rect& rect, float margin = 0) const;
  // Pixels to the local unit.
  float PixelScale() const;

  void FillBox(const Rect& rect, float radius, const Paint& paint);
  // The line lies inside the rectangle.
  void StrokeBox(const Rect& rect, float radius, float width, const Paint& paint);
  // A box whose edge fades over `blur` to either side. A hollow one leaves out the evenly covered middle.
  void BlurBox(const Rect& rect, float radius, float blur, const Color& color, bool hollow);
  void Line(Vec2 from, Vec2 to, float width, const Color& color);
  // A convex polygon in plain colours, one for each corner, blended across it.
  void Polygon(std::span<const Vec2> corners, std::span<const Color> colors);
  // A `veil` is laid over the picture's own pixels first (Texture::Veiled).
  void Picture(const Rect& rect, const Texture& texture, const Rect& uv, const Paint& paint, Pixel veil = {});
  // `borders` (left, bottom, right, top; in texels) keep their size while the rest stretches.
  void SlicedPicture(const Rect& rect, const Sprite& sprite, Vec4 borders, const Paint& paint);
  // Centred, as large as an em that fits the rectangle.
  void Icon(const Rect& rect, char32_t icon, const Color& color, float outline = 0);
  void Glyph(const Font& font, unsigned glyph, Vec2 origin, float size, const Color& color, float outline = 0);
  struct GlyphAt {
    const Font* font;
    unsigned glyph;
    Vec2 origin;
    float size;
    Color color;
  };
  // A line of glyphs, each as Glyph draws it. A software renderer fills a few large quads for much less than the many
  // small ones of glyphs, so a line of one colour whose glyphs meet the pixels one to one, unclipped, is drawn as one
  // quad of a cell into which the atlas composes them, once the line has stood still for a frame: the same pixels.
  void Glyphs(std::span<const GlyphAt> glyphs, float outline = 0);
  // For triangles that another library made.
  void Triangle(const Texture& texture, std::span<const DrawList::Vertex, 3> pixels);

  // Call between things that lie apart, so that they are batched apart.
  void EndRun() { list_.EndRun(); }

 private:
  struct Point {
    Vec2 position, uv;
    Vec4 color;
  };
  struct Brush;

  Rect Snapped(const Rect& rect) const;
  // Where a glyph goes: its cell, and the rectangle and margin that its quad takes, or nothing to draw.
  bool Composed(std::span<const GlyphAt> glyphs, float outline);
  void NinePatch(const Rect& rect, float radius, float border, float blur, const Paint& paint, bool hollow);
  // A box drawn from one composed cell, or the cell of its bands (at its bottom and top, or its left and right), or
  // neither.
  struct ComposedBox {
    bool whole = false;
    const Atlas::Cell* band = nullptr;
    bool columns = false;
  };
  // How its pieces draw it: leaving out its middle, a middle in plain colour, an outline whose edges are empty beyond
  // their `soft` part.
  struct BoxPieces {
    bool hollow, plain, empty;
    float soft;
  };
  ComposedBox Compose(const Atlas::Cell& corner, const Vec2 (&stops)[4], float scale, const Paint& paint,
                      const Rect& middle, const BoxPieces& pieces);
  bool Unclipped(const Rect& pixels) const;
  void Quad(const Rect& rect, const Rect& uv, const Brush& brush);
  void SolidQuad(const Rect& rect, const Brush& brush);
  bool VisibleParts(const Rect& rect, const Texture& texture, const Rect& uv, const Texture::Visibility& visible,
                    const Brush& brush);
  // These three work on `polygon_`.
  void EmitLocal(DrawList::State state);
  void EmitInPixels(DrawList::State state);
  void Cut(Vec2 point, Vec2 inward);

  DrawList& list_;
  std::vector<Point> polygon_, spare_;
  std::vector<DrawList::Vertex> vertices_;
};

}  // namespace platform
