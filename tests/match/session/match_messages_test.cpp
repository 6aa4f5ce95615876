/*
 * Sends match requests against queued replies and checks both directions: which keys a request
 * body carries and in what order, and what a reply leaves in the message or in the shared game
 * state. A test queues a reply, sends with Call, which hands back the answered message, and then
 * reads the newest request through Body or SentKeys. The reply has to be queued before the call
 * that uses it, and the body has to be read before the next request takes its place. Expected key
 * lists are joined by Concat from shared constants, so the order inside those constants is part of
 * what is checked.
 */
#include "match/session/match_messages.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game_state_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "platform/base/json_mapper.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"

namespace Network {
namespace {

using enum StatusCode;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Follows the order of the body's members, so comparing the result checks the order of the keys as
// well as their presence. A key whose value is null is listed like the others.
std::vector<std::string> KeysOf(const Json& body) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.members()) keys.push_back(key);
  return keys;
}

// Keys that the statistics write even from a default MatchStatistics; unset ratings stay in the
// body as null. The two scores have to remain first, because the career test splits the list after
// them to fit the scorers in.
const std::vector<std::string> kStatisticsWithoutScorers = {"user_score",
                                                            "opponent_score",
                                                            "user_formation",
                                                            "opponent_formation",
                                                            "user_possession",
                                                            "opponent_possession",
                                                            "user_skill",
                                                            "opponent_skill",
                                                            "user_shoot",
                                                            "opponent_shoot",
                                                            "user_set_play",
                                                            "opponent_set_play",
                                                            "user_rating_footballers",
                                                            "opponent_rating_footballers"};

// Keeps the order of the parts and of the strings in them. Taking vectors in an initializer_list
// lets a call mix literal brace lists with the named constants.
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Gives the filled places different ids, so that a mix-up shows: field players 1 to 10, keeper
// 100, substitutes 11, 12, 14 and 17. Bench places 3, 5 and 6 are empty on purpose, which is why
// kMembers has gaps there.
MatchRequestData LineUp() {
  MatchRequestData lineup;
  lineup.m_FormationID = 4;
  lineup.m_GoalKeeperID = 100;
  // Index 0 gets id 1, so user_footballer_idN is expected to carry the value N; the cup check on
  // user_footballer_id4 relies on this.
  for (int slot = 0; slot < 10; ++slot) lineup.m_FieldPlayerID[slot] = 1 + slot;
  lineup.m_SubPlayerID = {11, 12, std::nullopt, 14, std::nullopt, std::nullopt, 17};
  lineup.m_RoleCaptain = 11;
  return lineup;
}

// The keys that LineUp produces, field players first, then the keeper, then the bench. An empty
// bench place leaves its key out instead of sending null, so this list must change together with
// m_SubPlayerID in LineUp.
const std::vector<std::string> kMembers = {
    "user_footballer_id1",       "user_footballer_id2",       "user_footballer_id3",       "user_footballer_id4",
    "user_footballer_id5",       "user_footballer_id6",       "user_footballer_id7",       "user_footballer_id8",
    "user_footballer_id9",       "user_footballer_id10",      "user_footballer_id_keeper", "user_footballer_id_bench1",
    "user_footballer_id_bench2", "user_footballer_id_bench4", "user_footballer_id_bench7"};
// Sent by the server-computed friend match together with formation_id; the career start is given
// the same line-up and sends neither.
const std::vector<std::string> kRoles = {"captain", "short_fk", "long_fk", "left_ck", "right_ck", "pk"};

// GoogleTest builds a new fixture object for each test, so the queue of replies and the record of
// sent requests start afresh with it.
class MatchMessageTest : public GameTest {
 protected:
  // Needs at least one sent request. The reference belongs to the record's last entry, so the
  // tests ask again after each call and do not hold on to it.
  const Json& Body() const { return replies.sent.back().body; }
  // Erases the envelope by its position, not by its name, so it relies on "common" being written
  // first. A body without members would have nothing to erase.
  std::vector<std::string> SentKeys() const {
    auto keys = KeysOf(Body());
    keys.erase(keys.begin());  // "common"
    return keys;
  }

