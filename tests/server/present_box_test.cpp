#include <gtest/gtest.h>

#include <set>
#include <string>

#include "api/command.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/pc_footballer_data.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class PresentBoxServerTest : public ServerTest {
 protected:
  PresentBoxServerTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  Json Box(const std::string& parameters = "{}") { return Post(Command::GetUserBoxItems, parameters); }
  int PresentOf(int type, int value) {
    const Json box_list = Box();
    for (const Json& box : box_list["items"].items())
      if (box["target_type"].AsInt() == type && box["target_value"].AsInt() == value) return box["id"].AsInt();
    return 0;
  }
  std::string Ids(int id) { return R"({"box_receive_ids": [)" + std::to_string(id) + "]}"; }
  Json Receive(const std::string& parameters) { return Post(Command::ReceiveUserBoxItem, parameters); }
  int User(const char* field) { return platform::ParseInt(server.Control(std::string("user ") + field)); }
  Json History(int type) {
    return Post(Command::GetUserBoxHistories, R"({"page": 1, "type": )" + std::to_string(type) + "}");
  }
};

// The seasoned club's box holds every kind of present, with its reason, sender and end; pages and filters are the
// server's, and a badge counts what can still be received.
TEST_F(PresentBoxServerTest, TheBoxListsEveryKindOfPresentInPagesAndFilters) {
  const Json all = Box();
  const int total = all["total_count"].AsInt();
  ASSERT_GE(total, 10);
  std::set<int> types;
  bool gift = false, expiring = false;
  for (const Json& box : all["items"].items()) {
    types.insert(box["target_type"].AsInt());
    gift = gift || (box["present_reason_id"].AsInt() == 21 && box["send_club_name"].AsString() == "Ashby Wanderers");
    expiring = expiring || !box["receive_end_time"].AsString().empty();
    // Only items end.
    if (box["target_type"].AsInt() != 2) EXPECT_EQ(box["receive_end_time"].AsString(), "") << box.Dump();
    for (const char* key : {"clubhouse_level", "clubhouse_other_can_trade", "target_sub_type", "limit_break"})
      EXPECT_TRUE(box.Has(key)) << key;
  }
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
  EXPECT_TRUE(gift);
  EXPECT_TRUE(expiring);
  EXPECT_EQ(Box(R"({"limit": 3, "offset": 2})")["items"].size(), 3u);
  EXPECT_EQ(Box(R"({"offset": 1000})")["items"].size(), 0u);
  const Json footballers = Box(R"({"filter_type": 3})");
  EXPECT_EQ(footballers["items"].size(), static_cast<size_t>(footballers["footballer_count"].AsInt()));
  for (const Json& box : footballers["items"].items()) EXPECT_NE(box["target_type"].AsInt(), 2);
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_box_cnt"].AsInt(), total);

  // An item present ends with its reason's days; then it is gone from the list and the badge, and footballers stay.
  const int footballer_count = footballers["footballer_count"].AsInt();
  server.Control("clock +31d");
  const Json later = Box();
  EXPECT_LT(later["total_count"].AsInt(), total);
  EXPECT_EQ(later["footballer_count"].AsInt(), footballer_count);
  EXPECT_EQ(Post(Command::GetBadge)["user_badges"]["user_box_cnt"].AsInt(), later["total_count"].AsInt());
}

// Items go to the stock up to their limits: a lone present that does not fit is refused and stays, one of several is
// reported and stays; each present received is written into the received history once.
TEST_F(PresentBoxServerTest, ReceivingItemsKeepsToTheLimits) {
  const int drink = PresentOf(2, 11);
  ASSERT_NE(drink, 0);
  const Json got = Receive(Ids(drink));
  ASSERT_EQ(got["result_code"].AsInt(), 0) << got.Dump();
  EXPECT_TRUE(got["user_footballers"].IsNull());
  EXPECT_TRUE(got["absorb_result"].IsNull());
  const Json result = got["receive_item_results"].At(0);
  EXPECT_EQ(result["receive_result"].AsInt(), 1);
  EXPECT_EQ(result["after_cnt"].AsInt() - result["before_cnt"].AsInt(), 5);
  EXPECT_EQ(StatusOf(Command::ReceiveUserBoxItem, Ids(drink)), StatusCode::GIFT_NOT_FOUND);

  // Kelo Coins near the cap: alone, refused; with another present, reported as over and kept.
  const int coins = PresentOf(2, 2);
  server.Control("user free_money 999900");
  EXPECT_EQ(StatusOf(Command::ReceiveUserBoxItem, Ids(coins)), StatusCode::TOO_MANY_ITEM_STACK);
  const int money = PresentOf(2, 1);
  const Json both = Receive(R"({"box_receive_ids": [)" + std::to_string(coins) + ", " + std::to_string(money) + "]}");
  ASSERT_EQ(both["receive_item_results"].size(), 2u);
  EXPECT_EQ(both["receive_item_results"].At(0)["receive_result"].AsInt(), 2);
  EXPECT_EQ(both["receive_item_results"].At(1)["receive_result"].AsInt(), 1);
  EXPECT_NE(PresentOf(2, 2), 0);
  EXPECT_EQ(PresentOf(2, 1), 0);
  EXPECT_EQ(User("free_money"), 999900);

  const Json received = History(1);
  EXPECT_EQ(received["now_page"].AsInt(), 1);
  int opened = 0;
  for (const Json& entry : received["user_box_histories"].items()) opened += entry["receive_type"].AsInt() == 1;
  EXPECT_EQ(opened, 3);  // the seasoned club's own past, the drink and the money
}

