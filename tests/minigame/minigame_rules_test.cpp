/*
 * Checks the mini-games' scoring, draw, timing and launch rules as plain function calls with
 * literal inputs, without building a node or stepping time. The first group covers scoring,
 * weighted draws, the just meet's windows, the chaser's gauge and the result; the second covers
 * the free kick's swipes and the moves between levels. Many inputs sit on either side of a
 * boundary, so a changed comparison or rounding shows up as one failed line.
 */
#include <gtest/gtest.h>

#include "masterdata/tables/training_tables.h"
#include "minigame/free_kick_scene.h"
#include "minigame/hard_chaser_scene.h"
#include "minigame/hard_chaser_widgets.h"
#include "minigame/just_meet_scene.h"
#include "minigame/minigame_define.h"
#include "minigame/minigame_result.h"

namespace {

using GRADE = MiniGameDefine::GRADE;
using namespace MiniGameRules;

TEST(MiniGameRules, ResultRowsCarryTheEvaluationCodeAndRawPoints) {
  EXPECT_EQ(EvaluationCode(GRADE::MISS, false), 1);
  EXPECT_EQ(EvaluationCode(GRADE::MISS, true), 2);
  EXPECT_EQ(EvaluationCode(GRADE::GOOD, false), 3);
  EXPECT_EQ(EvaluationCode(GRADE::GOOD, true), 3);
  EXPECT_EQ(EvaluationCode(GRADE::EXELLENT, false), 5);
  EXPECT_EQ(EarnedPoints(10, 5, false, 3), 15) << "a normal ball ignores the rate";
  // The bonus is added before the rate multiplies: (10 + 5) * 3 = 45. Multiplying the points alone
  // would give 35.
  EXPECT_EQ(EarnedPoints(10, 5, true, 3), 45);
  EXPECT_EQ(ShownPoints(15, 2), 30) << "a campaign doubles what the screen adds, not the row";
  EXPECT_EQ(ShownPoints(15, 1.5f), 22) << "cut toward zero";
}

TEST(MiniGameRules, WeightedDrawsAndTablesNeverReadPastTheirEnd) {
  // The draw runs along the summed weights: 0 to 89 fall in the first 90, and 90 to 99 pass the
  // empty middle entry and land on index 2. Weights 30 and 20 end at 50, so a draw of 60 returns
  // -1, which must be tested before it serves as an index.
  const std::array<int, 3> weights = {90, 0, 10};
  EXPECT_EQ(WeightedPick(weights, 0), 0);
  EXPECT_EQ(WeightedPick(weights, 89), 0);
  EXPECT_EQ(WeightedPick(weights, 90), 2) << "a zero weight is never picked";
  EXPECT_EQ(WeightedPick(std::array<int, 2>{30, 20}, 60), -1) << "an empty draw keeps the last choice";
  EXPECT_EQ(WeightedPick(std::array<int, 3>{0, 0, 0}, 0), -1);
  const std::array<int, 3> bonus = {0, 1, 2};
  EXPECT_EQ(At<int>(bonus, 7), 2) << "a long combo reads the last entry";
  EXPECT_EQ(At<int>(bonus, -1, 0), 0);
  EXPECT_EQ(At<int>(std::span<const int>(), 0, 4), 4);
}

TEST(MiniGameRules, TheJustMeetTapWindowsFollowTheCrossSpeed) {
  struct Case {
    float since_release, time_scale;
    std::optional<GRADE> grade;
  };
  // A factor of 2 doubles the windows: 0.9 s counts as 0.45 and misses, 1.7 s counts as 0.85 and
  // is excellent. Lower bounds are inclusive. Past the last window there is no grade at all, which
  // is not the same as the MISS of an early tap.
  for (const auto& [since, scale, grade] : std::vector<Case>{{-0.2f, 1, GRADE::MISS},
                                                             {0.49f, 1, GRADE::MISS},
                                                             {0.5f, 1, GRADE::GOOD},
                                                             {0.79f, 1, GRADE::GOOD},
                                                             {0.8f, 1, GRADE::EXELLENT},
                                                             {0.99f, 1, GRADE::EXELLENT},
                                                             {1.0f, 1, std::nullopt},
                                                             {0.9f, 2, GRADE::MISS},
                                                             {1.7f, 2, GRADE::EXELLENT}}) {
    EXPECT_EQ(JustMeetDefine::GradeOfTap(since, scale), grade) << since << " s at " << scale;
  }
}

TEST(MiniGameRules, AGaugeStoppedAtItsRightEndReadsItsLastPart) {
  // Eighteen parts of 48 span -432 to 432, so the part is (x + 432) / 48, cut to a whole number
  // and held to 17. A width of 0 answers part 0 instead of dividing.
  EXPECT_EQ(MiniGame::HardChaserGauge::PartAt(-432, 48, 18), 0);
  EXPECT_EQ(MiniGame::HardChaserGauge::PartAt(0, 48, 18), 9);
  EXPECT_EQ(MiniGame::HardChaserGauge::PartAt(432, 48, 18), 17) << "x = h would be part 18";
  EXPECT_EQ(MiniGame::HardChaserGauge::PartAt(500, 48, 20), 17) << "beyond 18 parts the table ends";
  EXPECT_EQ(MiniGame::HardChaserGauge::PartAt(10, 0, 18), 0);
  EXPECT_EQ(MiniGame::HardChaserGauge::GaugeTypeParam[9][8], 3);
  EXPECT_EQ(MiniGame::HardChaserGauge::GaugeTypeParam[9][7], 0);
}

TEST(MiniGameRules, TheResultGradesAPlayBySilverThenBronze) {
  DailyTrainingScheduleData schedule;
  // Type 3 asks for just 10 points, so a grade that read it would lift 39 above MISS.
  schedule.normal_awards = R"([{"daily_training_award_type":1,"point_cnt":40,"daily_training_items":[]},)"
                           R"({"daily_training_award_type":2,"point_cnt":90,"daily_training_items":[]},)"
                           R"({"daily_training_award_type":3,"point_cnt":10,"daily_training_items":[]}])";
  EXPECT_EQ(MiniGame::Result::GradeOf(90, schedule), GRADE::GREAT);
  EXPECT_EQ(MiniGame::Result::GradeOf(89, schedule), GRADE::GOOD);
  EXPECT_EQ(MiniGame::Result::GradeOf(39, schedule), GRADE::MISS) << "gold is measured on the total, not here";
}

}  // namespace

