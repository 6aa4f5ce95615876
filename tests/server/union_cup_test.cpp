#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "api/command.h"
#include "api/left_match_records.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "ui/dialog_manager.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// The player founds a union, which takes part from the next cup day on.
class UnionCupServerTest : public RivalsServerTest {
 protected:
  void Enter() {
    server.Control("user level 8");
    server.Control("user guild_point 500");
    ASSERT_EQ(StatusOf(Command::GuildSignUp, Founding("Kelo Union")), StatusCode::SUCCESS);
    server.Control("clock +1d");
  }
  std::string Day(int day) { return R"({"now_play_day": )" + std::to_string(day) + "}"; }
  int UnionPoints() {
    return Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"]["guild_point"].AsInt();
  }
  // Draws, starts and saves one match of that day with that score; answers the save's reply.
  Json Play(int scored, int conceded, int day = 1) {
    const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(day));
    EXPECT_EQ(drawn["result_code"].AsInt(), 0);
    // The report counts each side's chances, 11 of 20 for the club: 55% possession.
    const std::string key = drawn["transaction_key"].AsString();
    const std::string match = R"({"now_play_day": )" + std::to_string(day) + R"(, "transaction_key": ")" + key +
                              R"(", "user_score": )" + std::to_string(scored) + R"(, "opponent_score": )" +
                              std::to_string(conceded) + R"(, "user_possession": 11, "opponent_possession": 9})";
    EXPECT_EQ(StatusOf(Command::StartGuildCupMatch, match), StatusCode::SUCCESS);
    const Json saved = Post(Command::SaveGuildCupMatch, match);
    // The same match saved again is refused, and counts once.
    EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, match), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    return saved;
  }
};

// Without a union, on the day of joining one and on the next day: the two refusals keep their keys, the third opens.
TEST_F(UnionCupServerTest, ACupDayIsPlayedFromTheDayAfterJoining) {
  // The sample's cup plays from the day after the first start.
  server.Control("clock +1d");
  Json info = Post(Command::GetGuildCupInfo);
  EXPECT_EQ(info["result_code"].AsInt(), static_cast<int>(StatusCode::GUILD_NOT_BELONG));
  EXPECT_TRUE(info.Has("finished_guild_cup_result"));
  ASSERT_EQ(StatusOf(Command::GuildSignUp, Founding("Kelo Union")), StatusCode::SUCCESS);
  info = Post(Command::GetGuildCupInfo);
  EXPECT_EQ(info["result_code"].AsInt(), static_cast<int>(StatusCode::GUILD_CUP_NOT_JOIN));
  EXPECT_EQ(info["guild"]["guild_name"].AsString(), "Kelo Union");
  EXPECT_EQ(StatusOf(Command::GetGuildCupMatchOpponent, Day(1)), StatusCode::GUILD_CUP_NOT_JOIN);
  server.Control("clock +1d");
  info = Post(Command::GetGuildCupInfo);
  ASSERT_EQ(info["result_code"].AsInt(), 0);
  EXPECT_EQ(info["current_guild_cup_schedule_id"].AsInt(), 2);
  EXPECT_TRUE(info["current_user_guild_cup_result"]["week_total_point"].IsNull());
  EXPECT_EQ(StatusOf(Command::GetGuildCupMatchOpponent, Day(3)), StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  // The rivals' unions have played the day so far: the ranking has them.
  const Json ranks = Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 2})");
  ASSERT_EQ(ranks["result_code"].AsInt(), 0);
  EXPECT_GE(ranks["guild_rankings"].items().size(), 3u);
  // The rivals who scored today have played today: their last play is today's, as the friend lists show it.
  const std::string today = server.Control("club newest played_at").substr(0, 10);
  for (const Json& rank : ranks["guild_rankings"].items()) {
    const std::string leader = std::to_string(rank["guild"]["master_user_id"].AsInt());
    if (leader != server.Control("club newest user_id"))
      EXPECT_EQ(server.Control("club " + leader + " played_at").substr(0, 10), today) << leader;
  }
  EXPECT_EQ(StatusOf(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 99})"),
            StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND);
}

