// The standing in a league before its next match, opened straight from the career state: what it shows, and what its
// buttons do once an event area has closed.
#include <gtest/gtest.h>

#include <string>

#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "home/menu_common.h"
#include "masterdata/data_base_check.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/text_data.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/league_result_scene.h"
#include "modes/career/league_situation_scene.h"
#include "modes/career/mission_award.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/dialogs/award_image.h"

namespace {

using SceneName = SceneChanger::SceneName;
using Type = CareerDataManager::Type;

// A career status with only the first area open and no league entered.
constexpr const char* kCareerStats =
    R"({"current_normal_area_id": null, "current_event_area_id": null, "open_normal_areas": [{"career_area_id": 1,
        "area_evaluations": "000", "total_entry_league_num": 1}], "open_event_areas": [], "challenge_raid": null,
        "formation_ids": null})";

// Each test runs on the shared career state. The constructor leaves a normal league selected, a
// test adjusts the state, and Open or statusInit then draws it. Enter must come before Standing,
// since it replaces the result object that Standing fills.
class LeagueSituationTest : public GameTest {
 protected:
  // The sample tables go in first because Enter looks its league up in them. The fixture keeps its
  // own pointer to the user, so a test can still change the user before it opens a scene.
  LeagueSituationTest() {
    InstallSampleContent({"item", "emblem"});
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
    user->club_name = "Harbour Rovers";
    GameStateManager::mUserData.mValue(user);
    MenuCommon::Instance();
    career = CareerDataManager::Instance();
    career->mSelectTypeNo = Type::NORMAL;
    Enter(2, 2);
  }

  // The league of that area, entered, with the sample's missions and prizes.
  void Enter(int area, int league, int played = 0) {
    // The selections are kept per area type, so mSelectTypeNo has to be set before Enter is
    // called; the event test switches it to EVENT first.
    career->mSelectAreaNo[career->mSelectTypeNo] = area;
    career->mSelectLeagueNo[career->mSelectTypeNo] = league;
    const auto row = CareerLeaguesDataManager::Get(league);
    // A fatal assertion leaves this function alone. The calling test goes on with whatever was
    // selected before, so an unknown league id shows up as this failure first.
    ASSERT_TRUE(row);
    career->mSelectLeague = AreaParam{.mId = league,
                                      .mName = row->name,
                                      .mAwardItems = row->league_awards,
                                      .mEntryAwardItems = row->entry_award_items};
    career->mUserCareerLeagueResult = std::make_shared<UserCareerLeagueResult>();
    // The match counter is drawn from this number, not from the wins, draws and losses: 0 played
    // gives "Match 1".
    career->mUserCareerLeagueResult->play_now_league = played;
    auto panel = std::make_shared<CareerDataManager::PanelData>();
    panel->id = league;
    // One digit per prize, in order: 10100 marks the first and the third as dropped, which the
    // first test reads back from icons 0 and 2.
    panel->league_drops = "10100";
    career->mAreaStatusResponse.leagues = CareerDataManager::Panels{panel};
    career->mNextMatchUser = std::make_shared<OtherUser>();
    career->mNextMatchUser->club_name = "Harbour Town";
    career->mNextMatchUser->emblem_item_id = 316;
  }

  // The same numbers go into the ranking list and into the user's own league result, so the two
  // agree whichever of them the screen reads. Nothing is computed here: points and goal difference
  // are taken as given and need not match the games.
  void Standing(int rank, int win, int draw, int lose, int goal_diff, int points, int streak) {
    auto own = std::make_shared<LeagueRanking>(LeagueRanking{.club_name = "Harbour Rovers", .ranking = rank});
    own->win = win;
    own->draw = draw;
    own->lose = lose;
    own->goal_diff = goal_diff;
    own->point = points;
    career->SetLeagueRanking({own});
    // Dereferenced without a check, so Enter must have created the result and no test may have
    // reset it before this call.
    auto& result = *career->mUserCareerLeagueResult;
    result.ranking = rank;
    result.win = win;
    result.draw = draw;
    result.lose = lose;
    result.goal_diff = goal_diff;
    result.point = points;
    result.consecutive_victory = streak;
  }

