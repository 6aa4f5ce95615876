// The present box against prepared replies: what a page shows, the checks made before a receive, the answers to a
// refused receive, the merged message of a receive-all, and the release tab's paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/status_code.h"
#include "core/game_state_manager.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/menu_common.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/text_data.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shop/exchange/present_panel.h"
#include "shop/exchange/user_box_release.h"
#include "shop/exchange/user_box_scene.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "ui/controls/lock_base.h"

namespace {

using Network::StatusCode;
using SceneName = SceneChanger::SceneName;

std::string Present(int id, int type, int value, int count, int reason = 4) {
  return "{\"id\": " + std::to_string(id) + ", \"present_reason_id\": " + std::to_string(reason) +
         R"(, "send_user_id": 0, "send_club_name": "", "target_type": )" + std::to_string(type) +
         ", \"target_value\": " + std::to_string(value) + ", \"cnt\": " + std::to_string(count) +
         R"(, "clubhouse_level": 0, "clubhouse_other_can_trade": 0, "receive_end_time": "2030-06-14 12:00:00",
             "target_sub_type": null, "limit_break": 0})";
}

std::string Page(const std::string& items, int total, int footballers) {
  return R"({"items": [)" + items + R"(], "user_clubhouse_cnt": 0, "total_count": )" + std::to_string(total) +
         ", \"footballer_count\": " + std::to_string(footballers) + "}";
}

std::string ReceiveReply(const std::string& results) {
  return R"({"user_footballers": null, "user_teams": null, "absorb_result": null, "receive_item_results": [)" +
         results + "]}";
}

std::string Result(int item, int result, int before, int after) {
  return "{\"item_id\": " + std::to_string(item) + ", \"receive_result\": " + std::to_string(result) +
         ", \"before_cnt\": " + std::to_string(before) + ", \"after_cnt\": " + std::to_string(after) + "}";
}

class UserBoxTest : public GameTest {
 protected:
  UserBoxTest() {
    InstallSampleContent({"item"});
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
    user->club_name = "Harbour Rovers";
    user->level = 20;
    user->free_money = 999'900;
    GameStateManager::mUserData.mValue(user);
    MenuCommon::Instance();
  }

  void Open(const std::string& first_page) {
    replies.Add(first_page);
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(SceneName::USER_BOX, true));
    FinishSwitch();
    WaitForTransport();
    Step(2);
    ASSERT_TRUE(Scene());
  }
  // The release tab's constants: `limit` footballers picked at the most, `per_page` a page.
  static void SetReleaseConstants(int limit, int per_page) {
    SetTable<GameConstantDataManager>(
        "name,value\nTARGET_TYPE_PC_FOOTBALLER,1\nTARGET_TYPE_ITEM,2\nTARGET_TYPE_MAX_FOOTBALLER,3\n"
        "TARGET_TYPE_TITLE,4\nTARGET_TYPE_FORMATION,5\nMAX_PLAYSELL_SELECTION_NUM," +
        std::to_string(limit) + "\nGET_USER_BOX_LIST_NUMBER," + std::to_string(per_page));
  }
  // Opens the release tab on `reply`, or turns its page to the right or the left.
  void OpenRelease(const std::string& reply) {
    Answer(reply, [] { Scene()->OnButtonClickRelease(true); });
  }
  void PageRight(const std::string& reply) {
    Answer(reply, [] { Scene()->OnButtonClickPageAllowR(); });
  }
  void PageLeft(const std::string& reply) {
    Answer(reply, [] { Scene()->OnButtonClickPageAllowL(); });
  }
  template <typename Tap>
  void Answer(const std::string& reply, Tap tap) {
    replies.Add(reply);
    tap();
    WaitForTransport();
    Step(2);
  }
  static Ref<UserBoxScene> Scene() { return platform::World::Find<UserBoxScene>(); }
  static std::string TextOf(const Ref<platform::Text>& text) { return text ? text->text() : std::string(); }
  static bool Shown(const Ref<Node>& node) { return node && node->IsActiveInTree(); }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
  PreparedReplies replies;
};

