// The arena's opponent list, rankings, season details, end-of-season ceremony and lottery, opened over prepared state:
// what they show, and what their taps send.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/data_base_check.h"
#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "model/pc_footballer_data.h"
#include "model/team_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_opponent_list_scene.h"
#include "modes/arena/arena_opponent_search_dialog.h"
#include "modes/arena/arena_ranking_detail_dialog.h"
#include "modes/arena/arena_ranking_scene.h"
#include "modes/arena/arena_reward_scene.h"
#include "modes/arena/arena_scout_scene.h"
#include "modes/arena/arena_utility.h"
#include "platform/scene/world.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/driver.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"

namespace {

using Arena::ArenaDataManager;
using harness::Target;
using platform::World;
using SceneName = SceneChanger::SceneName;

// Only the name and level vary between clubs. The emblem and nationality are fixed, so a failing
// check on a row points at the text the test chose.
std::shared_ptr<OtherUser> Club(const std::string& name, int level) {
  auto user = std::make_shared<OtherUser>();
  user->club_name = name;
  user->level = level;
  user->emblem_item_id = 316;
  user->nationality_id = 1;
  return user;
}

// Fixture for the screens that read the arena's state. The data manager and dialog manager are
// reached through static accessors, so the constructor replaces or clears the parts the tests rely
// on instead of assuming a fresh start. A test prepares its state first and opens the screen
// afterwards.
class ArenaScreensTest : public GameTest {
 protected:
  ArenaScreensTest() {
    InstallSampleContent({"item", "emblem", "language"});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    MenuCommon::Instance();
    // This has to come before the first info() below, which dereferences the pointer without a
    // check.
    arena->mResponseArenaInfo = std::make_shared<Arena::ResponseArenaInfo>();
    info().m_Class = 5;
    // On the test's date the second season runs, the third takes entries and the fourth follows.
    info().m_CurrentRankingId = 2;
    info().m_NextRankingId = 3;
    info().m_AfterNextRankingId = 4;
    // Opponents or rankings cached by an earlier test would otherwise be shown as this test's own,
    // so each cache starts out empty.
    arena->mCachedOpponentData.reset();
    arena->mPracticeMatchOpponentsHistory.reset();
    arena->mMessenger.mArenaRankingData.reset();
  }

  // Returns a reference into the shared record, so a test's edits are seen by a screen that reads
  // the record later. A screen that is already open may need its init() run again to follow such
  // an edit.
  Arena::ResponseArenaInfo& info() { return *arena->mResponseArenaInfo; }

  // Goes through the ordinary scene change and waits for the switch to finish, then runs two more
  // steps before the caller looks at the screen. The ASSERT macros return from this helper alone,
  // so after a failure the calling test carries on and its own lookups fail next.
  void Open(SceneName scene) {
    ASSERT_FALSE(DataBaseCheck::IsFailed());
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(scene, true));
    FinishSwitch();
    driver.Step(2);
  }

  // Drawn opponents: complete ones, one without a deck (shown, but its button does nothing), one without a record.
  void Draw(int league_type, int cost) {
    // Builds four entries with levels 10 to 13. A cost above zero makes this a paid list, which
    // changes what leaving it does.
    auto list = std::make_shared<ArenaOpponentList>();
    list->cost = cost;
    const char* names[] = {"Ashby Town", "Brightcombe Rovers", "Calder Vale", "Dunmore Athletic"};
    for (int index = 0; index < 4; ++index) {
      auto opponent = std::make_shared<Opponent>();
      opponent->other_user = Club(names[index], 10 + index);
      // Index 2, Calder Vale, gets neither a team nor footballers. It still has a match result, so
      // it keeps its row.
      if (index != 2) {
        opponent->user_team = std::make_shared<TeamData>();
        opponent->user_footballers.push_back(std::make_shared<OwnedFootballerData>());
      }
      auto entry = std::make_shared<ArenaOpponent>(ArenaOpponent{1, 100 + index, opponent});
      // Index 3, Dunmore Athletic, keeps a null match_result and is the entry that the list hides.
      if (index != 3) entry->match_result = std::make_shared<Arena::MatchResult>(Arena::MatchResult{4, 2, 1});
      list->arena_opponents.push_back(entry);
    }
    // The list is shared, not copied, so a test can still change its cost through
    // mCachedOpponentList() after the scene has opened.
    arena->mCachedOpponentData =
        std::make_shared<CachedOpponentData>(CachedOpponentData{league_type, 0, list, nullptr});
  }

