#include <gtest/gtest.h>

#include "achievement/achievement_dialog.h"
#include "achievement/achievement_messages.h"
#include "achievement/achievement_panel_list.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "platform/scene/world.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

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

namespace {

class AchievementDialogTest : public GameTest {
 protected:
  AchievementDialogTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 20;
    user->content_status = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }

  Ref<AchievementDialog> Open() {
    replies.Add(R"({"get_achievements": [[{"id": 11, "achievement_status": 2, "last_updated": ""}],
                    [{"id": 101, "achievement_status": 2, "last_updated": ""}], []],
                    "achievement_statuses": [{"achievement_id": 11, "value": 10}]})");
    DialogManager::GetInstance()->CallAchievementListDialog([this](Ref<Dialog>, int result) { closed = result; });
    Step(3);
    WaitForTransport();
    Step(4);
    return platform::World::Find<AchievementDialog>();
  }

  PreparedReplies replies;
  int closed = -1;
};

// Redwick did not fit the squad and the drinks did not fit their stack: each says so after the result, in turn.
TEST_F(AchievementDialogTest, AClaimTellsWhatArrivedAndThenWhatWentToTheBoxOneAtATime) {
  const Ref<AchievementDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->clickAchievementButton(11);
  replies.Add(R"({"award_results": [{"get_result": 3, "target_type": 1, "target_value": 110, "cnt": 1},
                                    {"get_result": 6, "target_type": 2, "target_value": 11, "cnt": 5},
                                    {"get_result": 9, "target_type": 4, "target_value": 2, "cnt": 1}],
                  "user_teams": null, "user_footballers": null})");
  Step(2);
  WaitForTransport();
  Step(2);
  const std::string result = DialogText();
  EXPECT_NE(result.find("Play 10 matches"), std::string::npos) << result;
  EXPECT_LT(result.find("New title: Local Heroes"), result.find("Redwick")) << result;
  EXPECT_LT(result.find("Redwick"), result.find("Energy Drink ×5")) << result;
  AnswerDialog();
  Step(2);
  EXPECT_NE(DialogText().find("Your squad is full"), std::string::npos) << DialogText();
  AnswerDialog();
  Step(2);
  EXPECT_NE(DialogText().find("You cannot hold more Energy Drink"), std::string::npos) << DialogText();
  const size_t sent = replies.sent.size();
  replies.Add(R"({"get_achievements": [[], [], []], "achievement_statuses": []})");
  AnswerDialog();
  Step(3);
  WaitForTransport();
  EXPECT_EQ(replies.sent.size(), sent + 1);
  EXPECT_EQ(replies.sent.back().path, "get_user_achievements");
}

// A copy of Redwick, whom the club has, waits in the present box: the claim says so, where it said only his name.
TEST_F(AchievementDialogTest, AClaimedCopyOfAFootballerTheClubHasSaysItWentToThePresentBox) {
  const Ref<AchievementDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->clickAchievementButton(11);
  replies.Add(R"({"award_results": [{"get_result": 4, "target_type": 1, "target_value": 110, "cnt": 1}],
                  "user_teams": null, "user_footballers": null})");
  Step(2);
  WaitForTransport();
  Step(2);
  EXPECT_NE(DialogText().find("Redwick"), std::string::npos) << DialogText();
  AnswerDialog();
  Step(2);
  const std::string follow_up = DialogText();
  EXPECT_NE(follow_up.find("You already have"), std::string::npos) << follow_up;
  EXPECT_NE(follow_up.find("Redwick"), std::string::npos) << follow_up;
  EXPECT_NE(follow_up.find("present box"), std::string::npos) << follow_up;
}

TEST_F(AchievementDialogTest, AClaimRefusedForItsConditionsClosesTheDialog) {
  const Ref<AchievementDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->clickAchievementButton(101);
  replies.Add("{}", Network::StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  Step(2);
  WaitForTransport();
  Step(2);
  EXPECT_NE(DialogText().find("conditions for this reward"), std::string::npos) << DialogText();
  AnswerDialog();
  Step(3);
  EXPECT_EQ(closed, AchievementDialog::CLOSE);
}

TEST_F(AchievementDialogTest, AListThatCannotBeLoadedClosesTheDialog) {
  replies.Add("{}", Network::StatusCode::NOT_ENOUGH_MEDAL);
  DialogManager::GetInstance()->CallAchievementListDialog([this](Ref<Dialog>, int result) { closed = result; });
  Step(3);
  WaitForTransport();
  Step(2);
  if (OpenDialog()) AnswerDialog();
  Step(3);
  EXPECT_EQ(closed, AchievementDialog::CLOSE);
}

}  // namespace