// The rivals' members play their cup matches each at moments of their own, all gone by: no two clubs show one last
// play to the second.
TEST_F(UnionCupServerTest, RivalsPlayTheirCupMatchesAtMomentsOfTheirOwn) {
  Enter();
  const Json ranks = Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 2})");
  ASSERT_EQ(ranks["result_code"].AsInt(), 0);
  const std::string now = server.Control("clock +0m");
  std::set<std::string> played;
  size_t leaders = 0;
  for (const Json& rank : ranks["guild_rankings"].items()) {
    const std::string leader = std::to_string(rank["guild"]["master_user_id"].AsInt());
    if (leader == server.Control("club newest user_id")) continue;
    const std::string at = server.Control("club " + leader + " played_at");
    EXPECT_LE(platform::DateTime::Parse(at), platform::DateTime::Parse(now)) << at;
    played.insert(at);
    ++leaders;
  }
  EXPECT_GE(leaders, 3u);
  EXPECT_EQ(played.size(), leaders);
}

// The drawn opponent is another union's club and plays its own deck: every footballer of its eleven and bench is its
// own, none the caller's, and a change of opponent brings the new club's deck.
TEST_F(UnionCupServerTest, TheOpponentPlaysItsOwnFootballers) {
  Enter();
  const int me = std::stoi(server.Control("user user_id"));
  const auto check = [me](const Json& reply) {
    const Json& opponent = reply["opponent"];
    const int them = opponent["other_user"]["user_id"].AsInt();
    EXPECT_NE(them, me);
    EXPECT_NE(opponent["other_user"]["guild_id"].AsInt(), 0);
    std::set<int64_t> theirs;
    for (const Json& footballer : opponent["user_footballers"].items()) theirs.insert(footballer["id"].AsInt64());
    std::vector<std::string> slots = {"user_footballer_id_keeper"};
    for (int i = 1; i <= 10; ++i) slots.push_back("user_footballer_id" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) slots.push_back("user_footballer_id_bench" + std::to_string(i));
    int fielded = 0;
    for (const std::string& slot : slots) {
      const Json& id = opponent["user_team"][slot];
      if (id.IsNull() || id.AsInt64() == 0) continue;
      ++fielded;
      EXPECT_TRUE(theirs.contains(id.AsInt64())) << slot << " is not among the opponent's footballers";
    }
    EXPECT_GE(fielded, 11);
  };
  const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
  ASSERT_EQ(drawn["result_code"].AsInt(), 0);
  check(drawn);
  const std::string change =
      R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() + R"("})";
  const Json changed = Post(Command::ChangeGuildCupMatchOpponent, change);
  ASSERT_EQ(changed["result_code"].AsInt(), 0);
  check(changed);
}

// Asking for the day's next opponent again, as leaving the screen and coming back does, brings the one drawn, with
// the same match: only union points change him.
TEST_F(UnionCupServerTest, TheOpponentDrawnStaysUntilHeIsPlayedOrChanged) {
  Enter();
  const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
  ASSERT_EQ(drawn["result_code"].AsInt(), 0);
  const int them = drawn["opponent"]["other_user"]["user_id"].AsInt();
  for (int again = 0; again < 5; ++again) {
    const Json asked = Post(Command::GetGuildCupMatchOpponent, Day(1));
    ASSERT_EQ(asked["result_code"].AsInt(), 0);
    EXPECT_EQ(asked["opponent"]["other_user"]["user_id"].AsInt(), them);
    EXPECT_EQ(asked["transaction_key"].AsString(), drawn["transaction_key"].AsString());
  }
  const int points = UnionPoints();
  const std::string key = R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() + "\"}";
  ASSERT_EQ(Post(Command::ChangeGuildCupMatchOpponent, key)["result_code"].AsInt(), 0);
  EXPECT_LT(UnionPoints(), points);
}

