#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "api/command.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class ArenaServerTest : public ServerTest {
 protected:
  ArenaServerTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  Json Info() { return Post(Command::GetArenaInfo); }
  Json Draw(int type = 1, int schedule = 0) {
    return Post(Command::GetArenaMatchOpponents, "{\"league_type\": " + std::to_string(type) +
                                                     ", \"arena_ranking_schedules_id\": " + std::to_string(schedule) +
                                                     "}");
  }
  // Draws a league list, chooses its first computer club and plays it with that score; answers the save's reply.
  Json PlayLeague(int user_score, int opponent_score, int type = 1, int schedule = 0) {
    const Json drawn = Draw(type, schedule);
    int computer = 0;
    for (const Json& entry : drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items())
      if (entry["opponent_type"].AsInt() == 2) computer = entry["opponent_id"].AsInt();
    const std::string choice = "{\"league_type\": " + std::to_string(type) +
                               ", \"arena_ranking_schedules_id\": " + std::to_string(schedule) +
                               ", \"opponent_type\": 2, \"opponent_id\": " + std::to_string(computer) + "}";
    EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent, choice), StatusCode::SUCCESS);
    return Play(type, user_score, opponent_score);
  }
  // Draws a league list and chooses its first club; answers that club's entry.
  Json ChooseFirstDrawn() {
    const Json drawn = Draw();
    const Json entry = drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items().front();
    EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent,
                       R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": )" +
                           entry["opponent_type"].Dump() + R"(, "opponent_id": )" + entry["opponent_id"].Dump() + "}"),
              StatusCode::SUCCESS);
    return entry;
  }
  Json Play(int type, int user_score, int opponent_score) {
    const Json started =
        Post(Command::StartArenaLeagueMatch, "{\"league_type\": " + std::to_string(type) + ", \"deck_num\": 101}");
    return Post(Command::SaveArenaLeagueMatch, "{\"transaction_key\": " + started["transaction_key"].Dump() +
                                                   ", \"user_score\": " + std::to_string(user_score) +
                                                   ", \"opponent_score\": " + std::to_string(opponent_score) + "}");
  }
};

// The first entry makes the arena deck and fills the tickets; every key is there, null where there is nothing.
TEST_F(ArenaServerTest, TheFirstEntryGivesAnArenaDeckFullTicketsAndEveryKey) {
  const Json info = Info();
  for (const char* key : {"last_ranking_awards",
                          "last_entry_award_ranking_id",
                          "last_entry_awards",
                          "current_ranking_id",
                          "next_ranking_id",
                          "after_next_ranking_id",
                          "next_ranking_entry_period_flag",
                          "arena_gacha_schedule_id",
                          "class",
                          "current_rank",
                          "league_point",
                          "can_entry_ranking",
                          "can_entry_promotion",
                          "arena_ticket",
                          "today_match_result",
                          "current_class_match_result",
                          "current_ranking_today_match_results",
                          "current_ranking_match_result",
                          "cached_opponent_data",
                          "scout_badge_count"})
    EXPECT_NE(info.Find(key), nullptr) << key;
  EXPECT_EQ(info["class"].AsInt(), 1);
  EXPECT_EQ(info["arena_ticket"].AsInt(), 5);
  EXPECT_GT(info["current_ranking_id"].AsInt(), 0);
  EXPECT_EQ(info["next_ranking_entry_period_flag"].AsInt(), 1);
  EXPECT_TRUE(info["current_ranking_today_match_results"].IsNull());  // Class 1 plays no ranking.
  bool arena_deck = false;
  const Json team = Post(Command::GetUserTeam);
  for (const Json& deck : team["user_teams"].items())
    arena_deck |= deck["deck_num"].AsInt() == 101 && deck["spare_deck_flag1"].AsInt() == 1;
  EXPECT_TRUE(arena_deck);
}

