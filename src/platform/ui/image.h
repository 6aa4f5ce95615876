#pragma once

#include <memory>
#include <optional>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

struct Paint;

// Which way an image fills up: towards a side, or round from `fill_start`.
ENUM(Fill, None, Right, Left, Up, Down, Clockwise, CounterClockwise);

// A sprite, an icon, or without either a plain box. Boxes and sprites can have round corners, a border and a shadow.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  // Fits the whole sprite into the rectangle; or, with `cover`, fills the rectangle and crops the sprite.
  bool keep_aspect = false;
  bool cover = false;
  // Left, bottom, right and top edges that are not stretched, in place of the sprite's own borders.
  Vec4 slice{0};
  // A translucent colour over the sprite's picture, as a box of it drawn above would lay, but within the picture: an
  // opaque picture stays opaque, which a software renderer draws far sooner than a layer blended over it.
  Color veil = Color::Clear();

  Fill fill = Fill::None;
  float fill_amount = 1;
  float fill_start = 0;  // Degrees clockwise from the top.

  // A radius above half the height gives a pill or a disc.
  float radius = 0;
  // The colour at the bottom (or the right), `color` being that at the top (or the left). It fades with `color`'s
  // alpha, so a gradient that starts from nothing is written the other way round and reversed.
  std::optional<Color> gradient;
  bool gradient_horizontal = false;
  bool gradient_reversed = false;
  // Leaves the inside out. The border and the shadow fade with `color`'s alpha, so an outline needs this.
  bool hollow = false;
  // Inside the rectangle; around an icon it is an outline.
  float border = 0;
  Color border_color;
  // How far the shadow blurs.
  float shadow = 0;
  Color shadow_color{0, 0, 0, 0.45f};
  Vec2 shadow_offset{0, -4};

  // Gives the node the sprite's size.
  void SetNativeSize();
  // For a screen about to show it: its sprite's picture, or `picture` where that is to take the sprite's place, is
  // made aside at the scale that it will be drawn at here.
  void MakePictureReadyAside() const;
  std::shared_ptr<Texture> WillShow(std::shared_ptr<Texture> picture) const;

  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Draw(Painter& painter) const override;

 private:
  Rect ApplyFill(Painter& painter, const Rect& area) const;
  // The scale that Draw draws the sprite's rectangle `whole` of texels at; zero where that is not known, as for a node
  // not laid out yet.
  float ScaleDrawn(const Rect& whole) const;
  void DrawSprite(Painter& painter, const Rect& area, float corner, const Paint& paint) const;

  COMPONENT(Image, FIELDS(sprite, keep_aspect, cover, slice, veil, fill, fill_amount, fill_start, radius, gradient,
                          gradient_horizontal, gradient_reversed, hollow, border, border_color, shadow, shadow_color,
                          shadow_offset))
};

}  // namespace platform
