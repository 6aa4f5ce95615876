/*
 * Pure arithmetic for weighted draws, evaluation codes and points; it keeps no state, and the
 * caller brings the draw.
 */
#include "minigame/minigame_define.h"

#include <cmath>

#include "platform/base/text.h"

namespace MiniGameRules {

int WeightedPick(std::span<const int> weights, int draw) {
  int sum = 0;
  for (size_t index = 0; index < weights.size(); ++index) {
    sum += weights[index];
    // Weights {90, 10} give 0 for draws 0 to 89, 1 for 90 to 99 and -1 from 100 on.
    if (weights[index] > 0 && sum > draw) return static_cast<int>(index);
  }
  return -1;
}

int WeightedPick(std::span<const float> weights, float draw) {
  float sum = 0;
  for (size_t index = 0; index < weights.size(); ++index) {
    sum += weights[index];
    // Rounding can leave the sum just short of its nominal total, so a draw close to it may give
    // -1.
    if (weights[index] > 0 && draw < sum) return static_cast<int>(index);
  }
  return -1;
}

int EvaluationCode(MiniGameDefine::GRADE grade, bool goal) {
  static constexpr std::array<int, 5> kEvaluation = {1, 2, 3, 4, 5};
  // MISS stays at 0 or moves to 1 with a goal, and GOOD goes to 2; INVALID gives -1 or 0, and both
  // read as 1.
  const int index = static_cast<int>(grade) + (grade > MiniGameDefine::GRADE::MISS || goal ? 1 : 0);
  return At<int>(kEvaluation, index, kEvaluation[0]);
}

int EarnedPoints(int score, int combo_bonus, bool chance_ball, int chance_ball_rate) {
  return (score + combo_bonus) * (chance_ball ? chance_ball_rate : 1);
}

int ShownPoints(int points, float rate) { return platform::ToInt(static_cast<float>(points) * rate); }

}  // namespace MiniGameRules
