// The career map on its own, answered without a server: what it lists, and what it does when replies fail.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "api/network_manager.h"
#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/tutorial_data.h"
#include "core/user_badges.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/career_area_select.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_left_layout.h"
#include "modes/career/career_list.h"
#include "modes/career/career_list_transition.h"
#include "modes/career/career_raid_scene.h"
#include "modes/career/mission_award.h"
#include "platform/base/json_mapper.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_image.h"

namespace {

using SceneName = SceneChanger::SceneName;

// A club past the tutorial with the sample tables; the map's requests are answered from a queue.
class CareerMapTest : public GameTest {
 protected:
  CareerMapTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    user->club_name = "Harbour Rovers";
    user->v260_tutorial_status =
        TutorialsDataManager::GetIdFromName(TutorialData::Define::V260_TUTORIAL_STATUS_COMPLETE);
    GameStateManager::mUserData.mValue(user);
    SaveDataManager::Data()->m_TutorialEventData->SetEventFlag(
        TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_COMPLETE);
    MenuCommon::Instance();
  }

  // A career status with area 1 open; `current` names the area of an entered league.
  static std::string CareerStats(const std::string& current, const std::string& leagues_clear = "000") {
    return R"({"current_normal_area_id": )" + current +
           R"(, "current_event_area_id": null, "open_normal_areas": [{"career_area_id": 1, "area_evaluations": ")" +
           leagues_clear +
           R"(", "total_entry_league_num": 1}], "open_event_areas": [], "challenge_raid": null, "formation_ids": null})";
  }

  void OpenMap() {
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::CAREER, true));
    FinishSwitch();
    StepSeconds(2);
  }

  static Ref<CareerAreaSelect> Map() {
    for (const Ref<Node>& root : platform::World::Roots()) {
      if (const auto map = root->GetInChildren<CareerAreaSelect>()) return map;
    }
    return nullptr;
  }
  static Ref<CareerListSwitcher> Switcher() { return Map()->ListSwitcher(); }
  // The map on area 1's leagues, of which league 1 has these evaluations and drops: its row.
  Ref<CareerAreaItemPanel> OpenLeagues(const std::string& evaluations, const std::string& drops) {
    replies.Add(CareerStats("null"));
    OpenMap();
    replies.Add(R"({"current_league_id": null, "leagues": [{"career_league_id": 1, "league_evaluations": ")" +
                evaluations + R"(", "league_drops": ")" + drops + R"(", "entry_league_num": 1}]})");
    FirstRow()->OnClickSelectButton();
    StepSeconds(2);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Harbour Cup"});
    return FirstRow();
  }
  // Back on the map from a league whose result opened area 2, until its list shows.
  void ComeBackWithANewArea() {
    replies.Add(CareerStats("null"));
    OpenMap();
    ASSERT_EQ(Rows(), std::vector<std::string>{"Harbour Coast"});
    ReturnWithANewArea();
  }
  void ReturnWithANewArea() {
    CareerDataManager::Instance()->mUserCareerLeagueResult = std::make_shared<UserCareerLeagueResult>();
    replies.Add(R"({"current_normal_area_id": null, "current_event_area_id": null, "open_normal_areas": [
                    {"career_area_id": 1, "area_evaluations": "100", "total_entry_league_num": 1},
                    {"career_area_id": 2, "area_evaluations": "000", "total_entry_league_num": 0}],
                    "open_event_areas": [], "challenge_raid": null, "formation_ids": null})");
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RESULT, true));
    const auto listed = [] {
      if (SceneChanger::Instance()->GetNowScene() != SceneName::CAREER || !Map()) return false;
      const auto list = Switcher()->CurrentScrollList();
      return list && !list->ScrollItemList().empty();
    };
    for (int frame = 0; frame < 300 && SceneChanger::Instance()->GetNowScene() == SceneName::CAREER; ++frame) Step();
    for (int frame = 0; frame < 300 && !listed(); ++frame) Step();
    ASSERT_TRUE(listed());
  }
  static Ref<CareerAreaItemPanel> FirstRow() {
    return Switcher()->CurrentScrollList()->ScrollItemList().front()->Get<CareerAreaItemPanel>();
  }
  // The names of the rows on show, top first.
  static std::vector<std::string> Rows() {
    std::vector<std::string> names;
    const auto list = Switcher()->CurrentScrollList();
    if (!list) return names;
    for (const Ref<Node>& row : list->ScrollItemList()) {
      if (!row->active()) continue;
      if (const auto panel = row->Get<CareerAreaItemPanel>(); panel && panel->ContentArea())
        names.push_back(panel->ContentArea()->mName);
    }
    return names;
  }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  PreparedReplies replies;
};

