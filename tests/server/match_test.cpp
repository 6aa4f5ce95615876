#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <tuple>
#include <utility>

#include <algorithm>
#include <map>

#include "api/command.h"
#include "api/network_manager.h"
#include "core/save_data_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/tables/region_tables.h"
#include "match/session/match_messages.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/format.h"
#include "platform/base/json_mapper.h"
#include "shop/item_use_messages.h"
#include "tests/support/server_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class MatchServerTest : public ServerTest {
 protected:
  MatchServerTest() {
    login = LogInToSeasonedClub();
    key = server.Control("match-transaction career 2 1 25 3");
  }

  std::string Keyed(const std::string& more = "") const {
    return platform::Format(R"({{"transaction_key":"{0}","league_id":2{1}}})", key, more);
  }
  std::string Report(int user_score, int opponent_score, const std::string& more = "") const {
    return Keyed(platform::Format(R"(,"user_score":{0},"opponent_score":{1}{2})", user_score, opponent_score, more));
  }
  Json User() { return Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"]; }

  std::shared_ptr<Network::MessageLogin> login;
  std::string key;
};

TEST_F(MatchServerTest, ACareerMatchIsChargedOnceGrowsItsFootballersAndIsCommittedOnce) {
  const Json before = User();
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(1, 0))["result_code"].AsInt(), 0);
  const Json after_start = User();
  EXPECT_EQ(after_start["match_point"].AsInt() + after_start["match_point_over_flow"].AsInt(),
            before["match_point"].AsInt() + before["match_point_over_flow"].AsInt() - 3);
  EXPECT_EQ(StatusOf(Command::StartCareerMatch, Report(1, 0)), StatusCode::INVALID_TRANSACTION_STATE);
  EXPECT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::INVALID_TRANSACTION_STATE);

  const auto& [first, footballer] = *login->mOwnedFootballers.begin();
  const Json saved =
      Post(Command::SaveDummyCareerMatch,
           Report(3, 1, platform::Format(R"(,"experiences":[{{"user_footballer_id":{0},"experience":500}}])", first)));
  ASSERT_EQ(saved["result_code"].AsInt(), 0) << saved.Dump();
  ASSERT_EQ(saved["user_footballers"].size(), 1u);
  EXPECT_GT(saved["user_footballers"].At(0)["experience"].AsInt(), footballer->experience);
  EXPECT_TRUE(saved["user_item_stacks"].IsArray());
  EXPECT_GT(saved["common"]["user"]["supporter_cnt"].AsInt(), before["supporter_cnt"].AsInt());

  const Json committed = Post(Command::SaveCareerMatch, Keyed());
  ASSERT_EQ(committed["result_code"].AsInt(), 0) << committed.Dump();
  for (const char* key : {"user_career_league_result", "league_rankings", "next_match_user", "result_drop_items",
                          "result_campaign_drop_items", "result_league_awards", "result_area_awards", "appear_raid",
                          "user_teams", "user_footballers", "formation_ids"})
    EXPECT_TRUE(committed.Has(key)) << key;
  EXPECT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(StatusOf(Command::SaveCareerMatch, R"({"transaction_key":"unknown","league_id":2})"),
            StatusCode::TRANSACTION_NOT_FOUND);
  EXPECT_EQ(server.Control("match-outcome " + key), "played");
}

