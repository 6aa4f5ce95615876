/*
 * Tests the arena league's helpers and screens against sample content, small CSV tables and
 * hand-built records. The first three tests call static functions and look only at what they
 * return. The last one puts match histories into the arena manager, opens the record scene and
 * reads the club names back from its panels. The fixture prepares the arena information that the
 * tests start from.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/team_data.h"
#include "modes/arena/arena_award_list_dialog.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_footballer_item.h"
#include "modes/arena/arena_league_scene.h"
#include "modes/arena/arena_match_history_scene.h"
#include "modes/arena/arena_utility.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"

namespace {

using Arena::ArenaDataManager;
using Arena::ArenaUtility;

// The members below are initialized before the constructor body runs, so the body can already use
// the arena manager to set its state.
class ArenaLeagueScreensTest : public GameTest {
 protected:
  ArenaLeagueScreensTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    arena->mResponseArenaInfo = std::make_shared<Arena::ResponseArenaInfo>();
    arena->mResponseArenaInfo->m_Class = 1;
    // Starts each test with no cached opponents, whatever the shared instance held before.
    arena->mCachedOpponentData.reset();
  }
  // Builds a 2:1 win at a constant time, so that entries differ only in the opponent's type, id
  // and club. A null user makes an entry whose club is not known.
  static std::shared_ptr<ArenaMatchResultHistory> Played(int type, int id, std::shared_ptr<OtherUser> user) {
    auto history = std::make_shared<ArenaMatchResultHistory>();
    history->match_time = "2030-05-15 10:00:00";
    history->user_score = 2;
    history->opponent_score = 1;
    history->opponent_type = type;
    history->opponent_id = id;
    history->opponent_user = std::move(user);
    return history;
  }
  // The club names that the record screen's panels show, in their order.
  std::vector<std::string> RecordNames() {
    const Ref<Node> root = platform::Instantiate("Scenes/ArenaMatchHistory");
    root->Get<Arena::ArenaMatchHistoryScene>()->init();
    // Lets a few frames pass after init before the panels are collected.
    driver.Step(3);
    std::vector<std::string> names;
    for (const auto& panel : root->GetAllInChildren<Arena::ArenaMatchHistoryPanel>()) {
      if (panel->node()->name == "Panel") continue;  // The template.
      names.push_back(panel->node()->FindDeep("Club")->Get<platform::Text>()->text());
    }
    // The names were copied into the vector, so they outlive the scene. Destroying it keeps its
    // panels out of whatever runs next in the same world.
    root->Destroy();
    return names;
  }

  Ref<ArenaDataManager> arena = ArenaDataManager::Instance();
  harness::Driver driver;
};

// Zero goes without a sign and a negative number brings its own, so 1 is the lowest difference
// that gets a plus.
TEST_F(ArenaLeagueScreensTest, TheGoalDifferenceHasAPlusFromOne) {
  const std::pair<int, const char*> cases[] = {{0, "0"}, {4, "+4"}, {-2, "-2"}, {1, "+1"}};
  for (const auto& [diff, text] : cases) EXPECT_EQ(ArenaUtility::GetGoalDiffText(diff), text);
}

// The keeper first, then the field players in the deck's order; one who is missing leaves no eleven at all.
TEST_F(ArenaLeagueScreensTest, TheStartersNeedEveryOneOfTheEleven) {
  Opponent opponent;
  opponent.user_team = std::make_shared<TeamData>();
  // The keeper's id lies outside the field players' 1 to 10, so each starter can be told by the id
  // alone.
  opponent.user_team->goalKeeper = 100;
  for (int i = 0; i < 10; ++i) opponent.user_team->fieldPlayers[i] = i + 1;
  for (int id = 1; id <= 10; ++id)
    opponent.user_footballers.push_back(std::make_shared<OwnedFootballerData>(id, 9, OwnedFootballerType::Pc, 57));
  // All ten field players are there at this point and only 100 is lacking, yet the result is
  // empty, not a list of ten.
  EXPECT_FALSE(ArenaUtility::GetStarterFootballerList(&opponent)) << "no keeper among the footballers";
  opponent.user_footballers.push_back(std::make_shared<OwnedFootballerData>(100, 9, OwnedFootballerType::Pc, 98));
  const auto starters = ArenaUtility::GetStarterFootballerList(&opponent);
  ASSERT_TRUE(starters);
  ASSERT_EQ(starters->size(), 11u);
  // The keeper was added last to the footballers but leads the result, which shows that the order
  // comes from the team and not from the list of footballers.
  EXPECT_EQ(starters->front()->id, 100);
  EXPECT_EQ(starters->back()->id, 10);
}

// Brackets of equal ranks merge, keeping the larger count of an equal award, and each bracket's title comes first.
TEST_F(ArenaLeagueScreensTest, RankingAwardsGroupIntoBracketsWithTheirTitleFirst) {
  // Six rows make three brackets: 1 to 1, 2 to 3 and 4 to 10. Rows 2 and 5 share both the bracket
  // and the award (type 2, value 2), with counts of 100 and 150, so the four rows of the middle
  // bracket shrink to three items.
  SetTable<ArenaRankingAwardsDataManager>(
      "id,group,condition_min,condition_max,target_type,target_value,cnt\n"
      "1,1,1,1,2,2,300\n2,1,2,3,2,2,100\n3,1,2,3,2,95,4\n4,1,2,3,4,9,1\n5,1,2,3,2,2,150\n6,1,4,10,2,1,5000");
  const auto brackets = Arena::ArenaLeagueAwardListDialog::RearrangeRankingAwards(
      ArenaRankingAwardsDataManager::GetArenaRankingAwardsDataGroup(1));
  ASSERT_EQ(brackets.size(), 3u);
  EXPECT_EQ(brackets[0].start, 1);
  EXPECT_EQ(brackets[0].end, 1);
  ASSERT_EQ(brackets[1].items.size(), 3u);
  EXPECT_EQ(brackets[1].items[0].target_type, 4) << "the title goes first";
  // Moving the title to the front changes the places of the others too: the award of value 2 was
  // the bracket's first row and is now its last item.
  EXPECT_EQ(brackets[1].items[2].target_value, 2);
  EXPECT_EQ(brackets[1].items[2].cnt, 150) << "the larger count stays";
  EXPECT_EQ(brackets[2].start, 4);
  EXPECT_EQ(brackets[2].end, 10);
}

// The record lists a panel for each entry it can read: empty entries get none, and another club's entry without
// its club, like a computer club that is not known, keeps the template's texts.
TEST_F(ArenaLeagueScreensTest, TheRecordSkipsEmptyEntriesAndLeavesAnEntryWithoutItsClubUnfilled) {
  GameStateManager::mUserData.mValue(std::make_shared<UserData>());
  auto histories = std::make_shared<ArenaMatchResultHistories>();
  histories->total_match_result = std::make_shared<Arena::MatchResult>(Arena::MatchResult{2, 0, 1});
  auto rival = std::make_shared<OtherUser>();
  rival->club_name = "Ashby Athletic";
  histories->match_histories = {nullptr, Played(1, 9, rival), Played(1, 10, nullptr), nullptr};
  // Has to be in place before RecordNames, which opens the scene and runs its init.
  arena->mMessenger.mMatchResultHistories = histories;
  const std::vector<std::string> names = RecordNames();
  // Four entries give two panels, as both nulls are skipped. The entry with id 10 still gets its
  // panel although it has no club.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Ashby Athletic");
  EXPECT_EQ(names[1], "");
}

}  // namespace
