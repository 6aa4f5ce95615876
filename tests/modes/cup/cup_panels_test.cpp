// The cup hub's panels: the board of a decided phase and its steps, the phase panels' lines, the phase menu's grade
// lines, a club's match list, the main award's name and the grade letters that the server may send out of range.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "api/cup_records.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "modes/cup/cup_info_panel.h"
#include "modes/cup/cup_match_list.h"
#include "modes/cup/cup_menu_panel.h"
#include "modes/cup/cup_old_rank_select_challenge.h"
#include "modes/cup/cup_scene.h"
#include "modes/cup/cup_top_panel.h"
#include "platform/scene/layout.h"
#include "platform/ui/page_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/tables.h"
#include "ui/controls/animation_controler.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

namespace {

using STEP = CupScene::LAST_RANK_STATE;

// The hub with its board, opened on the steps of the announcement.
class BoardScene : public CupScene {
 public:
  using CupScene::e_lastResultAnimObj;
  using CupScene::m_lastCupListId;
  using CupScene::m_lastCupResult;
  using CupScene::m_lastRankState;
  using CupScene::m_posCupInfo;
  void OnWake() override {}
  void OnStart() override {}
  void OnStep() override {}
};

// The hub with the strip of a chosen cup's phases.
class PhaseStripScene : public CupScene {
 public:
  using CupScene::e_cupObjAll;
  using CupScene::m_cupSelectPanelId;
  using CupScene::m_cupSelectPanelIdList;
  using CupScene::m_cupSelectPanelTypeList;
  using CupScene::m_nowCupResult;
  using CupScene::m_selectCurrentCup;
  void OnWake() override {}
  void OnStart() override {}
  void OnStep() override {}
};

std::string TextOf(const Ref<Node>& root, const std::string& name) {
  const Ref<Node> found = root->FindDeep(name);
  return found && found->Get<platform::Text>() ? found->Get<platform::Text>()->text() : "";
}

class CupPanelsTest : public GameTest {
 protected:
  CupPanelsTest() {
    InstallSampleContent({"cup", "language_cup"});
    GameStateManager::GetInstance();
    GameStateManager::mUserData.mValue(std::make_shared<UserData>());
    SetTable<CupScheduleDataManager>(
        "id,name,world_cup_group,world_cup_type\n1,Harbour Shield,1,1\n2,Coastal Cup,1,2\n3,Ocean Cup,1,3");
    SetTable<CupPhaseDataManager>(
        "id,cup_schedule_id,phase_number,name,upper_user_count,lower_user_count,max_games\n"
        "11,1,1,Group round,8,0,5\n14,1,4,Final round,2,6,5\n21,2,1,First phase,4,12,5\n22,2,2,Final phase,1,12,5");
  }

  // A board on the hub's node, showing one result.
  Ref<BoardScene> Board(std::shared_ptr<FinishedCupResult> result) {
    const Ref<Node> root = Node::Create("Cup");
    const Ref<BoardScene> scene = root->Add<BoardScene>();
    const Ref<Node> board = platform::Instantiate("Scene/Cup/LastRankBoard", root);
    scene->e_lastResultAnimObj.obj = board;
    scene->e_lastResultAnimObj.animCtrl = board->Get<AnimationControler>();
    scene->m_posCupInfo = std::make_shared<PossibilityCupInfo>();
    scene->m_lastCupResult = {std::move(result)};
    scene->m_lastCupListId = 0;
    scene->SetLastRank();
    return scene;
  }

  static std::shared_ptr<FinishedCupResult> Result(int schedule, int phase, int place) {
    auto result = std::make_shared<FinishedCupResult>();
    result->cup_type = static_cast<int>(CUP_TYPE::NORMAL_CUP);
    result->target_schedule_value = schedule;
    result->target_phase_id = phase;
    result->phase_ranking = place;
    return result;
  }