// A home kept from before the outcomes were stored: at its next start its matches read as they were stored, given up
// or played once committed and open otherwise, and its open match is played and committed as any other.
TEST_F(MatchServerTest, AHomeKeptFromBeforeOutcomesReadsItsMatchesAsTheyWereStored) {
  const std::string given_up = key;
  const std::string played = server.Control("match-transaction career 2 1 25 3");
  const std::string open = server.Control("match-transaction career 2 1 25 3");
  server.Stop();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((home.Path() + "server/state.db").c_str(), &db), SQLITE_OK);
  const std::string stored_before = platform::Format(
      "ALTER TABLE match_transactions DROP COLUMN outcome; ALTER TABLE match_transactions ADD COLUMN surrendered "
      "INTEGER; UPDATE match_transactions SET state = 3, surrendered = (transaction_key = '{0}') WHERE "
      "transaction_key IN ('{0}', '{1}')",
      given_up, played);
  EXPECT_EQ(sqlite3_exec(db, stored_before.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  server.Start();
  EXPECT_EQ(server.Control("match-outcome " + given_up), "given-up");
  EXPECT_EQ(server.Control("match-outcome " + played), "played");
  EXPECT_EQ(server.Control("match-outcome " + open), "open");

  ASSERT_TRUE(LogIn()->mIsSuccess);
  key = open;
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(1, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("match-outcome " + open), "played");
}

// The career's club money campaign that the game shows doubles the club money that a won league match drops.
TEST_F(MatchServerTest, AClubMoneyCampaignDoublesTheMoneyThatACareerWinDrops) {
  const auto money_dropped = [&] {
    for (int match = 0; match < 30; ++match) {
      server.Control("user match_point 30");
      Post(Command::SaveEntryLeague, R"({"league_id":2})");
      key = server.Control("match-transaction career 2 1 25 3");
      if (Post(Command::StartCareerMatch, Report(2, 0))["result_code"].AsInt() != 0) continue;
      Post(Command::SaveDummyCareerMatch, Report(2, 0));
      const Json drop = Post(Command::SaveCareerMatch, Keyed())["result_drop_items"];
      if (drop.IsObject() && drop["target_type"].AsInt() == 2 && drop["target_value"].AsInt() == 1)
        return drop["cnt"].AsInt();
    }
    return 0;
  };
  // The content's campaign doubles the league's drop of 1,000.
  EXPECT_EQ(money_dropped(), 2000);
}

// The game closed on a result that the match saved and never sent on: the next start commits it once with the saved
// score, while a log-in that only renews the session leaves the commit to the game.
TEST_F(MatchServerTest, ASavedMatchThatWasNeverCommittedIsCommittedAtTheNextStart) {
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  const auto wins = [this] {
    return Post(Command::GetLeagueStats, R"({"league_id":2})")["user_career_league_result"]["win"].AsInt();
  };
  const int before = wins();
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(0, 0))["result_code"].AsInt(), 0);
  ASSERT_EQ(Post(Command::SaveDummyCareerMatch, Report(2, 1))["result_code"].AsInt(), 0);

  const auto renewed = Call<Network::MessageLogin>(TakeResult, 0);
  ASSERT_TRUE(renewed->mIsSuccess);
  NetworkManager::mInstance()->StartSession(renewed->mSessionId);
  EXPECT_EQ(wins(), before);

  ASSERT_TRUE(LogIn()->mIsSuccess);
  EXPECT_EQ(wins(), before + 1);
  EXPECT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  ASSERT_TRUE(LogIn()->mIsSuccess);
  EXPECT_EQ(wins(), before + 1);
}

// The game or the server stopped after the first half had been reported: the next start gives the match up with that
// half's score, as a defeat whatever the score, so that its spent points bought a result. Only once.
TEST_F(MatchServerTest, AMatchLeftAfterItsFirstHalfIsGivenUpAsADefeatAtTheNextStart) {
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  const auto record = [this] {
    return Post(Command::GetLeagueStats, R"({"league_id":2})")["user_career_league_result"];
  };
  // Two of the league's three matches, so that the league is still running for the second.
  for (const auto& [user_score, opponent_score] : {std::pair{0, 1}, std::pair{2, 0}}) {
    SCOPED_TRACE(platform::Format("{0}:{1} at half time", user_score, opponent_score));
    const Json before = record();
    key = server.Control("match-transaction career 2 1 25 3");
    ASSERT_EQ(Post(Command::StartCareerMatch, Report(user_score, opponent_score))["result_code"].AsInt(), 0);
    const int points = User()["match_point"].AsInt();

    ASSERT_TRUE(LogIn()->mIsSuccess);
    const Json after = record();
    EXPECT_EQ(after["lose"].AsInt(), before["lose"].AsInt() + 1);
    EXPECT_EQ(after["win"].AsInt() + after["draw"].AsInt(), before["win"].AsInt() + before["draw"].AsInt());
    EXPECT_EQ(User()["match_point"].AsInt(), points);
    EXPECT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(3, 0)), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_EQ(server.Control("match-outcome " + key), "given-up");
    ASSERT_TRUE(LogIn()->mIsSuccess);
    EXPECT_EQ(record()["lose"].AsInt(), before["lose"].AsInt() + 1);
  }
}