// A new footballer joins the squad, or the club house when the squad is full; a copy of one the club owns is
// absorbed for experience, and a full-grown copy makes him tradable or is refused.
TEST_F(PresentBoxServerTest, FootballersJoinOrAreAbsorbed) {
  const Json footballers = Box(R"({"filter_type": 3})");
  int duplicate = 0, fresh = 0;
  for (const Json& box : footballers["items"].items()) {
    // Two match rewards, newest first: the copy of a squad member came last.
    if (box["present_reason_id"].AsInt() == 4 && box["target_type"].AsInt() == 1 && duplicate == 0)
      duplicate = box["id"].AsInt();
    if (box["present_reason_id"].AsInt() == 2) fresh = box["id"].AsInt();
  }
  ASSERT_NE(duplicate, 0);
  ASSERT_NE(fresh, 0);
  const Json joined = Receive(R"({"box_receive_ids": [)" + std::to_string(fresh) + R"(], "receive_type": 1})");
  ASSERT_EQ(joined["result_code"].AsInt(), 0) << joined.Dump();
  EXPECT_FALSE(joined["user_footballers"].items().empty());
  EXPECT_FALSE(joined["user_teams"].items().empty());
  EXPECT_TRUE(joined["absorb_result"].IsNull());

  // A copy is absorbed only once the player has agreed to it: asked as a new footballer, it is refused and stays.
  const std::string as_new = R"({"box_receive_ids": [)" + std::to_string(duplicate) + R"(], "receive_type": 1})";
  EXPECT_EQ(StatusOf(Command::ReceiveUserBoxItem, as_new), StatusCode::USER_BOX_FOOTBALLER_OWNED);
  const Json absorbed =
      Receive(R"({"box_receive_ids": [)" + std::to_string(duplicate) + R"(], "receive_type": 1, "absorb": 1})");
  ASSERT_EQ(absorbed["result_code"].AsInt(), 0) << absorbed.Dump();
  const Json record = absorbed["absorb_result"];
  ASSERT_FALSE(record.IsNull());
  EXPECT_GT(record["after_experience"].AsInt(), record["before_experience"].AsInt());
  EXPECT_GE(record["after_level"].AsInt(), record["before_level"].AsInt());
  int absorbed_entries = 0;
  const Json history = History(1);
  for (const Json& entry : history["user_box_histories"].items())
    absorbed_entries += entry["receive_type"].AsInt() == 3;
  EXPECT_EQ(absorbed_entries, 1);
}

// With the squad full the game sends a footballer to the club house; a copy of one the club has, in the squad or in
// the club house, is absorbed into him there instead once the player agrees, and no second copy joins.
TEST_F(PresentBoxServerTest, AFullSquadsDuplicateIsAbsorbedWhereverTheCopyIs) {
  int fresh = 0, squad_copy = 0, footballer_id = 0;
  const Json footballers = Box(R"({"filter_type": 3})");
  for (const Json& box : footballers["items"].items()) {
    if (box["present_reason_id"].AsInt() == 2) {
      fresh = box["id"].AsInt();
      footballer_id = box["target_value"].AsInt();
    }
    if (box["present_reason_id"].AsInt() == 4 && box["target_type"].AsInt() == 1 && squad_copy == 0)
      squad_copy = box["id"].AsInt();
  }
  ASSERT_NE(fresh, 0);
  ASSERT_NE(squad_copy, 0);
  const std::string copy = server.Control("sign newest " + std::to_string(footballer_id) + " 5");
  server.Control("squad-fill");
  const int owned = platform::ParseInt(server.Control("footballers"));
  const int experience = platform::ParseInt(server.Control("footballer " + copy + " experience"));
  for (const int present : {fresh, squad_copy}) {
    // The game does not see the club house: sent as a new footballer, the copy is refused, and absorbed once agreed.
    const std::string ids = R"({"box_receive_ids": [)" + std::to_string(present) + R"(], "receive_type": 2)";
    EXPECT_EQ(StatusOf(Command::ReceiveUserBoxItem, ids + "}"), StatusCode::USER_BOX_FOOTBALLER_OWNED) << present;
    const Json got = Receive(ids + R"(, "absorb": 1})");
    ASSERT_EQ(got["result_code"].AsInt(), 0) << got.Dump();
    EXPECT_FALSE(got["absorb_result"].IsNull()) << present;
    EXPECT_EQ(platform::ParseInt(server.Control("footballers")), owned) << present;
  }
  EXPECT_GT(platform::ParseInt(server.Control("footballer " + copy + " experience")), experience);
  // A footballer the club has nowhere still goes to the club house.
  server.Control("present-footballers 1");
  int other = 0;
  const Json later = Box(R"({"filter_type": 3})");
  for (const Json& box : later["items"].items())
    if (box["present_reason_id"].AsInt() == 2) other = box["id"].AsInt();
  ASSERT_NE(other, 0);
  const Json joined = Receive(R"({"box_receive_ids": [)" + std::to_string(other) + R"(], "receive_type": 2})");
  ASSERT_EQ(joined["result_code"].AsInt(), 0) << joined.Dump();
  EXPECT_TRUE(joined["absorb_result"].IsNull());
  EXPECT_EQ(platform::ParseInt(server.Control("footballers")), owned + 1);
}

