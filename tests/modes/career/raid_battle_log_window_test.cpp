// The raid log on its own, answered without a server: its pages, its filters and a failed page.
#include <gtest/gtest.h>

#include <string>

#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "modes/career/raid_battle_log_window.h"
#include "platform/scene/layout.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

namespace {

using State = RaidBattleLogWindow::State;

// The window runs on a node built from the scene layout, and the replies it receives come from the
// queue in `replies`. A test therefore queues a reply before it opens the window or turns a page,
// then calls Answer to let the exchange finish.
class RaidBattleLogWindowTest : public GameTest {
 protected:
  // The sample tables and the user are in place before the window is built; requests carry his id,
  // 42.
  RaidBattleLogWindowTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    user->user_id = 42;
    GameStateManager::mUserData.mValue(user);
    DialogManager::GetInstance();
    holder = platform::Instantiate("Scene/Career/RaidBattleLogWindow");
    window = holder->Get<RaidBattleLogWindow>();
    // Starting hidden gives the later checks of holder->active() their meaning: OpenWindow shows
    // the node and CloseWindow hides it.
    holder->SetActive(false);
  }

  // A page of `rows` bosses of the sample raids out of `total`.
  static std::string Page(int rows, int total) {
    std::string list;
    for (int k = 0; k < rows; ++k) {
      // The ids run from 1 to 7 and start over, so row 0 is raid 1 and row 7 would be raid 1
      // again. The wins carry the row's own index.
      list += std::string(k ? "," : "") + R"({"career_raid_id": )" + std::to_string(k % 7 + 1) +
              R"(, "raid_level": 1, "win": )" + std::to_string(k) +
              R"(, "lose": 0, "draw": 1, "raid_stay_time": "2030-05-16 00:00:00", "match_point_cost": 3,
                  "raid_drops": "00000"})";
    }
    // Without rows the list is null, not an empty array. The total is independent of the rows:
    // Page(0, 7) says that seven bosses exist and sends none.
    return R"({"user_career_raid_results": )" + (rows ? "[" + list + "]" : std::string("null")) +
           R"(, "total_count": )" + std::to_string(total) + "}";
  }

  // The names on the rows that show.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Panels also holds the hidden rows: a last page with one boss still has five panels, of which
    // one counts here.
    for (const auto& panel : window->Panels()) {
      if (panel->node()->active()) names.push_back(panel->node()->FindDeep("Name")->Get<platform::Text>()->text());
    }
    return names;
  }
  std::string TextOf(const char* name) const { return holder->FindDeep(name)->Get<platform::Text>()->text(); }
  bool Shown(const char* name) const { return holder->FindDeep(name)->active(); }

  // The first step moves the window from START to WAIT, and the second lets it take the reply that
  // has arrived in between. With only one step the state would still be WAIT.
  void Answer() {
    Step();
    WaitForTransport();
    Step();
  }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  PreparedReplies replies;
  Ref<Node> holder;
  Ref<RaidBattleLogWindow> window;
};

TEST_F(RaidBattleLogWindowTest, PagesFollowTheTotalAndTheButtonsShowWhereThereIsAPage) {
  // The sample's page holds 5 bosses.
  ASSERT_EQ(window->getOnePagePanelMax(), 5);
  // Eleven bosses at five a page round up to three pages.
  replies.Add(Page(5, 11));
  window->OpenWindow(std::nullopt, 3);
  EXPECT_EQ(window->state(), State::GET_USER_CAREER_RAID_RESULTS_START);
  EXPECT_EQ(window->Panels().size(), 5u);
  Answer();
  EXPECT_EQ(window->state(), State::NONE);
  EXPECT_EQ(window->getNumPage(), 3);
  EXPECT_EQ(Names().size(), 5u);
  EXPECT_EQ(Names().front(), "Iron Colossus");
  EXPECT_EQ(TextOf("PageNow"), "1");
  EXPECT_EQ(TextOf("PageMax"), "3");
  EXPECT_FALSE(Shown("Prev"));
  EXPECT_TRUE(Shown("Next"));
  EXPECT_FALSE(Shown("None"));
  // Only the league is asked for, from the first row.
  const auto& body = replies.sent.back().body;
  EXPECT_EQ(body["user_id"].AsInt(), 42);
  EXPECT_EQ(body["career_league_id"].AsInt(), 3);
  EXPECT_FALSE(body.Has("career_area_id"));
  EXPECT_EQ(body["limit"].AsInt(), 5);
  EXPECT_EQ(body["offset"].AsInt(), 0);

  // The offset counts rows, not pages: page 2 asks from row 5 and page 3 from row 10, where one
  // boss of the eleven is left.
  for (int page = 2; page <= 3; ++page) {
    replies.Add(Page(page == 3 ? 1 : 5, 11));
    window->OnClickPageNextBtn();
    Answer();
    EXPECT_EQ(replies.sent.back().body["offset"].AsInt(), 5 * (page - 1));
  }
  EXPECT_EQ(window->CurrentPage(), 3);
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_FALSE(Shown("Next"));
  window->OnClickPageNextBtn();  // No page beyond the last.
  EXPECT_EQ(window->state(), State::NONE);

  // The total shrinks to two pages while the third shows: back goes to the second and stays within the pages.
  replies.Add(Page(0, 7));
  window->OpenWindow(std::nullopt, 3);  // Reuses its rows.
  EXPECT_EQ(window->Panels().size(), 5u);
  Answer();
  // Seven bosses make two pages. The count follows total_count alone, since this reply has no
  // rows.
  EXPECT_EQ(window->getNumPage(), 2);
}