  // Prefers a text on the named node itself and falls back to one below it, so a name may stand
  // for a label or for the frame around it. A missing root, node or text gives "(none)", which
  // makes the comparison fail with a readable value instead of crashing.
  static std::string TextIn(const Ref<Node>& root, const std::string& name) {
    const auto node = root ? root->FindDeep(name) : nullptr;
    const auto text =
        node ? (node->Get<platform::Text>() ? node->Get<platform::Text>() : node->GetInChildren<platform::Text>())
             : nullptr;
    return text ? text->text() : "(none)";
  }
  template <class Scene>
  static std::string TextOf(const std::string& name) {
    // The scene must be open here, because the result of Find is dereferenced unchecked.
    return TextIn(World::Find<Scene>()->node(), name);
  }
  template <class Scene>
  static int Visible(const std::string& list) {
    // Counts the active children alone, since a list may keep rows that it has switched off. Both
    // lookups must succeed: a wrong list name ends in a null dereference, not in a count of 0.
    const auto content = World::Find<Scene>()->node()->FindDeep(list)->FindDeep("Content");
    int shown = 0;
    for (int index = 0; index < content->ChildCount(); ++index) shown += content->Child(index)->active() ? 1 : 0;
    return shown;
  }

  harness::Driver driver;
  PreparedReplies replies;
  // Members are initialised before the constructor's body runs, which is why the body can already
  // use this pointer.
  const Ref<ArenaDataManager> arena = ArenaDataManager::Instance();
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
};

TEST_F(ArenaScreensTest, TheOpponentListShowsWhatWasDrawnAndLeavingAPaidListAsksFirst) {
  // League type 1 gives the league title checked below, and a cost of 1 makes the list a paid one.
  Draw(1, 1);
  Open(SceneName::ARENA_OPPONENT_LIST);
  using Scene = Arena::ArenaOpponentListScene;
  EXPECT_EQ(TextOf<Scene>("Title"), TextDataManager::Change("MSG_ARENA_T_OPPONENT_LIST_LEAGUE"));
  EXPECT_FALSE(World::Find<Scene>()->node()->FindDeep("Search")->active()) << "searches are for practice";
  EXPECT_EQ(Visible<Scene>("List"), 3) << "the entry without a record is hidden";
  EXPECT_TRUE(driver.Shows(Target::Text("Brightcombe Rovers")));
  EXPECT_FALSE(driver.Shows(Target::Text("Dunmore Athletic")));
  driver.Shot("build/shots/arena_opponent_list.png");

  // The club without a deck shows, but picking it opens nothing.
  World::Find<Scene>()->SelectOpponent(arena->mCachedOpponentList()->arena_opponents[2]);
  // A dialog would need a step to appear, so checking without one could pass for the wrong reason.
  driver.Step();
  EXPECT_FALSE(dialogs->IsExistArenaMatchOpponentConfirmDialog());

  // Paid for: leaving asks, and anything but yes stays.
  MenuCommon::Instance()->OnButtonClickReturn();
  driver.Step(2);
  EXPECT_TRUE(dialogs->IsExistWarningDialog());
  driver.Shot("build/shots/arena_opponent_list_leave.png");
  driver.Tap(Target::Text("Cancel"));
  driver.Step(2);
  // Cancelling must not have given up the paid list, which would have shown as a request.
  EXPECT_TRUE(replies.sent.empty());

  // A free list is given up at once, and the way back to the league begins.
  arena->mCachedOpponentList()->cost = 0;
  // Replies are queued before the tap, in the order the requests will go out: the first answers
  // the deletion, and the maintenance status answers the request that follows it.
  replies.Add("{}");
  replies.AddStatus(Network::StatusCode::ARENA_MAINTENANCE);
  MenuCommon::Instance()->OnButtonClickReturn();
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 2u);
  EXPECT_EQ(replies.sent[0].path, "delete_arena_match_opponents");
}

