/*
 * Picks a background picture from the folder that the type's label names, and puts it on an image
 * as a new sprite.
 */
#include "ui/controls/background_sprite_changer.h"

#include <filesystem>
#include <utility>

#include "platform/render/texture.h"
#include "platform/ui/image.h"

void BackgroundSpriteChanger::SetBackgroundSprite(BackgroundSpriteType type, const Ref<platform::Image>& image,
                                                  std::string_view name) {
  if (!image) return;
  if (auto picture = BackgroundPicture(type, name)) image->sprite = platform::Sprite::Create(std::move(picture));
}

std::shared_ptr<platform::Texture> BackgroundSpriteChanger::BackgroundPicture(BackgroundSpriteType type,
                                                                              std::string_view name) {
  for (auto& picture : platform::Texture::LoadAll(platform::EnumLabel(type))) {
    // Only the last part of the path is compared, so "Common/Bg/Bg001/a" answers to the name "a".
    if (name.empty() || std::filesystem::path(picture->name).filename() == name) return picture;
  }
  return nullptr;
}
