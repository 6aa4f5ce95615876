#include <gtest/gtest.h>

#include "achievement/achievement_dialog.h"
#include "achievement/achievement_messages.h"
#include "achievement/achievement_panel_list.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"

namespace Network {
namespace {

using platform::DateTime;
using idseq = AchievementDialog::idseq;

class AchievementTest : public GameTest {};

TEST_F(AchievementTest, TheListReplyKeepsWhatMapsAndFailsOnAFifthList) {
  PreparedReplies replies;
  replies.Add(R"({"get_achievements": [[{"id": 1, "achievement_status": 2, "last_updated": ""}, {"id": "x"}],
                  [{"id": 2, "achievement_status": 1, "last_updated": ""}], 7], "achievement_statuses": null})");
  const auto lists = Call<MessageGetUserAchievements>(TakeResult);
  ASSERT_TRUE(lists->mIsSuccess);
  ASSERT_EQ(lists->mGetAchievements().size(), 4u);
  EXPECT_EQ(lists->mGetAchievements()[0].size(), 1u);
  EXPECT_EQ(lists->mGetAchievements()[1].size(), 1u);
  EXPECT_TRUE(lists->mGetAchievements()[2].empty());
  EXPECT_TRUE(lists->mAchievementStatuses().empty());
  replies.Add(R"({"get_achievements": [[], [], [], [], []], "achievement_statuses": []})");
  EXPECT_FALSE(Call<MessageGetUserAchievements>(TakeResult)->mIsSuccess);
  replies.Add(R"({"get_achievements": null})");
  EXPECT_FALSE(Call<MessageGetUserAchievements>(TakeResult)->mIsSuccess);
}

TEST_F(AchievementTest, AClaimNamesTheGameServicesAchievementOnlyWhenItHasOne) {
  PreparedReplies replies;
  replies.Add(R"({"award_results": null, "user_teams": [], "user_footballers": null})");
  const auto claim = Call<MessageReceiveAchievementAward>(TakeResult, 7, std::nullopt);
  ASSERT_TRUE(claim->mIsSuccess);
  EXPECT_FALSE(claim->mAwardResults);
  EXPECT_FALSE(claim->mUserFootballers);
  EXPECT_EQ(replies.sent.back().body["achievement_id"].AsInt(), 7);
  EXPECT_FALSE(replies.sent.back().body.Has("external_name"));
  replies.Add(R"({"award_results": [], "user_teams": []})");
  EXPECT_FALSE(Call<MessageReceiveAchievementAward>(TakeResult, 7, "first_goal")->mIsSuccess);
  EXPECT_EQ(replies.sent.back().body["external_name"].AsString(), "first_goal");
}

TEST_F(AchievementTest, TheProgressKeyIsTenthsOfTheGoalWithinAHundred) {
  EXPECT_EQ(AchievementDialog::ProgressKey(35, 100), 3);
  EXPECT_EQ(AchievementDialog::ProgressKey(2000, 100), 100);
  EXPECT_EQ(AchievementDialog::ProgressKey(5, 0), 0);
  EXPECT_EQ(AchievementDialog::ProgressKey(-5, 10), 0);
}

TEST_F(AchievementTest, UnclaimedOnesComeReachedAndEndingFirstThenByProgress) {
  const std::vector<int> order = AchievementDialog::OrderUnclaimed({{
      {idseq(1, 9, 0), idseq(2, 3, 0)},  // Reached, ending soon: by seq.
      {idseq(3, 5, 0)},                  // Reached.
      {idseq(4, 1, 2), idseq(5, 2, 8)},  // Open, ending soon: by progress, then seq.
      {idseq(6, 1, 3), idseq(7, 0, 3)},  // Open.
  }});
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 5, 4, 7, 6}));
}

TEST_F(AchievementTest, ADailyClockCountsToTheNextResetUnlessTheAchievementEndsFirst) {
  const DateTime morning(2030, 5, 15, 2, 0, 0), noon(2030, 5, 15, 12, 0, 0);
  EXPECT_EQ(AchievementPanelInfo::DailyEnd(morning, DateTime(2030, 5, 17)), DateTime(2030, 5, 15, 4, 0, 0));
  EXPECT_EQ(AchievementPanelInfo::DailyEnd(noon, DateTime(2030, 5, 17)), DateTime(2030, 5, 16, 4, 0, 0));
  EXPECT_EQ(AchievementPanelInfo::DailyEnd(noon, DateTime(2030, 5, 15, 20, 0, 0)), DateTime(2030, 5, 15, 20, 0, 0));
}

}  // namespace
}  // namespace Network
