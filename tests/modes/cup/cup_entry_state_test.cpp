/*
 * Checks how cup records tell whether a club is out, how many games and awards they report, and
 * which cup holds the club's entry. The records carry ids and places, while the phase tables set
 * up by the fixture supply the number of places that go on, so most expected values follow from
 * comparing the two. The last test needs none of those tables: it queues replies, sends cup
 * requests and checks which replies map, which fail and what was sent.
 */
#include <gtest/gtest.h>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/cup_info_all.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "model/opponent_data.h"
#include "model/team_data.h"
#include "modes/cup/cup_messages.h"
#include "platform/base/json_mapper.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"

namespace {

using platform::Json;

// The records and requests hold the cup type as a plain int, hence the casts.
constexpr int kNormal = static_cast<int>(CUP_TYPE::NORMAL_CUP);
constexpr int kRegulation = static_cast<int>(CUP_TYPE::REGULATION_CUP);
constexpr int kChallenge = static_cast<int>(CUP_TYPE::CHALLENGE_CUP);
constexpr int kBeginner = static_cast<int>(CUP_TYPE::BEGINNER_CUP);

// An in-country stage (1) with four phases, a continent stage (2) whose late entry is open, a regulation cup (5) of
// two phases.
class CupEntryStateTest : public GameTest {
 protected:
  // upper_user_count is the last place that goes on: 8, 8 and 4 for the first three phases of
  // stage 1. Stage 2's late entry spans a century so that it is open whatever the day. Beginner
  // cup 6 has three phase rows although only two phases count, which one test relies on.
  CupEntryStateTest() {
    SetTable<CupScheduleDataManager>(
        "id,world_cup_type,middle_entry_start_at,middle_entry_end_at\n1,1,,\n"
        "2,2,2000-01-01 00:00:00,2099-01-01 00:00:00");
    SetTable<CupPhaseDataManager>(
        "id,cup_schedule_id,phase_number,upper_user_count\n11,1,1,8\n12,1,2,8\n13,1,3,4\n14,1,4,0\n21,2,1,8");
    SetTable<RegulationCupScheduleDataManager>("id\n5");
    SetTable<RegulationCupPhaseDataManager>(
        "id,regulation_cup_schedule_id,phase_number,upper_user_count\n51,5,1,4\n52,5,2,0");
    SetTable<BeginnerCupPhaseDataManager>(
        "id,beginner_cup_schedule_id,phase_number,upper_user_count\n61,6,1,4\n62,6,2,4\n63,6,3,4");
  }

