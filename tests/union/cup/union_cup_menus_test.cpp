/*
 * Checks the union cup's information pages and the user's cup page by building their real layouts
 * over small tables written in the test. The fixture fills the tables and selects schedule 4 on
 * the messenger of the shared cup instance. A test hands a result to the user's page through that
 * same messenger and then calls the menu's init(), which takes no arguments, so the result has to
 * be set first. What the user would see is read back by node name from the layout. Server answers
 * are queued before the action that asks for them, and frames are stepped before the outcome is
 * checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "api/union_cup_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/ui/page_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "ui/base_dialog.h"
#include "ui/controls/lock_base.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/cup/union_cup_info.h"
#include "union/cup/union_cup_scenes.h"

namespace {

std::string TextOf(const Ref<Node>& root, const std::string& name) {
  const Ref<Node> node = root->FindDeep(name);
  return node && node->Get<platform::Text>() ? node->Get<platform::Text>()->text() : "<none>";
}

// A missing node counts as not shown, so false alone does not tell a hidden node from an absent
// one.
bool Shown(const Ref<Node>& root, const std::string& name) {
  const Ref<Node> node = root->FindDeep(name);
  return node && node->active();
}

// The user's result of a first day with that many matches played, at that rank in the union.
std::shared_ptr<UserGuildCupResult> ResultOf(int played, std::optional<int> rank) {
  auto result = std::make_shared<UserGuildCupResult>();
  result->day_1_get_points = std::make_shared<DailyGetPoint>();
  // Pointers to members let a loop fill the separately named fields in order. There are ten slots
  // and no bounds check, so `played` must stay within 0 to 10.
  std::optional<int> DailyGetPoint::* const slots[] = {&DailyGetPoint::get_point_1st, &DailyGetPoint::get_point_2nd,
                                                       &DailyGetPoint::get_point_3rd, &DailyGetPoint::get_point_4th,
                                                       &DailyGetPoint::get_point_5th, &DailyGetPoint::get_point_6th,
                                                       &DailyGetPoint::get_point_7th, &DailyGetPoint::get_point_8th,
                                                       &DailyGetPoint::get_point_9th, &DailyGetPoint::get_point_10th};
  // With 9 played, the first nine slots get 20 points each and get_point_10th stays unset, which
  // leaves one match of the day open.
  for (int slot = 0; slot < played; ++slot) (*result->day_1_get_points).*slots[slot] = 20;
  // Without a match the totals are left untouched, so the page can be tested for a user who has no
  // best score. With 9 played the week total is 20 * 9 = 180 and both maxima are 20.
  if (played > 0) {
    result->week_total_point = 20 * played;
    result->week_max_point = result->day_1_max_point = 20;
  }
  result->in_guild_ranking = rank;
  return result;
}

// The url_type column has to agree with the URL_WEBVIEW_TYPE constants the fixture sets: 13 for
// the information, 11 for the union's prizes, 12 for the individual awards. The schedule's id
// takes the place of <arg_0>.
constexpr const char* kUrls =
    "id,url_type,url,start_at,end_at\n"
    "1,13,http://pages/guild_cup_info/<arg_0>,2000-01-01 00:00:00,2999-12-31 23:59:59\n"
    "2,11,http://pages/guild_cup_prizes/<arg_0>,2000-01-01 00:00:00,2999-12-31 23:59:59\n"
    "3,12,http://pages/guild_cup_awards/<arg_0>,2000-01-01 00:00:00,2999-12-31 23:59:59";

class UnionCupMenusTest : public GameTest {
 protected:
  UnionCupMenusTest() {
    auto user = std::make_shared<UserData>();
    user->guild_point = 1200;
    GameStateManager::mUserData.mValue(user);
    // Ten games a day matches the ten slots that ResultOf can fill, so ResultOf(10, ...) is a full
    // day. Category 15 is the one the whistle's item row and the prepared item stacks use.
    SetTable<GameConstantDataManager>(
        "name,value\nURL_WEBVIEW_TYPE_GUILD_CUP_INFO,13\nURL_WEBVIEW_TYPE_GUILD_CUP_AWARD,11\n"
        "URL_WEBVIEW_TYPE_GUILD_CUP_INDIVIDUAL_AWARD,12\nGUILD_CUP_DAY_MAX_GAME,10\nMAX_GUILD_POINT,999999\n"
        "HEAL_ITEM_CATEGORY_UNION_REMATCH_WHISTLE,15");
    SetTable<WebViewUrlDataManager>(kUrls);
    // The cup's first day runs all of the day of the test's clock.
    std::string header = "id,name,week_total_point_award_items";
    // The awards are JSON inside one quoted CSV field, hence the doubled quotes. Their thresholds
    // of 100, 300 and 600 are what the next-award cases and the "Needed" text count against.
    std::string row =
        "4,Union Cup,\"[{\"\"week_total_point\"\":100,\"\"target_type\"\":0,\"\"target_value\"\":0,\"\"cnt\"\":1},"
        "{\"\"week_total_point\"\":300,\"\"target_type\"\":0,\"\"target_value\"\":0,\"\"cnt\"\":1},"
        "{\"\"week_total_point\"\":600,\"\"target_type\"\":0,\"\"target_value\"\":0,\"\"cnt\"\":1}]\"";
    // Day 1 falls on 14 + 1 = 15 May and day 7 on 21 May, so the day of the month always has two
    // digits and needs no padding.
    for (int day = 1; day <= 7; ++day) {
      header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
      row += ",2030-05-" + std::to_string(14 + day) + " 00:00:00,2030-05-" + std::to_string(14 + day) + " 23:00:00";
    }
    SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
    // The messenger belongs to the shared instance rather than to the fixture, so it is
    // initialised again for each test before the schedule is chosen.
    Cup()->mMessanger->init();
    Cup()->mMessanger->mCurrentGuildCupScheduleId = 4;
  }

  static Ref<UnionCupDataManager> Cup() { return UnionCupDataManager::GetInstance(); }
  // Unlike TextOf, this dereferences the node at once, so the name must exist in the layout.
  static Ref<platform::PageView> Page(const Ref<Node>& root, const char* name) {
    return root->FindDeep(name)->Get<platform::PageView>();
  }
};

// The information pages: a page for each tab, built for the schedule; a change of tab shows its page under its
// caption; an overlay hides the page and gives it back; the way back acts once; a second opening keeps the pages.
TEST_F(UnionCupMenusTest, TheInformationPagesLoadOnceAndHideUnderOverlays) {
  const Ref<Node> root = platform::Instantiate("Scene/UnionCup/UnionCupInfo");
  const Ref<UnionCupInfo> info = root->Get<UnionCupInfo>();
  int back = 0;
  info->Init(4, [&back] { ++back; });
  Step(2);
  const Ref<platform::PageView> schedule = Page(root, "PageSchedule");
  const Ref<platform::PageView> prizes = Page(root, "PageUnionPrize");
  const Ref<platform::PageView> awards = Page(root, "PageIndividual");
  EXPECT_EQ(schedule->url(), "http://pages/guild_cup_info/4");
  EXPECT_EQ(prizes->url(), "http://pages/guild_cup_prizes/4");
  EXPECT_EQ(awards->url(), "http://pages/guild_cup_awards/4");
  EXPECT_EQ(info->CurrentTab(), UnionCupInfo::ButtonType::CUP_INFO);
  EXPECT_TRUE(schedule->enabled());
  EXPECT_EQ(TextOf(root, "SubTitle"), TextDataManager::Change("MSG_GUILD_B_GAMESCHEDULE"));
  EXPECT_EQ(TextOf(root, "Title"), TextDataManager::Change("MSG_GUILD_T_GAMEINFO"));

  // The tab is changed through its toggle, not by a call on the panel, so the link from toggle to
  // panel is tested too.
  root->FindDeep("Individual")->Get<platform::Toggle>()->SetOn(true);
  Step();
  EXPECT_EQ(info->CurrentTab(), UnionCupInfo::ButtonType::INDIVISUAL_REWARD);
  EXPECT_TRUE(awards->enabled());
  EXPECT_FALSE(schedule->enabled());
  EXPECT_EQ(TextOf(root, "SubTitle"), TextDataManager::Change("MSG_GUILD_B_INDIVUDUALAWARD"));

  const Ref<Node> age_check = DialogManager::GetInstance()->CallYoungProtect(nullptr);
  Step(2);
  EXPECT_FALSE(awards->enabled()) << "the age check covers the page";
  age_check->Destroy();
  Step(2);
  EXPECT_TRUE(awards->enabled());

  // The two clicks make up the expected count of 2; the Exit() between them adds nothing to it.
  info->OnClickBackButton();
  info->Exit();
  info->OnClickBackButton();
  EXPECT_EQ(back, 2) << "each back reaches the owner, but the pages close once";
  EXPECT_FALSE(root->active());

  EXPECT_FALSE(WebViewUrlDataManager::IsSetup()) << "the closed pages free the table of addresses";
  SetTable<WebViewUrlDataManager>(kUrls);  // As the save file gives it back.
  // A different id from the first Init shows whether the pages are rebuilt: the page must still
  // carry 4, while PageUrl, which works from its arguments alone, gives 9.
  info->Init(9, [&back] { ++back; });
  Step(2);
  EXPECT_EQ(info->CurrentTab(), UnionCupInfo::ButtonType::CUP_INFO);
  EXPECT_TRUE(schedule->enabled());
  EXPECT_EQ(schedule->url(), "http://pages/guild_cup_info/4") << "a reopened panel keeps its first pages";
  EXPECT_EQ(UnionCupInfo::PageUrl(UnionCupInfo::ButtonType::UNION_REWARD, 9), "http://pages/guild_cup_prizes/9");
}

// The next week-total award is the first above the week total, or the first of all without a total.
TEST_F(UnionCupMenusTest, TheNextAwardIsTheFirstAboveTheWeekTotal) {
  const auto schedule = GuildCupSchedulesDataManager::Get(4);
  // The comparison is strict: a total of 299 still aims at 300, but exactly 300 has earned that
  // award and moves on to 600. From 600 upwards nothing is left, and the answer is null.
  const std::pair<std::optional<int>, std::optional<int>> cases[] = {
      {std::nullopt, 100}, {0, 100}, {100, 300}, {299, 300}, {300, 600}, {600, std::nullopt}, {900, std::nullopt}};
  for (const auto& [total, expected] : cases) {
    // Raw pointers go in and come out, so `schedule` is held in a local for the whole loop.
    const GuildWeekTotalPointItemData* award = UnionCup::UnionCupUserMenu::get_next_award(schedule.get(), total);
    EXPECT_EQ(award ? std::optional<int>(award->week_total_point) : std::nullopt, expected) << total.value_or(-1);
  }
  EXPECT_EQ(UnionCup::UnionCupUserMenu::get_next_award(nullptr, 0), nullptr);
}

// The user's page: the day's count against the maximum locks the next game or the whistle, a rank below the third
// is written beside its icon, and the points still needed count to the next award.
TEST_F(UnionCupMenusTest, TheUsersPageLocksByTheDaysCountAndWritesRanksBelowTheThird) {
  const Ref<Node> root = platform::Instantiate("Scenes/GuildCupUserMenu");
  const Ref<UnionCup::UnionCupUserMenu> menu = root->Get<UnionCup::UnionCupUserMenu>();
  struct Case {
    std::shared_ptr<UserGuildCupResult> result;
    bool next_locked, reset_locked;
  };
  // The two locks are opposites: a full day of 10 locks the next game and frees the whistle, and 9
  // does the reverse. A null result behaves like a day with games left.
  const Case cases[] = {{ResultOf(10, 2), true, false}, {ResultOf(9, 4), false, true}, {nullptr, false, true}};
  for (const Case& c : cases) {
    Cup()->mMessanger->SetCurrentUserGuildCupResult(c.result);
    menu->init();
    EXPECT_EQ(root->FindDeep("NextGame")->Get<LockBase>()->mLocked(), c.next_locked);
    EXPECT_EQ(root->FindDeep("Reset")->Get<LockBase>()->mLocked(), c.reset_locked);
  }
  // 9 of 10 played, 4th in the union, 180 points: 300 is the next award.
  Cup()->mMessanger->SetCurrentUserGuildCupResult(ResultOf(9, 4));
  menu->init();
  EXPECT_TRUE(Shown(root, "RankIcon"));
  EXPECT_TRUE(Shown(root, "Rank"));
  EXPECT_EQ(TextOf(root, "Rank"), Utility::StringFormat(TextDataManager::Change("MSG_GUILDCUP_T_GUILDRANK6"),
                                                        "4" + GameCommonManager::GetRankEndString(4)));
  EXPECT_EQ(TextOf(root, "Count"),
            Utility::StringFormat(TextDataManager::Change("MSG_GUILDCUP_T_TODAYGAMENUM"), 9, 10));
  // The next award above 180 points is 300, so 300 - 180 = 120 are still needed.
  EXPECT_EQ(TextOf(root, "Needed"),
            Utility::StringFormat(TextDataManager::Change("MSG_GUILDCUP_T_NEXTTOTALPOINT2"), 120));
  // The pennants reuse the text of the day's count, filled with the user's 1200 guild points and
  // the MAX_GUILD_POINT constant.
  EXPECT_EQ(TextOf(root, "Pennant"),
            Utility::StringFormat(TextDataManager::Change("MSG_GUILDCUP_T_TODAYGAMENUM"), 1200, 999999));
  EXPECT_FALSE(Shown(root, "NoRank"));

  Cup()->mMessanger->SetCurrentUserGuildCupResult(ResultOf(10, 2));
  menu->init();
  EXPECT_TRUE(Shown(root, "RankIcon"));
  EXPECT_FALSE(Shown(root, "Rank")) << "the second has its own icon";

  Cup()->mMessanger->SetCurrentUserGuildCupResult(ResultOf(0, std::nullopt));
  menu->init();
  EXPECT_FALSE(Shown(root, "RankIcon"));
  EXPECT_TRUE(Shown(root, "NoRank")) << "no blank row without a rank";
  EXPECT_TRUE(Shown(root, "NoBest"));
}

// The whistle is asked for with the count held. Every refusal leaves the page idle, its buttons working again, and a
// missing whistle, on the device or by the server's word, offers the shop instead.
TEST_F(UnionCupMenusTest, EveryRefusedWhistleLeavesThePageIdle) {
  SetTable<ItemDataManager>("id,name,category\n15,Union Whistle,15");
  const Ref<Node> root = platform::Instantiate("Scenes/GuildCupUserMenu");
  const Ref<UnionCup::UnionCupUserMenu> menu = root->Get<UnionCup::UnionCupUserMenu>();
  root->SetActive(true);
  // All ten games are played, because the whistle is locked while games are left.
  Cup()->mMessanger->SetCurrentUserGuildCupResult(ResultOf(10, 1));
  menu->init();
  Step(2);
  PreparedReplies replies;
  // One answer can lead to a dialog or to another request, so waiting for the transport and
  // stepping a frame are repeated several times rather than done once.
  const auto settle = [] {
    for (int frame = 0; frame < 6; ++frame) {
      WaitForTransport();
      Step();
    }
  };
  // The press first asks for the item stacks, so that reply is queued before the click. The number
  // given is the count of whistles the server reports.
  const auto press_reset = [&](int whistles) {
    replies.Add(R"({"items":[{"item_id":15,"category":15,"cnt":)" + std::to_string(whistles) + "}]}");
    menu->ClickReset();
    settle();
  };
  // The last argument, 3, is the count held, and must agree with press_reset(3) below.
  const std::string use =
      Utility::StringFormat(TextDataManager::Change("MSG_GUILDCUP_D_GUILDCUPUSERMAIN1"), "Union Whistle", 10, 3);
  const std::string shop =
      Utility::StringFormat(TextDataManager::Change("MSG_MATCH_BEFORE_D_USE_ITEM_CHECK2"), "Union Whistle");

  // The server finds another day: its dialog, then the idle page.
  press_reset(3);
  EXPECT_EQ(DialogText(), use);
  // The refusal is queued only now, after the stacks have been answered, and before Yes sends the
  // request it belongs to.
  replies.AddStatus(Network::StatusCode::GUILD_CUP_DAY_NOT_MATCH);
  AnswerDialog(BaseDialog::Result::Yes);
  settle();
  EXPECT_EQ(replies.sent.back().path, "use_rematch_guild_cup");
  ASSERT_TRUE(OpenDialog());
  AnswerDialog();
  settle();
  EXPECT_EQ(menu->NowState(), UnionCup::UnionCupUserMenu::STATE::IDLE);

  // The server finds no whistle: the shop is offered; declined, the page is idle.
  press_reset(3);
  replies.AddStatus(Network::StatusCode::NOT_ENOUGH_REVENGE_TICKET);
  AnswerDialog(BaseDialog::Result::Yes);
  settle();
  EXPECT_EQ(DialogText(), shop);
  AnswerDialog(BaseDialog::Result::No);
  settle();
  EXPECT_EQ(menu->NowState(), UnionCup::UnionCupUserMenu::STATE::IDLE);

  // None held: the shop at once, without asking the server.
  const size_t sent = replies.sent.size();
  press_reset(0);
  EXPECT_EQ(DialogText(), shop);
  EXPECT_EQ(replies.sent.size(), sent + 1) << "only the item stacks were asked for";
  AnswerDialog(BaseDialog::Result::No);
  settle();
  EXPECT_EQ(menu->NowState(), UnionCup::UnionCupUserMenu::STATE::IDLE);
}

}  // namespace