  PreparedReplies replies;
};

// Two starts with opposite options. The first has a line-up but no deck number, scorers or
// versions; the second has those three and no line-up. An unset deck number, scorer list or
// line-up drops its keys, while unset ratings and versions keep theirs with null.
TEST_F(MatchMessageTest, ACareerStartWritesItsGroupsInOrderAndLeavesOutWhatIsUnset) {
  MatchStatistics statistics{.userScore = 1};
  // The content of the reply plays no part in this test: the assertions look at the request alone.
  replies.Add();
  Call<MessageStartCareerMatch>(TakeResult, "key", 3, std::nullopt, statistics, std::nullopt, LineUp());
  EXPECT_EQ(replies.sent.back().path, "start_career_match");
  EXPECT_EQ(SentKeys(),
            Concat({{"transaction_key", "league_id"}, kStatisticsWithoutScorers, {"check_master_versions"}, kMembers}));
  EXPECT_TRUE(Body()["user_rating_footballers"].IsNull());
  EXPECT_TRUE(Body()["check_master_versions"].IsNull());
  EXPECT_EQ(Body()["user_footballer_id_keeper"].AsInt(), 100);

  statistics.userScorerFootballers = std::vector<ScorerFootballer>{{7, 12}};
  // Leaves the rate unset on purpose, for the null check on it below.
  statistics.userRatingFootballers = std::vector<Rating>{{.footballer_id = 5}};
  platform::OrderedMap<std::string, int> versions;
  versions["pc_footballers"] = 2;
  replies.Add();
  Call<MessageStartCareerMatch>(TakeResult, "key", 3, 2, statistics, versions, std::nullopt);
  // The scorers' key belongs right behind the two scores, so the shared list is entered at its
  // third element. The iterator pair in braces builds that tail through the vector's range
  // constructor, since iterators do not convert to strings.
  EXPECT_THAT(SentKeys(),
              ElementsAreArray(Concat({{"transaction_key", "league_id", "main_deck_num", "user_score", "opponent_score",
                                        "user_scorer_footballers"},
                                       {kStatisticsWithoutScorers.begin() + 2, kStatisticsWithoutScorers.end()},
                                       {"check_master_versions"}})));
  // Comparing the dump fixes the key names and their order inside a scorer record: of {7, 12} the
  // first number is the footballer and the second the time.
  EXPECT_EQ(Body()["user_scorer_footballers"].Dump(), R"([{"scorer_footballer_id":7,"scorer_footballer_time":12}])");
  EXPECT_TRUE(Body()["user_rating_footballers"].items()[0]["rate"].IsNull());
  EXPECT_EQ(Body()["check_master_versions"]["pc_footballers"].AsInt(), 2);
}

