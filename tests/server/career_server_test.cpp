#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "api/command.h"
#include "platform/base/format.h"
#include "tests/support/server_test.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

// The sample: area 1 holds the one-match cup, league 1; area 2 opens when area 1 has its first star, and holds
// league 2, league 3 once 2 has earned a star, and league 4 once 3 has. The club's career starts as a new club's.
class CareerServerTest : public ServerTest {
 protected:
  CareerServerTest() {
    LogInToSeasonedClub();
    server.Control("career-new");
  }

  static std::string League(int id) { return platform::Format(R"({{"league_id":{0}}})", id); }
  Json Stats() { return Post(Command::GetCareerStats); }
  Json Enter(int league) { return Post(Command::SaveEntryLeague, League(league)); }
  Json Opponent(int league) { return Post(Command::GetCareerMatchOpponent, League(league)); }
  // A prepared match, played with this score without a match.
  Json Play(int league, int scored, int conceded) {
    Opponent(league);
    return Json::Parse(server.Control(platform::Format("career-commit {0} {1}", scored, conceded))).value();
  }
  // Wins the cup, which opens the next area and its first league.
  void WinTheCup() {
    Enter(1);
    Play(1, 1, 0);
  }
  static std::vector<int> Ids(const Json& list, const char* key) {
    std::vector<int> ids;
    for (const Json& row : list.items()) ids.push_back(row[key].AsInt());
    return ids;
  }
};

TEST_F(CareerServerTest, ANewClubSeesTheFirstAreaAndLeagueAndEntersIt) {
  const Json stats = Stats();
  EXPECT_EQ(Ids(stats["open_normal_areas"], "career_area_id"), std::vector<int>{1});
  EXPECT_EQ(stats["open_normal_areas"].At(0)["total_entry_league_num"].AsInt(), 0);
  EXPECT_TRUE(stats["current_normal_area_id"].IsNull());
  EXPECT_TRUE(stats["challenge_raid"].IsNull());
  EXPECT_TRUE(stats.Has("formation_ids"));
  EXPECT_EQ(Ids(Post(Command::GetAreaStats, R"({"area_id":1})")["leagues"], "career_league_id"), std::vector<int>{1});
  EXPECT_EQ(StatusOf(Command::GetAreaStats, R"({"area_id":2})"), StatusCode::CAREER_AREA_NOT_OPEN);
  EXPECT_EQ(StatusOf(Command::SaveEntryLeague, League(2)), StatusCode::CAREER_LEAGUE_NOT_OPEN);

  // A league not entered can still be looked at.
  const Json preview = Post(Command::GetLeagueStats, League(1));
  // The cup is a final of two clubs.
  EXPECT_EQ(preview["league_rankings"].size(), 2u);
  EXPECT_FALSE(preview["next_match_user"].IsNull());

  const Json entry = Enter(1);
  EXPECT_FALSE(entry["user_badges"].IsNull());
  EXPECT_EQ(entry["user_career_league_result"]["play_now_league"].AsInt(), 0);
  EXPECT_EQ(entry["league_rankings"].At(0)["opponent_type"].AsInt(), 2);
  EXPECT_EQ(Stats()["current_normal_area_id"].AsInt(), 1);
  EXPECT_EQ(Post(Command::GetAreaStats, R"({"area_id":1})")["current_league_id"].AsInt(), 1);
  EXPECT_EQ(Post(Command::GetAreaStats, R"({"area_id":1})")["leagues"].At(0)["entry_league_num"].AsInt(), 1);
}

