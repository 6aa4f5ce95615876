#include "platform/ui/raw_image.h"

#include "platform/render/painter.h"

namespace platform {

REGISTER_COMPONENT(RawImage);

void RawImage::SetNativeSize() {
  if (texture) node()->SetSize(glm::abs(texture->size() * uv.size()));
}

void RawImage::Draw(Painter& painter) const {
  if (!texture || color.a <= 0 || painter.IsClipped(rect())) return;
  const Rect area = keep_aspect ? FitInside(rect(), glm::abs(texture->size() * uv.size())) : rect();
  if (radius > 0) painter.ClipTo(area, radius);
  painter.Picture(area, *texture, uv, color * Tint());
}

}  // namespace platform