TEST_F(ArenaScreensTest, PracticeWithoutSeasonsOpensTheSearchByLimitsByItself) {
  // With neither a current nor a next season there is no ranking to search by, which is what locks
  // the two buttons checked below.
  info().m_CurrentRankingId = info().m_NextRankingId = 0;
  // Only the first field is given, so there is no opponent list and the scene shows its "no data"
  // text.
  arena->mCachedOpponentData = std::make_shared<CachedOpponentData>(CachedOpponentData{4});
  // This is static state that outlives the scene. It is set before opening and put back to None at
  // the end, so that later tests do not run as practice.
  GameStateManager::mArenaMatchType = GameStateManager::ArenaMatchType::Practice;
  Open(SceneName::ARENA_OPPONENT_LIST);
  using Scene = Arena::ArenaOpponentListScene;
  EXPECT_TRUE(dialogs->IsExistArenaOpponentSearchDialog());
  EXPECT_TRUE(World::Find<Scene>()->node()->FindDeep("Search")->active());
  EXPECT_TRUE(World::Find<Scene>()->e_lockSearchRankingButton->mLocked());
  EXPECT_TRUE(World::Find<Scene>()->e_lockSearchNextRankingButton->mLocked());
  EXPECT_TRUE(driver.Shows(Target::Text(TextDataManager::Change("MSG_ARENA_T_OPPONENTS_NO_DATA"))));
  driver.Shot("build/shots/arena_opponent_search.png");
  GameStateManager::mArenaMatchType = GameStateManager::ArenaMatchType::None;
}

// The rarity limit is the place of the chosen entry in its list, the first being no limit; the typed limits are read
// as numbers, and a field left empty, or holding only a sign, is no limit.
TEST_F(ArenaScreensTest, TheSearchLimitsAreTheRaritysPlaceAndTheTypedNumbers) {
  // Each case holds the two typed texts, the chosen entry and the expected result in the order
  // rarity, total rarity, total weight. For example "12", "300" and entry 2 give {2, 12, 300},
  // while a lone "-" reads as 0 and "-4" keeps its sign.
  const struct {
    const char *total_rarity, *total_weight;
    int rarity_entry;
    Arena::SearchValues read;
  } cases[] = {{"12", "300", 2, {2, 12, 300}}, {"-4", "", 0, {0, -4, 0}}, {"", "-", 3, {3, 0, 0}}};
  for (const auto& [total_rarity, total_weight, rarity_entry, read] : cases) {
    std::optional<Arena::SearchValues> chosen;
    // The optional tells an answer of zeros from no answer at all: it stays empty unless the
    // dialog closes with YES. The callback holds a reference to this iteration's variable, so the
    // dialog has to be answered before the iteration ends.
    dialogs->CallArenaOpponentSearchDialog([&chosen](Ref<Dialog> dialog, int result) {
      const auto search = dialog->node()->Get<Arena::ArenaOpponentSearchDialog>();
      if (result == static_cast<int>(Arena::ArenaOpponentSearchDialog::Result::YES))
        chosen = search->mResultSelectedValues;
    });
    driver.Step(2);
    const auto search = World::Find<Arena::ArenaOpponentSearchDialog>();
    ASSERT_TRUE(search);
    search->eTotalRarityInput->SetText(total_rarity);
    search->eMaxTotalWeightInput->SetText(total_weight);
    search->eMaxRarityDropDown->SetSelectIndex(rarity_entry);
    // Pressing Yes reads the fields, so the three inputs have to be filled before this call.
    search->OnClickButtonYes();
    driver.Step(2);
    ASSERT_TRUE(chosen) << total_rarity;
    EXPECT_EQ(chosen->mMaxRarity, read.mMaxRarity) << total_rarity;
    EXPECT_EQ(chosen->mMaxTotalRarity, read.mMaxTotalRarity) << total_rarity;
    EXPECT_EQ(chosen->mMaxTotalWeight, read.mMaxTotalWeight) << total_weight;
  }
}

