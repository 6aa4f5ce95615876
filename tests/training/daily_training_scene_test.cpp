#include "training/daily_training_scene.h"

#include <gtest/gtest.h>

namespace {

using Define = DailyTrainingDefine;

TEST(DailyTrainingDefine, ShortPassAndLongFeedDaysPlayTheFreeKickAndNoGameOpensNothing) {
  const struct {
    int type;
    SceneName scene;
  } cases[] = {{Define::JUST_MEET, SceneName::JUST_MEET},     {Define::SHORT_PASS, SceneName::FREE_KICK},
               {Define::HARD_CHASER, SceneName::HARD_CHASER}, {Define::FREE_KICK, SceneName::FREE_KICK},
               {Define::LONG_FEED, SceneName::FREE_KICK},     {Define::NUM, SceneName::INVALID}};
  for (const auto& [type, scene] : cases) EXPECT_EQ(Define::SceneOf(type), scene) << type;
}

TEST(DailyTrainingScene, TheInstructionsTurnToTheSecondPageAtThreeSecondsIntoTheLoop) {
  EXPECT_EQ(DailyTrainingScene::PageAt(0.f), DailyTrainingScene::TEXT01);
  EXPECT_EQ(DailyTrainingScene::PageAt(2.999f), DailyTrainingScene::TEXT01);
  EXPECT_EQ(DailyTrainingScene::PageAt(3.f), DailyTrainingScene::TEXT02);
  EXPECT_EQ(DailyTrainingScene::PageAt(5.9f), DailyTrainingScene::TEXT02);
}

}  // namespace