// The drawn club comes as the caller sees it: one already asked to be a friend says so, so that the result screen
// offers no second request.
TEST_F(UnionCupServerTest, TheOpponentCarriesTheCallersFriendship) {
  Enter();
  Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
  ASSERT_EQ(drawn["result_code"].AsInt(), 0);
  const int them = drawn["opponent"]["other_user"]["user_id"].AsInt();
  const StatusCode asked = StatusOf(Command::ProposeFriendships, R"({"user_id": )" + std::to_string(them) + "}");
  ASSERT_TRUE(asked == StatusCode::SUCCESS || asked == StatusCode::ALREADY_FRIEND);
  const int friendship = asked == StatusCode::SUCCESS ? 1 : 3;  // Asked, or a friend already.
  const std::string key = R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() + "\"}";
  int seen = 0;
  for (int change = 0; change < 12; ++change) {
    drawn = Post(Command::ChangeGuildCupMatchOpponent, key);
    ASSERT_EQ(drawn["result_code"].AsInt(), 0);
    const Json& other = drawn["opponent"]["other_user"];
    if (other["user_id"].AsInt() != them) continue;
    EXPECT_EQ(other["friendship"].AsInt(), friendship);
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

// Each match fills the day's next slot once; the day's limit refuses another draw until a whistle empties the slots,
// and the points stay won.
TEST_F(UnionCupServerTest, TheDayFillsUpAndAWhistleOpensItAgain) {
  Enter();
  const Json first = Play(3, 1);
  EXPECT_EQ(first["result_get_point"]["match_result"].AsInt(), 2);
  EXPECT_EQ(first["result_get_point"]["match_score"].AsInt(), 3);
  EXPECT_EQ(first["result_get_point"]["match_possession"].AsInt(), 5);
  EXPECT_TRUE(first.Has("week_total_point_awards"));
  const Json& mine = first["current_user_guild_cup_result"];
  const int one = mine["day_1_get_points"]["get_point_1st"].AsInt();
  EXPECT_GT(one, 0);
  EXPECT_TRUE(mine["day_1_get_points"]["get_point_2nd"].IsNull());
  EXPECT_EQ(mine["week_total_point"].AsInt(), one);
  EXPECT_EQ(first["current_guild_cup_result"]["total_guild_get_point"].AsInt(), one);

  EXPECT_EQ(StatusOf(Command::UseRematchGuildCup, Day(1)), StatusCode::GUILD_CUP_NOT_USE_REVENGE_TICKET);
  const Json second = Play(1, 1);
  EXPECT_EQ(second["result_get_point"]["match_consecutive_score"].AsInt(), 2);
  const Json third = Play(0, 2);
  EXPECT_EQ(third["result_get_point"]["match_consecutive_victory"].AsInt(), 0);
  const int week = third["current_user_guild_cup_result"]["week_total_point"].AsInt();
  EXPECT_EQ(StatusOf(Command::GetGuildCupMatchOpponent, Day(1)), StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH);

  const Json whistle = Post(Command::UseRematchGuildCup, Day(1));
  ASSERT_EQ(whistle["result_code"].AsInt(), 0);
  EXPECT_TRUE(whistle["current_user_guild_cup_result"]["day_1_get_points"]["get_point_1st"].IsNull());
  EXPECT_EQ(whistle["current_user_guild_cup_result"]["week_total_point"].AsInt(), week);
  const Json again = Play(2, 0);
  EXPECT_FALSE(again["current_user_guild_cup_result"]["day_1_get_points"]["get_point_1st"].IsNull());
}

// Every match brings the cup's club money for its result, and now and then medals, in the items that its result shows
// and in the club's purse. The sample's campaigns double the money, the chance of medals and the medals until the end
// of the cup's sixth day; on its seventh they are over.
TEST_F(UnionCupServerTest, AMatchBringsClubMoneyForItsResultAndTheCampaignsDoubleIt) {
  Enter();
  const auto of = [](const Json& items, int item_id) {
    int cnt = 0;
    for (const Json& item : items.items())
      if (item["target_type"].AsInt() == 2 && item["target_value"].AsInt() == item_id) cnt += item["cnt"].AsInt();
    return cnt;
  };
  constexpr int kMoney = 1, kMedals = 4;
  int with_medals = 0;
  for (const auto& [day, rate] : {std::pair{1, 2}, std::pair{7, 1}}) {
    SCOPED_TRACE(platform::Format("day {0}", day));
    if (day == 7) server.Control("clock +6d");
    for (const auto& [scored, conceded, money] :
         {std::tuple{3, 1, 3000}, std::tuple{1, 1, 1500}, std::tuple{0, 2, 800}}) {
      const int before = std::stoi(server.Control("user game_point"));
      const Json saved = Play(scored, conceded, day);
      ASSERT_EQ(saved["result_code"].AsInt(), 0) << saved.Dump();
      EXPECT_EQ(of(saved["get_items"], kMoney), money * rate) << scored << "-" << conceded;
      EXPECT_EQ(std::stoi(server.Control("user game_point")), before + money * rate);
      // The medals of the week's totals come on top of those that the match drew.
      int drawn = of(saved["get_items"], kMedals);
      if (!saved["week_total_point_awards"].IsNull())
        for (const Json& award : saved["week_total_point_awards"].items()) drawn -= award["cnt"].AsInt();
      EXPECT_TRUE(drawn == 0 || drawn == 5 * rate || drawn == 10 * rate || drawn == 30 * rate) << drawn;
      with_medals += drawn > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(with_medals, 0) << "of six matches";
}

// The server plays the union cup's match: the start sends the first half, and the save both and the points of the
// score it played, into the day's first slot, once.
TEST_F(UnionCupServerTest, TheServerPlaysAUnionCupMatchAndCountsItOnce) {
  Enter();
  const std::string lineup = MainDeckLineUp();
  const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
  ASSERT_EQ(drawn["result_code"].AsInt(), 0);
  const std::string match =
      R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() + R"(", )" + lineup + "}";
  const Json start = Post(Command::StartGuildCupMatchServer, match);
  ASSERT_EQ(start["result_code"].AsInt(), 0) << start.Dump();
  EXPECT_EQ(start["match_result_data"]["firsthalf_results"].items().size(), 5u);

  const Json saved = Post(Command::SaveGuildCupMatchServer, match);
  ASSERT_EQ(saved["result_code"].AsInt(), 0) << saved.Dump();
  const Json& result = saved["match_result_data"];
  EXPECT_EQ(result["secondhalf_results"].items().size(), 5u);
  const int scored = result["player_team_score"].AsInt();
  const int conceded = result["opposing_team_score"].AsInt();
  EXPECT_EQ(saved["result_get_point"]["match_result"].AsInt(), scored > conceded ? 2 : scored == conceded ? 1 : 0);
  EXPECT_EQ(saved["result_get_point"]["match_score"].AsInt(), scored);
  const Json& mine = saved["current_user_guild_cup_result"];
  EXPECT_GT(mine["day_1_get_points"]["get_point_1st"].AsInt(), 0);
  EXPECT_TRUE(mine["day_1_get_points"]["get_point_2nd"].IsNull());
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatchServer, match), StatusCode::TRANSACTION_ALREADY_COMMITTED);
}