TEST_F(CareerServerTest, WinningALeagueEarnsItsStarsAndOpensWhatFollows) {
  Enter(1);
  const Json opponent = Opponent(1);
  ASSERT_EQ(StatusOf(Command::GetCareerMatchOpponent, League(1)), StatusCode::SUCCESS);
  EXPECT_FALSE(opponent["transaction_key"].AsString().empty());
  EXPECT_TRUE(opponent["user_footballers"].IsNull());
  EXPECT_EQ(opponent["other_user"]["user_id"].AsInt(), 1);
  // One match ends the cup: first place, three points and no defeat bring all three stars, and the cup's stars are
  // its area's, each with its prize.
  const Json cup = Json::Parse(server.Control("career-commit 3 0")).value();
  EXPECT_TRUE(cup["user_career_league_result"].IsNull());
  EXPECT_TRUE(cup["next_match_user"].IsNull());
  EXPECT_EQ(cup["league_rankings"].At(0)["ranking"].AsInt(), 1);
  EXPECT_EQ(cup["result_league_awards"].size(), 3u);
  ASSERT_EQ(cup["result_area_awards"].size(), 3u);
  EXPECT_GT(cup["result_area_awards"].At(0)["result_bonus_item"].size(), 0u);
  const Json first_area = Post(Command::GetAreaStats, R"({"area_id":1})");
  EXPECT_EQ(Ids(first_area["leagues"], "career_league_id"), std::vector<int>{1});
  EXPECT_EQ(first_area["leagues"].At(0)["league_evaluations"].AsString(), "111");
  EXPECT_EQ(Ids(Stats()["open_normal_areas"], "career_area_id"), (std::vector<int>{1, 2}));
  EXPECT_EQ(Ids(Post(Command::GetAreaStats, R"({"area_id":2})")["leagues"], "career_league_id"), std::vector<int>{2});

  // A league of three matches, whose win opens the next league of its area.
  Enter(2);
  const Json first = Play(2, 3, 0);
  EXPECT_EQ(first["user_career_league_result"]["play_now_league"].AsInt(), 1);
  EXPECT_EQ(first["user_career_league_result"]["win"].AsInt(), 1);
  Play(2, 2, 0);
  const Json last = Play(2, 4, 1);
  EXPECT_TRUE(last["user_career_league_result"].IsNull());
  EXPECT_TRUE(last["next_match_user"].IsNull());
  EXPECT_EQ(last["league_rankings"].At(0)["ranking"].AsInt(), 1);
  EXPECT_EQ(last["league_rankings"].At(0)["win"].AsInt(), 3);
  EXPECT_EQ(last["result_league_awards"].size(), 3u);
  const Json area = Post(Command::GetAreaStats, R"({"area_id":2})");
  EXPECT_TRUE(area["current_league_id"].IsNull());
  EXPECT_EQ(Ids(area["leagues"], "career_league_id"), (std::vector<int>{2, 3}));
  EXPECT_EQ(area["leagues"].At(0)["league_evaluations"].AsString(), "111");
  EXPECT_EQ(area["leagues"].At(1)["entry_league_num"].AsInt(), 0);
  // The area's stars need all of its leagues.
  EXPECT_EQ(Ids(Stats()["open_normal_areas"], "career_area_id"), (std::vector<int>{1, 2}));
}

// The guided first match is the cup's one match. Lost or won, the stars are the result's own: a defeat brings none,
// and the area's result still comes, with no star and no prize, to lead the road on to the home screen; a win brings
// the cup's and the area's stars, and opens the next area.
TEST_F(CareerServerTest, TheGuidedFirstLeagueEarnsOnlyWhatItsResultsEarn) {
  for (const auto [scored, conceded] : {std::pair{0, 1}, std::pair{3, 0}}) {
    SCOPED_TRACE(platform::Format("{0}-{1}", scored, conceded));
    const bool won = scored > conceded;
    server.Control("user v260_tutorial_status 10070");
    Enter(1);
    const Json result = Play(1, scored, conceded);
    EXPECT_TRUE(result["user_career_league_result"].IsNull());
    EXPECT_EQ(result["result_league_awards"].size(), won ? 3u : 0u);
    ASSERT_EQ(result["result_area_awards"].size(), won ? 3u : 1u);
    EXPECT_EQ(result["result_area_awards"].At(0)["evaluation_type"].AsInt(), won ? 1 : 0);
    EXPECT_EQ(result["result_area_awards"].At(0)["result_bonus_item"].size() > 0, won);
    EXPECT_EQ(server.Control("user v260_tutorial_status"), "10080");
    const Json stats = Stats();
    const std::vector<int> open_areas = won ? std::vector<int>{1, 2} : std::vector<int>{1};
    EXPECT_EQ(Ids(stats["open_normal_areas"], "career_area_id"), open_areas);
    EXPECT_EQ(stats["open_normal_areas"].At(0)["area_evaluations"].AsString(), won ? "111" : "000");
  }
}

