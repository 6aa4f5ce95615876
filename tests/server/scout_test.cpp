/*
 * Plays the server's lotteries through its own commands and judges them by what a client can see:
 * the results a reply lists, the club's coins, tickets and squad afterwards, and the status that
 * refuses a draw. Most tests start from the seasoned club that the fixture logs in, send a draw
 * through Draw and pick one lottery's state out of a reply with Lottery. The state lives on the
 * server between requests, so a test reads its baseline first, and the order of its requests is
 * part of what it checks. The last test uses the plain ServerTest and signs up clubs of its own.
 */
#include <set>

#include <gtest/gtest.h>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/region_tables.h"
#include "platform/base/format.h"
#include "tests/support/server_test.h"
#include "tests/support/tables.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// Schedule ids of the lotteries drawn from. Raw request bodies below repeat 10, 12, 14 and 16 as
// literals, so a changed id has to be changed there as well.
constexpr int kDaily = 10, kEleven = 11, kStepUp = 12, kBox = 14, kRetry = 16;

class ScoutServerTest : public ServerTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so this log-in runs again before every
  // body.
  ScoutServerTest() { LogInToSeasonedClub(); }

  // Doubled braces in the format come out as single ones: Draw(10, 1, 1) sends schedule 10, step
  // 1, is_day_free 1 and use_priority_ticket 0. Tests that expect a refusal send their body
  // through StatusOf instead.
  Json Draw(int schedule, int step = 1, int free = 0, int tickets = 0) {
    return Post(Command::PlayGacha, platform::Format(R"({{"gacha_schedule_id":{0},"step":{1},"is_day_free":{2},)"
                                                     R"("use_priority_ticket":{3},"master_versions":[]}})",
                                                     schedule, step, free, tickets));
  }
  // Searches the reply's user_gachas for the schedule. A lottery that is not listed gives a
  // default Json instead of a failure, so the caller's own expectation has to catch it.
  Json Lottery(const Json& reply, int schedule) {
    for (const Json& gacha : reply["user_gachas"].items())
      if (gacha["gacha_schedule_id"].AsInt() == schedule) return gacha;
    return Json();
  }
  // Asks the server anew at each call, so one call before a draw and one after it give the price
  // that was paid.
  int Coins() { return Post(Command::GetPlayGachas)["common"]["user"]["free_money"].AsInt(); }
};

// The journey loses a reply and sees the resend answered from memory.
TEST_F(ScoutServerTest, ADrawIsPaidDeliveredAndRecorded) {
  // Both baselines have to be read before the draw, since the server reports only current values
  // here.
  const int coins = Coins();
  const int squad = static_cast<int>(Post(Command::GetPlayGachas)["user_footballers"].size());
  const Json reply = Draw(kDaily);
  ASSERT_EQ(reply["gacha_results"].size(), 1u) << reply.Dump();
  // A new footballer joins the squad; a copy of one the club has waits in the present box, and an item is stacked.
  const Json& result = reply["gacha_results"].At(0);
  // A gacha_result of 1 is the joined case. For a footballer (target_type 1) the other outcome
  // allowed is 4, and then a user_box_id must be there; for one who joined it must be null.
  const bool joined = result["gacha_result"].AsInt() == 1;
  if (result["target_type"].AsInt() == 1) {
    EXPECT_TRUE(joined || result["gacha_result"].AsInt() == 4) << result.Dump();
    EXPECT_EQ(result["user_box_id"].IsNull(), joined) << result.Dump();
  }
  // With a squad of 40 the reply lists 41 after a footballer joins, and still 40 after a copy or
  // an item.
  EXPECT_EQ(reply["user_footballers"].size(), static_cast<size_t>(squad + (joined ? 1 : 0)));
  EXPECT_EQ(Coins(), coins - 300);
  const Json history = Post(Command::GetGachaHistories, R"({"page":1})");
  // One record for one draw: a draw that was carried out twice behind a lost reply would show here
  // as a second entry, and above as 600 coins gone.
  EXPECT_EQ(history["gacha_histories"].size(), 1u);
  EXPECT_EQ(history["gacha_histories"].At(0)["cost_value"].AsInt(), 300);
}