// A draw costs the class's tickets once, lists five with a record each, and a computer club's opponent is null.
TEST_F(ArenaServerTest, ADrawCostsTheClassTicketsAndListsFiveWithTheirRecords) {
  Info();
  const Json drawn = Draw();
  EXPECT_EQ(drawn["arena_ticket"].AsInt(), 4);
  const Json& list = drawn["cached_opponent_data"]["arena_opponent_list"];
  EXPECT_EQ(list["cost"].AsInt(), 1);
  ASSERT_EQ(list["arena_opponents"].items().size(), 5u);
  for (const Json& entry : list["arena_opponents"].items()) {
    EXPECT_FALSE(entry["match_result"].IsNull());
    ASSERT_NE(entry.Find("opponent"), nullptr);
    EXPECT_EQ(entry["opponent"].IsNull(), entry["opponent_type"].AsInt() == 2);
  }
  EXPECT_EQ(Info()["arena_ticket"].AsInt(), 4);
  EXPECT_EQ(StatusOf(Command::DeleteArenaMatchOpponents), StatusCode::SUCCESS);
  EXPECT_TRUE(Info()["cached_opponent_data"].IsNull() || Info()["cached_opponent_data"].size() == 0);

  server.Control("arena-tickets 0");
  EXPECT_NE(StatusOf(Command::GetArenaMatchOpponents, R"({"league_type": 1, "arena_ranking_schedules_id": 0})"),
            StatusCode::SUCCESS);
  EXPECT_EQ(Info()["arena_ticket"].AsInt(), 0);
}

// The choice is checked against the list that the server keeps.
TEST_F(ArenaServerTest, AChoiceOutsideTheKeptListIsRefusedByItsCode) {
  Info();
  EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent,
                     R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": 2, "opponent_id": 1})"),
            StatusCode::ARENA_OPPONENT_CACHE_NOT_FOUND);
  const Json drawn = Draw();
  const Json& first = drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items()[0];
  const std::string id = first["opponent_id"].Dump(), type = first["opponent_type"].Dump();
  const std::string wrong_type = first["opponent_type"].AsInt() == 1 ? "2" : "1";
  const struct {
    std::string body;
    StatusCode status;
  } cases[] = {
      {R"({"league_type": 4, "arena_ranking_schedules_id": 0, "opponent_type": )" + type + R"(, "opponent_id": )" + id +
           "}",
       StatusCode::ARENA_LEAGUE_TYPE_NOT_MATCH},
      {R"({"league_type": 1, "arena_ranking_schedules_id": 2, "opponent_type": )" + type + R"(, "opponent_id": )" + id +
           "}",
       StatusCode::ARENA_RANKING_SCHEDULE_ID_NOT_MATCH},
      {R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": )" + type + R"(, "opponent_id": 99999})",
       StatusCode::ARENA_OPPONENT_NOT_FOUND},
      {R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": )" + wrong_type +
           R"(, "opponent_id": )" + id + "}",
       StatusCode::ARENA_OPPONENT_TYPE_NOT_MATCH},
  };
  for (const auto& [body, status] : cases) EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent, body), status) << body;
}

// Another club and a computer club that share an id are each chosen by their own type: the sample rivals' ids and the
// computer clubs' overlap, so some draws hold both.
TEST_F(ArenaServerTest, EveryDrawnClubIsChosenByItsTypeAndIdEvenWhenAnotherSharesTheId) {
  Info();
  bool shared = false;
  for (int draw = 0; draw < 10; ++draw) {
    server.Control("arena-tickets 5");
    const Json drawn = Draw();
    const auto& entries = drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items();
    for (const Json& entry : entries) {
      for (const Json& other : entries)
        shared |= other["opponent_id"] == entry["opponent_id"] && other["opponent_type"] != entry["opponent_type"];
      EXPECT_EQ(
          StatusOf(Command::SelectArenaMatchOpponent,
                   R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": )" +
                       entry["opponent_type"].Dump() + R"(, "opponent_id": )" + entry["opponent_id"].Dump() + "}"),
          StatusCode::SUCCESS)
          << entry.Dump();
    }
  }
  EXPECT_TRUE(shared);
}

