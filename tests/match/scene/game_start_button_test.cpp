/*
 * Runs the start button's StartGameAfter for a started half and for three refusal statuses, and
 * checks both its return value and the formation hooks it calls. The fixture replaces three
 * callbacks of the button's formation with recorders that append a word to calls_, so a test
 * compares the whole outcome, order included, with one list.
 */
#include "match/scene/game_start_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/session/match_messages.h"
#include "model/team_manager.h"
#include "tests/support/game_test.h"

namespace {

using Network::StatusCode;

// A refused start never leaves the formation screen locked: it is called off, or the screen is left.
class GameStartButtonTest : public GameTest {
 protected:
  GameStartButtonTest() {
    TeamManager::GetInstance();
    button_ = Node::Create("Start")->Add<GameStartButton>();
    button_->m_formation.EndForMatch = [this] { calls_.push_back("end"); };
    button_->m_formation.Leave = [this](bool leave, SceneName scene) {
      // Leaving with SceneName::INVALID is the one form recorded as "leave"; a named scene or a
      // false flag gives "other" and fails the comparison.
      calls_.push_back(leave && scene == SceneName::INVALID ? "leave" : "other");
    };
    button_->m_formation.CancelLock = [this] { calls_.push_back("unlock"); };
  }

  bool Refuse(StatusCode status) {
    Network::MessageStartCareerMatch reply(nullptr, "key", 1, std::nullopt, {}, std::nullopt, std::nullopt);
    reply.mStatusCode = status;
    return button_->StartGameAfter(false, &reply);
  }

  Ref<GameStartButton> button_;
  std::vector<std::string> calls_;
};

TEST_F(GameStartButtonTest, AStartedHalfEndsTheEditScreen) {
  EXPECT_TRUE(button_->StartGameAfter(true, nullptr));
  EXPECT_EQ(calls_, std::vector<std::string>{"end"});
}

TEST_F(GameStartButtonTest, AnExpiredRankingCallsTheStartOffAndKeepsTheMatch) {
  for (const StatusCode status :
       {StatusCode::ARENA_RANKING_MATCH_EXPIRED, StatusCode::ARENA_RANKING_MATCH_EXPIRED_SWITCH_LEAGUE}) {
    // calls_ gathers over the whole test, so without this the second status would find two
    // "unlock" entries.
    calls_.clear();
    EXPECT_FALSE(Refuse(status));
    EXPECT_EQ(calls_, std::vector<std::string>{"unlock"});
  }
}

TEST_F(GameStartButtonTest, AnyOtherRefusalLeavesForTheModesScreenBehindTheErrorDialog) {
  EXPECT_FALSE(Refuse(StatusCode::INVALID_TRANSACTION_STATE));
  EXPECT_EQ(calls_, std::vector<std::string>{"leave"});
  calls_.clear();
  // Also refused, yet none of the three recorded hooks runs for this status.
  EXPECT_FALSE(Refuse(StatusCode::GUILD_CUP_DAY_NOT_MATCH));
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
