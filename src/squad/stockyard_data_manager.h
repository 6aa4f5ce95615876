#pragma once

class StockyardDataManager {
 public:
  enum class StockyardType { DEFAULT, FORMATION_EDIT, PLAYER_SELL };

  // The mode of the next club-house screen.
  static inline StockyardType mType = StockyardType::DEFAULT;
};