// The log-in that settles a match left before its end tells of it: the match, as it was left and as it counts, and
// what its kick-off cost; a match closed on its saved result counts as played. The next log-in tells of neither again.
TEST_F(MatchServerTest, TheLogInThatSettlesALeftMatchTellsOfIt) {
  harness::LoadSampleTables();
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(1, 0))["result_code"].AsInt(), 0);
  const auto given_up = LogIn()->mLeftMatches;
  ASSERT_EQ(given_up.size(), 1u);
  const LeftMatch& left = given_up[0];
  EXPECT_EQ(std::tuple(left.mode, left.league_id, left.opponent_id, left.opponent_name),
            std::tuple(std::string("career"), 2, 25, NpcClubDataManager::Get(25)->club_name));
  EXPECT_EQ(std::tuple(left.left_user_score.value_or(-1), left.left_opponent_score.value_or(-1), left.user_score,
                       left.opponent_score, left.given_up, left.match_point_cost),
            std::tuple(1, 0, 1, 2, 1, 3))
      << "1-0 at half time counts as a 1-2 defeat";

  key = server.Control("match-transaction career 2 1 25 3");
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(0, 0))["result_code"].AsInt(), 0);
  ASSERT_EQ(Post(Command::SaveDummyCareerMatch, Report(2, 1))["result_code"].AsInt(), 0);
  const auto saved = LogIn()->mLeftMatches;
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(std::tuple(saved[0].user_score, saved[0].opponent_score, saved[0].given_up), std::tuple(2, 1, 0));
  EXPECT_TRUE(LogIn()->mLeftMatches.empty());
}

// A league's last match, closed on its saved win: the log-in that settles it tells what settling brought, the win's
// drop, the prize for taking part and the league's and the area's awards, each item once with its total, and the
// club holds exactly that much more of each.
TEST_F(MatchServerTest, TheLogInTellsEachItemThatSettlingALeagueBroughtOnceWithItsTotal) {
  harness::LoadSampleTables();
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  for (int match = 0; match < 2; ++match) {
    if (match > 0) key = server.Control("match-transaction career 2 1 25 3");
    ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(2, 0)), StatusCode::SUCCESS);
    ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(2, 0)), StatusCode::SUCCESS);
    ASSERT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::SUCCESS);
  }
  key = server.Control("match-transaction career 2 1 25 3");
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(1, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(2, 1)), StatusCode::SUCCESS);
  const auto holding = [this](int item_id) { return std::stoi(server.Control(platform::Format("item {0}", item_id))); };
  const int money = holding(1), coins = holding(2), coaches = holding(21);

  const auto told = LogIn()->mLeftMatches;
  ASSERT_EQ(told.size(), 1u);
  std::map<int, int> brought;
  for (const AwardItem& award : told[0].brought) {
    ASSERT_EQ(award.target_type, 2) << "only items";
    EXPECT_TRUE(brought.emplace(award.target_value, award.cnt).second) << "item " << award.target_value << " twice";
  }
  EXPECT_GE(brought[1], 100 + 500) << "the prize for taking part and the league's money award";
  EXPECT_GE(brought[21], 2) << "the league's coaches";
  EXPECT_EQ(std::tuple(holding(1) - money, holding(2) - coins, holding(21) - coaches),
            std::tuple(brought[1], brought[2], brought[21]));
}

