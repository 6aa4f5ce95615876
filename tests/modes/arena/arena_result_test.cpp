/*
 * Tests what follows an arena match: the manager's rule queries, the dialog that runs won points
 * into a gauge, and the promotion effect. The queries are checked by changing the arena
 * information and the opponent cache between calls. The dialog is opened through the dialog
 * manager and then tapped or stepped through its animation states, while a callback collects its
 * answers. The promotion effect is started directly on its own node and stepped until it has
 * hidden itself.
 */
#include <gtest/gtest.h>

#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/arena_tables.h"
#include "masterdata/text_data.h"
#include "model/opponent_data.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_league_promotion_complete.h"
#include "modes/arena/arena_match_point_dialog.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/dialog_manager.h"

namespace {

using Arena::ArenaDataManager;
using Arena::ArenaMatchPointDialog;
using harness::Target;
using platform::World;
using State = ArenaMatchPointDialog::AnimationState;

// Holds a small class table and one ranking schedule, so the expected results can be read off the
// rows: class 1 has neither flag, 5 has the ranking flag only, and 7 has both the ranking and the
// top level flag.
class ArenaResultTest : public GameTest {
 protected:
  ArenaResultTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SetTable<ArenaClassesDataManager>(
        "id,level,need_point,ranking_flag,top_level_flag\n1,1,30,0,0\n5,5,100,1,0\n7,7,0,1,1");
    SetTable<ArenaRankingScheduleDataManager>("id,name\n4,Spring ranking");
    arena->mResponseArenaInfo = std::make_shared<Arena::ResponseArenaInfo>();
    arena->mResponseArenaInfo->m_Class = 5;
    arena->mCachedOpponentData.reset();
  }

  // Opens the dialog with the threshold, the points won, the points held before them and the
  // winning streak, then steps two frames so that its texts are set when it is looked up.
  Ref<ArenaMatchPointDialog> Open(int max, int got, int held, int streak, int result = 1) {
    // The callback records only the answer, so an empty list tells that the dialog has not been
    // answered yet.
    dialogs->CallArenaMatchPointDialog(max, got, held, streak, result,
                                       [this](Ref<Dialog>, int answer) { answers.push_back(answer); });
    driver.Step(2);
    return World::Find<ArenaMatchPointDialog>();
  }
  // Looks the dialog up anew and dereferences it without a check, as Gauge does too, so both may
  // be called only while the dialog is open.
  std::string TextOf(const std::string& name) const {
    return World::Find<ArenaMatchPointDialog>()->node()->FindDeep(name)->Get<platform::Text>()->text();
  }
  float Gauge() const {
    return World::Find<ArenaMatchPointDialog>()
        ->node()
        ->FindDeep("Gauge")
        ->FindDeep("Fill")
        ->Get<platform::Image>()
        ->fill_amount;
  }

  harness::Driver driver;
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  const Ref<ArenaDataManager> arena = ArenaDataManager::Instance();
  std::vector<int> answers;
};

