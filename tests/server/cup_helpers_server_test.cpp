#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "api/command.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// The seasoned club, friends with two rivals that lend a footballer each.
class CupHelpersServerTest : public ServerTest {
 protected:
  CupHelpersServerTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
    for (const char* rival : {"ashby", "harwick"}) {
      EXPECT_EQ(server.Control(std::string("as ") + rival + " ProposeFriendships user_id=@newest"), "0");
      EXPECT_EQ(server.Control(std::string("as newest AcceptFriendshipProposals user_id=@") + rival), "0");
    }
  }
  int Rival(const std::string& handle) { return platform::ParseInt(server.Control("club " + handle + " user_id")); }
  static std::string Setting(int mode, std::array<int, 5> ids) {
    std::string body = R"({"manual_mode": )" + std::to_string(mode);
    for (int place = 0; place < 5; ++place)
      body += R"(, "cup_helper_user_id_)" + std::to_string(place + 1) + R"(": )" + std::to_string(ids[place]);
    return body + "}";
  }
  // An owned footballer of the club's: its id and master id.
  std::pair<int64_t, int> OwnFootballer(size_t index = 0) {
    const Json footballers = Post(Command::GetUserTeam)["user_footballers"];
    const Json& one = footballers.At(index);
    return {one["id"].AsInt64(), static_cast<int>(one["footballer_id"].AsInt())};
  }
};

TEST_F(CupHelpersServerTest, TheFriendSettingIsKeptWithTheFriendsHelpersAndTheLimit) {
  const Json fresh = Post(Command::GetUserCupHelperSetting);
  EXPECT_EQ(fresh["manual_mode"].AsInt(), 0);
  EXPECT_EQ(fresh["cup_helper_user_id_1"].AsInt(), 0);
  ASSERT_EQ(fresh["helpers"].items().size(), 2u) << "both rivals lend a footballer from their founding";
  for (const Json& helper : fresh["helpers"].items()) {
    EXPECT_EQ(helper["footballer_type"].AsInt(), 1);
    EXPECT_EQ(helper["user_footballer"]["footballer_id"].AsInt(), helper["footballer_id"].AsInt());
    EXPECT_TRUE(helper["other_user"].Has("language_id"));
    EXPECT_TRUE(helper["cup_result"].IsNull());
  }
  EXPECT_EQ(fresh["max_rental_select_friend"].AsInt(), 3);

  const int ashby = Rival("ashby"), harwick = Rival("harwick");
  EXPECT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {0, harwick, 0, ashby, 0})), StatusCode::SUCCESS);
  const Json kept = Post(Command::GetUserCupHelperSetting);
  EXPECT_EQ(kept["manual_mode"].AsInt(), 1);
  EXPECT_EQ(kept["cup_helper_user_id_2"].AsInt(), harwick);
  EXPECT_EQ(kept["cup_helper_user_id_4"].AsInt(), ashby);
  EXPECT_EQ(kept["cup_helper_user_id_5"].AsInt(), 0);
}

// A cup match fields the helpers that the setting says: every friend's when the choice is left to the server, only
// the placed friends', in their places' order, when it is made by hand, and none when no place is filled.
TEST_F(CupHelpersServerTest, AMatchFieldsTheHelpersPlacedByHand) {
  const auto lenders = [this] {
    const Json reply = Post(Command::GetCupHelpers, R"({"cup_type": 1, "transaction_key": ""})");
    std::vector<int> ids;
    for (const Json& helper : reply["helpers"].items())
      ids.push_back(static_cast<int>(helper["other_user"]["user_id"].AsInt()));
    return ids;
  };
  const int ashby = Rival("ashby"), harwick = Rival("harwick");
  EXPECT_EQ(lenders().size(), 2u);
  ASSERT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {0, harwick, 0, 0, 0})), StatusCode::SUCCESS);
  EXPECT_EQ(lenders(), std::vector<int>{harwick});
  ASSERT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {harwick, ashby, 0, 0, 0})), StatusCode::SUCCESS);
  EXPECT_EQ(lenders(), (std::vector<int>{harwick, ashby}));
  ASSERT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {0, 0, 0, 0, 0})), StatusCode::SUCCESS);
  EXPECT_TRUE(lenders().empty());
  ASSERT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(0, {harwick, 0, 0, 0, 0})), StatusCode::SUCCESS);
  EXPECT_EQ(lenders().size(), 2u);
}

// Only friends, each once; a refusal leaves the stored setting as it was.
TEST_F(CupHelpersServerTest, ASettingWithAStrangerOrATwiceChosenFriendIsRefused) {
  const int ashby = Rival("ashby");
  const int stranger = Rival("stanmoor");
  EXPECT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {stranger, 0, 0, 0, 0})), StatusCode::INCONSISTENT);
  EXPECT_EQ(StatusOf(Command::SaveUserCupHelperSetting, Setting(1, {ashby, ashby, 0, 0, 0})), StatusCode::INCONSISTENT);
  EXPECT_EQ(Post(Command::GetUserCupHelperSetting)["cup_helper_user_id_1"].AsInt(), 0);
}