// A half time or a result that maintenance refused before the provisional save, in the league or against a boss, on
// the game's path or the server's, is void with its match points back; the next start gives nothing up, and no record
// nor achievement counts it, whatever score it was left with. A give-up that maintenance refused stays the defeat
// that the club chose, and pays nothing back.
TEST_F(MatchServerTest, AResultThatMaintenanceRefusedIsVoidWithItsMatchPointsButAGiveUpStaysADefeat) {
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  const auto losses = [this] {
    return Post(Command::GetLeagueStats, R"({"league_id":2})")["user_career_league_result"]["lose"].AsInt();
  };
  const auto points = [this] {
    const Json user = User();
    return user["match_point"].AsInt() + user["match_point_over_flow"].AsInt();
  };
  // "Play 3 matches today".
  const auto matches_today = [this] {
    const Json reply = Post(Command::GetUserAchievements);
    for (const Json& status : reply["achievement_statuses"].items())
      if (status["achievement_id"].AsInt() == 102) return status["value"].AsInt();
    return -1;
  };
  const std::string lineup = "," + MainDeckLineUp();
  const struct {
    const char* mode;
    Command start;
    Command refused;
    const char* more;
    bool given_up;
  } cases[] = {
      {"career", Command::StartCareerMatch, Command::SaveDummyCareerMatch, "", false},
      {"career", Command::StartCareerMatch, Command::SaveDummyCareerMatchServer, "", false},
      {"raid", Command::StartCareerRaidMatch, Command::SaveDummyRaidMatch, "", false},
      {"raid", Command::StartCareerRaidMatch, Command::SaveDummyRaidMatchServer, "", false},
      {"career", Command::StartCareerMatch, Command::SaveCareerMatch,
       R"(,"surrender_flag":1,"surrender_user_score":0,"surrender_opponent_score":1)", true},
      // After a half time that the server played: a defeat whatever the score it played.
      {"career", Command::StartCareerMatchServer, Command::SaveCareerMatch,
       R"(,"surrender_flag":1,"surrender_user_score":0,"surrender_opponent_score":1)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(platform::EnumLabel(c.refused));
    key = server.Control(platform::Format("match-transaction {0} 2 1 25 3", c.mode));
    const int lost_before = losses();
    const int before = points();
    const int played_before = matches_today();
    const Json started = Post(c.start, Report(0, 0, c.start == Command::StartCareerMatchServer ? lineup : ""));
    ASSERT_EQ(started["result_code"].AsInt(), 0) << started.Dump();
    ASSERT_EQ(points(), before - 3);
    server.Control(platform::Format("maintenance-for {0}", platform::EnumLabel(c.refused)));
    EXPECT_EQ(StatusOf(c.refused, Report(2, 0, c.more)), StatusCode::MAINTENANCE);
    DialogManager::GetInstance()->AllClose();  // The maintenance notice.
    ASSERT_TRUE(LogIn()->mIsSuccess);
    EXPECT_EQ(points(), c.given_up ? before - 3 : before);
    EXPECT_EQ(losses(), lost_before + (c.given_up ? 1 : 0));
    EXPECT_EQ(StatusOf(c.refused, Report(2, 0, c.more)), StatusCode::TRANSACTION_ALREADY_COMMITTED);
    EXPECT_EQ(server.Control("match-outcome " + key), c.given_up ? "given-up" : "void");
    if (!c.given_up) EXPECT_EQ(matches_today(), played_before);
  }
}

// Spent points come back one per recovery period as the clock is moved, to the second, however long the test takes;
// points set for a journey stay set once the clock moves on.
TEST_F(MatchServerTest, SpentMatchPointsComeBackAsTheClockMovesAndSetPointsHold) {
  harness::LoadSampleTables();
  const int period = GameConstantDataManager::Get("RECOVERY_TIME_MATCH_POINT")->intValue;
  ASSERT_GT(period, 10);
  const auto points = [this] {
    const Json user = User();
    return std::pair(user["match_point"].AsInt(), user["seconds_to_recover_match_point"].AsInt());
  };
  const int full = points().first;
  ASSERT_EQ(points().second, 0) << "a seasoned club starts full";
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::SUCCESS);
  EXPECT_EQ(points(), std::pair(full - 3, 3 * period));
  server.Control(platform::Format("clock +{0}", period - 1));
  EXPECT_EQ(points(), std::pair(full - 3, 2 * period + 1));
  server.Control("clock +1");
  EXPECT_EQ(points(), std::pair(full - 2, 2 * period));

  server.Control(platform::Format("user match_point {0}", full));
  server.Control("clock +10");
  EXPECT_EQ(points(), std::pair(full, 0));
  server.Control(platform::Format("user match_point {0}", full - 1));
  server.Control("clock +10");
  EXPECT_EQ(points(), std::pair(full - 1, period - 10));
}

