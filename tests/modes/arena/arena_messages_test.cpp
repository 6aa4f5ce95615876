/*
 * Feeds prepared JSON replies to the arena's network messages and checks what each message makes
 * of them. A test queues a reply, with a status code where it matters, then runs the message
 * through Call and reads its success flag, status and parsed fields. The cases centre on the edges
 * of the format: null against missing keys, empty objects, and failure codes whose body is still
 * read. The last test needs no network and checks how a band of ranking awards merges equal ones.
 */
#include "modes/arena/arena_messages.h"

#include <gmock/gmock.h>

#include <string>

#include "modes/arena/arena_data_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"

namespace Network {
namespace {

using platform::Json;

// An arena information reply with all of its keys.
Json FullInfo() {
  // Returns a fresh value on each call, so a test can null or erase one key without touching the
  // reply of another step. The parse result is dereferenced at once, so the text has to stay valid
  // JSON.
  return *Json::Parse(R"({
    "last_ranking_awards": null, "last_entry_award_ranking_id": 0, "last_entry_awards": {"award_items": [], "rank": 0,
    "id": 3}, "current_ranking_id": 2, "next_ranking_id": 3, "after_next_ranking_id": 4,
    "next_ranking_entry_period_flag": 1, "arena_gacha_schedule_id": 1, "class": 2, "current_rank": 5,
    "league_point": 20, "can_entry_ranking": 0, "can_entry_promotion": 0, "arena_ticket": 5,
    "today_match_result": {"win": 1, "lose": 0, "draw": 1},
    "current_class_match_result": {"win": 1, "lose": 0, "draw": 1},
    "current_ranking_today_match_results": [2, 0, 1],
    "current_ranking_match_result": {"win": 1, "lose": 0, "draw": 1, "goal_diff": 3, "total_goal": 7},
    "cached_opponent_data": {}, "scout_badge_count": 150})");
}

class ArenaMessagesTest : public GameTest {
 protected:
  PreparedReplies replies;
};

TEST_F(ArenaMessagesTest, TheArenaInformationNeedsEachOfItsKeysAndReadsEmptyRecordsAsAbsent) {
  replies.Add(FullInfo());
  auto info = Call<MessageGetArenaInfo>(TakeResult, nullptr, std::vector<std::string>{});
  ASSERT_TRUE(info->mIsSuccess);
  const auto& read = *info->m_ArenaInfo;
  // The reply has an empty object here and null for the last ranking awards; both read as absent.
  EXPECT_FALSE(read.m_CachedOpponentData);
  EXPECT_FALSE(read.m_LastRankingAwards);
  // A record with rank 0 and no items still counts as present, because the object itself has keys.
  ASSERT_TRUE(read.m_LastEntryAwards);
  EXPECT_EQ(read.m_LastEntryAwards->id, 3);
  EXPECT_THAT(read.m_CurrentRankingTodayMatchResults.value(), testing::ElementsAre(2, 0, 1));
  EXPECT_EQ(read.m_CurrentRankingMatchResult->goal_diff, 3);
  EXPECT_EQ(read.m_ScoutBadgeCount, 150);

  Json nulls = FullInfo();
  // The key stays and only its value is null. That is accepted and leaves the field empty, unlike
  // the erased key further down, which fails the whole message.
  nulls["current_ranking_today_match_results"] = nullptr;
  replies.Add(nulls);
  info = Call<MessageGetArenaInfo>(TakeResult, nullptr, std::vector<std::string>{});
  EXPECT_TRUE(info->mIsSuccess);
  EXPECT_FALSE(info->m_ArenaInfo->m_CurrentRankingTodayMatchResults);

  Json lacking = FullInfo();
  lacking.Erase("scout_badge_count");
  replies.Add(lacking);
  info = Call<MessageGetArenaInfo>(TakeResult, nullptr, std::vector<std::string>{});
  EXPECT_FALSE(info->mIsSuccess);
  // The transport delivered the reply, so the failure comes from the missing key alone and is
  // reported as a JSON error.
  EXPECT_EQ(info->mStatusCode, StatusCode::WRONG_JSON);
}

TEST_F(ArenaMessagesTest, AnEmptyOpponentElementIsAnEmptyEntryAndAComputerClubNeedsNoOpponent) {
  // The first opponent is an empty object, the second a computer club (type 2) whose opponent is
  // null.
  replies.Add(R"({"arena_ticket": 4, "cached_opponent_data": {"league_type": 1, "arena_ranking_id": 0,
    "arena_opponent_list": {"arena_opponents": [{}, {"opponent_type": 2, "opponent_id": 1, "opponent": null,
    "match_result": {"win": 0, "lose": 1, "draw": 0}}], "cost": 1}, "selected_arena_opponent": null}})");
  const auto draw = Call<MessageGetArenaMatchOpponents>(TakeResult, nullptr, 1, 0);
  ASSERT_TRUE(draw->mIsSuccess);
  const auto& list = draw->m_ArenaMatchOpponents->m_CachedOpponentData->arena_opponent_list;
  // The empty element keeps its place as a null pointer, so indexes still match the server's list
  // and readers have to check each entry before using it.
  ASSERT_EQ(list->arena_opponents.size(), 2u);
  EXPECT_FALSE(list->arena_opponents[0]);
  EXPECT_EQ(list->arena_opponents[1]->opponent_id, 1);
  EXPECT_EQ(list->cost, 1);
  // Looks at the request instead of the reply: the league type passed to the message must reach
  // the body that was sent.
  EXPECT_EQ(replies.sent.back().body["league_type"].AsInt(), 1);
}