TEST_F(CareerMapTest, AFailedAreaStatusAfterTheCategoryShowsItsErrorAndTheAreaList) {
  replies.Add(CareerStats("1"));
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_MONEY);
  OpenMap();
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistDialogAll());
  EXPECT_EQ(Rows(), std::vector<std::string>{"Harbour Coast"});
  EXPECT_EQ(Map()->CurrentType(), CareerAreaSelect::Type::NORMAL);
}

TEST_F(CareerMapTest, ACurrentAreaWithoutACurrentLeagueShowsTheAreaList) {
  replies.Add(CareerStats("1"));
  replies.Add(R"({"current_league_id": null, "leagues": [{"career_league_id": 1, "league_evaluations": "000",
                  "league_drops": "00000", "entry_league_num": 1}]})");
  OpenMap();
  EXPECT_FALSE(DialogManager::GetInstance()->IsExistDialogAll());
  EXPECT_EQ(Rows(), std::vector<std::string>{"Harbour Coast"});
}

// A league whose unlocking league is won is listed, newest first; one missing from the status leaves no empty row.
TEST_F(CareerMapTest, TheLeagueListRunsNewestFirstAndLeavesNoEmptyRow) {
  replies.Add(CareerStats("null"));
  OpenMap();
  ASSERT_EQ(Rows(), std::vector<std::string>{"Harbour Coast"});
  replies.Add(R"({"current_league_id": null, "leagues": [{"career_league_id": 1, "league_evaluations": "001",
                  "league_drops": "00000", "entry_league_num": 1}]})");
  Switcher()->CurrentScrollList()->ScrollItemList().front()->Get<CareerAreaItemPanel>()->OnClickSelectButton();
  StepSeconds(2);
  // The second league is open by the first one's star, but the status does not list it yet.
  EXPECT_EQ(Rows(), std::vector<std::string>{"Harbour Cup"});
  EXPECT_EQ(Map()->CurrentType(), CareerAreaSelect::Type::LEAGUE);
}

TEST_F(CareerMapTest, AnArrowTapThatMakesNoStepLeavesLaterListsShown) {
  replies.Add(CareerStats("null"));
  OpenMap();
  // Two difficulties, neither of them the one on show: the arrow finds no step.
  auto& difficulties = CareerDataManager::Instance()->mDifficultyDataList;
  difficulties.clear();
  for (const int mode : {2, 3}) {
    auto panel = std::make_shared<CareerDataManager::PanelData>();
    panel->id = mode - 1;
    panel->career_mode_id = mode;
    difficulties.push_back(panel);
  }
  const auto left = Map()->node()->GetInChildren<CareerLeftLayout>();
  ASSERT_TRUE(left);
  left->OnDifficultyArrawClick(1);
  EXPECT_FALSE(Switcher()->IsContentHoldMode());
  AreaParam coast;
  coast.mId = 1;
  coast.mName = "Coast again";
  coast.mIsArea = true;
  Switcher()->SwitchList(static_cast<int>(CareerAreaSelect::Type::NORMAL), {coast}, -1, false, {});
  StepSeconds(1);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Coast again"});
}