TEST_F(ArenaScreensTest, TheRankingSwitchesItsTablesAndSaysWhyOneIsEmpty) {
  auto data = std::make_shared<ArenaRankingData>();
  data->current_ranking = std::make_shared<ArenaRanking>();
  // The same id as m_CurrentRankingId in the fixture, so the table belongs to the running season.
  data->current_ranking->schedule_id = 2;
  data->current_ranking->rank = 5;
  const char* names[] = {"Ashby Town", "Brightcombe Rovers", "Calder Vale"};
  for (int index = 0; index < 3; ++index) {
    auto row = std::make_shared<ArenaRankingValues>();
    row->rank = index + 1;
    // The points are 12, 9 and 6, falling with the rank.
    row->point = 12 - index * 3;
    row->win = 4 - index;
    row->goal_diff = 3 - index * 2;  // 3, 1, -1
    row->total_goal = 9 - index;
    row->other_user = Club(names[index], 20 + index);
    data->current_ranking->top.push_back(row);
  }
  // This ranking is present but has no rows, so the overall tab has a table to switch to.
  data->total_league_ranking = std::make_shared<ArenaRanking>();
  // The messenger shares this object, so the change of status further down reaches the screen
  // without being handed over again.
  arena->mMessenger.mArenaRankingData = data;
  Open(SceneName::ARENA_RANKING);
  using Scene = Arena::ArenaRankingScene;
  const std::string season = ArenaRankingScheduleDataManager::Get(2)->name;
  EXPECT_EQ(TextOf<Scene>("Title"), season);
  EXPECT_EQ(Visible<Scene>("List"), 3);
  // A positive goal difference carries an explicit plus. The first row's 3 reads "+3" and the
  // third row's 3 - 2 * 2 reads "-1".
  EXPECT_TRUE(driver.Shows(Target::Text("+3")));
  EXPECT_TRUE(driver.Shows(Target::Text("-1")));
  // The top list and its tab tell how many clubs it holds.
  EXPECT_TRUE(driver.Shows(Target::Text("Top 50 clubs")));
  // The 50 in both texts is not the number of rows, which is 3 here.
  EXPECT_TRUE(driver.Shows(Target::Text("Top 50")));
  driver.Shot("build/shots/arena_ranking.png");

  driver.Tap(Target::Path("ListRival"));
  driver.Step(2);
  EXPECT_EQ(World::Find<Scene>()->listType(), Scene::ListType::Rival);
  // No rivals were put into the ranking, so the empty list has to give its reason instead of
  // staying blank.
  EXPECT_TRUE(driver.Shows(Target::Text(TextDataManager::Change("MSG_ARENA_T_RANKING_RESULT_OUTSIDE_RANK"))));

  driver.Tap(Target::Path("RankingOverall"));
  driver.Step(2);
  EXPECT_EQ(World::Find<Scene>()->rankingType(), Scene::RankingType::LeagueRanking);
  EXPECT_EQ(World::Find<Scene>()->listType(), Scene::ListType::Rival) << "the other tabs keep their choice";
  EXPECT_EQ(TextOf<Scene>("Title"), TextDataManager::Change("MSG_ARENA_T_RANKING_TITLE_OVERALL"));
  // The overall table offers no season rewards, so their button is hidden along with the change of
  // title.
  EXPECT_FALSE(World::Find<Scene>()->node()->FindDeep("RewardList")->active());

  // While the next season takes entries, the screen opens on the last one; counting shows as such.
  info().m_NextRankingEntryPeriodFlag = 1;
  data->status = 1;
  // The scene is already open, so init() is run again to choose the tables from the changed flag
  // and status.
  World::Find<Scene>()->init();
  driver.Step(2);
  EXPECT_EQ(World::Find<Scene>()->rankingType(), Scene::RankingType::LastRanking);
  EXPECT_TRUE(driver.Shows(Target::Text(TextDataManager::Change("MSG_ARENA_T_RANKING_RESULT_COUNTING"))));
}

