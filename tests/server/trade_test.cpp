#include <gtest/gtest.h>

#include <string>

#include "api/command.h"
#include "core/user_data.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class TradeServerTest : public ServerTest {
 protected:
  TradeServerTest() {
    harness::LoadSampleTables();
    own_id = LogInToSeasonedClub()->mUserData->user_id;
  }
  int own_id = 0;
};

// No club trades yet: the situation is the club's own footballers and trade tickets, with another club or none.
TEST_F(TradeServerTest, TheTradeSituationIsTheClubsFootballersAndTickets) {
  const Json reply = Post(Command::GetTrade);
  for (const char* key : {"trade", "friends", "trade_notify", "user_footballers", "user_item_stacks"})
    EXPECT_TRUE(reply.Has(key)) << key;
  EXPECT_TRUE(reply["trade"].IsNull());
  EXPECT_TRUE(reply["trade_notify"].IsNull());
  EXPECT_FALSE(reply["user_footballers"].items().empty());
  for (const Json& stack : reply["user_item_stacks"].items()) EXPECT_EQ(stack["category"].AsInt(), 13);

  EXPECT_EQ(StatusOf(Command::GetTrade, R"({"target_user_id": 987654})"), StatusCode::USER_NOT_FOUND);
  EXPECT_EQ(StatusOf(Command::GetTrade, "{\"target_user_id\": " + std::to_string(own_id) + "}"),
            StatusCode::INVALID_REQUEST_PARAMETER);
}

}  // namespace