// An open league row: each drop's count, a footballer's rarity in place of his, the drops already won marked, and the
// missions button opens every mission and the prize for entering.
TEST_F(CareerMapTest, ALeagueDetailShowsItsDropsAndOpensItsMissions) {
  const Ref<CareerAreaItemPanel> row = OpenLeagues("000", "10001");
  replies.Add(R"({"user_career_league_result": null, "league_rankings": null, "next_match_user": null})");
  row->OnClickDetailButton();
  StepSeconds(2);
  Ref<CareerDetailPanel> detail;
  for (const Ref<Node>& root : platform::World::Roots()) {
    for (const auto& panel : root->GetAllInChildren<CareerDetailPanel>()) {
      if (panel->node()->IsActiveInTree() && panel->node()->FindDeep("Prizes")) detail = panel;
    }
  }
  ASSERT_TRUE(detail);
  std::vector<std::string> counts;
  std::vector<bool> got;
  for (const Ref<Node>& tile : detail->node()->FindDeep("Prizes")->Children()) {
    if (!tile->active()) continue;
    counts.push_back(tile->FindDeep("Count")->Get<platform::Text>()->text());
    got.push_back(tile->Find("Got")->active());
  }
  const auto footballer = PcFootballerDataManager::Get(SubstituteFootballerDataManager::Substitute(60, true));
  ASSERT_TRUE(footballer);
  EXPECT_EQ(counts,
            (std::vector<std::string>{"×1,000", "★" + std::to_string(footballer->rarity_id), "×1", "×1", "×1"}));
  EXPECT_EQ(got, (std::vector<bool>{true, false, false, false, true}));
  // Not entered: no rank, nothing played of the league's own matches, and no record.
  const auto text = [&](std::string_view name) {
    return detail->node()->FindDeep(name)->Get<platform::Text>()->text();
  };
  EXPECT_FALSE(detail->node()->FindDeep("Rank")->active());
  EXPECT_EQ(text("RankText"), "");
  EXPECT_EQ(text("Matches"), "Played 0 of " + std::to_string(CareerLeaguesDataManager::Get(1)->OfficialMatches()));
  EXPECT_EQ(text("Score"), "0 won · 0 drawn · 0 lost");
  EXPECT_EQ(text("GoalDifference"), "Goal difference 0 · 0 points");
  EXPECT_FALSE(detail->node()->FindDeep("Table")->active());

  detail->OnClickDetailButton();
  Step();
  const auto dialog = platform::World::Find<MissionAwardDialog>();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->Rows().size(), 4u);
  EXPECT_EQ(dialog->Rows().back()->FindDeep("Condition")->Get<platform::Text>()->text(),
            TextDataManager::Change("MSG_LEAGUE_T_AWARDCONDITIONS7"));
}

// A league's detail opens under its row with the row's top at the view's top, whatever the frame times, where the
// window's frames left a row taller than the view cut under the tabs or not, as its last frame fell. The league's own
// detail fits the view whole; a row taller than the view keeps its top in view.
TEST_F(CareerMapTest, AnOpenedLeagueRowRestsWithItsTopInViewWhateverTheFrameTimes) {
  const Ref<CareerAreaItemPanel> row = OpenLeagues("000", "10001");
  const std::string stats = R"({"user_career_league_result": null, "league_rankings": null, "next_match_user": null})";
  const Ref<platform::ScrollView> view = Switcher()->ScrollRect();
  const float view_height = view->node()->size().y;
  Ref<CareerDetailPanel> league_detail;
  for (const Ref<Node>& root : platform::World::Roots()) {
    for (const auto& panel : root->GetAllInChildren<CareerDetailPanel>(platform::Include::Inactive)) {
      if (panel->node()->name == "LeagueDetail" && !panel->node()->IsActiveInTree()) league_detail = panel;
    }
  }
  ASSERT_TRUE(league_detail);
  const int fitting = league_detail->eExpandedSize;
  EXPECT_LE(fitting, view_height);
  // Frame times as the window met them, and even ones.
  const std::vector<std::vector<float>> frame_times = {
      {1 / 32.f}, {0.03f, 0.161f, 0.034f, 0.029f, 0.05f, 0.049f, 0.031f, 0.025f}, {0.05f}, {0.04f, 0.06f}};
  for (const int expanded : {fitting, static_cast<int>(view_height) + 10, static_cast<int>(view_height) + 40}) {
    league_detail->eExpandedSize = expanded;
    for (const std::vector<float>& times : frame_times) {
      SCOPED_TRACE(testing::Message() << "expanded " << expanded << ", first frame " << times.front());
      replies.Add(stats);
      row->OnClickDetailButton();
      for (float waited = 0; waited < 1.5f;) {
        for (const float time : times) {
          StepOnceIdle(time);
          waited += time;
        }
      }
      const float top = view->content->anchored_position().y + row->node()->anchored_position().y;
      EXPECT_NEAR(top, 0, 0.5f);
      EXPECT_NEAR(row->node()->size().y, static_cast<float>(expanded), 0.5f);
      row->OnClickDetailButton();
      StepSeconds(1);
    }
  }
}

