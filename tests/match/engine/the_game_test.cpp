/*
 * Runs the match object against prepared replies and checks how it behaves when starts are
 * repeated, saves fail or a match is given up. The fixture lends the sample teams and selects the
 * arena; Start then queues the reply for the current half, starts it and steps the game until the
 * answer is handled. Within a test the halves share one result, and m_IsStarting has to be cleared
 * by hand before another start is accepted.
 */
#include "match/engine/the_game.h"

#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "tests/match/engine/match_test.h"
#include "tests/support/prepared_replies.h"

namespace {

// The match object, with the sample footballers lent to the team manager's two teams.
class RunningMatch : public MatchTest {
 protected:
  void SetUp() override {
    LendBothTeams();
    GameStateManager::mGameMode = GameStateManager::GameMode::Arena;
    game_ = Node::Create("TheGame")->Add<TheGame>();
  }

  // The arena answers each start and save.
  void Start() {
    // The second half is answered as a save, with points and awards, and the first as a start,
    // with a transaction key.
    if (game_->m_Is2ndHalf) {
      replies_.Add(R"({"user_footballers": [], "league_type": 1, "get_point": 3, "league_point": 10,
        "streak_count": 1, "result_awards": [], "user_teams": [], "regulation_check": null})");
    } else {
      replies_.Add(R"({"transaction_key": "arena", "field_effect_id": 0, "regulation_check": null})");
    }
    game_->StartingGame([](bool, Network::Message*) { return true; });
    Step(5);
  }

  PreparedReplies replies_;
  Ref<TheGame> game_;
};

TEST_F(RunningMatch, ASecondStartDuringOneIsIgnored) {
  Start();
  // Holding the reference keeps the old chance alive, so a new one cannot take its address and
  // pass for the same object.
  const auto first_chance = game_->m_GameResult->FirstHalfResults[0];
  ASSERT_TRUE(first_chance);
  Start();
  EXPECT_EQ(game_->m_GameResult->FirstHalfResults[0], first_chance);

  // As after a refused start.
  game_->m_IsStarting = false;
  Start();
  EXPECT_NE(game_->m_GameResult->FirstHalfResults[0], first_chance);
  // The counters cover one half of five chances, although two starts went through.
  EXPECT_EQ(game_->m_sendParam_PlayerPossessionCnt + game_->m_sendParam_OpponentPossessionCnt, 5);
}

TEST_F(RunningMatch, AFailedSaveKeepsItsReportAndTheHalfTimeScore) {
  game_->mIsYaocho = game_->mIsNoneSkill = true;
  Start();
  const int half_time_goals = game_->m_GameResult->playerTeamScore;
  game_->m_IsStarting = false;
  game_->m_Is2ndHalf = true;
  Start();
  const platform::Json report = game_->GetMatchStatsPropertys();
  ASSERT_GT(report["user_score"].AsInt(), half_time_goals);

  game_->m_IsStarting = false;
  game_->m_messageErrorFlag = true;
  Start();
  // The second half is started again after the error, yet its goals must not be added twice, and
  // the cut scenes must still begin at the half-time score.
  EXPECT_EQ(game_->GetMatchStatsPropertys(), report);
  EXPECT_EQ(game_->m_GameResult->playerTeamScoreInCutScenes, half_time_goals);
}

TEST_F(RunningMatch, AFriendlyIsGivenUpWithoutARequest) {
  Start();
  GameStateManager::mGameMode = GameStateManager::GameMode::FriendlyMatch;
  bool done = false;
  EXPECT_FALSE(game_->GiveUp(nullptr));
  // No request is sent, so the callback runs at once and receives a null reply. Without a
  // callback, giving up is refused.
  EXPECT_TRUE(game_->GiveUp([&](Network::Message* reply) { return done = !reply; }));
  EXPECT_TRUE(done);
  EXPECT_EQ(game_->m_GameResult->result, GameResult::Result::Loss);
}

TEST_F(RunningMatch, ACupStartWithoutAnEnteredCupFailsAtOnceAndCanBePressedAgain) {
  GameStateManager::mGameMode = GameStateManager::GameMode::Cup;
  GameStateManager::mCurrentCupData->mSelectCupType = CUP_TYPE::NORMAL_CUP;
  GameStateManager::mCurrentCupData->mPossibilityCup->current_cups = {};
  std::vector<bool> outcomes;
  game_->StartingGame([&](bool result, Network::Message* reply) {
    outcomes.push_back(result || reply);
    return true;
  });
  Step(5);
  // A single entry shows that the callback ran exactly once.
  EXPECT_EQ(outcomes, std::vector<bool>{false}) << "failed, with no reply";
  EXPECT_TRUE(replies_.sent.empty());
  EXPECT_FALSE(game_->m_IsStarting);
}

}  // namespace