// A result that maintenance refused, on the game's path or the server's, is void, and its union points come back. The
// day's places stay open.
TEST_F(UnionCupServerTest, AResultThatMaintenanceRefusedIsVoidWithItsUnionPointsBack) {
  Enter();
  const struct {
    Command start;
    Command save;
    const char* report;
  } cases[] = {
      {Command::StartGuildCupMatch, Command::SaveGuildCupMatch, R"("user_score": 2, "opponent_score": 0, )"},
      {Command::StartGuildCupMatchServer, Command::SaveGuildCupMatchServer, ""},
  };
  const std::string lineup = MainDeckLineUp();
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::EnumLabel(c.save));
    const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
    ASSERT_EQ(drawn["result_code"].AsInt(), 0);
    const std::string match = R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() +
                              R"(", )" + c.report + lineup + "}";
    const int before = UnionPoints();
    ASSERT_EQ(StatusOf(c.start, match), StatusCode::SUCCESS);
    ASSERT_GT(before, UnionPoints());
    server.Control(std::string("maintenance-for ") + platform::EnumLabel(c.save));
    EXPECT_EQ(StatusOf(c.save, match), StatusCode::MAINTENANCE);
    DialogManager::GetInstance()->AllClose();  // The maintenance notice.
    LogIn();
    EXPECT_EQ(UnionPoints(), before);
    EXPECT_EQ(StatusOf(c.save, match), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_EQ(server.Control("match-outcome " + drawn["transaction_key"].AsString()), "void");
  }
  EXPECT_TRUE(Play(1, 0)["current_user_guild_cup_result"]["day_1_get_points"]["get_point_2nd"].IsNull())
      << "no refused match took a place";
}

