#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "platform/scene/node.h"
#include "scout/gacha_messages.h"
#include "scout/gacha_sort.h"
#include "scout/scout_messanger.h"
#include "scout/scout_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace {

using Network::StatusCode;

int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// A lottery entry as the server writes it.
std::string Entry(int schedule, int step = 1, int play_total = 0) {
  return fmt::format(R"({{"gacha_schedule_id": {}, "step": {}, "step_end_time": null, "play_now_step": {},
      "play_total": {}, "rare1_num": 0, "rare2_num": 0, "rare3_num": 0, "rare4_num": 0, "rare5_num": 0,
      "rare6_num": 0, "rare7_num": 0, "rare7s_num": 0, "day_free1": null, "day_free2": null}})",
                     schedule, step, step, play_total);
}

std::string Result(int destination, int type, int value) {
  return fmt::format(R"({{"gacha_result": {}, "target_type": {}, "target_value": {}, "cnt": 1, "user_box_id": null}})",
                     destination, type, value);
}

class ScoutSceneTest : public GameTest {
 protected:
  ScoutSceneTest() {
    harness::LoadSampleTables();
    user_->level = 12;
    user_->game_point = 1000;
    user_->v260_tutorial_status = 99999;
    GameStateManager::mUserData.mValue() = user_;
    scene_ = platform::Node::Create("Scout")->Add<ScoutScene>();
  }

  Scout::Messanger& Messenger() { return *scene_->GetMessanger(); }

  // Answers one lottery list request with these entries and tickets.
  void List(const std::vector<std::string>& entries, const std::string& tickets = "null") {
    std::string list;
    for (const auto& entry : entries) list += (list.empty() ? "" : ",") + entry;
    replies.Add(
        fmt::format(R"({{"user_gachas": [{}], "user_tickets": {}, "retry_gacha_status": null}})", list, tickets));
    ASSERT_TRUE(Messenger().GetPlayGachas());
    EXPECT_FALSE(Messenger().GetPlayGachas()) << "one request at a time";
    WaitForTransport();
    Step(2);
  }

  std::vector<int> Listed() {
    std::vector<int> ids;
    for (const auto& gacha : Messenger().mUserGachas()) ids.push_back(gacha->gacha_schedule_id);
    return ids;
  }

  std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
  PreparedReplies replies;
  Ref<ScoutScene> scene_;
};

TEST_F(ScoutSceneTest, TheListLeavesOutTheTutorialAndClosedLimitedLotteriesAndFollowsTheDrawnOne) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,limit_level,limit_number,cost_type\n"
      "1,Tutorial,1,0,0,0,2\n2,Retry tutorial,2,5,0,0,2\n10,Everyday,30,0,0,0,2\n"
      "20,Level limited,20,4,10,0,2\n21,Count limited,10,4,0,5,2\n22,Open limited,15,4,12,0,2");
  scene_->mGachaId = -1;
  Messenger().mScheduleId = 10;
  List({Entry(10), Entry(1), Entry(2), Entry(20), Entry(21), Entry(22)});
  EXPECT_EQ(Listed(), (std::vector{21, 22, 10}));
  EXPECT_EQ(Messenger().mOriginalUserGachas().size(), 6u);
  EXPECT_EQ(scene_->mGachaId, 2) << "the selected index follows the lottery";

  List({});
  EXPECT_TRUE(Messenger().mUserGachas().empty()) << "an empty reply shows nothing";
}

TEST_F(ScoutSceneTest, ADrawKeepsItsBonusApartAndAReplyWithoutResultsRevealsNothing) {
  List({Entry(10)});
  const std::string rest = R"("user_gachas": null, "user_tickets": null, "user_teams": null, "user_footballers": null)";
  replies.Add(fmt::format(R"({{"gacha_results": [{}, {}, {}], "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          Result(1, 1, 5), Result(1, 1, 300), Result(7, 2, 61), rest));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 1));
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(replies.sent.back().body.Has("transaction_key"));
  EXPECT_EQ(replies.sent.back().body["use_priority_ticket"].AsInt(), 1);
  EXPECT_EQ(Messenger().mGachaResults().size(), 2u);
  EXPECT_EQ(Messenger().mOriginalGachaResultLastIndex(), 1);
  EXPECT_TRUE(Messenger().mDrawnResults());
  Messenger().GachaResultSort();
  EXPECT_EQ(Messenger().mGachaResults().front()->target_value, 300) << "the rarer first";

  replies.Add(fmt::format(R"({{"gacha_results": null, "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          rest));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 0));
  WaitForTransport();
  Step(2);
  EXPECT_EQ(Messenger().mGachaResults().size(), 2u) << "the last results stay";
  EXPECT_FALSE(Messenger().mDrawnResults()) << "but are not revealed again";
}

TEST_F(ScoutSceneTest, AnAcceptanceAlwaysNamesItsKeyAndAResultWithoutItsBoxKeyIsRefused) {
  replies.Add(R"({"gacha_results": [], "user_gachas": null, "user_tickets": null, "user_teams": null,
                  "user_footballers": null})");
  Call<Network::MessageCancelRetryGacha>(TakeResult, std::nullopt, 16);
  ASSERT_TRUE(replies.sent.back().body.Has("transaction_key"));
  EXPECT_TRUE(replies.sent.back().body["transaction_key"].IsNull());

  replies.Add(R"({"gacha_results": [{"gacha_result": 1, "target_type": 1, "target_value": 5, "cnt": 1}],
                  "transaction_key": null, "retry_end_time": null, "retry_num": 0, "user_gachas": null,
                  "user_tickets": null, "user_teams": null, "user_footballers": null})");
  EXPECT_EQ(Call<Network::MessagePlayGacha>(TakeResult, std::nullopt, 10, 1, std::nullopt, std::vector<MasterVersion>{},
                                            std::vector<int>{}, false)
                ->mStatusCode,
            StatusCode::WRONG_JSON);
}