// Releasing sells several presents in one request for money and medals, and each leaves a sold entry.
TEST_F(PresentBoxServerTest, ReleasingSellsSeveralFootballers) {
  server.Control("present-footballers 3");
  const Json footballers = Box(R"({"filter_type": 3, "limit": 3})");
  ASSERT_EQ(footballers["items"].size(), 3u);
  std::string ids;
  for (const Json& box : footballers["items"].items())
    ids += (ids.empty() ? "" : ", ") + std::to_string(box["id"].AsInt());
  const int money = User("game_point"), medals = User("medal");
  const Json sold = Post(Command::SellUserBoxItem, R"({"ids": [)" + ids + "]}");
  ASSERT_EQ(sold["result_code"].AsInt(), 0) << sold.Dump();
  EXPECT_GT(sold["game_point"].AsInt(), 0);
  EXPECT_EQ(User("game_point"), money + sold["game_point"].AsInt());
  EXPECT_GE(User("medal"), medals);
  EXPECT_EQ(Box(R"({"filter_type": 3})")["footballer_count"].AsInt(), footballers["footballer_count"].AsInt() - 3);
  EXPECT_EQ(StatusOf(Command::SellUserBoxItem, R"({"ids": [)" + ids + "]}"), StatusCode::GIFT_NOT_FOUND);
  int sold_entries = 0;
  const Json history = History(1);
  for (const Json& entry : history["user_box_histories"].items()) sold_entries += entry["receive_type"].AsInt() == 2;
  EXPECT_EQ(sold_entries, 3);
}

// A full-grown footballer brings what the release window adds up for him, his master record's price and medals, and
// not more for his level.
TEST_F(PresentBoxServerTest, AFullGrownFootballerIsReleasedForWhatTheWindowShows) {
  int grown = 0, footballer_id = 0;
  const Json footballers = Box(R"({"filter_type": 3})");
  for (const Json& box : footballers["items"].items()) {
    if (box["target_type"].AsInt() != 3) continue;
    grown = box["id"].AsInt();
    footballer_id = MaxFootballerDataManager::Get(box["target_value"].AsInt())->pc_footballer_id;
  }
  ASSERT_NE(grown, 0);
  const auto master = PcFootballerDataManager::Get(footballer_id);
  const int money = User("game_point"), medals = User("medal");
  const Json sold = Post(Command::SellUserBoxItem, R"({"ids": [)" + std::to_string(grown) + "]}");
  ASSERT_EQ(sold["result_code"].AsInt(), 0) << sold.Dump();
  EXPECT_EQ(sold["game_point"].AsInt(), master->other_sell_price);
  EXPECT_EQ(User("game_point"), money + master->other_sell_price);
  EXPECT_EQ(User("medal"), medals + master->other_sell_medal);
}

// A gift names its giver in the friend's box and the friend in the giver's sent history; pages are the server's.
TEST_F(PresentBoxServerTest, AGiftIsInTheSentHistoryAndHistoryPagesAreTheServers) {
  const Json sent = History(2);
  ASSERT_EQ(sent["user_box_histories"].size(), 1u);
  EXPECT_EQ(sent["user_box_histories"].At(0)["present_reason_id"].AsInt(), 42);
  EXPECT_EQ(sent["user_box_histories"].At(0)["send_club_name"].AsString(), "Ashby Wanderers");
  const Json far = Post(Command::GetUserBoxHistories, R"({"page": 9, "type": 2})");
  EXPECT_EQ(far["now_page"].AsInt(), 1);
  EXPECT_EQ(far["max_page"].AsInt(), 1);
  EXPECT_EQ(far["count_per_page"].AsInt(), 20);
}

}  // namespace