// The sample experience ticket raises match experience by half for its hour.
TEST_F(MatchServerTest, ARunningExperienceTicketRaisesWhatTheMatchGives) {
  harness::LoadSampleTables();
  ASSERT_TRUE(Call<Network::MessageUseExpTicket>(TakeResult, 14, std::nullopt, std::nullopt)->mIsSuccess);
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(1, 0))["result_code"].AsInt(), 0);
  const auto& [first, footballer] = *login->mOwnedFootballers.begin();
  const Json saved =
      Post(Command::SaveDummyCareerMatch,
           Report(1, 0, platform::Format(R"(,"experiences":[{{"user_footballer_id":{0},"experience":30}}])", first)));
  ASSERT_EQ(saved["user_footballers"].size(), 1u) << saved.Dump();
  EXPECT_EQ(saved["user_footballers"].At(0)["experience"].AsInt(), footballer->experience + 45);
}

// The game reports each footballer's experience, which the server holds to what the match can give: the league's
// win gives 30, and its high grade 33. A footballer reported twice grows once.
TEST_F(MatchServerTest, AReportGrowsEachFootballerOnceAndByNoMoreThanTheMatchGives) {
  ASSERT_EQ(Post(Command::StartCareerMatch, Report(1, 0))["result_code"].AsInt(), 0);
  auto footballers = login->mOwnedFootballers.begin();
  const auto& [first, one] = *footballers++;
  const auto& [second, other] = *footballers;
  const Json saved = Post(Command::SaveDummyCareerMatch,
                          Report(1, 0,
                                 platform::Format(R"(,"experiences":[{{"user_footballer_id":{0},"experience":)"
                                                  R"(900000}},{{"user_footballer_id":{0},"experience":900000}},)"
                                                  R"({{"user_footballer_id":{1},"experience":10}}])",
                                                  first, second)));
  ASSERT_EQ(saved["user_footballers"].size(), 2u) << saved.Dump();
  EXPECT_EQ(saved["user_footballers"].At(0)["experience"].AsInt(), one->experience + 33);
  EXPECT_EQ(saved["user_footballers"].At(1)["experience"].AsInt(), other->experience + 10);
}

TEST_F(MatchServerTest, ARefusedStartLeavesTheMatchToBeStartedAgainAndASurrenderNeedsNoSave) {
  server.Control("user match_point 0");
  server.Control("user match_point_over_flow 0");
  EXPECT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::NOT_ENOUGH_MATCH_POINT);
  server.Control("user match_point 10");
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::SUCCESS);
  const Json surrender = Post(Command::SaveCareerMatch,
                              Keyed(R"(,"surrender_flag":1,"surrender_user_score":3,"surrender_opponent_score":4)"));
  EXPECT_EQ(surrender["result_code"].AsInt(), 0) << surrender.Dump();
}

