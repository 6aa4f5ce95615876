/*
 * Plays TheGame on sample clubs against queued replies and checks what it sends when a half
 * starts, when a match is saved and when the player gives up, and how its flags and callbacks
 * follow an accepted or refused reply. A test queues the reply, calls Start or GiveUp, lets frames
 * pass so that the answer arrives, and then reads the newest request. Game mode, transaction key,
 * cup standing and constants are shared state outside the fixture, so a test that changes a mode
 * or constant on the way sets it again before going on. The last test sends nothing and checks how
 * a team is turned into the line-up of a request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

#include "api/cup_records.h"
#include "api/network_manager.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "masterdata/tables/constant_tables.h"
#include "match/engine/the_game.h"
#include "match/session/match_request_data.h"
#include "match/session/match_scene_data.h"
#include "model/cup_helper.h"
#include "modes/career/career_data_manager.h"
#include "tests/match/engine/match_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"

namespace {

using Network::StatusCode;

// A career match on the sample clubs, its requests answered from a queue.
class CareerMatchRequests : public MatchTest {
 protected:
  // Lends the teams and sets mode, match type and key before TheGame is created. The mode decides
  // which family of requests is sent, and the key is the one that the start and the give-up are
  // expected to carry.
  void SetUp() override {
    LendBothTeams();
    GameStateManager::mGameMode = GameStateManager::GameMode::Career;
    GameStateManager::mIsCareerMatchType = GameStateManager::CareerMatchType::Official;
    CareerDataManager::Instance()->mTransactionKey = "league-key";
    game_ = Node::Create("TheGame")->Add<TheGame>();
  }

  // Also serves for the save: which request goes out depends on the state of the game, not on this
  // call. Every answer adds an entry to outcomes_, while last_status_ keeps its old value when the
  // callback gets no message.
  void Start() {
    game_->StartingGame([this](bool result, Network::Message* reply) {
      outcomes_.push_back(result);
      if (reply) last_status_ = reply->mStatusCode;
      return true;
    });
    // The answer comes in a later frame, so the callback has run only after these steps; the
    // assertions of the tests count on it.
    Step(5);
  }

  // The first chance that an accepted start switches to comes whole: a request that fails while the screen changes
  // asks the player only once the screen has come.
  static void SettleTheSwitch() {
    const Ref<SceneChanger> changer = SceneChanger::Instance();
    // Sleeps for at least 2 ms a round besides the game step, so that real time passes as well.
    // The limit of 2000 rounds makes a switch that does not end fail at the check below instead of
    // hanging.
    for (int frame = 0; frame < 2000 && changer->IsSceneChanging(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    ASSERT_FALSE(changer->IsSceneChanging());
  }

  // Refers to the newest request, so a body that is needed after another send has to be copied.
  const platform::Json& Sent() const { return replies_.sent.back().body; }

  PreparedReplies replies_;
  Ref<TheGame> game_;
  std::vector<bool> outcomes_;
  StatusCode last_status_ = StatusCode::NON;
};

// After the refusal m_IsStarting is false again, and the second Start sends a new request. The
// outcomes then read false, true, one for each attempt.
TEST_F(CareerMatchRequests, TheFirstHalfIsReportedUnderTheOpponentsKeyAndARefusalLetsItStartAgain) {
  replies_.AddStatus(StatusCode::NOT_ENOUGH_MATCH_POINT);
  Start();
  ASSERT_EQ(replies_.sent.size(), 1u);
  EXPECT_EQ(replies_.sent.back().path, "start_career_match");
  EXPECT_EQ(Sent()["transaction_key"].AsString(), "league-key");
  EXPECT_EQ(outcomes_, std::vector<bool>{false});
  EXPECT_EQ(last_status_, StatusCode::NOT_ENOUGH_MATCH_POINT);
  EXPECT_FALSE(game_->m_IsStarting);

  replies_.Add();
  Start();
  EXPECT_EQ(outcomes_, (std::vector<bool>{false, true}));
  EXPECT_TRUE(game_->m_IsStarting);
}

// The footballers learn the half's motions while the start is on its way, a step of some 40 ms: the reply then finds
// the first chance loaded and the motions learnt, and its switch begins in the frame of the reply, not one later.
TEST_F(CareerMatchRequests, TheFirstChanceBeginsToShowInTheFrameOfTheStartsReply) {
  replies_.Add();
  // The reply takes as long as a server's, in which the chance loads.
  const auto prepared = NetworkManager::mInstance()->responder;
  // Wraps the prepared responder, which is copied beforehand because this assignment replaces it.
  // It runs first and the wait is set after it, so 0.3 is the value that remains.
  NetworkManager::mInstance()->responder = [prepared](NetworkManager::ReqWork& work) {
    prepared(work);
    work.least_wait = 0.3f;
  };
  // Both marks stay at -1 until their event happens, which the two checks after the loop use to
  // tell a missing event from one in frame 0.
  int frame = 0, answered = -1, shown = -1;
  // Runs inside Step, before the loop counts on. If the reply arrives in frame 150 and the switch
  // begins in that same step, both marks are 150 and the difference is 0; a switch one frame later
  // would give 1.
  game_->StartingGame([&](bool result, Network::Message*) {
    answered = frame;
    return result;
  });
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  for (; frame < 500 && shown < 0; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Step();
    if (changer->GetNextScene() != SceneChanger::SceneName::INVALID) shown = frame;
  }
  ASSERT_GE(answered, 0) << "the start is answered";
  ASSERT_GE(shown, 0) << "the first chance is shown";
  EXPECT_EQ(shown - answered, 0) << "frames from the start's reply to the first chance's switch";
}

TEST_F(CareerMatchRequests, ARefusedSaveIsSentAgainWithTheSameFigures) {
  replies_.Add();
  Start();
  SettleTheSwitch();
  // Puts the game by hand at the point where the next StartingGame sends the save of the match and
  // not another start.
  game_->m_IsStarting = false;
  game_->m_Is2ndHalf = true;
  replies_.AddStatus(StatusCode::INVALID_TRANSACTION_STATE);
  Start();
  ASSERT_EQ(replies_.sent.back().path, "save_dummy_career_match");
  // A copy, because Sent refers to the newest request and the repeated save is about to become
  // that.
  const platform::Json first = Sent();
  EXPECT_TRUE(game_->m_messageErrorFlag);
  EXPECT_EQ(outcomes_.back(), false);

  replies_.Add(R"({"user_item_stacks": [], "user_footballers": []})");
  Start();
  platform::Json again = Sent();
  // The envelope is not part of the comparison, so it is taken over from the first request; the
  // remaining keys and figures have to be equal.
  again["common"] = first["common"];
  EXPECT_EQ(again, first);
  EXPECT_EQ(outcomes_.back(), true);
}

// The score stands at 3 to 1 for the player, yet the request keeps his 3 and reports 4 for the
// opponent, so that a match given up while leading is recorded as lost.
TEST_F(CareerMatchRequests, GivingUpAtThreeOneReportsThreeFourAndReachesTheFormationScreensCallback) {
  replies_.Add();
  Start();
  game_->m_GameResult->playerTeamScore = 3;
  game_->m_GameResult->opposingTeamScore = 1;
  replies_.Add(R"({"user_career_league_result": null, "league_rankings": [], "next_match_user": null,
    "result_drop_items": null, "result_campaign_drop_items": [], "result_league_awards": [], "result_area_awards": [],
    "appear_raid": null, "user_teams": null, "user_footballers": [], "formation_ids": null})");
  int calls = 0;
  // The comma operator counts the call first and then gives the result, so a null reply is counted
  // too and answered with false.
  ASSERT_TRUE(game_->GiveUp([&calls](Network::Message* reply) { return ++calls, reply && reply->mIsSuccess; }));
  Step(3);
  EXPECT_EQ(replies_.sent.back().path, "save_career_match");
  EXPECT_EQ(Sent()["surrender_flag"].AsInt(), 1);
  EXPECT_EQ(Sent()["surrender_user_score"].AsInt(), 3);
  EXPECT_EQ(Sent()["surrender_opponent_score"].AsInt(), 4);
  EXPECT_EQ(Sent()["transaction_key"].AsString(), "league-key");
  EXPECT_EQ(calls, 1);
}

TEST_F(CareerMatchRequests, ARefusedGiveUpStillLeavesAndTheErrorIsShown) {
  replies_.Add();
  Start();
  // An error during the screen change would hold its dialog back, and the five steps after the
  // give-up might then be too few to see it.
  SettleTheSwitch();
  replies_.AddStatus(StatusCode::NOT_ENOUGH_MATCH_POINT);
  int calls = 0;
  ASSERT_TRUE(game_->GiveUp([&calls](Network::Message*) { return ++calls, true; }));
  Step(5);
  EXPECT_EQ(calls, 1) << "the formation screen leaves as after an accepted give-up";
  EXPECT_TRUE(OpenDialog()) << "nothing was recorded, and the player is told";
}

TEST_F(CareerMatchRequests, OnTheServerPathAReplyWithoutTheMatchIsAFailedStart) {
  const auto constant = GameConstantDataManager::Get("MATCH_TYPE_CAREER_ON_SERVER");
  ASSERT_TRUE(constant);
  // The row is shared by whoever asks for this constant. It is set to 0 right after the start and
  // before the assertions, because a fatal one would leave the test with the server path still
  // switched on.
  constant->intValue = 1;
  // An empty reply is no refusal, but it lacks the match that the server path has to receive,
  // hence WRONG_JSON and a failed start.
  replies_.Add();
  Start();
  constant->intValue = 0;
  ASSERT_EQ(replies_.sent.size(), 1u);
  EXPECT_EQ(replies_.sent.back().path, "start_career_match_server");
  EXPECT_TRUE(Sent().Has("captain"));
  EXPECT_FALSE(Sent().Has("user_scorer_footballers"));
  EXPECT_EQ(last_status_, StatusCode::WRONG_JSON);
  EXPECT_EQ(outcomes_, std::vector<bool>{false});
  EXPECT_FALSE(game_->m_IsStarting);
}

TEST_F(CareerMatchRequests, ACupMatchGivenUpOnEitherPathHandsOnTheCupsStandingAndLeavesItsCampaignsToTheCup) {
  const auto on_server = GameConstantDataManager::Get("MATCH_TYPE_CUP_ON_SERVER");
  ASSERT_TRUE(on_server);
  struct Case {
    bool server;
    const char* path;
  };
  for (const Case& test : {Case{false, "save_cup_match"}, Case{true, "give_up_cup_match"}}) {
    SCOPED_TRACE(test.path);
    // A new game for each path, so that nothing of the first give-up carries over into the second.
    game_ = Node::Create("TheGame")->Add<TheGame>();
    replies_.Add();
    Start();
    // Changed only after the start, which is still a career one; the give-up that follows is then
    // sent as a cup request.
    GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
    on_server->intValue = test.server ? 1 : 0;
    game_->mIsHalfGame = false;
    // Both places are emptied first. Without that, the standing of 7 points from the first pass
    // would satisfy the checks of the second.
    MatchSceneData::GetInstance()->mGetCampaignItems.reset();
    GameStateManager::mCurrentCupData->mCurrentResult = nullptr;
    CupResult standing;
    standing.phase_1_point = 7;
    // One text answers both requests, and it names a reached campaign on purpose: the test can
    // then see that the campaign is not kept for the match scene.
    replies_.Add(R"({"user_footballers": [], "get_campaign_items": [{"cup_campaign_type": 3, "achieve_hurdle": 2,
      "award_items": []}], "result_drop_items": null, "regulation_check": [], "current_cup_result": )" +
                 platform::ToJson(standing).Dump() + "}");
    int calls = 0;
    ASSERT_TRUE(game_->GiveUp([&calls](Network::Message* reply) { return ++calls, reply && reply->mIsSuccess; }));
    Step(3);
    on_server->intValue = 0;
    EXPECT_EQ(replies_.sent.back().path, test.path);
    EXPECT_EQ(calls, 1);
    // A give-up shows no result: the cup that it goes back to announces the campaigns it reached.
    EXPECT_FALSE(MatchSceneData::GetInstance()->mGetCampaignItems);
    const auto& taken = GameStateManager::mCurrentCupData->mCurrentResult;
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->phase_1_point, 7);
    // The next pass begins with a career start again.
    GameStateManager::mGameMode = GameStateManager::GameMode::Career;
  }
}

// The plain line-up leaves a lent footballer out and the cup line-up keeps him; ids are cut to their low 32 bits.
using MatchLineUp = MatchTest;

TEST_F(MatchLineUp, HelpersEmptySlotsWideIdsAndRolesAreSentAsTheServerReadsThem) {
  const Ref<Team>& team = match_->m_PlayerTeam;
  // Needs more than 32 bits: 2^32 + 7 has 7 in its low half, and 7 is what the plain line-up is
  // expected to send.
  team->GetFieldPlayerData(0)->m_OwnedFootballerID = (int64_t{1} << 32) + 7;
  team->GetFieldPlayerData(1)->m_OwnedFootballerID = 8;
  // The helper data marks him as lent, whatever it contains: his id 8 is missing from the plain
  // line-up and present in the cup one.
  team->GetFieldPlayerData(1)->mHelperData = std::make_shared<CupHelper>();
  team->mFieldPlayers[2] = nullptr;
  team->mRolePositions.fill(-1);
  team->mRolePositions[static_cast<int>(Team::TeamRole::Captain)] = 0;
  // Roles are stored as places and sent unchanged, not turned into ids: the captain in place 0 has
  // the id 7 and still goes out as 0. Roles left at -1 are sent as -1.
  team->mRolePositions[static_cast<int>(Team::TeamRole::PK)] = 11;

  const MatchRequestData plain = MatchRequestData::getMatchRequest(team);
  const MatchRequestData cup = MatchRequestData::getCupMatchRequest(team);
  EXPECT_EQ(plain.m_FormationID, team->mFormationID);
  EXPECT_EQ(plain.m_FieldPlayerID[0], 7);
  EXPECT_EQ(plain.m_FieldPlayerID[1], std::nullopt);
  EXPECT_EQ(cup.m_FieldPlayerID[1], 8);
  EXPECT_EQ(plain.m_FieldPlayerID[2], std::nullopt);
  EXPECT_EQ(cup.m_FieldPlayerID[2], std::nullopt);
  EXPECT_TRUE(plain.m_GoalKeeperID);
  EXPECT_EQ(std::tuple(plain.m_RoleCaptain, plain.m_Rolekicker_PK, plain.m_RoleKicker_CK_Right,
                       plain.m_RoleKicker_CK_Left, plain.m_RoleKicker_FK_Long, plain.m_RoleKicker_FK_Short),
            std::tuple(0, 11, -1, -1, -1, -1));

  // A null team is accepted and gives an empty line-up: formation 0, no ids and roles of -1. The
  // counts of 10 and 7 say that no field or bench place is filled.
  const MatchRequestData none = MatchRequestData::getMatchRequest(nullptr);
  EXPECT_EQ(none.m_FormationID, 0);
  EXPECT_FALSE(none.m_GoalKeeperID);
  EXPECT_EQ(std::ranges::count(none.m_FieldPlayerID, std::optional<int>()), 10);
  EXPECT_EQ(std::ranges::count(none.m_SubPlayerID, std::optional<int>()), 7);
  EXPECT_EQ(std::tuple(none.m_RoleCaptain, none.m_Rolekicker_PK, none.m_RoleKicker_FK_Short), std::tuple(-1, -1, -1));
}

}  // namespace