TEST_F(ArenaResultTest, TheRuleQueriesAnswerFromTheInformationAndTheCache) {
  EXPECT_TRUE(arena->IsRankingClass());
  EXPECT_FALSE(arena->IsTopClass());
  arena->mResponseArenaInfo->m_Class = 7;
  EXPECT_TRUE(arena->IsTopClass());
  arena->mResponseArenaInfo->m_Class = 1;
  EXPECT_FALSE(arena->IsRankingClass());

  // The entry award is asked about only in a ranking class, in the next period's entry window, for league and
  // practice draws, and while that period's award is not recorded.
  struct Case {
    int level, entry_period, last_award, league_type;
    bool confirm;
  };
  // The first two cases confirm. Each later one changes a single condition of the first: the
  // class, the entry window, an award already recorded for ranking 9, and then the league kinds 3
  // and 7.
  for (const Case c : {Case{5, 1, 0, 4, true}, Case{5, 1, 0, 1, true}, Case{1, 1, 0, 4, false}, Case{5, 0, 0, 4, false},
                       Case{5, 1, 9, 4, false}, Case{5, 1, 0, 3, false}, Case{5, 1, 0, 7, false}}) {
    arena->mResponseArenaInfo->m_Class = c.level;
    arena->mResponseArenaInfo->m_NextRankingEntryPeriodFlag = c.entry_period;
    arena->mResponseArenaInfo->m_NextRankingId = 9;
    arena->mResponseArenaInfo->m_LastEntryAwardRankingId = c.last_award;
    arena->mCachedOpponentData = std::make_shared<CachedOpponentData>(CachedOpponentData{c.league_type});
    EXPECT_EQ(arena->IsTargetConfirmEntryAward(), c.confirm) << c.level << " " << c.league_type;
  }
  // The loop leaves its last case in the cache, so the kind read here is 7.
  EXPECT_EQ(arena->GetCachedLeagueType(), 0) << "a kind that does not exist reads as none";

  // This reference points into the object that the manager holds and is valid only until the cache
  // is reset near the end of the test.
  auto& cached = *arena->mCachedOpponentData;
  cached.arena_ranking_id = 4;
  EXPECT_EQ(arena->GetCachedRankingScheduleName(), "Spring ranking");
  // The schedule table has only a row with id 4, so 5 finds no name.
  cached.arena_ranking_id = 5;
  EXPECT_EQ(arena->GetCachedRankingScheduleName(), "");

  cached.arena_opponent_list = std::make_shared<ArenaOpponentList>();
  EXPECT_FALSE(arena->HasCachedOpponentList());
  cached.arena_opponent_list->arena_opponents.push_back(nullptr);
  EXPECT_TRUE(arena->HasCachedOpponentList()) << "a null entry counts";

  auto opponent = std::make_shared<Opponent>(Opponent{std::make_shared<OtherUser>(), std::make_shared<TeamData>(), {}});
  cached.selected_arena_opponent = std::make_shared<ArenaOpponent>(ArenaOpponent{1, 3, opponent});
  EXPECT_FALSE(arena->HasCachedSelectedOpponent()) << "no footballers";
  // The cached selection shares this opponent, so adding a footballer here changes the answer of
  // the next query without setting the cache again.
  opponent->user_footballers.push_back(std::make_shared<OwnedFootballerData>());
  EXPECT_TRUE(arena->HasCachedSelectedOpponent());

  // With neither information nor cache, the queries have to answer false or 0 and not dereference
  // what is missing.
  arena->mResponseArenaInfo.reset();
  arena->mCachedOpponentData.reset();
  EXPECT_FALSE(arena->IsRankingClass());
  EXPECT_FALSE(arena->IsTargetConfirmEntryAward());
  EXPECT_EQ(arena->GetCachedArenaRankingID(), 0);
}

TEST_F(ArenaResultTest, ThePointsRunIntoTheGaugeAndATapEndsTheDialog) {
  // With 40 of 100 points held, 60 are still needed and the gauge starts at 0.4. The 30 won points
  // are shown apart until they have run in.
  const auto dialog = Open(100, 30, 40, 3);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(TextOf("Next"), "60 points to the promotion match");
  EXPECT_EQ(TextOf("Got"), "+30 league points");
  EXPECT_EQ(TextOf("Streak"), "3 wins in a row");
  EXPECT_FLOAT_EQ(Gauge(), 0.4f);
  driver.Wait(0.5f);
  driver.Shot("build/shots/arena_match_points.png");

  driver.Tap(Target::Text("Tap to continue"));
  EXPECT_TRUE(driver.StepUntil([&] { return dialog->m_animState == State::ANIMATION_END; }, 2));
  driver.Step();
  // The run has moved all 30 points over: 70 are held, so 30 are still needed, the gauge stands at
  // 0.7 and the won points have counted down to 0.
  EXPECT_EQ(TextOf("Next"), "30 points to the promotion match");
  EXPECT_EQ(TextOf("Got"), "+0 league points");
  EXPECT_FLOAT_EQ(Gauge(), 0.7f);
  // The end of the animation does not answer by itself; it takes the second tap below to send 0
  // and close the dialog.
  EXPECT_TRUE(answers.empty());

  driver.Tap(Target::Text("Tap to continue"));
  driver.Step(2);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_FALSE(dialogs->IsExistArenaMatchPoint());
  EXPECT_FALSE(dialogs->IsExistSecretaryDialog()) << "no promotion notice below the threshold";
}