// A give-up's forfeit report, which rates nobody, that maintenance refused, on the game's path or after the server's
// first half, is still the defeat that the club chose, and its refusal told nothing of it: the next log-in gives the
// match up, in the day's next place, once, with its union points spent, pays the defeat's club money (doubled by the
// sample's campaign) and tells of both. Sent again after it, the report counts nothing more.
TEST_F(UnionCupServerTest, AGiveUpThatMaintenanceRefusedIsTheDefeatItWasCountedOnceAndTold) {
  Enter();
  const std::string lineup = MainDeckLineUp();
  const std::vector<std::string> places = {"get_point_1st", "get_point_2nd", "get_point_3rd"};
  for (size_t place = 0; place < 2; ++place) {
    const Command start = place == 0 ? Command::StartGuildCupMatch : Command::StartGuildCupMatchServer;
    SCOPED_TRACE(platform::EnumLabel(start));
    const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
    ASSERT_EQ(drawn["result_code"].AsInt(), 0);
    const std::string keyed =
        R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() + R"(", )" + lineup;
    ASSERT_EQ(StatusOf(start, keyed + "}"), StatusCode::SUCCESS);
    const int spent = UnionPoints();
    const int money = std::stoi(server.Control("user game_point"));
    // The forfeit leaves the opponent a goal ahead.
    const std::string forfeit = keyed + R"(, "user_score": 1, "opponent_score": 2, "user_rating_footballers": []})";
    server.Control("maintenance-for save_guild_cup_match");
    EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, forfeit), StatusCode::MAINTENANCE);
    DialogManager::GetInstance()->AllClose();  // The maintenance notice.
    EXPECT_EQ(std::stoi(server.Control("user game_point")), money) << "nothing paid untold";
    const auto told = LogIn()->mLeftMatches;
    ASSERT_EQ(told.size(), 1u) << "the start tells of the match";
    EXPECT_EQ(told[0].mode, "guild");
    EXPECT_EQ(told[0].given_up, 1);
    EXPECT_LT(told[0].user_score, told[0].opponent_score);
    int brought = 0;
    for (const AwardItem& award : told[0].brought) brought += award.target_value == 1 ? award.cnt : 0;
    EXPECT_EQ(brought, 2 * 800) << "a defeat's club money";
    EXPECT_EQ(std::stoi(server.Control("user game_point")), money + 2 * 800);
    const Json day = Post(Command::GetGuildCupInfo)["current_user_guild_cup_result"]["day_1_get_points"];
    EXPECT_FALSE(day[places[place]].IsNull()) << "the give-up takes the day's next place";
    EXPECT_TRUE(day[places[place + 1]].IsNull()) << "once";
    EXPECT_EQ(UnionPoints(), spent);
    EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, forfeit), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_EQ(server.Control("match-outcome " + drawn["transaction_key"].AsString()), "given-up");
    EXPECT_TRUE(LogIn()->mLeftMatches.empty()) << "told once";
    EXPECT_EQ(std::stoi(server.Control("user game_point")), money + 2 * 800) << "paid once";
  }
}

// A match left at half time, on the game's path or the server's, because the game was closed or the server stopped, is
// given up at the next start as a give-up at half time would have been: the opponent a goal ahead of the first half's
// score, in the day's next place, once, with its union points spent and the defeat's club money paid, doubled by the
// sample's campaign; the log-in tells of it and of what it brought once.
TEST_F(UnionCupServerTest, AMatchLeftAtHalfTimeIsGivenUpAtTheNextStartAndToldOfIt) {
  Enter();
  const std::string lineup = MainDeckLineUp();
  const std::vector<std::string> places = {"get_point_1st", "get_point_2nd", "get_point_3rd"};
  for (size_t place = 0; place < 2; ++place) {
    const Command start = place == 0 ? Command::StartGuildCupMatch : Command::StartGuildCupMatchServer;
    SCOPED_TRACE(platform::EnumLabel(start));
    const Json drawn = Post(Command::GetGuildCupMatchOpponent, Day(1));
    ASSERT_EQ(drawn["result_code"].AsInt(), 0);
    const std::string match = R"({"now_play_day": 1, "transaction_key": ")" + drawn["transaction_key"].AsString() +
                              R"(", "user_score": 1, "opponent_score": 0, )" + lineup + "}";
    const int before = UnionPoints();
    const Json started = Post(start, match);
    ASSERT_EQ(started["result_code"].AsInt(), 0);
    const int spent = UnionPoints();
    ASSERT_GT(before, spent);
    const int half_scored = place == 0 ? 1 : started["match_result_data"]["player_team_score"].AsInt();
    const int half_conceded = place == 0 ? 0 : started["match_result_data"]["opposing_team_score"].AsInt();

    const int money = std::stoi(server.Control("user game_point"));
    const auto told = LogIn()->mLeftMatches;
    ASSERT_EQ(told.size(), 1u) << "the start tells of the match";
    const LeftMatch& left = told[0];
    int brought = 0;
    for (const AwardItem& award : left.brought) brought += award.target_value == 1 ? award.cnt : 0;
    EXPECT_EQ(brought, 2 * 800) << "a defeat's club money";
    EXPECT_EQ(std::stoi(server.Control("user game_point")), money + 2 * 800);
    EXPECT_EQ(std::tuple(left.mode, left.opponent_id, left.left_user_score.value_or(-1),
                         left.left_opponent_score.value_or(-1), left.user_score, left.given_up),
              std::tuple(std::string("guild"), drawn["opponent"]["other_user"]["user_id"].AsInt(), half_scored,
                         half_conceded, half_scored, 1));
    EXPECT_EQ(left.opponent_score, std::max(half_scored, half_conceded) + 1) << "a goal behind";
    EXPECT_EQ(left.union_point_cost, before - spent);
    EXPECT_FALSE(left.opponent_name.empty());
    const Json day = Post(Command::GetGuildCupInfo)["current_user_guild_cup_result"]["day_1_get_points"];
    EXPECT_FALSE(day[places[place]].IsNull()) << "the defeat takes the day's next place";
    EXPECT_TRUE(day[places[place + 1]].IsNull()) << "once";
    EXPECT_EQ(UnionPoints(), spent);
    EXPECT_EQ(server.Control("match-outcome " + drawn["transaction_key"].AsString()), "given-up");
    EXPECT_EQ(StatusOf(place == 0 ? Command::SaveGuildCupMatch : Command::SaveGuildCupMatchServer, match),
              StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_TRUE(LogIn()->mLeftMatches.empty()) << "told once";
    EXPECT_EQ(std::stoi(server.Control("user game_point")), money + 2 * 800) << "paid once";
  }
}

