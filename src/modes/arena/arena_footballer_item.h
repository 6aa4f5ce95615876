#pragma once

#include <memory>

#include "core/game_common_manager.h"

// The icons that the footballer plates of one screen share, so that each is loaded once: a screen that shows plates
// owns one and hands it to every plate. A plate draws no icon unless all four caches exist.
struct ArenaFootballerItemTextureDictParam {
  using Cache = GameCommonManager::TextureCache;

  void Init() {
    m_RareStarImage = std::make_shared<Cache>();
    m_PositionImage = std::make_shared<Cache>();
    m_RarityShortImage = std::make_shared<Cache>();
    m_NationalityImage = std::make_shared<Cache>();
  }
  bool IsValid() const { return m_RareStarImage && m_PositionImage && m_RarityShortImage && m_NationalityImage; }

  std::shared_ptr<Cache> m_RareStarImage;
  std::shared_ptr<Cache> m_PositionImage;
  std::shared_ptr<Cache> m_RarityShortImage;
  std::shared_ptr<Cache> m_NationalityImage;
};
