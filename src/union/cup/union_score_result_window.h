#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class AnimationControler;
class ScoreChangeEffect;

// After a union-cup match: the day's points and the week's total counting up from before the match to after it, then
// a badge for a new best of the week and one for reached week-total awards.
class UnionScoreResultWindow : public platform::Component {
 public:
  MEMBER_ENUM(State, INVALID, SCORE_EFFECT_WAIT, BADGE_EFFECT_WAIT, EFFECT_END);

  void InitWindow();
  bool IsAnimEnd() const { return m_state == State::EFFECT_END; }
  void OnStep() override;

  State m_state = State::INVALID;

 private:
  void BadgeStep();

  Ref<platform::Text> e_StageTitle;
  Ref<ScoreChangeEffect> e_ScoreEffect, e_TotalScoreEffect;
  Ref<AnimationControler> e_ScoreBadgeAnim, e_TotalScoreBadgeAnim;

  COMPONENT(UnionScoreResultWindow,
            FIELDS(e_StageTitle, e_ScoreEffect, e_TotalScoreEffect, e_ScoreBadgeAnim, e_TotalScoreBadgeAnim))
};

// One row of the evaluation board: its title, what happened and the points it brought.
class GuildScoreEvaluateLine : public platform::Component {
 public:
  std::vector<Ref<platform::Text>> eText;  // By GuildScoreEvaluate::COLUMN.

  COMPONENT(GuildScoreEvaluateLine, FIELDS(eText))
};

// How a union-cup match's points came about, one category a row, revealed one row at a time.
class GuildScoreEvaluate : public platform::Component {
 public:
  MEMBER_ENUM(ROW, PARTICIPANT, RESULT, SCORE, GOAL_DIFFERENCE, POSSESSION, WIN_STREAK, SCORE_CONTINUE, SCORELESS,
              LOSE_STREAK_ESCAPE, LEVEL_DIFFERENCE, TOTAL, NUM);
  MEMBER_ENUM(COLUMN, TITLE, RESULT, POINT, NUM);
  static constexpr int INTERBVAL_RATE = 100;
  static constexpr int kRows = 11;

  void OnClick();
  bool IsAllShowEvaluate() const { return m_visible_no == kRows; }

  void OnEnable() override;
  void OnStep() override;

  // The texts of a row, for the match's points; the total's point is the sum of the other ten.
  static std::array<std::string, 3> RowTexts(ROW row);

  std::vector<Ref<GuildScoreEvaluateLine>> eEvaluateLine;
  float m_intervalTime = 1;

 private:
  void Init();
  void Reveal(int row, bool with_sound);

  float m_elapsed_time = 0;
  int m_visible_no = 0;

  COMPONENT(GuildScoreEvaluate, FIELDS(eEvaluateLine))
};