// A lost match that is saved and not yet committed is played again for one rematch ticket: the game reads the new
// key, the old one is closed without counting, and the replay runs its own start, save and commit.
TEST_F(MatchServerTest, ARematchSpendsATicketAndReplaysTheSavedMatchUnderANewKey) {
  const auto Tickets = [this] {
    int count = 0;
    const Json reply = Post(Command::GetUserItemStacks, R"({"category":3})");
    for (const Json& stack : reply["items"].items()) count += stack["cnt"].AsInt();
    return count;
  };
  const auto Standing = [this] {
    return Post(Command::GetLeagueStats, R"({"league_id":2})")["user_career_league_result"];
  };
  ASSERT_EQ(Post(Command::SaveEntryLeague, R"({"league_id":2})")["result_code"].AsInt(), 0);
  const Json standing = Standing();
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::SUCCESS);
  const auto early = Call<Network::MessageUseRematchCareerMatch>(TakeResult, key, 2);
  EXPECT_EQ(early->mStatusCode, StatusCode::INVALID_TRANSACTION_STATE);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(0, 2)), StatusCode::SUCCESS);

  // The club sells its tickets, and a rematch without one is refused.
  const std::string sale =
      platform::Format(R"([{{"sell_target_type":1,"sell_target_value":13,"sell_target_cnt":{0}}}])", Tickets());
  ASSERT_EQ(Post(Command::SellItem, Json::Object({{"sell_items", sale}}).Dump())["result_code"].AsInt(), 0);
  ASSERT_EQ(Tickets(), 0);
  EXPECT_EQ(Call<Network::MessageUseRematchCareerMatch>(TakeResult, key, 2)->mStatusCode,
            StatusCode::NOT_ENOUGH_REVENGE_TICKET);
  server.Control("grant 2 13 1");
  EXPECT_EQ(Call<Network::MessageUseRematchCareerMatch>(TakeResult, key, 3)->mStatusCode,
            StatusCode::TRANSACTION_NOT_FOUND);
  const auto rematch = Call<Network::MessageUseRematchCareerMatch>(TakeResult, key, 2);
  ASSERT_TRUE(rematch->mIsSuccess) << platform::EnumName(rematch->mStatusCode);
  EXPECT_NE(rematch->mTransactionKey, key);
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(server.Control("match-outcome " + key), "replaced");

  key = rematch->mTransactionKey;
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, Report(0, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, Report(2, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveCareerMatch, Keyed()), StatusCode::SUCCESS);
  // The league counts the replay alone.
  EXPECT_EQ(Standing()["win"].AsInt(), standing["win"].AsInt() + 1);
  EXPECT_EQ(Standing()["lose"].AsInt(), standing["lose"].AsInt());
}

// The server computes a career match: the start sends the first half, the save both, and the client maps them.
TEST_F(MatchServerTest, TheServerPlaysACareerMatchHalfByHalf) {
  const auto main =
      std::ranges::find_if(login->mTeamDataList, [](const auto& deck) { return deck->main_deck_flag == 1; });
  ASSERT_NE(main, login->mTeamDataList.end());
  const TeamData& deck = **main;
  MatchRequestData lineup;
  lineup.m_FormationID = deck.formation_id;
  lineup.m_GoalKeeperID = static_cast<int>(deck.goalKeeper);
  for (int slot = 0; slot < 10; ++slot) lineup.m_FieldPlayerID[slot] = static_cast<int>(deck.fieldPlayers[slot]);
  lineup.m_RoleCaptain = 0;

  const auto start = Call<Network::MessageStartCareerMatchServer>(TakeResult, key, 1, std::nullopt,
                                                                  Network::MatchStatistics{}, std::nullopt, lineup);
  ASSERT_TRUE(start->mIsSuccess) << static_cast<int>(start->mStatusCode);
  ASSERT_TRUE(start->m_GameResultData);
  EXPECT_EQ(start->m_GameResultData->firsthalf_results.size(), 5u);
  EXPECT_FALSE(start->m_GameResultData->is_victory);

  const auto save = Call<Network::MessageSaveDummyCareerMatchServer>(
      TakeResult, key, 1, 1, 25, Network::MatchStatistics{}, std::nullopt, std::nullopt, lineup);
  ASSERT_TRUE(save->mIsSuccess) << static_cast<int>(save->mStatusCode);
  ASSERT_TRUE(save->m_GameResultData);
  EXPECT_EQ(save->m_GameResultData->secondhalf_results.size(), 5u);
  EXPECT_EQ(platform::ToJson(save->m_GameResultData->firsthalf_results),
            platform::ToJson(start->m_GameResultData->firsthalf_results));
  EXPECT_EQ(Post(Command::SaveCareerMatch, Keyed())["result_code"].AsInt(), 0);
}

