#pragma once

#include <array>

#include "platform/scene/ref.h"

class FinishPattern;
class GameResult;
class Team;

// Marks the user as a coach, once, after the second half.
class CoachEvaluationGrading {
 public:
  static constexpr int HALF_CHANCE_NUM = 5;
  static constexpr int HALF_LAST_CHANCE_OFFSET = HALF_CHANCE_NUM - 1;
  static constexpr int MINIMUM_SCORE_DEFFERENCE = 1;

  explicit CoachEvaluationGrading(int player_chance);

  // Adds to the result's `playerEvaluatingDirection`.
  void Grading(GameResult& game_result, const Ref<Team>& player_team) const;

 private:
  void GradeLastChance(GameResult& result, const FinishPattern& chance, const Team& player_team) const;
  void GradeSubstitutesGoals(GameResult& result, const Team& player_team) const;

  int m_playerChanceNum;
  std::array<float, 4> m_resultChance;  // For a win with 1 to 4 chances.
  float m_resultLastGoalWin;
  float m_resultLastGoalDraw;
  float m_resultLastClear;
  float m_resultLastSave;
  float m_resultChangePlayerGoal;
  float m_resultChangePlayerWinningGoal;
  float m_resultChangePlayerGivePK;
};