TEST_F(ScoutServerTest, TheDailyFreeDrawIsFreeOnceADay) {
  const int coins = Coins();
  // The third argument asks for the free draw, and the reply to that same draw already has to show
  // it as used.
  EXPECT_EQ(Lottery(Draw(kDaily, 1, 1), kDaily)["day_free1"]["is_free"].AsInt(), 0);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(StatusOf(Command::PlayGacha, R"({"gacha_schedule_id":10,"step":1,"is_day_free":1,"master_versions":[]})"),
            StatusCode::GACHA_NOT_TO_USE_FREE);
  // The day is the game's, which begins at the log-in hour: the window says so, and midnight gives no second draw.
  const Json today = Lottery(Post(Command::GetPlayGachas), kDaily)["day_free1"];
  EXPECT_EQ(today["start_at"].AsString(), "2030-05-15 04:00:00");
  EXPECT_EQ(today["end_at"].AsString(), "2030-05-16 03:59:59");
  // The clock stood at noon, so 15 hours bring 03:00 of the next date, still before the window's
  // end at 03:59:59. Two more hours pass 04:00 and open a new window.
  server.Control("clock +15h");
  EXPECT_EQ(Lottery(Post(Command::GetPlayGachas), kDaily)["day_free1"]["is_free"].AsInt(), 0) << "03:00 the next day";
  server.Control("clock +2h");
  EXPECT_EQ(Lottery(Post(Command::GetPlayGachas), kDaily)["day_free1"]["is_free"].AsInt(), 1) << "05:00";
}

TEST_F(ScoutServerTest, AMultiDrawPutsItsBonusLastAndAStepUpAdvances) {
  const Json eleven = Draw(kEleven);
  // The bonus comes on top of the draws, so there are twelve results, and index 11 is the last of
  // them. The size is asserted because the lines below read that index.
  ASSERT_EQ(eleven["gacha_results"].size(), 12u) << eleven.Dump();
  EXPECT_EQ(eleven["gacha_results"].At(11)["gacha_result"].AsInt(), 7);
  const Json box_id = eleven["gacha_results"].At(11)["user_box_id"];
  ASSERT_FALSE(box_id.IsNull());
  // The bonus waits in the present box, and can be released once for its price.
  const std::string sale = platform::Format(R"({{"ids":[{0}]}})", box_id.AsInt());
  // Read just before the sale, so that the 500 points can come from nothing else.
  const int money = Post(Command::GetPlayGachas)["common"]["user"]["game_point"].AsInt();
  EXPECT_EQ(StatusOf(Command::SellUserBoxItem, sale), StatusCode::SUCCESS);
  EXPECT_EQ(Post(Command::GetPlayGachas)["common"]["user"]["game_point"].AsInt(), money + 500);
  // The first sale took the gift out of the box, so the same id is no longer found and cannot pay
  // twice.
  EXPECT_EQ(StatusOf(Command::SellUserBoxItem, sale), StatusCode::GIFT_NOT_FOUND);
  // Step 1 is asked for three times in a row: the first draw moves the lottery on to step 2, and
  // the third request is refused because the step's limit is reached.
  EXPECT_EQ(Lottery(Draw(kStepUp), kStepUp)["step"].AsInt(), 2);
  EXPECT_EQ(Draw(kStepUp, 1).IsNull(), false);
  EXPECT_EQ(StatusOf(Command::PlayGacha, R"({"gacha_schedule_id":12,"step":1,"is_day_free":0,"master_versions":[]})"),
            StatusCode::GACHA_UPPER_LIMIT_TIME_STEP);
}