TEST_F(ArenaScreensTest, TheSeasonDetailsOpenOnTheAskedPeriodAndLockAMissingOne) {
  // A zero id means that there is no such period, which locks the third of the three toggles.
  info().m_AfterNextRankingId = 0;
  // Season 3 is m_NextRankingId. The toggles stand for the current, next and after-next seasons as
  // 0, 1 and 2, so the dialog opens on 1.
  dialogs->CallArenaRankingDetailDialog(3, nullptr);
  driver.Step(3);
  const auto dialog = World::Find<Arena::ArenaRankingDetailDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->CurrentButton(), 1);
  EXPECT_TRUE(dialog->e_btnToggles[1]->is_on());
  EXPECT_TRUE(dialog->e_toggleImages[2]->mLocked());
  EXPECT_FALSE(dialog->e_btnToggles[2]->interactable());
  const auto row = ArenaRankingScheduleDataManager::Get(3);
  EXPECT_EQ(TextIn(dialog->node(), "Name"), row->name);
  EXPECT_NE(TextIn(dialog->node(), "Days").find(":00"), std::string::npos) << "minutes with two digits";
  driver.Shot("build/shots/arena_ranking_detail.png");

  // The first toggle leads back to the running season, id 2, and the name must follow the toggle.
  driver.Tap(Target::Path("PeriodThis"));
  driver.Step(2);
  EXPECT_EQ(dialog->CurrentButton(), 0);
  EXPECT_EQ(TextIn(dialog->node(), "Name"), ArenaRankingScheduleDataManager::Get(2)->name);

  // An id that is none of the three periods opens nothing.
  dialogs->AllClose();
  driver.Step(2);
  EXPECT_FALSE(dialogs->CallArenaRankingDetailDialog(99, nullptr));
  EXPECT_FALSE(dialogs->IsExistArenaRankingDetailDialog());
}

// Fixture for the ceremony at the end of a season, which is loaded as a scene of its own and
// unloads itself when it is done.
class ArenaRewardTest : public ArenaScreensTest {
 protected:
  // Puts the awards in place before loading, then waits for the load and activates the scene. The
  // last value of RankingAwards, 2, is the id that comes back as target_id in the request marking
  // the awards as seen.
  void Present(int rank, std::vector<AwardItem> awards) {
    info().m_LastRankingAwards = std::make_shared<RankingAwards>(RankingAwards{std::move(awards), rank, 2});
    const auto changer = SceneChanger::Instance();
    ASSERT_TRUE(changer->SceneLoad(SceneName::ARENA_REWARD));
    ASSERT_TRUE(driver.StepUntil([&] { return changer->IsLoaded(SceneName::ARENA_REWARD); }, 5));
    changer->SceneSetActive(SceneName::ARENA_REWARD, true);
    driver.Step(2);
  }
  // Looks the scene up afresh on each call, so no test holds on to one that has removed itself.
  // The result is null before the scene exists.
  static Ref<Arena::ArenaRewardScene> Scene() { return World::Find<Arena::ArenaRewardScene>(); }
};