  void Open() {
    // Stops on broken tables before the switch, so that a data error is not mistaken for a fault
    // of the scene.
    ASSERT_FALSE(DataBaseCheck::IsFailed());
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_SITUATION, true));
    FinishSwitch();
    driver.Step(2);
  }

  // Null until the scene is up. Tests that draw several states use this to open once and then just
  // call statusInit.
  static Ref<LeagueSituationScene> Scene() { return platform::World::Find<LeagueSituationScene>(); }
  // Needs an open scene, as Scene() is dereferenced here; a name that is not found gives a null
  // node instead.
  static Ref<Node> Part(const std::string& name) { return Scene()->node()->FindDeep(name); }
  // Takes the node's own text first, then one from its children, since some names belong to a
  // container around the text. Without either it returns "(none)", which fails a comparison
  // instead of crashing.
  static std::string TextOf(const std::string& name) {
    const auto node = Part(name);
    const auto text =
        node ? (node->Get<platform::Text>() ? node->Get<platform::Text>() : node->GetInChildren<platform::Text>())
             : nullptr;
    return text ? text->text() : "(none)";
  }
  // A part counts as shown only if its parents are active too. A missing node also gives false, so
  // an expected false does not prove that the part exists.
  static bool Shown(const std::string& name) {
    const auto node = Part(name);
    return node && node->IsActiveInTree();
  }

  harness::Driver driver;
  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  Ref<CareerDataManager> career;
  // Holds the answers for coming requests in the order they are added, and records what was sent.
  // An answer must be queued before the step that triggers its request.
  PreparedReplies replies;
};

TEST_F(LeagueSituationTest, TheScreenShowsTheStandingTheMissionsTheOpponentAndThePrizes) {
  // Four games stand in the result, yet the counter below says match 1 of 3, because Enter left
  // the number of played matches at 0.
  Standing(2, 3, 1, 0, 3, 10, 2);
  Open();
  ASSERT_TRUE(Scene());
  EXPECT_EQ(TextOf("Step"), "Northern Valleys · Coastal League · Match 1 of 3");
  EXPECT_EQ(TextOf("Score"), "3 W · 1 D · 0 L");
  EXPECT_EQ(TextOf("Goals"), "Goal difference +3 · 10 pts");
  EXPECT_TRUE(Shown("RankImage"));
  EXPECT_FALSE(Shown("RankText")) << "second place is its picture alone";
  EXPECT_TRUE(Shown("Streak"));
  EXPECT_EQ(TextOf("StreakText"), "2 wins in a row");
  EXPECT_EQ(TextOf("Mission0"), "Finish 1st");
  EXPECT_EQ(TextOf("NextGame"), "Next match");
  EXPECT_EQ(TextOf("MatchKind"), "League match");
  EXPECT_EQ(TextOf("Opponent"), "Against Harbour Town");
  EXPECT_TRUE(Shown("Legend")) << "the league can bring a raid boss";
  // Stays hidden for a normal area; the event test further down sees it shown.
  EXPECT_FALSE(Shown("Time"));
  // Five prizes, of which the first and third have dropped.
  for (int i = 0; i < 5; ++i) {
    const auto icon = Part("Prize" + std::to_string(i));
    ASSERT_TRUE(icon && icon->IsActiveInTree()) << i;
    const bool got = i == 0 || i == 2;
    // Reads the mark's own active flag; that the icon around it is visible was asserted just
    // before.
    EXPECT_EQ(icon->Find("Got")->active(), got) << i;
    // A prize not yet dropped is still shown, with its picture darkened to half brightness.
    EXPECT_FLOAT_EQ(icon->FindDeep("Picture")->Get<platform::RawImage>()->color.r, got ? 1.f : 0.5f) << i;
  }
  driver.Shot("build/shots/league_situation.png");
  // The rewards button lists the three missions and the prize for entering.
  driver.Tap(harness::Target::Text("Rewards"));
  driver.Wait(0.5f);
  const auto dialog = platform::World::Find<MissionAwardDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Rows().size(), 4u);
  driver.Shot("build/shots/league_situation_rewards.png");
}