TEST_F(UserBoxTest, AnEmptyBoxSaysSoWithNoCountsAndNoArrows) {
  Open(Page("", 0, 0));
  const Ref<UserBoxScene> box = Scene();
  EXPECT_EQ(replies.sent.front().path, "get_user_box_items");
  EXPECT_EQ(replies.sent.front().body["limit"].AsInt(), 50);
  EXPECT_EQ(replies.sent.front().body["filter_type"].AsInt(), 1);
  EXPECT_TRUE(Shown(box->eEmpty->node()));
  EXPECT_EQ(TextOf(box->eEmpty), TextDataManager::Change("MSG_USERBOX_T_EMPTY00"));
  for (const auto& number : {box->eItemNum, box->eFootballerNum, box->eTotalNum}) EXPECT_EQ(TextOf(number), "0");
  EXPECT_EQ(TextOf(box->ePage), "1");
  EXPECT_EQ(TextOf(box->ePageMax), "1");
  EXPECT_FALSE(Shown(box->ePrev));
  EXPECT_FALSE(Shown(box->eNext));
}

// Receive-all takes items only: a page of footballers keeps it locked, a title on it unlocks it.
TEST_F(UserBoxTest, APageOfFootballersLocksReceiveAllAndATitleUnlocksIt) {
  Open(Page(Present(1, 1, 1, 1) + ", " + Present(2, 1, 2, 1), 2, 2));
  EXPECT_TRUE(Scene()->eItemAll->mLocked());
  replies.Add(Page(Present(1, 1, 1, 1) + ", " + Present(3, 4, 1, 1), 2, 1));
  Scene()->OnButtonClickPresent(true);
  WaitForTransport();
  EXPECT_FALSE(Scene()->eItemAll->mLocked());
  // The receive-all on that page takes nothing, and says so without a request, and how its presents are received.
  const size_t sent = replies.sent.size();
  Scene()->OnButtonClickItemAll();
  Step(2);
  AnswerDialog(BaseDialog::Result::Yes);
  Step(3);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_USERBOX_D_WINDOW18") + "\n" +
                              TextDataManager::Change("MSG_USERBOX_D_WINDOW31"));
  EXPECT_EQ(replies.sent.size(), sent);
}

// Coins past the cap are refused before anything is sent; each refusal of the server has its own message and
// leaves the rows where they are.
TEST_F(UserBoxTest, ARefusedReceiveSaysWhyAndKeepsTheRows) {
  Open(Page(Present(7, 2, 2, 200) + ", " + Present(8, 2, 11, 3), 2, 0));
  const size_t sent = replies.sent.size();
  Scene()->ReceiveItem(7);
  Step(2);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_ERROR_79"));
  EXPECT_EQ(replies.sent.size(), sent);
  AnswerDialog();
  Step(2);

  struct Case {
    StatusCode status;
    const char* key;
  };
  for (const Case& c : {Case{StatusCode::TOO_MANY_USER_FOOTBALLERS, "MSG_USERBOX_D_WINDOW4"},
                        {StatusCode::TOO_MANY_USER_STOCKS, "MSG_USERBOX_D_WINDOW4"},
                        {StatusCode::GIFT_NOT_FOUND, "MSG_USERBOX_D_WINDOW23"}}) {
    replies.AddStatus(c.status);
    Scene()->ReceiveItem(8);
    WaitForTransport();
    Step(2);
    EXPECT_EQ(DialogText(), TextDataManager::Change(c.key)) << static_cast<int>(c.status);
    AnswerDialog();
    Step(2);
    EXPECT_EQ(Scene()->state(), UserBoxScene::State::NONE);
    EXPECT_EQ(replies.sent.back().path, "receive_user_box_item");
  }
  EXPECT_EQ(replies.sent.size(), sent + 3);  // no page was read again
}