// A cup decided early is sent once with the union's place and the member's own, and is over for every request. The
// union's prize for second place goes to its stock once; the best member's own awards come with the outcome.
TEST_F(UnionCupServerTest, ADecidedCupIsToldOnce) {
  Enter();
  Play(2, 1);
  const auto shields = [this] {
    const Json stacks = Post(Command::GetGuildItemStacks);
    for (const Json& stack : stacks["items"].items())
      if (stack["guild_item_id"].AsInt() == 15) return stack["cnt"].AsInt();
    return 0;
  };
  const int before = shields();
  const auto ceremony_waits = [this] { return Post(Command::GetGuild)["finished_guild_cup_waits"].AsBool(); };
  EXPECT_FALSE(ceremony_waits()) << "while the cup runs";
  EXPECT_EQ(server.Control("union-cup-end 2"), "2");
  // The union's lobby learns that the ceremony waits, and asking it decides and grants nothing.
  EXPECT_TRUE(ceremony_waits());
  EXPECT_TRUE(ceremony_waits());
  EXPECT_EQ(shields(), before);
  Json info = Post(Command::GetGuildCupInfo);
  ASSERT_EQ(info["result_code"].AsInt(), 0);
  EXPECT_TRUE(info["current_guild_cup_schedule_id"].IsNull());
  const Json& finished = info["finished_guild_cup_result"];
  EXPECT_EQ(finished["guild_ranking"].AsInt(), 2);
  EXPECT_EQ(finished["in_guild_ranking"].AsInt(), 1);
  ASSERT_EQ(finished["guild_award_items"].items().size(), 1u);
  EXPECT_EQ(finished["guild_award_items"].items()[0]["guild_item_id"].AsInt(), 15);
  ASSERT_EQ(finished["individual_award_items"].items().size(), 2u);
  EXPECT_EQ(finished["individual_award_items"].items()[0]["target_value"].AsInt(), 81);
  EXPECT_EQ(shields(), before + 1);
  EXPECT_FALSE(ceremony_waits()) << "once told";
  info = Post(Command::GetGuildCupInfo);
  EXPECT_TRUE(info["finished_guild_cup_result"].IsNull());
  EXPECT_EQ(shields(), before + 1);
  EXPECT_EQ(StatusOf(Command::GetGuildCupMatchOpponent, Day(1)), StatusCode::GUILD_CUP_NOT_OPEN);
}

// A union ended by its only member after it played in the cup has no place once the cup is over, so no ceremony
// comes: the lobby of the club's next union does not say that one waits.
TEST_F(UnionCupServerTest, AUnionEndedBeforeItsCupIsOverLeavesNoCeremonyWaiting) {
  Enter();
  Play(2, 1);
  ASSERT_EQ(StatusOf(Command::CancelGuildUsers), StatusCode::SUCCESS);
  server.Control("user guild_point 500");
  ASSERT_EQ(StatusOf(Command::GuildSignUp, Founding("Second Union")), StatusCode::SUCCESS);
  server.Control("clock +7d");
  EXPECT_FALSE(Post(Command::GetGuild)["finished_guild_cup_waits"].AsBool());
  EXPECT_TRUE(Post(Command::GetGuildCupInfo)["finished_guild_cup_result"].IsNull());
}

}  // namespace

namespace {

// The version of the cup schedules that the server hands out now.
int SchedulesVersion(const Json& reply) {
  for (const Json& entry : reply["versions"].items()) {
    if (entry["data_name"].AsString() == "guild_cup_schedules") return entry["version"].AsInt();
  }
  return 0;
}

// A union's points without its bonus: the sum of its members' best matches.
int PointsWon(const Json& result) {
  int sum = 0;
  for (const Json& member : result["guild_cup_members"].items()) {
    if (!member["week_max_point"].IsNull()) sum += member["week_max_point"].AsInt();
  }
  return sum;
}

}  // namespace

