#pragma once

#include <array>

// What the statistics window shows of the last match.
class StatsData {
 public:
  struct Result {
    // Converts to int, as it indexes the pairs.
    enum Type { Player, Opponent, Num };
    using Pair = std::array<int, Num>;

    bool m_IsWin = true;
    bool m_IsDraw = false;
    Pair m_Formation{};
    Pair m_Score{};
    Pair m_Possession{70, 0};  // In percent.
    Pair m_SkillActivation{20, 0};
    Pair m_ShootNum{3, 0};
    Pair m_SetPlay{3, 0};
    int m_PossessionBorder = 40;  // At or below it, the secretary's advice is about possession.
  };

  static StatsData* GetInstance() {
    static StatsData instance;
    return &instance;
  }

  Result m_Result;
};
