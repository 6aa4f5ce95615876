#include <gtest/gtest.h>

#include <string>

#include "api/command.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "platform/base/text.h"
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
  // Ashby Wanderers become the club's friend, and the club has played on enough days to trade.
  int BefriendAshby() {
    const int ashby = platform::ParseInt(server.Control("club ashby user_id"));
    server.Control("user total_login_day 30");
    server.Control("as ashby ProposeFriendships user_id=@newest");
    Post(Command::AcceptFriendshipProposals,
         R"({"friend_chat_room_no": "room_1", "user_id": )" + std::to_string(ashby) + "}");
    return ashby;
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

// A proposal binds what it offers and a cancel gives it all back; the server refuses an offer that the game should
// never send, whatever it is.
TEST_F(TradeServerTest, AProposalBindsTheOfferAndACancelGivesItBack) {
  const int ashby = platform::ParseInt(server.Control("club ashby user_id"));
  const std::string to = R"({"to_user_id": )" + std::to_string(ashby);
  server.Control("user total_login_day 30");
  server.Control("club ashby total_login_day 30");
  const Json start = Post(Command::GetTrade);
  int held = 0;
  for (const Json& stack : start["user_item_stacks"].items()) held += stack["cnt"].AsInt();
  const int64_t free_id = std::stoll(platform::Split(server.Control("trade-offerable newest"), ' ').front());
  const std::string offer = to + R"(, "user_footballer_id1": )" + std::to_string(free_id) + "}";

  // Not friends yet; then no footballer at all.
  EXPECT_EQ(StatusOf(Command::ProposeTrade, offer), StatusCode::INCONSISTENT);
  server.Control("as ashby ProposeFriendships user_id=@newest");
  Post(Command::AcceptFriendshipProposals,
       R"({"friend_chat_room_no": "room_1", "user_id": )" + std::to_string(ashby) + "}");
  EXPECT_EQ(StatusOf(Command::ProposeTrade, to + "}"), StatusCode::INCONSISTENT);
  EXPECT_EQ(StatusOf(Command::ProposeTrade, to + R"(, "user_footballer_id1": 987654})"),
            StatusCode::USER_FOOTBALLER_NOT_FOUND);
  // One away studying abroad stays with his club: traded, he would come back to a club that no longer has him.
  server.Control("footballer " + std::to_string(free_id) + " other_abroad 1");
  EXPECT_EQ(StatusOf(Command::ProposeTrade, offer), StatusCode::CANNOT_TRADE_ON_ABROAD);
  server.Control("footballer " + std::to_string(free_id) + " other_abroad 0");

  const Json proposed = Post(Command::ProposeTrade, offer);
  ASSERT_FALSE(proposed["trade"].IsNull());
  EXPECT_EQ(proposed["trade"]["advance"].AsInt(), 1);
  EXPECT_EQ(proposed["trade"]["other_user"]["club_name"].AsString(), "Ashby Wanderers");
  EXPECT_EQ(proposed["trade"]["user_footballers"].items().size(), 1u);
  // Offered once: a resend is refused, the footballer is locked and one ticket is held.
  EXPECT_EQ(StatusOf(Command::ProposeTrade, offer), StatusCode::TRADE_IS_ALREADY_OPEN);
  const Json situation = Post(Command::GetTrade);
  EXPECT_EQ(situation["trade"]["id"].AsInt(), proposed["trade"]["id"].AsInt());
  int tickets = 0;
  for (const Json& stack : situation["user_item_stacks"].items()) tickets += stack["cnt"].AsInt();
  EXPECT_EQ(tickets, held - 1);
  // The friend list marks the club as trading.
  const Json friends = Post(Command::GetFriendships, R"({"filter_type": 0, "filter_value": ""})")["friends"];
  ASSERT_EQ(friends.items().size(), 1u);
  EXPECT_EQ(friends.At(size_t{0})["other_user"]["trade_alive"].AsInt(), 1);
  // The receiver cannot conclude its own reply's step, nor can the proposer conclude before the reply.
  const std::string trade_id = R"({"trade_id": )" + std::to_string(proposed["trade"]["id"].AsInt()) + "}";
  EXPECT_EQ(StatusOf(Command::AcceptTrade, trade_id), StatusCode::TRADE_STATE_IS_INVALID);
  EXPECT_EQ(platform::ParseInt(server.Control("as ashby GetTrade")), 0);

  const Json cancelled = Post(Command::CancelTrade, trade_id);
  EXPECT_TRUE(cancelled.Has("friends"));
  for (const Json& footballer : cancelled["user_footballers"].items()) EXPECT_EQ(footballer["other_trade"].AsInt(), 0);
  tickets = 0;
  const Json after = Post(Command::GetTrade);
  for (const Json& stack : after["user_item_stacks"].items()) tickets += stack["cnt"].AsInt();
  EXPECT_EQ(tickets, held);
  EXPECT_TRUE(after["trade"].IsNull());
  EXPECT_EQ(Post(Command::GetFriendships, R"({"filter_type": 0, "filter_value": ""})")["friends"]
                .At(size_t{0})["other_user"]["trade_alive"]
                .AsInt(),
            0);
  EXPECT_EQ(StatusOf(Command::CancelTrade, trade_id), StatusCode::TRADE_STATE_IS_INVALID);
}

// A footballer that the trade window marks as one that may not be offered is refused as the window would refuse him,
// whatever the game sends: a protected one, one marked untradeable, one above the trade's rarity and a Star; the club
// keeps him, unlocked, and its tickets. The reply's answer, from the other side, follows the same rule.
TEST_F(TradeServerTest, AFootballerThatTheWindowWouldNotOfferIsRefused) {
  const int ashby = BefriendAshby();
  const std::string to = R"({"to_user_id": )" + std::to_string(ashby) + R"(, "user_footballer_id1": )";
  const auto tickets = [&] {
    const Json situation = Post(Command::GetTrade);
    int held = 0;
    for (const Json& stack : situation["user_item_stacks"].items()) held += stack["cnt"].AsInt();
    return held;
  };
  const int held = tickets();
  const std::string regular = server.Control("sign newest 209 1");  // rarity 5, Regular
  const std::string protect = server.Control("sign newest 211 1");
  server.Control("footballer " + protect + " other_protect 1");
  const std::string untradeable = server.Control("sign newest 212 1");
  server.Control("footballer " + untradeable + " other_can_trade 0");
  const struct {
    std::string id;
    StatusCode status;
  } refused[] = {
      {protect, StatusCode::CANNOT_TRADE_ON_PROTECT},
      {untradeable, StatusCode::CANNOT_TRADE_FOOTBALLER},
      {server.Control("sign newest 313 1"), StatusCode::CANNOT_TRADE_FOOTBALLER},  // rarity 7
      {server.Control("sign newest 210 1"), StatusCode::CANNOT_TRADE_FOOTBALLER},  // Star
  };
  for (const auto& [id, status] : refused) {
    EXPECT_EQ(StatusOf(Command::ProposeTrade, to + id + "}"), status) << id;
    EXPECT_EQ(server.Control("footballer " + id + " other_trade"), "0");
  }
  EXPECT_TRUE(Post(Command::GetTrade)["trade"].IsNull());
  EXPECT_EQ(tickets(), held);

  const std::string trade_id = std::to_string(Post(Command::ProposeTrade, to + regular + "}")["trade"]["id"].AsInt());
  const std::string star = server.Control("sign ashby 210 1");
  EXPECT_EQ(server.Control("as ashby AcceptTrade trade_id=" + trade_id + " user_footballer_id1=" + star),
            std::to_string(static_cast<int>(StatusCode::CANNOT_TRADE_FOOTBALLER)));
  EXPECT_EQ(Post(Command::GetTrade)["trade"]["advance"].AsInt(), 1);
}

// The receiver answers with a footballer of its own, the proposer concludes, and each footballer is the other
// club's; a footballer on a team sheet is never offered.
TEST_F(TradeServerTest, AConcludedTradeHandsBothOffersOver) {
  const int ashby = BefriendAshby();
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  const std::string theirs = server.Control("sign ashby 150 5");
  const std::string to = R"({"to_user_id": )" + std::to_string(ashby) + R"(, "user_footballer_id1": )";

  const std::string trade_id = std::to_string(Post(Command::ProposeTrade, to + mine[0] + "}")["trade"]["id"].AsInt());
  EXPECT_EQ(server.Control("as ashby AcceptTrade trade_id=" + trade_id + " user_footballer_id1=" + theirs), "0");
  const Json decided = Post(Command::AcceptTrade, R"({"trade_id": )" + trade_id + "}");
  bool received = false, kept = false;
  for (const Json& footballer : decided["user_footballers"].items()) {
    received |= std::to_string(footballer["id"].AsInt64()) == theirs;
    kept |= std::to_string(footballer["id"].AsInt64()) == mine[0];
  }
  EXPECT_TRUE(received);
  EXPECT_FALSE(kept);
  EXPECT_EQ(server.Control("trade-offerable ashby"), mine[0]);
  EXPECT_TRUE(Post(Command::GetTrade)["trade"].IsNull());
  EXPECT_EQ(StatusOf(Command::AcceptTrade, R"({"trade_id": )" + trade_id + "}"), StatusCode::TRADE_STATE_IS_INVALID);
  // The friend's answer, which the club acted on, is no longer new in its inbox; the trade's end is new in the
  // friend's.
  const Json notices = Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"];
  bool answer_told = false;
  for (const Json& notice : notices.items()) {
    if (notice["target_club_name"].AsString() != "Ashby Wanderers") continue;
    EXPECT_EQ(notice["read_flag"].AsInt(), 1) << notice.Dump();
    answer_told |= notice["notice_type"].AsInt() == GameConstantDataManager::Get("NOTICE_TYPE_TRADE_REPLY")->intValue;
  }
  EXPECT_TRUE(answer_told);
}

// A trade that the other club concludes changes the club's squad while its game looks elsewhere: the club's next
// reply, whatever its command, brings the squad as it is now, and only that one.
TEST_F(TradeServerTest, TheSquadThatAnotherClubChangedComesWithTheNextReply) {
  BefriendAshby();
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  const std::string theirs = server.Control("sign ashby 150 5");
  ASSERT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + theirs), "0");
  const std::string trade_id = std::to_string(Post(Command::GetTrade)["trade"]["id"].AsInt());
  EXPECT_FALSE(Post(Command::AcceptTrade,
                    R"({"trade_id": )" + trade_id + R"(, "user_footballer_id1": )" + mine[0] + "}")["common"]
                   .Has("user_footballers"));
  EXPECT_FALSE(Post(Command::GetBadge)["common"].Has("user_footballers"));
  ASSERT_EQ(server.Control("as ashby AcceptTrade trade_id=" + trade_id), "0");

  const Json squad = Post(Command::GetBadge)["common"]["user_footballers"];
  bool received = false, kept = false;
  for (const Json& footballer : squad.items()) {
    received |= std::to_string(footballer["id"].AsInt64()) == theirs;
    kept |= std::to_string(footballer["id"].AsInt64()) == mine[0];
  }
  EXPECT_TRUE(received);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(Post(Command::GetBadge)["common"].Has("user_footballers"));
}