TEST_F(ArenaResultTest, ReachingTheThresholdBringsTheNoticeAndHoldsTapsForThreeSeconds) {
  // 90 held and 30 won make 120, which passes the threshold of 100.
  const auto dialog = Open(100, 30, 90, 1);
  EXPECT_FALSE(dialog->node()->FindDeep("Streak")->active()) << "a streak of one is not shown";
  dialog->OnClickWindow();
  driver.Step();
  dialog->OnClickWindow();  // Skips to the end of the run.
  driver.Step(2);
  EXPECT_EQ(TextOf("Next"), "0 points to the promotion match");
  // The missing points stop at 0 and do not show -20, but the gauge's fill is not capped and reads
  // 120 / 100.
  EXPECT_FLOAT_EQ(Gauge(), 1.2f);
  EXPECT_TRUE(dialogs->IsExistSecretaryDialog());
  EXPECT_EQ(dialog->m_animState, State::PROMOTION_PREPARE);
  // During the preparation neither a tap on the window nor the OK button gives an answer, so the
  // player cannot dismiss the notice as it appears.
  dialog->OnClickWindow();
  dialog->OnClickPromotionOkButton();
  EXPECT_TRUE(answers.empty());
  // Waits a little longer than the three seconds of the hold, after which the same button is
  // accepted.
  driver.Wait(3.2f);
  dialog->OnClickPromotionOkButton();
  EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(ArenaResultTest, NothingToAddEndsAtTheFirstTapAndNoResultOpensNothing) {
  // There is nothing to run in when no points were won, or when the threshold of 100 was already
  // reached before the match. The second case brings no notice either, although the points stand
  // at the threshold.
  for (const auto [got, held] : {std::pair{0, 40}, std::pair{30, 100}}) {
    // Both rounds share the list, so the first round's answer has to go before the second is
    // checked.
    answers.clear();
    const auto dialog = Open(100, got, held, 0);
    dialog->OnClickWindow();
    driver.Step(2);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_FALSE(dialogs->IsExistSecretaryDialog());
  }
  // The fifth argument is the result, which Open sets to 1 by default. With 0 the call returns no
  // dialog and creates none.
  EXPECT_FALSE(dialogs->CallArenaMatchPointDialog(100, 30, 40, 0, 0, nullptr));
  EXPECT_FALSE(dialogs->IsExistArenaMatchPoint());
}

TEST_F(ArenaResultTest, ThePromotionMovesTheEmblemsAndWaitsForTheEntryBeforeATap) {
  const Ref<Node> object = platform::Instantiate("Scene/Arena/ArenaLeaguePromotionComplete", nullptr);
  const auto effect = object->Get<ArenaLeaguePromotionComplete>();
  // Both heights are read before StartEffect, because it shifts the emblems at once and the checks
  // below measure from the layout's own positions.
  const float after_y = object->FindDeep("After")->local_position().y;
  const float before_y = object->FindDeep("Before")->local_position().y;
  ArenaClassesDataManager::ClassImages textures;
  int calls = 0;
  effect->StartEffect(2, 3, textures, [&](Ref<ArenaLeaguePromotionComplete>) { ++calls; });
  // No frame has run yet, so these are the starting offsets of the entry: 36 down for the new
  // emblem and 19 down for the old one.
  EXPECT_FLOAT_EQ(object->FindDeep("After")->local_position().y, after_y - 36);
  EXPECT_FLOAT_EQ(object->FindDeep("Before")->local_position().y, before_y - 19);
  EXPECT_TRUE(object->FindDeep("After")->Get<platform::RawImage>()->texture) << "the class emblem";

  effect->OnClickButton();
  EXPECT_EQ(effect->m_state, ArenaLeaguePromotionComplete::STATE::IN) << "a tap during the entry does nothing";
  // Only this state accepts a tap, so the test steps until it is reached before it clicks again.
  EXPECT_TRUE(driver.StepUntil([&] { return effect->m_state == ArenaLeaguePromotionComplete::STATE::CLICK_WAIT; }, 3));
  driver.Shot("build/shots/arena_promotion.png");
  effect->OnClickButton();
  EXPECT_TRUE(driver.StepUntil([&] { return !object->active(); }, 3));
  driver.Step(3);
  // The frames after the node went inactive give a second call the chance to show up; the callback
  // must have run exactly once.
  EXPECT_EQ(calls, 1);
}

}  // namespace