// A league's detail opened again while it is still closing: the row ends with one detail, which closes as it should.
TEST_F(CareerMapTest, ADetailOpenedAgainWhileItClosesIsTheRowsOnlyDetail) {
  const Ref<CareerAreaItemPanel> row = OpenLeagues("000", "10001");
  const auto details = [&] { return row->node()->GetAllInChildren<CareerDetailPanel>().size(); };
  const std::string stats = R"({"user_career_league_result": null, "league_rankings": null, "next_match_user": null})";
  replies.Add(stats);
  row->OnClickDetailButton();
  StepSeconds(2);
  ASSERT_EQ(details(), 1u);

  row->OnClickDetailButton();
  Step();
  replies.Add(stats);
  row->OnClickDetailButton();
  StepSeconds(2);
  EXPECT_EQ(details(), 1u);
  row->OnClickDetailButton();
  StepSeconds(2);
  EXPECT_EQ(details(), 0u);
}

// The special area's leagues leave the globe alone: back on the world tour it shows no festival's tint.
TEST_F(CareerMapTest, TheSpecialAreaLeavesTheGlobeAsTheWorldTourLeftIt) {
  user->content_status = 2;
  replies.Add(R"({"current_normal_area_id": null, "current_event_area_id": null, "open_normal_areas":
                  [{"career_area_id": 1, "area_evaluations": "000", "total_entry_league_num": 1}],
                  "open_event_areas": [{"career_area_id": 5, "area_evaluations": "000", "total_entry_league_num": 0}],
                  "challenge_raid": null, "formation_ids": null})");
  OpenMap();
  Switcher()->OnClickTab(1);
  StepSeconds(2);
  ASSERT_EQ(Switcher()->CurrentTabMode(), CareerListSwitcher::TabMode::SPECIALAREA);
  ASSERT_EQ(Rows(), std::vector<std::string>{"Floodlight Festival"});
  replies.Add(R"({"current_league_id": null, "leagues": [{"career_league_id": 9, "league_evaluations": "000",
                  "league_drops": "00000", "entry_league_num": 0}]})");
  Switcher()->CurrentScrollList()->ScrollItemList().front()->Get<CareerAreaItemPanel>()->OnClickSelectButton();
  StepSeconds(2);
  ASSERT_EQ(Rows(), std::vector<std::string>{"Festival Cup"});
  Switcher()->OnClickTab(0);
  StepSeconds(2);
  EXPECT_EQ(Switcher()->CurrentTabMode(), CareerListSwitcher::TabMode::WORLDTOUR);
  const auto festival = CareerAreasDataManager::Get(5);
  ASSERT_TRUE(festival);
  EXPECT_NE(CareerEarthManager::ShownLocationId(), festival->earth_location_id);
}

// A league's detail lists its drops slot by slot: an entry that is no drop ends the list, and dropped ones are marked;
// a mission's star is lit once it is won.
TEST_F(CareerMapTest, ALeaguesDetailShowsItsDropsUpToOneThatIsNoDrop) {
  CareerLeaguesDataManager::Get(1)->drop_award_items =
      R"([{"id":1,"target_type":2,"target_value":1,"cnt":200,"weight":25},
                                {"id":2,"target_type":2,"target_value":21,"cnt":1,"weight":25}, 5,
                                {"id":4,"target_type":2,"target_value":1,"cnt":9,"weight":25}])";
  const Ref<CareerAreaItemPanel> row = OpenLeagues("001", "01000");
  replies.Add(R"({"user_career_league_result": null, "league_rankings": [], "next_match_user": null})");
  row->OnClickDetailButton();
  StepSeconds(2);
  const auto detail = platform::World::Find<CareerDetailPanel>();
  ASSERT_TRUE(detail);
  std::vector<bool> marks;
  for (const Ref<Node>& icon : detail->node()->FindDeep("Prizes")->Children()) {
    if (icon->active() && icon->Get<AwardIcon>()) marks.push_back(icon->Find("Got")->active());
  }
  EXPECT_EQ(marks, (std::vector<bool>{false, true}));
  // Only the first star is won: its mission's star alone is lit.
  std::vector<bool> stars;
  for (const Ref<Node>& mission : detail->node()->FindDeep("LeagueMissions")->Children()) {
    if (!mission->active() || (!mission->FindDeep("StarOff")->active() && !mission->FindDeep("Star")->active()))
      continue;
    stars.push_back(mission->FindDeep("Star")->active());
  }
  EXPECT_EQ(stars, (std::vector<bool>{true, false, false}));
}