// A request that names a footballer whom the friend's concluded trade has taken is refused as one that the club does
// not have, and its reply brings the squad as it is, so that the game can go on with it in place of starting again.
TEST_F(TradeServerTest, ARefusalOfAFootballerWhoLeftBringsTheSquad) {
  BefriendAshby();
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  const std::string theirs = server.Control("sign ashby 150 5");
  ASSERT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + theirs), "0");
  const std::string trade_id = std::to_string(Post(Command::GetTrade)["trade"]["id"].AsInt());
  Post(Command::AcceptTrade, R"({"trade_id": )" + trade_id + R"(, "user_footballer_id1": )" + mine[0] + "}");
  ASSERT_EQ(server.Control("as ashby AcceptTrade trade_id=" + trade_id), "0");

  const Json refused =
      Post(Command::SaveUserCupHelperFootballer, R"({"cup_helper_user_footballer_id": )" + mine[0] + "}");
  EXPECT_EQ(refused["result_code"].AsInt(), static_cast<int>(StatusCode::USER_FOOTBALLER_NOT_FOUND));
  bool received = false, kept = false;
  for (const Json& footballer : refused["common"]["user_footballers"].items()) {
    received |= std::to_string(footballer["id"].AsInt64()) == theirs;
    kept |= std::to_string(footballer["id"].AsInt64()) == mine[0];
  }
  EXPECT_TRUE(received);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(refused["common"].Has("user"));
  EXPECT_FALSE(Post(Command::GetBadge)["common"].Has("user_footballers"));
}