// The header counts premium tickets from the reply's club record; the lottery's own list names them too.
TEST_F(ScoutServerTest, ADrawPaidInPremiumTicketsLowersTheClubsCountInItsReply) {
  const Json before = Post(Command::GetPlayGachas);
  const int held = before["common"]["user"]["total_ticket_number"].AsInt();
  // The draw takes ten tickets; a club with fewer would make the expected held - 10 negative.
  ASSERT_GE(held, 10);
  // Returns -1 when the reply has no row for item 82. A club that held exactly ten must therefore
  // still be sent the row with a count of 0, or the last check fails.
  const auto premium = [](const Json& reply) {
    for (const Json& ticket : reply["user_tickets"].items())
      if (ticket["item_id"].AsInt() == 82) return ticket["cnt"].AsInt();
    return -1;
  };
  EXPECT_EQ(premium(before), held);
  const Json reply = Draw(kEleven, 1, 0, 1);
  ASSERT_EQ(reply["result_code"].AsInt(), 0) << reply.Dump();
  // Both counts are read from the reply to the draw itself, without asking the server again,
  // because that reply is what has to carry the new number.
  EXPECT_EQ(reply["common"]["user"]["total_ticket_number"].AsInt(), held - 10);
  EXPECT_EQ(premium(reply), held - 10);
}

TEST_F(ScoutServerTest, ABoxEmptiesAndOnlyThenResets) {
  server.Control("user medal 10000");
  // Nothing has been drawn yet, so a reset is refused. The same status later answers a draw from
  // the emptied box.
  EXPECT_EQ(StatusOf(Command::ResetBoxGacha, R"({"gacha_schedule_id":14})"), StatusCode::GACHA_BOX_NON_RESERT_ERROR);
  Json last;
  // Sixteen draws empty the box. The last reply is kept because it holds the final counts.
  for (int i = 0; i < 16; ++i) last = Draw(kBox);
  // rare1_num counts what has been drawn, not what is left: it stands at 6 when the box is empty
  // and returns to 0 with the reset.
  EXPECT_EQ(Lottery(last, kBox)["rare1_num"].AsInt(), 6);
  EXPECT_EQ(StatusOf(Command::PlayGacha, R"({"gacha_schedule_id":14,"step":1,"is_day_free":0,"master_versions":[]})"),
            StatusCode::GACHA_BOX_NON_RESERT_ERROR);
  const Json reset = Post(Command::ResetBoxGacha, R"({"gacha_schedule_id":14})");
  EXPECT_EQ(Lottery(reset, kBox)["rare1_num"].AsInt(), 0);
}

TEST_F(ScoutServerTest, ARetryDrawWaitsIsRedoneWithinItsCountAndIsDeliveredWhenAccepted) {
  const int squad = static_cast<int>(Post(Command::GetPlayGachas)["user_footballers"].size());
  // The server holds this draw under a transaction key. Until it is accepted the squad keeps its
  // size, and the status from GetPlayGachas names the same key.
  const Json first = Draw(kRetry);
  const std::string key = first["transaction_key"].AsString();
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(first["user_footballers"].size(), static_cast<size_t>(squad)) << "nothing is delivered yet";
  EXPECT_EQ(Post(Command::GetPlayGachas)["retry_gacha_status"]["transaction_key"].AsString(), key);
  // Naming the key makes this a repeat of the waiting draw instead of a new one.
  const std::string again = platform::Format(R"({{"transaction_key":"{0}","gacha_schedule_id":16,"step":1,)"
                                             R"("is_day_free":0,"master_versions":[]}})",
                                             key);
  // Two repeats are allowed: retry_num goes to 1, then 2, and the third request is refused while
  // the draw itself goes on waiting.
  EXPECT_EQ(Post(Command::PlayGacha, again)["retry_num"].AsInt(), 1);
  EXPECT_EQ(Post(Command::PlayGacha, again)["retry_num"].AsInt(), 2);
  EXPECT_EQ(StatusOf(Command::PlayGacha, again), StatusCode::GACHA_UPPER_LIMIT_NUMBER_RETRY);
  // Cancelling the retry is how a draw is accepted: it ends the repeats and delivers the result
  // that is waiting.
  const Json accepted =
      Post(Command::CancelRetryGacha, platform::Format(R"({{"transaction_key":"{0}","gacha_schedule_id":16}})", key));
  ASSERT_EQ(accepted["gacha_results"].size(), 1u);
  EXPECT_NE(accepted["gacha_results"].At(0)["gacha_result"].AsInt(), 0);
  EXPECT_TRUE(Post(Command::GetPlayGachas)["retry_gacha_status"].IsNull());
  const Json history = Post(Command::GetGachaHistories, R"({"page":1})")["gacha_histories"];
  // One draw and two repeats leave a single record, with the cost of 400 entered once and the
  // footballer or item that was delivered.
  ASSERT_EQ(history.size(), 1u) << "the accepted draw, once";
  EXPECT_EQ(history.At(0)["target_value"], accepted["gacha_results"].At(0)["target_value"]);
  EXPECT_EQ(history.At(0)["cost_value"].AsInt(), 400);
}