// The club lends by owned id; the user record keeps the master id, and friends see that footballer.
TEST_F(CupHelpersServerTest, TheLentFootballerIsTheOwnedOneAndFriendsBorrowHim) {
  const auto [owned, master] = OwnFootballer(2);
  const Json saved =
      Post(Command::SaveUserCupHelperFootballer, R"({"cup_helper_user_footballer_id": )" + std::to_string(owned) + "}");
  EXPECT_EQ(saved["common"]["user"]["helper_pc_footballer_id"].AsInt(), master);
  EXPECT_EQ(server.Control("club newest helper_pc_footballer_id"), std::to_string(master));
  EXPECT_EQ(server.Control("as ashby GetUserCupHelperSetting"), "0");

  EXPECT_EQ(StatusOf(Command::SaveUserCupHelperFootballer, R"({"cup_helper_user_footballer_id": 999999})"),
            StatusCode::USER_FOOTBALLER_NOT_FOUND)
      << "a footballer the club does not own";
  EXPECT_EQ(server.Control("club newest helper_pc_footballer_id"), std::to_string(master));
  EXPECT_EQ(StatusOf(Command::SaveUserCupHelperFootballer, R"({"cup_helper_user_footballer_id": 0})"),
            StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("club newest helper_pc_footballer_id"), "0");
}

// Without a union the union setting is refused; in one, its members lend and only they can be chosen.
TEST_F(CupHelpersServerTest, TheUnionSettingTakesOnlyTheUnionsMembers) {
  EXPECT_EQ(StatusOf(Command::GetUserGuildCupHelperSetting), StatusCode::GUILD_NOT_BELONG);
  EXPECT_EQ(StatusOf(Command::SaveUserGuildCupHelperSetting, Setting(0, {0, 0, 0, 0, 0})),
            StatusCode::GUILD_NOT_BELONG);

  // The rivals' unions are on the server once a union screen has been visited.
  EXPECT_EQ(server.Control("as newest GetGuildUserProposals type=1"), "0");
  server.Control("club newest guild_id 1");
  const Json reply = Post(Command::GetUserGuildCupHelperSetting);
  EXPECT_EQ(reply["guild"]["guild_id"].AsInt(), 1);
  // The members' footballers are drawn in the union's kit, so the whole stored union comes with them.
  EXPECT_NE(reply["guild"]["field_guild_uniform_items"]["shirt_guild_item_id"].AsInt(), 0);
  EXPECT_NE(reply["guild"]["keeper_guild_uniform_items"]["shirt_guild_item_id"].AsInt(), 0);
  std::vector<std::string> lenders;
  for (const Json& helper : reply["helpers"].items()) lenders.push_back(helper["other_user"]["club_name"].AsString());
  EXPECT_EQ(lenders, (std::vector<std::string>{"Brightcombe Albion", "Puerto Alba CF", "Molendam Zuid",
                                               "Valclair Servette", "Agua Serena FC"}));
  EXPECT_EQ(StatusOf(Command::SaveUserGuildCupHelperSetting, Setting(1, {Rival("ashby"), 0, 0, 0, 0})),
            StatusCode::INCONSISTENT);
  EXPECT_EQ(StatusOf(Command::SaveUserGuildCupHelperSetting, Setting(1, {0, 0, Rival("puerto"), 0, 0})),
            StatusCode::SUCCESS);
  EXPECT_EQ(Post(Command::GetUserGuildCupHelperSetting)["cup_helper_user_id_3"].AsInt(), Rival("puerto"));
}

// A friendly fields the friends' helpers but the opponent's own: a club does not lend a footballer to play against it.
// A cup match against nobody in particular still fields them all.
TEST_F(CupHelpersServerTest, AFriendlyFieldsNoHelperOfTheOpponent) {
  const auto lenders = [this](int cup_type) {
    const Json reply =
        Post(Command::GetCupHelpers, R"({"cup_type": )" + std::to_string(cup_type) + R"(, "transaction_key": ""})");
    std::vector<int> ids;
    for (const Json& helper : reply["helpers"].items())
      ids.push_back(static_cast<int>(helper["other_user"]["user_id"].AsInt()));
    std::ranges::sort(ids);
    return ids;
  };
  const int ashby = Rival("ashby"), harwick = Rival("harwick");
  Post(Command::GetFriendships, R"({"filter_type": 0, "filter_value": ""})");
  ASSERT_EQ(StatusOf(Command::GetFriendMatchOpponents, R"({"opponent_id": )" + std::to_string(harwick) + "}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(lenders(7), std::vector<int>{ashby});
  EXPECT_EQ(lenders(1), (std::vector<int>{std::min(ashby, harwick), std::max(ashby, harwick)}));
  ASSERT_EQ(StatusOf(Command::GetFriendMatchOpponents, R"({"opponent_id": )" + std::to_string(ashby) + "}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(lenders(7), std::vector<int>{harwick});
}

}  // namespace
