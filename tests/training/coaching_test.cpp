/*
 * Checks what coaches give and cost when they are spent on a footballer, how the request counts
 * them, and how their list pages, numbers and locks its units. The fixture puts small coach, item
 * and level tables in place of the sample ones, so that results can be worked out by hand, then
 * loads the Coaching scene with one defender selected. Cases about totals hand item ids straight
 * to the scene through Choose. Cases about the list give it stacks, tap or turn pages, and call
 * OnStep before they read the panels.
 */
#include "training/coaching_scene.h"

#include <fmt/format.h>

#include "core/game_state_manager.h"
#include "core/item_stack.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/base/json.h"
#include "platform/scene/layout.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "training/coaching_item_list.h"
#include "training/coaching_item_panel_info.h"
#include "training/training_messages.h"

namespace {

// These ids join the coach rows to the item rows, so both tables below have to use the same ones.
constexpr int kAny = 801, kForwards = 802, kDear = 803;

class CoachingSceneTest : public GameTest {
 protected:
  CoachingSceneTest() {
    // The sample tables come first, as three of them are replaced below.
    harness::LoadSampleTables();
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
    GameStateManager::SetUserId(1);
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->game_point = 10000;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    // A coach for everybody, one for forwards only, and a dear one; the dear one comes first in the list.
    SetTable<CoachesDataManager>(fmt::format(
        "id,item_id,position_id,club_money_cost,footballer_exp\n1,{},0,100,101\n2,{},1,200,101\n3,{},0,5000,5000", kAny,
        kForwards, kDear));
    // The last column sets the list's order: Dear, Any, Forward, although the ids rise the other
    // way.
    SetTable<ItemDataManager>(fmt::format(
        "id,name,category,seq\n{},Any Coach,7,2\n{},Forward Coach,7,3\n{},Dear Coach,7,1", kAny, kForwards, kDear));
    master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.IsGoalKeeper(); });
    // Twenty levels of 100 experience, for the rarity of the chosen footballer, so that his way to
    // the top is short and easy to add up.
    std::string levels = "id,rarity_id,level,experience,limit_break_number";
    for (int level = 1; level <= 20; ++level)
      levels += fmt::format("\n{},{},{},100,0", level, master->rarity_id, level);
    SetTable<FootballerLevelDataManager>(levels);
    owned = std::make_shared<OwnedFootballerData>(7, 1, OwnedFootballerType::Pc, master->id);
    owned->level = 1;
    owned->SetupMyTeam(0);
    GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{owned->id, owned}});
    scene_root = platform::Instantiate("Scenes/Coaching");
    scene = scene_root->Get<CoachingScene>();
    list = scene_root->FindDeep("CoachList")->Get<CoachingItemList>();
    player = Node::Create("Player")->Add<Player>();
    player->m_OwnedFootballerID = owned->id;
    // Set by hand, so that the forwards' coach does not fit him whatever position his master row
    // has.
    player->mPositionCategory = static_cast<int>(Player::Category::DF);
    scene->clickButtonEvent(player);
  }

  // Stands in for a choice in the list: the first call hands over the item ids, the second works
  // out the totals that the cases read.
  void Choose(const std::vector<int>& items) {
    scene->SetSelectedCoach(&items);
    scene->CalcCoachExp();
  }
  // Turns pairs of item and count into stacks of category 7, the one that the coaches have in the
  // item table.
  static std::vector<std::shared_ptr<ItemStack>> Stacks(std::vector<std::pair<int, int>> counts) {
    std::vector<std::shared_ptr<ItemStack>> stacks;
    for (const auto& [item, count] : counts) stacks.push_back(std::make_shared<ItemStack>(item, 7, count));
    return stacks;
  }

  std::shared_ptr<const PcFootballerData> master;
  std::shared_ptr<OwnedFootballerData> owned;
  Ref<Node> scene_root;
  Ref<CoachingScene> scene;
  Ref<CoachingItemList> list;
  Ref<Player> player;
};

// The ratio of 15 tenths goes to coaches for every position and to those of his own; money is the plain sum.
TEST_F(CoachingSceneTest, TheChosenCoachesGiveTheirExperienceWithTheRatioWhereThePositionFits) {
  Choose({kAny});
  EXPECT_EQ(scene->UseCoachExp(), 151) << "151.5 is cut to 151";
  EXPECT_EQ(scene->UseCoachMoney(), 100);
  Choose({kForwards});
  EXPECT_EQ(scene->UseCoachExp(), 101) << "a forwards' coach gives a defender no more";
  player->mPositionCategory = static_cast<int>(Player::Category::FW);
  // Both coaches now fit, and each share is cut on its own: 151 + 151 = 302, where cutting the sum
  // of 303.0 would give 303. The 0 and the 9999 name no coach; they add neither experience nor
  // money, yet CoachNum counts all four entries.
  Choose({kForwards, kAny, 0, 9999});
  EXPECT_EQ(scene->UseCoachExp(), 302);
  EXPECT_EQ(scene->UseCoachMoney(), 300);
  EXPECT_EQ(scene->CoachNum(), 4);
  EXPECT_FALSE(scene->UseCoachMaxLevelFlag());
  Choose({kDear});
  EXPECT_TRUE(scene->UseCoachMaxLevelFlag()) << "7500 experience passes his twenty levels of 100";
}

