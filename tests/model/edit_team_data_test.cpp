/*
 * Publishes a deck in the shared game state, fills the bench and reserves of the deck that
 * EditTeamData works on, runs the tutorial's bench step and compares both lists with the expected
 * ones. The cases share one loop, with a new deck and editor for each.
 */
#include "model/edit_team_data.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/game_state_manager.h"
#include "tests/support/game_test.h"

namespace {

using Ids = std::vector<int64_t>;
using Bench = std::array<int64_t, TeamDefine::SUB_PLAYER_NUM>;

// The tutorial's bench step seats the first reserves on the empty places, after the footballers already seated; a
// full bench or an empty reserve list changes nothing.
class EditTeamDataTest : public GameTest {};

TEST_F(EditTeamDataTest, TheTutorialSeatsTheFirstReservesAfterTheBenchMembers) {
  struct Case {
    const char* name;
    Bench bench;
    Ids reserves;
    Bench seated;
    Ids left;
  };
  // A zero is an empty place. With 1 and 2 seated, five places remain for 7 to 11, and 12 stays in
  // reserve; without reserves even the gap before 1 is kept.
  const std::vector<Case> cases = {
      {"more reserves than places", {1, 0, 2, 0, 0, 0, 0}, {7, 8, 9, 10, 11, 12}, {1, 2, 7, 8, 9, 10, 11}, {12}},
      {"fewer reserves than places", {1, 0, 2, 0, 0, 0, 0}, {7, 8}, {1, 2, 7, 8, 0, 0, 0}, {}},
      {"a full bench", {1, 2, 3, 4, 5, 6, 7}, {8}, {1, 2, 3, 4, 5, 6, 7}, {8}},
      {"no reserves", {0, 1, 0, 0, 0, 0, 0}, {}, {0, 1, 0, 0, 0, 0, 0}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto deck = std::make_shared<TeamData>();
    deck->deck_num = 1;
    GameStateManager::mTeamData.mValue({deck});
    EditTeamData edit;
    const auto copy = edit.m_CurrentTeamData();
    ASSERT_TRUE(copy);
    copy->subPlayers = test.bench;
    copy->reserves = test.reserves;
    edit.AddBenchInTutorial();
    EXPECT_EQ(copy->subPlayers, test.seated);
    EXPECT_EQ(copy->reserves, test.left);
    // Seating by the tutorial does not mark the deck as being edited.
    EXPECT_FALSE(edit.m_IsEditing);
  }
  // The deck list is static, so it is emptied after the last case.
  GameStateManager::mTeamData.mValue({});
}

}  // namespace
