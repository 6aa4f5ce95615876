/*
 * Draws a box, a sprite or an icon with its fill, shadow and border, and tells textures the scale
 * they will be drawn at. Draw works out the colours, lets ApplyFill shorten the area or narrow the
 * painter's context, then lays down shadow, inside and border in that order. ScaleDrawn repeats
 * the fitting and cropping of Draw and DrawSprite without a painter, so a change to one has to be
 * made in the other.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <utility>

#include "platform/render/painter.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// The origin moves only for Left and Down, which keeps their far edge in place: a width of 100 at
// x 0, filled Left by 0.25, becomes x 75 and width 25.
Rect FilledPart(Rect area, Fill fill, float amount) {
  if (fill == Fill::Left) area.x += area.width * (1 - amount);
  if (fill == Fill::Down) area.y += area.height * (1 - amount);
  (fill == Fill::Left || fill == Fill::Right ? area.width : area.height) *= amount;
  return area;
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
  if (sprite) node()->SetSize(sprite->rect.size());
}

float Image::ScaleDrawn(const Rect& whole) const {
  if (!(whole.width > 0 && whole.height > 0)) return 0;
  // First, as it lays out a screen that is not shown yet.
  const Vec2 to_screen = ScaleOnScreen(*node());
  const Rect area = keep_aspect ? FitInside(rect(), whole.size()) : rect();
  // Cropping raises the scale: a 200 by 100 picture covering 100 by 100 units shows only 100 by
  // 100 texels, so one texel takes a whole unit, not half of one.
  const Rect shown = cover ? FitInside(whole, area.size()) : whole;
  if (!(shown.width > 0 && shown.height > 0)) return 0;
  const Vec2 scale = to_screen * area.size() / shown.size();
  return std::max(scale.x, scale.y);
}

void Image::MakePictureReadyAside() const {
  if (!sprite || !sprite->texture) return;
  // Stretched edges and middles have no single scale, so a sliced sprite is made ready without
  // one.
  if (slice == Vec4(0) && sprite->borders == Vec4(0) && !sprite->icon) {
    sprite->texture->WillBeDrawnAt(ScaleDrawn(sprite->rect));
  }
  sprite->texture->MakeReadyAside();
}

std::shared_ptr<Texture> Image::WillShow(std::shared_ptr<Texture> picture) const {
  if (picture && slice == Vec4(0)) {
    picture->WillBeDrawnAt(
        ScaleDrawn(Rect{0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())}));
  }
  return picture;
}

float Image::PreferredWidth() const { return sprite ? sprite->rect.width : 0; }

float Image::PreferredHeight(float) const { return sprite ? sprite->rect.height : 0; }

void Image::Draw(Painter& painter) const {
  const Color tint = Tint();
  // Carries the alpha of `color` but not its hue, for the parts that have colours of their own.
  const Color faded = tint.WithAlpha(tint.a * Clamp01(color.a));
  // The margin covers what reaches past the rectangle, so a shadow still shows when its box is out
  // of view.
  if (faded.a <= 0 || painter.IsClipped(rect(), shadow + border + glm::length(shadow_offset))) return;
  Paint paint(color * tint, gradient ? *gradient * faded : color * tint, gradient_horizontal);
  if (gradient_reversed) std::swap(paint.from, paint.to);

  const bool pictured = sprite && sprite->texture;
  const Rect area = ApplyFill(painter, pictured && keep_aspect ? FitInside(rect(), sprite->rect.size()) : rect());
  if (sprite && sprite->icon) {
    if (border > 0) painter.Icon(area, sprite->icon, border_color * faded, border);
    painter.Icon(area, sprite->icon, paint.from);
    return;
  }

  if (shadow > 0) {
    // Both ends of the gradient must be opaque, and the shadow may move no further than it blurs:
    // an offset of length 4 needs a blur of at least 4.
    const bool covered = !pictured && !hollow && std::min(paint.from.a, paint.to.a) * painter.context.opacity >= 1 &&
                         glm::length(shadow_offset) <= shadow;
    const Rect cast = Rect::FromCorners(area.min() + shadow_offset, area.max() + shadow_offset);
    painter.BlurBox(cast, radius, shadow, shadow_color * faded, covered);
  }
  const Color line = border_color * faded;
  // The inside ends beneath an opaque border, or its soft edge would show around that.
  const float inset = border > 0 && line.a >= 1 && radius > 0 ? border / 2 : 0;
  const Rect inside = Rect::FromCorners(area.min() + inset, area.max() - inset);
  if (pictured) {
    DrawSprite(painter, inside, radius - inset, paint);
  } else if (!hollow) {
    painter.FillBox(inside, radius - inset, paint);
  }
  painter.StrokeBox(area, radius, border, line);
}

// Gives the rectangle to draw in. A plain bar is drawn shorter, so that its end stays round; all else is cut.
Rect Image::ApplyFill(Painter& painter, const Rect& area) const {
  const float amount = Clamp01(fill_amount);
  if (fill == Fill::None || amount >= 1) return area;
  if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
    // Angles here run counter-clockwise from the right. A quarter filled from the top spans 0 to
    // 90 when clockwise, and 90 to 180 otherwise.
    const float sweep = 360 * amount, start = 90 - fill_start;
    painter.context.sector = {area.center(), area.size(), fill == Fill::Clockwise ? start - sweep : start, sweep};
    return area;
  }
  if (!sprite) return FilledPart(area, fill, amount);
  painter.ClipTo(FilledPart(area, fill, amount));
  return area;
}

void Image::DrawSprite(Painter& painter, const Rect& area, float corner, const Paint& paint) const {
  // Undoes only the clip to the round corners; the fill's cut stays, as Draw strokes the border
  // afterwards.
  const Painter::Context saved = painter.context;
  if (corner > 0) painter.ClipTo(area, corner);
  if (const Vec4 edges = slice != Vec4(0) ? slice : sprite->borders; edges != Vec4(0)) {
    painter.SlicedPicture(area, *sprite, edges, paint);
  } else {
    const Rect shown = cover ? FitInside(sprite->rect, area.size()) : sprite->rect;
    const Vec2 texels = sprite->texture->size();
    // Texels become fractions of the texture: an edge at 64 of 256 is 0.25.
    painter.Picture(area, *sprite->texture, Rect::FromCorners(shown.min() / texels, shown.max() / texels), paint,
                    Pixel::From(veil));
  }
  painter.context = saved;
}

}  // namespace platform
