/*
 * Checks the shared panels of the training screens: experience prediction and its gauges, the
 * scrolling list of footballers, the result report, the choice of training and the detail view.
 * The base fixture publishes a user, a squad and a level table with round figures, from which the
 * panels read by owned id. Panels are built from their real layouts, so the tests cover the wiring
 * between layout and code too. Records must be in the squad before a panel is filled, since the
 * listed players carry only an id and their levels.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "avatar/avatar_controller.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/cup_helper.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/player.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "tools/harness/driver.h"
#include "training/training_exp_window.h"
#include "training/training_player_detail.h"
#include "training/training_player_panel_info.h"
#include "training/training_player_panel_list.h"
#include "training/training_result_common_window.h"
#include "training/training_setting_panel.h"
#include "training/training_texts.h"
#include "ui/dialog_manager.h"

namespace {

using PanelParam = TrainingResultCommonWindowPanelParam;
using PanelType = TrainingResultCommonWindowPanelInfoType;

// Base of the fixtures below, which add the list or the report to the same user, squad and level
// table.
class TrainingPanels : public GameTest {
 protected:
  TrainingPanels() {
    harness::LoadSampleTables();
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
    GameStateManager::SetUserId(1);
    auto user = std::make_shared<UserData>();
    user->user_id = 1;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
    // The master row is needed before the level table is built, because the levels are written for
    // his rarity.
    master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.IsGoalKeeper(); });
    // Twenty levels; level 10 takes 100, level 11 120 and every other 100.
    std::string levels = "id,rarity_id,level,experience,limit_break_number";
    for (int level = 1; level <= 20; ++level)
      levels += fmt::format("\n{},{},{},{},0", level, master->rarity_id, level, level == 11 ? 120 : 100);
    SetTable<FootballerLevelDataManager>(levels);
  }

  // Adds a record to the squad and publishes the squad again. A second call with the same id
  // replaces the earlier record, which lets a loop reuse one footballer.
  std::shared_ptr<OwnedFootballerData> Own(int64_t id, int level, int level_experience = 0) {
    auto owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, master->id);
    owned->level = level;
    owned->level_experience = level_experience;
    owned->SetupMyTeam(0);
    squad[id] = owned;
    GameStateManager::mOwnedFootballerData.mValue(squad);
    return owned;
  }

  // A listed player needs two halves under one id: the record in the squad and the component with
  // his current and highest level.
  Ref<Player> ListedPlayer(int64_t id, int level = 5, int max_level = 20) {
    Own(id, level);
    const Ref<Player> player = Node::Create(fmt::format("Player{}", id))->Add<Player>();
    player->m_OwnedFootballerID = id;
    player->mCurrentLevel = level;
    player->mMaxLevel = max_level;
    return player;
  }

  std::shared_ptr<const PcFootballerData> master;
  OwnedFootballerMap squad;
};

TEST_F(TrainingPanels, ThePredictedLevelWalksTheLevelTableFromTheHeldExperience) {
  // From level 10 with 30 held, a gain of 250 spends 70 to reach 11 and 120 to reach 12, and the
  // last 60 do not fill it. No gain, or a level the table lacks, gives 0; at level 20 the walk
  // stops however much is left.
  const struct {
    int level, held, gain, expected;
  } cases[] = {{10, 30, 250, 12},  {10, 30, 50, 10}, {10, 30, 0, 0},
               {19, 0, 99999, 20}, {20, 0, 10, 20},  {21, 0, 10, 0}};
  for (const auto& c : cases) {
    // Level 21 has no row, so the record is set up at 20 and moved past the table's end
    // afterwards.
    const auto owned = Own(7, std::min(c.level, 20), c.held);
    owned->level = c.level;
    EXPECT_EQ(TrainingTexts::PredictLevel(*owned, c.gain), c.expected) << c.level << " " << c.held << " " << c.gain;
  }
}

TEST_F(TrainingPanels, TheExperienceWindowShowsBothLevelsAndHowFullTheLevelIsBeforeAndAfter) {
  const Ref<Node> root = platform::Instantiate("Common/Training/ExpWindow");
  Step();
  const auto window = root->Get<TrainingExpWindow>();
  Own(7, 10, 30);
  // 30 of the 100 that level 10 takes fill 0.3 of the gauge, and 30 + 50 = 80 fill 0.8. The level
  // stays 10, yet the arrow and the second level are shown because there is a gain.
  window->SetExpWindowValue(7, 50);
  EXPECT_EQ(window->UpLevel(), 10);
  EXPECT_TRUE(window->e_LevelArrow->node()->active());
  EXPECT_EQ(window->e_LevelUpText->text(), window->e_LevelText->text());
  EXPECT_FLOAT_EQ(window->e_ExpGuageNow->fill_amount, 0.3f);
  EXPECT_FLOAT_EQ(window->e_ExpGuageUp->fill_amount, 0.8f);

  // Without a gain the second gauge falls back to the held 0.3, so nothing is left over from the
  // previous call.
  window->SetExpWindowValue(7, 0);
  EXPECT_FALSE(window->e_LevelArrow->node()->active());
  EXPECT_FALSE(window->e_LevelUpText->node()->active());
  EXPECT_FLOAT_EQ(window->e_ExpGuageUp->fill_amount, 0.3f);

  // Id 0 stands for no footballer: the level is hidden and the gauge emptied, whatever the gain.
  window->SetExpWindowValue(0, 50);
  EXPECT_EQ(window->e_ExpText->text(), TextDataManager::Change("MSG_COMMON_T_GAMEPOINT4"));
  EXPECT_FALSE(window->e_LevelText->node()->active());
  EXPECT_FLOAT_EQ(window->e_ExpGuageNow->fill_amount, 0.f);
}

class TrainingList : public TrainingPanels {
 protected:
  TrainingList() {
    // The list is stretched over a canvas of its own, because its cells and scroll range need a
    // real size.
    canvas = platform::BuildTemplate("<canvas><include src=\"Common/Training/PlayerList\" anchor=\"fill\"/></canvas>",
                                     "test.xml")
                 ->Clone();
    list = canvas->FindDeep("TrainingPlayerList")->Get<TrainingPlayerPanelList>();
    // The layout is computed at once, so positions and scrolling are valid before a frame has run.
    platform::RebuildLayout(canvas);
  }

  Ref<Node> canvas;
  Ref<TrainingPlayerPanelList> list;
};

TEST_F(TrainingList, OnlyThoseWhoCanStillGrowAreListedOnAPoolOfSixteenCellsThatFollowTheScroll) {
  std::vector<Ref<Player>> players;
  for (int i = 1; i <= 17; ++i) players.push_back(ListedPlayer(i));
  const Ref<Player> top = ListedPlayer(30, 20, 20);
  const Ref<Player> traded = ListedPlayer(31);
  squad[31]->other_trade = 1;
  const Ref<Player> abroad = ListedPlayer(32);
  squad[32]->other_abroad = 1;
  const Ref<Player> helper = ListedPlayer(33);
  helper->mHelperData = std::make_shared<CupHelper>();
  // The four go in at the fourth place and not at the end, so a filter that merely cut the list
  // short would fail.
  for (const auto& excluded : {top, traded, abroad, helper}) players.insert(players.begin() + 3, excluded);

  list->SetListData(&players);
  EXPECT_EQ(list->ListedCount(), 17);
  // Sixteen cells in two columns cover eight rows, one fewer than the nine that 17 footballers
  // fill.
  EXPECT_EQ(list->PoolSize(), TrainingPlayerPanelList::PANEL_NUMS);
  EXPECT_FLOAT_EQ(list->PagePerVal(), 0.25f);
  for (const auto& listed : list->SortPlayerList())
    EXPECT_TRUE(listed != top && listed != traded && listed != abroad && listed != helper);
  // Two columns: the second cell sits beside the first, the third below it.
  const auto& cells = list->PanelDataList();
  EXPECT_FLOAT_EQ(cells[0].ypos, cells[1].ypos);
  EXPECT_LT(cells[0].xpos, cells[1].xpos);
  EXPECT_FLOAT_EQ(cells[0].xpos, cells[2].xpos);
  EXPECT_LT(cells[2].ypos, cells[0].ypos);

  // The vertical position runs from 1 at the top to 0 at the bottom. A quarter is one row, and
  // after one row no cell has moved yet.
  list->eScrollArea->SetNormalizedY(0.75f);
  list->ScrollDisp();
  EXPECT_EQ(list->CellAt(0)->eListNo, 0);
  list->eScrollArea->SetNormalizedY(0.5f);
  // ScrollDisp is called by hand after each move, so the pool follows without a frame passing.
  list->ScrollDisp();
  EXPECT_EQ(list->eScrollTop, 2);
  // Two rows down, the first cell is reused for the 17th footballer, index 16. There is no 18th,
  // so the second cell and the others keep their entries.
  EXPECT_EQ(list->CellAt(0)->eListNo, 16);
  for (int i = 1; i < 16; ++i) EXPECT_EQ(list->CellAt(i)->eListNo, i);
}

TEST_F(TrainingList, RowsDecideHowMuchOfTheScrollARowTakes) {
  // Nine and ten footballers both fill five rows and give 1; twelve fill six rows, and a row then
  // takes half of the range.
  const struct {
    int footballers;
    float per_row;
  } cases[] = {{9, 1.f}, {10, 1.f}, {12, 0.5f}};
  for (const auto& c : cases) {
    std::vector<Ref<Player>> players;
    for (int i = 1; i <= c.footballers; ++i) players.push_back(ListedPlayer(i));
    list->SetListData(&players);
    EXPECT_FLOAT_EQ(list->PagePerVal(), c.per_row) << c.footballers;
  }
}

TEST_F(TrainingList, TheListReportsOnePickUntilItIsSwitchedOnAgain) {
  std::vector<Ref<Player>> picked;
  list->SetSelectPlayerCallback([&](const Ref<Player>& player) { picked.push_back(player); });
  std::vector<Ref<Player>> players = {ListedPlayer(1), ListedPlayer(2)};
  list->SetListData(&players);
  // The first click is reported and shuts the list, so neither a repeated click nor one on another
  // cell gets through. A double tap therefore cannot choose twice.
  list->CellAt(0)->OnClickButton();
  list->CellAt(0)->OnClickButton();
  list->CellAt(1)->OnClickButton();
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], players[0]);
  EXPECT_EQ(list->GetPlayerData(), players[0]);
}

TEST_F(TrainingList, ACellShowsTheLevelAndWhatIsLeftOfIt) {
  // The player is put together by hand here because ListedPlayer would register him without held
  // experience.
  Own(1, 10, 30);
  const Ref<Player> player = Node::Create("Player")->Add<Player>();
  player->m_OwnedFootballerID = 1;
  player->mCurrentLevel = 10;
  player->mMaxLevel = 20;
  std::vector<Ref<Player>> players = {player};
  list->SetListData(&players);
  const auto cell = list->CellAt(0);
  // Level 10 takes 100 and 30 are held, which leaves 70.
  EXPECT_EQ(cell->eNextLvExp->text(), "70");
  EXPECT_FLOAT_EQ(cell->eExpGuage->fill_amount, 0.3f);
  EXPECT_EQ(cell->eLv->text(), TrainingTexts::LevelText(10));
}

class TrainingResult : public TrainingPanels {
 protected:
  harness::Driver driver;
};

TEST_F(TrainingResult, TheReportShowsEightCellsAndItsOkButtonAfterTheDelay) {
  // Ten cells are given to a window with eight slots, and the last two are dropped. Cell 1 is the
  // animated one and cell 2 has no title.
  std::vector<PanelParam> cells;
  for (int i = 0; i < 10; ++i)
    cells.emplace_back(i == 2 ? std::nullopt : std::optional<std::string>(fmt::format("Title {}", i)),
                       fmt::format("{}", i), i % 2 ? PanelType::GET_INFO : PanelType::NORMAL, i == 1);
  std::vector<int> answers;
  DialogManager::GetInstance()->CallTrainingResultDialog(
      "Report", "Info", cells, [&](Ref<Dialog>, int result) { answers.push_back(result); }, 1.0f);
  Step();
  const auto window = platform::World::Find<TrainingResultCommonWindow>();
  ASSERT_TRUE(window);
  // The button is held back until the delay of one second, the call's last argument, has passed.
  EXPECT_FALSE(window->e_ObjectOkButton->active());
  const auto shown = [&](const std::vector<Ref<TrainingResultCommonPanel>>& list, int i) {
    return list[static_cast<size_t>(i)]->node()->active();
  };
  // Each slot has a plain and an animated panel at the same index, and exactly one of them is
  // shown.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(shown(window->e_ResultPanelList, i), i != 1) << i;
    EXPECT_EQ(shown(window->e_AnimeResultPanelList, i), i == 1) << i;
  }
  // Where the title is missing, an icon takes the place of the title's text.
  EXPECT_TRUE(window->e_ResultPanelList[2]->e_ObjectTitleIcon->active());
  EXPECT_FALSE(window->e_ResultPanelList[2]->e_TextTitle->node()->active());
  EXPECT_EQ(window->e_ResultPanelList[7]->e_TextValue->text(), "7");

  // 1.2 seconds leave a margin over the delay, so the check does not hang on the exact frame.
  StepSeconds(1.2f);
  ASSERT_TRUE(window->e_ObjectOkButton->active());
  window->OnClickOk();
  Step(3);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistTrainingResultDialog());
}

// A report of three rows is three rows high: the slots it leaves empty take no room.
TEST_F(TrainingResult, EmptySlotsTakeNoRoom) {
  const std::vector<PanelParam> cells(3, PanelParam("Title", "Value", PanelType::NORMAL, false));
  DialogManager::GetInstance()->CallTrainingResultDialog("Report", "Info", cells, nullptr);
  Step();
  const auto window = platform::World::Find<TrainingResultCommonWindow>();
  ASSERT_TRUE(window);
  // The parent is examined and not the panel: it is the slot that takes up room in the layout, so
  // hiding the panel alone would leave a gap. The report is also given no callback here.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(window->e_ResultPanelList[static_cast<size_t>(i)]->node()->parent()->active(), i < 3) << i;
}

TEST_F(TrainingPanels, TheChosenToggleCannotBeTappedOffAndMinusOneClearsTheChoice) {
  const Ref<Node> canvas =
      platform::BuildTemplate("<canvas><include src=\"Common/Training/SettingPanel\"/></canvas>", "test.xml")->Clone();
  Step();
  const auto panel = canvas->FindDeep("TrainingSettingPanel")->Get<TrainingSettingPanel>();
  panel->UpdateToggleStatus(1);
  EXPECT_EQ(panel->GetSelectToggle(), 1);
  EXPECT_TRUE(panel->e_ToggleBtn[1]->is_on());
  // The chosen toggle is disabled so that a second tap cannot switch it off and leave nothing
  // chosen; the others stay open to taps.
  EXPECT_FALSE(panel->e_ToggleBtn[1]->interactable());
  EXPECT_TRUE(panel->e_ToggleBtn[0]->interactable());
  panel->UpdateToggleStatus(-1);
  EXPECT_EQ(panel->GetSelectToggle(), -1);
  for (const auto& toggle : panel->e_ToggleBtn) EXPECT_FALSE(toggle->is_on());
  panel->SetTextBaseNumText(2, "120");
  // A write to index 5 must neither fail nor disturb the 120 at index 2.
  panel->SetTextBaseNumText(5, "ignored");
  EXPECT_EQ(panel->e_TextBaseObj[2]->Find("Num")->Get<platform::Text>()->text(), "120");
}

}  // namespace

namespace {

// Without the footballer's master row and without footballer 1's, there is no figure to draw: the picture stays
// hidden and nothing is made, where the stand-in's absence once ended the screen.
TEST_F(TrainingPanels, TheDetailViewDrawsNoFigureWhenNeitherHisMasterNorTheStandInExists) {
  const Ref<Node> canvas =
      platform::BuildTemplate("<canvas><include src=\"Common/Training/PlayerDetail\"/></canvas>", "test.xml")->Clone();
  Step();
  const auto detail = canvas->FindDeep("TrainingPlayerDetail")->Get<TrainingPlayerDetail>();
  // The table is replaced after the view is built and holds only 999, so the lookups of both 12345
  // and footballer 1 come back empty.
  SetTable<PcFootballerDataManager>("id,name\n999,Nobody Else");
  detail->CreateAvatarImage(12345, 0);
  // A few frames pass first, so that a figure made late would be noticed too.
  Step(4);
  EXPECT_FALSE(detail->e_PlayerImage->node()->active());
  EXPECT_TRUE(platform::World::FindAll<PlayerAvatar::AvatarController>().empty());

  // Id 0 means that nobody is chosen: the view swaps its data for the screen that says so.
  detail->PlayerDataInit(0);
  EXPECT_TRUE(detail->e_NoDataScreen->active());
  EXPECT_FALSE(detail->e_PlayerDataObj->active());
}

}  // namespace
