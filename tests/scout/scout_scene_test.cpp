/*
 * Drives the scout scene and its pages against queued server replies and compares what they send,
 * count and show. The base fixture loads the sample tables, shares one user record with the game
 * state and makes the scene; derived fixtures add the box window, the detail page, the history,
 * the results page or a run through the scene's states. A test typically replaces the tables it
 * depends on, queues a JSON reply, sends the matching request, steps the game and then reads the
 * nodes. The selected lottery is an index into the messenger's shown list, not a schedule id, so
 * the list is loaded before a selection means anything.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/text_data.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scout/gacha_messages.h"
#include "scout/gacha_sort.h"
#include "scout/reveal/scout_figures.h"
#include "scout/scout_messanger.h"
#include "scout/scout_pages.h"
#include "scout/scout_result_cards.h"
#include "scout/scout_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "ui/controls/page_scroll_rect.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"

namespace {

using Network::StatusCode;

// Looks a number up in the constant table by name. The row is dereferenced at once, so the tables
// must be loaded and the name must exist in them.
int Constant(std::string_view name) { return GameConstantDataManager::Get(name)->intValue; }

// A lottery entry as the server writes it.
std::string Entry(int schedule, int step = 1, int play_total = 0) {
  // Doubled braces come out of fmt as single ones; the single ones take schedule, step, step again
  // and play_total, so play_now_step equals step. Later helpers search this text for pieces such
  // as "rare7_num": 0 and "day_free1": null, so a changed key, space or default here breaks their
  // replacements.
  return fmt::format(R"({{"gacha_schedule_id": {}, "step": {}, "step_end_time": null, "play_now_step": {},
      "play_total": {}, "rare1_num": 0, "rare2_num": 0, "rare3_num": 0, "rare4_num": 0, "rare5_num": 0,
      "rare6_num": 0, "rare7_num": 0, "rare7s_num": 0, "day_free1": null, "day_free2": null}})",
                     schedule, step, step, play_total);
}

// One drawn result with a count of 1: where it goes, what kind it is and which row it names. The
// user_box_id key is written even though it is null, because a result without that key is refused
// as WRONG_JSON, as a test below shows.
std::string Result(int destination, int type, int value) {
  return fmt::format(R"({{"gacha_result": {}, "target_type": {}, "target_value": {}, "cnt": 1, "user_box_id": null}})",
                     destination, type, value);
}

// Base of the scout fixtures. It owns the user, the reply queue and the scene, and gives the tests
// the lottery list in terms of schedule ids.
class ScoutSceneTest : public GameTest {
 protected:
  // Tables come first, because tests later replace single tables over this sample set. Level 12
  // and 1000 game points are the figures that the level limits and draw counts below are worked
  // out from. The tutorial status of 99999 keeps these tests out of the tutorial's course, which a
  // later test enters by setting it to 0.
  ScoutSceneTest() {
    harness::LoadSampleTables();
    user_->level = 12;
    user_->game_point = 1000;
    user_->v260_tutorial_status = 99999;
    // The game state gets the same shared object as user_, so a test can change user_->medal or
    // user_->game_point afterwards and the scene sees it. Code that puts another user in the game
    // state breaks this link, and the test must then assign user_ again.
    GameStateManager::mUserData.mValue() = user_;
    scene_ = platform::Node::Create("Scout")->Add<ScoutScene>();
  }

  // The scene's own messenger, not a copy: requests made through it change the lists and results
  // that the scene and its pages read.
  Scout::Messanger& Messenger() { return *scene_->GetMessanger(); }

  // Answers one lottery list request with these entries and tickets.
  void List(const std::vector<std::string>& entries, const std::string& tickets = "null") {
    // Joins the entries with commas and puts none before the first, so an empty vector gives the
    // valid empty array []. The tickets are raw JSON, either null or an array of item_id and cnt.
    std::string list;
    for (const auto& entry : entries) list += (list.empty() ? "" : ",") + entry;
    replies.Add(
        fmt::format(R"({{"user_gachas": [{}], "user_tickets": {}, "retry_gacha_status": null}})", list, tickets));
    // The first call sends the request and the second must return false while the first is under
    // way. ASSERT_TRUE leaves just this helper when it fails; the calling test goes on.
    ASSERT_TRUE(Messenger().GetPlayGachas());
    EXPECT_FALSE(Messenger().GetPlayGachas()) << "one request at a time";
    // Waits for the reply, then gives the game two steps to take it in. Reading the lists before
    // that could still show the previous ones.
    WaitForTransport();
    Step(2);
  }

  int IndexOf(int schedule) {
    // Turns a schedule id into the position that mGachaId and SetGachaId work with. It searches
    // the shown list, which is filtered and sorted, so the order in which a test wrote its entries
    // does not matter; -1 means that the lottery is not shown.
    const auto& list = Messenger().mUserGachas();
    for (int i = 0; i < std::ssize(list); ++i)
      if (list[i]->gacha_schedule_id == schedule) return i;
    return -1;
  }

  std::vector<int> Listed() {
    // Schedule ids in the order in which the lotteries are shown, so one comparison checks both
    // the filter and the sorting.
    std::vector<int> ids;
    for (const auto& gacha : Messenger().mUserGachas()) ids.push_back(gacha->gacha_schedule_id);
    return ids;
  }

  // Made by its member initializer, before the constructor's body fills it in.
  std::shared_ptr<UserData> user_ = std::make_shared<UserData>();
  // Replies prepared ahead of the requests, and in sent a record of the path and body of each
  // request made.
  PreparedReplies replies;
  Ref<ScoutScene> scene_;
};

// The user is at level 12. Lottery 20 has a level limit of 10 and is closed to him, while 22 with
// a limit of 12 is still open, so the limit itself counts as inside. Lottery 21 allows 5 draws and
// none is made. What remains is sorted by seq: 21 at 10, 22 at 15 and 10 at 30.
TEST_F(ScoutSceneTest, TheListLeavesOutTheTutorialAndClosedLimitedLotteriesAndFollowsTheDrawnOne) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,limit_level,limit_number,cost_type\n"
      "1,Tutorial,1,0,0,0,2\n2,Retry tutorial,2,5,0,0,2\n10,Everyday,30,0,0,0,2\n"
      "20,Level limited,20,4,10,0,2\n21,Count limited,10,4,0,5,2\n22,Open limited,15,4,12,0,2");
  // The selection starts out invalid and the messenger remembers lottery 10 as the drawn one. Once
  // the list is in, the scene has to find that lottery again by its id, at index 2 of 21, 22, 10.
  scene_->mGachaId = -1;
  Messenger().mScheduleId = 10;
  List({Entry(10), Entry(1), Entry(2), Entry(20), Entry(21), Entry(22)});
  EXPECT_EQ(Listed(), (std::vector{21, 22, 10}));
  // The unfiltered list keeps the six entries of the reply, the tutorial ones and the closed one
  // included.
  EXPECT_EQ(Messenger().mOriginalUserGachas().size(), 6u);
  EXPECT_EQ(scene_->mGachaId, 2) << "the selected index follows the lottery";

  List({});
  EXPECT_TRUE(Messenger().mUserGachas().empty()) << "an empty reply shows nothing";
}

// Three results come back, and the last has destination 7 in place of 1. That one is kept apart as
// the bonus, so two results remain and the index of the last is 1. The second half checks that old
// results can stay in memory without being taken for new ones.
TEST_F(ScoutSceneTest, ADrawKeepsItsBonusApartAndAReplyWithoutResultsRevealsNothing) {
  List({Entry(10)});
  // The tail shared by both replies. It is passed to fmt as an argument and not as part of the
  // format string.
  const std::string rest = R"("user_gachas": null, "user_tickets": null, "user_teams": null, "user_footballers": null)";
  replies.Add(fmt::format(R"({{"gacha_results": [{}, {}, {}], "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          Result(1, 1, 5), Result(1, 1, 300), Result(7, 2, 61), rest));
  // The last argument is sent as use_priority_ticket, which is read back below. An ordinary draw
  // has no transaction key, and the body then leaves the key out altogether in place of sending
  // null.
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 1));
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(replies.sent.back().body.Has("transaction_key"));
  EXPECT_EQ(replies.sent.back().body["use_priority_ticket"].AsInt(), 1);
  EXPECT_EQ(Messenger().mGachaResults().size(), 2u);
  EXPECT_EQ(Messenger().mOriginalGachaResultLastIndex(), 1);
  EXPECT_TRUE(Messenger().mDrawnResults());
  // Reorders the results in place. The reply had 5 before 300 and sorting brings 300 to the front,
  // so positions read before this call no longer fit afterwards. The last index is therefore
  // checked before it.
  Messenger().GachaResultSort();
  EXPECT_EQ(Messenger().mGachaResults().front()->target_value, 300) << "the rarer first";

  // Null results are not the same as an empty array here: the messenger keeps the two results of
  // the first draw, and mDrawnResults is what tells a caller that this reply brought nothing to
  // reveal.
  replies.Add(fmt::format(R"({{"gacha_results": null, "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          rest));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 0));
  WaitForTransport();
  Step(2);
  EXPECT_EQ(Messenger().mGachaResults().size(), 2u) << "the last results stay";
  EXPECT_FALSE(Messenger().mDrawnResults()) << "but are not revealed again";
}

// Two rules about keys that may be null. An acceptance sends transaction_key even without a value,
// as null, whereas a draw leaves it out. A result in a reply must carry user_box_id even when it
// is null.
TEST_F(ScoutSceneTest, AnAcceptanceAlwaysNamesItsKeyAndAResultWithoutItsBoxKeyIsRefused) {
  replies.Add(R"({"gacha_results": [], "user_gachas": null, "user_tickets": null, "user_teams": null,
                  "user_footballers": null})");
  Call<Network::MessageCancelRetryGacha>(TakeResult, std::nullopt, 16);
  ASSERT_TRUE(replies.sent.back().body.Has("transaction_key"));
  EXPECT_TRUE(replies.sent.back().body["transaction_key"].IsNull());

  // Apart from the result's user_box_id, this reply has the keys that the accepted draws above
  // carry, so the refusal comes from that one key.
  replies.Add(R"({"gacha_results": [{"gacha_result": 1, "target_type": 1, "target_value": 5, "cnt": 1}],
                  "transaction_key": null, "retry_end_time": null, "retry_num": 0, "user_gachas": null,
                  "user_tickets": null, "user_teams": null, "user_footballers": null})");
  // Sends the message itself, without the messenger, so that the status of the parsed reply can be
  // read directly.
  EXPECT_EQ(Call<Network::MessagePlayGacha>(TakeResult, std::nullopt, 10, 1, std::nullopt, std::vector<MasterVersion>{},
                                            std::vector<int>{}, false)
                ->mStatusCode,
            StatusCode::WRONG_JSON);
}

// GetCount takes a list index, and here seq runs in the order of the rows, so indexes 0 to 4 are
// lotteries 10, 11, 12, 30 and 31. Its second argument adds the free draw, and the last is an
// output that tells whether the draws are steps.
TEST_F(ScoutSceneTest, AffordableDrawsCountTicketsCurrencyTheFreeDrawAndTheLimit) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type,limit_number\n"
      "10,Plain,1,0,1,200,2,0\n11,Limited,2,4,1,200,2,4\n12,Ten,3,4,1,200,2,10\n"
      "30,Steps,4,3,3,200,4,0\n31,Loop,5,2,3,200,4,0");
  SetTable<GachaStepsDataManager>(
      "id,gacha_schedule_id,step,ticket_value,cost_value\n1,10,1,10,300\n2,11,1,10,300\n3,12,1,10,300\n"
      "4,30,1,1,0\n5,30,2,2,0\n6,30,3,3,0\n7,31,1,1,0\n8,31,2,2,0\n9,31,3,3,0");
  List({Entry(10), Entry(11, 1, 3), Entry(12, 1, 8), Entry(30), Entry(31)}, R"([{"item_id": 81, "cnt": 25}])");
  bool stepup = false;
  // 25 tickets at 10 a draw pay for 2, with 5 left over, and 1000 game points at 300 pay for 3,
  // with 100 left over. The remainders are not combined into a further draw, so the sum is 5; the
  // free draw makes it 6 in the next call.
  EXPECT_EQ(scene_->GetCount(0, false, true, stepup), 5) << "2 by tickets, 3 by Club Money";
  EXPECT_FALSE(stepup);
  EXPECT_EQ(scene_->GetCount(0, true, true, stepup), 6);
  // The same six affordable draws are cut down by what the limit leaves: 4 - 3 = 1 here and 10 - 8
  // = 2 for the next lottery.
  EXPECT_EQ(scene_->GetCount(1, true, true, stepup), 1) << "one draw left of four";
  EXPECT_EQ(scene_->GetCount(2, true, true, stepup), 2);

  // Nine tickets for steps that cost 1, 2 and 3. The first kind starts over: 1 + 2 + 3 + 1 + 2 =
  // 9, which is five draws. The second kind stays on its last step: 1 + 2 + 3 + 3 = 9, which is
  // four. Both spend exactly nine, so the way of repeating alone makes the difference.
  List({Entry(10), Entry(11, 1, 3), Entry(12, 1, 8), Entry(30), Entry(31)}, R"([{"item_id": 81, "cnt": 9}])");
  EXPECT_EQ(scene_->GetCount(3, false, true, stepup), 5) << "three steps, then steps 1 and 2 again";
  EXPECT_TRUE(stepup);
  EXPECT_EQ(scene_->GetCount(4, false, true, stepup), 4) << "the looping kind repeats its last step";
}

// A play limit below one sets none: such a lottery counts its draws as one without a limit does.
TEST_F(ScoutSceneTest, APlayLimitBelowOneLeavesTheDrawsUncapped) {
  // The limit in the table, the draws already made and the count expected.
  struct Case {
    int limit, play_total, draws;
  };
  // Without a cap the count is 2 + 3 + 1 = 6, which -1 and 0 both give. With a limit of 10 and 2
  // played, 8 are left and the 6 affordable ones stand. With 12 played against 10 the remainder
  // would be -2, and the count must stop at 0.
  const std::vector<Case> cases = {{-1, 3, 6}, {0, 3, 6}, {1, 0, 1}, {1, 1, 0}, {4, 3, 1}, {10, 2, 6}, {10, 12, 0}};
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("limit {}, {} played", test.limit, test.play_total));
    SetTable<GachaSchedulesDataManager>(fmt::format(
        "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type,limit_number\n10,Plain,1,0,1,200,2,{}",
        test.limit));
    SetTable<GachaStepsDataManager>("id,gacha_schedule_id,step,ticket_value,cost_value\n1,10,1,10,300");
    // The list is loaded again after the tables are replaced, so the entry is taken in under the
    // limit of this case.
    List({Entry(10, 1, test.play_total)}, R"([{"item_id": 81, "cnt": 25}])");
    bool stepup = false;
    EXPECT_EQ(scene_->GetCount(0, true, true, stepup), test.draws) << "2 by tickets, 3 by Club Money, 1 free";
  }
}

// Being able to pay by either way is enough. The second argument of isCostEnough decides whether
// currency counts: the same lottery fails on its tickets alone and passes once coins are let in.
TEST_F(ScoutSceneTest, APaymentIsEnoughByTicketsOrByCurrency) {
  SetTable<GachaSchedulesDataManager>(
      "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type\n"
      "10,Plain,1,0,1,200,1\n40,Odd,2,0,1,0,9\n");
  SetTable<GachaStepsDataManager>("id,gacha_schedule_id,step,ticket_value,cost_value\n1,10,1,2,300\n2,40,1,0,5");
  // Neither kind of coin reaches 300 alone; 200 + 150 = 350 does, so the two have to be added up
  // before they are compared with the cost.
  user_->free_money = 200;
  user_->toll_money = 150;
  List({Entry(10), Entry(40)}, R"([{"item_id": 81, "cnt": 1}])");
  scene_->mGachaId = 0;
  EXPECT_FALSE(scene_->isCostEnough(true, false)) << "one ticket of two";
  EXPECT_TRUE(scene_->isCostEnough(true, true)) << "200 free and 150 paid coins pay 300";
  // Lottery 40 has no ticket category and a cost type of 9. Its price of 5 is far below what the
  // user owns in coins and points, so the refusal comes from the kind of cost and not from the
  // amount.
  scene_->mGachaId = 1;
  EXPECT_FALSE(scene_->isCostEnough(true, true)) << "a kind of cost that nobody can pay";
}

// The results page tells what the next draw of the same lottery costs: tickets and the lottery's own tickets counted
// apart (an odd own ticket makes a draw with one other ticket), a currency's draws capped by the draws left, and the
// way of paying that the player prefers first, falling back to one he can pay and then to any.
TEST_F(ScoutSceneTest, TheNextDrawsCostLineCountsTicketsTheCurrencyAndTheDrawsLeft) {
  // Item 81 is an ordinary ticket and 82 is marked as a lottery's own one, both in category 200,
  // so the two are counted for the same draw but reported apart. Item 4 gives the currency its
  // name in the expected lines.
  SetTable<ItemDataManager>(
      "id,name,category,is_my_gacha_ticket\n4,Medals,103,0\n81,Scout Ticket,200,0\n82,Club Ticket,200,1");
  // One state of the tables, the user and the saved preference, with the line that the panel must
  // then show. A ticket_category of 0 means that the lottery takes no tickets, and the panel then
  // uses its plain text without the toggle.
  struct Case {
    const char* name;
    int ticket_category, limit, play_total, ticket_value, cost_value, medals;
    const char* tickets;
    bool tickets_first;
    const char* line;
  };
  // 250 medals at 100 give 2 draws, cut to 1 when the limit leaves one. A cost of 0 cannot be
  // divided into the medals, so the limit alone gives 10 - 2 = 8. With tickets at 2 a draw, 3 own
  // and 2 others make 5 / 2 = 2 draws and 3 own and 1 other make 4 / 2 = 2; the figure for its own
  // tickets falls from 2 to 1 between those two cases.
  const std::vector<Case> cases = {
      {"250 medals at 100 each", 0, 0, 0, 0, 100, 250, "null", true, "Medals: enough for 2 more scouts, at 100 each"},
      {"one draw left of two", 0, 2, 1, 0, 100, 250, "null", true, "Medals: enough for 1 more scout, at 100 each"},
      {"one draw left of ten", 0, 10, 9, 0, 100, 250, "null", true, "Medals: enough for 1 more scout, at 100 each"},
      {"eight left of ten", 0, 10, 2, 0, 100, 250, "null", true, "Medals: enough for 2 more scouts, at 100 each"},
      {"no limit below one", 0, -1, 3, 0, 100, 250, "null", true, "Medals: enough for 2 more scouts, at 100 each"},
      {"the one draw of one made", 0, 1, 1, 0, 100, 250, "null", true, "Medals: enough for 0 more scouts, at 100 each"},
      {"a free step under a cap", 0, 10, 2, 0, 0, 0, "null", true, "Medals: enough for 8 more scouts, at 0 each"},
      {"3 own and 2 other tickets at 2 a draw", 200, 0, 0, 2, 100, 0,
       R"([{"item_id": 82, "cnt": 3}, {"item_id": 81, "cnt": 2}])", true,
       "Scouts left with tickets: 2, at 2 each; with its own tickets: 2"},
      {"3 own and 1 other ticket", 200, 0, 0, 2, 100, 0, R"([{"item_id": 82, "cnt": 3}, {"item_id": 81, "cnt": 1}])",
       true, "Scouts left with tickets: 2, at 2 each; with its own tickets: 1"},
      {"tickets first, but none", 200, 0, 0, 2, 100, 250, "null", true,
       "Medals: enough for 2 more scouts, at 100 each"},
      {"currency first, but too few", 200, 0, 0, 2, 100, 50, R"([{"item_id": 81, "cnt": 4}])", false,
       "Scouts left with tickets: 2, at 2 each; with its own tickets: 0"},
      {"neither, tickets first", 200, 0, 0, 2, 100, 50, "null", true,
       "Scouts left with tickets: 0, at 2 each; with its own tickets: 0"},
      {"neither, currency first", 200, 0, 0, 2, 100, 50, "null", false,
       "Medals: enough for 0 more scouts, at 100 each"},
  };
  // The panel is put together by hand from bare nodes, with the parts that its Refresh is checked
  // on. The same panel serves all the cases, so each Refresh must also undo what the case before
  // it switched on.
  const Ref<platform::Node> root = platform::Node::Create("Info");
  const auto info = root->Add<Scout::ScoutResultInfo>();
  info->eScoutScene = scene_;
  const auto text = [&](const char* name) { return platform::Node::Create(name, root)->Add<platform::Text>(); };
  info->eNoticeText = text("Notice");
  info->eNoticeTextTicket = text("NoticeTicket");
  info->eCostTextTicket = text("Caption");
  info->eToggleTicket = platform::Node::Create("Toggle", root)->Add<platform::Toggle>();
  info->eIconImage = platform::Node::Create("Icon", root)->Add<platform::RawImage>();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SetTable<GachaSchedulesDataManager>(fmt::format(
        "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type,limit_number\n50,Medal,1,0,1,{},{},{}",
        test.ticket_category, ScoutScene::CostTypeMedal(), test.limit));
    SetTable<GachaStepsDataManager>(fmt::format("id,gacha_schedule_id,step,ticket_value,cost_value\n1,50,1,{},{}",
                                                test.ticket_value, test.cost_value));
    // Medals, preference, list and selection are in place before Refresh, which is called just
    // once per case to fill the panel.
    user_->medal = test.medals;
    SaveDataManager::Data()->m_ScoutUseTicket = test.tickets_first;
    List({Entry(50, 1, test.play_total)}, test.tickets);
    scene_->mGachaId = 0;
    info->Refresh();
    // A lottery with tickets and a currency uses the text beside the toggle, and one with currency
    // alone uses the plain text. The other text must be off, or two cost lines would stand on the
    // page.
    const bool both = test.ticket_category != 0;
    EXPECT_EQ(info->eToggleTicket->node()->active(), both);
    EXPECT_EQ((both ? info->eNoticeTextTicket : info->eNoticeText)->text(), test.line);
    EXPECT_FALSE((both ? info->eNoticeText : info->eNoticeTextTicket)->node()->active());
    // The toggle shows the saved preference, not the way that the line fell back to. In the case
    // of currency first with too few medals, the line speaks of tickets while the toggle stays
    // off.
    if (both) EXPECT_EQ(info->eToggleTicket->is_on(), test.tickets_first);
  }
  // A lottery listed twice counts its draws left from its last entry, whichever of the two is selected.
  struct Listed {
    // The same lottery twice in one reply, with different totals of draws made, and which of the
    // two entries is selected.
    int selected, first_total, last_total;
    const char* line;
  };
  // The limit is 10 and 250 medals pay for 2 draws. A last total of 9 leaves 1 draw, whichever
  // entry is selected. A last total of 1 leaves 9, so the medals decide and the line says 2, even
  // though the selected entry alone would have left 1.
  for (const Listed& test : {Listed{0, 1, 9, "Medals: enough for 1 more scout, at 100 each"},
                             Listed{1, 1, 9, "Medals: enough for 1 more scout, at 100 each"},
                             Listed{0, 9, 1, "Medals: enough for 2 more scouts, at 100 each"}}) {
    SCOPED_TRACE(fmt::format("entry {} of totals {} and {}", test.selected, test.first_total, test.last_total));
    SetTable<GachaSchedulesDataManager>(fmt::format(
        "id,name,seq,ex_gacha_type,step_num,ticket_item_category,cost_type,limit_number\n50,Medal,1,0,1,0,{},10",
        ScoutScene::CostTypeMedal()));
    SetTable<GachaStepsDataManager>("id,gacha_schedule_id,step,ticket_value,cost_value\n1,50,1,0,100");
    user_->medal = 250;
    List({Entry(50, 1, test.first_total), Entry(50, 1, test.last_total)});
    scene_->mGachaId = test.selected;
    info->Refresh();
    EXPECT_EQ(info->eNoticeText->text(), test.line);
  }
  // The daily free scout is the next one: its line stands alone, without the tickets-first toggle.
  scene_->m_IsSelectGachaDayFree = true;
  // The lottery and the panel are the same as in the loop above; the flag alone switches the panel
  // to the free line, which is why the other two nodes are checked to be off.
  info->Refresh();
  EXPECT_FALSE(info->eToggleTicket->node()->active());
  EXPECT_FALSE(info->eNoticeTextTicket->node()->active());
  EXPECT_TRUE(info->eNoticeText->node()->active());
  EXPECT_EQ(info->eNoticeText->text(), TextDataManager::Change("MSG_GACHARESULT_T_CHECK28"));
  scene_->m_IsSelectGachaDayFree = false;
}

// A sale names its footballer by id. A fully grown one is drawn as a row of another table, so the
// id has to be translated from that row before it is sent. A result in the present box has to be
// named by its box id, and without one there is nothing to send.
TEST_F(ScoutSceneTest, AReleaseNamesTheGrownFootballersOwnIdAndAPresentWithoutItsBoxFailsAtOnce) {
  SetTable<MaxFootballerDataManager>("id,pc_footballer_id,level\n7,300,40");
  // Sells one result and returns the id that went out. The sale is carried through to its success,
  // so the messenger is free again for the next call.
  const auto sold = [&](const GachaResult& result) {
    replies.Add(R"({"get_items": [], "user_teams": [], "user_footballers": []})");
    EXPECT_TRUE(Messenger().SellItem(result));
    WaitForTransport();
    Step(2);
    EXPECT_TRUE(Messenger().mSuccess());
    // sell_items travels as a string that itself holds JSON, so it is parsed a second time before
    // the first entry's value can be read.
    return Network::Json::Parse(replies.sent.back().body["sell_items"].AsString())->At(0)["sell_target_value"].AsInt();
  };
  const int squad = Constant("ADD_FOOTBALLER_TO_USER_FOOTBALLER");
  // Row 7 of the table above points to footballer 300. An ordinary footballer goes out under his
  // own 5, while the grown one goes out as 300; sending 7 would name a different footballer.
  EXPECT_EQ(sold({.gacha_result = squad, .target_type = Constant("TARGET_TYPE_PC_FOOTBALLER"), .target_value = 5}), 5);
  EXPECT_EQ(sold({.gacha_result = squad, .target_type = Constant("TARGET_TYPE_MAX_FOOTBALLER"), .target_value = 7}),
            300)
      << "a fully grown footballer goes by his row's footballer, not by the row";

  // Taken before the refused call, so an unchanged size proves that nothing was sent. The state is
  // checked as well: a caller that waits for the messenger would hang if it stayed connected, or
  // if it waited for an error dialog that is not going to open.
  const size_t sent = replies.sent.size();
  EXPECT_FALSE(Messenger().SellItem({.gacha_result = Constant("ADD_FOOTBALLER_TO_PRESENT_BOX"),
                                     .target_type = Constant("TARGET_TYPE_PC_FOOTBALLER"),
                                     .target_value = 5}));
  EXPECT_EQ(replies.sent.size(), sent) << "nothing names the present";
  EXPECT_FALSE(Messenger().mSuccess());
  EXPECT_FALSE(Messenger().IsConnect()) << "the messenger is free for the next request";
  EXPECT_TRUE(Messenger().mErrDialogClose()) << "and the error state need not wait for a dialog";
}

// A box entry with these drawn counts, from 7S down to 1.
std::string BoxEntry(int schedule, const std::array<int, 8>& drawn) {
  // Starts from an entry with zero counts and writes the eight numbers into its text. The keys
  // have to be listed in the same order as the array, from 7S down to 1.
  std::string entry = Entry(schedule);
  const char* keys[] = {"rare7s_num", "rare7_num", "rare6_num", "rare5_num",
                        "rare4_num",  "rare3_num", "rare2_num", "rare1_num"};
  for (int i = 0; i < 8; ++i) {
    // The key is searched for with its quotes, so "rare7_num" cannot match inside "rare7s_num".
    // The text has to be there exactly as Entry writes it: for a failed search, find gives npos
    // and replace throws.
    const std::string from = fmt::format(R"("{}": 0)", keys[i]);
    entry.replace(entry.find(from), from.size(), fmt::format(R"("{}": {})", keys[i], drawn[i]));
  }
  return entry;
}

// Adds two box lotteries, the window built from its real template, and readers for the window's
// rows.
class ScoutBoxTest : public ScoutSceneTest {
 protected:
  // The schedule table is replaced by these two rows, so 14 and 15 are the lotteries that box
  // tests can list. Lottery 15 has amounts in its last two ranks alone, 3 and 10, which makes an
  // emptied box short to write.
  ScoutBoxTest() {
    // Amounts from 7S down to 1.
    SetTable<GachaSchedulesDataManager>(
        "id,name,ex_gacha_type,rare7s_amount,rare7_amount,rare6_amount,rare5_amount,rare4_amount,rare3_amount,"
        "rare2_amount,rare1_amount\n"
        "14,Box,1,1,2,5,10,20,30,0,0\n15,Small box,1,0,0,0,0,0,0,3,10");
  }

  // The results page's panel or the lottery page's window, as the scene has them.
  template <class Box>
  Ref<Box> Make(std::string_view name) {
    // Takes the shared window template and puts the named class in place of its usual component,
    // so both kinds of window run on the same nodes. The include is inactive, which lets the scene
    // be set before the window is first shown.
    const Ref<platform::Node> canvas =
        platform::BuildTemplate(fmt::format(R"(<canvas><include src="Common/Scout/_BoxWindow" active="false">
                                                 <Scout.{} replaces="Scout.ScoutBoxWindow"/></include></canvas>)",
                                            name),
                                "box.xml")
            ->Clone();
    // The search has to include inactive nodes, since the window is switched off in the template.
    const auto box = canvas->GetInChildren<Box>(platform::Include::Inactive);
    box->eScoutScene = scene_;
    // Points at the first lottery of the shown list. Tests that use this window list a single box,
    // so the index fits both before and after a new list.
    scene_->mGachaId = 0;
    return box;
  }

  // Draws these results of lottery 14.
  void Draw(const std::vector<std::string>& results) {
    // The reply's user_gachas is null, so the counts from the last List stay as they are and a
    // test can tell the effect of the drawn result from that of a changed box.
    std::string list;
    for (const auto& result : results) list += (list.empty() ? "" : ",") + result;
    replies.Add(fmt::format(R"({{"gacha_results": [{}], "transaction_key": null, "retry_end_time": null,
        "retry_num": 0, "user_gachas": null, "user_tickets": null, "user_teams": null, "user_footballers": null}})",
                            list));
    ASSERT_TRUE(Messenger().PlayGacha(14, 1, false, 1));
    WaitForTransport();
    Step(2);
    scene_->mElevenNo = 0;
  }

  static std::vector<std::string> Values(const Scout::ScoutBoxWindow& box) {
    // The value column from top to bottom: index 0 is 7S, index 3 is rank 5 and index 7 is rank 1.
    std::vector<std::string> values;
    for (const auto& row : box.eBoxTexts) values.push_back(row.value->text());
    return values;
  }
  static std::vector<int> Red(const Scout::ScoutBoxWindow& box) {
    // Indexes of the rows whose value has the danger colour, which is how the panel marks the rank
    // that was drawn.
    std::vector<int> red;
    for (int i = 0; i < std::ssize(box.eBoxTexts); ++i)
      if (box.eBoxTexts[i].value->color == Color::Named("danger")) red.push_back(i);
    return red;
  }
};

// A row shows the amount minus the drawn count, and a rank whose amount is 0 shows a text of its
// own in place of "0 of 0". The reset is offered when nothing is left in the box, and then it
// takes the place of the ordinary button.
TEST_F(ScoutBoxTest, TheRowsCountWhatIsLeftAndOnlyAnEmptyBoxOffersItsReset) {
  const std::string none = TextDataManager::Change("MSG_GACHA_T_BOX_05");
  List({BoxEntry(14, {1, 2, 5, 10, 20, 30, 0, 0})});
  const auto box = Make<Scout::ScoutDetailBox>("ScoutDetailBox");
  box->node()->SetActive(true);
  EXPECT_EQ(Values(*box), (std::vector<std::string>{"0 of 1 left", "0 of 2 left", "0 of 5 left", "0 of 10 left",
                                                    "0 of 20 left", "0 of 30 left", none, none}));
  // 7S and 7 are separate rows with separate counts but carry the same title, so a row cannot be
  // told by its title.
  EXPECT_EQ(box->eBoxTexts[0].title->text(), "7-star");
  EXPECT_EQ(box->eBoxTexts[1].title->text(), "7-star");
  EXPECT_TRUE(box->eBtnReset->node()->active());
  EXPECT_FALSE(box->eBtnOk->node()->active());
  EXPECT_TRUE(box->eText->node()->active()) << "the window says how an empty box goes on";

  List({BoxEntry(14, {0, 0, 0, 3, 0, 0, 0, 0})});
  // The rows are filled when the window is shown, so after a new list it is switched off and on
  // again. Rank 5 holds 10 and 3 are drawn, which leaves 7.
  box->node()->SetActive(false);
  box->node()->SetActive(true);
  EXPECT_EQ(Values(*box)[3], "7 of 10 left");
  EXPECT_FALSE(box->eBtnReset->node()->active());
  EXPECT_TRUE(box->eBtnOk->node()->active());
  EXPECT_FALSE(box->eText->node()->active());
  box->ClickOkButton();
  EXPECT_FALSE(box->node()->active());
}

// The drawn footballer's own row is red: the special row only for a footballer with a speciality. After an item the
// rows are filled all the same, and none is red.
TEST_F(ScoutBoxTest, TheResultsPanelMarksTheDrawnFootballersRowAndStillCountsAfterAnItem) {
  const int none = Constant("SPECIALTIEY_ID_NONE");
  // Finds a footballer of rarity 7 with or without a speciality. The lookup can come back empty,
  // hence the assertion before the ids are read from it.
  const auto seven = [&](bool special) {
    return PcFootballerDataManager::First([&](const auto& row) {
      return row.rarity_id == 7 && (row.other_pc_footballers_specialty_id != none) == special;
    });
  };
  ASSERT_TRUE(seven(true) && seven(false));
  const int item = ItemDataManager::First([](const auto&) { return true; })->id;
  // One of the two prizes of rank 7 is drawn, so row 1 must read "1 of 2 left" in all three
  // rounds, whatever the round's result is.
  List({BoxEntry(14, {0, 1, 0, 0, 0, 0, 0, 0})});
  const auto box = Make<Scout::ScoutResultBox>("ScoutResultBox");
  // The first element spells out std::pair and so gives the list its type; the braces after it
  // follow. A special footballer marks rows 0 and 1, an ordinary one row 1, and an item none.
  for (const auto& [result, red] : {std::pair{Result(1, 1, seven(true)->id), std::vector{0, 1}},
                                    {Result(1, 1, seven(false)->id), std::vector{1}},
                                    {Result(6, 2, item), std::vector<int>{}}}) {
    SCOPED_TRACE(result);
    // The draw comes before the panel is shown again, because the marking is made as the panel
    // opens. The panel is reused, so red from the round before must also go away.
    Draw({result});
    box->node()->SetActive(false);
    box->node()->SetActive(true);
    EXPECT_EQ(Red(*box), red);
    EXPECT_EQ(Values(*box)[1], "1 of 2 left");
    EXPECT_TRUE(box->eBtnOk->node()->active()) << "a box with prizes left is not offered for a reset";
    EXPECT_FALSE(box->eBtnReset->node()->active());
  }
}

// Follows the reset question through its outcomes: declined, refused by the server, not sent, left
// behind by a closed page, and done. The same panel runs through them in turn, so each part also
// checks that the one before it left no waiting state.
TEST_F(ScoutBoxTest, AResetGoesOnByItsOwnReplyAndNoOrCloseShutsTheWholePanel) {
  // Equal to the amounts of lottery 15, 3 and 10, so nothing is left in the box and its reset is
  // offered.
  const std::array<int, 8> empty = {0, 0, 0, 0, 0, 0, 3, 10};
  List({BoxEntry(15, empty)});
  const auto box = Make<Scout::ScoutResultBox>("ScoutResultBox");
  using Result = BaseDialog::Result;
  // The alias hides the file's Result function within this test, so Result here means a dialog's
  // answer. No and Close must end the same way: the panel is shut and its state is back at IDLE,
  // ready to be opened for the next round.
  for (const Result answer : {Result::No, Result::Close}) {
    box->node()->SetActive(true);
    box->ClickResetButton();
    EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_GACHA_D_CHECK11"));
    AnswerDialog(answer);
    Step(2);
    EXPECT_FALSE(box->node()->active()) << "the panel closes with the question";
    EXPECT_EQ(box->state(), Scout::ScoutBoxWindow::State::IDLE);
  }
  // Counted after the declined questions, so the check below sees exactly the one request that the
  // answer Yes makes.
  const size_t sent = replies.sent.size();

  // Refused: its error is shown, the box is shown again as it was and may be asked again; no later success counts.
  box->node()->SetActive(true);
  box->ClickResetButton();
  // The refusal is queued before the question is answered, since the answer leads to the request.
  // The steps then send it, the transport is waited for, and two more steps let the panel take in
  // the result.
  replies.AddStatus(StatusCode::GACHA_UPPER_LIMIT_LEVEL);
  AnswerDialog(Result::Yes);
  Step(2);
  WaitForTransport();
  Step(2);
  ASSERT_EQ(replies.sent.size(), sent + 1);
  EXPECT_EQ(replies.sent.back().path, "reset_box_gacha");
  EXPECT_EQ(replies.sent.back().body["gacha_schedule_id"].AsInt(), 15);
  EXPECT_EQ(box->state(), Scout::ScoutBoxWindow::State::IDLE);
  EXPECT_TRUE(box->node()->active());
  EXPECT_TRUE(box->eBodyObject->active());
  EXPECT_TRUE(box->eBtnReset->node()->active());
  EXPECT_FALSE(box->IsNewFlag());
  AnswerDialog();
  // A list request that succeeds. The panel must not take the messenger's success for that of its
  // own refused reset and report a new box.
  List({BoxEntry(15, empty)});
  Step(2);
  EXPECT_FALSE(box->IsNewFlag()) << "another request's success is not the reset's";

  // Not sent while another request is under way: nothing is waited for.
  box->ClickResetButton();
  // The list request is started while the question is still open, so the messenger is busy when
  // Yes is given. The reset cannot go out then, and the panel must go back to IDLE at once;
  // waiting for a reply to a request that was not sent would have no end.
  replies.Add(
      fmt::format(R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": null}})", BoxEntry(15, empty)));
  ASSERT_TRUE(Messenger().GetPlayGachas());
  AnswerDialog(Result::Yes);
  Step(2);
  EXPECT_EQ(box->state(), Scout::ScoutBoxWindow::State::IDLE);
  EXPECT_TRUE(box->eBodyObject->active());
  WaitForTransport();
  Step(2);

  // Closed by its page while the reset is under way: opened again, it waits for nothing and tells of no reset.
  box->ClickResetButton();
  // The reply to a reset carries the lottery's new counts. Here they are the old ones, as this
  // part looks only at what the panel does with a reply that comes in while it is closed.
  replies.Add(fmt::format(R"({{"user_gachas": [{}]}})", BoxEntry(15, empty)));
  AnswerDialog(Result::Yes);
  Step(2);
  // Closes the panel after the request has gone out and before its reply is taken in. The reply
  // then lands while nobody watches, and opening the panel again must show no dialog and set no
  // flag.
  box->SetActive(false);
  WaitForTransport();
  Step(2);
  box->node()->SetActive(true);
  Step(2);
  EXPECT_EQ(box->state(), Scout::ScoutBoxWindow::State::IDLE);
  EXPECT_TRUE(box->node()->active());
  EXPECT_EQ(DialogText(), "");
  EXPECT_FALSE(box->IsNewFlag());

  // Done: the panel closes, says so, and shows the full box from then on.
  int resets = 0;
  // The counter is captured by reference and must end at 1, which shows that the earlier refusals
  // and the abandoned reset do not call back later.
  box->SetResetCallback([&] { ++resets; });
  box->ClickResetButton();
  // An array of zeros: nothing is drawn after the reset, so the last row goes from 0 of 10 to "10
  // of 10 left" once the panel is opened again.
  replies.Add(fmt::format(R"({{"user_gachas": [{}]}})", BoxEntry(15, {})));
  AnswerDialog(Result::Yes);
  Step(2);
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(box->node()->active());
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_GACHA_D_CHECK12"));
  AnswerDialog();
  box->node()->SetActive(true);
  EXPECT_EQ(Values(*box)[7], "10 of 10 left");
  EXPECT_TRUE(box->eBtnOk->node()->active());
  EXPECT_EQ(box->eText->text(), TextDataManager::Change("MSG_GACHA_D_CHECK12"));
}

// Loads the sample tables and nothing more; the scene comes from its real template in the test,
// not from bare nodes.
class ScoutPictures : public GameTest {
 protected:
  ScoutPictures() { harness::LoadSampleTables(); }
};

// The scout's backdrop stays switched off while the screen is parked, until its init has set its pages: the screen
// names it before its init, so that the switch to it makes it, at the size that the screen draws it at, while the
// screen left fades out, and not in the first frames that show it.
TEST_F(ScoutPictures, BeforeItsInitTheScoutNamesItsBackdropAtTheSizeThatItDrawsIt) {
  // The whole scene as the game instantiates it, so that the backdrop has its true size and
  // picture.
  const Ref<Node> root = platform::Instantiate("Scenes/Scout");
  const Ref<ScoutScene> scout = root->Get<ScoutScene>();
  ASSERT_TRUE(scout);
  const Ref<Node> backdrop = root->FindDeep("Background");
  ASSERT_TRUE(backdrop);
  // Switched off by hand to stand for the parked screen. PicturesItWillShow must look past the
  // inactive node, and so must the search for the image below.
  backdrop->SetActive(false);
  const std::vector<std::shared_ptr<platform::Texture>> named = scout->PicturesItWillShow();
  const Ref<platform::Image> image = backdrop->GetInChildren<platform::Image>(platform::Include::Inactive);
  ASSERT_TRUE(image && image->sprite && image->sprite->texture);
  const std::shared_ptr<platform::Texture> picture = image->sprite->texture;
  ASSERT_TRUE(std::ranges::count(named, picture)) << "the backdrop is named";
  // Does by hand what a caller would do with a named picture: start making it, then wait until the
  // sizes being made are done. Without the wait the result below would depend on timing.
  picture->MakeReadyAside();
  platform::Texture::AwaitSizesInMaking();
  // The larger of the two ratios, so the picture covers its area on both axes. An area of 1600 by
  // 900 and a picture of 800 by 600 give 2 and 1.5, so 2 is used.
  const Vec2 on_screen = platform::ScreenRect(*image->node()).size();
  const float scale = std::max(on_screen.x / picture->width(), on_screen.y / picture->height());
  // Asks for the picture at that scale. Getting the original back would mean that no copy of that
  // size had been made, so the address is compared as well as the readiness.
  const platform::Texture& drawn = picture->AtScaleInTime(scale);
  EXPECT_TRUE(&drawn != picture.get() && drawn.ReadyToBind()) << "made at the size that the screen draws it at";
  root->Destroy();
}

}  // namespace

namespace {

// The scene itself, stepped through its states against prepared replies.
class ScoutSceneFlowTest : public ScoutSceneTest {
 protected:
  // The parts of a reply that these tests leave null. Unlike the longer tail used elsewhere, it
  // has no user_gachas, because the replies here write that key themselves.
  static constexpr const char* kRest = R"("user_tickets": null, "user_teams": null, "user_footballers": null)";

  // Shows the scene, whose first request is the lottery list, and steps until it rests.
  void Open(const std::vector<std::string>& answers) {
    // All the replies are queued first, because waking the scene starts a chain of requests by
    // itself. Their order must be the order in which the scene asks.
    for (const auto& answer : answers) replies.Add(answer);
    scene_->node()->SetActive(true);
    Settle();
  }

  void Settle() {
    // One reply can lead to the next request, so a single wait is not enough. Eight rounds of a
    // wait and three steps carry a chain of several requests to its end, and rounds with nothing
    // under way do no harm.
    for (int i = 0; i < 8; ++i) {
      WaitForTransport();
      Step(3);
    }
  }

  std::vector<std::string> Paths() const {
    // The requests in the order in which they were sent. The tests compare its size too, so an
    // extra request is noticed as well as a wrong one.
    std::vector<std::string> paths;
    for (const auto& sent : replies.sent) paths.push_back(sent.path);
    return paths;
  }
};

TEST_F(ScoutSceneFlowTest, APendingDrawWhoseLotteryIsNotListedIsAcceptedSoThatLaterDrawsAreNotTakenForItsRetry) {
  // The waiting draw belongs to lottery 99, while the list holds 10 alone, so there is no page on
  // which it could be shown or retried. Its key "K" would otherwise stay with the messenger and go
  // along with the next draw.
  const std::string list = fmt::format(
      R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": {{"transaction_key": "K",
           "gacha_schedule_id": 99, "gacha_results": [{}], "retry_end_time": "2030-05-15 12:30:00", "retry_num": 0}}}})",
      Entry(10), Result(1, 1, 5));
  // The list is asked for as the scene wakes and again as the list page opens.
  Open({list, list,
        fmt::format(R"({{"gacha_results": [{}], "user_gachas": [{}], {}}})", Result(1, 1, 5), Entry(10), kRest)});
  // Two list requests and then the acceptance, which must name both the key and lottery 99. The
  // paths are printed on failure, since a bare count would not tell which request was too many.
  ASSERT_EQ(Paths().size(), 3u) << fmt::format("{}", fmt::join(Paths(), " "));
  EXPECT_NE(Paths()[2].find("cancel_retry_gacha"), std::string::npos) << Paths()[2];
  EXPECT_EQ(replies.sent[2].body["transaction_key"].AsString(), "K");
  EXPECT_EQ(replies.sent[2].body["gacha_schedule_id"].AsInt(), 99);
  EXPECT_EQ(scene_->GetNowState(), ScoutScene::State::TOP) << "the list stays";
  EXPECT_FALSE(Messenger().HaveRetryGachaStatus());
  EXPECT_TRUE(Messenger().mTransactionKey().empty()) << "a later draw is a draw of its own";
  EXPECT_EQ(Listed(), std::vector{10});
}

TEST_F(ScoutSceneFlowTest, ARefusedAcceptanceDropsWhatWasQueuedAndLoadsTheListAgain) {
  // This waiting draw belongs to 16, which is listed, so the scene opens its results and leaves
  // the choice to the player in place of accepting by itself.
  const std::string list = fmt::format(
      R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": {{"transaction_key": "K",
           "gacha_schedule_id": 16, "gacha_results": [{}], "retry_end_time": "2030-05-15 12:30:00", "retry_num": 0}}}})",
      Entry(16), Result(1, 1, 5));
  Open({list, list});
  ASSERT_EQ(scene_->GetNowState(), ScoutScene::State::RESULT) << "the waiting draw is shown again";

  // A refusal whose dialog leaves the player where he is.
  replies.AddStatus(StatusCode::GACHA_UPPER_LIMIT_TIME_RETRY);
  // Accepts the draw. The refusal queued above is its reply, and the scene must hold still while
  // the error dialog is open: the count stays at three requests.
  scene_->ClickOkButton(false);
  Settle();
  ASSERT_EQ(Paths().size(), 3u) << fmt::format("{}", fmt::join(Paths(), " "));
  EXPECT_NE(Paths()[2].find("cancel_retry_gacha"), std::string::npos) << Paths()[2];
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistErrorDialog()) << "the refusal is shown";
  EXPECT_EQ(Paths().size(), 3u) << "nothing more is sent while it is";

  // The list's reply is queued once the count of three is confirmed, and the dialog's answer is
  // what sets the request off. Its retry_gacha_status is null, which leaves the messenger without
  // a key.
  replies.Add(fmt::format(R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": null}})", Entry(16)));
  AnswerDialog();
  Settle();
  ASSERT_EQ(Paths().size(), 4u) << fmt::format("{}", fmt::join(Paths(), " "));
  EXPECT_NE(Paths()[3].find("get_play_gachas"), std::string::npos);
  EXPECT_EQ(scene_->GetNowState(), ScoutScene::State::TOP);
  EXPECT_TRUE(Messenger().mTransactionKey().empty()) << "a new draw is not sent as a retry";
}

TEST_F(ScoutSceneFlowTest, AJumpToALotteryOpensItsPageOnlyWhenItIsListed) {
  // Lottery 10 is in the list and 77 is not, so the second jump must fall back to the list page
  // and still be used up.
  for (const auto& [jump, state] : {std::pair{10, ScoutScene::State::DETAIL}, {77, ScoutScene::State::TOP}}) {
    SCOPED_TRACE(jump);
    // Switching the scene off first makes the SetActive in Open a new waking in the second round
    // too. The jump is set before that, because the scene reads it as it opens.
    scene_->node()->SetActive(false);
    GameStateManager::mGachaJumpScheduleId = jump;
    const std::string list =
        fmt::format(R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": null}})", Entry(10));
    Open({list, list});
    EXPECT_EQ(scene_->GetNowState(), state);
    EXPECT_EQ(GameStateManager::mGachaJumpScheduleId, 0) << "a jump is taken once";
    if (state == ScoutScene::State::DETAIL) EXPECT_EQ(scene_->mGachaId, 0);
  }
}

// The reveal's director is given the draw as soon as its reply comes: the scenes that it chooses for the draw load, and
// its parts are set up, while the screen fades out, and the reveal does not wait for them behind the black.
TEST_F(ScoutSceneFlowTest, TheRevealsScenesLoadWhileTheScreenFadesOut) {
  // Enough coins for the draw, so that the way to the reveal is not stopped by the price.
  user_->free_money = 1000;
  const std::string list =
      fmt::format(R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": null}})", Entry(10));
  Open({list, list});
  ASSERT_EQ(scene_->GetNowState(), ScoutScene::State::TOP);
  // Each step on the way to the draw asks the server for something of its own, so its reply is
  // queued just before the call that needs it. Settle then brings the scene to rest before the
  // next one.
  replies.Add(R"({"friend_chat_rooms": []})");
  scene_->ClickScoutButton(0, false);
  Settle();
  replies.Add(R"({"versions": []})");
  scene_->GachaStart(false);
  Settle();
  // As on a phone, the reveal's scene, which begins to load as the draw is sent, is there before its reply.
  const Ref<SceneChanger> changer = SceneChanger::Instance();
  // Loaded ahead by the test, then waited for over at most 100 frames. That way a slow load of the
  // director cannot be mistaken for the reveal's scenes being asked for too late.
  changer->SceneLoad(SceneChanger::SceneName::SCOUT_DIRECTOR_CONTROLLER);
  for (int frame = 0; frame < 100 && !changer->IsLoaded(SceneChanger::SceneName::SCOUT_DIRECTOR_CONTROLLER); ++frame)
    Step();
  AnswerDialog(BaseDialog::Result::Yes);
  const int footballer = PcFootballerDataManager::First([](const auto&) { return true; })->id;
  // No step runs between the answer and this line, so the draw's reply is in the queue before the
  // loop below first waits for the transport.
  replies.Add(fmt::format(R"({{"gacha_results": [{}], "transaction_key": null, "retry_end_time": null, "retry_num": 0,
                               "user_gachas": null, {}}})",
                          Result(1, 1, footballer), kRest));
  // True as soon as one of the five scenes is loading or loaded. Which one is chosen depends on
  // the draw, so the test does not insist on a particular one.
  const auto asked = [&changer] {
    for (const SceneChanger::SceneName scene :
         {SceneChanger::SceneName::SCOUT_DIRECTOR_B_01_01, SceneChanger::SceneName::SCOUT_DIRECTOR_B_01_02,
          SceneChanger::SceneName::SCOUT_DIRECTOR_B_01_03, SceneChanger::SceneName::SCOUT_DIRECTOR_B_01_04,
          SceneChanger::SceneName::SCOUT_DIRECTOR_B_02_01}) {
      if (changer->IsLoading(scene) || changer->IsLoaded(scene)) return true;
    }
    return false;
  };
  // The reply comes: the screen begins to fade out, which here takes no time, and the reveal is next.
  for (int frame = 0; frame < 200 && scene_->GetNowState() != ScoutScene::State::ACQUISITION; ++frame) {
    // One step per round, so the loop stops on the very frame in which the state changes. With
    // larger steps the scenes could have been asked for some frames later and the check below
    // would still pass.
    WaitForTransport();
    Step();
  }
  ASSERT_EQ(scene_->GetNowState(), ScoutScene::State::ACQUISITION) << DialogText();
  EXPECT_TRUE(asked()) << "the reveal's own scene is asked for as the fade-out begins";
  EXPECT_TRUE(changer->IsActive(SceneChanger::SceneName::SCOUT_DIRECTOR_CONTROLLER))
      << "the reveal begins, and sets up its parts, as the fade-out begins";
}

TEST_F(ScoutSceneFlowTest, ATutorialWithoutItsLotterySaysSoAndGoesNoFurther) {
  // The tutorial's course, with a list that lacks its lottery. The scene must stop at the message:
  // one list request, no selection and no draw.
  user_->v260_tutorial_status = 0;
  const std::string list =
      fmt::format(R"({{"user_gachas": [{}], "user_tickets": null, "retry_gacha_status": null}})", Entry(10));
  Open({list});
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_GACHA_D_CHECK05"));
  EXPECT_EQ(Paths(), std::vector<std::string>{"get_play_gachas"}) << "no draw is sent";
  EXPECT_EQ(scene_->mGachaId, -1);
}

}  // namespace

namespace {

// The results page lists every drawn item on its own card, in the order of the results, and names the last drawn
// footballer with his skills; a draw that ends on an item leaves the footballer's status empty.
TEST_F(ScoutSceneTest, TheResultsPageListsTheDrawnItemsAndNamesTheDrawnFootballer) {
  // Destinations and kinds are mixed on purpose: two items and then a footballer. The item list
  // has to pick out the items and keep their order, while the status looks at the last result.
  List({Entry(10)});
  const std::string rest = R"("user_gachas": null, "user_tickets": null, "user_teams": null, "user_footballers": null)";
  // A footballer with a first skill, or the check that his skill text is not empty could not hold.
  const int footballer = PcFootballerDataManager::First([](const auto& row) { return row.skill_id1 > 0; })->id;
  replies.Add(fmt::format(R"({{"gacha_results": [{}, {}, {}], "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          Result(6, 2, 61), Result(6, 2, 13), Result(1, 1, footballer), rest));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 1));
  WaitForTransport();
  Step(2);

  const auto root = platform::Node::Create("Page");
  const auto items = platform::Node::Create("Items", root)->Add<Scout::ScoutResultItem>();
  items->eScoutScene = scene_;
  items->eLayout = platform::Node::Create("Grid", root);
  // The card is a template under the page: its copies go into the grid, and it is switched off so
  // that it does not show itself. Its name text is a child of the card, which is why each copy has
  // a node called Name to read from.
  items->eItemPanelObject = platform::Node::Create("Card", root);
  const auto name = platform::Node::Create("Name", items->eItemPanelObject)->Add<platform::Text>();
  items->eItemPanelObject->Add<Scout::AdditionItem>()->eTextName = name;
  items->eItemPanelObject->SetActive(false);
  items->Refresh();
  std::vector<std::string> shown;
  for (const auto& card : items->eLayout->Children())
    shown.push_back(card->Find("Name")->Get<platform::Text>()->text());
  EXPECT_EQ(shown,
            (std::vector<std::string>{ItemDataManager::Get(61)->name + " ×1", ItemDataManager::Get(13)->name + " ×1"}));

  // The status panel gets a single skill text. It is used for both draws without being rebuilt, so
  // the second Refresh must empty the name that the first one wrote.
  const auto status = platform::Node::Create("Status", root)->Add<Scout::ScoutResultStatus>();
  status->eScoutScene = scene_;
  status->eTextName = platform::Node::Create("Name", status->node())->Add<platform::Text>();
  status->eTextSkill = {platform::Node::Create("Skill1", status->node())->Add<platform::Text>()};
  status->Refresh();
  EXPECT_NE(status->eTextName->text().find(PcFootballerDataManager::Get(footballer)->name), std::string::npos)
      << "the last result of the draw is shown";
  EXPECT_FALSE(status->eTextSkill[0]->text().empty());
  // The same footballer and an item, now with the item last. The panel goes by the last result and
  // must not search back for the footballer before it.
  replies.Add(fmt::format(R"({{"gacha_results": [{}, {}], "transaction_key": null, "retry_end_time": null,
                               "retry_num": 0, {}}})",
                          Result(1, 1, footballer), Result(6, 2, 61), rest));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 1));
  WaitForTransport();
  Step(2);
  status->Refresh();
  EXPECT_EQ(status->eTextName->text(), "") << "an item has no status";
}

}  // namespace

namespace {

// The detail page on a small layout of its own, over the scene's lottery list.
class ScoutDetailTest : public ScoutSceneTest {
 protected:
  ScoutDetailTest() {
    // Paths beginning with ./ are resolved within the page, so the names in the attributes and
    // those of the nodes below must match. Two eCost rows are given, one for each way of paying
    // that a lottery can offer at once.
    page_ = platform::BuildTemplate(
                R"(<canvas><fill name="Detail">
          <Scout.ScoutDetail eCostInfo="./Price" eCostBaseL="./BaseL" eCostBaseS="./BaseS" eToggleTicket="./Switch"
              eTextCostTicket="./SwitchLabel" eTextCostOr="./Or" eObjectNumScout="./Count" eTextNumScout="./Count/Text"
              eObjectDayFree="./Free" eTextDayFree="./Free/Text" eButtonLeft="./Left" eButtonRight="./Right"
              eRarityWindow="./Rarity" eImageRarity="./Rarity/Stars" eTextPickup="./Name">
            <eCost image="./Cost0/Icon" text="./Cost0/Text"/>
            <eCost image="./Cost1/Icon" text="./Cost1/Text"/>
          </Scout.ScoutDetail>
          <node name="Price"/><node name="BaseL"/><node name="BaseS"/><toggle name="Switch"/><text name="SwitchLabel"/>
          <row name="Cost0"><raw-image name="Icon"/><text name="Text"/></row><text name="Or"/>
          <row name="Cost1"><raw-image name="Icon"/><text name="Text"/></row>
          <node name="Count"><text name="Text"/></node><node name="Free"><text name="Text"/></node>
          <button name="Left"/><button name="Right"/><node name="Rarity"><raw-image name="Stars"/></node>
          <text name="Name"/></fill></canvas>)",
                "detail.xml")
                ->Clone();
    // The search includes inactive nodes. The scene is set before SetGachaId is first called,
    // since the page reads the lottery list through it.
    detail_ = page_->GetInChildren<Scout::ScoutDetail>(platform::Include::Inactive);
    detail_->eScoutScene = scene_;
  }

  std::string TextOf(const std::string& path) const {
    // Returns "-" for a node that is switched off, so one expected string can say both that a row
    // is hidden and what it shows. Trailing spaces are cut before the comparison.
    const Ref<platform::Node> node = page_->FindDeep("Detail")->Find(path);
    if (!node->active()) return "-";
    std::string text = node->Get<platform::Text>()->text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  bool Shown(const std::string& path) const { return page_->FindDeep("Detail")->Find(path)->active(); }

  // Slides until the page rests again, and counts the frames.
  int SlideToRest() {
    // Steps at least once, then until the page is no longer busy. The limit of 60 keeps a slide
    // that does not end from hanging the test, and the count lets a test check the length of the
    // slide.
    int frames = 0;
    do {
      Step(1);
      ++frames;
    } while (detail_->isBusy() && frames < 60);
    return frames;
  }

  Ref<platform::Node> page_;
  Ref<Scout::ScoutDetail> detail_;
};

TEST_F(ScoutDetailTest, ThePriceShowsEveryWayOfPayingOnItsBaseAndAFreeDrawAtNothing) {
  // Both constants are read before the table is written, because they go into its cost_type
  // column: {0} is paid in game points and {1} by tickets alone.
  const int ticket = Constant("COST_TYPE_TICKET"), points = Constant("COST_TYPE_GAME_POINT");
  SetTable<GachaSchedulesDataManager>(fmt::format(
      "id,name,seq,ticket_item_category,cost_type\n21,Both,1,200,{0}\n22,Points,2,0,{0}\n23,Tickets,3,200,{1}\n"
      "24,Both free,4,200,{0}\n25,Tickets free,5,200,{1}\n26,Points used,6,0,{0}",
      points, ticket));
  SetTable<GachaStepsDataManager>(
      "id,gacha_schedule_id,step,cost_value,ticket_value,continue_num\n1,21,1,3000,10,1\n2,22,1,500,0,1\n3,23,1,0,2,1\n"
      "4,24,1,3000,10,1\n5,25,1,0,2,1\n6,26,1,500,0,1");
  const std::string open_window =
      R"("day_free1": {"is_free": 1, "start_at": "2000-01-01 00:00:00", "end_at": "2099-12-31 23:59:59"})";
  // An entry with a free window that is open for the whole test. The 17 replaced characters are
  // exactly "day_free1": null. For a draw already taken, the first "1," in the window is the value
  // of is_free, and its digit becomes 0.
  const auto free = [&](int schedule, bool taken = false) {
    std::string entry = Entry(schedule), window = open_window;
    if (taken) window.replace(window.find("1,"), 1, "0");
    return entry.replace(entry.find(R"("day_free1": null)"), 17, window);
  };
  List({Entry(21), Entry(22), Entry(23), free(24), free(25), free(26, true)}, R"([{"item_id": 81, "cnt": 12}])");
  SaveDataManager::Data()->m_ScoutUseTicket = false;
  // The texts of both price rows, the base under them and whether the free line shows. With 12
  // tickets, lottery 21 needs 10 and fills both rows on the large base; the others need a single
  // row and the small base. A free draw replaces both prices by 0.
  const struct {
    int schedule;
    std::string cost0, cost1, base;
    bool free_line;
  } cases[] = {
      {21, "10 (you have 12)", "3,000", "L", false}, {22, "500", "-", "S", false},
      {23, "2 (you have 12)", "-", "S", false},      {24, "0 (free today)", "-", "S", true},
      {25, "0 (free today)", "-", "S", true},
  };
  for (const auto& [schedule, cost0, cost1, base, free_line] : cases) {
    SCOPED_TRACE(schedule);
    // The list is sorted, so the schedule id is turned into its index first. The page is the same
    // for all the cases and has to switch rows off again, not just on.
    detail_->SetGachaId(IndexOf(schedule));
    EXPECT_EQ(TextOf("Cost0/Text"), cost0);
    EXPECT_EQ(TextOf("Cost1/Text"), cost1);
    EXPECT_EQ(Shown("Or"), cost1 != "-") << "the or shows only when every row is used";
    EXPECT_EQ(Shown("BaseL"), base == "L");
    EXPECT_EQ(Shown("BaseS"), base == "S");
    EXPECT_EQ(Shown("Switch"), base == "L") << "the choice belongs to the large base";
    EXPECT_EQ(Shown("Free"), free_line);
  }
  // Setting up the page also sets the switch, and that must not run the code for a player's tap,
  // which could ask a question or store a choice.
  EXPECT_FALSE(OpenDialog()) << "the page's own setting of the switch asks nothing";
  EXPECT_FALSE(SaveDataManager::Data()->m_ScoutUseTicket);

  // Turned while the scene is not on the page: the switch goes back and nothing is kept.
  detail_->SetGachaId(IndexOf(21));
  // Turns the switch without its callback and then calls the click by hand, as a tap would. The
  // scene was not brought to the detail page here, so the tap must be undone and the saved choice
  // must stay false.
  detail_->eToggleTicket->SetOnSilently(true);
  detail_->ClickUseTicket();
  EXPECT_FALSE(detail_->eToggleTicket->is_on());
  EXPECT_FALSE(SaveDataManager::Data()->m_ScoutUseTicket);
  EXPECT_FALSE(OpenDialog());

  // Today's free draw is taken: the draw is paid, and the scene checks that window again before it.
  detail_->SetGachaId(IndexOf(26));
  // The window of lottery 26 is open but its draw is used up, so the price of 500 is back and the
  // free draw is not selected. The index still names window 1, the one that the present time falls
  // into.
  EXPECT_EQ(TextOf("Cost0/Text"), "500");
  EXPECT_FALSE(scene_->m_IsSelectGachaDayFree);
  EXPECT_EQ(scene_->m_SelectGachaDayFreeIndex, 1);
}

// Goes through a lottery with five pick-ups, one with two and one with a single one on the same
// page, so what is carried over between lotteries is checked as well as the sliding.
TEST_F(ScoutDetailTest, PickupsSlideAFewFramesAWayAndWrapAroundAndAGrownFootballerShowsHisOwnRow) {
  const auto footballers = PcFootballerDataManager::Where([](const auto& row) { return row.rarity_id >= 1; });
  ASSERT_GE(footballers.size(), 5u);
  const auto max = MaxFootballerDataManager::First([](const auto&) { return true; });
  ASSERT_TRUE(max);
  std::string five, two;
  for (int i = 0; i < 5; ++i)
    five += fmt::format(R"({}{{""target_type"":1,""target_value"":{}}})", i ? "," : "", footballers[i]->id);
  // The units are JSON inside a quoted CSV field, so each quote is doubled and fmt needs its
  // braces doubled too. The first of the two is a fully grown footballer, named by the id of his
  // own row.
  two = fmt::format(R"({{""target_type"":{},""target_value"":{}}},{{""target_type"":1,""target_value"":{}}})",
                    ScoutScene::TargetTypeMaxFootballer(), max->id, footballers[0]->id);
  // Lottery 23 takes the first unit of the five: the text up to and including the first closing
  // brace.
  SetTable<GachaSchedulesDataManager>(
      fmt::format("id,name,seq,cost_type,pickup_units\n21,Five,1,2,\"[{}]\"\n22,Two,2,2,\"[{}]\"\n23,One,3,2,\"[{}]\"",
                  five, two, five.substr(0, five.find('}') + 1)));
  SetTable<GachaStepsDataManager>(
      "id,gacha_schedule_id,step,cost_value,continue_num\n1,21,1,100,1\n2,22,1,100,1\n3,23,1,100,1");
  List({Entry(21), Entry(22), Entry(23)});

  detail_->SetGachaId(IndexOf(21));
  EXPECT_TRUE(Shown("Left") && Shown("Right"));
  // The click starts the slide at once, in the state OUT, and the new pick-up is set between the
  // two halves. That makes 4 + 1 + 4 = 9 frames, after which the offset must be exactly 0.
  detail_->ClickNextButton();
  EXPECT_EQ(detail_->state(), Scout::ScoutDetail::State::OUT);
  EXPECT_EQ(SlideToRest(), 9) << "four frames out, one to change and four back";
  EXPECT_EQ(detail_->PickupIndex(), 1);
  EXPECT_EQ(detail_->Slide(), 0);
  // From index 1 one step back leads to 0 and the next to 4, the last of five, so the index must
  // not become -1.
  detail_->ClickPrevButton();
  SlideToRest();
  detail_->ClickPrevButton();
  SlideToRest();
  EXPECT_EQ(detail_->PickupIndex(), 4) << "the first goes back to the last";
  EXPECT_EQ(TextOf("Name"), PcFootballerDataManager::Get(footballers[4]->id)->name);

  // The page stood at index 4, which the new lottery with two pick-ups does not have. The index
  // starts again at 0 and is not carried over.
  detail_->SetGachaId(IndexOf(22));
  EXPECT_EQ(detail_->PickupIndex(), 0) << "a lottery with fewer pick-ups starts at its first";
  const auto grown = PcFootballerDataManager::Get(max->pc_footballer_id);
  EXPECT_EQ(TextOf("Name"), grown->name) << "a grown footballer is his row's footballer";
  EXPECT_TRUE(Shown("Rarity"));
  EXPECT_TRUE(detail_->eImageRarity->texture);

  // Without arrows the button cannot be tapped, but the call is made all the same: with one
  // pick-up the next index wraps to the same 0, and the slide must still end and load the stars
  // again.
  detail_->SetGachaId(IndexOf(23));
  EXPECT_FALSE(Shown("Left") || Shown("Right")) << "one pick-up has no arrows";
  detail_->ClickNextButton();
  SlideToRest();
  EXPECT_EQ(detail_->PickupIndex(), 0) << "and a slide ends on the same one";
  EXPECT_TRUE(detail_->eImageRarity->texture) << "the stars are loaded again after the page was set anew";
}

// A grown footballer whose row is missing must not leave the last pick-up's model standing in his place.
TEST_F(ScoutDetailTest, AGrownFootballerWithoutHisRowDoesNotKeepTheLastFigure) {
  const auto footballer = PcFootballerDataManager::First([](const auto& row) { return row.rarity_id >= 1; });
  ASSERT_TRUE(footballer);
  // The second unit names row 987654 of the grown footballers, which the tables do not have, so
  // there is no footballer to look up for it.
  const std::string units =
      fmt::format(R"({{""target_type"":1,""target_value"":{}}},{{""target_type"":{},""target_value"":987654}})",
                  footballer->id, ScoutScene::TargetTypeMaxFootballer());
  SetTable<GachaSchedulesDataManager>(fmt::format("id,name,seq,cost_type,pickup_units\n21,Two,1,2,\"[{}]\"", units));
  SetTable<GachaStepsDataManager>("id,gacha_schedule_id,step,cost_value,continue_num\n1,21,1,100,1");
  List({Entry(21)});
  // Given to the page before the lottery is set, so that the first pick-up already puts its model
  // there. The avatar's node is named after the footballer, which lets the test see whose model is
  // standing.
  const auto figure = platform::Node::Create("Figure")->Add<Scout::Footballer>();
  detail_->eFootballer = figure;

  detail_->SetGachaId(IndexOf(21));
  ASSERT_TRUE(figure->GetAvatar());
  EXPECT_EQ(figure->GetAvatar()->node()->name, footballer->name);
  detail_->ClickNextButton();
  SlideToRest();
  EXPECT_EQ(detail_->PickupIndex(), 1);
  // There must be a model here too, but not the one of the footballer before. The name alone would
  // not prove that the figure changed, so the model's own node is compared.
  ASSERT_TRUE(figure->GetAvatar());
  EXPECT_NE(figure->GetAvatar()->node()->name, footballer->name);
  EXPECT_FALSE(Shown("Rarity"));
}

// The history's rows stand where the grid's values put them, and the arrows show the pages there are.
class ScoutHistoryTest : public ScoutSceneTest {
 protected:
  ScoutHistoryTest() {
    // The numbers of the grid are what the test's positions follow from: a view 400 high, cells of
    // 120, gaps of 10 and a padding of 5 above and below. Kind 1 of a record picks the second
    // panel of the list, the card.
    page_ = platform::BuildTemplate(
                R"(<canvas><fill name="Page" active="false">
          <Scout.ScoutHistories eObjectPanel="#List" eObjectList="#List/Viewport/Content" eObjectListPositionX="0"
              eLayout="#List/Viewport/Content" eHistoryPanel="#None #Card #Card #Card" eTextEmpty="#Empty"
              ePage="#Pages" eTextNumberCount="#Count"/>
          <node size="600 400"><scroll-grid id="List" anchor="fill" columns="1" cell-height="120" gap="10" padding="5 0"/></node>
          <empty id="Empty"/><text id="Count"/>
          <page-indicator id="Pages"/>
          <node active="false"><node id="None"/><node id="Card"/></node></fill></canvas>)",
                "history.xml")
                ->Clone();
    history_ = page_->GetInChildren<Scout::ScoutHistories>(platform::Include::Inactive);
    history_->eScoutScene = scene_;
  }

  void Answer(int now, int max, int records) {
    // Builds one page of the history with equal records. For 0 records the list is null and not an
    // empty array, and the messenger must then report none.
    std::string list;
    for (int i = 0; i < records; ++i)
      list += fmt::format(R"({}{{"gacha_schedule_id": 1, "step": 1, "target_type": 1, "target_value": 300, "cnt": 30,
          "cost_type": 2, "cost_value": 0, "myticket1_item_id": 0, "myticket1_value": 0, "myticket2_item_id": 0,
          "myticket2_value": 0, "ticket1_item_id": 0, "ticket1_value": 0, "ticket2_item_id": 0, "ticket2_value": 0,
          "created": "2030-05-15 12:00:00"}})",
                          i ? "," : "");
    replies.Add(fmt::format(R"({{"now_page": {}, "max_page": {}, "count_per_page": 20, "gacha_histories": {}}})", now,
                            max, records ? "[" + list + "]" : "null"));
    ASSERT_TRUE(Messenger().GachaFootballerHistories(now));
    WaitForTransport();
    Step(2);
    ASSERT_EQ(Messenger().mGachaHistories().size(), size_t(records));
    // The rows are built when the page is shown, so it is switched off and on after the reply; the
    // step then lets the layout settle.
    history_->node()->SetActive(false);
    history_->node()->SetActive(true);
    Step(1);
  }

  bool Arrow(bool right) const {
    // Also false when the page indicator has no such button, so a test that expects an arrow fails
    // in place of reading a null pointer.
    const auto& pages = history_->ePage;
    const auto& arrow = right ? pages->eButtonArrowR : pages->eButtonArrowL;
    return arrow && arrow->node()->active();
  }

  Ref<platform::Node> page_;
  Ref<Scout::ScoutHistories> history_;
};

TEST_F(ScoutHistoryTest, RowsArePlacedByTheGridsValuesAndTheArrowsFollowThePage) {
  Answer(1, 3, 10);
  const Ref<platform::Node> content = history_->eObjectList;
  // The height counts ten rows, nine gaps and one more: 5 + 1200 + 5 + 100 = 1310. The first row's
  // centre lies at 655 - 60 = 595, so the padding is part of the height but does not push the rows
  // down. The next row is one cell and one gap lower, 595 - 130 = 465.
  EXPECT_FLOAT_EQ(content->size_delta().y, 1310) << "5 + 10 × 120 + 5 + 10 × 10";
  ASSERT_EQ(content->ChildCount(), 10);
  EXPECT_FLOAT_EQ(content->Child(0)->anchored_position().y, 595);
  EXPECT_FLOAT_EQ(content->Child(1)->anchored_position().y, 465);
  // The content is 910 higher than its view, so half of that, 455, brings the upper edges together
  // and the list opens at its first row.
  EXPECT_FLOAT_EQ(content->anchored_position().y, -(1310 - 400) / 2.f) << "its top on the view's top";
  EXPECT_TRUE(history_->eObjectPanel->vertical);
  EXPECT_FALSE(Arrow(false));
  EXPECT_TRUE(Arrow(true));

  // The middle page of three has both arrows. One row makes a content far lower than the 400 of
  // the view, so scrolling is switched off.
  Answer(2, 3, 1);
  EXPECT_TRUE(Arrow(false) && Arrow(true));
  EXPECT_FALSE(history_->eObjectPanel->vertical) << "a short page does not scroll";
  Answer(3, 3, 1);
  EXPECT_TRUE(Arrow(false) && !Arrow(true));

  // Page 0 of 0 is what a history without records sends. The page number must not be taken for one
  // that has neighbours.
  Answer(0, 0, 0);
  EXPECT_FALSE(Arrow(false) || Arrow(true));
  EXPECT_EQ(history_->eTextNumberCount->text(), "0");
  EXPECT_TRUE(history_->eTextEmpty->node()->active());
}

}  // namespace

namespace {

// The results page on plain nodes: its two button sets, notices, overlays and the item list.
class ScoutResultPageTest : public ScoutSceneTest {
 protected:
  using Page = Scout::ScoutResult;

  // Four lotteries for the button sets: a plain one, one with retries, a step-up of three steps
  // and a box. A continue_num of 5 makes the step-up a multi-draw, which is what brings up the
  // list of results. The root node comes from its member initializer, so it can already take
  // children here.
  ScoutResultPageTest() {
    SetTable<GachaSchedulesDataManager>(
        "id,name,ex_gacha_type,retry_num,step_num,time_zone_type\n"
        "10,Plain,0,0,1,0\n16,Retry,5,2,1,0\n17,Step-up,2,0,3,0\n14,Box,1,0,1,0");
    SetTable<GachaStepsDataManager>(
        "id,gacha_schedule_id,step,continue_num,cost_value\n"
        "1,10,1,1,1\n2,16,1,1,1\n3,17,1,5,1\n4,17,2,5,1\n5,14,1,1,1");
    page_ = platform::Node::Create("Result", root_)->Add<Page>();
    page_->eScoutScene = scene_;
    page_->ePlayerGet = platform::Node::Create("PlayerGet", root_);
    page_->eItemGet = platform::Node::Create("ItemGet", root_);
    // The footballer layout and the item layout have separate buttons, and the page shows one set
    // at a time.
    page_->eResultButtonPlayer = Buttons(page_->ePlayerGet);
    page_->eResultButtonItem = Buttons(page_->eItemGet);
    page_->eNoticeRetry = platform::Node::Create("Retry", root_);
    page_->eTextRetry = platform::Node::Create("Text", page_->eNoticeRetry)->Add<platform::Text>();
    page_->eNoticeLimit = platform::Node::Create("Limit", root_);
    page_->eScoutResultEleven = platform::Node::Create("Eleven", root_)->Add<Scout::ScoutResultEleven>();
    // Switched off, so that its later state shows what the page itself decided.
    page_->eScoutResultEleven->node()->SetActive(false);
  }

  // Makes one full set under the given layout. The scout and retry entries hold the picture inside
  // a button and not the button, so whether such a button is shown has to be read from the
  // picture's parent. The badge's text sits on the badge node itself.
  static Page::ResultButton Buttons(const Ref<platform::Node>& parent) {
    const auto button = [&](const char* name) { return platform::Node::Create(name, parent)->Add<platform::Button>(); };
    const auto picture = [&](const char* name) {
      return platform::Node::Create("Picture", button(name)->node())->Add<platform::RawImage>();
    };
    const auto badge = platform::Node::Create("Badge", parent);
    return {.buttonScout = picture("Again"),
            .badgeNumScout = badge,
            .textNumScout = badge->Add<platform::Text>(),
            .buttonOK = button("Ok"),
            .buttonRelease = button("Release"),
            .buttonRetry = picture("Retry"),
            .buttonBox = button("Box"),
            .buttonList = button("All"),
            .buttonQuit = button("Quit")};
  }

  // Draws these results of one lottery, step 1, and fills the page.
  void Draw(int schedule, const std::vector<std::string>& results,
            const std::string& retry = "null, \"retry_end_time\": null, \"retry_num\": 0") {
    // The list is loaded first and the lottery selected by index 0, because the page reads the
    // drawn lottery through the scene. Refresh comes last, once the results are in.
    List({Entry(schedule)});
    scene_->mGachaId = 0;
    std::string list;
    for (const auto& result : results) list += (list.empty() ? "" : ",") + result;
    // The retry text follows directly after "transaction_key":, so it starts with the key's value
    // and brings retry_end_time and retry_num with it.
    replies.Add(fmt::format(R"({{"gacha_results": [{}], "transaction_key": {}, "user_gachas": null,
        "user_tickets": null, "user_teams": null, "user_footballers": null}})",
                            list, retry));
    ASSERT_TRUE(Messenger().PlayGacha(schedule, 1, false, 1));
    WaitForTransport();
    Step(2);
    page_->Refresh();
  }

  // Which of the set's buttons and the notices are shown, in a fixed order.
  std::string Shown() const {
    // Looks at the set that the page has chosen, so buttons of the unused set do not count. The
    // names come out in the order of the calls below, and the expected strings must keep to it.
    const Page::ResultButton* set = page_->InUse();
    if (!set) return "none";
    std::string shown;
    const auto add = [&](const char* name, const Ref<platform::Node>& node) {
      if (node && node->active()) shown += std::string(shown.empty() ? "" : " ") + name;
    };
    // For the two pictures it is the parent node, the button, that is switched on and off.
    add("again", set->buttonScout->node()->parent());
    add("ok", set->buttonOK->node());
    add("release", set->buttonRelease->node());
    add("retry", set->buttonRetry->node()->parent());
    add("box", set->buttonBox->node());
    add("list", set->buttonList->node());
    add("quit", set->buttonQuit->node());
    add("retry-notice", page_->eNoticeRetry);
    add("limit-notice", page_->eNoticeLimit);
    return shown;
  }

  int Footballer() const {
    return PcFootballerDataManager::First([](const auto&) { return true; })->id;
  }
  int Item() const {
    return ItemDataManager::First([](const auto&) { return true; })->id;
  }

  Ref<platform::Node> root_ = platform::Node::Create("Page");
  Ref<Page> page_;
};

TEST_F(ScoutResultPageTest, TheButtonsFollowTheDrawAndTheLastResultChoosesTheLayout) {
  const std::string retry_left = R"("K", "retry_end_time": "2030-05-15 12:30:00", "retry_num": 1)";
  struct Case {
    const char* name;
    int schedule;
    std::vector<std::string> results;
    std::string retry;
    const char* shown;
    bool footballer_layout;
  };
  // The last result decides the layout: an item and then a footballer give the footballer layout.
  // A single footballer can be released right here, while a multi-draw with a footballer offers
  // the list in place of the release. While a retry is open, accepting and retrying replace the
  // next draw and quitting.
  const std::vector<Case> cases = {
      {"a footballer", 10, {Result(1, 1, Footballer())}, {}, "again release quit", true},
      {"an item never offers its release", 10, {Result(6, 2, Item())}, {}, "again quit", false},
      {"a redo with one try left",
       16,
       {Result(1, 1, Footballer())},
       retry_left,
       "ok retry retry-notice limit-notice",
       true},
      {"a box", 14, {Result(1, 1, Footballer())}, {}, "again release box quit", true},
      {"a multi-draw with a footballer lists every result",
       17,
       {Result(6, 2, Item()), Result(1, 1, Footballer())},
       {},
       "again list quit",
       true},
      {"a multi-draw of items has no list", 17, {Result(6, 2, Item()), Result(6, 2, Item())}, {}, "again quit", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // An empty text would leave the reply without a value after transaction_key, so the helper's
    // own default is used by leaving the argument out.
    if (test.retry.empty()) {
      Draw(test.schedule, test.results);
    } else {
      Draw(test.schedule, test.results, test.retry);
    }
    EXPECT_EQ(Shown(), test.shown);
    EXPECT_EQ(page_->ePlayerGet->active(), test.footballer_layout);
    EXPECT_EQ(page_->eItemGet->active(), !test.footballer_layout);
    // The list of results is derived from the expected string: the button for it and the list
    // itself must be switched on together.
    EXPECT_EQ(page_->eScoutResultEleven->node()->active(), std::string(test.shown).find("list") != std::string::npos);
    if (!test.retry.empty()) EXPECT_EQ(page_->eTextRetry->text(), "Free tries left: 1");
  }
}

TEST_F(ScoutResultPageTest, TheBadgeCountsTheDrawsLeftAndSaysWhenTheyAreSteps) {
  bool stepup = false;
  // With no points the count is 0 and the badge must be gone, not show a zero.
  user_->game_point = 0;
  Draw(10, {Result(1, 1, Footballer())});
  // The user is put back after the draw, and the page refreshed once more, so that the count is
  // taken from the 0 points set above and not from another user.
  GameStateManager::mUserData.mValue() = user_;
  page_->Refresh();
  ASSERT_EQ(scene_->GetCount(0, false, true, stepup), 0);
  EXPECT_FALSE(page_->InUse()->badgeNumScout->active()) << "nothing left to pay with";

  SetTable<GachaSchedulesDataManager>(
      fmt::format("id,name,ex_gacha_type,step_num,cost_type\n17,Step-up,2,3,{}", ScoutScene::CostTypeGamePoint()));
  SetTable<GachaStepsDataManager>(
      "id,gacha_schedule_id,step,continue_num,cost_value\n3,17,1,5,100\n4,17,2,5,100\n5,17,3,5,100");
  // 250 points at 100 a step pay for two steps and leave 50. The lottery has steps, so the badge
  // shows its own text and no number.
  Draw(17, {Result(1, 1, Footballer())});
  user_->game_point = 250;
  GameStateManager::mUserData.mValue() = user_;
  page_->Refresh();
  ASSERT_EQ(scene_->GetCount(0, false, true, stepup), 2);
  ASSERT_TRUE(stepup);
  EXPECT_TRUE(page_->InUse()->badgeNumScout->active());
  EXPECT_EQ(page_->InUse()->textNumScout->text(), "Step-up ready");
}

// Lists of results count their rows whole: 11 cards in rows of 5 at 200 with gaps of 10 are 629 high in the list of
// every result, and 620 in the list of drawn items.
TEST_F(ScoutResultPageTest, CardGridsAreAsHighAsTheirRowsOrTheirView) {
  // 11 cards in 5 columns need 3 rows, since 11 / 5 is rounded up: 3 × 200 + 2 × 10 = 620. The
  // third argument chooses the list of every result, which is 9 higher.
  const auto grid = platform::Node::Create("Grid", root_)->Add<platform::GridLayout>();
  grid->columns = 5;
  grid->cell = {150, 200};
  grid->gap = {10, 10};
  EXPECT_EQ(Scout::CardGridHeight(*grid, 11, true), 629);
  EXPECT_EQ(Scout::CardGridHeight(*grid, 11, false), 620);

  // An item list without items has no cards and is as high as its view.
  Draw(10, {Result(1, 1, Footballer())});
  const auto items = platform::Node::Create("Items", root_)->Add<Scout::ScoutResultItem>();
  items->eScoutScene = scene_;
  const auto view = platform::Node::Create("View", root_);
  view->SetSize({400, 300});
  items->eScrollArea = view->Add<platform::ScrollView>();
  items->eLayout = grid->node();
  items->eScrollbar = platform::Node::Create("Bar", root_);
  items->eItemPanelObject = platform::Node::Create("Card", root_);
  // The only result is a footballer, so the list has no rows to measure. Its height falls back to
  // the 300 of the view, and with nothing to scroll the scroll bar goes too.
  items->Refresh();
  EXPECT_TRUE(grid->node()->Children().empty());
  EXPECT_EQ(grid->node()->size().y, 300);
  EXPECT_FALSE(items->eScrollArea->vertical);
  EXPECT_FALSE(items->eScrollbar->active());
}

// While a redo is open, the list of every result names no destination and offers no release; once its time has run
// out, both show. An item's card never offers a release.
TEST_F(ScoutResultPageTest, TheListOfEveryResultOffersReleasesOnlyWhenNoRedoIsOpen) {
  const auto eleven = page_->eScoutResultEleven;
  eleven->eScoutScene = scene_;
  eleven->eText = platform::Node::Create("Text", root_)->Add<platform::Text>();
  eleven->eLayout = platform::Node::Create("Grid", root_);
  const auto templates = platform::Node::Create("Templates", root_);
  templates->SetActive(false);
  // The pointer carries just a type into the lambda and is not read, so a null of the wanted type
  // is enough to choose which card is built.
  const auto card = [&](auto* type) {
    using Card = std::remove_pointer_t<decltype(type)>;
    const auto node = platform::Node::Create("Card", templates);
    const auto shown = node->Add<Card>();
    shown->eTextPayee = platform::Node::Create("Payee", node)->Add<platform::Text>();
    shown->eButtonRelease = platform::Node::Create("Release", node);
    return node;
  };
  // The panels are indexed by the kind of result, so the footballer's card stands at 1 and the
  // item's at 2. Place 0 is not a kind that is drawn here.
  eleven->ePanels = {nullptr, card(static_cast<Scout::ElevenFootballer*>(nullptr)),
                     card(static_cast<Scout::ElevenItem*>(nullptr))};
  Draw(16, {Result(1, 1, Footballer()), Result(1, 1, Footballer()), Result(6, 2, Item())},
       R"("K", "retry_end_time": "2030-05-15 12:30:00", "retry_num": 0)");
  // Describes each card by its two optional parts: the destination text and the release button.
  const auto released = [&] {
    std::vector<std::string> shown;
    for (const auto& made : eleven->eLayout->Children())
      shown.push_back(fmt::format("{}{}", made->Find("Payee")->active() ? "payee" : "-",
                                  made->Find("Release")->active() ? "+release" : ""));
    return shown;
  };
  // The timer is what says that a retry is open. It is started before the list is filled, since
  // the cards are set up during Refresh.
  Messenger().TimerSetLimitRetry("2030-05-15 12:30:00", 0);
  Messenger().TimerStart();
  eleven->Refresh();
  EXPECT_EQ(eleven->eText->text(), "2 footballers and 1 item have come in.");
  EXPECT_EQ(released(), (std::vector<std::string>{"-", "-", "-"}));

  // Stopping the timer does not change cards that are already made; the list has to be refreshed
  // for the destination and the release to appear.
  Messenger().TimerOff();
  eleven->Refresh();
  Step(1);
  EXPECT_EQ(released(), (std::vector<std::string>{"payee+release", "payee+release", "-"}))
      << "an item sent to the stacks names no destination";
}

// The bonus shows a grown footballer as his row has him, not the footballer whose id is the row's.
TEST_F(ScoutResultPageTest, TheBonusShowsAGrownFootballerFromHisRow) {
  // A footballer whose id is not 7, the id of the row. Otherwise looking him up by the row's
  // number would find the same one, and the test could not tell a right lookup from a wrong one.
  const auto footballer = PcFootballerDataManager::First([](const auto& row) { return row.id != 7; });
  SetTable<MaxFootballerDataManager>(fmt::format("id,pc_footballer_id,level\n7,{},40", footballer->id));
  // The bonus prizes come from the lottery's step and are JSON within a CSV field, hence the
  // doubled quotes and braces.
  SetTable<GachaStepsDataManager>(fmt::format(
      "id,gacha_schedule_id,step,continue_num,cost_value,addition_items\n1,10,1,1,1,\"[{{\"\"target_type\"\":{},"
      "\"\"target_value\"\":7,\"\"cnt\"\":1}}]\"",
      ScoutScene::TargetTypeMaxFootballer()));
  const auto bonus = platform::Node::Create("Bonus", root_)->Add<Scout::ScoutResultAddition>();
  // Kept off until its card, grid and scene are set and the draw is made, because showing it is
  // what fills it.
  bonus->node()->SetActive(false);
  bonus->eScoutScene = scene_;
  bonus->eLayout = platform::Node::Create("Grid", root_);
  const auto card = platform::Node::Create("Card", root_);
  card->SetActive(false);
  const auto shown = card->Add<Scout::AdditionFootballer>();
  shown->eTextName = platform::Node::Create("Name", card)->Add<platform::Text>();
  shown->eTextLevel = platform::Node::Create("Level", card)->Add<platform::Text>();
  // The list is indexed by kind, so it needs one place more than the highest kind used. The other
  // places stay null.
  bonus->ePanels.assign(ScoutScene::TargetTypeMaxFootballer() + 1, nullptr);
  bonus->ePanels[ScoutScene::TargetTypeMaxFootballer()] = card;
  Draw(10, {Result(1, 1, Footballer())});
  bonus->node()->SetActive(true);
  ASSERT_EQ(bonus->eLayout->Children().size(), 1u);
  const auto made = bonus->eLayout->Children()[0];
  // The name is that of the footballer the row points to, and the level is the row's 40.
  EXPECT_NE(made->Find("Name")->Get<platform::Text>()->text().find(footballer->name), std::string::npos);
  EXPECT_EQ(made->Find("Level")->Get<platform::Text>()->text(), "40");
}

// Once the day turns over, the free draw taken today comes back: the free-draw line and the count follow at once.
TEST_F(ScoutResultPageTest, TheFreeDrawLineFollowsTheDayAsItTurnsOver) {
  page_->eObjectDayFree = platform::Node::Create("Free", root_);
  page_->eTextDayFree = platform::Node::Create("Text", page_->eObjectDayFree)->Add<platform::Text>();
  std::string entry = Entry(10);
  // The 36 replaced characters are both free windows with the comma and space between them.
  // Today's window has is_free 0, so its draw is taken; tomorrow's is still free. The entry is
  // written by hand here, as the fixture's Draw would list a plain one.
  entry.replace(entry.find(R"("day_free1": null, "day_free2": null)"), 36,
                R"("day_free1": {"is_free": 0, "start_at": "2030-05-15 00:00:00", "end_at": "2030-05-15 23:59:59"},
                   "day_free2": {"is_free": 1, "start_at": "2030-05-16 00:00:00", "end_at": "2030-05-16 23:59:59"})");
  List({entry});
  scene_->mGachaId = 0;
  replies.Add(fmt::format(R"({{"gacha_results": [{}], "transaction_key": null, "retry_end_time": null,
      "retry_num": 0, "user_gachas": null, "user_tickets": null, "user_teams": null, "user_footballers": null}})",
                          Result(1, 1, Footballer())));
  ASSERT_TRUE(Messenger().PlayGacha(10, 1, false, 1));
  WaitForTransport();
  Step(2);
  page_->Refresh();
  const std::string today = page_->eTextDayFree->text();
  EXPECT_TRUE(page_->eObjectDayFree->active()) << "the next free draw is told";
  EXPECT_FALSE(scene_->m_IsSelectGachaDayFree);

  // On the same day a call must leave the text alone.
  page_->UpdateDayFree();
  EXPECT_EQ(page_->eTextDayFree->text(), today) << "nothing has changed";
  // Twelve hours and one minute, 43260 seconds, carry the clock out of the window of the 15th and
  // into that of the 16th. No reply comes in between, so the change is made from the two windows
  // that are already known.
  PassSeconds(12 * 3600 + 60);
  page_->UpdateDayFree();
  EXPECT_NE(page_->eTextDayFree->text(), today);
  EXPECT_TRUE(scene_->m_IsSelectGachaDayFree) << "the next draw is the free one";
  EXPECT_EQ(scene_->m_SelectGachaDayFreeIndex, 2);
}

}  // namespace

namespace {

// A grown footballer in the list of every result stands at his row's level, as he comes; a bonus that the tables do
// not know gets no empty card.
TEST_F(ScoutResultPageTest, AGrownFootballerInTheListKeepsHisLevelAndAnUnknownBonusGetsNoCard) {
  const auto footballer = PcFootballerDataManager::First([](const auto& row) { return row.id != 7; });
  SetTable<MaxFootballerDataManager>(fmt::format("id,pc_footballer_id,level\n7,{},40", footballer->id));
  const int grown = ScoutScene::TargetTypeMaxFootballer(), item = ScoutScene::TargetTypeItem();
  const auto card = [&](auto* type) {
    using Card = std::remove_pointer_t<decltype(type)>;
    const auto node = platform::Node::Create("Card", root_);
    node->SetActive(false);
    const auto shown = node->Add<Card>();
    // Cards with a level text get one, and the others compile without it, so the same lambda can
    // build the card of an item, too.
    if constexpr (requires { shown->eTextLevel; })
      shown->eTextLevel = platform::Node::Create("Level", node)->Add<platform::Text>();
    return node;
  };
  const auto eleven = page_->eScoutResultEleven;
  eleven->eScoutScene = scene_;
  eleven->eLayout = platform::Node::Create("Grid", root_);
  eleven->ePanels.assign(grown + 1, nullptr);
  // Both kinds of footballer share one template, so any difference between the cards must come
  // from the results and not from the nodes.
  eleven->ePanels[1] = eleven->ePanels[grown] = card(static_cast<Scout::ElevenFootballer*>(nullptr));
  Draw(10, {Result(1, grown, 7), Result(1, 1, Footballer())});
  // The page's picture of the last footballer makes the session's manager, which starts a session of its own.
  GameStateManager::mUserData.mValue() = user_;
  eleven->Refresh();
  const auto level = [&](int i) {
    return eleven->eLayout->Children()[i]->Find("Level")->Get<platform::Text>()->text();
  };
  ASSERT_EQ(eleven->eLayout->Children().size(), 2u);
  // Row 7 says level 40, and that is what the card shows. The ordinary footballer beside him is
  // newly drawn and shows 1.
  EXPECT_EQ(level(0), Utility::StringFormat(TextDataManager::Change("MSG_GACHARESULT_T_CHECK33"), 40));
  EXPECT_EQ(level(1), Utility::StringFormat(TextDataManager::Change("MSG_GACHARESULT_T_CHECK33"), 1));

  // A step whose two bonus prizes the tables do not know; they come last in the reply.
  SetTable<GachaStepsDataManager>(fmt::format(
      "id,gacha_schedule_id,step,continue_num,cost_value,addition_items\n1,10,1,1,1,\"[{{\"\"target_type\"\":1,"
      "\"\"target_value\"\":987654,\"\"cnt\"\":1}},{{\"\"target_type\"\":{},\"\"target_value\"\":987654,"
      "\"\"cnt\"\":1}}]\"",
      item));
  const auto bonus = platform::Node::Create("Bonus", root_)->Add<Scout::ScoutResultAddition>();
  bonus->node()->SetActive(false);
  bonus->eScoutScene = scene_;
  bonus->eLayout = platform::Node::Create("Grid", root_);
  // Long enough for the higher of the two kinds. Both kinds have a card to copy, so an empty grid
  // means that the prizes were turned down and not that a template was lacking.
  bonus->ePanels.assign(std::max(grown, item) + 1, nullptr);
  bonus->ePanels[1] = card(static_cast<Scout::AdditionFootballer*>(nullptr));
  bonus->ePanels[item] = card(static_cast<Scout::AdditionItem*>(nullptr));
  // The first result is known and drawn; the two after it match the step's bonus prizes, whose row
  // 987654 exists neither for footballers nor for items.
  Draw(10, {Result(1, 1, Footballer()), Result(1, 1, 987654), Result(1, item, 987654)});
  GameStateManager::mUserData.mValue() = user_;
  // Showing the panel fills it, after the user has been put back and the results are in.
  bonus->node()->SetActive(true);
  Step(1);
  EXPECT_TRUE(bonus->eLayout->Children().empty()) << "neither the unknown footballer nor the unknown item";
}

}  // namespace