// The guided first match cut off by a closed window before its result is not settled at the next start: it is void
// with its match points back, the lesson stays where it was, and the match is played again, which ends the lesson.
// One closed on its saved result counts as played, as any other, and so does every match once the lesson has ended:
// a match left in its first half then is a defeat, and never played again for nothing.
TEST_F(CareerServerTest, TheGuidedFirstMatchLeftBeforeItsResultIsPlayedAgain) {
  server.Control("user v260_tutorial_status 10070");
  Enter(1);
  const auto points = [this] {
    return Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"]["match_point"].AsInt();
  };
  const auto report = [](const std::string& key, int league, int scored, int conceded) {
    return platform::Format(R"({{"transaction_key":"{0}","league_id":{1},"user_score":{2},"opponent_score":{3}}})", key,
                            league, scored, conceded);
  };
  const int before = points();
  const std::string key = Opponent(1)["transaction_key"].AsString();
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, report(key, 1, 1, 0)), StatusCode::SUCCESS);
  ASSERT_LT(points(), before);

  ASSERT_TRUE(LogIn()->mLeftMatches.empty());
  EXPECT_EQ(server.Control("match-outcome " + key), "void");
  EXPECT_EQ(server.Control("user v260_tutorial_status"), "10070");
  EXPECT_EQ(points(), before);
  EXPECT_EQ(Play(1, 2, 0)["result_league_awards"].size(), 3u);
  EXPECT_EQ(server.Control("user v260_tutorial_status"), "10080");

  Enter(2);
  const std::string next = Opponent(2)["transaction_key"].AsString();
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, report(next, 2, 0, 1)), StatusCode::SUCCESS);
  EXPECT_EQ(LogIn()->mLeftMatches.size(), 1u);
  EXPECT_EQ(server.Control("match-outcome " + next), "given-up") << "a match after the lesson";

  server.Control("career-new");
  server.Control("user v260_tutorial_status 10070");
  Enter(1);
  const std::string saved = Opponent(1)["transaction_key"].AsString();
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, report(saved, 1, 0, 0)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, report(saved, 1, 0, 2)), StatusCode::SUCCESS);
  EXPECT_EQ(LogIn()->mLeftMatches.size(), 1u);
  EXPECT_EQ(server.Control("match-outcome " + saved), "played") << "a guided match closed on its saved result";
  EXPECT_EQ(server.Control("user v260_tutorial_status"), "10080");
}

// A league played again reports every mission that its result met, so that the result shows the stars of this play;
// a star's prize comes only the first time.
TEST_F(CareerServerTest, ALeaguePlayedAgainReportsTheStarsItMetWithoutTheirPrizesAgain) {
  Enter(1);
  ASSERT_EQ(Play(1, 3, 0)["result_league_awards"].size(), 3u);
  Enter(1);
  const Json again = Play(1, 3, 0);
  ASSERT_EQ(again["result_league_awards"].size(), 3u) << again.Dump();
  for (const Json& award : again["result_league_awards"].items()) EXPECT_EQ(award["result_bonus_item"].size(), 0u);
  EXPECT_TRUE(again["result_area_awards"].IsNull());
  EXPECT_EQ(Post(Command::GetAreaStats, R"({"area_id":1})")["leagues"].At(0)["league_evaluations"].AsString(), "111");
}