// A footballer whose rows the tables lack is still the club's: his refusal brings no squad, so the game does not say
// that a trade has taken him.
TEST_F(TradeServerTest, ARefusalOfAFootballerWhomTheTablesLackBringsNoSquad) {
  const std::string mine = platform::Split(server.Control("trade-offerable newest"), ' ').at(0);
  server.Control("footballer " + mine + " footballer_id 999999");
  for (const Command command : {Command::AssignBonusPoints, Command::UseItemLimitBreak, Command::Awakening}) {
    const Json refused = Post(command, R"({"user_footballer_id": )" + mine + "}");
    EXPECT_EQ(refused["result_code"].AsInt(), static_cast<int>(StatusCode::USER_FOOTBALLER_NOT_FOUND))
        << platform::EnumName(command);
    EXPECT_FALSE(refused["common"].Has("user_footballers")) << platform::EnumName(command);
  }
}

// The inbox tells the club of the friend's proposal, and of each later step as an answer to its own offer; a proposal
// that the friend takes back before the club has answered is no answer, and the inbox says nothing of it, while the
// trade window tells the step that the trade stands at.
TEST_F(TradeServerTest, AProposalTakenBackIsToldAsCalledOffAndNotAsAnAnswer) {
  const int ashby = BefriendAshby();
  server.Control("club ashby total_login_day 30");
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  constexpr int kOffered = 3, kAnswered = 4;
  const auto inbox = [this] {
    std::vector<int> kinds;  // The trade notices, oldest first.
    const Json notices = Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"];
    for (const Json& notice : notices.items())
      if (const int kind = notice["notice_type"].AsInt(); kind == kOffered || kind == kAnswered)
        kinds.insert(kinds.begin(), kind);
    return kinds;
  };
  const auto unread = [this] {
    int count = 0;
    const Json notices = Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"];
    for (const Json& notice : notices.items()) count += notice["read_flag"].AsInt() == 0;
    return count;
  };
  // The trades are numbered in turn; the club does not look at them, so that no trade window opens on them.
  int trades = 0;
  const auto propose = [this, &trades] {
    const std::string theirs = server.Control("sign ashby 150 5");
    EXPECT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + theirs), "0");
    return std::to_string(++trades);
  };

  // Taken back before the club answered. The trade window, opened on the friend, says where the trade stands now,
  // once: called off, and not the proposal that it has overtaken.
  const std::string first = propose();
  EXPECT_EQ(server.Control("as ashby CancelTrade trade_id=" + first), "0");
  EXPECT_EQ(inbox(), (std::vector{kOffered}));
  EXPECT_EQ(unread(), 0) << "an offer taken back asks nothing of the club any more";
  const std::string on_ashby = R"({"target_user_id": )" + std::to_string(ashby) + "}";
  EXPECT_EQ(Post(Command::GetTrade, on_ashby)["trade_notify"]["type"].AsInt(), 4);
  EXPECT_TRUE(Post(Command::GetTrade, on_ashby)["trade_notify"].IsNull());

  // Answered by the club, then called off by the friend: that answers the club's offer.
  const std::string second = propose();
  EXPECT_EQ(unread(), 1);
  Post(Command::AcceptTrade, R"({"trade_id": )" + second + R"(, "user_footballer_id1": )" + mine[0] + "}");
  EXPECT_EQ(server.Control("as ashby CancelTrade trade_id=" + second), "0");
  EXPECT_EQ(inbox(), (std::vector{kOffered, kOffered, kAnswered}));
}