// One line for each item, counts of the same item summed; a result over its limit gives none and the message says
// that some stayed, and that the page's footballer waits for his own Receive.
TEST_F(UserBoxTest, AReceiveAllMergesItsItemsAndTellsOfWhatStayed) {
  user->free_money = 0;
  Open(Page(
      Present(1, 2, 11, 2) + ", " + Present(2, 2, 11, 3) + ", " + Present(3, 2, 12, 5) + ", " + Present(4, 1, 1, 1), 4,
      1));
  replies.Add(ReceiveReply(Result(11, 1, 0, 2) + ", " + Result(11, 1, 2, 5) + ", " + Result(12, 2, 9, 9)));
  Scene()->OnButtonClickItemAll();
  Step(2);
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  Step(3);
  EXPECT_EQ(replies.sent.back().body["box_receive_ids"].Dump(), "[1,2,3]");
  EXPECT_FALSE(replies.sent.back().body.Has("receive_type"));
  EXPECT_EQ(DialogText(),
            "You have received:\nEnergy Drink ×5\nSome items stayed in the box, as they would go past "
            "their limit.\nFootballers and the other presents that are not items stay in the box: receive each with "
            "its own Receive.");
  replies.Add(Page(Present(3, 2, 12, 5) + ", " + Present(4, 1, 1, 1), 2, 1));
  AnswerDialog();
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "get_user_box_items");
}

// A receive-all that fails otherwise than for a full stack loads no page; the next receive is a single one again,
// with its checks, and a refusal names no present of the receive-all.
TEST_F(UserBoxTest, AFailedReceiveAllLeavesTheNextReceiveASingleOne) {
  user->free_money = 0;
  Open(Page(Present(7, 2, 2, 200) + ", " + Present(8, 2, 11, 3), 2, 0));
  replies.AddStatus(StatusCode::GIFT_NOT_FOUND);
  Scene()->OnButtonClickItemAll();
  Step(2);
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_USERBOX_D_WINDOW23"));
  AnswerDialog();
  Step(2);
  user->free_money = 999'900;
  const size_t sent = replies.sent.size();
  Scene()->ReceiveItem(7);
  Step(2);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_ERROR_79"));
  EXPECT_EQ(replies.sent.size(), sent);
  AnswerDialog();
  Step(2);

  // A full stack during a receive-all ends with the message of what stayed, without any name.
  replies.AddStatus(StatusCode::TOO_MANY_ITEM_STACK);
  user->free_money = 0;
  Scene()->OnButtonClickItemAll();
  Step(2);
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  Step(3);
  EXPECT_EQ(DialogText(), TextDataManager::Change("MSG_USERBOX_D_WINDOW19A") + "\n" +
                              TextDataManager::Change("MSG_USERBOX_D_WINDOW19B"));
}

// Without the page size the release tab pages by one, as the present tab does, and asks for its footballers.
TEST_F(UserBoxTest, WithoutAPageSizeTheReleaseTabPagesByOne) {
  std::string constants = "name,value\n";
  for (const char* name : {"TARGET_TYPE_PC_FOOTBALLER,1", "TARGET_TYPE_ITEM,2", "TARGET_TYPE_MAX_FOOTBALLER,3",
                           "TARGET_TYPE_TITLE,4", "TARGET_TYPE_FORMATION,5", "MAX_PLAYSELL_SELECTION_NUM,10"})
    constants += std::string(name) + "\n";
  SetTable<GameConstantDataManager>(constants);
  Open(Page(Present(1, 1, 1, 1), 3, 3));
  EXPECT_EQ(replies.sent.back().body["limit"].AsInt(), 1);
  EXPECT_EQ(TextOf(Scene()->ePageMax), "3");
  replies.Add(Page(Present(1, 1, 1, 1), 3, 3));
  Scene()->OnButtonClickRelease(true);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["filter_type"].AsInt(), 3);
  EXPECT_EQ(replies.sent.back().body["limit"].AsInt(), 1);
  EXPECT_EQ(TextOf(Scene()->ePageMax), "3");
  replies.Add(Page(Present(2, 1, 2, 1), 3, 3));
  Scene()->OnButtonClickPageAllowR();
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["offset"].AsInt(), 1);
  EXPECT_EQ(TextOf(Scene()->ePage), "2");
}