// The match's own road: the opponent's key is started, reported and committed.
TEST_F(CareerServerTest, ACommittedMatchMovesTheLeagueOn) {
  WinTheCup();
  Enter(2);
  const std::string key = Opponent(2)["transaction_key"].AsString();
  const std::string report =
      platform::Format(R"({{"transaction_key":"{0}","league_id":2,"user_score":2,"opponent_score":1}})", key);
  ASSERT_EQ(StatusOf(Command::StartCareerMatch, report), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyCareerMatch, report), StatusCode::SUCCESS);
  const Json committed =
      Post(Command::SaveCareerMatch, platform::Format(R"({{"transaction_key":"{0}","league_id":2}})", key));
  ASSERT_EQ(committed["result_code"].AsInt(), 0) << committed.Dump();
  EXPECT_EQ(committed["user_career_league_result"]["win"].AsInt(), 1);
  EXPECT_EQ(committed["league_rankings"].At(0)["goal_diff"].AsInt(), 1);
  EXPECT_EQ(Post(Command::GetLeagueStats, League(2))["user_career_league_result"]["play_now_league"].AsInt(), 1);
}

TEST_F(CareerServerTest, ALostLeagueEarnsNothingAndARetiredOneIsGone) {
  WinTheCup();
  Enter(2);
  Play(2, 0, 2);
  Play(2, 0, 1);
  const Json last = Play(2, 1, 1);
  EXPECT_GT(last["league_rankings"].At(0)["ranking"].AsInt(), 1);
  EXPECT_TRUE(last["result_league_awards"].IsNull());
  EXPECT_EQ(Post(Command::GetAreaStats, R"({"area_id":2})")["leagues"].size(), 1u);

  Enter(2);
  EXPECT_EQ(StatusOf(Command::RetireLeague, League(1)), StatusCode::CAREER_LEAGUE_NOT_ENTRY);
  Post(Command::RetireLeague, League(2));
  EXPECT_TRUE(Stats()["current_normal_area_id"].IsNull());
  EXPECT_EQ(StatusOf(Command::GetCareerMatchOpponent, League(2)), StatusCode::CAREER_LEAGUE_NOT_ENTRY);
  EXPECT_EQ(StatusOf(Command::RetireLeague, League(2)), StatusCode::CAREER_LEAGUE_NOT_ENTRY);
}

// The prize for taking part comes once the league has been played to its end, lost or won: a league entered and
// retired from again and again paid it at each entry.
TEST_F(CareerServerTest, TakingPartPaysAtTheLeaguesEndAndNotForAnEntryRetired) {
  WinTheCup();
  const auto money = [&] { return std::stoi(server.Control("user game_point")); };
  const int before = money();
  for (int time = 0; time < 3; ++time) {
    Enter(2);
    Post(Command::RetireLeague, League(2));
  }
  EXPECT_EQ(money(), before);
  Enter(2);
  Play(2, 0, 2);
  Play(2, 0, 1);
  EXPECT_EQ(money(), before);
  EXPECT_TRUE(Play(2, 1, 1)["result_league_awards"].IsNull());
  EXPECT_EQ(money(), before + 100) << "the Coastal League's prize for taking part";
}

// A league opens once the league before it has earned any star, as the career list lists it: finished second with
// its points' star, the Coastal League opens the Valley Shield, so that the area's missions, which ask a star of every
// league of the area, name leagues the player can see and play.
TEST_F(CareerServerTest, ALeagueThatEarnedAnyStarOpensTheNextLeagueOfItsArea) {
  // The other clubs' matches are drawn, so the league is played again until it ends below first place.
  Json last;
  for (int attempt = 0; attempt < 8; ++attempt) {
    server.Control("career-new");
    WinTheCup();
    Enter(2);
    Play(2, 0, 1);
    Play(2, 1, 0);
    last = Play(2, 1, 0);
    if (last["league_rankings"].At(0)["ranking"].AsInt() > 1) break;
  }
  ASSERT_GT(last["league_rankings"].At(0)["ranking"].AsInt(), 1);
  const Json area = Post(Command::GetAreaStats, R"({"area_id":2})");
  ASSERT_EQ(Ids(area["leagues"], "career_league_id"), (std::vector<int>{2, 3}));
  EXPECT_EQ(area["leagues"].At(0)["league_evaluations"].AsString(), "010");
  EXPECT_EQ(area["leagues"].At(1)["entry_league_num"].AsInt(), 0);
  EXPECT_EQ(StatusOf(Command::SaveEntryLeague, League(3)), StatusCode::SUCCESS);
  // A league with no star opens nothing.
  EXPECT_EQ(StatusOf(Command::SaveEntryLeague, League(4)), StatusCode::CAREER_LEAGUE_NOT_OPEN);
}