// Follows the line-up through four requests: a friend match without one, which sends the opponent
// alone; the same on the server with formation, members and roles; a cup match with two line-ups
// under different key names; and a guild cup start that carries deck keys and no member ids.
TEST_F(MatchMessageTest, EachLineUpFormHasItsKeys) {
  replies.Add(R"({"transaction_key": "f1"})");
  const auto friendly = Call<MessageStartFriendMatch>(TakeResult, 8, std::nullopt);
  EXPECT_THAT(SentKeys(), ElementsAre("opponent_id"));
  EXPECT_EQ(friendly->mTransactionKey, "f1");

  replies.Add(R"({"transaction_key": "f2", "match_result_data": null})");
  Call<MessageStartFriendMatchServer>(TakeResult, 8, LineUp());
  EXPECT_EQ(SentKeys(), Concat({{"opponent_id", "formation_id"}, kMembers, kRoles}));
  EXPECT_EQ(Body()["captain"].AsInt(), 11);
  // LineUp sets no penalty taker. An unset role goes out as -1 and keeps its key, unlike an empty
  // bench place, which is dropped.
  EXPECT_EQ(Body()["pk"].AsInt(), -1);

  // The server-computed cup sends the owned ids without the helper, then the cup line-up with him.
  MatchRequestData plain = LineUp();
  // Index 3 is the fourth place. Emptying it in the plain line-up removes owned_footballer_id4,
  // and id5 keeps its number, so the places do not close up. The second line-up still has him and
  // sends user_footballer_id4 as 4.
  plain.m_FieldPlayerID[3].reset();
  replies.Add(R"({"regulation_check": null, "match_result_data": null})");
  Call<MessageStartCupMatchServer>(TakeResult, 1, std::nullopt, std::nullopt, "cup", MatchStatistics{}, std::nullopt,
                                   plain, LineUp(), std::nullopt);
  EXPECT_FALSE(Body().Has("owned_footballer_id4"));
  EXPECT_TRUE(Body().Has("owned_footballer_id5"));
  EXPECT_EQ(Body()["user_footballer_id4"].AsInt(), 4);

  replies.Add();
  Call<MessageStartGuildCupMatch>(TakeResult, 2, "union", MatchStatistics{}, std::nullopt, std::nullopt, std::nullopt,
                                  3);
  EXPECT_EQ(SentKeys(), Concat({{"now_play_day", "transaction_key"},
                                kStatisticsWithoutScorers,
                                {"check_master_versions", "deck_type", "deck_num"}}));
}

// Enough for a league commit to succeed, with null or an empty list in most places. The drop item
// leaves out is_new_footballer and formation_ids is null, because the tests below check what
// becomes of both.
const char* const kLeagueCommit = R"({"user_career_league_result": null, "league_rankings": [], "next_match_user": null,
    "result_drop_items": {"get_result": 2, "target_type": 1, "target_value": 9, "cnt": 1},
    "result_campaign_drop_items": [], "result_league_awards": [], "result_area_awards": [], "appear_raid": null,
    "user_teams": null, "user_footballers": [], "formation_ids": null})";

// The flag decides, not the scores: with flag 0 the scores 2 and 1 are left out of the body, and
// with flag 1 even 0 and 0 are sent.
TEST_F(MatchMessageTest, TheCommitSendsTheScoresOnlyWithASurrender) {
  const char* reply = kLeagueCommit;
  // Puts known ids into the shared state first, so that a null formation_ids can be seen to leave
  // them alone and not to clear them.
  GameStateManager::mFomationData.UpdateData({1, 2});
  replies.Add(reply);
  const auto commit = Call<MessageSaveCareerMatch>(TakeResult, "k", 5, 0, 2, 1);
  EXPECT_THAT(SentKeys(), ElementsAre("transaction_key", "league_id"));
  ASSERT_TRUE(commit->mIsSuccess);
  // The key is missing from the drop item, and the commit succeeds all the same with 0 in its
  // place; the second reply sends 1 to show that a given value is read.
  EXPECT_EQ(commit->mResultDropItems->is_new_footballer, 0);
  EXPECT_THAT(GameStateManager::mFomationData.mValue(), ElementsAre(1, 2));

  // Parses the text into a document of its own and changes two entries, so the other keys stay as
  // in the first reply and the constant is untouched.
  Json with_formations = *Json::Parse(reply);
  with_formations["formation_ids"] = Json::Array({3, 7});
  with_formations["result_drop_items"]["is_new_footballer"] = 1;
  replies.Add(with_formations);
  const auto surrender = Call<MessageSaveCareerMatch>(TakeResult, "k", 5, 1, 0, 0);
  EXPECT_THAT(SentKeys(), ElementsAre("transaction_key", "league_id", "surrender_flag", "surrender_user_score",
                                      "surrender_opponent_score"));
  EXPECT_EQ(surrender->mResultDropItems->is_new_footballer, 1);
  EXPECT_THAT(GameStateManager::mFomationData.mValue(), ElementsAre(3, 7));

  // The raid commit can be called without a flag and scores, and then sends its two ids and
  // nothing of a surrender.
  replies.Add();
  Call<MessageSaveCareerRaidMatch>(TakeResult, "r", 2);
  EXPECT_THAT(SentKeys(), ElementsAre("transaction_key", "career_raid_id"));
}