// A new footballer goes to the reserves while the squad has room, else to the club house, without a question.
TEST_F(UserBoxTest, ANewFootballerGoesWhereThereIsRoom) {
  const auto master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.name.empty(); });
  const auto level = ClubLevelDataManager::Get(20);
  ASSERT_TRUE(master && level);
  const std::string page = Page(Present(1, 1, master->id, 1, 2), 1, 1);
  Open(page);
  struct Case {
    int squad;
    int receive_type;
    const char* key;
  };
  for (const Case& c : {Case{0, 1, "MSG_USERBOX_D_WINDOW2"}, {level->footballer_cnt_max, 2, "MSG_USERBOX_D_WINDOW3"}}) {
    OwnedFootballerMap squad;
    for (int i = 0; i < c.squad; ++i) squad[1000 + i] = std::make_shared<OwnedFootballerData>();
    GameStateManager::mOwnedFootballerData.mValue(squad);
    replies.Add(
        R"({"user_footballers": null, "user_teams": null, "receive_item_results": null, "absorb_result": null})");
    Scene()->ReceiveItem(1);
    WaitForTransport();
    Step(2);
    EXPECT_EQ(replies.sent.back().body["receive_type"].AsInt(), c.receive_type);
    EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change(c.key), master->name, master->playing_year));
    replies.Add(page);  // the page read again once the row has slid away
    AnswerDialog();
    for (int frame = 0; frame < 60 && Scene()->state() != UserBoxScene::State::NONE; ++frame) Step();
    WaitForTransport();
  }
}

// With the squad full a footballer whom the squad lacks is sent to the club house; when the server finds his copy there
// and absorbs the present into it, the message tells of the absorption, not of a new footballer in the club house.
TEST_F(UserBoxTest, AFullSquadsPresentAbsorbedInTheClubHouseSaysSo) {
  const auto master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.name.empty(); });
  const auto level = ClubLevelDataManager::Get(20);
  ASSERT_TRUE(master && level);
  Open(Page(Present(1, 1, master->id, 1, 2), 1, 1));
  OwnedFootballerMap squad;
  for (int i = 0; i < level->footballer_cnt_max; ++i) squad[1000 + i] = std::make_shared<OwnedFootballerData>();
  GameStateManager::mOwnedFootballerData.mValue(squad);
  replies.Add(R"({"user_footballers": null, "user_teams": null, "receive_item_results": null, "absorb_result":
                  {"footballer_id": )" +
              std::to_string(master->id) + R"(, "before_level": 5, "after_level": 6, "before_experience": 400,
                  "after_experience": 520, "become_presentable": 0, "become_tradable": 0}})");
  Scene()->ReceiveItem(1);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(replies.sent.back().body["receive_type"].AsInt(), 2);
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_USERBOX_D_WINDOW7"), master->name,
                                                master->playing_year, 400, 520, 5, 6));
}

