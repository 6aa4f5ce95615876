#pragma once

#include <memory>

#include "core/game_common_manager.h"
#include "core/other_user.h"
#include "platform/ui/raw_image.h"

namespace Arena {

// The crests and flags that the club rows of one screen share, each loaded once.
struct ArenaClubTextures {
  static std::shared_ptr<ArenaClubTextures> Make() {
    return std::make_shared<ArenaClubTextures>(ArenaClubTextures{std::make_shared<GameCommonManager::TextureCache>(),
                                                                 std::make_shared<GameCommonManager::TextureCache>()});
  }
  bool IsValid() const { return m_EmblemImage && m_NationalityImage; }
  // Puts the club's crest and flag on the images that exist, when the caches do.
  void SetImages(const OtherUser& user, const Ref<platform::RawImage>& emblem,
                 const Ref<platform::RawImage>& flag) const {
    if (!IsValid()) return;
    if (emblem) GameCommonManager::SetEmblemItemImage(*m_EmblemImage, emblem->node(), user.emblem_item_id);
    if (flag) GameCommonManager::SetNationalityImage(*m_NationalityImage, flag->node(), user.nationality_id);
  }

  std::shared_ptr<GameCommonManager::TextureCache> m_EmblemImage;
  std::shared_ptr<GameCommonManager::TextureCache> m_NationalityImage;
};

}  // namespace Arena
