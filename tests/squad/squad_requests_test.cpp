/*
 * Checks the squad and shop messages at the level of their JSON: which keys a request sends and in
 * what order, and how a reply is read into the message. Each test queues a reply, makes the call,
 * then looks at the last body sent and at the returned message. Optional arguments decide which
 * keys appear, and null or missing reply fields decide between an empty result and WRONG_JSON.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "formation/team_messages.h"
#include "model/owned_footballer_data.h"
#include "model/sort/player_sort_setting.h"
#include "model/team_data.h"
#include "shop/item_messages.h"
#include "squad/requests/squad_messages.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"

namespace Network {
namespace {

using enum StatusCode;

class SquadRequestsTest : public GameTest {
 protected:
  SquadRequestsTest() { harness::LoadSampleTables(); }

  // The body of the latest request, so at least one must have been sent. It refers into the
  // recorded requests; read it again after another call.
  const Json& Body() const { return replies.sent.back().body; }
  // Keys come back in the order they stand in the body, so comparing the list checks order as well
  // as presence.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Body().members()) keys.push_back(key);
    return keys;
  }

  PreparedReplies replies;
};

TEST_F(SquadRequestsTest, TheOwnClubsDecksNeedTheirFormationsAndAnotherClubsDoNot) {
  // Built through ToJson from real objects, so the reply has the fields the message expects of a
  // footballer without spelling them out here.
  Json list = Json::Array();
  for (const auto& [id, master] : {std::pair{4, 53}, {9, 54}}) {
    OwnedFootballerData footballer(id, 1, OwnedFootballerType::Pc, master);
    footballer.level = 1;
    list.Add(platform::ToJson(footballer));
  }
  const std::string footballers = "\"user_footballers\": " + list.Dump();
  // Doubled braces are literal ones for fmt; the single pair takes the footballers fragment. The
  // null cup_type is expected to read as 0.
  replies.Add(fmt::format(R"({{"cup_type": null, "target_schedule_value": null, "user_teams": null, {},
                               "formation_ids": [{{"formation_id": 3}}]}})",
                          footballers));
  const auto own = Call<MessageGetUserTeam>(TakeResult, std::nullopt, std::nullopt);
  EXPECT_THAT(Keys(), testing::ElementsAre("common"));
  ASSERT_TRUE(own->mIsSuccess);
  EXPECT_EQ(own->mCupType, 0);
  EXPECT_EQ(own->mUserFootballers.keys(), (std::vector<int64_t>{4, 9}));
  EXPECT_EQ(own->mFormationIds, std::vector{3});

  // The reply has no formation_ids, which is accepted because the call names another user, 77.
  replies.Add(fmt::format(R"({{"cup_type": 2, "target_schedule_value": 8, "user_teams": [], {}}})", footballers));
  const auto other = Call<MessageGetUserTeam>(TakeResult, 77, 3);
  EXPECT_EQ(Body()["user_id"].AsInt(), 77);
  EXPECT_EQ(Body()["deck_type"].AsInt(), 3);
  EXPECT_TRUE(other->mIsSuccess);
  EXPECT_EQ(other->mTargetScheduleValue, 8);

  // Also without formation_ids, but now no user is named, so the reply counts as the own club's
  // and is rejected.
  replies.Add(fmt::format(R"({{"cup_type": 0, "target_schedule_value": null, "user_teams": [], {}}})", footballers));
  EXPECT_EQ(Call<MessageGetUserTeam>(TakeResult, std::nullopt, std::nullopt)->mStatusCode, WRONG_JSON);
}

TEST_F(SquadRequestsTest, ADeckWithoutItsElevenIsNotSentAndARegulationRefusalIsRead) {
  auto deck = std::make_shared<TeamData>();
  deck->formation_id = 1;
  // Ids 1 to 10 fill the ten outfield places, and the keeper's place stays unset, so the deck has
  // ten of its eleven.
  for (int i = 0; i < 10; ++i) deck->fieldPlayers[i] = i + 1;
  deck->subPlayers[0] = 40;
  deck->WorkToParam();
  // No reply is queued, as the message has to stop before anything is sent.
  Call<MessageSaveUserTeam>(TakeResult, 0, 2, deck, 0, std::nullopt);
  EXPECT_TRUE(replies.sent.empty()) << "no keeper";

  deck->goalKeeper = (int64_t{1} << 32) + 11;  // Travels in 32 bits.
  deck->WorkToParam();
  // The refusal comes with a body, and its regulation_check has to be read although the status is
  // a failure.
  replies.Add(R"({"get_campaign_items": null, "regulation_check": [{"regulation_check_type": 3, "data": "2"}],
                  "user_teams": null})",
              CUP_REGULATION_VIOLATION);
  const auto saved = Call<MessageSaveUserTeam>(TakeResult, 0, 2, deck, 0, std::nullopt);
  // With zeros and no schedule value given, target_schedule_value and deck_type are left out,
  // while cup_type is still sent.
  std::vector<std::string> keys{"common", "cup_type", "deck_num", "formation_id"};
  for (int i = 1; i <= 10; ++i) keys.push_back(fmt::format("user_footballer_id{}", i));
  keys.insert(keys.end(), {"user_footballer_id_keeper", "user_footballer_id_bench1"});
  EXPECT_EQ(Keys(), keys) << "an unnamed deck sends no name";
  // 2^32 + 11 cut to its low 32 bits is 11.
  EXPECT_EQ(Body()["user_footballer_id_keeper"].AsInt(), 11);
  EXPECT_EQ(Body()["user_footballer_id_bench1"].AsInt(), 40);
  EXPECT_FALSE(Body().Has("user_footballer_id_bench2"));
  EXPECT_FALSE(Body().Has("deck_type"));
  EXPECT_FALSE(saved->mIsSuccess);
  EXPECT_EQ(saved->mStatusCode, CUP_REGULATION_VIOLATION);
  ASSERT_EQ(saved->mRegulationCheck.size(), 1u);
  EXPECT_EQ(saved->mRegulationCheck[0]->regulation_check_type, 3);

  deck->deck_name = "Cup eleven";
  replies.Add(R"({"get_campaign_items": null, "regulation_check": null, "user_teams": null})");
  Call<MessageSaveUserTeam>(TakeResult, 3, 2, deck, 4, 8);
  keys = Keys();
  // Only the head of the body is compared, as the footballer ids that follow were checked above. A
  // body with fewer keys would be padded with empty strings and still fail.
  keys.resize(7);
  EXPECT_THAT(keys, testing::ElementsAre("common", "cup_type", "target_schedule_value", "deck_type", "deck_name",
                                         "deck_num", "formation_id"));
}

TEST_F(SquadRequestsTest, AFootballerSaveSendsOnlyWhatChanges) {
  replies.Add(R"({"user_footballers": null})");
  // Unlike the ids in a deck, this one has to travel in 64 bits: 2^33 cut to 32 bits would be 0.
  const auto protect = Call<MessageSaveUserFootballer>(TakeResult, int64_t{1} << 33, std::nullopt, std::nullopt, 1);
  EXPECT_THAT(Keys(), testing::ElementsAre("common", "user_footballer_id", "other_protect"));
  EXPECT_EQ(Body()["user_footballer_id"].AsInt64(), int64_t{1} << 33);
  EXPECT_TRUE(protect->mIsSuccess);
  EXPECT_TRUE(protect->mUserFootballers.empty());
  replies.Add(R"({"user_footballers": []})");
  // An empty name is still a value and is sent; only std::nullopt leaves a key out.
  Call<MessageSaveUserFootballer>(TakeResult, 5, "", 12, std::nullopt);
  EXPECT_THAT(Keys(), testing::ElementsAre("common", "user_footballer_id", "other_user_footballer_name",
                                           "other_uniform_number"));
}

TEST_F(SquadRequestsTest, AClubHousePageSpellsOutTheSettingAndAnEmptyReceiveStillReportsThePage) {
  // A null list is accepted and read as empty, unlike a missing key, which the end of this test
  // covers.
  replies.Add(R"({"user_footballer_stocks": null, "total_count": 3, "filter_count": 0})");
  const auto bare = Call<MessageGetUserFootballerStocks>(TakeResult, StockQuery{});
  EXPECT_THAT(Keys(), testing::ElementsAre("common"));
  EXPECT_TRUE(bare->mIsSuccess);
  EXPECT_TRUE(bare->mUserFootballerStocks.empty());

  PlayerSort::SettingData setting;
  setting.m_Position[11] = 1;  // Attacking midfield goes as CAM.
  setting.mKeeper = true;
  setting.mType = PlayerSort::Define::SortType::Mental;
  setting.mRole = PlayerSort::Define::SortRole::Down;
  setting.mUniqueFilter = PlayerSort::Define::UniqueFilter::Rare;
  setting.mFilterType = 5;
  // A failing status with a complete body: the counts must be filled in even though the message
  // reports no success.
  replies.Add(R"({"user_footballer_stocks": [], "total_count": 40, "filter_count": 0})", FILTER_RESULT_NOT_FOUND);
  const auto received =
      Call<MessageReceiveUserFootballerStocks>(TakeResult, std::vector{6, 7}, StockQuery::FromSetting(setting, 30, 2));
  // Only the filters that are set appear: position 11 as CAM and the keeper flag as GK, with no
  // keys for the other positions.
  EXPECT_THAT(Keys(), testing::ElementsAre("common", "user_footballer_ids", "limit", "is_filter_position_bonus_CAM",
                                           "is_filter_position_bonus_GK", "filter_type", "filter_value", "sort_keyword",
                                           "sort_type", "offset"));
  // The offset is the page times the limit, 2 * 30 = 60.
  EXPECT_EQ(Body()["offset"].AsInt(), 60);
  EXPECT_EQ(Body()["sort_type"].AsInt(), 25);
  EXPECT_EQ(Body()["sort_keyword"].AsInt(), 2);
  // The Rare filter travels as type 1, with the setting's mFilterType, 5, as its value.
  EXPECT_EQ(Body()["filter_type"].AsInt(), 1);
  EXPECT_EQ(Body()["filter_value"].AsInt(), 5);
  EXPECT_FALSE(received->mIsSuccess);
  EXPECT_EQ(received->mStatusCode, FILTER_RESULT_NOT_FOUND);
  EXPECT_EQ(received->mTotalCount, 40);

  // filter_count is missing here, and that alone makes the reply WRONG_JSON.
  replies.Add(R"({"user_footballer_stocks": [], "total_count": 40})");
  EXPECT_EQ(Call<MessageGetUserFootballerStocks>(TakeResult, StockQuery{})->mStatusCode, WRONG_JSON);
}

TEST_F(SquadRequestsTest, TheSellLinesTravelAsOneTextAndTheItemStacksAskForACategoryOnlyWhenGiven) {
  replies.Add(R"({"user_footballers": [], "user_teams": [], "get_items": [{"get_result": 8, "target_type": 2,
                  "target_value": 1, "cnt": 150}]})");
  const auto sale = Call<MessageSellItem>(TakeResult, std::vector{SellItem{2, 53, 1}, SellItem{1, 71, 3}});
  // The lines are JSON inside a JSON string, so the text is compared exactly, including key order
  // and the absence of spaces.
  ASSERT_TRUE(Body()["sell_items"].IsString());
  EXPECT_EQ(Body()["sell_items"].AsString(), R"([{"sell_target_type":2,"sell_target_value":53,"sell_target_cnt":1},)"
                                             R"({"sell_target_type":1,"sell_target_value":71,"sell_target_cnt":3}])");
  ASSERT_EQ(sale->mGetItems.size(), 1u);
  EXPECT_EQ(sale->mGetItems[0]->cnt, 150);

  replies.Add(R"({"items": null})");
  EXPECT_TRUE(Call<MessageGetUserItemStacks>(TakeResult, std::nullopt)->mItems.empty());
  // Without a category the key is absent altogether rather than null.
  EXPECT_FALSE(Body().Has("category"));
  replies.Add(R"({"items": []})");
  Call<MessageGetUserItemStacks>(TakeResult, 4);
  EXPECT_EQ(Body()["category"].AsInt(), 4);

  replies.Add(R"({"user_shops": [], "buy_results": [], "user_item_stacks": []})");
  Call<MessagePurchaseShopItem>(TakeResult, 3, 1, 2, std::nullopt, std::nullopt, std::vector<std::string>{});
  // An empty list of campaign ids is sent as null, neither left out nor sent as an empty array.
  EXPECT_TRUE(Body()["campaign_schedule_ids"].IsNull());
  // user_shops alone isn't a complete reply for this message.
  replies.Add(R"({"user_shops": []})");
  EXPECT_EQ(Call<MessageGetUserShops>(TakeResult)->mStatusCode, WRONG_JSON);
}

}  // namespace
}  // namespace Network