// The game's squad may not know of a copy that the club holds (one in the club house, or one that joined behind its
// back): the server refuses to absorb a present sent as a new footballer, and the box then asks, as it would have had
// it known, and absorbs only on Yes.
TEST_F(UserBoxTest, ACopyThatOnlyTheServerKnowsIsAskedAboutBeforeItIsAbsorbed) {
  const auto master = PcFootballerDataManager::First([](const PcFootballerData& row) { return !row.name.empty(); });
  ASSERT_TRUE(master);
  Open(Page(Present(1, 1, master->id, 1, 2), 1, 1));
  GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{});
  replies.AddStatus(StatusCode::USER_BOX_FOOTBALLER_OWNED);
  Scene()->ReceiveItem(1);
  WaitForTransport();
  Step(2);
  EXPECT_FALSE(replies.sent.back().body.Has("absorb"));
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_USERBOX_D_SPILIT_ALERT"), master->name,
                                                master->playing_year));
  const size_t sent = replies.sent.size();
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
  EXPECT_EQ(replies.sent.size(), sent);
  EXPECT_EQ(Scene()->state(), UserBoxScene::State::NONE);

  replies.AddStatus(StatusCode::USER_BOX_FOOTBALLER_OWNED);
  Scene()->ReceiveItem(1);
  WaitForTransport();
  Step(2);
  replies.Add(R"({"user_footballers": null, "user_teams": null, "receive_item_results": null, "absorb_result":
                  {"footballer_id": )" +
              std::to_string(master->id) + R"(, "before_level": 5, "after_level": 6, "before_experience": 400,
                  "after_experience": 520, "become_presentable": 0, "become_tradable": 0}})");
  AnswerDialog(BaseDialog::Result::Yes);
  WaitForTransport();
  Step(2);
  EXPECT_EQ(replies.sent.back().body["absorb"].AsInt(), 1);
  EXPECT_EQ(DialogText(), Utility::StringFormat(TextDataManager::Change("MSG_USERBOX_D_WINDOW7"), master->name,
                                                master->playing_year, 400, 520, 5, 6));
}

// A copy of a full-grown footballer who may not be traded yet is asked about, and refused once he may; a footballer
// held in a trade is refused, whatever else holds.
TEST_F(UserBoxTest, ACopyOfAFullGrownFootballerIsAskedAboutOrRefused) {
  const auto master = PcFootballerDataManager::First(
      [](const PcFootballerData& row) { return row.other_can_trade == 1 && !row.name.empty(); });
  ASSERT_TRUE(master);
  std::string held = Present(2, 1, master->id, 1, 2);
  held.replace(held.find("\"target_sub_type\": null"), 23, "\"target_sub_type\": 2");
  Open(Page(Present(1, 1, master->id, 1, 2) + ", " + held, 2, 2));
  auto owned = std::make_shared<OwnedFootballerData>(900, 1, OwnedFootballerType::Pc, master->id);
  owned->level = 1;
  owned->AfterSetup();
  owned->level = owned->LimitedLevelMax();
  owned->LimitedLevelMax(owned->level);
  GameStateManager::mOwnedFootballerData.mValue(OwnedFootballerMap{{900, owned}});
  const auto named = [&](const char* key) {
    return Utility::StringFormat(TextDataManager::Change(key), master->name, master->playing_year);
  };
  const size_t sent = replies.sent.size();
  Scene()->ReceiveItem(1);
  Step(2);
  EXPECT_EQ(DialogText(), named("MSG_USERBOX_D_WINDOW25"));
  AnswerDialog(BaseDialog::Result::No);
  Step(2);
  owned->other_can_trade = 1;
  Scene()->ReceiveItem(1);
  Step(2);
  EXPECT_EQ(DialogText(), named("MSG_USERBOX_D_WINDOW6"));
  AnswerDialog();
  Step(2);
  owned->other_can_trade = 0;
  Scene()->ReceiveItem(2);
  Step(2);
  EXPECT_EQ(DialogText(), named("MSG_USERBOX_D_WINDOW21"));
  AnswerDialog();
  EXPECT_EQ(replies.sent.size(), sent);
}