// A result with no league end, no new area and no raid has nothing to show: the map opens again.
// A league entered whose reply lists tables to set up: from the entry until the match's opponent is asked for, a
// request or the set-up holds the screen in every frame, so no tap between them can send a request of its own.
TEST_F(CareerMapTest, NoFrameBetweenTheTablesSetUpAndTheMatchsRequestLetsATapThrough) {
  const Ref<CareerAreaItemPanel> row = OpenLeagues("000", "00000");
  row->OnClickSelectButton();
  Step();
  platform::Json entry = *platform::Json::Parse(
      R"({"user_career_league_result": null, "league_rankings": null, "next_match_user": null,
          "common": {"check_versions": [{"data_name": "no_such_table", "file_url": "", "version": 1}]}})");
  entry["user_badges"] = platform::ToJson(UserBadges());
  replies.Add(entry);
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_MONEY);
  const size_t before = replies.sent.size();
  AnswerDialog(BaseDialog::Result::Yes);
  const Ref<NetworkManager> network = NetworkManager::mInstance();
  const Ref<GameTotalDataManager> tables = GameTotalDataManager::mInstance();
  for (int frame = 0; frame < 60 && replies.sent.size() == before; ++frame) Step();
  for (int frame = 0; frame < 60 && replies.sent.size() < before + 2; ++frame) {
    Step();
    ASSERT_TRUE(replies.sent.size() == before + 2 || network->m_ProcessCount() > 0 || tables->Preparation())
        << "nothing held the screen after frame " << frame;
  }
  ASSERT_EQ(replies.sent.size(), before + 2);
  EXPECT_EQ(replies.sent[before].path, "save_entry_league");
  EXPECT_EQ(replies.sent[before + 1].path, "get_career_match_opponent");
}

TEST_F(CareerMapTest, ALeagueResultWithNothingToShowReturnsToTheMap) {
  // The league goes on.
  CareerDataManager::Instance()->mUserCareerLeagueResult = std::make_shared<UserCareerLeagueResult>();
  replies.Add(CareerStats("null"));
  ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RESULT, true));
  FinishSwitch();
  StepSeconds(1);
  FinishSwitch();
  StepSeconds(1);
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Harbour Coast"});
}

// An area opened by the league just played comes into the list with its own transition, and nothing on the map can be
// touched from the moment the list shows until the secretary's word on the new area has been read: a tap in between
// would start another list under the one coming in.
TEST_F(CareerMapTest, ANewAreaKeepsTheMapCoveredUntilItsWordIsRead) {
  ComeBackWithANewArea();
  // Where a finger on the old area's Select lands.
  const auto select_reached = [] {
    for (const Ref<Node>& row : Switcher()->CurrentScrollList()->ScrollItemList()) {
      const auto panel = row->Get<CareerAreaItemPanel>();
      if (!row->active() || !panel || !panel->ContentArea() || panel->ContentArea()->mName != "Harbour Coast") continue;
      const Ref<Node> select = row->FindDeep("Select");
      const Ref<Node> hit = platform::PointerDispatcher::NodeAt(platform::ScreenRect(*select).center());
      for (Ref<Node> node = hit; node; node = node->parent())
        if (node == select) return true;
    }
    return false;
  };
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  for (int frame = 0; frame < 300 && !dialogs->IsExistSecretaryDialog(); ++frame) {
    ASSERT_TRUE(Switcher()->isMask()) << "the map took taps " << frame << " frames after its list showed";
    ASSERT_FALSE(select_reached()) << "a tap reached a row " << frame << " frames after its list showed";
    Step();
  }
  ASSERT_TRUE(dialogs->IsExistSecretaryDialog());
  EXPECT_TRUE(Switcher()->isMask());
  // Her first touch shows the whole line, the next one ends her word.
  for (int touch = 0; touch < 5 && dialogs->IsExistSecretaryDialog(); ++touch) {
    dialogs->CloseSecretary();
    StepSeconds(0.5f);
  }
  ASSERT_FALSE(dialogs->IsExistSecretaryDialog());
  StepSeconds(1);
  EXPECT_FALSE(Switcher()->isMask());
  EXPECT_TRUE(select_reached());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Northern Valleys", "Harbour Coast"}));
}