// A drawn club comes as the caller sees it: one already asked to be a friend says so, and the result screen offers no
// second request.
TEST_F(ArenaServerTest, ADrawnClubCarriesTheCallersFriendship) {
  Info();
  std::set<int> asked;
  int seen = 0;
  for (int draw = 0; draw < 10; ++draw) {
    server.Control("arena-tickets 5");
    const Json drawn = Draw();
    for (const Json& entry : drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items()) {
      if (entry["opponent_type"].AsInt() != 1) continue;
      const Json& other = entry["opponent"]["other_user"];
      const int id = other["user_id"].AsInt();
      if (asked.contains(id)) {
        EXPECT_EQ(other["friendship"].AsInt(), 1);
        ++seen;
      } else if (other["friendship"].AsInt() == 0) {
        ASSERT_EQ(StatusOf(Command::ProposeFriendships, R"({"user_id": )" + std::to_string(id) + "}"),
                  StatusCode::SUCCESS);
        asked.insert(id);
      }
    }
  }
  EXPECT_GT(seen, 0);
}

// Points by the class's rules, a win streak, a history entry, and the cache cleared; the promotion opens at the
// class's need and a won promotion moves the club up with no points.
TEST_F(ArenaServerTest, LeaguePointsOpenThePromotionAndAWonPromotionMovesTheClubUp) {
  Info();
  Json saved = PlayLeague(2, 0);
  EXPECT_EQ(saved["get_point"].AsInt(), 10);
  EXPECT_EQ(saved["league_point"].AsInt(), 10);
  EXPECT_EQ(saved["streak_count"].AsInt(), 1);
  EXPECT_EQ(saved["result_awards"].items().size(), 1u);  // Today's entry award, the first of three.
  saved = PlayLeague(1, 1);
  EXPECT_EQ(saved["get_point"].AsInt(), 4);
  EXPECT_EQ(saved["streak_count"].AsInt(), 0);
  Json info = Info();
  EXPECT_EQ(info["league_point"].AsInt(), 14);
  EXPECT_EQ(info["today_match_result"]["win"].AsInt(), 1);
  EXPECT_EQ(info["today_match_result"]["draw"].AsInt(), 1);
  EXPECT_EQ(info["can_entry_promotion"].AsInt(), 0);
  EXPECT_TRUE(info["cached_opponent_data"].size() == 0 || info["cached_opponent_data"].IsNull());
  EXPECT_EQ(Post(Command::StartArenaLeagueMatch, R"({"league_type": 2, "deck_num": 101})").Find("transaction_key"),
            nullptr);

  server.Control("arena-points 30");
  EXPECT_EQ(Info()["can_entry_promotion"].AsInt(), 1);
  Play(2, 0, 1);  // A lost promotion changes nothing.
  EXPECT_EQ(Info()["class"].AsInt(), 1);
  Play(2, 3, 0);
  info = Info();
  EXPECT_EQ(info["class"].AsInt(), 2);
  EXPECT_EQ(info["league_point"].AsInt(), 0);

  const Json histories = Post(Command::GetArenaMatchResultHistories);
  EXPECT_EQ(histories["match_histories"].items().size(), 4u);
  EXPECT_EQ(histories["total_match_result"]["win"].AsInt(), 2);
  EXPECT_EQ(histories["practice_histories"].items().size(), 0u);
}