// Picking up to the limit locks the other cells, across pages; letting one go unlocks them and numbers the rest in
// the order they were picked; the counter sums the whole selection.
TEST_F(UserBoxTest, TheReleaseGridPicksUpToTheLimitAcrossPages) {
  SetReleaseConstants(2, 2);
  const auto footballers =
      PcFootballerDataManager::Where([](const PcFootballerData& row) { return row.other_can_sell == 1; });
  ASSERT_GE(footballers.size(), 3u);
  const auto present = [&](int id) { return Present(id, 1, footballers[id - 1]->id, 1, 2); };
  Open(Page("", 0, 0));
  OpenRelease(Page(present(1) + ", " + present(2), 3, 3));
  const Ref<ScrollReleaseItemGridViewControl> grid = Scene()->eGrid;
  const auto cell = [&](int index) { return grid->eContent->Child(index)->Get<ReleaseItemPanel>(); };
  EXPECT_TRUE(Scene()->eReleaseBtn->mLocked());
  cell(0)->OnClick(nullptr);
  Step();
  EXPECT_FALSE(Scene()->eReleaseBtn->mLocked());
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 1);

  // The second page: one more reaches the limit, and the rest of the page is locked.
  PageRight(Page(present(3), 3, 3));
  PageLeft(Page(present(1) + ", " + present(2), 3, 3));
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 1);
  EXPECT_EQ(cell(0)->eInfo->eSelectText->text(), "1");
  cell(1)->OnClick(nullptr);
  Step();
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 2);
  EXPECT_EQ(Scene()->eReleaseWindow->MoneryCount(),
            footballers[0]->other_sell_price + footballers[1]->other_sell_price);
  PageRight(Page(present(3), 3, 3));
  EXPECT_TRUE(cell(0)->eInfo->IsLock());
  cell(0)->OnClick(nullptr);  // locked: nothing
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 2);

  // Letting the first go unlocks the page, and the second becomes number 1.
  PageLeft(Page(present(1) + ", " + present(2), 3, 3));
  cell(0)->OnClick(nullptr);
  Step();
  EXPECT_EQ(cell(1)->eInfo->eSelectText->text(), "1");
  EXPECT_FALSE(cell(0)->eInfo->IsLock());
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 1);
}

// A cell is reused when the page changes: a present that names no known footballer shows an empty cell, not the
// footballer the cell showed before, and can still be picked though it adds nothing to the counter.
TEST_F(UserBoxTest, AReleaseCellOfAnUnknownFootballerShowsEmpty) {
  SetReleaseConstants(2, 1);
  const auto footballers =
      PcFootballerDataManager::Where([](const PcFootballerData& row) { return row.other_can_sell == 1; });
  ASSERT_FALSE(footballers.empty());
  const std::string known = Present(1, 1, footballers[0]->id, 1, 2);
  const std::string unknown = Present(2, 1, 987'654, 1, 2);
  Open(Page("", 0, 0));
  OpenRelease(Page(known, 2, 2));
  const Ref<ReleaseItemPanelInfo> cell = Scene()->eGrid->eContent->Child(0)->Get<ReleaseItemPanel>()->eInfo;
  ASSERT_FALSE(TextOf(cell->eNameText).empty());
  ASSERT_TRUE(Shown(cell->ePosition));

  PageRight(Page(unknown, 2, 2));
  EXPECT_EQ(TextOf(cell->eNameText), "");
  EXPECT_EQ(TextOf(cell->eTotal), "");
  for (const Ref<Node>& image : {cell->ePosition, cell->eRareIcon, cell->eNationalityFlag, cell->eSpeciality}) {
    EXPECT_FALSE(Shown(image));
  }
  cell->node()->Get<ReleaseItemPanel>()->OnClick(nullptr);
  Step();
  EXPECT_EQ(TextOf(cell->eSelectText), "1");
  EXPECT_EQ(Scene()->eReleaseWindow->SelectCount(), 0);

  PageLeft(Page(known, 2, 2));
  EXPECT_FALSE(TextOf(cell->eNameText).empty());
  EXPECT_TRUE(Shown(cell->ePosition));
}

// A history page shows the page and the page count that the server answers, whatever page was asked for.
TEST_F(UserBoxTest, AHistoryPageIsTheServers) {
  Open(Page("", 0, 0));
  replies.Add(R"({"now_page": 3, "max_page": 4, "count_per_page": 20, "user_box_histories": null, "total_count": 61,
                  "footballer_count": 5})");
  Scene()->OnButtonClickDispatch(true);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "get_user_box_histories");
  EXPECT_EQ(replies.sent.back().body["page"].AsInt(), 1);
  EXPECT_EQ(replies.sent.back().body["type"].AsInt(), 2);
  EXPECT_EQ(TextOf(Scene()->ePage), "3");
  EXPECT_EQ(TextOf(Scene()->ePageMax), "4");
  EXPECT_TRUE(Shown(Scene()->ePrev));
  EXPECT_TRUE(Shown(Scene()->eNext));
  EXPECT_EQ(TextOf(Scene()->eItemNum), "56");
  EXPECT_EQ(TextOf(Scene()->eTitle), TextDataManager::Change("MSG_USERBOX_T_TITLE_03"));
  replies.Add(R"({"now_page": 4, "max_page": 4, "count_per_page": 20, "user_box_histories": [], "total_count": 61,
                  "footballer_count": 5})");
  Scene()->OnButtonClickPageAllowR();
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().body["page"].AsInt(), 4);
  EXPECT_FALSE(Shown(Scene()->eNext));
}