// The record leaves its owner to whoever receives it; a footballer of no owner would pass for a computer club's.
TEST_F(MatchMessageTest, TheFootballersThatAMatchBringsBackAreThePlayersOwn) {
  // Must come before the calls, since the mapped footballers are expected to take this id as their
  // owner.
  GameStateManager::SetUserId(42);
  Json save = *Json::Parse(R"({"user_item_stacks": [], "user_footballers": []})");
  // Serialising a record gives the reply the shape that the mapping reads, without spelling out
  // its keys here. The league reply below takes over the same list.
  save["user_footballers"].Add(platform::ToJson(OwnedFootballerData(5, 0, OwnedFootballerType::Pc, 1)));
  Json commit = *Json::Parse(kLeagueCommit);
  commit["user_footballers"] = save["user_footballers"];
  replies.Add(save);
  const auto dummy = Call<MessageSaveDummyCareerMatch>(TakeResult, "k", 1, 1, 2, MatchStatistics{}, std::nullopt,
                                                       std::nullopt, std::nullopt);
  replies.Add(commit);
  const auto league = Call<MessageSaveCareerMatch>(TakeResult, "k", 5, 0, 0, 0);
  for (const Footballers& footballers : {dummy->mUserFootballers, league->mUserFootballers}) {
    // Has to be a fatal check, as the next line reads the first element.
    ASSERT_EQ(footballers.size(), 1u);
    EXPECT_EQ(footballers[0]->user_id, 42);
  }
}

// Replies are mapped key by key. A missing one turns the message into a failure with WRONG_JSON,
// although the reply itself was no refusal, and the fields filled before it keep their values.
TEST_F(MatchMessageTest, AReplyWithoutAMappedKeyFailsAndKeepsWhatCameBefore) {
  replies.Add(R"({"award_win_footballer_exp": 30, "award_lose_footballer_exp": 10, "award_draw_footballer_exp": 20})");
  const auto raid = Call<MessageStartCareerRaidMatchServer>(TakeResult, "r", 2, std::nullopt, MatchStatistics{},
                                                            std::nullopt, std::nullopt);
  EXPECT_FALSE(raid->mIsSuccess);
  EXPECT_EQ(raid->mStatusCode, WRONG_JSON);
  EXPECT_EQ(raid->mAwardDrawFootballerExp, 20);

  // Ends after the second award key; the value read last before the gap is still in the message.
  replies.Add(R"({"award_win_footballer_exp": 30, "award_lose_footballer_exp": 10})");
  const auto client = Call<MessageStartCareerRaidMatch>(TakeResult, "r", 2, std::nullopt, MatchStatistics{},
                                                        std::nullopt, std::nullopt);
  EXPECT_EQ(client->mStatusCode, WRONG_JSON);
  EXPECT_EQ(client->mAwardLoseFootballerExp, 10);

  // One key short of the reply in the test above, which has user_footballers as well.
  replies.Add(R"({"user_item_stacks": []})");
  EXPECT_EQ(Call<MessageSaveDummyCareerMatch>(TakeResult, "k", 1, 1, 2, MatchStatistics{}, std::nullopt, std::nullopt,
                                              std::nullopt)
                ->mStatusCode,
            WRONG_JSON);
}

