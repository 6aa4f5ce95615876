#include <gtest/gtest.h>

#include "api/command.h"
#include "tests/support/server_test.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// The seasoned club holds 800 medals, twenty of each item and is of level 20.
class ExchangesServerTest : public ServerTest {
 protected:
  ExchangesServerTest() { LogInToSeasonedClub(); }

  StatusCode Medal(int offer, int count) {
    return StatusOf(Command::ExchangeMedalItem,
                    "{\"exchange_medal_id\":" + std::to_string(offer) + ",\"count\":" + std::to_string(count) + "}");
  }
  StatusCode Ticket(int offer, int count) {
    return StatusOf(Command::ExchangeTicketItem,
                    "{\"exchange_ticket_id\":" + std::to_string(offer) + ",\"count\":" + std::to_string(count) + "}");
  }
  int CountOf(Command command, const char* list, const char* key, int offer) {
    const Json reply = Post(command);
    for (const Json& entry : reply[list].items())
      if (entry[key].AsInt() == offer) return entry["now_exchange_count"].AsInt();
    return -1;
  }
  int Medals() { return Post(Command::GetUserExchanges)["common"]["user"]["medal"].AsInt(); }
};

constexpr int kDrink = 1, kSnack = 2, kSilverCoach = 3, kRookieTicket = 5, kRedwick = 7;
constexpr int kGoldCoach = 101, kFlame = 102, kDiankwo = 103, kPremiumTicket = 104;

TEST_F(ExchangesServerTest, AnExchangePaysDeliversAndCountsTowardsTheDaysQuota) {
  const Json reply = Post(Command::ExchangeMedalItem, R"({"exchange_medal_id":1,"count":2})");
  ASSERT_EQ(reply["exchange_results"].size(), 1u) << reply.Dump();
  EXPECT_EQ(reply["exchange_results"].At(0)["exchange_result"].AsInt(), 5);
  EXPECT_EQ(reply["exchange_results"].At(0)["cnt"].AsInt(), 2);
  EXPECT_TRUE(reply["user_footballers"].IsArray() && reply["user_teams"].IsArray());
  EXPECT_EQ(reply["common"]["user"]["medal"].AsInt(), 790);
  EXPECT_EQ(CountOf(Command::GetUserExchanges, "user_exchange_medals", "exchange_medal_id", kDrink), 2);
  EXPECT_EQ(Medal(kDrink, 2), StatusCode::EXCHANGE_LIMIT);  // Three a day.
  EXPECT_EQ(Medal(kDrink, 1), StatusCode::SUCCESS);
  server.Control("clock +1d");
  EXPECT_EQ(CountOf(Command::GetUserExchanges, "user_exchange_medals", "exchange_medal_id", kDrink), 0);
  EXPECT_EQ(Medal(kDrink, 1), StatusCode::SUCCESS);
  // The monthly silver coach keeps its count over the day.
  EXPECT_EQ(Medal(kSilverCoach, 1), StatusCode::SUCCESS);
  server.Control("clock +1d");
  EXPECT_EQ(CountOf(Command::GetUserExchanges, "user_exchange_medals", "exchange_medal_id", kSilverCoach), 1);
}

// The snack's limit is written below zero, which means no limit, as zero does.
TEST_F(ExchangesServerTest, AnOfferWithoutALimitTakesAnyNumber) {
  EXPECT_EQ(Medal(kSnack, 50), StatusCode::SUCCESS);
  EXPECT_EQ(Medal(kSnack, 20), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("item 12"), "90");
  EXPECT_EQ(Medals(), 800 - 70 * 5);
}

TEST_F(ExchangesServerTest, RefusalsTakeNothing) {
  EXPECT_EQ(Medal(kRookieTicket, 1), StatusCode::LIMIT_LEVEL_EXCHANGE);
  EXPECT_EQ(Medal(kDrink, 0), StatusCode::INVALID_REQUEST_PARAMETER);
  EXPECT_EQ(Medal(999, 1), StatusCode::EXCHANGE_LIMIT);
  server.Control("user medal 59");
  EXPECT_EQ(Medal(kRedwick, 1), StatusCode::NOT_ENOUGH_MEDAL);
  EXPECT_EQ(Medals(), 59);
  // Twenty drinks held of 99 leave room for 79.
  server.Control("user medal 800");
  EXPECT_EQ(StatusOf(Command::ExchangeMedalItem, R"({"exchange_medal_id":2,"count":80})"),
            StatusCode::LIMIT_ITEM_STACK);
  EXPECT_EQ(Medals(), 800);
}

TEST_F(ExchangesServerTest, TicketsPayTheirOffersAndAFootballerComesOnceForEachExchange) {
  EXPECT_EQ(Ticket(kGoldCoach, 2), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("item 91"), "14");
  EXPECT_EQ(Ticket(kDiankwo, 2), StatusCode::EXCHANGE_LIMIT);
  const Json reply = Post(Command::ExchangeTicketItem, R"({"exchange_ticket_id":103,"count":1})");
  ASSERT_EQ(reply["exchange_results"].size(), 1u) << reply.Dump();
  EXPECT_EQ(reply["exchange_results"].At(0)["target_value"].AsInt(), 157);
  EXPECT_EQ(Ticket(kGoldCoach, 1), StatusCode::EXCHANGE_LIMIT);  // Two a day.
  EXPECT_EQ(Ticket(kFlame, 3), StatusCode::NOT_ENOUGH_TICKET);   // Six of the four left.
  EXPECT_EQ(server.Control("item 91"), "4");
  // A ticket has a stack as any other item, where only the currencies have none: a club that holds all the Premium
  // Scout Tickets it may keep gets no more, and pays nothing, where it paid and the ticket went to the present box.
  server.Control("grant 2 91 8");
  server.Control("grant 2 82 979");
  EXPECT_EQ(Ticket(kPremiumTicket, 1), StatusCode::LIMIT_ITEM_STACK);
  EXPECT_EQ(server.Control("item 91"), "12");
  EXPECT_EQ(server.Control("item 82"), "999");
  const Json history = Post(Command::GetExchangeHistories, R"({"page":1})");
  EXPECT_EQ(history["user_exchange_histories"].size(), 2u);
  EXPECT_EQ(history["max_page"].AsInt(), 1);
}

}  // namespace