// A trade's answer asks the club for its decision, and is new in its inbox while it waits; what the friend did to end a
// trade, concluding it or calling it off, asks nothing but is news, and is new until the club reads it.
TEST_F(TradeServerTest, TheEndOfATradeThatTheFriendMadeIsNewInTheInbox) {
  const int ashby = BefriendAshby();
  server.Control("club ashby total_login_day 30");
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_GE(mine.size(), 2u);
  const std::string to = R"({"to_user_id": )" + std::to_string(ashby) + R"(, "user_footballer_id1": )";
  const auto trade_id = [](const Json& reply) { return std::to_string(reply["trade"]["id"].AsInt()); };
  const auto unread = [this] {
    int count = 0;
    const Json notices = Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"];
    for (const Json& notice : notices.items()) count += notice["read_flag"].AsInt() == 0;
    return count;
  };
  ASSERT_EQ(unread(), 0);

  // The club proposes and the friend answers: the answer waits for the club. The friend then calls the trade off:
  // the answer asks no more, and the call-off is news.
  const std::string first = trade_id(Post(Command::ProposeTrade, to + mine[0] + "}"));
  const std::string theirs = server.Control("sign ashby 150 5");
  ASSERT_EQ(server.Control("as ashby AcceptTrade trade_id=" + first + " user_footballer_id1=" + theirs), "0");
  EXPECT_EQ(unread(), 1) << "the answer waits for the club's decision";
  ASSERT_EQ(server.Control("as ashby CancelTrade trade_id=" + first), "0");
  EXPECT_EQ(unread(), 1) << "the call-off is new, and the answer that it ended is not";

  // The friend proposes, the club answers, the friend concludes: the squad changed, and the inbox says so as new.
  const std::string second = std::to_string(platform::ParseInt(first) + 1);
  const std::string offered = server.Control("sign ashby 151 5");
  ASSERT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + offered), "0");
  Post(Command::AcceptTrade, R"({"trade_id": )" + second + R"(, "user_footballer_id1": )" + mine[1] + "}");
  ASSERT_EQ(server.Control("as ashby AcceptTrade trade_id=" + second), "0");
  EXPECT_EQ(unread(), 2) << "the call-off before, and now the trade made";
}