// A list is paid once and played once: a second kick-off against the chosen club replaces the first, whose result
// then counts for nothing, and a promotion opened once moves the club up once however often it is kicked off.
TEST_F(ArenaServerTest, ASecondKickOffReplacesTheFirstSoThatAMatchCountsOnce) {
  const auto kick_off = [&](int type) {
    return Post(Command::StartArenaLeagueMatch,
                "{\"league_type\": " + std::to_string(type) + ", \"deck_num\": 101}")["transaction_key"]
        .Dump();
  };
  const auto save = [&](const std::string& key) {
    return StatusOf(Command::SaveArenaLeagueMatch,
                    "{\"transaction_key\": " + key + R"(, "user_score": 2, "opponent_score": 0})");
  };
  Info();
  ChooseFirstDrawn();
  const std::string first = kick_off(1);
  const std::string second = kick_off(1);
  EXPECT_EQ(save(second), StatusCode::SUCCESS);
  EXPECT_EQ(save(first), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(Info()["league_point"].AsInt(), 10);

  server.Control("arena-points 30");
  const std::string promotion = kick_off(2);
  const std::string again = kick_off(2);
  EXPECT_EQ(save(promotion), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(save(again), StatusCode::SUCCESS);
  EXPECT_EQ(Info()["class"].AsInt(), 2);
}

// A ranking class plays the open period: its record, today's marks and a rank; the period's end brings awards that
// are granted once, when the club has seen them.
TEST_F(ArenaServerTest, ARankingMatchCountsInThePeriodAndItsAwardsAreGrantedOnceWhenSeen) {
  server.Control("arena-class 5");
  const int open = Info()["current_ranking_id"].AsInt();
  ASSERT_EQ(Info()["can_entry_ranking"].AsInt(), 1);
  PlayLeague(2, 1, 3, open);
  const Json info = Info();
  EXPECT_GE(info["current_rank"].AsInt(), 1);
  EXPECT_EQ(info["current_ranking_today_match_results"].items().size(), 1u);
  EXPECT_EQ(info["current_ranking_match_result"]["goal_diff"].AsInt(), 1);
  const Json ranking = Post(Command::GetArenaRanking);
  EXPECT_EQ(ranking["current_ranking"]["rank"].AsInt(), info["current_rank"].AsInt());
  // The club stands among the clubs around it.
  bool listed = false;
  for (const Json& row : ranking["current_ranking"]["rival"].items())
    listed |= row["rank"].AsInt() == info["current_rank"].AsInt() && row["point"].AsInt() == 3;
  EXPECT_TRUE(listed);

  server.Control("arena-ranking-end 2");
  const Json awards = Info()["last_ranking_awards"];
  ASSERT_FALSE(awards.IsNull());
  EXPECT_EQ(awards["rank"].AsInt(), 2);
  EXPECT_EQ(awards["award_items"].items().size(), 3u);
  const std::string read = R"({"already_read_type": 1, "target_id": )" + awards["id"].Dump() + "}";
  EXPECT_EQ(Post(Command::SaveArenaInfoAlreadyRead, read)["get_items"].items().size(), 3u);
  EXPECT_TRUE(Info()["last_ranking_awards"].IsNull());
  EXPECT_EQ(Post(Command::SaveArenaInfoAlreadyRead, read).Find("get_items"), nullptr);
}

// The other clubs play the days of a period that have begun, the same matches however often they are asked for, and a
// journey's control adds more; an ended period holds its whole.
TEST_F(ArenaServerTest, TheRivalsPlayTheirRankingMatchesDayByDay) {
  server.Control("arena-class 5");
  Info();
  const auto matches = [](const Json& ranking) {
    int played = 0, clubs = 0;
    for (const Json& row : ranking["top"].items()) {
      played += row["win"].AsInt() + row["draw"].AsInt() + row["lose"].AsInt();
      ++clubs;
    }
    return std::pair(played, clubs);
  };
  const Json first = Post(Command::GetArenaRanking);
  const auto [played, clubs] = matches(first["current_ranking"]);
  EXPECT_GT(clubs, 5);
  EXPECT_EQ(matches(Post(Command::GetArenaRanking)["current_ranking"]).first, played);
  EXPECT_GT(matches(first["before_ranking"]).second, 5);
  server.Control("arena-rivals-play 2");
  EXPECT_GT(matches(Post(Command::GetArenaRanking)["current_ranking"]).first, played);
  // A rival that played has its record, which the opponent lists show.
  EXPECT_GT(Post(Command::GetArenaRanking)["total_league_ranking"]["top"].items().size(), 5u);
}

// The rivals' matches of the days caught up at once bear moments of their own: one each, on the days they fell in,
// none ahead of the clock, and each club's follow one another in the order it played them.
TEST_F(ArenaServerTest, CaughtUpRivalMatchesBearMomentsOfTheirOwn) {
  server.Control("arena-class 5");
  Post(Command::GetArenaRanking);
  const platform::DateTime now = platform::DateTime::Parse(server.Control("clock +0m"));
  const int me = std::stoi(server.Control("club newest user_id"));
  server.Stop();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((home.Path() + "server/state.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* rows = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT user_id, record FROM arena_histories ORDER BY id", -1, &rows, nullptr),
            SQLITE_OK);
  std::map<int, std::vector<platform::DateTime>> played;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const int club = sqlite3_column_int(rows, 0);
    const auto record = Json::Parse(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)));
    ASSERT_TRUE(record);
    if (club != me) played[club].push_back(platform::DateTime::Parse((*record)["match_time"].AsString()));
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);

  ASSERT_GE(played.size(), 3u);
  std::set<platform::DateTime> moments;
  size_t matches = 0;
  for (const auto& [club, times] : played) {
    for (size_t i = 0; i < times.size(); ++i) {
      EXPECT_LE(times[i], now) << club << " " << times[i].ToString();
      if (i > 0) EXPECT_LT(times[i - 1], times[i]) << club << " " << times[i].ToString();
    }
    moments.insert(times.begin(), times.end());
    matches += times.size();
  }
  EXPECT_GE(moments.size() + 2, matches);
  EXPECT_LT(*moments.begin(), now.AddDays(-5));
}