// The rank picture and text, the goal difference's sign and the streak, with and without a league result.
TEST_F(LeagueSituationTest, RankGoalDifferenceAndStreakFollowTheResult) {
  // The two flags say whether the rank's picture and its text are expected; rank_text is compared
  // only where the text is shown.
  struct Case {
    int rank, goal_diff, points, streak;
    bool picture, text;
    const char* rank_text;
    const char* goals;
  };
  // The cases cover the edges: rank 0 reads "-", rank 2 has no text, a zero difference carries no
  // sign, a single point is "pt", and streaks of 0 and 1 stay hidden while 2 shows.
  for (const Case c : {Case{0, 0, 4, 1, true, true, "-", "Goal difference 0 · 4 pts"},
                       Case{2, 3, 4, 2, true, false, "", "Goal difference +3 · 4 pts"},
                       Case{7, -2, 4, 0, true, true, "7th", "Goal difference -2 · 4 pts"},
                       Case{9, -4, 1, 0, true, true, "9th", "Goal difference -4 · 1 pt"}}) {
    Standing(c.rank, 1, 1, 1, c.goal_diff, c.points, c.streak);
    // The first case opens the scene; the later ones redraw the same scene, which also proves that
    // parts hidden by one case come back in the next.
    Scene() ? Scene()->statusInit() : Open();
    EXPECT_EQ(Shown("RankImage"), c.picture) << c.rank;
    EXPECT_EQ(Shown("RankText"), c.text) << c.rank;
    if (c.text) EXPECT_EQ(TextOf("RankText"), c.rank_text) << c.rank;
    EXPECT_EQ(TextOf("Goals"), c.goals) << c.rank;
    EXPECT_EQ(Shown("Streak"), c.streak >= 2) << c.rank;
  }
  // Without a result a rank past the pictures is its number alone.
  career->mUserCareerLeagueResult.reset();
  // The rank was written in two places by Standing, so both have to go before the screen falls
  // back to rank 0.
  career->mLeagueRanking.clear();
  Scene()->statusInit();
  EXPECT_TRUE(Shown("RankImage")) << "rank 0 shows the plain picture";
  EXPECT_FALSE(Shown("Streak"));
}

// Friendlies between official games: the counter shows the official game due, and only those are league matches.
TEST_F(LeagueSituationTest, TheCounterCountsOfficialGamesAmongFriendlies) {
  // The table has to be replaced before Enter, which copies name and prizes out of the league's
  // row.
  SetTable<CareerLeaguesDataManager>(
      "id,name,career_area_id,official_game_num,home_and_away,friendly_game_num,league_awards,drop_award_items\n"
      "2,Coastal League,1,2,0,2,,\n");
  // The expected values follow a cycle of three, one official game and then two friendlies. With 0
  // played, game 1 is due; with 3, game 2; with 5, the last friendly is due and the counter stays
  // at 2 instead of running past the total.
  for (const auto& [played, game, official] : {std::tuple(0, 1, true), {3, 2, true}, {5, 2, false}}) {
    // Replaces the result along with its played count, so the redraw below starts from a clean
    // league each time.
    Enter(1, 2, played);
    Scene() ? Scene()->statusInit() : Open();
    EXPECT_EQ(TextOf("Step"), "Harbour Coast · Coastal League · Match " + std::to_string(game) + " of 2") << played;
    EXPECT_EQ(TextOf("MatchKind"), official ? "League match" : "Friendly") << played;
  }
  // No missions: three placeholders, the third cleared. No prizes: every icon hidden. No raid: no log button.
  EXPECT_EQ(TextOf("Mission2"), "Collect 3 points or more");
  // Tells a mission's state by the texture on its mark, compared with the one loaded from the
  // expected path.
  const auto mark = [](const std::string& line) {
    return Part(line)->FindDeep("Mark")->Get<platform::RawImage>()->texture;
  };
  EXPECT_EQ(mark("Mission2"), platform::Texture::Load("Scene/Career/Mission/Cleared"));
  EXPECT_EQ(mark("Mission0"), platform::Texture::Load("Scene/Career/Mission/Open"));
  // Enter still gave the panel the drop marks 10100, but the row lists no prizes, so there is
  // nothing to show them on.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown("Prize" + std::to_string(i))) << i;
  EXPECT_FALSE(Shown("Legend"));
}