TEST_F(CareerServerTest, AUnionMembersMatchesEarnAUnionPointForEachMatchPointAndOthersEarnNone) {
  server.Control("user guild_point 0");
  WinTheCup();
  EXPECT_EQ(server.Control("user guild_point"), "0") << "outside a union";
  server.Control("union-wish newest");
  server.Control("union-invite brightcombe");
  ASSERT_EQ(server.Control("as newest AcceptGuildScoutProposals guild_id=1"), "0");
  Enter(2);
  Play(2, 0, 1);
  EXPECT_EQ(server.Control("user guild_point"), "3") << "a lost match of a league that costs 3 match points";
  Play(2, 2, 0);
  EXPECT_EQ(server.Control("user guild_point"), "6");
}

TEST_F(CareerServerTest, ARaidBossArrivesIsFoughtAndIsLogged) {
  WinTheCup();
  Enter(2);
  // Of two words the last holds.
  server.Control("career-raid none");
  server.Control("career-raid next");
  const Json match = Play(2, 2, 0);
  ASSERT_FALSE(match["appear_raid"].IsNull()) << match.Dump();
  const int raid = match["appear_raid"]["career_raid_id"].AsInt();
  EXPECT_EQ(Stats()["challenge_raid"]["career_raid_id"].AsInt(), raid);

  const std::string raid_key = platform::Format(R"({{"career_raid_id":{0}}})", raid);
  const Json boss = Post(Command::GetCareerRaidMatchOpponent, raid_key);
  EXPECT_GT(boss["club_power"].AsInt(), 0);
  EXPECT_FALSE(boss["user_team"].IsNull());
  // The club's record against all bosses: the six past ones' 11 wins, 5 defeats and 4 draws, and this win.
  const Json before = Post(Command::GetBadge)["common"]["user"];
  EXPECT_EQ((std::vector<int>{before["total_raid_win"].AsInt(), before["total_raid_lose"].AsInt(),
                              before["total_raid_draw"].AsInt()}),
            (std::vector<int>{11, 5, 4}));
  const Json result = Json::Parse(server.Control("career-commit 2 1")).value();
  EXPECT_EQ(result["current_normal_area_id"].AsInt(), 2);
  const Json after = Post(Command::GetBadge)["common"]["user"];
  EXPECT_EQ((std::vector<int>{after["total_raid_win"].AsInt(), after["total_raid_lose"].AsInt(),
                              after["total_raid_draw"].AsInt()}),
            (std::vector<int>{12, 5, 4}));
  EXPECT_TRUE(Stats()["challenge_raid"].IsNull());
  // The seasoned club met six bosses before; the newest comes first, one row for each boss.
  const Json log = Post(Command::GetUserCareerRaidResults, R"({"limit":5,"offset":0})");
  EXPECT_EQ(log["total_count"].AsInt(), 7);
  ASSERT_EQ(log["user_career_raid_results"].size(), 5u);
  EXPECT_EQ(log["user_career_raid_results"].At(0)["career_raid_id"].AsInt(), raid);
  EXPECT_EQ(log["user_career_raid_results"].At(0)["win"].AsInt(), 1);
  EXPECT_EQ(Post(Command::GetUserCareerRaidResults, R"({"limit":5,"offset":5})")["user_career_raid_results"].size(),
            2u);
  EXPECT_EQ(Post(Command::GetUserCareerRaidResults, R"({"career_league_id":1})")["total_count"].AsInt(), 0);
  EXPECT_EQ(StatusOf(Command::GetCareerRaidMatchOpponent, raid_key), StatusCode::CAREER_RAID_EXPIRED);
}