// In the next period's entry period a ranking class's league or practice match enters it once, with its entry award,
// which is granted when seen; a chosen opponent given up is a defeat in the record.
TEST_F(ArenaServerTest, AMatchInTheEntryPeriodEarnsTheEntryAwardAndAGiveUpIsRecorded) {
  server.Control("arena-class 5");
  const Json before = Info();
  ASSERT_EQ(before["next_ranking_entry_period_flag"].AsInt(), 1);
  EXPECT_TRUE(before["last_entry_awards"].IsNull());
  PlayLeague(1, 1);
  const Json info = Info();
  const int next = info["next_ranking_id"].AsInt();
  EXPECT_EQ(info["last_entry_award_ranking_id"].AsInt(), next);
  ASSERT_FALSE(info["last_entry_awards"].IsNull());
  EXPECT_EQ(info["last_entry_awards"]["id"].AsInt(), next);
  const std::string read = R"({"already_read_type": 2, "target_id": )" + std::to_string(next) + "}";
  EXPECT_EQ(Post(Command::SaveArenaInfoAlreadyRead, read)["get_items"].items().size(), 1u);
  PlayLeague(0, 1);
  EXPECT_TRUE(Info()["last_entry_awards"].IsNull());

  const Json entry = ChooseFirstDrawn();
  Post(Command::RetireArenaMatch);
  const Json histories = Post(Command::GetArenaMatchResultHistories);
  ASSERT_EQ(histories["match_histories"].items().size(), 3u);
  const Json& given_up = histories["match_histories"].items().front();
  EXPECT_EQ(given_up["opponent_id"].AsInt(), entry["opponent_id"].AsInt());
  EXPECT_EQ(given_up["user_score"].AsInt(), 0);
  EXPECT_EQ(given_up["opponent_score"].AsInt(), 1);
  EXPECT_EQ(histories["total_match_result"]["lose"].AsInt(), 2);
  // Today's entry award counts the two matches played, not the one given up.
  const Json today = Info()["today_match_result"];
  EXPECT_EQ(today["win"].AsInt() + today["draw"].AsInt() + today["lose"].AsInt(), 2);
}