TEST_F(MatchMessageTest, ARatingNeedsEveryKeyButTheName) {
  const Json full = *Json::Parse(R"({"footballer_id": 5, "footballer_name": "Jo", "rate": 6.5, "is_starting": 1})");
  // The first element names std::pair and so fixes the type for the brace lists after it. Every
  // round erases one key from a fresh copy of the full record, so the result can be put down to
  // that key alone.
  for (const auto& [key, needed] :
       {std::pair{"footballer_id", true}, {"footballer_name", false}, {"rate", true}, {"is_starting", true}}) {
    Json partial = full;
    partial.Erase(key);
    if (needed) {
      // Converting a record directly throws on a missing key, whereas a message reports WRONG_JSON
      // in its status.
      EXPECT_ANY_THROW(platform::FromJson<Rating>(partial)) << key;
    } else {
      const auto rating = platform::FromJson<Rating>(partial);
      EXPECT_FALSE(rating.footballer_name.has_value());
      EXPECT_EQ(rating.rate, 6.5f);
    }
  }
}

// Three kinds of refusal: one whose body is mapped for its reason, one that also changes the
// shared arena state, and one that just hands on its status.
TEST_F(MatchMessageTest, RefusalsThatCarryTheirReasonAreMappedButStayFailed) {
  // The status goes in with the body, so the message receives a refusal and its details in one
  // reply.
  replies.Add(R"({"regulation_check": [{"regulation_check_type": 3, "data": "2"}]})", CUP_REGULATION_VIOLATION);
  const auto cup = Call<MessageStartCupMatch>(TakeResult, 1, 4, std::nullopt, "cup", MatchStatistics{}, std::nullopt,
                                              std::nullopt, std::vector<int>{12});
  EXPECT_FALSE(cup->mIsSuccess);
  EXPECT_EQ(cup->mStatusCode, CUP_REGULATION_VIOLATION);
  ASSERT_EQ(cup->mRegulationCheck.size(), 1u);
  EXPECT_EQ(cup->mRegulationCheck[0]->regulation_check_type, 3);
  EXPECT_EQ(SentKeys(), Concat({{"cup_type", "target_schedule_value", "transaction_key"},
                                kStatisticsWithoutScorers,
                                {"check_master_versions", "use_friend_ids"}}));

  const auto arena = Arena::ArenaDataManager::Instance();
  // The manager is shared, so the flag is cleared first; when it is true afterwards, the refused
  // save has set it.
  arena->mIsFinishedCurrentRankingMatch = false;
  replies.AddStatus(ARENA_RANKING_MATCH_EXPIRED);
  const auto save = Call<MessageSaveArenaMatch>(TakeResult, 3, 7, 2, "a", MatchStatistics{}, std::nullopt, LineUp());
  EXPECT_TRUE(arena->mIsFinishedCurrentRankingMatch);
  EXPECT_EQ(save->mStatusCode, ARENA_RANKING_MATCH_EXPIRED);

  // Queued with a status and no body. The message keeps that status and does not replace it with
  // WRONG_JSON for the missing keys.
  replies.AddStatus(NOT_ENOUGH_MATCH_POINT);
  EXPECT_EQ(
      Call<MessageStartCareerMatch>(TakeResult, "k", 1, std::nullopt, MatchStatistics{}, std::nullopt, std::nullopt)
          ->mStatusCode,
      NOT_ENOUGH_MATCH_POINT);
}