// The list stands where it will rest from the first frame a row of it shows: a new area wipes into its place and opens
// before the rows that it pushes down come, so that none that the player has seen moves from under his finger, and
// each comes once.
TEST_F(CareerMapTest, ANewAreaComesInWithoutMovingARowThatShows) {
  ComeBackWithANewArea();
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  std::map<std::string, float> first_seen;
  std::vector<std::string> order;
  for (int frame = 0; frame < 400 && !dialogs->IsExistSecretaryDialog(); ++frame) {
    for (const Ref<Node>& row : Switcher()->CurrentScrollList()->ScrollItemList()) {
      const auto panel = row->Get<CareerAreaItemPanel>();
      if (!row->active() || !panel || !panel->ContentArea()) continue;
      const std::string& name = panel->ContentArea()->mName;
      const float top = platform::ScreenRect(*row).y + platform::ScreenRect(*row).height;
      const auto [seen, is_first] = first_seen.emplace(name, top);
      if (is_first) order.push_back(name);
      EXPECT_NEAR(seen->second, top, 0.5f) << name << " moved on frame " << frame;
    }
    Step();
  }
  ASSERT_TRUE(dialogs->IsExistSecretaryDialog());
  EXPECT_EQ(order, (std::vector<std::string>{"Northern Valleys", "Harbour Coast"}));
}

// A tap made while the list is still covered, on a row that shows where it will rest, is not lost: it waits and
// reaches that row once the list is whole. One made before the secretary's word on the new area showed is for the
// list, not for her.
TEST_F(CareerMapTest, ATapOnARowThatShowsWhileTheListIsCoveredReachesIt) {
  ComeBackWithANewArea();
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  for (int frame = 0; frame < 400 && !dialogs->IsExistSecretaryDialog(); ++frame) Step();
  ASSERT_TRUE(dialogs->IsExistSecretaryDialog());
  for (int touch = 0; touch < 5 && dialogs->IsExistSecretaryDialog(); ++touch) {
    dialogs->CloseSecretary();
    for (int frame = 0; frame < 30 && dialogs->IsExistSecretaryDialog(); ++frame) Step();
  }
  ASSERT_FALSE(dialogs->IsExistSecretaryDialog());
  ASSERT_TRUE(Switcher()->isMask());
  const Ref<Node> select = FirstRow()->node()->FindDeep("Select");
  ASSERT_TRUE(select);
  const Vec2 at = platform::ScreenRect(*select).center();
  platform::Input::FeedDown(platform::Input::kMouse, at);
  platform::Input::FeedUp(platform::Input::kMouse, at);
  replies.Add(R"({"current_league_id": null, "leagues": [{"career_league_id": 2, "league_evaluations": "000",
                  "league_drops": "00000", "entry_league_num": 0}]})");
  StepSeconds(2);
  EXPECT_EQ(Map()->CurrentType(), CareerAreaSelect::Type::LEAGUE);
  EXPECT_EQ(Rows(), std::vector<std::string>{"Coastal League"});
}

// The back key is no way round the cover: while the new area comes in it leaves neither the map nor its list, and the
// secretary's word on the area still comes.
TEST_F(CareerMapTest, TheBackKeyWaitsWhileANewAreaComesIn) {
  ComeBackWithANewArea();
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  for (int frame = 0; frame < 300 && !dialogs->IsExistSecretaryDialog(); ++frame) {
    if (frame % 8 == 4) platform::Input::FeedKey(platform::Key::Back);
    Step();
    ASSERT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER) << "left the map on frame " << frame;
  }
  EXPECT_TRUE(dialogs->IsExistSecretaryDialog());
  EXPECT_EQ(Map()->CurrentType(), CareerAreaSelect::Type::NORMAL);
}

// The map leaves with its scene as the new area's row wipes in: its tasks end first, then the row, destroyed with it,
// tells of its end to the task that had waited for it, and that harms nothing.
TEST_F(CareerMapTest, AMapThatGoesAsANewRowWipesInGoesQuietly) {
  ComeBackWithANewArea();
  // The new row is hidden until it wipes into its place.
  const auto new_row = []() -> Ref<Node> {
    for (const Ref<Node>& row : Switcher()->CurrentScrollList()->ScrollItemList()) {
      const auto panel = row->Get<CareerAreaItemPanel>();
      if (panel && panel->ContentArea() && panel->ContentArea()->mName == "Northern Valleys") return row;
    }
    return nullptr;
  };
  const auto hidden = [&] { return new_row() && !new_row()->active(); };
  const auto wiping = [&] { return new_row() && new_row()->active() && new_row()->Get<CareerListTransition>(); };
  for (int frame = 0; frame < 300 && !hidden(); ++frame) Step();
  ASSERT_TRUE(hidden());
  for (int frame = 0; frame < 300 && !wiping(); ++frame) Step();
  ASSERT_TRUE(wiping());
  Switcher()->StopAllTasks();
  for (const Ref<Node>& root : platform::World::Roots()) {
    if (root->GetInChildren<CareerAreaSelect>()) root->Destroy();
  }
  Step();
  EXPECT_FALSE(Map());
}