// A lost raid match is played again for a rematch ticket while the boss waits, and not once his stay is over.
TEST_F(CareerServerTest, ALostRaidMatchIsReplayedForARematchTicketWhileTheBossWaits) {
  WinTheCup();
  Enter(2);
  server.Control("career-raid next");
  const int raid = Play(2, 2, 0)["appear_raid"]["career_raid_id"].AsInt();
  const std::string key = Post(Command::GetCareerRaidMatchOpponent,
                               platform::Format(R"({{"career_raid_id":{0}}})", raid))["transaction_key"]
                              .AsString();
  const auto Keyed = [&](const std::string& match_key, int raid_id, const std::string& more = "") {
    return platform::Format(R"({{"transaction_key":"{0}","career_raid_id":{1}{2}}})", match_key, raid_id, more);
  };
  const std::string score = R"(,"user_score":0,"opponent_score":2)";
  ASSERT_EQ(StatusOf(Command::StartCareerRaidMatch, Keyed(key, raid, score)), StatusCode::SUCCESS);
  ASSERT_EQ(StatusOf(Command::SaveDummyRaidMatch, Keyed(key, raid, score)), StatusCode::SUCCESS);
  EXPECT_EQ(StatusOf(Command::UseRematchRaidMatch, Keyed(key, raid + 1)), StatusCode::CAREER_RAID_EXPIRED);

  const Json rematch = Post(Command::UseRematchRaidMatch, Keyed(key, raid));
  ASSERT_EQ(rematch["result_code"].AsInt(), 0) << rematch.Dump();
  const std::string replay = rematch["transaction_key"].AsString();
  EXPECT_NE(replay, key);
  EXPECT_EQ(StatusOf(Command::SaveCareerRaidMatch, Keyed(key, raid)), StatusCode::TRANSACTION_ALREADY_COMMITTED);
  EXPECT_EQ(Stats()["challenge_raid"]["career_raid_id"].AsInt(), raid);
  ASSERT_EQ(StatusOf(Command::StartCareerRaidMatch, Keyed(replay, raid, score)), StatusCode::SUCCESS);
  // The boss's stay ends before the replay is saved: no second rematch.
  ASSERT_EQ(StatusOf(Command::SaveDummyRaidMatch, Keyed(replay, raid, score)), StatusCode::SUCCESS);
  server.Control("clock +3h");
  EXPECT_EQ(StatusOf(Command::UseRematchRaidMatch, Keyed(replay, raid)), StatusCode::CAREER_RAID_STAY_TIME_OVER);
}

TEST_F(CareerServerTest, ABossWhoseStayIsOverLeaves) {
  WinTheCup();
  Enter(2);
  server.Control("career-raid next");
  const int raid = Play(2, 2, 0)["appear_raid"]["career_raid_id"].AsInt();
  server.Control("clock +3h");
  const std::string raid_key = platform::Format(R"({{"career_raid_id":{0}}})", raid);
  EXPECT_EQ(StatusOf(Command::GetCareerRaidMatchOpponent, raid_key), StatusCode::CAREER_RAID_STAY_TIME_OVER);
  EXPECT_TRUE(Stats()["challenge_raid"].IsNull());
  // A second visit of the same boss keeps his one row.
  EXPECT_EQ(Post(Command::GetUserCareerRaidResults, R"({"limit":20})")["total_count"].AsInt(), 7);
  server.Control("career-raid next");
  Play(2, 2, 0);
  server.Control("clock +3h");
  EXPECT_TRUE(Stats()["challenge_raid"].IsNull());
  EXPECT_EQ(Post(Command::GetUserCareerRaidResults, R"({"limit":20})")["total_count"].AsInt(), 7);
}