// The trade window tells one notice as it opens, and only one of the trade that it shows: what became of the last
// trade with a club is told by the next window with that club, and never by a window with another club nor in front
// of a newer trade, which has overtaken it. The proposal that a window shows is not told again by the next window,
// as "Ashby Wanderers proposed a trade to you." over the same proposal.
TEST_F(TradeServerTest, AWindowTellsOnlyTheNoticeOfItsOwnTradeAndOnce) {
  const int ashby = BefriendAshby();
  server.Control("club ashby total_login_day 30");
  server.Control("club harwick total_login_day 30");
  server.Control("as harwick ProposeFriendships user_id=@newest");
  const int harwick = platform::ParseInt(server.Control("club harwick user_id"));
  Post(Command::AcceptFriendshipProposals,
       R"({"friend_chat_room_no": "room_2", "user_id": )" + std::to_string(harwick) + "}");
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  const auto constant = [](const char* name) { return GameConstantDataManager::Get(name)->intValue; };
  const auto on = [](int club) { return R"({"target_user_id": )" + std::to_string(club) + "}"; };

  // Ashby proposes, the club answers without a window, Ashby concludes: a window with Harwick says nothing of it.
  const std::string theirs = server.Control("sign ashby 150 5");
  ASSERT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + theirs), "0");
  Post(Command::AcceptTrade, R"({"trade_id": 1, "user_footballer_id1": )" + mine[0] + "}");
  ASSERT_EQ(server.Control("as ashby AcceptTrade trade_id=1"), "0");
  EXPECT_TRUE(Post(Command::GetTrade, on(harwick))["trade_notify"].IsNull()) << "Ashby's trade is not Harwick's";
  EXPECT_EQ(Post(Command::GetTrade)["trade_notify"]["type"].AsInt(), constant("TRADE_NOTIFY_TYPE_COMPLETE"))
      << "the list of friends keeps it for its window";

  // Harwick proposes before that window opened: the trade screen opens on Harwick's proposal and tells it, not the
  // trade with Ashby that it has overtaken, and no later window tells that one either.
  const std::string offered = server.Control("sign harwick 160 4");
  ASSERT_EQ(server.Control("as harwick ProposeTrade to_user_id=@newest user_footballer_id1=" + offered), "0");
  const Json first = Post(Command::GetTrade);
  ASSERT_FALSE(first["trade"].IsNull()) << "the trade screen opens on Harwick's proposal";
  EXPECT_EQ(first["trade_notify"]["type"].AsInt(), constant("TRADE_NOTIFY_TYPE_REQUEST"));
  EXPECT_EQ(first["trade_notify"]["target_club_name"].AsString(), "Harwick Athletic");
  EXPECT_TRUE(Post(Command::GetTrade)["trade_notify"].IsNull()) << "the proposal was on the window already";
  ASSERT_EQ(server.Control("as harwick CancelTrade trade_id=2"), "0");
  EXPECT_TRUE(Post(Command::GetTrade, on(ashby))["trade_notify"].IsNull()) << "Ashby's trade was overtaken";
  EXPECT_EQ(Post(Command::GetTrade, on(harwick))["trade_notify"]["type"].AsInt(),
            constant("TRADE_NOTIFY_TYPE_CANCELED_DEAD"));
}

