/*
 * Runs the daily training game through the server's messages and checks the day's scores, awards
 * and refusals. A play is a Start, which hands out a transaction key, followed by a Save, which
 * spends that key on a list of event points. The server keeps the day's total, best and awards
 * between calls, so the numbers a test expects depend on the plays before it. GetDailyTraining
 * reads that state back, and the clock control moves it on to the next day.
 */
#include <gtest/gtest.h>

#include "api/command.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "training/training_messages.h"

namespace Network {
namespace {

using enum StatusCode;

// The server's clock starts on a Wednesday, whose game is the just meet (1).
class DailyTrainingServerTest : public ServerTest {
 protected:
  DailyTrainingServerTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  static std::shared_ptr<MessageStartDailyTraining> Start(int type, std::vector<MasterVersion> versions = {}) {
    return Call<MessageStartDailyTraining>(TakeResult, type, versions, std::vector<int>{});
  }

  static std::shared_ptr<MessageSaveDailyTraining> Save(const std::string& key, std::vector<int> points, int type = 1) {
    std::vector<DailyTrainingResult> rows;
    // The third field follows the points: {20, 0, 30} becomes rows with 3, 1 and 3 there, and a
    // negative point also gets 1.
    for (const int point : points) rows.push_back({point, 0, point > 0 ? 3 : 1, 1, 1});
    return Call<MessageSaveDailyTraining>(TakeResult, key, type, rows, Json::Object());
  }

  // Keeps the order of the reply, so the comparisons below check the order of the awards as well
  // as their types.
  static std::vector<int> Kinds(const MessageSaveDailyTraining& save) {
    std::vector<int> kinds;
    for (const ResultBonus& bonus : save.mResultBonuses) kinds.push_back(bonus.daily_training_award_type);
    return kinds;
  }
};

TEST_F(DailyTrainingServerTest, PlaysAddUpTheDaysTotalAndBestAndClearEachAwardOnce) {
  const Json today = Post(Command::GetDailyTraining);
  EXPECT_EQ(today["daily_training_game_type"].AsInt(), 1);
  EXPECT_EQ(today["daily_total_point"].AsInt(), 0);

  const auto first = Start(1);
  ASSERT_TRUE(first->mIsSuccess);
  const auto saved = Save(first->mTransactionKey, {20, 0, 30});
  ASSERT_TRUE(saved->mIsSuccess);
  // One play of 20 + 0 + 30 is both the whole day and its best, so the two figures agree until a
  // second play.
  EXPECT_EQ(saved->mNowDailyTotalPoint, 50);
  EXPECT_EQ(saved->mNowDailyMaxPoint, 50);
  EXPECT_EQ(Kinds(*saved), std::vector{1}) << "a best of 50 clears the bronze award of 40";
  ASSERT_EQ(saved->mResultBonuses[0].result_bonus_items.size(), 1u);
  EXPECT_EQ(saved->mEarnPointCampaignCoefficient, 1);
  EXPECT_EQ(Save(first->mTransactionKey, {10})->mStatusCode, INVALID_REQUEST_BODY) << "a key is spent by its save";

  // This play is worth 100: the total goes from 50 to 150, while the best is replaced and not
  // added to.
  const auto second = Save(Start(1)->mTransactionKey, {40, 40, 20});
  EXPECT_EQ(saved->mNowDailyTotalPoint + 100, second->mNowDailyTotalPoint);
  EXPECT_EQ(second->mNowDailyMaxPoint, 100);
  EXPECT_EQ(Kinds(*second), std::vector{2}) << "silver now; bronze was had already";
  const auto lower = Save(Start(1)->mTransactionKey, {20});
  EXPECT_EQ(lower->mNowDailyMaxPoint, 100) << "the best stays";
  EXPECT_TRUE(lower->mResultBonuses.empty());
  // 50 + 100 + 20: a play below the best still counts towards the total.
  EXPECT_EQ(Post(Command::GetDailyTraining)["daily_total_point"].AsInt(), 170);
}

// The advert's other go comes only once the day's prizes are all earned, and starts the day's scores again.
TEST_F(DailyTrainingServerTest, TheAdvertGivesAnotherGoOnceEveryPrizeIsEarned) {
  const auto advert = [&] { return StatusOf(Command::SaveUserAdStatus, R"({"ad_type": 3, "watch_time": "x"})"); };
  EXPECT_EQ(advert(), AD_REMAIN_DAILY_TRAINING);
  // Twenty events of 20 points each, which makes the 400 in one play.
  std::vector<int> points(20, 20);
  const auto all = Save(Start(1)->mTransactionKey, points);
  ASSERT_TRUE(all->mIsSuccess);
  ASSERT_EQ(Kinds(*all).size(), 3u) << "a total of 400 clears all three";
  EXPECT_EQ(advert(), SUCCESS);
  EXPECT_EQ(Post(Command::GetDailyTraining)["daily_max_point"].AsInt(), 0);
  EXPECT_EQ(Kinds(*Save(Start(1)->mTransactionKey, points)).size(), 3u) << "the prizes come again";
}

TEST_F(DailyTrainingServerTest, AStartOrSaveThatDoesNotFitIsRefused) {
  EXPECT_EQ(Start(4)->mStatusCode, INVALID_REQUEST_BODY) << "not today's game";
  EXPECT_EQ(Start(1, {{"daily_training_games", 123456}})->mStatusCode, DAILY_TRAINING_MASTER_NOT_MATCH);
  // One key serves all the saves below. A refused save does not spend it, so the last one gets as
  // far as the date check and is refused for the date alone.
  const std::string key = Start(1)->mTransactionKey;
  EXPECT_EQ(Save(key, {100000})->mStatusCode, INVALID_REQUEST_BODY) << "more than one event can earn";
  EXPECT_EQ(Save(key, {-5})->mStatusCode, INVALID_REQUEST_BODY);
  EXPECT_EQ(Save(key, {10}, 2)->mStatusCode, INVALID_REQUEST_BODY) << "another game's key";
  EXPECT_EQ(Save("not a key", {10})->mStatusCode, INVALID_REQUEST_BODY);
  server.Control("clock +1d");
  EXPECT_EQ(Save(key, {10})->mStatusCode, DAILY_TRAINING_CHANGE_DATE);
  EXPECT_EQ(Post(Command::GetDailyTraining)["daily_training_game_type"].AsInt(), 4) << "Thursday's game";
  EXPECT_EQ(Post(Command::GetDailyTraining)["daily_total_point"].AsInt(), 0) << "a new day starts from nothing";
}

}  // namespace
}  // namespace Network