// A cup decided early is over in the tables too, from a second before it was decided, so that the game lists it among
// the past cups; its standing stays as it was decided.
TEST_F(UnionCupServerTest, ADecidedCupEndsInTheTablesAndStandsAsDecided) {
  Enter();
  Play(2, 1);
  const std::string versions = R"({"master_data_name": ["guild_cup_schedules"]})";
  const int before = SchedulesVersion(Post(Command::GetMasterVersions, versions));
  ASSERT_EQ(server.Control("union-cup-end 2"), "2");
  EXPECT_NE(SchedulesVersion(Post(Command::GetMasterVersions, versions)), before);
  // A later move of the clock makes the tables again, and the cup stays over.
  server.Control("clock +1h");
  EXPECT_TRUE(Post(Command::GetGuildCupInfo)["current_guild_cup_schedule_id"].IsNull());
  const Json result = Post(Command::GetGuildCupResults, R"({"guild_cup_schedule_id": 2})");
  ASSERT_EQ(result["result_code"].AsInt(), 0);
  EXPECT_EQ(result["guild_cup_result"]["guild_ranking"].AsInt(), 2);
  EXPECT_EQ(
      Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 2})")["guild_rankings"].At(1)["ranking"].AsInt(), 2);
}

// The sample unions played the two past cups with their members: each union stands with the points its members won,
// split into their best matches and the rest, and the ranking of the cup agrees with the standings.
TEST_F(UnionCupServerTest, ThePastCupsOfTheSampleHaveTheirMembersPoints) {
  server.Control("union-invite brightcombe");  // The sample unions are made with the first union request.
  for (const int schedule_id : {3, 4}) {
    const std::string cup = R"({"guild_cup_schedule_id": )" + std::to_string(schedule_id);
    const Json ranks = Post(Command::GetGuildCupRanks, cup + "}");
    ASSERT_EQ(ranks["result_code"].AsInt(), 0) << schedule_id;
    ASSERT_EQ(ranks["guild_rankings"].items().size(), 3u);
    for (const Json& row : ranks["guild_rankings"].items()) {
      const int guild_id = row["guild"]["guild_id"].AsInt();
      const Json result = Post(Command::GetGuildCupResults, cup + R"(, "guild_id": )" + std::to_string(guild_id) + "}");
      ASSERT_EQ(result["result_code"].AsInt(), 0);
      const Json& standing = result["guild_cup_result"];
      EXPECT_EQ(standing["guild_ranking"].AsInt(), row["ranking"].AsInt());
      EXPECT_EQ(standing["total_guild_get_point"].AsInt(), row["total_guild_get_point"].AsInt());
      const int won = PointsWon(standing);
      EXPECT_GT(won, 0) << "cup " << schedule_id << ", union " << guild_id;
      EXPECT_LT(won, standing["total_guild_get_point"].AsInt());
      EXPECT_FALSE(standing["guild_cup_members"].At(size_t{0})["in_guild_ranking"].IsNull());
    }
  }
}

// Another union's cup standing lists its members, whom a friend request may then ask, and its log names the clubs that
// joined and left it: they, its trophies and the union itself are read only for a union that a screen showed the club,
// as the cup's ranking does, and a union named by its number is answered as none.
TEST_F(UnionCupServerTest, AnotherUnionsCupStandingIsReadOnlyForAUnionShown) {
  server.Control("union-rivals");  // The sample unions are made with the first union request.
  const std::string coastline = R"({"guild_cup_schedule_id": 3, "guild_id": 2})";
  const std::pair<Command, const char*> window[] = {
      {Command::GetGuildCupResults, R"({"guild_cup_schedule_id": 3, "guild_id": 2})"},
      {Command::GetGuild, R"({"guild_id": 2})"},
      {Command::GetGuildNotices, R"({"guild_id": 2, "limit": 20, "offset": 0})"},
      {Command::GetGuildAchievements, R"({"guild_id": 2})"},
  };
  for (const auto& [command, body] : window)
    EXPECT_EQ(StatusOf(command, body), StatusCode::GUILD_NOT_FOUND) << platform::EnumLabel(command);
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("stanmoor")), StatusCode::USER_NOT_FOUND) << "its leader";

  ASSERT_EQ(Post(Command::GetGuildCupRanks, R"({"guild_cup_schedule_id": 3})")["result_code"].AsInt(), 0);
  for (const auto& [command, body] : window)
    EXPECT_EQ(StatusOf(command, body), StatusCode::SUCCESS) << platform::EnumLabel(command);
  const Json result = Post(Command::GetGuildCupResults, coastline);
  ASSERT_EQ(result["result_code"].AsInt(), 0);
  EXPECT_FALSE(result["guild_cup_result"]["guild_cup_members"].items().empty());
  EXPECT_FALSE(Post(Command::GetGuildNotices, R"({"guild_id": 2})")["guild_notice"].items().empty());
  EXPECT_EQ(StatusOf(Command::ProposeFriendships, With("stanmoor")), StatusCode::SUCCESS);
}