// A match left after its kick-off is given up at the next log-in, one loss for its ticket, by a goal more than its
// first half gave; one whose result maintenance refused is void instead, and its opponent, still chosen, is played for
// the same ticket.
TEST_F(ArenaServerTest, AMatchLeftAfterItsKickOffIsLostButOneWhoseResultMaintenanceRefusedIsPlayedAgain) {
  const auto kick_off = [&](std::string_view first_half = "") {
    return Post(Command::StartArenaLeagueMatch,
                R"({"league_type": 1, "deck_num": 101)" + std::string(first_half) + "}")["transaction_key"]
        .Dump();
  };
  const auto save = [&](const std::string& key) {
    return StatusOf(Command::SaveArenaLeagueMatch,
                    "{\"transaction_key\": " + key + R"(, "user_score": 2, "opponent_score": 0})");
  };
  ChooseFirstDrawn();
  const std::string refused = kick_off();
  server.Control("maintenance-for save_arena_match");
  EXPECT_EQ(save(refused), StatusCode::MAINTENANCE);
  LogIn();
  EXPECT_EQ(server.Control("arena-counted"), "tickets 4 matches 0 records 0");
  EXPECT_FALSE(Info()["cached_opponent_data"]["selected_arena_opponent"].IsNull()) << "the opponent is still chosen";
  EXPECT_EQ(save(refused), StatusCode::TRANSACTION_ALREADY_COMMITTED) << "the refused match is void";
  EXPECT_EQ(server.Control("match-outcome " + Json::Parse(refused)->AsString()), "void");
  EXPECT_EQ(save(kick_off()), StatusCode::SUCCESS);
  EXPECT_EQ(server.Control("arena-counted"), "tickets 4 matches 1 records 1");

  ChooseFirstDrawn();
  kick_off(R"(, "user_score": 3, "opponent_score": 0)");
  const auto login = LogIn();
  ASSERT_EQ(login->mLeftMatches.size(), 1u) << "the log-in tells of the match";
  EXPECT_EQ(std::tuple(login->mLeftMatches[0].left_user_score, login->mLeftMatches[0].left_opponent_score,
                       login->mLeftMatches[0].user_score, login->mLeftMatches[0].opponent_score),
            std::tuple(std::optional(3), std::optional(0), 3, 4));
  EXPECT_EQ(login->mLeftMatches[0].arena_ticket_cost, 1) << "and of the ticket that its opponents cost";
  EXPECT_EQ(server.Control("arena-counted"), "tickets 3 matches 2 records 2");
  const Json histories = Post(Command::GetArenaMatchResultHistories);
  const Json& given_up = histories["match_histories"].items().front();
  EXPECT_EQ(std::tuple(given_up["user_score"].AsInt(), given_up["opponent_score"].AsInt()), std::tuple(3, 4));
  const Json& total = histories["total_match_result"];
  EXPECT_EQ(total["win"].AsInt(), 1);
  EXPECT_EQ(total["lose"].AsInt(), 1);
  EXPECT_TRUE(Info()["cached_opponent_data"]["selected_arena_opponent"].IsNull());
}

// A give-up's forfeit report rates nobody: refused by maintenance, it is still the loss that the club chose, given up
// at the next log-in for its ticket, and never played again.
TEST_F(ArenaServerTest, AGiveUpThatMaintenanceRefusedIsStillTheLossItWas) {
  const Json drawn = Draw();
  const Json& entry = drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items().front();
  ASSERT_EQ(StatusOf(Command::SelectArenaMatchOpponent,
                     R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": )" +
                         entry["opponent_type"].Dump() + R"(, "opponent_id": )" + entry["opponent_id"].Dump() + "}"),
            StatusCode::SUCCESS);
  const std::string key =
      Post(Command::StartArenaLeagueMatch, R"({"league_type": 1, "deck_num": 101})")["transaction_key"].Dump();
  server.Control("maintenance-for save_arena_match");
  EXPECT_EQ(StatusOf(Command::SaveArenaLeagueMatch,
                     "{\"transaction_key\": " + key +
                         R"(, "user_score": 0, "opponent_score": 0, "user_rating_footballers": []})"),
            StatusCode::MAINTENANCE);
  LogIn();
  EXPECT_EQ(server.Control("arena-counted"), "tickets 4 matches 1 records 1");
  EXPECT_EQ(Post(Command::GetArenaMatchResultHistories)["total_match_result"]["lose"].AsInt(), 1);
  EXPECT_TRUE(Info()["cached_opponent_data"]["selected_arena_opponent"].IsNull()) << "the opponent is not played again";
  EXPECT_EQ(server.Control("match-outcome " + Json::Parse(key)->AsString()), "given-up");
}

// A drawn club that has changed its arena deck since the draw is refused once, with the list as it plays now; then the
// choice goes through.
TEST_F(ArenaServerTest, AClubThatChangedItsTeamIsOfferedAsItPlaysNow) {
  const Json drawn = Draw();
  const Json* club = nullptr;
  for (const Json& entry : drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items())
    if (entry["opponent_type"].AsInt() == 1) club = &entry;
  ASSERT_NE(club, nullptr);
  server.Control("arena-opponents-change");
  const std::string choice =
      R"({"league_type": 1, "arena_ranking_schedules_id": 0, "opponent_type": 1, "opponent_id": )" +
      (*club)["opponent_id"].Dump() + "}";
  EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent, choice), StatusCode::ARENA_UPDATED_USER_TEAM_SHADOW);
  // The refusal carried the new eleven, which the next entry lists.
  const Json cached = Info()["cached_opponent_data"];
  for (const Json& entry : cached["arena_opponent_list"]["arena_opponents"].items())
    if (entry["opponent_id"].AsInt() == (*club)["opponent_id"].AsInt())
      EXPECT_NE(entry["opponent"]["user_team"].Dump(), (*club)["opponent"]["user_team"].Dump());
  EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent, choice), StatusCode::SUCCESS);
}

