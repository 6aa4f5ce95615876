#include "ui/controls/background_sprite_changer.h"

#include <filesystem>

#include "platform/render/texture.h"
#include "platform/ui/image.h"

void BackgroundSpriteChanger::SetBackgroundSprite(BackgroundSpriteType type, const Ref<platform::Image>& image,
                                                  std::string_view name) {
  if (!image) return;
  for (const auto& picture : platform::Texture::LoadAll(platform::EnumLabel(type))) {
    if (!name.empty() && std::filesystem::path(picture->name).filename() != name) continue;
    image->sprite = platform::Sprite::Create(picture);
    return;
  }
}
