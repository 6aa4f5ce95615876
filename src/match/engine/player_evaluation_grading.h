#pragma once

#include <array>

#include "platform/scene/ref.h"

class FinishPattern;
class GameResult;
class Player;
class Team;

// Turns the footballers' evaluation logs into their ratings, and the user's footballers' into experience.
class PlayerEvaluationGrading {
 public:
  static constexpr float RATIO_UNIT = 0.5f;
  static constexpr int GAME_CHANCE_NUM = 10;
  static constexpr int HALF_LAST_CHANCE_OFFSET = 4;
  static constexpr int EXP_BOUNUS_PERCENT = 10;
  static constexpr int MINIMUM_SCORE_DEFFERENCE = 1;

  // The logs hold the whole match so far, so the second half's grading replaces the first's.
  void Grading(const GameResult& game_result, const Ref<Team>& player_team, const Ref<Team>& opponent_team,
               int exp_base, bool is_second_half);
  // The most experience that one footballer earns in a match of this base: the high grade.
  static int HighestExp(int exp_base);
  // A multiple of RATIO_UNIT, within the range for that goal difference.
  static float calculateRatioFromResult(int gap, float rating);

  int mPlayerChanceNum = 0;  // The user's chances so far.

 private:
  struct Match {
    const GameResult& result;
    const Team& player_team;
    const Team& opponent_team;

    const Team& Side(bool is_player_team) const { return is_player_team ? player_team : opponent_team; }
    void AddPoints(int member_id, float points) const;
  };

  void init();
  static float getPlayingGrade(const Player& player);
  static void playingResultGrading(const Match& match);
  void conditionalGrading(const Match& match) const;
  void GradeWinnersGoals(const Match& match, bool is_player_team) const;
  void GradeCleanSheet(const Match& match, bool is_player_team) const;
  void GradeNeverInvolved(const Match& match) const;
  void GradeLastChance(const Match& match, const FinishPattern& chance) const;
  void gainExp(const Team& player_team, int exp_base) const;
  void setExp(Player& player, int high, int mid, int low) const;
  static void resultGrading(const Match& match);

  std::array<float, 4> m_resultChance{};  // For a winner with 1 to 4 chances.
  float m_resultWinningGoalNarrowly = 0;
  float m_resultWinningGoal = 0;
  float m_resultCleanSheetGK = 0;
  float m_resultCleanSheetDF = 0;
  float m_resultNoneSelectFull = 0;
  float m_resultNoneSelect1st = 0;
  float m_resultNoneSelect2nd = 0;
  float m_resultLastGoalWin = 0;
  float m_resultLastGoalDraw = 0;
  float m_resultLastClear = 0;
  float m_resultLastSave = 0;
  float m_resultChangePlayerGoal = 0;
  float m_resultChangePlayerGivePK = 0;
  float m_highRatioDirection = 0;
  float m_lowRatioDirection = 0;
};