  static std::shared_ptr<GetCampaignItem> Campaign(int awards) {
    auto campaign = std::make_shared<GetCampaignItem>();
    campaign->cup_campaign_type = static_cast<int>(CUP_CAMPAIGN_TYPE::WIN_COUNT);
    campaign->achieve_hurdle = 10;
    for (int i = 0; i < awards; ++i) campaign->award_items.push_back(AwardItem{2, 2, 50});
    return campaign;
  }
};

// A club held by a beginner cup is held by it for that day's rounds only: once the final round's hours are over, it
// may enter another cup; a cup of the other kinds runs from its first phase to its last.
TEST_F(CupPanelsTest, ABeginnerCupRunsThroughItsRoundsHoursOfTheDay) {
  SetTable<BeginnerCupPhaseDataManager>(
      "id,beginner_cup_schedule_id,phase_number,start_time,end_time\n"
      "61,6,1,2000-01-01 10:00:00,2000-01-01 13:00:00\n62,6,2,2000-01-01 13:00:00,2000-01-01 16:00:00\n"
      "71,7,1,2000-01-01 07:00:00,2000-01-01 09:00:00\n72,7,2,2000-01-01 09:00:00,2000-01-01 11:00:00");
  EXPECT_TRUE(CupScene::IsOpenEntryCup(CUP_TYPE::BEGINNER_CUP, 6)) << "noon, in its group round's hours";
  EXPECT_FALSE(CupScene::IsOpenEntryCup(CUP_TYPE::BEGINNER_CUP, 7)) << "its rounds ended at eleven";
  EXPECT_FALSE(CupScene::IsOpenEntryCup(CUP_TYPE::BEGINNER_CUP, 8)) << "no rounds";
}

// A past challenge cup's row: every place has its icon, the first three their own and the others the common one under
// the number; a place of 0 or above 100 is out of the ranking.
TEST_F(CupPanelsTest, EveryPastChallengePlaceHasItsIcon) {
  const Ref<Node> row = platform::Instantiate("Scene/Cup/Prefab/OldRankChallengePanel", Node::Create("List"));
  const auto panel = row->Get<CupOldRankSelectChallengePanel>();
  ASSERT_TRUE(panel);
  const Ref<Node> icon = row->FindDeep("RankIcon");
  for (const int place : {1, 57, 0, 101}) {
    panel->Generate(place, "Frost Challenge", "");
    EXPECT_TRUE(icon->active()) << place;
    EXPECT_EQ(row->FindDeep("Text_Rank")->active(), place == 57) << place;
    EXPECT_EQ(row->FindDeep("Text_RankOut")->active(), place == 0 || place == 101) << place;
  }
}

TEST_F(CupPanelsTest, AGradeOutsideSToGHasNoLetter) {
  for (const auto& [grade, letter] :
       std::vector<std::pair<int, std::string>>{{-1, ""}, {0, ""}, {1, "S"}, {7, "F"}, {8, "G"}, {9, ""}, {100, ""}}) {
    EXPECT_EQ(CupScene::GradeWord(grade), letter) << grade;
  }
}

// A campaign that the server sends without rewards is passed over; when none has any, the board goes.
TEST_F(CupPanelsTest, CampaignsWithoutRewardsArePassedOver) {
  const auto scene = Board(Result(1, 11, 5));
  scene->m_posCupInfo->campaign_item = {Campaign(0), Campaign(2), Campaign(0)};
  scene->m_lastRankState = STEP::WAIT;
  scene->ClickLastResultButton();
  EXPECT_EQ(scene->m_lastRankState, STEP::COMMENT);
  scene->ClickLastResultButton();  // The result has no awards of its own.
  EXPECT_EQ(scene->m_lastRankState, STEP::CAMPAIGN_GET);
  EXPECT_NE(TextOf(scene->e_lastResultAnimObj.obj, "ItemText").find("Kelo Coins"), std::string::npos);
  scene->ClickLastResultButton();
  EXPECT_EQ(scene->m_lastRankState, STEP::CAMPAIGN_GET);
  scene->ClickLastResultButton();
  EXPECT_EQ(scene->m_lastRankState, STEP::FADE) << "nothing is said of the stage after an in-country first phase";

  const auto empty = Board(Result(2, 22, 5));
  empty->m_posCupInfo->campaign_item = {Campaign(0), Campaign(0)};
  empty->m_lastRankState = STEP::WAIT;
  empty->ClickLastResultButton();
  empty->ClickLastResultButton();
  EXPECT_NE(empty->m_lastRankState, STEP::CAMPAIGN_GET);
  EXPECT_NE(empty->m_lastRankState, STEP::WAIT);

  // A board of campaigns alone whose first campaign is empty starts on the next one.
  const auto only = Board(Result(1, 11, 5));
  only->m_posCupInfo->campaign_item = {Campaign(0), Campaign(1)};
  only->LastResultSetCampaignAwardGet();
  EXPECT_EQ(only->m_lastRankState, STEP::CAMPAIGN_GET);
  only->ClickLastResultButton();
  EXPECT_NE(only->m_lastRankState, STEP::CAMPAIGN_GET);
}

TEST_F(CupPanelsTest, TheBoardShowsThePlaceOrOutOfTheRanking) {
  const std::string out = TextDataManager::Change("MSG_PHASERESULT_T_07");
  for (const int place : {0, 100000}) {
    const auto scene = Board(Result(1, 11, place));
    const Ref<Node> block = scene->e_lastResultAnimObj.obj->Find("RankAnchor/Rank");
    EXPECT_TRUE(block->Find("RankOutText")->active()) << place;
    EXPECT_EQ(TextOf(block, "RankOutText"), out);
    EXPECT_FALSE(block->Find("OtherRankText")->active());
  }
  const auto seventh = Board(Result(1, 11, 7));
  EXPECT_EQ(TextOf(seventh->e_lastResultAnimObj.obj, "NumText"), "7");
  EXPECT_FALSE(seventh->e_lastResultAnimObj.obj->Find("RankAnchor/Rank/RankOutText")->active());

  auto bye = Result(1, 11, 40);
  bye->is_win_without_playing = true;
  const auto winner = Board(bye);
  EXPECT_TRUE(winner->e_lastResultAnimObj.obj->Find("RankAnchor/trophy")->active());
}

TEST_F(CupPanelsTest, ADropOutIsRememberedForTheCupList) {
  SaveDataManager::Data()->m_IsLostEntryCup = false;
  Board(Result(1, 11, 3));
  EXPECT_FALSE(SaveDataManager::Data()->m_IsLostEntryCup);
  Board(Result(1, 11, 9));  // Below the eight that go on.
  EXPECT_TRUE(SaveDataManager::Data()->m_IsLostEntryCup);
}

// The lines under the ranking: who goes up, who goes down, and the grade that the final gives.
TEST_F(CupPanelsTest, GradeLinesFollowTheRankAndTheGrade) {
  const Ref<Node> root = Node::Create("Menu");
  const Ref<CupMenuPanelGradeInfo> info = root->Add<CupMenuPanelGradeInfo>();
  info->e_InfoText1 = Node::Create("Info1", root)->Add<platform::Text>();
  info->e_InfoText2 = Node::Create("Info2", root)->Add<platform::Text>();
  info->e_InfoText3 = Node::Create("Info3", root)->Add<platform::Text>();
  const auto text = [](const char* key, auto... args) {
    return Utility::StringFormat(TextDataManager::Change(key), args...);
  };
  const auto rank = [](int r) { return CupScene::GetRankStr(r); };
  const auto in_country = CupScheduleDataManager::Get(1);
  const auto final_phase = CupPhaseDataManager::Get(14);
  // The entry grade of an in-country final: S within the places that go on, B without a rank or from the lower line.
  for (const auto& [place, grade] :
       std::vector<std::pair<int, const char*>>{{1, "S"}, {2, "S"}, {3, "A"}, {0, "B"}, {6, "B"}, {9, "B"}}) {
    info->SetNormalCupInfo(in_country, 4, 4, final_phase, place, 5);
    EXPECT_EQ(info->e_InfoText2->text(), text("MSG_CUPTOP_T_ENTRYGRADE", grade)) << place;
  }
  const auto continent = CupScheduleDataManager::Get(2);
  const auto first = CupPhaseDataManager::Get(21);
  info->SetNormalCupInfo(continent, 1, 2, first, 3, 1);
  EXPECT_EQ(info->e_InfoText2->text(), text("MSG_CUPTOP_T_15", rank(11), "S")) << "grade S counts to the lower line";
  info->SetNormalCupInfo(continent, 1, 2, first, 3, 7);
  EXPECT_EQ(info->e_InfoText3->text(), text("MSG_CUPTOP_T_16", rank(5), "F")) << "the lowest grade stays";
  info->SetNormalCupInfo(continent, 1, 2, first, 3, 4);
  EXPECT_EQ(info->e_InfoText2->text(), text("MSG_CUPTOP_T_15", rank(4), "B"));
  EXPECT_EQ(info->e_InfoText3->text(), text("MSG_CUPTOP_T_16", rank(12), "D"));
}

// A beginner or regulation cup's first round has no heading above its line, which then stands alone on its plate.
TEST_F(CupPanelsTest, AnEmptyGradeHeadingLeavesItsPlate) {
  const Ref<Node> root = Node::Create("Menu");
  const Ref<CupMenuPanelGradeInfo> info = root->Add<CupMenuPanelGradeInfo>();
  info->e_InfoText1 = Node::Create("Info1", root)->Add<platform::Text>();
  info->e_InfoText2 = Node::Create("Info2", root)->Add<platform::Text>();
  info->e_InfoText3 = Node::Create("Info3", root)->Add<platform::Text>();
  info->SetRegulationAndBeginnerCupInfo(1, 2, "Rookie Cup", 4);
  EXPECT_FALSE(info->e_InfoText1->node()->active());
  EXPECT_FALSE(info->e_InfoText2->text().empty());
  info->SetRegulationAndBeginnerCupInfo(2, 2, "Rookie Cup", 4);
  EXPECT_TRUE(info->e_InfoText1->node()->active()) << "the final names the cup";
  // The panel serves every cup opened in one visit: a first round opened after another cup's menu says nothing of
  // that cup's lines.
  const auto continent_first_phase = [&] {
    info->SetNormalCupInfo(CupScheduleDataManager::Get(2), 1, 2, CupPhaseDataManager::Get(21), 3, 4);
  };
  for (const auto& [before, name] : std::vector<std::pair<std::function<void()>, const char*>>{
           {[&] { info->SetChallengeCupInfo(); }, "a challenge cup"}, {continent_first_phase, "a continent cup"}}) {
    before();
    info->SetRegulationAndBeginnerCupInfo(1, 2, "Rookie Cup", 4);
    EXPECT_FALSE(info->e_InfoText1->node()->active()) << name;
    EXPECT_EQ(info->e_InfoText3->text(), "") << name;
  }
}

// A club's matches: one row each, two to a row, and the statistics only where both sides have ratings.
TEST_F(CupPanelsTest, TheMatchListOpensOnlyRatedMatches) {
  const Ref<Node> root = platform::Instantiate("Scene/Cup/MatchList");
  const Ref<CupMatchList> list = root->Get<CupMatchList>();
  std::vector<std::shared_ptr<CupStats>> stats;
  for (int i = 0; i < 6; ++i) {
    auto match = std::make_shared<CupStats>();
    match->target_schedule_value = 1;
    match->target_phase_id = 11;
    match->user_score = i;
    match->other_user->club_name = "Ashby Rovers";
    stats.push_back(match);
  }
  stats[1]->user_rating_footballers = std::vector<Rating>{Rating{}};
  stats[1]->opponent_rating_footballers = std::vector<Rating>{Rating{}};
  root->SetActive(false);
  list->Setup(stats);
  root->SetActive(true);
  Step(2);
  EXPECT_EQ(list->RowCount(), 6);
  EXPECT_EQ(list->State(), CupMatchList::STATE::MAIN);
  EXPECT_EQ(TextOf(root, "SituationText"),
            Utility::StringFormat(TextDataManager::Change("MSG_COMMON_T_PAGES"), "Harbour Shield", "Group round"));
  const Ref<Node> grid = root->Find(CupMatchList::LAYOUT);
  EXPECT_GE(grid->size().y, 96.f * 3 + 16 * 4) << "six matches fill three rows";

  list->ClickStatsButton(stats[0]);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_CUPSTATS_T_09"));
  AnswerDialog();
  EXPECT_EQ(list->State(), CupMatchList::STATE::MAIN);
  list->ClickStatsButton(stats[1]);
  EXPECT_TRUE(list->IsNextMatchStats());
  EXPECT_EQ(list->GetSelectStats(), stats[1]);

  // Leaving and coming back makes the rows again from the top.
  list->Disable();
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_EQ(list->State(), CupMatchList::STATE::INIT);
}

// A cup's details: the schedule page asks for the grade group and phase of the user's standing, and it hides while
// something covers the panel.
TEST_F(CupPanelsTest, TheInfoPagesAskForTheUsersGradeAndHideWhenCovered) {
  SetTable<CupScheduleDataManager>(
      "id,name,world_cup_group,world_cup_type,entry_start_at,entry_end_at,middle_entry_start_at\n"
      "2,Coastal Cup,1,2,2030-05-14 00:00:00,2030-05-16 00:00:00,2030-05-20 00:00:00");
  SetTable<WebViewUrlDataManager>(
      "id,url_type,url,start_at,end_at\n"
      "1,4,http://pages/cup_info/<arg_0>/<arg_1>/<arg_2>/<arg_3>,2000-01-01 00:00:00,2999-12-31 23:59:59");
  const Ref<Node> root = platform::Instantiate("Scene/Cup/CupInfoPanel");
  const Ref<CupInfoPanel> panel = root->Get<CupInfoPanel>();
  panel->SetInfo(CUP_TYPE::NORMAL_CUP, 2, nullptr);
  EXPECT_EQ(panel->PageUrl(CupInfoPanel::INFO_BTN::SCHEDULE), "http://pages/cup_info/1/2/6/1")
      << "no entry while the entries are open: grade group 6, the first phase";

  panel->e_ButtonCupSchedule->SetOn(true);
  Step();
  EXPECT_EQ(panel->CurrentTab(), CupInfoPanel::INFO_BTN::SCHEDULE);
  const Ref<platform::PageView> page = root->FindDeep("PageSchedule")->Get<platform::PageView>();
  EXPECT_TRUE(page->enabled());
  EXPECT_EQ(page->url(), "http://pages/cup_info/1/2/6/1");
  const Ref<Node> age_check = DialogManager::GetInstance()->CallYoungProtect(nullptr);
  Step(2);
  EXPECT_FALSE(page->enabled()) << "the age check covers the page";
  age_check->Destroy();
  Step(3);
  EXPECT_TRUE(page->enabled());

  // Shown again for the same cup, the panel goes back to its award and hides its pages.
  panel->ClickInfoToggleButtonAward(true);
  Step();
  EXPECT_EQ(panel->CurrentTab(), CupInfoPanel::INFO_BTN::MAIN_AWARD);
  EXPECT_FALSE(page->enabled());
}

// Each phase panel of the chosen cup says how its phase went or goes: a phase left below its line is out, the present
// one names the places that go on, a later one counts its games; only the present phase of a later stage names the
// grade, on the first line, so that the games always stand on the second.
TEST_F(CupPanelsTest, EachPhasePanelSaysHowItsPhaseGoesAndTheLaterStageNamesTheGrade) {
  SetTable<CupPhaseDataManager>(
      "id,cup_schedule_id,phase_number,name,upper_user_count,lower_user_count,max_games\n"
      "11,1,1,Group round,8,0,5\n12,1,2,Second round,6,0,5\n13,1,3,Semi-final round,4,0,5\n"
      "14,1,4,Final round,3,6,5\n21,2,1,First phase,4,12,5\n22,2,2,Final phase,1,12,5");
  const Ref<Node> root = Node::Create("Cup");
  const Ref<PhaseStripScene> scene = root->Add<PhaseStripScene>();
  const Ref<Node> strip = Node::Create("Content", root);
  std::vector<Ref<CupTopPanel>> panels;
  for (int n = 1; n <= CupScene::PHASE_MAX; ++n) {
    const Ref<Node> panel = platform::Instantiate(CupScene::PANEL_PREFAB, strip);
    panel->name = "CupPhasePanel" + std::to_string(n);
    panels.push_back(panel->Get<CupTopPanel>());
  }
  scene->e_cupObjAll.at(static_cast<size_t>(CupScene::OBJ::OBJ_PHASE)).scrollObjChild = strip;
  scene->m_cupSelectPanelTypeList = {CUP_TYPE::NORMAL_CUP};
  scene->m_cupSelectPanelId = 0;
  const auto lines = [&](int schedule, int phase_id, std::shared_ptr<CupResult> result) {
    scene->m_cupSelectPanelIdList = {schedule};
    scene->m_selectCurrentCup = std::make_shared<CurrentCup>();
    scene->m_selectCurrentCup->target_phase_id = phase_id;
    scene->m_nowCupResult = std::move(result);
    int phase = 0;
    scene->SetPhasePanelCup(phase);
    std::vector<std::string> texts;
    for (const auto& panel : panels) texts.push_back(panel->node()->active() ? panel->e_Text_Main_Info->text() : "-");
    return std::pair(phase, texts);
  };

  // The in-country cup in its second phase, out of the first one's line at ninth place after five games.
  auto home = std::make_shared<CupResult>();
  home->phase_1_win = 3;
  home->phase_1_lose = 2;
  home->phase_1_draw = 0;
  home->phase_1_ranking = 9;
  home->phase_2_win = 7;  // More than the phase holds: never more than its games are shown.
  home->phase_2_lose = 0;
  home->phase_2_draw = 0;
  const auto [phase, home_lines] = lines(1, 12, home);
  EXPECT_EQ(phase, 2);
  EXPECT_EQ(home_lines, (std::vector<std::string>{"\nOut · 5/5 played", "\n5/5 played · 1st to 6th go on",
                                                  "\n0/5 played", "\n0/5 played"}));
  home->phase_1_ranking = 8;
  EXPECT_EQ(lines(1, 12, home).second.front(), "\nThrough · 5/5 played");
  home->phase_1_win = home->phase_1_lose = 0;
  EXPECT_EQ(lines(1, 12, home).second.front(), "\nNot played");

  // The continent cup: two panels, the grade on the present one, and a phase left without games is not played.
  auto later = std::make_shared<CupResult>();
  later->target_rank_group = 3;
  const auto [later_phase, later_lines] = lines(2, 22, later);
  EXPECT_EQ(later_phase, 2);
  EXPECT_EQ(later_lines, (std::vector<std::string>{"\nNot played", "Grade B\n0/5 played", "-", "-"}));
  later->target_rank_group = 12;  // A grade out of range names no letter.
  EXPECT_EQ(lines(2, 21, later).second.front(), "Grade\n0/5 played");
}

// A cup's main award names a footballer by his name and year, beside his specialty when he has one and on the long
// line when not; an item takes the long line, and a prize without its row shows no name.
TEST_F(CupPanelsTest, AMainAwardNamesItsPrizeBesideASpecialtyOrOnTheLongLine) {
  SetTable<PcFootballerDataManager>(
      "id,name,playing_year,other_pc_footballers_specialty_id\n5,Ada,2020,1\n6,Bea,2021,3");
  SetTable<ItemDataManager>("id,name\n7,Kelo Coins");
  const Ref<Node> root = Node::Create("Cup");
  const Ref<PhaseStripScene> scene = root->Add<PhaseStripScene>();
  const Ref<Node> panel = platform::Instantiate(CupScene::PANEL_PREFAB, root);
  const Ref<Node> base = panel->Get<CupTopPanel>()->e_AwardInfoBase;
  const auto shown = [&](const char* name) { return base->FindDeep(name)->active(); };
  const auto award = [&](int type, int value) {
    scene->SetPanelAwardInfo(panel, AwardImage::ITEM_PARAM(AwardItem{type, value, 1}));
    return std::tuple(shown("SpecialityIcon"), shown("AwardNameText") ? TextOf(base, "AwardNameText") : "-",
                      shown("AwardNameText_Long") ? TextOf(base, "AwardNameText_Long") : "-");
  };
  EXPECT_EQ(award(1, 6), std::tuple(true, "Bea 2021", "-"));
  EXPECT_EQ(award(1, 5), std::tuple(false, "-", "Ada 2020"));
  EXPECT_EQ(award(2, 7), std::tuple(false, "-", "Kelo Coins"));
  EXPECT_EQ(award(1, 99), std::tuple(false, "-", "-"));
}

}  // namespace