TEST_F(ArenaRewardTest, ABoardShowsTheRankThenTheSecretaryThenTheAwardsWhichAreMarkedSeenAfterTheDialog) {
  // Rank 12 also covers the exception in ordinals: it ends in 2 but takes "th", not "nd".
  Present(12, {{2, 81, 2}, {2, 1, 5000}});
  ASSERT_TRUE(Scene());
  using State = Arena::ArenaRewardScene::LAST_RANK_STATE;
  // The board has to come to rest in WAIT before the test taps it. Each tap then moves the
  // ceremony on by one stage: board, comment, awards.
  ASSERT_TRUE(driver.StepUntil([&] { return Scene()->LastRankState() == State::WAIT; }, 3));
  EXPECT_EQ(TextIn(Scene()->node(), "RankNum"), "12");
  EXPECT_EQ(TextIn(Scene()->node(), "RankSuffix"), "th");
  EXPECT_FALSE(Scene()->node()->FindDeep("Kamifubuki")->active()) << "no confetti below the podium";
  driver.Shot("build/shots/arena_reward_board.png");

  driver.Tap(Target::Path("LastRank/Tap"));
  driver.Step(2);
  EXPECT_EQ(Scene()->LastRankState(), State::COMMENT);
  EXPECT_NE(TextIn(Scene()->node()->FindDeep("Secretary_Window"), "Text").find("12th"), std::string::npos)
      << TextIn(Scene()->node()->FindDeep("Secretary_Window"), "Text");
  driver.Shot("build/shots/arena_reward_comment.png");

  driver.Tap(Target::Path("LastRank/Tap"));
  driver.Step(3);
  EXPECT_TRUE(dialogs->IsExistAwardDialog());
  // The awards are on the screen but not yet confirmed, so a player who leaves here would still
  // get them shown again.
  EXPECT_TRUE(replies.sent.empty()) << "marked as seen only after the dialog";
  driver.Shot("build/shots/arena_reward_awards.png");
  // The reply is queued before the tap because confirming the dialog sends the request.
  replies.Add("{}");
  driver.Tap(Target::Path("Answers/Ok"));
  WaitForTransport();
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].path, "save_arena_info_already_read");
  EXPECT_FALSE(SceneChanger::Instance()->IsLoaded(SceneName::ARENA_REWARD)) << "the ceremony removes itself";
}

TEST_F(ArenaRewardTest, AwardsWithoutEntriesAreMarkedSeenWithoutADialog) {
  // Queued before the scene opens, since no dialog will stand between the taps and the request.
  replies.Add("{}");
  // Rank 0 means unranked, so the board shows its text for that instead of a number with a suffix.
  Present(0, {});
  using State = Arena::ArenaRewardScene::LAST_RANK_STATE;
  ASSERT_TRUE(driver.StepUntil([&] { return Scene() && Scene()->LastRankState() == State::WAIT; }, 3));
  EXPECT_EQ(TextIn(Scene()->node(), "RankOut"), TextDataManager::Change("MSG_PHASERESULT_T_07"));
  // The two taps pass the board and the comment. With an empty award list the second one leads
  // straight to the request.
  driver.Tap(Target::Path("LastRank/Tap"));
  driver.Tap(Target::Path("LastRank/Tap"));
  WaitForTransport();
  EXPECT_FALSE(dialogs->IsExistAwardDialog());
  ASSERT_EQ(replies.sent.size(), 1u);
  EXPECT_EQ(replies.sent[0].body["already_read_type"].AsInt(), 1);
  // This is the season id that Present() put into the awards, not the rank.
  EXPECT_EQ(replies.sent[0].body["target_id"].AsInt(), 2);
}

class ArenaScoutTest : public ArenaScreensTest {
 protected:
  // Fills the messenger with a lottery of the given size. The order of the arguments matters, as
  // all four are plain ints: tickets held, tickets per play, quantity and number of prizes.
  void Lottery(int held, int cost, int quantity, int places) {
    auto data = std::make_shared<ArenaGachaInfoData>();
    data->mTicketId = 95;
    data->mTicketHoldCount = held;
    data->mTicketCost = cost;
    data->mQuantity = quantity;
    // Above 99, so that the capped form of the badge text is used.
    data->mBadgeCount = 150;
    data->mGachaScheduleId = 1;
    // The first place differs from the others: it has its own item, level 3 instead of 5 and a
    // movement of 1, which makes the change marker show. The other places have no movement.
    for (int place = 0; place < places; ++place)
      data->mGachaAwardList.push_back({.award_class = place + 1,
                                       .target_type = 2,
                                       .target_value = place == 0 ? 82 : 81,
                                       .cnt = place + 1,
                                       .expected_value_level = place == 0 ? 3 : 5,
                                       .expected_value_movement = place == 0 ? 1 : 0});
    arena->mMessenger.mGachaInfoData = data;
    // Matches mGachaScheduleId above, so the lottery on show and the remembered schedule agree at
    // the start.
    arena->mMessenger.m_arenaScoutScheduleId = 1;
  }
  static Ref<Arena::ArenaScoutScene> Scene() { return World::Find<Arena::ArenaScoutScene>(); }
};

