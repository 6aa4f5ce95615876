#include "training/daily_training_scene.h"

#include <gtest/gtest.h>

#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "tests/support/game_test.h"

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

// The day's award list shows three rows whole and pages only past three, so the card holds three rows with the
// video's button shown beneath it too, which comes once every award is cleared: the third stood cut under it.
using DailyTrainingLayoutTest = GameTest;

TEST_F(DailyTrainingLayoutTest, TheAwardCardHoldsThreeRowsWithTheVideosButtonShown) {
  const Ref<Node> root = platform::Instantiate("Scenes/DailyTraining");
  root->FindDeep("Ad")->SetActive(true);
  platform::RebuildLayout(root);
  const Ref<Node> list = root->FindDeep("Prizes");
  const Ref<Node> row = root->FindDeep("Prize");
  ASSERT_TRUE(list && row);
  EXPECT_GE(list->size().y, 3 * row->size().y + 2 * 8) << "three rows and the two gaps between them";
  const Ref<Node> start = root->FindDeep("Start");
  EXPECT_GT(start->size().y, 0);
}

}  // namespace
