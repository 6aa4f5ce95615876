#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/cup_records.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/cup_tables.h"
#include "modes/cup/cup_ranking_base.h"
#include "modes/cup/cup_scene.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace {

std::string TextOf(const Ref<Node>& root, const std::string& name) {
  const Ref<Node> node = root->FindDeep(name);
  const auto text = node ? node->Get<platform::Text>() : nullptr;
  return text ? text->text() : "<none>";
}

bool Shown(const Ref<Node>& root, const std::string& name) {
  const Ref<Node> node = root->FindDeep(name);
  return node && node->active();
}

// The sample phase 1 of an in-country cup of four phases, whose first eight places go on.
class CupRankingTest : public GameTest {
 protected:
  CupRankingTest() {
    harness::LoadSampleTables();
    SetTable<CupScheduleDataManager>("id,name,world_cup_type\n1,Harbour Shield,1");
    SetTable<CupPhaseDataManager>(
        "id,cup_schedule_id,phase_number,name,upper_user_count,max_games\n11,1,1,Group round,8,5\n12,1,2,Second,6,5");
    auto user = std::make_shared<UserData>();
    user->user_id = 5;
    user->club_name = "Harbour Rovers";
    GameStateManager::mUserData.mValue(user);
    root = platform::BuildTemplate(R"(<canvas><node name="List">
        <CupRankingBase e_Layout="./Rows" e_OwnPanel="./Own" e_ViewChangeButton="./Switch"/>
        <column name="Rows"/>
        <include name="Own" src="Scene/Cup/Prefab/NowRankingUserPanel"/>
        <node name="Switch"/>
      </node></canvas>)",
                                   "test.xml")
               ->Clone();
    list = root->FindDeep("List")->Get<CupRankingBase>();
  }

  static std::shared_ptr<CupRanking> Row(int place, int user_id, std::string name, int win) {
    auto club = std::make_shared<OtherUser>();
    club->user_id = user_id;
    club->club_name = std::move(name);
    return std::make_shared<CupRanking>(place, club, std::make_shared<OtherResult>(place, win, 0, 0, win));
  }

  static std::shared_ptr<CupResult> Standing() {
    auto result = std::make_shared<CupResult>();
    result->cup_type = 1;
    result->target_schedule_value = 1;
    result->target_phase_id = 11;
    return result;
  }

  Ref<Node> root;
  Ref<CupRankingBase> list;
};

TEST_F(CupRankingTest, ThePageHasItsCutOffLineAndAClubWithoutItsRecordShowsNoName) {
  std::vector<std::shared_ptr<CupRanking>> rows;
  for (int place = 1; place <= 10; ++place) rows.push_back(Row(place, 100 + place, "Club " + std::to_string(place), 5));
  rows[8]->other_user = nullptr;  // The ninth row's club is unknown.
  rows[2] = Row(3, 5, "Harbour Rovers", 4);
  list->Setup(Standing(), rows, 2, 1, 0, 0);
  list->init();
  Step(2);

  const Ref<Node> layout = root->FindDeep("Rows");
  ASSERT_EQ(layout->ChildCount(), 11) << "ten rows and one line";
  EXPECT_EQ(TextOf(layout->Child(8), "Text_Boderline"), "Above this line: through to the next phase")
      << "between the eighth and the ninth place";
  EXPECT_EQ(layout->Child(2)->name, "NowRankingUserPanel(Clone)") << "the user's row is marked";
  EXPECT_EQ(TextOf(layout->Child(9), "Text_UserName"), "");
  EXPECT_EQ(TextOf(layout->Child(9), "Text_Rank"), "9");
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_UserName"), "Harbour Rovers");
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_Pts"), "12");
}

TEST_F(CupRankingTest, WithoutTheUserOnThePageTheFixedRowShowsTheStandingAndHyphensForNone) {
  list->Setup(Standing(), std::vector{Row(1, 101, "Club 1", 3)}, 1, 1, 0, 0);
  list->init();
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_Win"), "-") << "no match played yet";
  EXPECT_FALSE(Shown(root, "Switch")) << "no place: no view around it";

  auto played = Standing();
  played->phase_1_ranking = 12;
  played->phase_1_win = 2;
  played->phase_1_draw = 1;
  played->phase_1_goal_diff = 0;
  played->phase_1_point = 7;
  list->Setup(played, std::vector{Row(1, 101, "Club 1", 3)}, 1, 1, 0, 0);
  list->init();
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_Rank"), "12");
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_Score"), "+0") << "a difference of 0 in the fixed row";
  EXPECT_EQ(TextOf(root->FindDeep("Own"), "Text_Pts"), "7");
}

