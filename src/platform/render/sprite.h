#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace platform {

// A part of a texture, or an icon of the icon font (which has no texture and is sharp at any size).
struct Sprite {
  // Null for a null texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot = Vec2(0.5f),
                                        float pixels_per_unit = 100);
  // A picture's resource path, or "icon:home" for a Font Awesome 4 icon. Null when there is none.
  static std::shared_ptr<Sprite> Load(std::string_view path);

  std::string name;
  std::shared_ptr<Texture> texture;
  // In texels from the lower left corner.
  Rect rect;
  Vec2 pivot{0.5f};
  // Left, bottom, right and top edges, in texels, that a sliced image does not stretch.
  Vec4 borders{0};
  float pixels_per_unit = 100;
  char32_t icon = 0;
};

// Layouts name a sprite as `Sprite::Load` does; an empty text is none.
template <>
struct TextValue<std::shared_ptr<Sprite>> {
  static std::shared_ptr<Sprite> Parse(std::string_view path);
  static std::string Print(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->name : ""; }
};

}  // namespace platform