// Works without opening the scene: the loading and the dialog's rows are static and need just the
// career state.
TEST_F(LeagueSituationTest, TheMissionDialogListsTheMissionsInStarOrderAndTheEntryPrizeLast) {
  // Star 2 stands before star 1 in the text, so the order of the rows below can only come from
  // sorting.
  career->mSelectLeague.mAwardItems =
      R"([{"league_evaluation_type":2,"condition_type":2,"condition_value":2,"league_award_items":[]},
          {"league_evaluation_type":1,"condition_type":1,"condition_value":1,
           "league_award_items":[{"target_type":2,"target_value":1,"cnt":500}]}])";
  career->mSelectLeague.mEntryAwardItems = R"([{"target_type":2,"target_value":1,"cnt":100}])";
  // One bit per star, the lowest for star 1: 2 is binary 10, so star 2 is cleared and star 1 is
  // not.
  career->mSelectLeague.mClear = 2;
  LeagueSituationScene::statusDataLoad();
  // Reads the selected league's text anew on each call, which is why the changes below take effect
  // without another statusDataLoad.
  auto rows = LeagueSituationScene::MissionInfoParams();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].evaluation_type, 1);
  EXPECT_FALSE((*rows)[0].is_clear);
  EXPECT_EQ((*rows)[0].award_item->cnt, 500);
  EXPECT_TRUE((*rows)[1].is_clear) << "star 2 is cleared";
  // An empty prize list leaves the row without an award, so the value must be checked before it is
  // used.
  EXPECT_FALSE((*rows)[1].award_item);
  // Type 0 marks a prize for entering. It comes last although its number is lower than any star's.
  EXPECT_EQ((*rows)[2].evaluation_type, 0);
  EXPECT_EQ((*rows)[2].award_item->cnt, 100);
  // An entry that is not a mission, or no missions at all, opens nothing; nor does an entry prize that is no object.
  career->mSelectLeague.mEntryAwardItems = "[3]";
  EXPECT_FALSE(LeagueSituationScene::MissionInfoParams());
  // The first entry is complete; the second has no star and a condition type that is text. The
  // dialog refuses the whole list for it, while the screen's own list below keeps the first.
  career->mSelectLeague.mAwardItems = R"([{"league_evaluation_type":1,"condition_type":1,"condition_value":1,
                                          "league_award_items":[]}, {"condition_type":"x"}])";
  EXPECT_FALSE(LeagueSituationScene::MissionInfoParams());
  // The screen's own list keeps what came before the broken entry, also one that is no object.
  LeagueSituationScene::statusDataLoad();
  EXPECT_EQ(career->mLeagueAwardList.size(), 1u);
  career->mSelectLeague.mAwardItems = R"([{"league_evaluation_type":1,"condition_type":1,"condition_value":1,
                                          "league_award_items":[]}, 7])";
  LeagueSituationScene::statusDataLoad();
  EXPECT_EQ(career->mLeagueAwardList.size(), 1u);
  // Text that is no list names no missions: the placeholders stand in.
  career->mSelectLeague.mAwardItems = R"({"league_evaluation_type":1})";
  LeagueSituationScene::statusDataLoad();
  // The placeholders come from statusDataInit, not from the loading, so the two must run in this
  // order: load finds no missions, init then fills in three.
  LeagueSituationScene::statusDataInit();
  EXPECT_EQ(career->mLeagueAwardList.size(), 3u);
  career->mSelectLeague.mAwardItems.reset();
  EXPECT_FALSE(LeagueSituationScene::MissionInfoParams());
}