// A footballer's stars follow his name, and a name too long for the row is made smaller, then cut short, before they
// leave it: the sample's longest name with the most stars, and made-up names of thirty letters, on a wide and a narrow
// screen.
TEST_F(UserBoxTest, ALongNameIsShortenedBeforeItsStarsLeaveTheRow) {
  struct Case {
    int footballer;
    std::string name;  // Empty for the sample's own.
    bool smaller, cut;
  };
  const std::vector<Case> cases = {{313, "", false, false},
                                   {18, "Wolfgangwilhelmsenwatermolenwa", true, false},
                                   {57, std::string(30, 'W'), true, true}};
  std::string page;
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto record = std::const_pointer_cast<PcFootballerData>(PcFootballerDataManager::Get(cases[i].footballer));
    ASSERT_TRUE(record);
    if (!cases[i].name.empty()) record->name = cases[i].name;
    record->rarity_id = 7;
    page += (i ? ", " : "") + Present(static_cast<int>(i) + 1, 1, cases[i].footballer, 1);
  }
  Open(Page(page, 3, 3));
  for (const Vec2& screen : {Vec2{1334, 750}, Vec2{1000, 750}}) {
    SCOPED_TRACE(screen.x);
    platform::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Step(1);
    platform::RebuildLayouts();
    const auto rows = platform::World::FindAll<PresentPanel>();
    ASSERT_EQ(rows.size(), cases.size());
    for (const Ref<PresentPanel>& row : rows) {
      const Case& test = cases.at(row->GetId() - 1);
      SCOPED_TRACE(test.footballer);
      const Ref<Node> line = row->eName->node()->parent();
      const platform::Rect name = platform::ScreenRect(*row->eName->node()),
                           stars = platform::ScreenRect(*row->eRareStar), along = platform::ScreenRect(*line),
                           receive = platform::ScreenRect(*row->eGetBtn);
      const float scale = along.width / line->size().x;
      ASSERT_TRUE(Shown(row->eRareStar));
      EXPECT_GT(stars.width, 0);
      EXPECT_NEAR((stars.x - name.max().x) / scale, 12, 0.5f);
      EXPECT_LE(stars.max().x, along.max().x + 0.5f);
      EXPECT_LT(stars.max().x, receive.x);
      EXPECT_EQ(row->eName->DrawnFontSize() < row->eName->font_size, test.smaller);
      EXPECT_EQ(row->eName->IsCut(), test.cut);
    }
  }
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

}  // namespace