TEST_F(ArenaScoutTest, TenPlacesShowThePrizesAndTooFewTicketsSendNothing) {
  // Three tickets are held and a play costs five, so even a single play is out of reach. Four
  // prizes leave six of the ten panels empty.
  Lottery(3, 5, 10, 4);
  Open(SceneName::ARENA_SCOUT);
  ASSERT_TRUE(Scene());
  const auto& panels = Scene()->e_awardPanels;
  ASSERT_EQ(panels.size(), 10u);
  EXPECT_TRUE(panels[3]->eAwardPart->active());
  EXPECT_FALSE(panels[4]->eAwardPart->active()) << "places past the list are empty";
  // Panels count from 0, so index 3 is the fourth place.
  EXPECT_EQ(panels[3]->eOrderText->text(), "4th");
  EXPECT_TRUE(panels[0]->eChangeInfoText->node()->active());
  // The gauge shows a level by the number of its active cells. Each active() adds 0 or 1, and the
  // first prize's level of 3 must light three.
  int lit = 0;
  for (int cell = 0; cell < panels[0]->eGaugeRoot->ChildCount(); ++cell)
    lit += panels[0]->eGaugeRoot->Child(cell)->active();
  EXPECT_EQ(lit, 3);
  // The 150 badges are not written out. The text is built with 99 as the highest number shown.
  EXPECT_EQ(Scene()->eBadgeText->text(),
            Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_BADGE_SCOUT_OVER"), 99));
  driver.Shot("build/shots/arena_scout.png");

  Scene()->OnClickGacha();
  driver.Step(2);
  EXPECT_TRUE(driver.Shows(Target::Text(TextDataManager::Change("MSG_ARENA_T_SCOUT_TICKET_NOT_ENOUGH"))));
  EXPECT_TRUE(replies.sent.empty());
  // The notice is closed first, so that the next attempt starts from the bare screen.
  driver.Tap(Target::Text("OK"));
  driver.Step(3);

  // Enough for one: the choice of one or ten, whose close sends nothing.
  Lottery(30, 1, 10, 10);
  // Lottery() replaced the data object, and init() makes the open screen take up the new one.
  Scene()->init();
  driver.Step(2);
  Scene()->OnClickGacha();
  driver.Step(2);
  ASSERT_TRUE(dialogs->IsExistArenaScoutMultiplePlayDialog());
  EXPECT_TRUE(
      driver.Shows(Target::Text(Utility::StringFormat(TextDataManager::Change("MSG_ARENA_T_SCOUT_PLAY_COUNT"), 10))));
  driver.Shot("build/shots/arena_scout_multiple.png");
  driver.Tap(Target::Path("Window/Head/Bar/Close"));
  driver.Step(2);
  EXPECT_FALSE(dialogs->IsExistArenaScoutMultiplePlayDialog());
  // Closing the choice must not count as playing, so no ticket is spent.
  EXPECT_TRUE(replies.sent.empty());
}

// A footballer prize reads as his name and year, one blank between them.
TEST_F(ArenaScoutTest, AFootballerPrizeShowsHisNameAndYear) {
  Lottery(3, 5, 10, 1);
  // Any footballer will do, as the test supplies the year itself and takes the name from the row.
  const auto footballer = PcFootballerDataManager::First([](const PcFootballerData&) { return true; });
  ASSERT_TRUE(footballer);
  // The row belongs to the shared table, so the old year is kept here and written back at the end
  // of the test.
  const std::string year = std::exchange(footballer->playing_year, "1998");
  // A reference into the stored list, so the edits below change the prize that the screen will
  // read.
  auto& prize = arena->mMessenger.mGachaInfoData->mGachaAwardList[0];
  // Type 1 makes target_value a footballer's id, where Lottery() had filled in an item of type 2.
  prize.target_type = 1;
  prize.target_value = footballer->id;
  Open(SceneName::ARENA_SCOUT);
  ASSERT_TRUE(Scene());
  EXPECT_EQ(Scene()->e_awardPanels[0]->eFootballerName->text(), footballer->name + " 1998");
  footballer->playing_year = year;
}

TEST_F(ArenaScoutTest, AMovedScheduleIsTakenUpOnlyWhenTheReplyNamesIt) {
  Lottery(30, 1, 1, 10);
  Open(SceneName::ARENA_SCOUT);
  // 314 without the lottery's record: the schedule stays and nothing more is sent.
  replies.Add("{}", Network::StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  // The test calls the play directly, without the choice dialog. This is the first of the four
  // requests counted below.
  Scene()->PlayGacha(false);
  WaitForTransport();
  driver.Tap(Target::Text("OK"));
  driver.Step(3);
  EXPECT_EQ(arena->mMessenger.m_arenaScoutScheduleId, 1);
  EXPECT_EQ(replies.sent.size(), 1u);

  // With it: the new schedule is marked as seen, its list is asked for, and the screen fades over to it.
  const std::string lottery =
      R"("arena_gacha_results": [{"award_class": 1, "target_type": 2, "target_value": 82, "cnt": 7,
         "expected_value_level": 2, "expected_value_movement": 0}], "ticket_cost": 1, "ticket_id": 95,
         "ticket_hold_count": 30, "new_flag": 1, "badge_count": 30, "quantity": 1, "arena_gacha_schedule_id": 2)";
  // This refusal carries the lottery's record with schedule 2, which is what allows the screen to
  // move on.
  replies.Add("{" + lottery + R"(, "gacha_results": [], "effect_type": 0})",
              Network::StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  // The next two replies answer the follow-up requests in their order: first the mark as seen,
  // then the new list.
  replies.Add("{}");
  replies.Add("{" + lottery + "}");
  Scene()->PlayGacha(false);
  WaitForTransport();
  driver.Tap(Target::Text("OK"));
  // The follow-up requests go out one after another once the notice is closed, so the test steps
  // until all four are there: two plays, the mark and the list.
  ASSERT_TRUE(driver.StepUntil([&] { return replies.sent.size() == 4u; }, 5));
  EXPECT_EQ(arena->mMessenger.m_arenaScoutScheduleId, 2);
  // Lotteries are marked with type 3, unlike the season awards, which use type 1.
  EXPECT_EQ(replies.sent[2].body["already_read_type"].AsInt(), 3);
  EXPECT_EQ(replies.sent[3].body["arena_gacha_schedule_id"].AsInt(), 2);
  ASSERT_TRUE(driver.StepUntil([&] { return Scene()->Step() == Arena::ArenaScoutScene::State::INIT; }, 5));
  // The remembered id has already changed by now. This checks that the screen itself has switched
  // to the new data.
  EXPECT_EQ(Scene()->Shown()->mGachaScheduleId, 2);
  // The new list has a single prize, so the second panel must be emptied although the old list had
  // filled it.
  EXPECT_FALSE(Scene()->e_awardPanels[1]->eAwardPart->active());
}

// The entry's 314 without the lottery's record keeps the schedule and goes nowhere.
TEST_F(ArenaScoutTest, AnEntryRefusedWithoutTheNewScheduleStaysWhereItIs) {
  // Entering from outside the lottery takes the schedule from the arena's info, so Lottery() is
  // not needed here.
  info().m_ArenaGachaSheduleId = 1;
  replies.Add("{}", Network::StatusCode::ARENA_GACHA_SCHEDULE_ID_NOT_MATCH);
  Arena::ArenaUtility::SceneChangeArenaScout();
  WaitForTransport();
  driver.Tap(Target::Text("OK"));
  driver.Step(3);
  EXPECT_EQ(arena->mMessenger.m_arenaScoutScheduleId, 1);
  // Just the refused request: without a new schedule there is nothing to mark as seen and no list
  // to ask for.
  EXPECT_EQ(replies.sent.size(), 1u);
  EXPECT_NE(SceneChanger::Instance()->GetNowScene(), SceneName::ARENA_SCOUT);
}

}  // namespace