// A friend offers a trade, takes it back before the club has looked, and offers another: the club's look at the
// inbox's newer offer opens the trade window on the live offer, told as an offer, and not as the earlier one called
// off; and only the live offer asks for an answer in the inbox.
TEST_F(TradeServerTest, AnOfferTakenBackIsNotToldInFrontOfTheNextOne) {
  BefriendAshby();
  server.Control("club ashby total_login_day 30");
  const auto constant = [](const char* name) { return GameConstantDataManager::Get(name)->intValue; };
  const auto propose = [this] {
    const std::string theirs = server.Control("sign ashby 150 5");
    EXPECT_EQ(server.Control("as ashby ProposeTrade to_user_id=@newest user_footballer_id1=" + theirs), "0");
  };
  propose();
  ASSERT_EQ(server.Control("as ashby CancelTrade trade_id=1"), "0");
  propose();

  std::vector<int> offers_unread;  // Newest first, as the inbox lists them.
  const Json notices = Post(Command::GetUserNotices, R"({"limit": 30, "offset": 0})")["user_notices"];
  for (const Json& notice : notices.items())
    if (notice["notice_type"].AsInt() == constant("NOTICE_TYPE_TRADE_PROPOSE"))
      offers_unread.push_back(notice["read_flag"].AsInt() == 0);
  EXPECT_EQ(offers_unread, (std::vector{1, 0})) << "the offer called off asks nothing while the next one waits";

  const Json opened = Post(Command::GetTrade);
  ASSERT_FALSE(opened["trade"].IsNull());
  EXPECT_EQ(opened["trade"]["id"].AsInt(), 2);
  EXPECT_EQ(opened["trade_notify"]["type"].AsInt(), constant("TRADE_NOTIFY_TYPE_REQUEST"))
      << "not \"Ashby Wanderers has cancelled the trade.\" of the first offer";
  EXPECT_TRUE(Post(Command::GetTrade)["trade_notify"].IsNull());
}