// Practice is free, keeps its own history and gives no points.
TEST_F(ArenaServerTest, PracticeIsFreeAndCountsNoPoints) {
  Info();
  const Json drawn =
      Post(Command::GetArenaPracticeMatchOpponents,
           R"({"arena_ranking_schedules_id": 0, "max_rarity": 0, "max_total_rarity": 0, "max_total_weight": 0})");
  EXPECT_EQ(drawn["cached_opponent_data"]["league_type"].AsInt(), 4);
  int computer = 0;
  for (const Json& entry : drawn["cached_opponent_data"]["arena_opponent_list"]["arena_opponents"].items())
    if (entry["opponent_type"].AsInt() == 2) computer = entry["opponent_id"].AsInt();
  EXPECT_EQ(StatusOf(Command::SelectArenaMatchOpponent,
                     R"({"league_type": 4, "arena_ranking_schedules_id": 0, "opponent_type": 2, "opponent_id": )" +
                         std::to_string(computer) + "}"),
            StatusCode::SUCCESS);
  EXPECT_EQ(Play(4, 1, 0)["get_point"].AsInt(), 0);
  const Json info = Info();
  EXPECT_EQ(info["arena_ticket"].AsInt(), 5);
  EXPECT_EQ(info["league_point"].AsInt(), 0);
  EXPECT_EQ(Post(Command::GetArenaMatchResultHistories)["practice_histories"].items().size(), 1u);
}

// The lottery spends its tickets once for each draw, and names a replaced or an ended schedule by its code.
TEST_F(ArenaServerTest, TheLotterySpendsItsTicketsAndNamesAReplacedOrEndedSchedule) {
  const int schedule = Info()["arena_gacha_schedule_id"].AsInt();
  ASSERT_GT(schedule, 0);
  server.Control("grant 2 95 12");
  const int held = Info()["scout_badge_count"].AsInt();  // One ticket a draw.
  ASSERT_GE(held, 12);
  const std::string asked = "{\"arena_gacha_schedule_id\": " + std::to_string(schedule);
  const Json lottery = Post(Command::GetArenaGachaInfo, asked + "}");
  EXPECT_EQ(lottery["arena_gacha_results"].items().size(), 10u);
  EXPECT_EQ(lottery["ticket_hold_count"].AsInt(), held);
  const Json once = Post(Command::PlayArenaGacha, asked + R"(, "is_more_than_once": 0})");
  EXPECT_EQ(once["gacha_results"].items().size(), 1u);
  EXPECT_EQ(once["ticket_hold_count"].AsInt(), held - 1);
  const Json many = Post(Command::PlayArenaGacha, asked + R"(, "is_more_than_once": 1})");
  EXPECT_EQ(many["gacha_results"].items().size(), 10u);
  EXPECT_EQ(many["ticket_hold_count"].AsInt(), held - 11);

  server.Control("arena-gacha-next");
  EXPECT_EQ(StatusOf(Command::PlayArenaGacha, asked + R"(, "is_more_than_once": 0})"),
            StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  EXPECT_EQ(StatusOf(Command::GetArenaGachaInfo, asked + "}"), StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  const int next = Info()["arena_gacha_schedule_id"].AsInt();
  EXPECT_NE(next, schedule);
  server.Control("arena-gacha-expire");
  EXPECT_EQ(StatusOf(Command::PlayArenaGacha,
                     "{\"arena_gacha_schedule_id\": " + std::to_string(next) + R"(, "is_more_than_once": 0})"),
            StatusCode::ARENA_GACHA_EXPIRED);
  // Neither refused draw took a ticket.
  EXPECT_EQ(Post(Command::GetArenaGachaInfo, asked + "}").Find("ticket_hold_count")->AsInt(), held - 11);
}

}  // namespace