TEST_F(ArenaMessagesTest, TheChoiceReadsTheServersStateOnASwitchOfLeague) {
  // The reply carries a failure code together with a body that holds the server's current league.
  replies.Add(R"({"cached_opponent_data": {"league_type": 1, "arena_ranking_id": 0, "arena_opponent_list": null,
    "selected_arena_opponent": null}})",
              StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE);
  const auto choice = Call<MessageSelectArenaMatchOpponent>(TakeResult, nullptr, 3, 2, 1, 9);
  EXPECT_FALSE(choice->mIsSuccess);
  // A failed choice must still hand over the cached opponent data, so a caller cannot take a false
  // success flag to mean that there is nothing to read.
  ASSERT_TRUE(choice->m_ArenaMatchOpponent && choice->m_ArenaMatchOpponent->m_CachedOpponentData);
  EXPECT_EQ(choice->m_ArenaMatchOpponent->m_CachedOpponentData->league_type, 1);
}

TEST_F(ArenaMessagesTest, TheDrawsRevealIsTheServersKindLessOne) {
  // Only the kinds 1 and 2 are lowered by one, to 0 and 1. Anything else reads as -1: 3 does not
  // become 2, and -1 does not become -2.
  const std::pair<int, int> cases[] = {{2, 1}, {1, 0}, {0, -1}, {3, -1}, {-1, -1}};
  for (const auto& [sent, stored] : cases) {
    Json reply = *Json::Parse(R"({"gacha_results": [], "arena_gacha_results": null, "ticket_cost": 1,
      "ticket_id": 90, "ticket_hold_count": 2, "new_flag": 0, "badge_count": 2, "arena_gacha_schedule_id": 1,
      "quantity": 10})");
    reply["effect_type"] = sent;
    replies.Add(reply);
    const auto play = Call<MessagePlayArenaGacha>(TakeResult, nullptr, 1, false);
    EXPECT_EQ(play->m_playGachaResult->mEffectType, stored) << sent;
  }
}

TEST_F(ArenaMessagesTest, ALotteryOnAnotherScheduleIsStillRead) {
  replies.Add(R"({"arena_gacha_results": [], "ticket_cost": 1, "ticket_id": 90, "ticket_hold_count": 2,
    "new_flag": 0, "badge_count": 2, "quantity": 10, "arena_gacha_schedule_id": 7})",
              StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  // Asks for schedule 1 while the reply names schedule 7. The message counts as failed, but its
  // lottery information is filled and holds the server's schedule.
  const auto info = Call<MessageGetArenaGachaInfo>(TakeResult, nullptr, 1);
  EXPECT_FALSE(info->mIsSuccess);
  ASSERT_TRUE(info->mGachaInfo);
  EXPECT_EQ(info->mGachaInfo->mGachaScheduleId, 7);
}

TEST_F(ArenaMessagesTest, HistoriesKeepEmptyEntriesAndAComputerClubHasNoUser) {
  // Neither filled entry carries a user. The first is a computer club (type 2), the second another
  // club (type 1), and the message succeeds with both.
  replies.Add(R"({"total_match_result": {"win": 10, "lose": 4, "draw": 2}, "practice_histories": null,
    "match_histories": [null, {"match_time": "2026-12-29 10:00:00", "user_score": 2, "opponent_score": 1,
    "opponent_type": 2, "opponent_id": 1}, {"match_time": "2026-12-29 11:00:00", "user_score": 0,
    "opponent_score": 1, "opponent_type": 1, "opponent_id": 8}]})");
  const auto histories = Call<MessageGetArenaMatchResultHistories>(TakeResult, nullptr);
  ASSERT_TRUE(histories->mIsSuccess);
  const auto& list = histories->mMatchResultHistories->match_histories;
  ASSERT_EQ(list.size(), 3u);
  // As with the opponents, a null entry keeps its slot in the list, so the two filled ones stay at
  // 1 and 2.
  EXPECT_FALSE(list[0]);
  EXPECT_EQ(list[1]->opponent_id, 1);
  EXPECT_FALSE(list[2]->opponent_user);
  // Null practice histories become an empty list, so they can be walked without a null check.
  EXPECT_TRUE(histories->mMatchResultHistories->practice_histories.empty());
}

TEST(ArenaRankingAwardsClusteredDataTest, AnEqualAwardKeepsTheLargerCount) {
  // The first three awards share type 2 and value 1 and merge into one item with 800; adding them
  // up would give 1600. The fourth differs in its value and gets an item of its own.
  ArenaRankingAwardsClusteredData band(2, 3);
  band.add({2, 1, 500});
  band.add({2, 1, 300});
  band.add({2, 1, 800});
  band.add({2, 2, 1});
  ASSERT_EQ(band.items.size(), 2u);
  EXPECT_EQ(band.items[0].cnt, 800);
}

}  // namespace
}  // namespace Network