// A kill of the server after each step of a trade loses nothing and makes nothing twice: the offer stays bound
// while it runs, and once it is decided each footballer is the other club's alone, also when the decision is sent
// again.
TEST_F(TradeServerTest, EachStepOfATradeOutlivesAKillOfTheServer) {
  const int ashby = BefriendAshby();
  const std::vector<std::string> mine = platform::Split(server.Control("trade-offerable newest"), ' ');
  ASSERT_FALSE(mine.empty());
  const std::string theirs = server.Control("sign ashby 150 5");
  const auto kill = [this] {
    server.Stop();
    server.Start();
  };
  const auto holds = [](const Json& reply, const std::string& id) {
    int found = 0;
    for (const Json& footballer : reply["user_footballers"].items())
      found += std::to_string(footballer["id"].AsInt64()) == id ? 1 : 0;
    return found;
  };
  const std::string trade_id =
      std::to_string(Post(Command::ProposeTrade, R"({"to_user_id": )" + std::to_string(ashby) +
                                                     R"(, "user_footballer_id1": )" + mine[0] + "}")["trade"]["id"]
                         .AsInt());

  kill();
  const Json proposed = Post(Command::GetTrade);
  ASSERT_FALSE(proposed["trade"].IsNull());
  EXPECT_EQ(std::to_string(proposed["trade"]["id"].AsInt()), trade_id);
  EXPECT_EQ(holds(proposed, mine[0]), 1);
  EXPECT_EQ(server.Control("trade-offerable newest").find(mine[0]), std::string::npos) << "bound by the offer";

  EXPECT_EQ(server.Control("as ashby AcceptTrade trade_id=" + trade_id + " user_footballer_id1=" + theirs), "0");
  kill();
  EXPECT_NE(server.Control("as ashby AcceptTrade trade_id=" + trade_id + " user_footballer_id1=" + theirs), "0")
      << "a reply sent again is refused";
  ASSERT_FALSE(Post(Command::GetTrade)["trade"].IsNull());

  const std::string decide = R"({"trade_id": )" + trade_id + "}";
  Post(Command::AcceptTrade, decide);
  kill();
  EXPECT_EQ(StatusOf(Command::AcceptTrade, decide), StatusCode::TRADE_STATE_IS_INVALID);
  const Json after = Post(Command::GetTrade);
  EXPECT_TRUE(after["trade"].IsNull());
  EXPECT_EQ(holds(after, theirs), 1);
  EXPECT_EQ(holds(after, mine[0]), 0);
  EXPECT_EQ(server.Control("trade-offerable ashby"), mine[0]);
}

// A footballer of the present box travels in the trade as the box holds him: he leaves the box while the trade runs,
// comes back on a cancel, and lands in the other club's box when the trade is done.
TEST_F(TradeServerTest, APresentBoxFootballerIsHeldByTheTradeAndDeliveredWhole) {
  const int ashby = platform::ParseInt(server.Control("club ashby user_id"));
  server.Control("user total_login_day 30");
  server.Control("as ashby ProposeFriendships user_id=@newest");
  Post(Command::AcceptFriendshipProposals,
       R"({"friend_chat_room_no": "room_1", "user_id": )" + std::to_string(ashby) + "}");
  const Json box = Post(Command::GetUserBoxItems, R"({"filter_type": 3})")["items"];
  ASSERT_FALSE(box.items().empty());
  const Json entry = box.At(size_t{0});
  const int presents = platform::ParseInt(server.Control("presents"));
  const std::string to = R"({"to_user_id": )" + std::to_string(ashby);
  // The request's word on the footballer does not count: the box's does. An entry not in the box is refused.
  const std::string offer = to + R"(, "user_box_trade_footballer_list": [{"trade_type": 1, "user_box_id": )" +
                            std::to_string(entry["id"].AsInt()) +
                            R"(, "target_type": 1, "target_value": 1, "cnt": 99}]})";
  EXPECT_EQ(
      StatusOf(Command::ProposeTrade,
               to +
                   R"(, "user_box_trade_footballer_list": [{"trade_type": 1, "user_box_id": 987654, "target_type": 1, )"
                   R"("target_value": 1, "cnt": 1}]})"),
      StatusCode::GIFT_NOT_FOUND);
  const Json proposed = Post(Command::ProposeTrade, offer);
  const Json held = proposed["trade"]["from_user_box_trade_footballers"];
  ASSERT_EQ(held.items().size(), 1u);
  EXPECT_EQ(held.At(size_t{0})["target_value"].AsInt(), entry["target_value"].AsInt());
  EXPECT_EQ(held.At(size_t{0})["cnt"].AsInt(), entry["cnt"].AsInt());
  EXPECT_EQ(platform::ParseInt(server.Control("presents")), presents - 1);
  const std::string trade_id = std::to_string(proposed["trade"]["id"].AsInt());
  EXPECT_EQ(StatusOf(Command::CancelTrade, R"({"trade_id": )" + trade_id + "}"), StatusCode::SUCCESS);
  EXPECT_EQ(platform::ParseInt(server.Control("presents")), presents);

  // Again, and this time to the end.
  const Json again = Post(Command::GetUserBoxItems, R"({"filter_type": 3})")["items"];
  const std::string id = std::to_string(again.At(again.items().size() - 1)["id"].AsInt());
  const int theirs = platform::ParseInt(server.Control("presents ashby"));
  const std::string second = std::to_string(
      Post(Command::ProposeTrade, to + R"(, "user_box_trade_footballer_list": [{"trade_type": 1, "user_box_id": )" +
                                      id + R"(, "target_type": 1, "target_value": 1, "cnt": 1}]})")["trade"]["id"]
          .AsInt());
  EXPECT_EQ(server.Control("as ashby AcceptTrade trade_id=" + second +
                           " user_footballer_id1=" + server.Control("sign ashby 150 5")),
            "0");
  EXPECT_EQ(StatusOf(Command::AcceptTrade, R"({"trade_id": )" + second + "}"), StatusCode::SUCCESS);
  EXPECT_EQ(platform::ParseInt(server.Control("presents ashby")), theirs + 1);
  EXPECT_EQ(platform::ParseInt(server.Control("presents")), presents - 1);
}

