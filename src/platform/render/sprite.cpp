/*
 * Makes sprites from textures or icon names. Loading splits on the prefix: a plain path goes
 * through the texture and both Create steps, where null passes along, while an icon gets a square
 * and a character but no texture. Layout parsing turns a failed load into an exception.
 */
#include "platform/render/sprite.h"

#include <stdexcept>
#include <utility>

#include "platform/render/font.h"

namespace platform {
namespace {

constexpr std::string_view kIconPrefix = "icon:";
// What a layout gives an icon that has no size of its own.
constexpr float kIconSize = 28;

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
  if (!texture) return nullptr;
  // Measured in a statement of its own, since the move below may empty the pointer before another
  // argument is read.
  const Rect whole = Rect::FromCorners(Vec2(0), texture->size());
  return Create(std::move(texture), whole);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, Vec2 pivot,
                                       float pixels_per_unit) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  // The name is copied before the move leaves the texture null.
  sprite->name = texture->name;
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->pixels_per_unit = pixels_per_unit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  if (!path.starts_with(kIconPrefix)) return Create(Texture::Load(path));
  auto sprite = std::make_shared<Sprite>();
  sprite->name = path;
  sprite->rect = {0, 0, kIconSize, kIconSize};
  // "icon:home" looks up "home"; a zero result discards the sprite.
  sprite->icon = Font::FindIcon(path.substr(kIconPrefix.size()));
  return sprite->icon ? sprite : nullptr;
}

std::shared_ptr<Sprite> TextValue<std::shared_ptr<Sprite>>::Parse(std::string_view path) {
  if (path.empty()) return nullptr;
  if (auto sprite = Sprite::Load(path)) return sprite;
  throw std::runtime_error("there is no picture \"" + std::string(path) + "\"");
}

}  // namespace platform
