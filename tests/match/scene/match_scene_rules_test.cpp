/*
 * Pins the match screen's rules for remaining time, the text of a rating and the choice of the
 * secretary's advice. The time and rating functions get their values as arguments, while AdviceKey
 * takes none and reads the shared StatsData result, which has to be filled before each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "masterdata/text_data.h"
#include "match/engine/stats_data.h"
#include "match/scene/match_scene.h"
#include "match/scene/stats_window_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

using platform::TimeSpan;

class MatchRulesTest : public GameTest {
 protected:
  // The text "-" of this row is the dash expected for a rating below one.
  MatchRulesTest() { SetTable<TextDataManager>("id,text_key,text\n1,MSG_MATCH_T_STATS_12,-"); }
};

TEST_F(MatchRulesTest, APassedDeadlineStillCountsAsTimeLeftAndOnlyZeroDoesNot) {
  EXPECT_FALSE(MatchScene::IsTimeRemaining(TimeSpan()));
  EXPECT_TRUE(MatchScene::IsTimeRemaining(TimeSpan(0, 0, -5)));
  EXPECT_TRUE(MatchScene::IsTimeRemaining(TimeSpan(0, 3, 0)));
  // The comparison is strict: ten minutes against a limit of ten is not enough, one second more
  // is. A negative span fails here although IsTimeRemaining accepts it.
  EXPECT_FALSE(MatchScene::IsTimeRemainingEnough(TimeSpan(0, 10, 0), TimeSpan(0, 10, 0)));
  EXPECT_TRUE(MatchScene::IsTimeRemainingEnough(TimeSpan(0, 10, 1), TimeSpan(0, 10, 0)));
  EXPECT_FALSE(MatchScene::IsTimeRemainingEnough(TimeSpan(0, 0, -1), TimeSpan(0, 10, 0)));
}

TEST_F(MatchRulesTest, RatingsShowOneDecimalAndADashBelowOne) {
  EXPECT_EQ(StatsWindowManager::RatingText(0.5f), "-");
  EXPECT_EQ(StatsWindowManager::RatingText(6.0f), "6.0");
  EXPECT_EQ(StatsWindowManager::RatingText(7.5f), "7.5");
  EXPECT_EQ(StatsWindowManager::RatingText(1.0f), "1.0");
}

TEST_F(MatchRulesTest, TheSecretaryAdvisesOnTheFirstWeaknessByTheOutcome) {
  struct Case {
    int possession, skills, their_skills, shots, their_shots, set_plays, their_set_plays;
    bool win, draw;
    const char* key;
  };
  // Possession is judged first, then skills, shots and set plays, and a tie is no weakness. The
  // fourth row passes 60 percent, 5:5 and 3:3 and stops at set plays 1:2. The last row has no
  // weakness and still gets a key.
  const Case cases[] = {
      {40, 5, 1, 5, 1, 5, 1, true, false, "MESS_MATCH_RESULT_S_STATS_01"},
      {60, 3, 5, 5, 1, 5, 1, true, false, "MESS_MATCH_RESULT_S_STATS_04"},
      {60, 5, 5, 2, 3, 5, 1, false, true, "MESS_MATCH_RESULT_S_STATS_08"},
      {60, 5, 5, 3, 3, 1, 2, false, false, "MESS_MATCH_RESULT_S_STATS_12"},
      {70, 5, 5, 3, 3, 2, 2, false, true, "MESS_MATCH_RESULT_S_STATS_14"},
  };
  StatsData::Result& stats = StatsData::GetInstance()->m_Result;
  for (const Case& c : cases) {
    stats.m_Possession = {c.possession, 100 - c.possession};
    stats.m_SkillActivation = {c.skills, c.their_skills};
    stats.m_ShootNum = {c.shots, c.their_shots};
    stats.m_SetPlay = {c.set_plays, c.their_set_plays};
    // Both flags false stand for a defeat, as in the fourth case.
    stats.m_IsWin = c.win;
    stats.m_IsDraw = c.draw;
    EXPECT_EQ(StatsWindowManager::AdviceKey(), c.key);
  }
}

}  // namespace
