/*
 * Plays union-cup save replies through the real message path and checks the two screens that show
 * a match's points. Save queues a reply, sends the request and lets the handler store the result
 * twice: the steps go to MatchSceneData, which the evaluation board reads, and the day and week
 * totals go to the messenger, which the score window compares with the previous result. A test
 * therefore saves first and opens a layout afterwards. The messenger and the scene data are shared
 * with the code under test, so a test changes a case by editing them in place.
 */
#include "union/cup/union_score_result_window.h"

#include <gtest/gtest.h>

#include <string>

#include "api/union_cup_records.h"
#include "masterdata/text_data.h"
#include "match/engine/the_game.h"
#include "match/session/match_messages.h"
#include "match/session/match_scene_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/driver.h"
#include "ui/controls/animation_controler.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using platform::World;
using ROW = GuildScoreEvaluate::ROW;

// A union-cup save reply: the day-2 points so far, the week's total and best, and maybe week-total awards.
std::string SaveReply(const std::string& day_2, int week_total, const std::string& week_best,
                      const std::string& awards = "null") {
  // The fields of result_get_point are steps, not points: match_result 2 is a win that pays 30,
  // and match_possession 6 stands for 60 %. day_2, week_best and awards are pasted in as raw JSON,
  // so a caller can pass "null" or a whole object, while week_total is always a number.
  return R"({"user_footballers": [], "get_items": [], "week_total_point_awards": )" + awards +
         R"(, "result_get_point": {"match_join": 1, "match_result": 2, "match_score": 3, "match_goal_diff": 2,
         "match_possession": 6, "match_consecutive_victory": 1, "match_consecutive_defeats": 0,
         "match_consecutive_score": 3, "match_consecutive_scoreless": 0, "match_level_diff": 2},
         "current_user_guild_cup_result": {"day_1_get_points": null, "day_1_max_point": null,
         "day_2_get_points": )" +
         day_2 + R"(, "day_2_max_point": null, "day_3_get_points": null, "day_3_max_point": null,
         "day_4_get_points": null, "day_4_max_point": null, "day_5_get_points": null, "day_5_max_point": null,
         "day_6_get_points": null, "day_6_max_point": null, "day_7_get_points": null, "day_7_max_point": null,
         "week_max_point": )" +
         week_best + R"(, "week_max_get_day": 2, "week_total_point": )" + std::to_string(week_total) +
         R"(, "in_guild_ranking": 3}, "current_guild_cup_result": null})";
}