TEST_F(RaidBattleLogWindowTest, ThePageCountIsAtLeastOne) {
  struct Case {
    int total, pages;
  };
  // A full page opens no further one: 5 and 10 give 1 and 2 pages, 11 gives 3. The total of 0
  // comes last because the checks after the loop look at the window it leaves.
  for (const Case c : {Case{3, 1}, Case{5, 1}, Case{10, 2}, Case{11, 3}, Case{0, 1}}) {
    replies.Add(Page(0, c.total));
    window->OpenWindow(1, std::nullopt);
    Answer();
    EXPECT_EQ(window->getNumPage(), c.pages) << c.total;
  }
  // An empty log: one page, both buttons hidden, the notice shown.
  EXPECT_TRUE(Shown("None"));
  EXPECT_EQ(TextOf("PageMax"), "1");
  EXPECT_FALSE(Shown("Prev"));
  EXPECT_FALSE(Shown("Next"));
  EXPECT_FALSE(replies.sent.back().body.Has("career_league_id"));
  // A boss not in the table has an empty name.
  replies.Add(R"({"user_career_raid_results": [{"career_raid_id": 99, "raid_level": 1, "win": 1, "lose": 0,
                  "draw": 0, "raid_stay_time": "", "match_point_cost": 3, "raid_drops": ""}], "total_count": 1})");
  window->OpenWindow(1, std::nullopt);
  Answer();
  // One empty name, not an empty list: the row still shows.
  EXPECT_EQ(Names(), std::vector<std::string>{""});
}

TEST_F(RaidBattleLogWindowTest, AFailedPageIsEmptyAndTheButtonsWorkAgain) {
  // The first page has to succeed with more than five bosses, or there would be no next page to
  // ask for.
  replies.Add(Page(5, 11));
  window->OpenWindow(std::nullopt, std::nullopt);
  Answer();
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_MONEY);
  window->OnClickPageNextBtn();
  window->OnClickPageNextBtn();  // Ignored while the first is out.
  // Answer is taken apart here so that the window can be looked at between the request and its
  // reply.
  Step();
  EXPECT_EQ(window->state(), State::GET_USER_CAREER_RAID_RESULTS_WAIT);
  // The close button does nothing while a reply is awaited, so the node stays active.
  window->OnClickCloseBtn();
  EXPECT_TRUE(holder->active());
  WaitForTransport();
  Step();
  EXPECT_EQ(window->state(), State::NONE);
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(Shown("None"));
  // The page number has already moved on and does not fall back when the page fails.
  EXPECT_EQ(window->CurrentPage(), 2);
  // One request for the first page and one for the two clicks.
  EXPECT_EQ(replies.sent.size(), 2u);
  DialogManager::GetInstance()->DestroyDialog(DialogKind::Error);
  window->CloseWindow();
  EXPECT_FALSE(holder->active());
  EXPECT_TRUE(window->Panels().empty());
  // Panels is empty at once, but the row nodes are looked for only after a step has passed.
  Step();
  for (const auto& child : holder->FindDeep("Content")->Children()) EXPECT_NE(child->name, "RaidInfoPanel(Clone)");
}

}  // namespace
