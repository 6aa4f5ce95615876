#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "platform/base/enum.h"

// What the mini-games share: the layouts, the chance balls and the grades of a scoring event.
struct MiniGameDefine {
  MEMBER_ENUM(GAMES, INVALID = -1, JUST_MEET, TORIKAGO, HARD_CHASER, FREE_KICK, LONG_FEED, LIFTING);
  MEMBER_ENUM(CHANCE, NORMAL, GOLD, ALL);
  MEMBER_ENUM(GRADE, INVALID = -1, MISS, GOOD, GREAT, EXELLENT, ALL);
};

// The rules that the games share, without a scene.
namespace MiniGameRules {

// Walks the weights with a running sum and picks the first entry whose sum is above `draw`; -1 when none is. A zero
// weight is never picked.
int WeightedPick(std::span<const int> weights, int draw);
int WeightedPick(std::span<const float> weights, float draw);

// The evaluation code of a result row: 1 a miss, 2 a miss that went in, 3 good, 4 great, 5 excellent.
int EvaluationCode(MiniGameDefine::GRADE grade, bool goal);
// The points of one event: (score + combo bonus) times the rate on a gold ball.
int EarnedPoints(int score, int combo_bonus, bool chance_ball, int chance_ball_rate);
// What the display adds for points earned at a campaign rate, cut toward zero.
int ShownPoints(int points, float rate);

// The entry at `index` of a table, its last one past the end, and `fallback` for an empty table or a negative index.
template <class T>
T At(std::span<const T> table, int index, T fallback = {}) {
  if (table.empty() || index < 0) return fallback;
  return table[std::min<size_t>(static_cast<size_t>(index), table.size() - 1)];
}

}  // namespace MiniGameRules