TEST_F(CoachingSceneTest, TheRequestCountsEachCoachOnceInTheOrderOfItsFirstChoice) {
  // A choice has ten places and 0 marks an empty one. Item 5 is chosen twice with 7 in between, so
  // it becomes one ticket with a count of 2, ahead of 7.
  const auto tickets = CoachingScene::TicketsOf({5, 7, 5, 0, 0, 0, 0, 0, 0, 0});
  PreparedReplies replies;
  replies.Add(R"({"user_footballer": null})");
  Network::Send<Network::MessageUseCoach>([](Network::Message&) { return true; }, 7, tickets,
                                          std::vector<MasterVersion>{{"coaches", 3}});
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  const auto& body = replies.sent.back().body;
  // item_ids travels as a string holding JSON, not as an array, so the comparison is exact down to
  // the order of its fields.
  EXPECT_EQ(body["item_ids"].AsString(), R"([{"item_id":5,"cnt":2},{"item_id":7,"cnt":1}])");
  EXPECT_EQ(body["user_footballer_id"].AsInt(), 7);
  EXPECT_EQ(body["master_versions"].At(0)["data_name"].AsString(), "coaches");
}

TEST_F(CoachingSceneTest, UnitsAreNumberedInTheItemsOrderAndComeInPagesOfAHundred) {
  // 60 + 150 = 210 units fill pages of 100, 100 and 10. e_PageMax is the index of the last page,
  // so it is 2 and not 3. The dear coach leads although his stack is given second, and takes units
  // 0 to 59.
  const auto stacks = Stacks({{kAny, 150}, {kDear, 60}});
  list->SetListData(&stacks);
  EXPECT_EQ(list->e_PageMax, 2);
  EXPECT_EQ(list->StackItemList().front()->item_id, kDear);
  EXPECT_EQ(list->PanelCount(), 100);
  EXPECT_EQ(list->PanelAt(59)->eItemId, kDear);
  EXPECT_EQ(list->PanelAt(60)->eItemId, kAny);
  list->ClickPageRightButton();
  list->OnStep();
  EXPECT_EQ(list->e_PageNum, 1);
  // eListNo runs on across the pages, while PanelAt counts from 0 on each; on the last page panel
  // 9 is therefore unit 209.
  EXPECT_EQ(list->PanelAt(0)->eListNo, 100);
  list->ClickPageRightButton();
  list->OnStep();
  EXPECT_EQ(list->PanelCount(), 10);
  EXPECT_EQ(list->PanelAt(9)->eListNo, 209);

  // The edges of a page: 100 units still fit on page 0, the next one opens page 1, and an empty
  // list has 0 as its last page, not -1.
  const struct {
    int units;
    int page_max;
  } cases[] = {{100, 0}, {101, 1}, {0, 0}};
  for (const auto& c : cases) {
    const auto one = Stacks({{kAny, c.units}});
    // The paging above left the list on its last page, so each round begins again at the first.
    list->e_PageNum = 0;
    list->SetListData(&one);
    EXPECT_EQ(list->e_PageMax, c.page_max) << c.units;
  }
}

TEST_F(CoachingSceneTest, ChoicesAreNumberedInTheirOrderAtMostTenAndTheRestLockAtTheHighestLevel) {
  const auto stacks = Stacks({{kAny, 20}, {kDear, 1}});
  list->SetListData(&stacks);
  // Taps a unit of the first page, where its number is also its panel's index, with the values
  // that the panel itself holds.
  const auto tap = [&](int unit) {
    const auto panel = list->PanelAt(unit);
    list->OnClickItemButton(panel->eListNo, panel->eItemId);
    list->OnStep();
  };
  for (const int unit : {4, 8, 13}) tap(unit);  // kDear is unit 0.
  // A second tap takes unit 8 out again, and unit 13 moves up from third to second.
  tap(8);
  EXPECT_EQ(list->PanelAt(4)->eSelectedNum, 1);
  EXPECT_EQ(list->PanelAt(13)->eSelectedNum, 2);
  EXPECT_EQ(list->PanelAt(8)->eSelectedNum, 0);
  // Units 4 and 13 are chosen at this point. The round adds 1 to 3, takes 4 out and offers eight
  // more, which would make twelve; the limit stops at ten. Ten of these coaches give 1510
  // experience, too little for the highest level, so no lock plays a part.
  for (int unit = 1; unit <= 12; ++unit) tap(unit);
  EXPECT_EQ(list->Choice().size(), 10u);

  // The dear coach alone reaches his highest level: every panel but the chosen one locks.
  const auto fresh = Stacks({{kAny, 20}, {kDear, 1}});
  // The ten earlier choices are dropped first, so that the dear coach is judged alone.
  list->ResetSelectedList();
  list->SetListData(&fresh);
  tap(0);
  EXPECT_TRUE(list->MaxLevelFlag());
  EXPECT_FALSE(list->PanelAt(3)->eButton->interactable());
  EXPECT_TRUE(list->PanelAt(0)->eButton->interactable());
  // The chosen panel has to stay open to taps, since taking it back is what frees the others.
  tap(0);
  EXPECT_TRUE(list->PanelAt(3)->eButton->interactable());
}

}  // namespace