// Once the event area has closed, the match, line-up and retire buttons only say so; the rest still works.
TEST_F(LeagueSituationTest, AfterTheEventEndsTheMatchButtonsOnlyShowTheEndOfTheEvent) {
  // Dates are written relative to the game's current time, so the area is open whenever the test
  // is run.
  const auto at = [](platform::TimeSpan shift) {
    return (GameStateManager::GetCurrentTime() + shift).ToString("yyyy-MM-dd HH:mm:ss");
  };
  // The area opened an hour ago and closes in 30 seconds, long enough to open the scene while it
  // still runs.
  SetTable<CareerAreasDataManager>(
      "id,name,area_type,career_mode_id,time_zone_type,start_at,end_at\n5,Festival,2,1,0," +
      at(-platform::TimeSpan(1, 0, 0)) + "," + at(platform::TimeSpan(0, 0, 30)) + "\n");
  // Must precede Enter, which stores area and league under the type selected at that moment.
  career->mSelectTypeNo = Type::EVENT;
  Enter(5, 9);
  Open();
  EXPECT_TRUE(Shown("Time"));
  driver.Shot("build/shots/league_situation_event.png");
  // One second past the end, with the scene already open: the buttons have to look at the clock
  // when pressed, not when the scene was drawn.
  PassSeconds(31);
  for (const auto press : {&LeagueSituationScene::OnButtonClickGetReady, &LeagueSituationScene::OnButtonClickStarters,
                           &LeagueSituationScene::OnButtonClickGiveUp}) {
    (Scene().get()->*press)();
    driver.Step(2);
    EXPECT_EQ(DialogText(), "This event has ended.");
    // Removed without an answer, because answering it leads back to the map, as the last part of
    // this test shows; the next button needs the scene still there.
    OpenDialog()->node()->Destroy();
    driver.Step(2);
  }
  // None of the three presses reached the server: the end of the event was seen locally.
  EXPECT_TRUE(replies.sent.empty());
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::LEAGUE_SITUATION);
  Scene()->OnButtonClickGetReady();
  driver.Step(2);
  // Queued before the answer, since closing the dialog asks for the career status on the way to
  // the map.
  replies.Add(kCareerStats);
  AnswerDialog();
  driver.Step();
  EXPECT_TRUE(career->mIsLeagueClear);
  // Set when the end was found by the game's own clock; the next test gets the same message from
  // the server and expects it unset.
  EXPECT_TRUE(career->mIsEventLeagueTimeUp);
  FinishSwitch();
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER);
}

TEST_F(LeagueSituationTest, TheServerEndingTheEventOrARetireReturnsToTheMapWithTheLeagueDone) {
  Open();
  // Here the local clock sees nothing closed; the end arrives as the status of the match request,
  // so the dialog appears only after the transport has answered.
  replies.AddStatus(Network::StatusCode::CAREER_EVENT_AREA_EXPIRED);
  Scene()->OnButtonClickGetReady();
  WaitForTransport();
  driver.Step(2);
  EXPECT_EQ(DialogText(), "This event has ended.");
  replies.Add(kCareerStats);
  AnswerDialog();
  driver.Step();
  EXPECT_TRUE(career->mIsLeagueClear);
  EXPECT_FALSE(career->mIsEventLeagueTimeUp);
  FinishSwitch();
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER);
}

