/*
 * Feeds the statistics window with a past cup match and checks the labels, rating rows, advice and
 * paging that result. A test composes a JSON reply from Rating, Opponent and CupStatsReply, and
 * Fetch passes it through the real message code to obtain a CupStats. SetCupStats then hands that
 * to the window, and the tests read the outcome from the named nodes under root. The tables set in
 * the fixture must agree with the ids in the reply, since titles and footballers' names are looked
 * up by them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/user_data.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/stats_data.h"
#include "match/scene/stats_window_manager.h"
#include "modes/cup/cup_messages.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/controls/page_scroll_rect.h"
#include "ui/dialog_manager.h"

namespace {

using platform::World;

// Both rate and name are pasted in as raw JSON. The default name therefore becomes a JSON null,
// and a real name has to bring its own quotes, as "\"Ace\"" does.
std::string Rating(int id, const std::string& rate, const std::string& name = "null") {
  return R"({"footballer_id": )" + std::to_string(id) + R"(, "footballer_name": )" + name + R"(, "rate": )" + rate +
         R"(, "is_starting": 1})";
}

// Written by ToJson from a real OtherUser, so the keys are those of the serializer and need no
// copy here.
std::string Opponent() {
  OtherUser user;
  user.club_name = "Harbour Athletic";
  user.division_id = 2;
  user.nationality_id = 3;
  return platform::ToJson(user).Dump();
}

// A past cup match as the server keeps it: the possession in tens of percent, the user's coach rated at 7.
std::string CupStatsReply(int possession, int opponent_possession, const std::string& opponent_ratings) {
  // The user's five ratings are fixed, one for each case: id 0 is the coach, 101 is plain, 102 is
  // rated 0, 103 brings its own name and 999 has no row in the fixture's footballer table. Only
  // the possessions and the opponent's ratings differ between tests.
  return R"({"cup_stats": [{"cup_type": 1, "target_schedule_value": 1, "target_phase_id": 12, "other_user": )" +
         Opponent() + R"(, "user_score": 2, "opponent_score": 1, "user_formation": 1, "opponent_formation": 1,
    "user_possession": )" +
         std::to_string(possession) + R"(, "opponent_possession": )" + std::to_string(opponent_possession) +
         R"(, "user_skill": 3, "opponent_skill": 5, "user_shoot": 8, "opponent_shoot": 4, "user_set_play": 2,
    "opponent_set_play": 1, "user_scorer_footballers": null, "opponent_scorer_footballers": null,
    "user_rating_footballers": [)" +
         Rating(0, "7.0") + "," + Rating(101, "6.5") + "," + Rating(102, "0") + "," + Rating(103, "8.0", "\"Ace\"") +
         "," + Rating(999, "7.0") + R"(], "opponent_rating_footballers": )" + opponent_ratings + "}]}";
}

class CupStatsWindowTest : public GameTest {
 protected:
  CupStatsWindowTest() {
    InstallSampleContent({});
    platform::Text::SetTranslator(&TextDataManager::Change);
    SignInSampleUser(1);
    GameStateManager::mUserData.mValue()->club_name = "Kelo Town";
    // Schedule 1 and phase 12 are the ids in the reply; together their names make the title
    // "Spring Cup / Quarter-finals".
    SetTable<CupScheduleDataManager>("id,name\n1,Spring Cup");
    SetTable<CupPhaseDataManager>("id,cup_schedule_id,phase_number,name\n12,1,2,Quarter-finals");
    SetTable<PcFootballerDataManager>(
        "id,name,playing_year,position_id\n101,Ruiz,2029,2\n102,Okafor,2029,3\n103,Lindqvist,2030,1\n104,Mendes,2028,"
        "4");
    // The window is looked up in the world, so the layout that contains it has to be cloned first.
    root = platform::BuildTemplate(R"(<canvas><include src="Scene/Match/StatsWindow"/></canvas>)", "test.xml")->Clone();
    window = World::Find<StatsWindowManager>();
  }

  // Queues the reply before sending, then steps the driver so that the callback can run and store
  // the first match of the list. The result stays null if no match arrives, which is why callers
  // assert it before use.
  std::shared_ptr<CupStats> Fetch(const std::string& reply) {
    replies.Add(reply);
    std::shared_ptr<CupStats> stats;
    Network::Send<Network::MessageGetUserCupStats>(
        [&stats](Network::Message& message) {
          const auto& list = message.As<Network::MessageGetUserCupStats>()->mCupStats;
          if (!list.empty()) stats = list.front();
          return message.mIsSuccess;
        },
        1, 1, std::nullopt);
    driver.Step(4);
    return stats;
  }
  std::string Label(const std::string& path) const { return root->FindDeep(path)->Get<platform::Text>()->text(); }
  // The page is searched first because both ratings pages use the same row names. Row 0 is
  // "PlayerReview00"; the buffer has room for the twelve letters, any 32-bit number and the
  // terminator.
  bool RowShown(const std::string& page, int row) const {
    char name[24];
    std::snprintf(name, sizeof name, "PlayerReview%02d", row);
    return root->FindDeep(page)->FindDeep(name)->active();
  }
  std::string RowName(const std::string& page, int row) const {
    char name[24];
    std::snprintf(name, sizeof name, "PlayerReview%02d", row);
    return root->FindDeep(page)->FindDeep(name)->FindDeep("Name")->Get<platform::Text>()->text();
  }

  harness::Driver driver;
  PreparedReplies replies;
  Ref<Node> root;
  Ref<StatsWindowManager> window;
};

TEST_F(CupStatsWindowTest, APastCupMatchShowsItsFiguresRatingsAndTitle) {
  const auto stats = Fetch(CupStatsReply(7, 3, "[" + Rating(104, "6.0") + "]"));
  ASSERT_TRUE(stats);
  const auto& sent = replies.sent.back();
  EXPECT_EQ(sent.path, "get_user_cup_stats");
  EXPECT_EQ(sent.body["target_schedule_value"].AsInt(), 1);
  EXPECT_FALSE(sent.body.Has("target_phase_id")) << "an unset phase is left out";

  // The match is handed over while the node is inactive, so this covers a window that is filled as
  // it opens.
  root->FindDeep("Stats")->SetActive(false);
  window->SetCupStats(stats);
  root->FindDeep("Stats")->SetActive(true);
  driver.Step(3);
  EXPECT_FALSE(DialogManager::GetInstance()->IsNetworkAccess());
  EXPECT_EQ(Label("StatsTitle"), "Spring Cup / Quarter-finals");
  EXPECT_EQ(Label("SOName"), "Harbour Athletic");
  EXPECT_EQ(Label("c06"), "70%") << "a stored 7 is 70 percent";
  EXPECT_EQ(Label("c07"), "30%");
  // Possession of 70 percent is no weakness, so the 3 skills against 5 decide, and the 2:1 score
  // picks the key for a win.
  EXPECT_EQ(StatsWindowManager::AdviceKey(), "MESS_MATCH_RESULT_S_STATS_04") << "above the border, fewer skills";

  // The user's page skips the coach, a footballer rated 0 and an unknown one; a given name wins.
  EXPECT_TRUE(RowShown("UserRatings", 0));
  // With position 0 as its limit, rfind is a test for the beginning, so the label may carry more
  // text after the name.
  EXPECT_EQ(RowName("UserRatings", 0).rfind("Ruiz", 0), 0u);
  // Skipped entries leave no gap: of 0, 101, 102, 103 and 999 only 101 and 103 remain, in rows 0
  // and 1. The table calls 103 Lindqvist, but the reply's "Ace" is shown.
  EXPECT_EQ(RowName("UserRatings", 1).rfind("Ace", 0), 0u);
  EXPECT_FALSE(RowShown("UserRatings", 2));
  EXPECT_FALSE(Label("CoachGrade").empty()) << "the coach's rate gives the grade";
  EXPECT_TRUE(RowShown("OpponentRatings", 0));
  EXPECT_FALSE(RowShown("OpponentRatings", 1));
  driver.Wait(0.5f);
  driver.Shot("build/shots/cup_stats_window.png");

  window->ClearCupStats();
  root->FindDeep("Stats")->SetActive(false);
  root->FindDeep("Stats")->SetActive(true);
  EXPECT_EQ(Label("StatsTitle"), "Spring Cup / Quarter-finals") << "without a match nothing is filled again";
}

TEST_F(CupStatsWindowTest, ALargerStoredPossessionIsInPercentAndTheOpponentShowsAtMostSixteen) {
  std::string many = "[";
  // The ids run through 101 to 104 again and again, so all 18 entries are known footballers with a
  // rating and none is skipped. Repeated ids still take a row each.
  for (int entry = 0; entry < 18; ++entry) many += (entry ? "," : "") + Rating(101 + entry % 4, "6.0");
  const auto stats = Fetch(CupStatsReply(35, 65, many + "]"));
  ASSERT_TRUE(stats);
  // The labels are read straight after this call, with no reopening and no driver step, so
  // SetCupStats itself has to fill them.
  window->SetCupStats(stats);
  // Here 35 is shown unchanged, whereas the 7 of the previous test was multiplied by ten.
  EXPECT_EQ(Label("c06"), "35%");
  EXPECT_EQ(StatsWindowManager::AdviceKey(), "MESS_MATCH_RESULT_S_STATS_01") << "at or below the border";
  for (int row = 0; row < StatsWindowManager::MAX_MEMBER; ++row) EXPECT_TRUE(RowShown("OpponentRatings", row)) << row;
}

// The window opens on the figures, with a ratings page on either side: each tap on an arrow turns one page, and the
// heading stays in the middle while the arrow at an end hides.
TEST_F(CupStatsWindowTest, EachArrowTurnsOnePageAndTheHeadingStaysInTheMiddle) {
  const auto stats = Fetch(CupStatsReply(7, 3, "[" + Rating(104, "6.0") + "]"));
  ASSERT_TRUE(stats);
  root->FindDeep("Stats")->SetActive(false);
  window->SetCupStats(stats);
  root->FindDeep("Stats")->SetActive(true);
  driver.Step(3);
  const Ref<Node> heading = root->FindDeep("StatsHeading");
  const Ref<PageScrollRect> pager = root->FindDeep("StatsPager")->Get<PageScrollRect>();
  // The pager's centre is measured once, before any turn, and serves as the fixed reference for
  // the heading on each page.
  const float middle = platform::ScreenRect(*root->FindDeep("StatsPager")).center().x;
  struct Case {
    const char* arrow;
    int page;
    const char* heading;
  };
  EXPECT_EQ(Label("StatsHeading"), "Match statistics");
  // Starting from page 1, the taps lead to 0, 1, 2 and back to 1, so both ends are reached and
  // both directions are tried.
  for (const Case& c : {Case{"ArrowL", 0, "Your ratings"}, Case{"ArrowR", 1, "Match statistics"},
                        Case{"ArrowR", 2, "Opponent ratings"}, Case{"ArrowL", 1, "Match statistics"}}) {
    root->FindDeep(c.arrow)->Get<platform::Button>()->Click();
    // The page and the heading's position are read only after a second, which gives the turn time
    // to finish.
    driver.Wait(1);
    EXPECT_EQ(pager->GetCurrentPage(), c.page) << "after " << c.arrow;
    EXPECT_EQ(Label("StatsHeading"), c.heading);
    EXPECT_NEAR(platform::ScreenRect(*heading).center().x, middle, 1) << c.heading;
  }
}

}  // namespace
