/*
 * Runs a seasoned club's achievements through the server's commands, from progress to claimed
 * award. The tests read state with StateOf and claim either through Claim, which keeps just the
 * status code, or through Post when the reply's award matters. In these checks status 1 is still
 * in progress, 2 can be claimed and 3 has been claimed. Claims and control commands change the
 * club that later lines read, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "api/command.h"
#include "tests/support/server_test.h"

namespace {

using Network::Command;
using Network::StatusCode;
using platform::Json;

class AchievementsServerTest : public ServerTest {
 protected:
  AchievementsServerTest() { LogInToSeasonedClub(); }

  // The state and progress of one achievement, from the list that the dialog reads.
  std::pair<int, int> StateOf(int id) {
    const Json reply = Post(Command::GetUserAchievements);
    // An id missing from both lists comes back as {0, -1}, so a status of 0 can mean that the
    // achievement is not listed at all.
    int status = 0, value = -1;
    // The achievements come as a list of lists, while their progress is in a separate flat list
    // keyed by achievement_id.
    for (const Json& list : reply["get_achievements"].items())
      for (const Json& entry : list.items())
        if (entry["id"].AsInt() == id) status = entry["achievement_status"].AsInt();
    for (const Json& entry : reply["achievement_statuses"].items())
      if (entry["achievement_id"].AsInt() == id) value = entry["value"].AsInt();
    return {status, value};
  }
  StatusCode Claim(int id) {
    return StatusOf(Command::ReceiveAchievementAward, R"({"achievement_id":)" + std::to_string(id) + "}");
  }
};

constexpr int kTenMatches = 11, kFiftyMatches = 12, kLogInToday = 101, kThreeMatchesToday = 102, kDailyTraining = 103;

TEST_F(AchievementsServerTest, TheDaysLogInIsClaimedOnce) {
  EXPECT_EQ(StateOf(kLogInToday), std::pair(2, 1));
  // Read before the claim, so that the award shows as a difference of 1000 whatever the club
  // already holds.
  const int money = Post(Command::GetBadge)["common"]["user"]["game_point"].AsInt();
  const Json reply = Post(Command::ReceiveAchievementAward, R"({"achievement_id":101})");
  ASSERT_EQ(reply["award_results"].size(), 1u) << reply.Dump();
  EXPECT_EQ(reply["award_results"].At(0)["get_result"].AsInt(), 8);  // Added to the club's money.
  EXPECT_EQ(reply["common"]["user"]["game_point"].AsInt(), money + 1000);
  EXPECT_TRUE(reply["user_footballers"].IsArray());
  EXPECT_EQ(StateOf(kLogInToday).first, 3);
  EXPECT_EQ(Claim(kLogInToday), StatusCode::ALREADY_RECEIVED);
  EXPECT_EQ(Claim(kDailyTraining), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  // An id that matches no achievement is refused with the same code as a goal not yet reached.
  EXPECT_EQ(Claim(9999), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
}

// The seasoned club has played 40 matches.
TEST_F(AchievementsServerTest, MatchesCountTowardsTheNextStepBeforeItOpens) {
  EXPECT_EQ(StateOf(kTenMatches).first, 2);
  EXPECT_EQ(StateOf(kFiftyMatches).first, 0);  // Not shown yet.
  EXPECT_EQ(Claim(kFiftyMatches), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  EXPECT_EQ(Claim(kTenMatches), StatusCode::SUCCESS);
  // Claiming the ten-match step opens this one with all 40 matches already counted, not from zero.
  EXPECT_EQ(StateOf(kFiftyMatches), std::pair(1, 40));
  EXPECT_EQ(Claim(kFiftyMatches), StatusCode::REQUIREMENTS_NOT_ACHIEVED);
  EXPECT_EQ(server.Control("achievement 12 50"), "2");
  EXPECT_EQ(StateOf(kFiftyMatches), std::pair(2, 50));
}

TEST_F(AchievementsServerTest, ADailyGoalStartsAgainTheNextDayAndTheBadgeCountsWhatWaits) {
  EXPECT_EQ(StateOf(kThreeMatchesToday), std::pair(2, 3));
  const int waiting = Post(Command::GetBadge)["user_badges"]["achievement_cnt"].AsInt();
  EXPECT_GE(waiting, 2);
  server.Control("clock +1d");
  EXPECT_EQ(StateOf(kThreeMatchesToday), std::pair(1, 0));
}

// A footballer that an award gives and that the club has already waits in the present box, where the club is asked
// whether he joins the one it has, rather than joining beside him unasked.
TEST_F(AchievementsServerTest, AFootballerTheClubHasWaitsInThePresentBoxForItsQuestion) {
  constexpr int kAwardedFootballer = 110;  // What "Play 10 matches" gives.
  server.Control("sign newest " + std::to_string(kAwardedFootballer));
  // Taken after the signing, so an equal answer later shows that the claim itself added no
  // footballer.
  const std::string owned = server.Control("footballers");
  const Json reply = Post(Command::ReceiveAchievementAward, R"({"achievement_id":11})");
  ASSERT_EQ(reply["award_results"].size(), 1u) << reply.Dump();
  EXPECT_EQ(reply["award_results"].At(0)["get_result"].AsInt(), 4) << "the present box, as a copy";
  EXPECT_EQ(server.Control("footballers"), owned);
  const Json box = Post(Command::GetUserBoxItems, R"({"filter_type": 3, "limit": 100})");
  int waiting = 0;
  // Each match adds 1, so a present delivered twice would give 2 and fail.
  for (const Json& present : box["items"].items()) waiting += present["target_value"].AsInt() == kAwardedFootballer;
  EXPECT_EQ(waiting, 1) << box.Dump();
}

}  // namespace