// Each of the three replies is lost once: the game sends the request again, and the server answers the resend from
// memory, so the club pays once, the footballer grows once and the league moves on by one match.
TEST_F(MatchServerTest, ALostReplyAtTheStartTheSaveOrTheCommitChargesOnceAndRewardsOnce) {
  SaveDataManager::Data()->region_id = 1;
  SetTable<RegionDataManager>("id,retry_count\n1,2");
  SetTable<GameConstantDataManager>("name,value\nAPI_MANUAL_RETRY_MAX,3");
  Post(Command::SaveEntryLeague, R"({"league_id":2})");
  const auto Standing = [this] {
    return Post(Command::GetLeagueStats, R"({"league_id":2})")["user_career_league_result"];
  };
  const Json standing = Standing();
  const Json before = User();
  const auto& [id, footballer] = *login->mOwnedFootballers.begin();
  Network::MatchStatistics report;
  report.userScore = 2;
  report.opponentScore = 1;

  server.Control("lose-reply start_career_match");
  const auto start =
      Call<Network::MessageStartCareerMatch>(TakeResult, key, 1, std::nullopt, report, std::nullopt, std::nullopt);
  ASSERT_TRUE(start->mIsSuccess) << platform::EnumName(start->mStatusCode);
  EXPECT_EQ(server.Control("count start_career_match"), "2");
  const Json after_start = User();
  EXPECT_EQ(after_start["match_point"].AsInt() + after_start["match_point_over_flow"].AsInt(),
            before["match_point"].AsInt() + before["match_point_over_flow"].AsInt() - 3);

  server.Control("lose-reply save_dummy_career_match");
  const auto save = Call<Network::MessageSaveDummyCareerMatch>(
      TakeResult, key, 1, 1, 25, report,
      std::vector<Experience>{{.user_footballer_id = static_cast<int>(id), .experience = 40}}, std::nullopt,
      std::nullopt);
  ASSERT_TRUE(save->mIsSuccess) << platform::EnumName(save->mStatusCode);
  EXPECT_EQ(server.Control("count save_dummy_career_match"), "2");
  ASSERT_EQ(save->mUserFootballers.size(), 1u);

  server.Control("lose-reply save_career_match");
  const auto commit = Call<Network::MessageSaveCareerMatch>(TakeResult, key, 1, 0, 0, 0);
  ASSERT_TRUE(commit->mIsSuccess) << platform::EnumName(commit->mStatusCode);
  EXPECT_EQ(server.Control("count save_career_match"), "2");
  const Json stats = Standing();
  EXPECT_EQ(stats["play_now_league"].AsInt(), standing["play_now_league"].AsInt() + 1);
  EXPECT_EQ(stats["win"].AsInt(), standing["win"].AsInt() + 1);

  // The footballer's stored growth is the one the save reported, not two gains.
  const auto again = LogIn();
  ASSERT_TRUE(again->mOwnedFootballers.contains(id));
  EXPECT_EQ(again->mOwnedFootballers.at(id)->experience, save->mUserFootballers[0]->experience);
  EXPECT_GT(save->mUserFootballers[0]->experience, footballer->experience);
}

}  // namespace