namespace {

std::string MatchOf(const std::string& key, int scored = 1, int conceded = 0) {
  return R"({"now_play_day": 1, "transaction_key": ")" + key + R"(", "user_score": )" + std::to_string(scored) +
         R"(, "opponent_score": )" + std::to_string(conceded) + R"(, "user_possession": 50})";
}

}  // namespace

// A client that does what the game never does: it starts two matches at the day's last place, saves a key that was
// never drawn, whistles without a whistle, and saves a match of its old union into a new one or into a decided cup.
// Each is refused and leaves the points as they were.
TEST_F(UnionCupServerTest, AHostileClientScoresOnlyTheMatchesItMayPlay) {
  Enter();
  Play(1, 0);
  Play(1, 0);
  const auto draw_and_start = [this] {
    const std::string key = Post(Command::GetGuildCupMatchOpponent, Day(1))["transaction_key"].AsString();
    EXPECT_EQ(StatusOf(Command::StartGuildCupMatch, MatchOf(key)), StatusCode::SUCCESS);
    return key;
  };
  const std::string last = draw_and_start(), beyond = draw_and_start();
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, MatchOf(last)), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, MatchOf(beyond)), StatusCode::GUILD_CUP_UPPER_LIMIT_TODAY_MATCH);
  EXPECT_EQ(server.Control("union-cup-points").find("matches 3 today 3 "), 0u);

  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, MatchOf("never-drawn")), StatusCode::TRANSACTION_NOT_FOUND);
  server.Control("union-cup-whistles 0");
  EXPECT_EQ(StatusOf(Command::UseRematchGuildCup, Day(1)), StatusCode::NOT_ENOUGH_REVENGE_TICKET);
  server.Control("union-cup-whistles 1");
  ASSERT_EQ(StatusOf(Command::UseRematchGuildCup, Day(1)), StatusCode::SUCCESS);

  // The lone leader disbands its union with two matches under way and founds another, entered only from the next day.
  const std::string old_union = draw_and_start(), decided = draw_and_start();
  ASSERT_EQ(StatusOf(Command::CancelGuildUsers), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::GuildSignUp, Founding("Kelo Union")), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, MatchOf(old_union)), StatusCode::GUILD_CUP_NOT_JOIN);
  EXPECT_EQ(server.Control("union-cup-points").find("matches 3 "), 0u);
  ASSERT_FALSE(server.Control("union-cup-end 1").empty());
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, MatchOf(decided, 9)), StatusCode::GUILD_CUP_NOT_OPEN);
}

// A match drawn on one cup day is kicked off on that day: its key kept to the next day neither kicks off nor changes
// its opponent there, so that the day that the club missed gives it no match beside the new day's; the points and the
// union points stay as they were, and the new day's own matches are played as ever.
TEST_F(UnionCupServerTest, AMatchDrawnOnADayIsNotKickedOffOnTheNext) {
  Enter();
  const std::string key = Post(Command::GetGuildCupMatchOpponent, Day(1))["transaction_key"].AsString();
  server.Control("clock +1d");
  const std::string on_day_two = R"({"now_play_day": 2, "transaction_key": ")" + key +
                                 R"(", "user_score": 1, "opponent_score": 0, "user_possession": 50})";
  const std::string before = server.Control("union-cup-points");
  EXPECT_EQ(StatusOf(Command::StartGuildCupMatch, on_day_two), StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  EXPECT_EQ(StatusOf(Command::ChangeGuildCupMatchOpponent, on_day_two), StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  EXPECT_EQ(StatusOf(Command::SaveGuildCupMatch, on_day_two), StatusCode::INVALID_TRANSACTION_STATE);
  EXPECT_EQ(server.Control("union-cup-points"), before);
  for (int match = 0; match < 3; ++match) Play(1, 0, 2);
  EXPECT_EQ(server.Control("union-cup-points").find("matches 3 today 3 "), 0u);
}