// Every win brings one of its league's prizes, most often its club money, which the career's club money campaign
// doubles while it runs (from two days before the server's first day to the fifth) and no longer once it has ended. The
// Coastal League's prize in money is 1,000, and for taking part 100.
TEST_F(CareerServerTest, EveryWinBringsAPrizeAndTheCampaignDoublesItsClubMoney) {
  WinTheCup();
  for (const auto& [when, rate] : {std::pair{"while the campaign runs", 2}, std::pair{"after its end", 1}}) {
    SCOPED_TRACE(when);
    if (rate == 1) server.Control("clock +6d");
    int money = 0;
    for (int league = 0; league < 3; ++league) {
      server.Control("user match_point 30");
      Enter(2);
      for (int match = 0; match < 3; ++match) {
        const int before = std::stoi(server.Control("user game_point"));
        const Json drop = Play(2, 2, 0)["result_drop_items"];
        ASSERT_FALSE(drop.IsNull()) << "a win without a prize";
        if (drop["target_type"].AsInt() != 2 || drop["target_value"].AsInt() != 1) continue;
        ++money;
        EXPECT_EQ(drop["cnt"].AsInt(), 1000 * rate);
        // The league's last match also brings its prize for taking part.
        EXPECT_EQ(std::stoi(server.Control("user game_point")), before + 1000 * rate + (match == 2 ? 100 : 0));
      }
    }
    EXPECT_GT(money, 0);
  }
}

// Each match counts once towards the goals that count matches, whichever of its two requests reports it and whoever
// plays it; a match given up counts for none. The seasoned club has three today already.
TEST_F(CareerServerTest, AMatchCountsOnceTowardsTheMatchGoals) {
  constexpr int kFiftyMatches = 12, kThreeMatchesToday = 102;
  const auto counted = [this] {
    return std::pair(AchievementValue(kFiftyMatches), AchievementValue(kThreeMatchesToday));
  };
  const std::string lineup = "," + MainDeckLineUp();
  // The next step of the matches' goals, and a new day for the daily one.
  ASSERT_EQ(StatusOf(Command::ReceiveAchievementAward, R"({"achievement_id":11})"), StatusCode::SUCCESS);
  server.Control("clock +1d");
  WinTheCup();
  Enter(2);
  const struct {
    const char* what;
    Command start, report;
    bool reported;
    const char* more;
    int counts;
  } cases[] = {
      {"played in the game", Command::StartCareerMatch, Command::SaveDummyCareerMatch, true, "", 1},
      {"played on the server", Command::StartCareerMatchServer, Command::SaveDummyCareerMatchServer, true, "", 1},
      {"given up at half time", Command::StartCareerMatch, Command::SaveDummyCareerMatch, false,
       R"(,"surrender_flag":1,"surrender_user_score":0,"surrender_opponent_score":1)", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.Control("user match_point 30");
    const std::string key = Opponent(2)["transaction_key"].AsString();
    const std::string keyed = platform::Format(R"({{"transaction_key":"{0}","league_id":2,"user_score":1,)"
                                               R"("opponent_score":0{1}}})",
                                               key, c.start == Command::StartCareerMatchServer ? lineup : "");
    const auto before = counted();
    ASSERT_EQ(StatusOf(c.start, keyed), StatusCode::SUCCESS);
    if (c.reported) ASSERT_EQ(StatusOf(c.report, keyed), StatusCode::SUCCESS);
    ASSERT_EQ(StatusOf(Command::SaveCareerMatch, keyed.substr(0, keyed.size() - 1) + c.more + "}"),
              StatusCode::SUCCESS);
    const auto after = counted();
    EXPECT_EQ(after.first, before.first + c.counts);
    EXPECT_EQ(after.second, before.second + c.counts);
  }
}

}  // namespace