// The lists share one scroll view. A Select tapped on the new area as it comes in opens that area's leagues: the area
// list, whose word then falls away, leaves the scroll view to the list that shows, which holds it still while a new
// league of its own comes in, and has it back once its rows rest, as it has at once when none is new.
class CareerMapNewAreaTapTest : public CareerMapTest {
 protected:
  // Returns the frames in which the league list's new rows came in.
  int TapTheNewAreaAsItComes(const std::string& leagues) {
    OpenLeagues("100", "00000");
    ReturnWithANewArea();
    const auto new_area = []() -> Ref<Node> {
      for (const Ref<Node>& row : Switcher()->CurrentScrollList()->ScrollItemList()) {
        const auto panel = row->Get<CareerAreaItemPanel>();
        if (row->active() && panel && panel->ContentArea() && panel->ContentArea()->mName == "Northern Valleys" &&
            !row->Get<CareerListTransition>())
          return row;
      }
      return nullptr;
    };
    for (int frame = 0; frame < 300 && !new_area(); ++frame) Step();
    EXPECT_TRUE(new_area());
    if (!new_area()) return 0;
    const Ref<Node> area_list = Switcher()->CurrentScrollList()->node();
    const Vec2 at = platform::ScreenRect(*new_area()->FindDeep("Select")).center();
    platform::Input::FeedDown(platform::Input::kMouse, at);
    platform::Input::FeedUp(platform::Input::kMouse, at);
    replies.Add(R"({"current_league_id": null, "leagues": [)" + leagues + "]}");
    // The new league's detail opens with its standing.
    replies.Add(R"({"user_career_league_result": {"point": 0, "goal_diff": 0, "ranking": 0, "win": 0, "lose": 0,
                    "draw": 0, "play_now_league": 0, "consecutive_victory": 0}, "league_rankings": []})");
    const Ref<DialogManager> dialogs = DialogManager::GetInstance();
    const Ref<platform::ScrollView> view = Switcher()->ScrollRect();
    int coming_in = 0, switched_on = 0;
    for (int frame = 0; frame < 600; ++frame) {
      if (frame % 30 == 29 && dialogs->IsExistSecretaryDialog()) dialogs->CloseSecretary();
      Step();
      const auto list = Switcher()->CurrentScrollList();
      if (!list || list->node() == area_list || !list->IsLockScroll) continue;
      ++coming_in;
      if (view->enabled()) ++switched_on;
    }
    EXPECT_EQ(switched_on, 0) << "the scroll view was on in " << switched_on << " of the " << coming_in
                              << " frames of the league's entrance";
    EXPECT_FALSE(dialogs->IsExistSecretaryDialog());
    EXPECT_EQ(Map()->CurrentType(), CareerAreaSelect::Type::LEAGUE);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Coastal League"});
    EXPECT_TRUE(view->enabled());
    EXPECT_EQ(view->movement, platform::ScrollView::Movement::Elastic);
    return coming_in;
  }

  // Known already; and new.
  const std::string harbour_cup =
      R"({"career_league_id": 1, "league_evaluations": "100", "league_drops": "00000", "entry_league_num": 1})";
  const std::string coastal_league =
      R"({"career_league_id": 2, "league_evaluations": "000", "league_drops": "00000", "entry_league_num": 0})";
};

TEST_F(CareerMapNewAreaTapTest, ANewLeagueOfTheAreaHoldsTheScrollViewStillUntilItsRowsRest) {
  EXPECT_GT(TapTheNewAreaAsItComes(harbour_cup + ", " + coastal_league), 0);
}

TEST_F(CareerMapNewAreaTapTest, TheAreasLeaguesWithNoneNewHaveTheScrollViewOnceTheyShow) {
  EXPECT_EQ(TapTheNewAreaAsItComes(coastal_league), 0);
}

}  // namespace
