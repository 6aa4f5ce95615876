/*
 * Feeds career messages hand-written JSON replies and checks three things: whether the message
 * reports success, what the reply leaves in GameStateManager, and what the request body carried.
 * Each test queues its reply before the Call that is to receive it. Several replies turn on the
 * difference between a key that is null, which is accepted, and a key that is absent, which fails
 * the message.
 */
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_badges.h"
#include "modes/career/career_messages.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"

namespace Network {
namespace {

class CareerMessagesTest : public GameTest {
 protected:
  PreparedReplies replies;
};

TEST_F(CareerMessagesTest, TheCareerStatusKeepsTheFormationsUnlessItListsThem) {
  // Seeded with a list that is not empty, so that a null formation_ids which cleared it would
  // show.
  GameStateManager::mFomationData.mValue(std::vector<int>{1, 2});
  const char* status = R"({"current_normal_area_id":1,"current_event_area_id":null,"open_normal_areas":null,
                          "open_event_areas":[],"challenge_raid":null,"formation_ids":null})";
  replies.Add(status);
  ASSERT_TRUE(Call<MessageGetCareerStats>(TakeResult)->mIsSuccess);
  EXPECT_EQ(GameStateManager::mFomationData.mValue(), (std::vector<int>{1, 2}));
  // The new ids share none with the seeded 1 and 2, so the exact match below proves replacement: a
  // merge would leave 1, 2, 3, 7.
  replies.Add(R"({"current_normal_area_id":null,"current_event_area_id":null,"open_normal_areas":null,
                  "open_event_areas":null,"challenge_raid":null,"formation_ids":[3,7]})");
  ASSERT_TRUE(Call<MessageGetCareerStats>(TakeResult)->mIsSuccess);
  EXPECT_EQ(GameStateManager::mFomationData.mValue(), (std::vector<int>{3, 7}));
  // Without the key the whole reply fails.
  replies.Add(R"({"current_normal_area_id":null,"current_event_area_id":null,"open_normal_areas":null,
                  "open_event_areas":null,"challenge_raid":null})");
  EXPECT_FALSE(Call<MessageGetCareerStats>(TakeResult)->mIsSuccess);
}

TEST_F(CareerMessagesTest, AnEntryReplaysTheBadgesAndNullClearsThem) {
  // Starts from a badge object that exists; otherwise the nullptr check below would pass even if
  // the reply touched nothing.
  GameStateManager::mUserBadge = std::make_shared<UserBadges>();
  replies.Add(R"({"user_career_league_result":null,"league_rankings":null,"next_match_user":null,"user_badges":null})");
  const auto entry = Call<MessageSaveEntryLeague>(TakeResult, 3);
  ASSERT_TRUE(entry->mIsSuccess);
  EXPECT_EQ(replies.sent.back().body["league_id"].AsInt(), 3);
  EXPECT_EQ(GameStateManager::mUserBadge, nullptr);
  // Differs from the reply above only in lacking user_badges, so the failure is down to that key.
  replies.Add(R"({"user_career_league_result":null,"league_rankings":null,"next_match_user":null})");
  EXPECT_FALSE(Call<MessageSaveEntryLeague>(TakeResult, 3)->mIsSuccess);
}

// The match must not start against an opponent who is not there.
TEST_F(CareerMessagesTest, AnOpponentReplyWithoutAClubFails) {
  replies.Add(R"({"transaction_key":"k","other_user":null,"user_team":{},"user_footballers":null,
                  "param_correction_seed":4})");
  EXPECT_FALSE(Call<MessageGetCareerMatchOpponent>(TakeResult, 1)->mIsSuccess);
}

TEST_F(CareerMessagesTest, TheRaidLogSendsOnlyWhatIsGiven) {
  replies.Add(R"({"user_career_raid_results":null,"total_count":0})");
  // The 5 must arrive as user_id and the 20 as limit, while an empty optional must leave its key
  // out of the body.
  const auto log = Call<MessageGetUserCareerRaidResults>(TakeResult, 5, std::nullopt, std::nullopt, 20, std::nullopt);
  ASSERT_TRUE(log->mIsSuccess);
  const auto& body = replies.sent.back().body;
  EXPECT_EQ(body["user_id"].AsInt(), 5);
  EXPECT_EQ(body["limit"].AsInt(), 20);
  EXPECT_FALSE(body.Has("career_area_id"));
  EXPECT_FALSE(body.Has("offset"));
}

}  // namespace
}  // namespace Network