// Keys that the server may leave null map to nothing, but each must be there.
TEST_F(MatchMessageTest, RepliesMapTheirNullsAndFailWithoutAKey) {
  // Each of these four replies may hold just the keys that its message insists on: the loop below
  // removes them one at a time and expects a failure, so a key that the message does not read
  // would break the test.
  const char* raid = R"({"current_normal_area_id": null, "current_event_area_id": 7, "open_normal_areas": null,
    "open_event_areas": [], "result_drop_items": null, "result_campaign_drop_items": [], "result_raid_awards": null,
    "user_teams": null, "user_footballers": []})";
  const char* give_up = R"({"get_campaign_items": null, "current_cup_result": null, "result_drop_items": null})";
  const char* union_save = R"({"user_footballers": [], "get_items": [], "week_total_point_awards": null,
    "result_get_point": null, "current_user_guild_cup_result": null, "current_guild_cup_result": null})";
  const char* rematch = R"({"current_user_guild_cup_result": null, "current_guild_cup_result": null})";
  // Returns the base type so that one loop can handle four message classes. The numbers must match
  // the order of the replies in that loop, with the rematch falling to default.
  const auto send = [&](int request) -> std::shared_ptr<Message> {
    switch (request) {
      case 0:
        return Call<MessageSaveCareerRaidMatch>(TakeResult, "r", 2, 1, 0, 0);
      case 1:
        return Call<MessageGiveUpCupMatch>(TakeResult, "c");
      case 2:
        return Call<MessageSaveGuildCupMatch>(TakeResult, "u", 3, MatchStatistics{}, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt);
      default:
        return Call<MessageUseRematchGuildCup>(TakeResult, 3);
    }
  };
  int request = 0;
  for (const char* reply : {raid, give_up, union_save, rematch}) {
    replies.Add(reply);
    // The whole reply goes first: once its nulls are accepted, a failure further down can only
    // come from the erased key. For give_up, with three keys, that makes one complete send and
    // three incomplete ones.
    EXPECT_TRUE(send(request)->mIsSuccess) << reply;
    const Json whole = *Json::Parse(reply);
    for (const auto& [key, value] : whole.members()) {
      // Erases from a copy, since the loop is walking through the members of the whole reply.
      Json without = whole;
      without.Erase(key);
      replies.Add(without);
      EXPECT_EQ(send(request)->mStatusCode, WRONG_JSON) << key;
    }
    ++request;
  }

  // Sent whole once more to look at the values: a null number becomes an empty optional, a null
  // record a null pointer, and 7 arrives as it is.
  replies.Add(raid);
  const auto commit = Call<MessageSaveCareerRaidMatch>(TakeResult, "r", 2);
  EXPECT_FALSE(commit->mCurrentNormalAreaId.has_value());
  EXPECT_EQ(commit->mCurrentEventAreaId, 7);
  EXPECT_EQ(commit->mResultDropItems, nullptr);
  replies.Add(union_save);
  EXPECT_FALSE(Call<MessageSaveGuildCupMatch>(TakeResult, "u", 3, MatchStatistics{}, std::nullopt, std::nullopt,
                                              std::nullopt, std::nullopt)
                   ->mWeekTotalPointAwards.has_value());
  // A refused give-up is read as the cup saves are, and stays refused.
  replies.Add(give_up, CUP_REGULATION_VIOLATION);
  const auto refused = Call<MessageGiveUpCupMatch>(TakeResult, "c");
  EXPECT_FALSE(refused->mIsSuccess);
  EXPECT_EQ(refused->mStatusCode, CUP_REGULATION_VIOLATION);
}

// The retire request has no keys of its own, so it is compared through KeysOf with the envelope
// included. That also confirms the name of the key that SentKeys strips.
TEST_F(MatchMessageTest, TheArenaRetireIsTheEnvelopeAlone) {
  replies.Add();
  EXPECT_TRUE(Call<MessageRetireArenaMatch>(TakeResult)->mIsSuccess);
  EXPECT_THAT(KeysOf(Body()), ElementsAre("common"));

  // The key is present and null, which the rematch accepts as a success.
  replies.Add(R"({"transaction_key": null})");
  const auto rematch = Call<MessageUseRematchCareerMatch>(TakeResult, "old", 4);
  EXPECT_TRUE(rematch->mIsSuccess);
  EXPECT_THAT(SentKeys(), ElementsAre("transaction_key", "league_id"));
}

}  // namespace
}  // namespace Network
