#pragma once

#include <memory>
#include <string_view>

#include "platform/base/enum.h"
#include "platform/scene/ref.h"
#include "platform/ui/forward.h"

namespace platform {
class Texture;
}

// The labels are folders of pictures.
ENUM(BackgroundSpriteType, BG001 LABEL("Common/Bg/Bg001"), BG002 LABEL("Common/Bg/Bg002"),
     BG003 LABEL("Common/Bg/Bg003"), BG004 LABEL("Common/Bg/Bg004"), ARENA_BG03 LABEL("Common/Bg/ArenaBg03"));

class BackgroundSpriteChanger {
 public:
  // Without a name, the folder's first picture. The image stays as it is when there is no such picture.
  static void SetBackgroundSprite(BackgroundSpriteType type, const Ref<platform::Image>& image,
                                  std::string_view name = {});
  // The picture that it sets; null when there is none.
  static std::shared_ptr<platform::Texture> BackgroundPicture(BackgroundSpriteType type, std::string_view name = {});
};