// Builds one day's points with a slot for each of ten matches. Day(10, 25) fills the first two and
// leaves eight null, which the messenger sums to 35.
std::string Day(int first, std::optional<int> second = std::nullopt) {
  // The parentheses are needed because + binds tighter than ?:, so without them the joined string
  // would become the condition.
  std::string points = R"({"get_point_1st": )" + std::to_string(first) + R"(, "get_point_2nd": )" +
                       (second ? std::to_string(*second) : "null");
  for (const char* slot : {"3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"})
    points += std::string(R"(, "get_point_)") + slot + R"(": null)";
  return points + "}";
}

class UnionScoreTest : public GameTest {
 protected:
  UnionScoreTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    // The day has to match the only day that SaveReply fills, day 2. The window's title is built
    // from both numbers: "Day 2 · Match 2 of 3".
    union_cup->mGuildCupDay = 2;
    union_cup->mMatchCount = 2;
    // A new messenger holds no result, so the first Save of a test has nothing before it to
    // compare with.
    union_cup->mMessanger = std::make_shared<UnionCup::Messanger>();
  }

  // Each save goes through the messenger as the match's completion hands it over.
  void Save(const std::string& reply) {
    // The reply is queued before the request goes out, so that it is there to answer it.
    replies.Add(reply);
    Network::Send<Network::MessageSaveGuildCupMatch>(
        [this](Network::Message& message) {
          const auto save = message.As<Network::MessageSaveGuildCupMatch>();
          EXPECT_TRUE(message.mIsSuccess);
          // Replaces the whole steps object, so a reference into the old one must not be kept
          // across a Save.
          MatchSceneData::GetInstance()->mGuildCupResultGetPoint = save->mResultGetPoint;
          // The result stored until now becomes the previous one, which is why two saves are
          // needed to give the window a change to show.
          union_cup->mMessanger->SetUnionCupResult(save.get());
          return true;
        },
        "union-key", 2, Network::MatchStatistics{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    // The handler runs during these steps, so the stored result can be read once Save returns.
    driver.Step(4);
  }

  Ref<Node> Open(const std::string& layout) {
    root = platform::BuildTemplate("<canvas><include src=\"" + layout + "\"/></canvas>", "test.xml")->Clone();
    driver.Step(2);
    return root;
  }
  // Needs Open first, and a node of that name with a Text on it; neither is checked here.
  std::string Label(const std::string& name) const { return root->FindDeep(name)->Get<platform::Text>()->text(); }

  harness::Driver driver;
  PreparedReplies replies;
  const Ref<UnionCupDataManager> union_cup = UnionCupDataManager::GetInstance();
  Ref<Node> root;
};

// Between the two saves the day goes from 10 to 35, the week from 40 to 65 and the best from 20 to
// 25, and the reply lists an award for a week total of 60. So both counts run and both badges are
// due.
TEST_F(UnionScoreTest, TheDayAndTheWeekCountUpThenTheBadgesShow) {
  Save(SaveReply(Day(10), 40, "20"));
  Save(SaveReply(Day(10, 25), 65, "25", R"([{"week_total_point": 60, "target_type": 1, "target_value": 2,
    "cnt": 500}])"));
  const auto& messenger = *union_cup->mMessanger;
  EXPECT_EQ(messenger.GetPrevGetPoint(2), 10);
  EXPECT_EQ(messenger.GetCurrentGetPoint(2), 35);
  EXPECT_EQ(messenger.GetCurrentGetPoint(3), 0);

  Open("Scene/Match/UnionScoreWindow");
  const auto window = World::Find<UnionScoreResultWindow>();
  window->InitWindow();
  EXPECT_EQ(Label("UnionScoreTitle"), "Day 2 · Match 2 of 3");
  EXPECT_EQ(window->m_state, UnionScoreResultWindow::State::SCORE_EFFECT_WAIT);
  // The badge stays hidden while the counts run, even though the new best is already known.
  EXPECT_FALSE(root->FindDeep("WeekBest")->active());
  EXPECT_TRUE(driver.StepUntil([&] { return window->IsAnimEnd(); }, 5));
  EXPECT_EQ(Label("DayScore"), "35");
  EXPECT_EQ(Label("WeekScore"), "65");
  EXPECT_TRUE(root->FindDeep("WeekBest")->active());
  EXPECT_TRUE(root->FindDeep("WeekAward")->active());
  driver.Wait(0.6f);
  driver.Shot("build/shots/union_score_window.png");
}

// The same reply twice leaves no difference: 10 to 10, 40 to 40 and best 20 to 20.
TEST_F(UnionScoreTest, NothingNewEndsAtOnceAndAFirstResultIsAWeekBest) {
  Save(SaveReply(Day(10), 40, "20"));
  Save(SaveReply(Day(10), 40, "20"));
  Open("Scene/Match/UnionScoreWindow");
  const auto window = World::Find<UnionScoreResultWindow>();
  window->InitWindow();
  EXPECT_TRUE(window->IsAnimEnd()) << "no count, no award list, no new best";
  EXPECT_FALSE(root->FindDeep("WeekBest")->active());

  // Dropping the messenger drops both stored results, so the next save counts as a first one.
  union_cup->mMessanger = std::make_shared<UnionCup::Messanger>();
  Save(SaveReply(Day(10), 40, "null"));
  // The same window is set up a second time, so InitWindow must also clear the ended state of the
  // first run.
  window->InitWindow();
  EXPECT_EQ(window->m_state, UnionScoreResultWindow::State::SCORE_EFFECT_WAIT) << "both counts run from 0";
  EXPECT_TRUE(driver.StepUntil([&] { return window->IsAnimEnd(); }, 5));
  EXPECT_TRUE(root->FindDeep("WeekBest")->active()) << "no previous result";
  EXPECT_FALSE(root->FindDeep("WeekAward")->active());
}

// RowTexts needs no open layout, only the steps that Save stored. There is no TheGame here, so the
// goal difference is read from its step. The total is the sum of the rows: 10 + 30 + 9 + 4 + 4 + 0
// + 4 + 0 + 0 + 14 = 75.
TEST_F(UnionScoreTest, TheBoardExplainsEachStepAndTotalsThem) {
  Save(SaveReply(Day(10), 40, "20"));
  struct Case {
    ROW row;
    std::string result, point;
  };
  // Sample points: taking part 10, a win 30, 3 goals 9, a difference of 2 gives 4, 60 % gives 4, a level step 2 on
  // a win 14.
  for (const Case& c :
       {Case{ROW::PARTICIPANT, "Played", "10 pts"}, Case{ROW::RESULT, "Won", "30 pts"},
        Case{ROW::SCORE, "3 scored", "9 pts"}, Case{ROW::GOAL_DIFFERENCE, "+2", "4 pts"},
        Case{ROW::POSSESSION, "60%", "4 pts"}, Case{ROW::WIN_STREAK, "A win", "0 pts"},
        Case{ROW::SCORE_CONTINUE, "Scored in 3 in a row", "4 pts"},
        Case{ROW::SCORELESS, "Fewer than two in a row", "0 pts"},
        Case{ROW::LOSE_STREAK_ESCAPE, "No losing run", "0 pts"},
        Case{ROW::LEVEL_DIFFERENCE, "6 to 10 levels above", "14 pts"}, Case{ROW::TOTAL, "", "75 pts"}}) {
    const auto texts = GuildScoreEvaluate::RowTexts(c.row);
    EXPECT_EQ(texts[1], c.result) << static_cast<int>(c.row);
    EXPECT_EQ(texts[2], c.point) << static_cast<int>(c.row);
  }
  // With the sample's unit of 5 and maximum of 21, each step reads its own range and the last the maximum.
  for (const auto& [step, text] : std::vector<std::pair<int, std::string>>{{0, "Not above you"},
                                                                           {1, "1 to 5 levels above"},
                                                                           {4, "16 to 20 levels above"},
                                                                           {5, "21 or more levels above"}}) {
    // Edits the stored steps in place, and RowTexts reads them anew on each call. Step s covers
    // 5(s - 1) + 1 to 5s levels, so step 4 reads 16 to 20, but step 5 is open-ended from 21. The
    // edits stay for the checks below, so the total is checked before them.
    MatchSceneData::GetInstance()->mGuildCupResultGetPoint->match_level_diff = step;
    EXPECT_EQ(GuildScoreEvaluate::RowTexts(ROW::LEVEL_DIFFERENCE)[1], text) << step;
  }
  // A streak counts from two matches, and one text stands for none and one: it must read true both after a first
  // clean sheet, as after a 0-0, and after goals conceded, where "not yet" promised a clean sheet that was not kept.
  for (const auto& [matches, text] : std::vector<std::pair<int, std::string>>{
           {0, "Fewer than two in a row"}, {1, "Fewer than two in a row"}, {2, "2 in a row"}}) {
    MatchSceneData::GetInstance()->mGuildCupResultGetPoint->match_consecutive_scoreless = matches;
    EXPECT_EQ(GuildScoreEvaluate::RowTexts(ROW::SCORELESS)[1], text) << matches;
  }
  MatchSceneData::GetInstance()->mGuildCupResultGetPoint->match_score = 12;
  EXPECT_EQ(GuildScoreEvaluate::RowTexts(ROW::SCORE)[2], "0 pts") << "a step outside its table brings nothing";
}

// The goal-difference step counts only a lead, so a loss and a draw both come as step 0: the board read "None" after a
// 2-4 loss. With the match at hand it shows the match's own difference, the point still from the step.
TEST_F(UnionScoreTest, TheGoalDifferenceIsTheMatchsOwnEvenWhenItEarnsNothing) {
  Save(SaveReply(Day(10), 40, "20"));
  // With a TheGame in the world the row takes its text from the match's score instead of the step.
  const Ref<TheGame> game = Node::Create("TheGame")->Add<TheGame>();
  // A reference into the stored steps, so assigning to it changes what RowTexts reads. It is taken
  // after Save, which replaces the object.
  auto& step = MatchSceneData::GetInstance()->mGuildCupResultGetPoint->match_goal_diff;
  struct Case {
    int scored, conceded, step;
    std::string result, point;
  };
  // The last case keeps the two sources apart: 13-1 shows +12 from the score, while step 10 pays
  // 20 points.
  for (const Case& c : {Case{2, 4, 0, "-2", "0 pts"}, Case{1, 1, 0, "0", "0 pts"}, Case{3, 1, 2, "+2", "4 pts"},
                        Case{13, 1, 10, "+12", "20 pts"}}) {
    game->m_GameResult->playerTeamScore = c.scored;
    game->m_GameResult->opposingTeamScore = c.conceded;
    step = c.step;
    const auto texts = GuildScoreEvaluate::RowTexts(ROW::GOAL_DIFFERENCE);
    EXPECT_EQ(texts[1], c.result) << c.scored << "-" << c.conceded;
    EXPECT_EQ(texts[2], c.point) << c.scored << "-" << c.conceded;
  }
}

TEST_F(UnionScoreTest, TheBoardRevealsRowByRowAndATapShowsTheRest) {
  Save(SaveReply(Day(10), 40, "20"));
  Open("Scene/Match/GuildScoreEvaluate");
  const auto board = World::Find<GuildScoreEvaluate>();
  const auto shown = [&] {
    int count = 0;
    for (const auto& line : board->eEvaluateLine) count += line->node()->active() ? 1 : 0;
    return count;
  };
  EXPECT_EQ(shown(), 0);
  // Waits for exactly three rows, so it also fails if the rows appear all at once.
  EXPECT_TRUE(driver.StepUntil([&] { return shown() == 3; }, 2));
  board->OnClick();
  // Eleven lines: ten scored rows and the total.
  EXPECT_EQ(shown(), 11);
  EXPECT_TRUE(board->IsAllShowEvaluate());

  // Hiding and showing the panel restarts the reveal, even after a tap had completed it.
  root->FindDeep("Evaluation")->SetActive(false);
  root->FindDeep("Evaluation")->SetActive(true);
  EXPECT_EQ(shown(), 0) << "each showing starts from the first row";
  // No tap this time: the rows must all appear by themselves within the wait.
  driver.Wait(1);
  EXPECT_EQ(shown(), 11);
  driver.Shot("build/shots/union_score_evaluation.png");
}

}  // namespace