  // Sets only which cup and phase the record is about; places, games and viewed marks keep the
  // defaults of a new CupResult.
  static CupResult Standing(int cup_type, int schedule, int phase) {
    CupResult result;
    result.cup_type = cup_type;
    result.target_schedule_value = schedule;
    result.target_phase_id = phase;
    return result;
  }
};

TEST_F(CupEntryStateTest, APlaceBeyondThoseThatGoOnLosesTheCupOnceItsResultIsSeen) {
  struct Case {
    const char* what;
    CupResult result;
    bool lost;
  };
  // Phase 13 is the third, so phases 1 and 2 lie behind the club. A place of 0 in an earlier phase
  // means out, and no viewed mark is needed for it.
  CupResult out_early = Standing(kNormal, 1, 13);
  out_early.phase_1_ranking = 0;
  CupResult out_second = Standing(kNormal, 1, 13);
  // Fourth of the eight that go on passes phase 1; ninth does not pass phase 2.
  out_second.phase_1_ranking = 4;
  out_second.phase_2_ranking = 9;
  CupResult unseen = Standing(kNormal, 1, 13);
  unseen.phase_1_ranking = 1;
  unseen.phase_2_ranking = 1;
  // Fifth is below the line of four, but phase 3 is the present phase, so the loss counts only
  // once its result has been viewed. The next record differs in that mark alone.
  unseen.phase_3_ranking = 5;
  CupResult seen = unseen;
  seen.phase_3_result_viewed = 1;
  CupResult on_the_line = seen;
  on_the_line.phase_3_ranking = 4;
  CupResult unknown_earlier = Standing(kNormal, 1, 12);
  // No value is not the same as 0: an unknown place leaves the club in, a place of 0 puts it out.
  unknown_earlier.phase_1_ranking.reset();
  CupResult continent = Standing(kNormal, 2, 21);
  // The same place of 0, even viewed, loses nothing in a continent stage.
  continent.phase_1_ranking = 0;
  continent.phase_1_result_viewed = 1;
  CupResult regulation = Standing(kRegulation, 5, 52);
  // Phase 51 lets four places go on, so fifth is out by the time the cup is in phase 52.
  regulation.phase_1_ranking = 5;
  CupResult challenge = Standing(kChallenge, 7, 0);
  challenge.phase_1_ranking = 0;
  for (const Case& c : {Case{"out in phase 1", out_early, true}, Case{"out in phase 2", out_second, true},
                        Case{"not yet seen", unseen, false}, Case{"seen", seen, true},
                        Case{"the last place that goes on", on_the_line, false},
                        Case{"an unknown earlier place", unknown_earlier, false},
                        Case{"a continent stage", continent, false}, Case{"a regulation cup", regulation, true},
                        Case{"a challenge cup", challenge, false}, Case{"a new standing", CupResult{}, false}}) {
    EXPECT_EQ(c.result.IsLost(), c.lost) << c.what;
  }
  // The type is left at 0, so isLostBeginnerCup has to answer from the schedule and the phase.
  // Ninth in phase 61 is beyond its four places.
  CupResult beginner = Standing(0, 6, 62);
  beginner.phase_1_ranking = 9;
  EXPECT_TRUE(beginner.isLostBeginnerCup());
  beginner.target_phase_id = 63;
  EXPECT_FALSE(beginner.isLostBeginnerCup()) << "a beginner cup has two phases";
  // A beginner cup that travels as its own kind drops out by its rule, and its final round loses nothing.
  CupResult rookie = Standing(kBeginner, 6, 61);
  rookie.phase_1_ranking = 5;
  EXPECT_FALSE(rookie.IsLost()) << "not yet seen";
  rookie.phase_1_result_viewed = 1;
  EXPECT_TRUE(rookie.IsLost());
  // The values are type, schedule, phase and place. A decided phase has no viewed mark to wait
  // for: fifth of four is out at once, while the CupResult above needed its mark first.
  FinishedCupResult decided{kBeginner, 6, 61, 5};
  EXPECT_TRUE(decided.IsLost());
  decided.phase_ranking = 4;
  EXPECT_FALSE(decided.IsLost()) << "the last place that goes on";
  decided.target_phase_id = 62;
  decided.phase_ranking = 9;
  EXPECT_FALSE(decided.IsLost()) << "the final round";
}

TEST_F(CupEntryStateTest, PhaseValuesOutsideOneToFourAreZeroAndCountAsSeen) {
  // Phase 12 is the second, so the current place is the one set for phase 2.
  CupResult result = Standing(kNormal, 1, 12);
  result.phase_2_win = 2;
  result.phase_2_draw = 1;
  result.phase_2_lose = 0;
  result.phase_2_ranking = 3;
  EXPECT_EQ(result.GetCurrentRanking(), 3);
  EXPECT_EQ(result.GetRanking(0), 0);
  EXPECT_EQ(result.GetRanking(5), 0);
  EXPECT_TRUE(result.IsResultView(0));
  EXPECT_FALSE(result.IsResultView(1));
  // A mark without a value counts as seen, whereas the default of a new record does not.
  result.phase_1_result_viewed.reset();
  EXPECT_TRUE(result.IsResultView(1));
  // Two wins and a draw make three games; the flag adds one, giving 4, and the limit in the second
  // argument then holds it to 3 in the last check.
  EXPECT_EQ(result.GetDispGameCount(2, 5, true), 4);
  EXPECT_EQ(result.GetDispGameCount(2, 5, false), 3);
  EXPECT_EQ(result.GetDispGameCount(2, 3, true), 3);
  // Replaces the phase table with one that has max_games, which the fixture's rows lack. Three
  // games played against a limit of three is the maximum.
  SetTable<CupPhaseDataManager>("id,cup_schedule_id,phase_number,max_games\n12,1,2,3");
  EXPECT_TRUE(result.IsMatchMax());
  EXPECT_FALSE(Standing(kNormal, 1, 99).IsMatchMax()) << "no phase record";
}

TEST_F(CupEntryStateTest, ADecidedPhaseKnowsItsAwardsWhetherItWasPlayedAndWhetherItLost) {
  FinishedCupResult finished;
  finished.cup_type = kNormal;
  finished.target_schedule_value = 1;
  finished.target_phase_id = 12;
  // Eighth is the last of the eight places that go on, so 8 stays in; 9 and 0 are both out.
  finished.phase_ranking = 8;
  EXPECT_FALSE(finished.IsLost());
  finished.phase_ranking = 9;
  EXPECT_TRUE(finished.IsLost());
  finished.phase_ranking = 0;
  EXPECT_TRUE(finished.IsLost());
  // The place is still the 0 that lost phase 12 just above. In the last phase, and then in a
  // continent stage, it loses nothing.
  finished.target_phase_id = 14;
  EXPECT_FALSE(finished.IsLost()) << "the final phase";
  finished.target_schedule_value = 2;
  finished.target_phase_id = 21;
  EXPECT_FALSE(finished.IsLost()) << "a continent stage";
  // Ninth would be out in phase 51, where four go on, as the same record shows once its phase is
  // changed.
  FinishedCupResult regulation{kRegulation, 5, 52, 9};
  EXPECT_FALSE(regulation.IsLost()) << "a regulation cup's final phase";
  regulation.target_phase_id = 51;
  EXPECT_TRUE(regulation.IsLost());

  FinishedCupResult challenge{kChallenge, 7, std::nullopt, 0};
  EXPECT_EQ(challenge.GetAwardNum(), 0);
  EXPECT_FALSE(challenge.IsPlayMatch());
  // The test never assigns this member, yet it is true at the end. The calls on the record set it,
  // so it is read after them, here and below.
  EXPECT_FALSE(challenge.is_win_without_playing);
  challenge.cup_award_items = {AwardItem{}, AwardItem{}};
  challenge.cup_phase_award_items = {AwardItem{}};
  challenge.cup_phase_award_items[0].target_value = 77;
  // Two cup awards and one phase award.
  EXPECT_EQ(challenge.GetAwardNum(), 3);
  // The index runs through the cup awards first and then the phase awards, so 2 is the first phase
  // award and 3 lies past the end, which gives null.
  ASSERT_NE(challenge.GetAwardItem(2), nullptr);
  EXPECT_EQ(challenge.GetAwardItem(2)->target_value, 77);
  EXPECT_EQ(challenge.GetAwardItem(3), nullptr);
  EXPECT_TRUE(challenge.IsPlayMatch());
  EXPECT_TRUE(challenge.is_win_without_playing);
}

TEST_F(CupEntryStateTest, NormalAndRegulationEntriesShareOneSlot) {
  PossibilityCupInfo info;
  // A challenge cup is not registered at all, so the next step puts one into the list by hand to
  // show that it neither counts as an entry nor gives up its place.
  info.RegistCurrentCups(kChallenge, 7);
  EXPECT_TRUE(info.current_cups.empty());
  info.current_cups.push_back(std::make_shared<CurrentCup>(CurrentCup{kChallenge, 7}));
  EXPECT_FALSE(info.IsEntry()) << "a challenge cup is no entry";
  info.RegistCurrentCups(kNormal, 1);
  ASSERT_EQ(info.current_cups.size(), 2u);
  // The entry starts in the phase whose phase_number is 1, here row 11 of schedule 1.
  EXPECT_EQ(info.current_cups[1]->target_phase_id, 11);
  EXPECT_EQ(info.current_cups[1]->is_halfway, std::nullopt);
  // No place has been recorded yet, so a true answer does not say that the club is out. The
  // continent stage below answers false in the same situation.
  EXPECT_TRUE(info.IsLoseCup(kNormal, 1));
  // Set by hand so that the next registration can show what it keeps: the regulation cup takes
  // over the same position with its own type and first phase, but this value stays.
  info.current_cups[1]->rank_group = 4;
  info.RegistCurrentCups(kRegulation, 5);
  ASSERT_EQ(info.current_cups.size(), 2u);
  EXPECT_EQ(info.current_cups[0]->cup_type, kChallenge);
  EXPECT_EQ(info.current_cups[1]->cup_type, kRegulation);
  EXPECT_EQ(info.current_cups[1]->target_phase_id, 51);
  EXPECT_EQ(info.current_cups[1]->rank_group, 4) << "the slot keeps its grade";
  info.RegistCurrentCups(kNormal, 2);
  EXPECT_EQ(info.current_cups[1]->is_halfway, 1) << "late entry into a continent stage";
  EXPECT_FALSE(info.IsLoseCup(kNormal, 2));
  // Registering set this to 1. Turned to 0, it would jump back to 1 if registering the same cup
  // again rewrote the entry.
  info.current_cups[1]->is_halfway = 0;
  info.RegistCurrentCups(kNormal, 2);
  EXPECT_EQ(info.current_cups[1]->is_halfway, 0) << "the same cup changes nothing";
  // Schedule 3 has no phase rows, so the entry is made without a phase.
  info.RegistCurrentCups(kNormal, 3);
  EXPECT_EQ(info.current_cups[1]->target_phase_id, std::nullopt) << "no first phase";
  EXPECT_TRUE(info.IsEntry());

  info.current_cups.push_back(std::make_shared<CurrentCup>(CurrentCup{kNormal, 3}));
  // The two entries have the same type and schedule, so only the pointer can tell which of them is
  // left after the cancel.
  const auto first = info.current_cups[1];
  info.CancelCurrentCups(kNormal, 3);
  ASSERT_EQ(info.current_cups.size(), 2u);
  EXPECT_EQ(info.current_cups[1], first) << "the later of two equal entries goes";
  // A normal entry is still in the list, but without a schedule to match, none is found.
  EXPECT_EQ(info.GetEntryCup(kNormal, std::nullopt), nullptr);
}

// A new state has to answer every one of these getters before any cup is chosen or any opponent is
// known.
TEST_F(CupEntryStateTest, ANewCupStateAnswersWithItsDefaults) {
  CupInfoAll cup;
  EXPECT_EQ(cup.GetCupType(), CUP_TYPE::INVALID);
  EXPECT_EQ(cup.GetCupGrade(), CUP_STEP::IN_COUNTRY);
  EXPECT_EQ(cup.GetOppnentRank(), 0);
  EXPECT_EQ(cup.GetOppnentPoints(), 0);
  EXPECT_EQ(cup.GetCurrentMyRank(), 0);
  EXPECT_EQ(cup.GetCupName(), "");
  cup.mOpponentResult = std::make_shared<OtherResult>(3, 2, 1, 4, -2);
  EXPECT_EQ(cup.GetOppnentWin(), 2);
  EXPECT_EQ(cup.GetOppnentDraw(), 1);
  EXPECT_EQ(cup.GetOppnentLose(), 4);
  // Three points for a win and one for a draw: 2 * 3 + 1 = 7. The four losses add nothing.
  EXPECT_EQ(cup.GetOppnentPoints(), 7);
  *cup.mCurrentResult = Standing(kNormal, 2, 21);
  // The grade comes from the schedule's row: stage 2 has world_cup_type 2.
  EXPECT_EQ(cup.GetCupGrade(), CUP_STEP::CONTINENT);
}

using CupRequestTest = GameTest;

TEST_F(CupRequestTest, RepliesMapWithTheirNullListsAndFailWithoutAKey) {
  PreparedReplies replies;
  // The object is left open on purpose, so that each reply can end it with or without the beginner
  // cup key. A key with null maps; a missing key fails the reply.
  const char* possibility =
      R"({"current_cups": null, "cup_schedule_ids": [1], "regulation_cup_schedule_ids": [], )"
      R"("challenge_cup_schedule_id": null, "finished_cup_results": null, "get_campaign_items": [], )"
      R"("cup_all_play_campaign_award_world_cup_groups": null)";
  replies.Add(std::string(possibility) + R"(, "beginner_cup_schedule_id": null})");
  replies.Add(std::string(possibility) + "}");
  EXPECT_TRUE(Call<Network::MessageGetPossibilityCup>(TakeResult)->mIsSuccess);
  EXPECT_FALSE(Call<Network::MessageGetPossibilityCup>(TakeResult)->mIsSuccess) << "no beginner cup key";

  // A full opponent and standing, then the same with one part missing or null.
  Json opponent_reply = Json::Object();
  opponent_reply["transaction_key"] = "k";
  opponent_reply["opponent"] = platform::ToJson(
      Opponent{.other_user = std::make_shared<OtherUser>(), .user_team = std::make_shared<TeamData>()});
  opponent_reply["other_result"] = platform::ToJson(OtherResult(2, 1, 0, 0, 1));
  // Works on a copy of the full reply, so a change does not carry over to the next case. The
  // unchanged reply goes first to show that it maps, which ties each later failure to its one
  // change.
  const auto opponent_with = [&](auto change) {
    Json reply = opponent_reply;
    change(reply);
    replies.Add(reply.Dump());
    return Call<Network::MessageGetCupMatchOpponent>(TakeResult, kNormal, 1, 11)->mIsSuccess;
  };
  EXPECT_TRUE(opponent_with([](Json&) {}));
  EXPECT_FALSE(opponent_with([](Json& r) { r.Erase("transaction_key"); })) << "no transaction key";
  EXPECT_FALSE(opponent_with([](Json& r) { r["opponent"] = Json(); })) << "no opponent";
  EXPECT_FALSE(opponent_with([](Json& r) { r["opponent"]["other_user"] = Json(); })) << "no club";
  EXPECT_FALSE(opponent_with([](Json& r) { r["opponent"]["user_team"] = Json(); })) << "no deck";
  // The list itself is present here; a single null element in it is enough to fail the reply.
  EXPECT_FALSE(opponent_with([](Json& r) { r["opponent"]["user_footballers"].Add(Json()); })) << "a null footballer";
  EXPECT_FALSE(opponent_with([](Json& r) { r["other_result"] = Json(); })) << "no standing";

  replies.Add(R"({"cup_result": null, "cup_rankings": null, "ranking_total_page": 0, "page": 1, "is_own_rank": 0})");
  // The phase has no value and leaves the body altogether, while the flag for the own rank travels
  // as the number 1.
  const auto ranks = Call<Network::MessageGetCupRankUsers>(TakeResult, kNormal, 1, std::nullopt, 1, true);
  EXPECT_TRUE(ranks->mIsSuccess);
  EXPECT_FALSE(ranks->mCupRankings) << "no rankings differs from an empty page";
  EXPECT_EQ(replies.sent.back().body["own_rank"].AsInt(), 1);
  EXPECT_FALSE(replies.sent.back().body.Has("target_phase_id"));

  // The same rule as for the beginner cup key: null statistics are a valid answer, a reply without
  // the key is not.
  replies.Add(R"({"cup_stats": null})");
  EXPECT_TRUE(Call<Network::MessageGetUserCupStats>(TakeResult, kNormal, 1, 11)->mIsSuccess);
  replies.Add("{}");
  EXPECT_FALSE(Call<Network::MessageGetUserCupStats>(TakeResult, kNormal, 1, 11)->mIsSuccess);

  replies.Add(R"({"helpers": []})");
  Call<Network::MessageGetCupHelpers>(TakeResult, static_cast<int>(CUP_TYPE::FRIENDLY_MATCH), 4, std::nullopt,
                                      std::nullopt, std::string());
  EXPECT_FALSE(replies.sent.back().body.Has("target_schedule_value")) << "a friendly match has no schedule";
  // Asserted before the value is read, so that a key sent as null is not confused with one that
  // was left out like the schedule.
  ASSERT_TRUE(replies.sent.back().body.Has("transaction_key"));
  EXPECT_TRUE(replies.sent.back().body["transaction_key"].IsNull()) << "sent as null without a key";
}

}  // namespace
