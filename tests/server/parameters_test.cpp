// What a hostile client may put into a request's parameters, and how the server answers it.

#include <gtest/gtest.h>

#include <string>

#include "api/command.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class ParametersServerTest : public ServerTest {
 protected:
  ParametersServerTest() {
    harness::LoadSampleTables();
    footballer = LogInToSeasonedClub()->mOwnedFootballers.begin()->first;
    server.Control(platform::Format("footballer {0} level 1", footballer));
    server.Control(platform::Format("footballer {0} ability_bonus_point 5", footballer));
    ashby = platform::ParseInt(server.Control("club ashby user_id"));
    server.Control("user total_login_day 30");
    server.Control("club ashby total_login_day 30");
    server.Control("as ashby ProposeFriendships user_id=@newest");
    Post(Command::AcceptFriendshipProposals,
         R"({"friend_chat_room_no": "room 1", "user_id": )" + std::to_string(ashby) + "}");
    server.Control("grant 3 12 5");
  }

  // All that a refused request could have touched: the club's record, items and footballers, and the friend's box.
  // Every request that gets through moves the club's last play, these reads among them, so the record is read without
  // it, and the last play is left at a mark that only a request after them can move (see LastPlayMoved).
  std::string State() {
    Json user = Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"];
    user.Erase("played_at");
    const std::string state = user.Dump() + Post(Command::GetUserItemStacks)["items"].Dump() +
                              Post(Command::GetTrade)["user_footballers"].Dump() + server.Control("presents ashby");
    server.Control(std::string("user played_at ") + kLastPlayMark);
    return state;
  }

  // Whether a request since the last State() moved the club's last play: a refused one is no play.
  bool LastPlayMoved() { return server.Control("user played_at") != kLastPlayMark; }

  static constexpr const char* kLastPlayMark = "2030-01-01 00:00:00";

  int64_t footballer = 0;
  int ashby = 0;
};

// A count is a JSON integer. A fraction, a truth value or null in its place, at the top of the request or inside a list
// or a list sent as text, is refused with the request's error and changes nothing; it is never rounded or read as 1 or
// 0. Only a count that a request may leave out takes null as left out. The same request with a whole count is carried
// out, so the count alone was refused.
TEST_F(ParametersServerTest, ACountThatIsNoIntegerIsRefusedAndChangesNothing) {
  const Json started = Post(Command::StartDailyTraining,
                            R"({"daily_training_game_type": 1, "master_versions": [], "campaign_schedule_ids": []})");
  ASSERT_TRUE(started["transaction_key"].IsString()) << started.Dump();
  const std::string training = started["transaction_key"].AsString();
  const std::string abilities = R"("ability_finish": COUNT, "ability_heading": 0, "ability_control": 0,
      "ability_assist": 0, "ability_vision": 0, "ability_deffense": 0, "ability_tackle": 0, "ability_kick_power": 0,
      "ability_kick_accuracy": 0, "ability_speed": 0, "ability_toughness": 0, "ability_stamina": 0,
      "ability_saving": 0, "ability_jump": 0, "ability_positioning": 0, "ability_reaction": 0, "ability_coaching": 0)";
  const struct {
    Command command;
    std::string request;  // COUNT stands for the count.
    bool may_be_left_out = false;
  } cases[] = {
      {Command::PurchaseShopItem, R"({"shop_item_id": 101, "count": COUNT, "payment_method": 1})"},
      {Command::SellItem,
       R"({"sell_items": "[{\"sell_target_type\": 1, \"sell_target_value\": 43, \"sell_target_cnt\": COUNT}]"})"},
      {Command::ExchangeMedalItem, R"({"exchange_medal_id": 1, "count": COUNT})"},
      {Command::ExchangeTicketItem, R"({"exchange_ticket_id": 103, "count": COUNT})"},
      {Command::UseCoach, platform::Format(R"({{"user_footballer_id": {0}, "item_ids": "[{{\"item_id\": 21, )"
                                           R"(\"cnt\": COUNT}}]", "master_versions": []}})",
                                           footballer)},
      {Command::AssignBonusPoints, platform::Format(R"({{"user_footballer_id": {0}, {1}}})", footballer, abilities),
       true},
      {Command::SaveDailyTraining,
       R"({"transaction_key": ")" + training + R"(", "daily_training_game_type": 1, "daily_training_results":
           [{"earn_point": COUNT, "combo_count": 0, "evaluation": 3, "chance_ball": 1, "chance_ball_rate": 1}]})"},
      {Command::SendGift, platform::Format(R"({{"to_user_id": {0}, "item_id": 12, "cnt": COUNT}})", ashby), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::EnumLabel(c.command));
    for (const std::string count : {"1.5", "2.5", "true", "null"}) {
      if (count == "null" && c.may_be_left_out) continue;
      const std::string before = State();
      EXPECT_EQ(StatusOf(c.command, platform::Replace(c.request, "COUNT", count)),
                StatusCode::INVALID_REQUEST_PARAMETER)
          << count;
      DialogManager::GetInstance()->AllClose();  // The error's notice.
      EXPECT_FALSE(LastPlayMoved()) << count;
      EXPECT_EQ(State(), before) << count;
    }
    EXPECT_EQ(StatusOf(c.command, platform::Replace(c.request, "COUNT", "1")), StatusCode::SUCCESS);
    EXPECT_TRUE(LastPlayMoved());
  }
}

// A value of the wrong kind anywhere in a request, a list sent as text among them, and a table that the server does
// not hand out are refused with the request's error, as every bad request is, and never end in an exception.
TEST_F(ParametersServerTest, AMalformedRequestIsRefusedWithItsErrorAndNeverEndsInAnException) {
  const std::string coach = platform::Format(R"({{"user_footballer_id": {0}, "master_versions": [], )", footballer);
  const std::string unknown_table = R"("master_versions": [{"data_name": "no_such_table", "version": 1}])";
  const struct {
    Command command;
    std::string request;
  } cases[] = {
      {Command::UseCoach, coach + R"("item_ids": "[{\"item_id\": 21, \"cnt\": \"2\"}]"})"},
      {Command::UseCoach, coach + R"("item_ids": "[{\"item_id\": 21}]"})"},
      {Command::UseCoach, coach + R"("item_ids": "{\"item_id\": 21, \"cnt\": 1}"})"},
      {Command::UseCoach, platform::Format(R"({{"user_footballer_id": {0}, "item_ids": )"
                                           R"("[{{\"item_id\": 21, \"cnt\": 1}}]", {1}}})",
                                           footballer, unknown_table)},
      {Command::PurchaseShopItem, R"({"shop_item_id": 101, "count": 1, "payment_method": 1, )" + unknown_table + "}"},
      {Command::StartDailyTraining, R"({"daily_training_game_type": 1, )" + unknown_table + "}"},
      {Command::SellItem, R"({"sell_items": "[{\"sell_target_type\": 1, \"sell_target_value\": \"43\", )"
                          R"(\"sell_target_cnt\": 1}]"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request);
    const std::string before = State();
    EXPECT_EQ(StatusOf(c.command, c.request), StatusCode::INVALID_REQUEST_PARAMETER);
    DialogManager::GetInstance()->AllClose();  // The error's notice.
    EXPECT_FALSE(LastPlayMoved());
    EXPECT_EQ(State(), before);
  }
}

}  // namespace