// The own view scrolls so that the own row is in the middle: the rows' grid and the row's middle are worked out from
// the cell's height and the spacing above, between and below the cells, and the list scrolls only when that is higher
// than the grid was laid out.
TEST_F(CupRankingTest, TheOwnViewScrollsItsRowToTheMiddleByTheCellsAndTheirSpacing) {
  const Ref<Node> canvas = platform::BuildTemplate(R"(<canvas><node name="List" anchor="top-left" size="600 200">
        <CupRankingBase e_List="./Rows" e_Layout="./Rows/Viewport/Content" e_scrollBarObj="./Rows/Bar"
                        e_OwnPanel="./Own" e_ViewChangeButton="./Switch"/>
        <scroll-grid name="Rows" anchor="fill" columns="1" cell-height="40" gap="10" padding="0"/>
        <include name="Own" src="Scene/Cup/Prefab/NowRankingUserPanel" active="false"/>
        <node name="Switch"/>
      </node></canvas>)",
                                                   "scroll.xml")
                               ->Clone();
  const auto scrolled = canvas->FindDeep("List")->Get<CupRankingBase>();
  const auto view = canvas->FindDeep("Rows")->Get<platform::ScrollView>();
  const Ref<Node> bar = canvas->FindDeep("Rows")->Find("Bar");
  Step(2);
  struct Case {
    int rows, own;  // The own place, 0 for none on the page; the page's first eight places go on.
    bool scrolls;
    float y;
  };
  // Ten rows and the line after the eighth: 11 cells of 40 and 12 spacings of 10 make 560 of height, against a view
  // of 200; the own row's middle lies at 40 k + 10 (k + 1) - 30 for the own row at k (the line counts after the
  // eighth place), and the view's middle at 100.
  for (const Case& test : {Case{10, 1, true, 1}, Case{10, 4, true, 1 - (180 - 100) / 360.f},
                           Case{10, 6, true, 1 - (280 - 100) / 360.f}, Case{10, 10, true, 0}, Case{3, 3, false, 1}}) {
    SCOPED_TRACE(testing::Message() << test.rows << " rows, own place " << test.own);
    std::vector<std::shared_ptr<CupRanking>> rows;
    for (int place = 1; place <= test.rows; ++place)
      rows.push_back(place == test.own ? Row(place, 5, "Harbour Rovers", 4) : Row(place, 100 + place, "Club", 5));
    scrolled->Setup(Standing(), rows, 1, 1, 1, 0);
    scrolled->init();
    Step(2);
    EXPECT_EQ(view->vertical, test.scrolls);
    EXPECT_EQ(bar->active(), test.scrolls);
    EXPECT_NEAR(view->NormalizedPosition().y, test.y, 1e-4);
  }
}

}  // namespace

namespace {

// The cup screen's running ranking, with the user's row on its page, the fixed own row under it and the columns'
// heads above it, as the screen lays them out.
TEST_F(CupRankingTest, TheFixedOwnRowAndTheHeadsStandOnTheListsColumns) {
  const Ref<Node> screen = platform::Instantiate("Scenes/Cup");
  // The list alone, without the hub's steps, which put it away outside the ranking's state.
  for (const auto& scene : screen->GetAllInChildren<CupScene>()) scene->SetEnabled(false);
  const Ref<Node> ranking = screen->FindDeep("NowRanking");
  ASSERT_TRUE(ranking);
  for (Ref<Node> node = ranking; node; node = node->parent()) node->SetActive(true);
  std::vector<std::shared_ptr<CupRanking>> rows;
  for (int place = 1; place <= 6; ++place)
    rows.push_back(place == 6 ? Row(place, 5, "Harbour Rovers", 0) : Row(place, 100 + place, "Club", 3));
  const auto list = ranking->Get<CupRankingBase>();
  list->Setup(Standing(), rows, 1, 1, 0, 0);
  list->init();
  Step(3);
  const Ref<Node> content = ranking->Find("Frame/RankingList/Viewport/Content");
  ASSERT_TRUE(content);
  const Ref<Node> own_row = content->Find("NowRankingUserPanel(Clone)");
  ASSERT_TRUE(own_row);
  const Ref<Node> pinned = ranking->FindDeep("PlayerScorePanel");
  const auto left = [](const Ref<Node>& row, const char* part) { return platform::ScreenRect(*row->FindDeep(part)).x; };
  for (const char* part : {"Rank", "Emblem", "Nationality", "Text_UserName", "Text_Win", "Text_Pts"})
    EXPECT_NEAR(left(pinned, part), left(own_row, part), 0.5f) << part << " of the fixed row";
  EXPECT_NEAR(platform::ScreenRect(*pinned).width, platform::ScreenRect(*own_row).width, 0.5f);
  const Ref<Node> heads = ranking->FindDeep("Columns");
  EXPECT_NEAR(platform::ScreenRect(*heads->Child(0)).x, left(own_row, "Rank"), 0.5f) << "the place's head";
  EXPECT_NEAR(platform::ScreenRect(*heads->Child(heads->ChildCount() - 1)).x, left(own_row, "Text_Pts"), 0.5f)
      << "the points' head";
  screen->Destroy();
}

}  // namespace