// The guided first scout: five footballers that the new club has not got, each once, all joining the club. A copy
// would go to the present box, and the talk that follows says five joined.
TEST_F(ServerTest, TheTutorialScoutGivesANewClubFiveFootballersItHasNot) {
  SaveDataManager::Data()->region_id = 1;
  SetTable<RegionDataManager>("id,retry_count\n1,2\n2,2\n3,2\n4,2");
  // Six clubs give thirty scouted footballers, so a copy that only some draws would bring has more
  // chances to show.
  for (int club = 0; club < 6; ++club) {
    // A new device id, a closed session and a user id of 0 come before the sign-up, so that a
    // round does not go on as the club before it.
    NetworkManager::mInstance()->mUUID = "tutorial-scout-" + std::to_string(club);
    NetworkManager::mInstance()->EndSession();
    GameStateManager::SetUserId(0);
    const auto dummy = Call<Network::MessageCreateDummyUser>(TakeSuccess);
    // The dummy user's reply brings the session id, so it has to succeed before the agreement and
    // the sign-up can be sent in that session.
    NetworkManager::mInstance()->StartSession(dummy->mSessionId);
    Call<Network::MessageSaveUseAgreement>(TakeSuccess);
    const auto form = std::make_shared<UserData>();
    form->club_name = "Harbour Town " + std::to_string(club);
    form->short_club_name = "HT" + std::to_string(club);
    form->hometown_id = 1;
    form->nationality_id = 1;
    Call<Network::MessageSignUp>(TakeSuccess, form);
    std::set<int> owned;
    const Json state = Post(Command::GetPlayGachas);
    for (const Json& footballer : state["user_footballers"].items()) owned.insert(footballer["footballer_id"].AsInt());
    // With an empty set the check below could find repeats among the five, but no copy of a
    // footballer the club started with.
    ASSERT_FALSE(owned.empty());
    const Json reply = Post(Command::PlayGacha, R"({"gacha_schedule_id":1,"step":1,"is_day_free":0,)"
                                                R"("use_priority_ticket":0,"master_versions":[]})");
    ASSERT_EQ(reply["gacha_results"].size(), 5u) << reply.Dump();
    for (const Json& result : reply["gacha_results"].items()) {
      ASSERT_EQ(result["target_type"].AsInt(), 1) << result.Dump();
      // insert reports false both for a footballer the club already had and for one drawn twice in
      // the same scout, so one set checks both rules.
      EXPECT_TRUE(owned.insert(result["target_value"].AsInt()).second) << "club " << club << ": " << reply.Dump();
      EXPECT_TRUE(result["user_box_id"].IsNull()) << "club " << club << ": " << result.Dump();
    }
    // It is the club's first lottery, once: asked for again, it is not offered, and brings nothing.
    const size_t squad = Post(Command::GetPlayGachas)["user_footballers"].size();
    EXPECT_EQ(StatusOf(Command::PlayGacha, R"({"gacha_schedule_id":1,"step":1,"is_day_free":0,)"
                                           R"("use_priority_ticket":0,"master_versions":[]})"),
              StatusCode::GACHA_EXPIRED);
    EXPECT_EQ(Post(Command::GetPlayGachas)["user_footballers"].size(), squad) << "club " << club;
  }
}

}  // namespace
