#include "platform/ui/raw_image.h"

#include "platform/render/painter.h"
#include "platform/ui/canvas.h"

namespace platform {

REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
  if (texture) node()->SetSize(glm::abs(texture->size() * uv.size()));
}

void RawImage::MakePictureReadyAside() const {
  if (texture) WillShow(texture)->MakeReadyAside();
}

std::shared_ptr<Texture> RawImage::WillShow(std::shared_ptr<Texture> picture) const {
  // First, as it lays out a screen that is not shown yet.
  return picture ? WillShowAt(std::move(picture), ScaleOnScreen(*node())) : picture;
}

std::shared_ptr<Texture> RawImage::WillShowUnder(std::shared_ptr<Texture> picture, const Node& parent) const {
  // An empty list has no size yet: the scale is that of the nearest node above that has one.
  Vec2 to_screen(0);
  for (const Node* above = &parent; above && !(to_screen.x > 0); above = above->raw_parent())
    to_screen = ScaleOnScreen(*above);
  return picture ? WillShowAt(std::move(picture), to_screen) : picture;
}

std::shared_ptr<Texture> RawImage::WillShowAt(std::shared_ptr<Texture> picture, Vec2 to_screen) const {
  const Vec2 shown = glm::abs(picture->size() * uv.size());
  const Rect area = keep_aspect ? FitInside(rect(), shown) : rect();
  if (shown.x > 0 && shown.y > 0) {
    const Vec2 scale = to_screen * area.size() / shown;
    picture->WillBeDrawnAt(std::max(scale.x, scale.y));
  }
  return picture;
}

void RawImage::Draw(Painter& painter) const {
  if (!texture || color.a <= 0 || painter.IsClipped(rect())) return;
  const Rect area = keep_aspect ? FitInside(rect(), glm::abs(texture->size() * uv.size())) : rect();
  if (radius > 0) painter.ClipTo(area, radius);
  painter.Picture(area, *texture, uv, color * Tint());
}

}  // namespace platform