TEST_F(LeagueSituationTest, RetiringSendsTheLeagueAndReturnsToTheMap) {
  Open();
  Scene()->OnButtonClickGiveUp();
  driver.Step(2);
  EXPECT_EQ(DialogText(), "Retire from the Coastal League?\nThe league's results so far are lost.");
  // Declining must leave everything as it was: no request goes out, and the button can be pressed
  // again.
  AnswerDialog(BaseDialog::Result::No);
  driver.Step(2);
  EXPECT_TRUE(replies.sent.empty());
  Scene()->OnButtonClickGiveUp();
  driver.Step(2);
  // Two requests follow a Yes, so two answers are queued in that order: the first for the
  // retirement, the second for the career status.
  replies.Add(R"({})");
  replies.Add(kCareerStats);
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  EXPECT_TRUE(career->mIsLeagueClear);
  FinishSwitch();
  ASSERT_FALSE(replies.sent.empty());
  // The retirement is the first request sent, hence front(); the 2 is the league chosen by Enter
  // in the constructor.
  EXPECT_EQ(replies.sent.front().body["league_id"].AsInt(), 2);
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER);
}

// After the league's last match the table waits for its OK, with a hint while the tutorial runs; the back key and
// the header's return do nothing there. Looked at from the standing, both lead back to the map.
TEST_F(LeagueSituationTest, TheTableAfterTheLastMatchLeavesOnlyByItsButton) {
  // Status 0 stands for a tutorial still running, which is what makes the hint TapHere appear
  // beside the button.
  user->v260_tutorial_status = 0;
  Standing(1, 3, 0, 0, 5, 9, 3);
  // With no next opponent and the flag below set, the table opens as it does after the final
  // match, not as a look from the standing.
  career->mNextMatchUser.reset();
  career->mIsResultRanking = true;
  ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::LEAGUE_RANKING, true));
  FinishSwitch();
  driver.Step(2);
  const auto table = platform::World::Find<CareerRankingScene>();
  ASSERT_TRUE(table);
  // The scene clears the flag once it has opened, so a later look at the table from the standing
  // is not taken for the end of a league.
  EXPECT_FALSE(career->mIsResultRanking);
  EXPECT_TRUE(table->node()->FindDeep("Ok")->IsActiveInTree());
  EXPECT_TRUE(table->node()->FindDeep("TapHere")->IsActiveInTree());
  EXPECT_EQ(MenuCommon::Instance()->GetMenuType(), MenuCommon::MENU_TYPE::NORETURN_NOFOOTER);
  driver.Back();
  driver.Step(2);
  // Checked along with the current scene, since a switch that had merely begun would still report
  // the table as current.
  EXPECT_FALSE(SceneChanger::Instance()->IsSceneChanging());
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::LEAGUE_RANKING);
}

TEST_F(LeagueSituationTest, TheTableFromTheStandingReturnsToTheMapByTheBackKey) {
  Standing(2, 1, 0, 0, 1, 3, 1);
  Open();
  Scene()->OnButtonClickRaking();
  FinishSwitch();
  driver.Step(2);
  const auto table = platform::World::Find<CareerRankingScene>();
  ASSERT_TRUE(table);
  // mIsResultRanking was not set here, so the table has no Ok and leaves the way back to the menu
  // and the back key.
  EXPECT_FALSE(table->node()->FindDeep("Ok")->IsActiveInTree());
  EXPECT_EQ(MenuCommon::Instance()->GetMenuType(), MenuCommon::MENU_TYPE::OTHER_NOFOOTER);
  // The back key leads to the map by way of a status request, so its answer has to be waiting.
  replies.Add(kCareerStats);
  driver.Back();
  driver.Step();
  EXPECT_TRUE(career->mIsLeagueClear);
  FinishSwitch();
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::CAREER);
}

}  // namespace