TEST_F(ScoutSceneTest, AffordableDrawsCountTicketsCurrencyTheFreeDrawAndTheLimit) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type,limit_number\n"
      "10,Plain,1,0,1,200,2,0\n11,Limited,2,4,1,200,2,4\n12,Ten,3,4,1,200,2,10\n"
      "30,Steps,4,3,3,200,4,0\n31,Loop,5,2,3,200,4,0");
  SetTable<GachaStepsDataManager>(
      "id,gacha_schedule_id,step,ticket_value,cost_value\n1,10,1,10,300\n2,11,1,10,300\n3,12,1,10,300\n"
      "4,30,1,1,0\n5,30,2,2,0\n6,30,3,3,0\n7,31,1,1,0\n8,31,2,2,0\n9,31,3,3,0");
  List({Entry(10), Entry(11, 1, 3), Entry(12, 1, 8), Entry(30), Entry(31)}, R"([{"item_id": 81, "cnt": 25}])");
  bool stepup = false;
  EXPECT_EQ(scene_->GetCount(0, false, true, stepup), 5) << "2 by tickets, 3 by Club Money";
  EXPECT_FALSE(stepup);
  EXPECT_EQ(scene_->GetCount(0, true, true, stepup), 6);
  EXPECT_EQ(scene_->GetCount(1, true, true, stepup), 1) << "one draw left of four";
  EXPECT_EQ(scene_->GetCount(2, true, true, stepup), 2);

  List({Entry(10), Entry(11, 1, 3), Entry(12, 1, 8), Entry(30), Entry(31)}, R"([{"item_id": 81, "cnt": 9}])");
  EXPECT_EQ(scene_->GetCount(3, false, true, stepup), 5) << "three steps, then steps 1 and 2 again";
  EXPECT_TRUE(stepup);
  EXPECT_EQ(scene_->GetCount(4, false, true, stepup), 4) << "the looping kind repeats its last step";
}

TEST_F(ScoutSceneTest, APaymentIsEnoughByTicketsOrByCurrency) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type\n"
      "10,Plain,1,0,1,200,1\n40,Odd,2,0,1,0,9\n");
  SetTable<GachaStepsDataManager>("id,gacha_schedule_id,step,ticket_value,cost_value\n1,10,1,2,300\n2,40,1,0,5");
  user_->free_money = 200;
  user_->toll_money = 150;
  List({Entry(10), Entry(40)}, R"([{"item_id": 81, "cnt": 1}])");
  scene_->mGachaId = 0;
  EXPECT_FALSE(scene_->isCostEnough(true, false)) << "one ticket of two";
  EXPECT_TRUE(scene_->isCostEnough(true, true)) << "200 free and 150 paid coins pay 300";
  scene_->mGachaId = 1;
  EXPECT_FALSE(scene_->isCostEnough(true, true)) << "a kind of cost that nobody can pay";
}

TEST_F(ScoutSceneTest, AReleaseNamesTheGrownFootballersOwnIdAndAPresentWithoutItsBoxFailsAtOnce) {
  SetTable<MaxFootballerDataManager>("id,pc_footballer_id,level\n7,300,40");
  const auto sold = [&](const GachaResult& result) {
    replies.Add(R"({"get_items": [], "user_teams": [], "user_footballers": []})");
    EXPECT_TRUE(Messenger().SellItem(result));
    WaitForTransport();
    Step(2);
    EXPECT_TRUE(Messenger().mSuccess());
    return Network::Json::Parse(replies.sent.back().body["sell_items"].AsString())->At(0)["sell_target_value"].AsInt();
  };
  const int squad = Constant("ADD_FOOTBALLER_TO_USER_FOOTBALLER");
  EXPECT_EQ(sold({.gacha_result = squad, .target_type = Constant("TARGET_TYPE_PC_FOOTBALLER"), .target_value = 5}), 5);
  EXPECT_EQ(sold({.gacha_result = squad, .target_type = Constant("TARGET_TYPE_MAX_FOOTBALLER"), .target_value = 7}),
            300)
      << "a fully grown footballer goes by his row's footballer, not by the row";

  const size_t sent = replies.sent.size();
  EXPECT_FALSE(Messenger().SellItem({.gacha_result = Constant("ADD_FOOTBALLER_TO_PRESENT_BOX"),
                                     .target_type = Constant("TARGET_TYPE_PC_FOOTBALLER"),
                                     .target_value = 5}));
  EXPECT_EQ(replies.sent.size(), sent) << "nothing names the present";
  EXPECT_FALSE(Messenger().mSuccess());
  EXPECT_FALSE(Messenger().IsConnect()) << "the messenger is free for the next request";
  EXPECT_TRUE(Messenger().mErrDialogClose()) << "and the error state need not wait for a dialog";
}

}  // namespace