// A gift goes only to a friend of the same edition who may trade, and only of an item that may be given and is held:
// then it leaves the giver's stacks, once, and lands in the friend's present box.
TEST_F(TradeServerTest, AGiftLeavesTheGiverAndLandsInTheFriendsPresentBox) {
  const int ashby = platform::ParseInt(server.Control("club ashby user_id"));
  const int northfield = platform::ParseInt(server.Control("club northfield user_id"));
  const auto gift = [](int to, int item, int count) {
    return "{\"to_user_id\": " + std::to_string(to) + ", \"item_id\": " + std::to_string(item) +
           ", \"cnt\": " + std::to_string(count) + "}";
  };
  server.Control("user total_login_day 30");
  server.Control("club ashby total_login_day 30");
  server.Control("grant 3 12 5");
  EXPECT_EQ(StatusOf(Command::SendGift, gift(ashby, 12, 1)), StatusCode::INCONSISTENT);  // not friends yet
  server.Control("as ashby ProposeFriendships user_id=@newest");
  Post(Command::AcceptFriendshipProposals,
       R"({"friend_chat_room_no": "room_1", "user_id": )" + std::to_string(ashby) + "}");
  const int before = platform::ParseInt(server.Control("presents ashby"));
  const auto snacks = [&] {
    int held = 0;
    const Json reply = Post(Command::GetUserItemStacks);
    for (const Json& stack : reply["items"].items())
      if (stack["item_id"].AsInt() == 12) held += stack["cnt"].AsInt();
    return held;
  };
  const int snacks_before = snacks();
  EXPECT_EQ(StatusOf(Command::SendGift, gift(ashby, 1, 100)), StatusCode::INCONSISTENT);  // club money: not a gift
  EXPECT_EQ(StatusOf(Command::SendGift, gift(ashby, 12, 0)), StatusCode::INCONSISTENT);   // nothing
  EXPECT_EQ(StatusOf(Command::SendGift, gift(ashby, 12, snacks_before + 1)), StatusCode::NOT_ENOUGH_ITEM_COUNT);
  EXPECT_EQ(StatusOf(Command::SendGift, gift(northfield, 12, 1)), StatusCode::PUBLISHER_NOT_MATCH);
  EXPECT_EQ(platform::ParseInt(server.Control("presents ashby")), before);
  EXPECT_EQ(StatusOf(Command::SendGift, gift(ashby, 12, 2)), StatusCode::SUCCESS);
  EXPECT_EQ(platform::ParseInt(server.Control("presents ashby")), before + 1);
  EXPECT_EQ(snacks(), snacks_before - 2);
}

}  // namespace