namespace {

using FreeKick::Launch;

TEST(FreeKickRules, AFlickBecomesALaunchAndAStillOrUpwardSwipeAppliesNothing) {
  const Vec3 ball{15, 0.11f, 0}, goal = FreeKickScene::kGoalPosition;
  const Vec3 straight = Launch::FromFlick({0, 300, 0}, {667, 250, 0}, 750, ball, goal, 40, 72, 12.25f, 15.5f);
  EXPECT_NEAR(glm::length(straight), 15.5f, 1e-3f);
  EXPECT_NEAR(straight.z, 0, 1e-4f) << "straight up goes at the goal's centre";
  // The rise is 300 / 500 * 12.25 = 7.35 over the distance to the goal; as a ratio it is
  // independent of the scaling to length 15.5.
  EXPECT_NEAR(straight.y / straight.x, 300.f / 500 * 12.25f / glm::distance(ball, goal), 1e-3f);
  EXPECT_LT(Launch::FromFlick({100, 300, 0}, {667, 250, 0}, 750, ball, goal, 40, 72, 12.25f, 15.5f).z, 0)
      << "screen right is the shooter's right, toward -z";
  EXPECT_EQ(Launch::FromFlick({0, -300, 0}, {667, 250, 0}, 750, ball, goal, 40, 72, 12.25f, 15.5f), Vec3(0));
  EXPECT_EQ(Launch::FromFlick({0, 0, 0}, {667, 250, 0}, 750, ball, goal, 40, 72, 12.25f, 15.5f), Vec3(0));

  EXPECT_EQ(Launch::CurveForce({0, 50, 0}, 30), Vec3(0)) << "a swipe never lifts the ball";
  EXPECT_EQ(Launch::CurveForce({0, 0, 0}, 30), Vec3(0)) << "a still finger gives no NaN";
  // The swipe gives the direction and 30 the strength: 50 down and 80 right both yield a force of
  // 30.
  EXPECT_EQ(Launch::CurveForce({0, -50, 0}, 30), Vec3(0, -30, 0));
  EXPECT_EQ(Launch::CurveForce({80, 0, 0}, 30), Vec3(0, 0, -30)) << "a swipe right pushes toward -z";
  EXPECT_EQ(Launch::SpinOf(Vec3(0)), Vec3(0));
}

TEST(FreeKickRules, AShotScoresByItsTargetAndItsGoal) {
  EXPECT_EQ(FreeKickScene::OutcomeIndex(MiniGameDefine::GRADE::MISS, false), 0);
  EXPECT_EQ(FreeKickScene::OutcomeIndex(MiniGameDefine::GRADE::MISS, true), 1);
  EXPECT_EQ(FreeKickScene::OutcomeIndex(MiniGameDefine::GRADE::GOOD, true), 2);
  EXPECT_EQ(FreeKickScene::OutcomeIndex(MiniGameDefine::GRADE::EXELLENT, true), 4);
  // Levels move two at a time and stop at 1 and 5: a win takes 1 to 3, a loss takes 3 to 1.
  EXPECT_EQ(HardChaserScene::NextLevel(1, false), 1);
  EXPECT_EQ(HardChaserScene::NextLevel(1, true), 3);
  EXPECT_EQ(HardChaserScene::NextLevel(5, true), 5);
  EXPECT_EQ(HardChaserScene::NextLevel(3, false), 1);
}

}  // namespace
