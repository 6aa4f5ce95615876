/*
 * Checks the menu around the home screens: its header, footer, sub menus and small windows, the
 * badges on its entries, and the help and web pages. MenuTest loads the sample tables and shares
 * one UserData with the game state, so a test changes fields of user, the saved data or a table
 * and then reads the menu's nodes by name. What the menu shows follows once frames have been
 * stepped. Where a test needs answers from the server, PreparedReplies holds them in order. The
 * rules behind badges, addresses and locks are also called directly, without a look at the screen.
 */
#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "core/save_data_manager.h"
#include "core/scene_changer.h"
#include "core/tutorial_data.h"
#include "core/unlock_content_stage_manager.h"
#include "core/user_badges.h"
#include "core/utility.h"
#include "home/help/help_category_manager.h"
#include "home/help/help_window_manager.h"
#include "home/menu/footer_badges.h"
#include "home/menu/footer_sub_menu.h"
#include "home/menu/menu_footer.h"
#include "home/menu/small_windows.h"
#include "home/menu/sub_menus.h"
#include "home/menu_common.h"
#include "home/settings/others_scene.h"
#include "home/web/web_view_dialog.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/tutorial_tables.h"
#include "masterdata/tables/web_view_url_data_manager.h"
#include "masterdata/text_data.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/page_view.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/text.h"
#include "social/club_information.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "tools/harness/driver.h"
#include "tools/harness/screen_query.h"
#include "ui/button_exclusive_control.h"
#include "ui/dialog_kind.h"
#include "ui/dialog_manager.h"

namespace {

using testing::ElementsAre;
using Stage = UnlockContentStageManager::UnlockStage;
using MenuType = MenuCommon::MENU_TYPE;
using platform::DateTime;

class MenuTest : public GameTest {
 protected:
  MenuTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    user->region_id = 3;
    user->language_id = 2;
    // The game state keeps this same object, so a later change to user is seen without setting it
    // again.
    GameStateManager::mUserData.mValue(user);
    // A club past the tutorial, which locks nothing.
    SaveDataManager::Data()->m_TutorialEventData->SetEventFlag(
        TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_COMPLETE);
  }

  // Searches the whole menu below its root, hidden nodes included, so a test can ask a node that
  // is off whether it is active.
  static Ref<Node> Find(std::string_view name) { return MenuCommon::Instance()->node()->FindDeep(name); }

  std::shared_ptr<UserData> user = std::make_shared<UserData>();
};

TEST_F(MenuTest, AnArenaClassOpensTheArenaBeforeItsStage) {
  user->content_status = 3;
  EXPECT_FALSE(UnlockContentStageManager::IsLocked(Stage::STAGE_3));
  EXPECT_TRUE(UnlockContentStageManager::IsLocked(Stage::STAGE_4));
  GameStateManager::mUserBadge = std::make_shared<UserBadges>();
  GameStateManager::mUserBadge->arena_class = 2;
  EXPECT_FALSE(UnlockContentStageManager::IsLocked(Stage::STAGE_4));
  EXPECT_THAT(UnlockContentStageManager::GetUnlockContentNames(1, 5),
              ElementsAre("MSG_CATEGORY_T_EVENT", "MSG_TOP_MENU_T_ABROAD", "MSG_TOP_MENU_T_GUILD"));
  EXPECT_FALSE(UnlockContentStageManager::GetUnlockConditionText(Stage{7}));
}

TEST_F(MenuTest, TheFirstAddressThatFitsIsChosen) {
  // Row 6 is the first that fits: row 1 has no dates, row 2 is for region group 5, row 3 has
  // client type 1, row 4 has division 2 and the time of row 5 is over. Row 7 lies behind row 6 and
  // is not reached. With group 5 passed in, row 2 fits and comes earlier. The last call changes
  // the third argument from 1 to 2 and finds nothing.
  SetTable<WebViewUrlDataManager>(
      "id,url_type,region_group,division_id,client_type,start_at,end_at\n"
      "1,1,0,0,0,,\n"
      "2,1,5,0,0,2030-01-01,2031-01-01\n"
      "3,1,0,0,1,2030-01-01,2031-01-01\n"
      "4,1,0,2,0,2030-01-01,2031-01-01\n"
      "5,1,0,0,2,2029-01-01,2030-01-01\n"
      "6,1,0,0,2,2030-01-01,2031-01-01\n"
      "7,1,0,1,0,2030-01-01,2031-01-01");
  EXPECT_EQ(WebViewUrlDataManager::GetUrlFromUrlType(1, {}, 1, true)->id, 6);
  EXPECT_EQ(WebViewUrlDataManager::GetUrlFromUrlType(1, {5}, 1, true)->id, 2);
  EXPECT_EQ(WebViewUrlDataManager::GetUrlFromUrlType(1, {}, 2, true), nullptr);
}

TEST_F(MenuTest, AddressesAreFilledIn) {
  NetworkManager::GetInstance()->mWebviewURL = "https://pages";
  WebViewUrlData row;
  row.url = "<url>/<region_id>/<language_id>?<arg_0>&<arg_1>&<arg_3>";
  // Region 3 and language 2 come from the fixture's user. An argument without a value is written
  // as null, and a placeholder beyond the two arguments given stays as it is.
  EXPECT_EQ(row.GetURL({std::nullopt, "b"}), "https://pages/3/2?null&b&<arg_3>");
  row.url = "<region_id>/<language_id>";
  // The values come from the saved data here and not from user, so 3 and 2 do not appear: the
  // first call writes null for both, and the second, without saved data, writes -1.
  EXPECT_EQ(row.GetURLbyReferenceSaveData(SaveDataManager::Data().get(), false), "null/null");
  EXPECT_EQ(row.GetURLbyReferenceSaveData(nullptr, true), "-1/-1");

  user->region_id = 9999;
  row.url = "<survey>";
  EXPECT_NE(row.GetURL(), row.url);
}

TEST_F(MenuTest, TheHeaderCapsItsFiguresAndFollowsTheLayout) {
  SetTable<ClubLevelDataManager>("id,level,supporter_cnt,match_point_max\n1,1,0,10");
  user->level_supporter_cnt = 5;
  // Either sum is already the largest int32, so adding them in that type would overflow; the
  // header shows a capped figure that ends in a plus sign. The level needs 0 supporters as well,
  // and the gauge has to stay at 0 instead of dividing by that.
  user->toll_money = user->free_money = INT32_MAX;
  user->match_point = 10;
  user->match_point_over_flow = 2;
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  EXPECT_EQ(Find("LevelGauge")->Find("Fill")->Get<platform::Image>()->fill_amount, 0);
  EXPECT_THAT(Find("coins")->Get<platform::Text>()->text(), testing::EndsWith("+"));
  EXPECT_EQ(Find("points")->Get<platform::Text>()->PlainText(), "12 / 10");
  EXPECT_TRUE(Find("Over")->active());

  menu->ChangeMenuType(MenuType::OTHER_NOFOOTER);
  EXPECT_TRUE(Find("Return")->active() && Find("Disabled")->IsActiveInTree());
  menu->ChangeMenuType(MenuType::HIDE);
  EXPECT_FALSE(Find("Back")->active() || Find("Menu")->IsActiveInTree());
}

TEST_F(MenuTest, TheClubLevelWindowShowsTheShareGatheredAndWhatIsLeft) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const auto text = [](std::string_view name) { return Find(name)->Find("Value")->Get<platform::Text>()->PlainText(); };
  struct Case {
    int needed, gathered;
    std::string percent, to_go;
    float fill;
  };
  // The percentage is cut, not rounded, and the gauge is filled by the cut value: 299 of 300 is
  // 99.67 percent, shown as 99% and filled to 0.99. A level that needs 0 supporters gives 0% and
  // an empty gauge, while what is left still comes out as 0 - 50 = -50.
  for (const Case& test :
       {Case{300, 120, "40%", "180", 0.4f}, Case{300, 299, "99%", "1", 0.99f}, Case{0, 50, "0%", "-50", 0}}) {
    SCOPED_TRACE(test.needed);
    SetTable<ClubLevelDataManager>("id,level,supporter_cnt,match_point_max\n1,1," + std::to_string(test.needed) +
                                   ",10");
    user->level = 1;
    user->level_supporter_cnt = test.gathered;
    Find("Game_TouchArea")->Get<platform::PointerTrigger>()->OnPointerDown({});
    Find("LV_TouchArea")->Get<platform::PointerTrigger>()->OnPointerDown({});
    EXPECT_TRUE(Find("ClubLevel")->active());
    EXPECT_FALSE(menu->node()->GetInChildren<SmallWindowCost>(platform::Include::Inactive)->node()->active());
    EXPECT_EQ(text("Progress"), test.percent);
    EXPECT_EQ(text("ToGo"), test.to_go);
    EXPECT_FLOAT_EQ(Find("Gauge")->Find("Fill")->Get<platform::Image>()->fill_amount, test.fill);
  }
}

// The match screen gives the global lock back on each frame that it waits: a second tap on the coins while their shop
// is on its way must still not set off a second one.
TEST_F(MenuTest, TheCoinsOpenOneShopWhateverReleasesTheLockMeanwhile) {
  PreparedReplies replies;
  // The two replies serve one tap in order: the table versions, then the shop's request. The
  // second request leaves once the first is answered and some frames have run, so the transport is
  // waited for twice, and a sent count of 2 shows that the second tap asked for nothing.
  replies.Add(R"({"versions": []})");
  replies.Add(R"({"status": 0, "message": null})");
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->OnButtonClickKpxCoin();
  ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);
  menu->OnButtonClickKpxCoin();
  WaitForTransport();
  Step(3);
  WaitForTransport();
  EXPECT_TRUE(DialogManager::GetInstance()->IsExistDialog(DialogManager::CallType::ShopList));
  EXPECT_EQ(replies.sent.size(), 2u);
}

// The entries of the menu that set up tables before they arrive: at a scene, or at the club information window.
struct MenuEntry {
  // Also becomes the ending of the test's name, so it holds letters alone and has to be unique.
  const char* name;
  void (*tap)(MenuCommon& menu);
};

void PrintTo(const MenuEntry& entry, std::ostream* out) { *out << entry.name; }

class MenuEntryTest : public MenuTest, public testing::WithParamInterface<MenuEntry> {};

// An entry whose tables need setting up first hands over from the set-up's circle to the menu's own hold in the very
// frame that the set-up ends: no frame lies between them in which a tap elsewhere could send a request of its own.
TEST_P(MenuEntryTest, NoFrameBetweenTheTablesSetUpAndTheArrivalLetsATapThrough) {
  PreparedReplies replies;
  // The list names a table to be set up, so the entry has to pass through the set-up before it
  // arrives, rather than finding nothing to do.
  replies.Add(R"({"versions": [{"data_name": "no_such_table", "file_url": "", "version": 1}]})");
  const Ref<NetworkManager> network = NetworkManager::mInstance();
  const Ref<GameTotalDataManager> tables = GameTotalDataManager::mInstance();
  const Ref<Node> locker = Find("ButtonLocker");
  // A scene entry has arrived once the menu's own hold is on, the club information once its window
  // exists.
  const auto arrived = [&] { return locker->active() || ClubInformation::IsInstance(); };
  GetParam().tap(*MenuCommon::Instance());
  for (int frame = 0; frame < 60 && !arrived(); ++frame) {
    Step();
    // Checked after each frame: something has to hold the screen, be it the arrival, a request
    // under way or the tables' preparation. A single frame with none of them fails the test at
    // once.
    ASSERT_TRUE(arrived() || network->m_ProcessCount() > 0 || tables->Preparation())
        << "nothing held the screen after frame " << frame;
  }
  EXPECT_TRUE(arrived());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, MenuEntryTest,
    testing::Values(MenuEntry{"AMenuScene", [](MenuCommon& menu) { menu.CheckMasters(SceneName::OTHERS); }},
                    MenuEntry{"AHomeScreenScene",
                              [](MenuCommon& menu) { menu.CheckMasters(SceneName::USER_BOX, true); }},
                    MenuEntry{"TheClubInformation", [](MenuCommon& menu) { menu.OnButtonClickEmblem(); }}),
    [](const testing::TestParamInfo<MenuEntry>& info) { return std::string(info.param.name); });

// Tables that could not be downloaded send the club back home; the menu waits for them no longer, so its entries, its
// header and the coins go on working.
TEST_F(MenuTest, AFailedTablesSetUpLeavesTheMenusEntriesWorking) {
  GameTotalDataManager::mInstance()->InitAllManager();
  harness::LoadSampleTables();
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const auto fail_to_set_up = [&](const std::function<void()>& tap) {
    PreparedReplies replies;
    // Version 999 asks for a new download of items from a place that does not deliver it, so the
    // set-up ends in the dialog instead of new tables. The replies last as long as this lambda,
    // which keeps them out of the successful try further down.
    replies.Add(R"({"versions": [{"data_name": "items", "file_url": "http://127.0.0.1:1/items", "version": 999}]})");
    tap();
    for (int frame = 0; frame < 600 && !OpenDialog(); ++frame) Step();
    ASSERT_THAT(DialogText(), testing::HasSubstr("could not be downloaded"));
    OpenDialog()->node()->Destroy();
    StepSeconds(1);
  };
  fail_to_set_up([&] { menu->OnButtonClickKpxCoin(); });
  // Lock returns true when the lock was free and takes it in the same call, so the test gives it
  // back before the next tap.
  EXPECT_TRUE(ButtonExclusiveControl::GetInstance()->Lock(ButtonExclusiveControl::Layer::Global))
      << "the coins' lock outlived their failed set-up";
  ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);

  fail_to_set_up([&] { menu->CheckMasters(SceneName::OTHERS); });
  PreparedReplies replies;
  // No table has to be downloaded this time, so the entry goes on to its scene, and the menu's
  // button locker shows that it was accepted.
  replies.Add(R"({"versions": []})");
  menu->CheckMasters(SceneName::OTHERS);
  WaitForTransport();
  Step();
  EXPECT_TRUE(Find("ButtonLocker")->active()) << "the entry was taken for the failed one, still under way";
}

// A second touch on the gauge gives the match-point window its five seconds again.
TEST_F(MenuTest, TheMatchPointWindowClosesFiveSecondsAfterTheLastTouch) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const Ref<Node> window = menu->node()->GetInChildren<SmallWindowCost>(platform::Include::Inactive)->node();
  const auto touch = [] { Find("Game_TouchArea")->Get<platform::PointerTrigger>()->OnPointerDown({}); };
  const auto wait = [](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 10); ++frame) platform::World::Step(0.1f);
  };
  // Touches come at 0 s and 3 s, looks at 3, 7 and 8.5 s: the first touch alone would close the
  // window at 5, and the second moves that to 8.
  touch();
  wait(3);
  EXPECT_TRUE(window->active());
  touch();
  wait(4);
  EXPECT_TRUE(window->active()) << "seven seconds after the first touch, four after the second";
  wait(1.5f);
  EXPECT_FALSE(window->active());
}

TEST_F(MenuTest, TheStatusBarShowsTheConnectionAndTheBattery) {
  using platform::Device;
  using platform::Reachability;
  MenuCommon::Instance();
  const auto bars = [] {
    int shown = 0;
    for (int bar = 1; bar <= 4; ++bar) shown += Find("bar" + std::to_string(bar))->active();
    return shown;
  };
  struct Case {
    Reachability network;
    int level, battery;
    bool wifi;
    int bars;
    bool low;
  };
  // At 20 the battery counts as low, at 21 not yet. The signal level is 3 in each case, so the
  // bars show that wifi and carrier use it while a missing connection shows none.
  for (const Case& test :
       {Case{Reachability::LocalNetwork, 3, 21, true, 3, false}, Case{Reachability::Carrier, 3, 20, false, 3, true},
        Case{Reachability::None, 3, 100, false, 0, false}}) {
    Device::Override({.reachability = test.network, .battery_percent = test.battery, .signal_level = test.level});
    StepSeconds(1.1f);
    EXPECT_EQ(Find("Wifi")->active(), test.wifi) << test.level;
    EXPECT_EQ(bars(), test.bars) << static_cast<int>(test.network);
    EXPECT_EQ(Find("Low")->active(), test.low) << test.battery;
    EXPECT_FLOAT_EQ(Find(test.low ? "Low" : "Normal")->Get<platform::Image>()->fill_amount, test.battery / 100.f);
  }
  // The override belongs to the device and not to this test, so it is cleared for the tests that
  // follow.
  Device::Override({});
}

TEST_F(MenuTest, TheHeaderWaitsForItsTextsWhileTheTitleLoadsThemAgain) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  const auto level = [] { return Find("level")->Get<platform::Text>()->PlainText(); };
  // As when the title falls back on the built-in texts before it downloads the others.
  TextDataManager::Instance()->Clear();
  user->level = 7;
  // The flag asks for a redraw while the texts are gone, and it is not raised again after they
  // return: the header has to hold the request back, show no bare message name meanwhile, and draw
  // level 7 once it can.
  menu->m_isUpdateParam = true;
  Step(3);
  EXPECT_THAT(level(), testing::Not(testing::HasSubstr("MSG_")));
  harness::LoadSampleTables();
  Step(3);
  EXPECT_THAT(level(), testing::HasSubstr("7"));
}

TEST_F(MenuTest, SlidesOutAndInAgain) {
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  for (const bool shown : {false, true}) {
    menu->SetActiveMenu(shown);
    EXPECT_FALSE(menu->IsSetActiveEnd());
    for (int frame = 0; frame < 60; ++frame) platform::World::Step(1 / 60.f);
    // The same call again once the slide is over, 60 frames or one second later, must not start a
    // new one; the end is asked for after it.
    menu->SetActiveMenu(shown);
    EXPECT_TRUE(menu->IsSetActiveEnd());
  }
  EXPECT_NEAR(FooterSubMenu::easingSubMenuIn(0, 100, 0.62f), 94, 0.5);
}

TEST_F(MenuTest, TheCommunityEntryComesBackWithTheOthers) {
  MenuCommon::Instance()->DisableFooterMenu();
  const auto entry = Find("Community")->Get<platform::PointerTrigger>();
  EXPECT_FALSE(entry->enabled());
  // Despite its name, this call without an argument gives the entry back.
  MenuCommon::Instance()->SetFooterBtnDisable();
  EXPECT_TRUE(entry->enabled());
}

// The open footer looks as it acts. While the guided start leads to the career alone, its entries and the chevron at
// its end, where a tap on Menu folds the panel, take no tap and are drawn locked: the chevron stood lit through the
// lesson. Once the lesson is over each is lit, and the chevron folds the panel.
TEST_F(MenuTest, TheOpenFooterLooksAsItActsThroughTheGuidedStart) {
  for (const bool lesson : {true, false}) {
    SCOPED_TRACE(lesson ? "in the lesson" : "after it");
    // Fresh event data for each pass: the fixture has already set the tutorial's completion, which
    // would otherwise stand beside the lesson's flag.
    SaveDataManager::Data()->m_TutorialEventData = std::make_shared<TutorialData::EventData>();
    using Flag = TutorialData::Define::EventFlag;
    SaveDataManager::Data()->m_TutorialEventData->SetEventFlag(lesson ? Flag::V260_TUTORIAL_STATUS_PLAY_GACHA
                                                                      : Flag::V260_TUTORIAL_STATUS_COMPLETE);
    const Ref<MenuCommon> menu = MenuCommon::Instance();
    menu->ChangeMenuType(MenuType::TOP);
    menu->SetFooterBtnDisable(true);
    menu->OpenMenu();
    StepSeconds(0.5f);
    const Ref<MenuFooter> footer = Find("Panel")->GetInParents<MenuFooter>();
    ASSERT_TRUE(footer->IsOpen());
    const auto locked = [](std::string_view name) { return Find(name)->Get<platform::CanvasGroup>()->alpha < 1; };
    for (const char* entry : {"Home", "Shop", "Community"}) {
      EXPECT_EQ(locked(entry), lesson) << entry;
      EXPECT_EQ(Find(entry)->Get<platform::PointerTrigger>()->enabled(), !lesson) << entry;
    }
    EXPECT_EQ(locked("Fold"), lesson);
    const auto fold = harness::AimAt(harness::Target::Path("Fold"), harness::AimFor::Hover);
    // The tap goes to a point on the screen instead of to a handler, so whatever lies there gets
    // it, and the lesson's lock is tried as a finger would try it.
    ASSERT_TRUE(fold.position);
    harness::Driver().TapAt(*fold.position);
    StepSeconds(0.5f);
    EXPECT_EQ(footer->IsOpen(), lesson) << "a tap on the chevron folds the panel as it looks it would";
    menu->ChangeMenuType(MenuType::HIDE);
    Step(2);
  }
}

// A press can slide from one entry to another before it is let go; let go off every entry, it selects nothing.
TEST_F(MenuTest, APressSlidOntoAnotherEntrySelectsThatOneAndOneSlidOffSelectsNothing) {
  MenuCommon::Instance();
  Step(2);
  const auto entry = [](const char* name) { return Find(name)->Get<platform::PointerTrigger>(); };
  const Ref<Node> selected = Find("Selected");
  const Ref<Node> pressed = Find("Pressed");
  const platform::PointerEvent event;
  // First press: let go after leaving, with no other entry entered, so the mark goes and nothing
  // is selected.
  entry("Training")->on_pointer_down.Invoke(event);
  EXPECT_TRUE(pressed->active());
  entry("Training")->on_pointer_exit.Invoke(event);
  entry("Training")->on_pointer_up.Invoke(event);
  EXPECT_FALSE(pressed->active());
  EXPECT_FALSE(selected->active());

  entry("Training")->on_pointer_down.Invoke(event);
  entry("Training")->on_pointer_exit.Invoke(event);
  entry("Team")->on_pointer_enter.Invoke(event);
  // The release is sent to Training, where the press began; the selection still goes to Team, the
  // entry last entered.
  entry("Training")->on_pointer_up.Invoke(event);
  EXPECT_TRUE(selected->active());
  EXPECT_EQ(selected->parent(), entry("Team")->node());
}

// During the first draw's lesson only the career takes taps, yet a lit badge on an unlocked entry still comes in after
// the slide, while one on a locked entry is there at once; a badge without a colour gets its light too.
TEST_F(MenuTest, SubMenuBadgesComeInByTheirEntriesLocks) {
  user->content_status = 5;
  // Status 5 leaves the cup's entry locked while UnionCup is past its stage, and the lesson makes
  // UnionCup take no taps all the same. The badge must go by the stage's lock, not by whether the
  // button can be pressed.
  user->v260_tutorial_status = TutorialsDataManager::GetIdFromName("V260_TUTORIAL_STATUS_PLAY_GACHA");
  user->friend_invited_count = 1;
  GameStateManager::mUserBadge = std::make_shared<UserBadges>();
  GameStateManager::mUserBadge->is_cup_open = GameStateManager::mUserBadge->is_guild_cup_open = 1;
  const auto badge = [](std::string_view entry) {
    return Find(entry)->GetInChildren<FooterSubMenuBadge>(platform::Include::Inactive)->node();
  };
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  // As on the home screen.
  const auto refresh = [&] {
    Find("GameSubMenu(Clone)")->Get<GameSubMenu>()->UpdateBadgeInfo();
    Find("CommunitySubMenu(Clone)")->Get<CommunitySubMenu>()->UpdateBadgeInfo();
    menu->UpdateLockInfo();
  };
  // The cup's entry is still locked at this stage.
  refresh();
  menu->OnButtonClickFooterMenu(static_cast<int>(MenuCommon::FOOTER_MENUS::GAME));
  Step(1);
  EXPECT_FALSE(Find("UnionCup")->Get<platform::Button>()->interactable());
  EXPECT_TRUE(badge("Cup")->active()) << "locked: at once";
  EXPECT_FALSE(badge("UnionCup")->active()) << "free: after the slide";
  Step(90);
  EXPECT_TRUE(badge("UnionCup")->active());
  EXPECT_TRUE(badge("UnionCup")->FindDeep("Light")->active());
  EXPECT_FALSE(badge("Cup")->FindDeep("Light")->active()) << "only an animated badge sweeps";

  menu->CloseCurrentFooterSubMenu();
  Step(60);
  SaveDataManager::Data()->m_TutorialEventData->SetEventFlag(
      TutorialData::Define::EventFlag::V260_TUTORIAL_STATUS_COMPLETE);
  refresh();
  menu->OnButtonClickFooterMenu(static_cast<int>(MenuCommon::FOOTER_MENUS::COMMUNITY));
  Step(90);
  ASSERT_TRUE(badge("Friends")->active());
  EXPECT_FALSE(badge("Friends")->FindDeep("Light")->active()) << "a colourless badge has nothing to sweep";
}

// Each open flag of the cups replaces the text chosen before it: the cup's own open flag counts most, the challenge
// cup least.
TEST_F(MenuTest, TheCupBadgeTakesTheTextOfTheLastOpenFlag) {
  const std::string live = TextDataManager::Change("MSG_MENU_BADGE_LIVE");
  const std::string entry = TextDataManager::Change("MSG_MENU_BADGE_ENTRY");
  // The columns stand in the order in which the flags are applied, a later one replacing the text
  // of an earlier: 1, 1, 0, 0, 0 sets live for the challenge cup and then entry for the regulation
  // cup's entry. The last case shows that a value of 2 in is_cup_open does not light the badge.
  const struct {
    int challenge, regulation_entry, regulation, entry, open;
    std::optional<std::string> text;  // Unlit without.
  } cases[] = {
      {1, 1, 1, 1, 1, live}, {1, 1, 0, 0, 0, entry},        {1, 0, 0, 0, 0, live},         {0, 0, 1, 1, 0, entry},
      {0, 1, 1, 0, 0, live}, {0, 0, 0, 0, 0, std::nullopt}, {0, 0, 0, 0, 2, std::nullopt},
  };
  const Ref<GameSubMenu> menu = Find("GameSubMenu(Clone)")->Get<GameSubMenu>();
  const Ref<Node> cup = Find("Cup")->GetInChildren<FooterSubMenuBadge>(platform::Include::Inactive)->node();
  for (const auto& c : cases) {
    auto badges = std::make_shared<UserBadges>();
    badges->is_challenge_cup_open = c.challenge;
    badges->is_regulation_cup_entry_open = c.regulation_entry;
    badges->is_regulation_cup_open = c.regulation;
    badges->is_cup_entry_open = c.entry;
    badges->is_cup_open = c.open;
    GameStateManager::mUserBadge = badges;
    menu->UpdateBadgeInfo();
    menu->ForceShow();
    EXPECT_EQ(cup->active(), c.text.has_value())
        << c.challenge << c.regulation_entry << c.regulation << c.entry << c.open;
    if (c.text) EXPECT_EQ(cup->FindDeep("label")->Get<platform::Text>()->text(), *c.text);
    menu->HideForce();
  }
}

// A link asks first, its text at the top; a page that no address serves asks nothing.
TEST_F(MenuTest, ACommunityLinkAsksBeforeItOpensThePage) {
  NetworkManager::GetInstance()->mWebviewURL = "https://pages";
  // The type's number is read from the constants, so the row matches whatever they hold; its dates
  // run from 2000 to 2100 so that it is valid on the test's clock.
  const int basis = GameConstantDataManager::Get("URL_WEBVIEW_TYPE_BASIS")->intValue;
  SetTable<WebViewUrlDataManager>(
      "id,url,url_type,region_group,division_id,client_type,start_at,end_at\n"
      "1,<url>/basics," +
      std::to_string(basis) + ",0,0,0,2000-01-01,2100-01-01\n");
  const Ref<MenuCommon> menu = MenuCommon::Instance();
  menu->OnButtonClickFooterMenu(static_cast<int>(MenuCommon::FOOTER_MENUS::COMMUNITY));
  Step(90);
  const Ref<CommunitySubMenu> community = Find("CommunitySubMenu(Clone)")->Get<CommunitySubMenu>();
  const size_t opened = platform::Device::OpenedUrls().size();
  for (const auto answer : {BaseDialog::Result::No, BaseDialog::Result::Close, BaseDialog::Result::Yes}) {
    // Entry 2 is the basics page, which has a row; entry 3, sent at the end, has none and must not
    // ask. Yes comes last, so one more opened page after the loop means that No and Close opened
    // nothing.
    community->node()->Send("OnClickSubMenu", "2");
    ASSERT_EQ(DialogText(), TextDataManager::Change("MSG_MENU_D_OPEN_BROWSER"));
    EXPECT_EQ(DialogAlignment(), platform::TextAlign::Top);
    AnswerDialog(answer);
    Step(30);
  }
  ASSERT_EQ(platform::Device::OpenedUrls().size(), opened + 1) << "only Yes opens the page";
  EXPECT_EQ(platform::Device::OpenedUrls().back(), "https://pages/basics");
  community->node()->Send("OnClickSubMenu", "3");
  Step(2);
  EXPECT_EQ(DialogText(), "") << "the forum has no address";
}

TEST_F(MenuTest, TheGameBadgeFollowsTheFirstStagesPhasesInOrder) {
  SetTable<CupScheduleDataManager>("id,world_cup_group,world_cup_type\n1,1,1");
  SetTable<CupPhaseDataManager>(
      "id,cup_schedule_id,phase_number,start_at,end_at\n"
      "11,1,1,2030-05-01,2030-05-02\n12,1,2,2030-05-03,2030-05-04\n13,1,3,2030-05-15,2030-05-16");
  user->content_status = 6;
  const auto save = SaveDataManager::Data();
  save->m_EntryCupType = save->m_EntryTargetScheduleValue = 1;
  // The badge looks at the phase after the one last played. After 11 that is 12, which is over;
  // after 12 it is 13, which runs on the test's day; after 13 there is none.
  for (const auto& [last_played, lit] : {std::pair(11, false), std::pair(12, true), std::pair(13, false)}) {
    save->m_CupLastPhaseId = last_played;
    EXPECT_EQ(FooterBadges::IsGameLit(), lit) << last_played;
  }
}

// Writes a date in the form that the tables and the union cup's record are read in, to the second.
std::string Written(const DateTime& date) { return date.ToString("yyyy-MM-dd HH:mm:ss"); }

// A regulation cup lights the badge for its first phase, or for the one after the phase last played, while it runs.
TEST_F(MenuTest, TheGameBadgeFollowsARegulationCupsPhasesInOrder) {
  user->content_status = 6;
  const DateTime now = GameStateManager::GetCurrentTime();
  SetTable<RegulationCupScheduleDataManager>("id\n1");
  SetTable<RegulationCupPhaseDataManager>("id,regulation_cup_schedule_id,phase_number,start_at,end_at\n21,1,1," +
                                          Written(now.AddDays(-2)) + "," + Written(now.AddDays(-1)) + "\n22,1,2," +
                                          Written(now.AddHours(-1)) + "," + Written(now.AddHours(1)) + "\n23,1,3," +
                                          Written(now.AddDays(1)) + "," + Written(now.AddDays(2)));
  const auto save = SaveDataManager::Data();
  save->m_EntryCupType = 2;
  struct Case {
    int schedule, last_played;
    bool lost, lit;
  };
  // Phase 21 ended a day ago, 22 runs for two hours around now and 23 starts tomorrow. With
  // nothing played the first phase counts, and it is over; after 21 comes 22, which lights the
  // badge unless the cup is lost; after 22 comes 23, not yet begun. Schedule 5 is not in the
  // table.
  for (const Case& test : {Case{1, 0, false, false}, Case{1, 21, false, true}, Case{1, 22, false, false},
                           Case{1, 21, true, false}, Case{5, 21, false, false}}) {
    save->m_EntryTargetScheduleValue = test.schedule;
    save->m_CupLastPhaseId = test.last_played;
    save->m_IsLostEntryCup = test.lost;
    EXPECT_EQ(FooterBadges::IsGameLit(), test.lit) << test.schedule << " " << test.last_played << " " << test.lost;
  }
}

// The union cup's days are written in its own time zone, nine hours ahead of the clock for a club in Asia.
TEST_F(MenuTest, TheGameBadgeWaitsForTodaysUnionCupMatchInTheCupsOwnTime) {
  SaveDataManager::Data()->region_id = 4;
  user->content_status = 6;
  user->division_id = 9;
  const DateTime now = GameStateManager::GetCurrentTime();
  const DateTime local = GameStateManager::GetTimeZoneTypeTime(GameStateManager::NATIONAL, now);
  // Hours are counted from now in the cup's zone. Day 1 runs from -30 to -6 and day 2 from -5 to
  // 5, so day 2 is on; read on the clock itself, nine hours behind, now would fall into day 1.
  const auto at = [&](int hours) { return Written(local.AddHours(hours)); };
  SetTable<GuildCupSchedulesDataManager>(
      "id,division_id,time_zone_type,day_1_start_at,day_1_end_at,day_2_start_at,day_2_end_at\n1,9,1," + at(-30) + "," +
      at(-6) + "," + at(-5) + "," + at(5));
  const auto save = SaveDataManager::Data();
  // A match played an hour ago belongs to day 2 and puts the badge out; one played eight hours
  // ago, at -8, belongs to day 1, so today's is still to come. A text that is not a date counts as
  // no match played, and with guild 0 the badge stays dark.
  const std::vector<std::tuple<int, std::string, bool>> cases = {{0, "", false},
                                                                 {7, "", true},
                                                                 {7, Written(now.AddHours(-1)), false},
                                                                 {7, Written(now.AddHours(-8)), true},
                                                                 {7, "not a date", true}};
  for (const auto& [guild, last_played, lit] : cases) {
    user->guild_id = guild;
    save->m_UnionLastPlayed = last_played;
    EXPECT_EQ(FooterBadges::IsGameLit(), lit) << guild << " " << last_played;
  }
}

// A daily-training campaign lights the entry until the player has looked after it began; study abroad's types run
// from its own first type up to the career's first.
TEST_F(MenuTest, TheTrainingBadgeShowsACampaignThatBeganSinceTheLastVisit) {
  user->content_status = 6;
  const DateTime now = GameStateManager::GetCurrentTime();
  const std::string began = Written(now.AddHours(-2));
  const std::string ends = Written(now.AddHours(2));
  // As the training screens write it.
  const auto visited = [&](int hours) { return Utility::ToDateText(now.AddHours(hours)); };
  struct Case {
    int type, region_group;
    std::string daily_visit, abroad_visit;
    bool lit;
  };
  // The campaign began two hours ago: a visit one hour ago has seen it, one three hours ago has
  // not. Type 206 goes by the daily visit and 301 by the abroad visit; 401 lights nothing, and
  // neither does a campaign for region group 999.
  const Case cases[] = {{206, 0, "", "", true},    {206, 0, visited(-1), "", false}, {206, 0, visited(-3), "", true},
                        {206, 999, "", "", false}, {301, 0, "", visited(-3), true},  {301, 0, "", visited(-1), false},
                        {401, 0, "", "", false}};
  const auto save = SaveDataManager::Data();
  // Today's daily training played, so that only the campaigns count.
  save->m_DailyTrainingLastPlayed = visited(0);
  for (const Case& test : cases) {
    SetTable<CampaignSchedulesDataManager>("id,campaign_type,region_group,time_zone_type,start_at,end_at\n1," +
                                           std::to_string(test.type) + "," + std::to_string(test.region_group) + ",0," +
                                           began + "," + ends);
    save->m_DailTrainingLastVisited = test.daily_visit;
    save->m_AbroadLastVisited = test.abroad_visit;
    EXPECT_EQ(FooterBadges::IsTrainingLit(), test.lit) << test.type << " " << test.daily_visit << test.abroad_visit;
  }
}

// On any screen with the footer, its marks follow the game's clock: a daily-training campaign that begins while the
// screen rests lights the training entry within a minute, with no screen asking.
TEST_F(MenuTest, TheFooterBadgesFollowTheClockOnEveryScreen) {
  user->content_status = 6;
  const DateTime now = GameStateManager::GetCurrentTime();
  // The start at 90 s lies between the two looks, at 60 s and 120 s, so the badge has to change at
  // the second and not at the first.
  SetTable<CampaignSchedulesDataManager>("id,campaign_type,region_group,time_zone_type,start_at,end_at\n1,206,0,0," +
                                         Written(now.AddSeconds(90)) + "," + Written(now.AddHours(2)));
  SaveDataManager::Data()->m_DailyTrainingLastPlayed = Utility::ToDateText(now);
  MenuCommon::Instance()->ChangeMenuType(MenuType::OTHER);
  Step(3);
  const Ref<Node> badge = Find("Training")->Find("Badge");
  EXPECT_FALSE(badge->active());
  PassSeconds(60);
  Step(70);
  EXPECT_FALSE(badge->active());
  PassSeconds(60);
  Step(70);
  EXPECT_TRUE(badge->active());
}

// The day's daily training waits from the start of each log-in day until it is played: the footer's training entry
// says so with no campaign open, as the panel's daily entry does, and lights as the day begins on a screen at rest.
TEST_F(MenuTest, TheTrainingEntryLightsForEachDaysUnplayedDailyTraining) {
  user->content_status = 6;
  SetTable<CampaignSchedulesDataManager>("id,campaign_type,region_group,time_zone_type,start_at,end_at\n");
  const DateTime now = GameStateManager::GetCurrentTime();
  const auto save = SaveDataManager::Data();
  // A visit is not a play: it is set to now, and the entry is lit all the same when nothing has
  // been played.
  save->m_DailTrainingLastVisited = Utility::ToDateText(now);
  const std::pair<std::string, bool> plays[] = {
      {"", true}, {Utility::ToDateText(now), false}, {Utility::ToDateText(now.AddDays(-2)), true}};
  for (const auto& [played, lit] : plays) {
    save->m_DailyTrainingLastPlayed = played;
    EXPECT_EQ(FooterBadges::IsTrainingLit(), lit) << played;
  }

  save->m_DailyTrainingLastPlayed = Utility::ToDateText(now);
  MenuCommon::Instance()->ChangeMenuType(MenuType::OTHER);
  Step(3);
  const Ref<Node> badge = Find("Training")->Find("Badge");
  EXPECT_FALSE(badge->active());
  PassSeconds(24 * 60 * 60);
  Step(70);
  EXPECT_TRUE(badge->active());
}

TEST_F(MenuTest, AnEventAreaWinsAndARaidTakesOver) {
  Network::MessageGetCareerStats reply(nullptr);
  reply.mCurrentNormalAreaId = 4;
  reply.mCurrentEventAreaId = 9;
  // Both areas are given and the event area wins, seen in the type number 2; the raid added next
  // changes the scene although the areas stay.
  EXPECT_EQ(MenuCommon::SetCareerDataFromApi(reply), SceneName::CAREER);
  EXPECT_EQ(CareerDataManager::Instance()->mSelectTypeNo, 2);
  reply.mChallengeRaid = std::make_shared<UserCareerRaidResult>();
  EXPECT_EQ(MenuCommon::SetCareerDataFromApi(reply), SceneName::CAREER_RAID);
}

TEST_F(MenuTest, HelpTopicsFindParentsThatSortAfterThem) {
  // Sorted by seq, the chain 3, 2, 1 puts children before their parents, so the tree cannot be
  // built in one pass that expects parents first. Topic 5 names a parent that does not exist and
  // topic 6 has a scale type of 9; both are left out, which leaves topics 2 and 4 under 1.
  SetTable<HelpMenuDataManager>(
      "id,help_scale_type,parent_help_menu_id,seq\n3,3,2,1\n2,2,1,2\n1,1,0,3\n4,2,1,4\n5,3,77,5\n6,9,1,6");
  const auto tree = HelpCategorys::SetupCategorys(HelpMenuDataManager::AllData());
  ASSERT_EQ(tree.size(), 1u);
  ASSERT_EQ(tree[0].mChildren.size(), 2u);
  EXPECT_EQ(tree[0].mChildren[0].mChildren.at(0).mCategory->id, 3);
}

TEST_F(MenuTest, HelpOpensOnAGivenPageWithItsTopicsUnfolded) {
  const Ref<HelpWindowManager> help = HelpWindowManager::mInstance();
  help->StartTask(help->Open(41));
  for (int frame = 0; frame < 30; ++frame) platform::World::Step(1 / 60.f);
  EXPECT_EQ(help->node()->FindDeep("title")->Get<platform::Text>()->text(), "Decks and formations");
  // This search leaves out hidden lines, so topic 41 is found only when the topics above it are
  // unfolded.
  const auto shown = help->node()->GetAllInChildren<HelpToggleButton>();
  EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& line) { return line->mHelpID == HelpDefine::HelpID{41}; }));
}

TEST_F(MenuTest, OnlyAKnownLinkClosesThePage) {
  platform::Settings::Set("app_url_scheme_1", "app");
  std::optional<int> answer;
  const auto open = [&](const std::string& url) {
    return DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close, "", "", url, false, false,
                                                           [&](Ref<Dialog>, int result) { answer = result; });
  };
  EXPECT_FALSE(open(""));
  const auto page = open("https://127.0.0.1:1/")->Get<WebViewDialog>();
  // The link with a query is not one that the page knows: answer is still empty when the second
  // link is sent, 30 frames later. The plain link is known, and its result comes during the frames
  // that follow, not within the call.
  for (const char* link : {"app://career?x=1", "app://career"}) {
    page->TriggerOpenURL(link);
    EXPECT_FALSE(answer);
    for (int frame = 0; frame < 30; ++frame) platform::World::Step(1 / 60.f);
  }
  EXPECT_EQ(answer, static_cast<int>(WebViewDialog::Result::CloseSceneChange));
}

// A 1120 x 686 dialog whose page stands 24 in from its sides, 20 from its foot and 80 from its head.
TEST(WebViewMargins, ThePageStandsOverTheDialogsFrameInWholePixels) {
  using Margins = platform::PageView::Margins;
  // A canvas of 1334 x 750 is scaled by the smaller of the two ratios, and the dialog is centred.
  // At 1334 x 750 the left is (1334 - 1120) / 2 + 24 = 131 and the top (750 - 686) / 2 + 80 = 112.
  // At 2001 x 1125 the scale is 1.5, and 131 * 1.5 = 196.5 is cut to 196.
  const struct {
    Vec2 screen;
    Margins margins;
  } cases[] = {
      {{1334, 750}, {.left = 131, .top = 112, .right = 131, .bottom = 52}},
      {{2668, 1500}, {.left = 262, .top = 224, .right = 262, .bottom = 104}},
      {{1667, 750}, {.left = 297, .top = 112, .right = 297, .bottom = 52}},
      {{1334, 1000}, {.left = 131, .top = 237, .right = 131, .bottom = 177}},
      {{2001, 1125}, {.left = 196, .top = 168, .right = 196, .bottom = 78}},
  };
  for (const auto& [screen, margins] : cases) {
    EXPECT_EQ(WebViewDialog::ScreenMargins(screen, {1120, 686}, {24, 20}, {-24, -80}), margins) << screen.x;
  }
}

TEST_F(MenuTest, AnOpenPageIsShownWhereItsLayoutPutsIt) {
  const auto dialog = DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close, "", "",
                                                                      "https://127.0.0.1:1/", false, false, nullptr);
  for (int frame = 0; frame < 30; ++frame) platform::World::Step(1 / 60.f);
  const auto page = dialog->FindDeep("Plain")->Get<platform::PageView>();
  const platform::Rect shown = page->ViewRect(), laid_out = page->node()->LocalRect();
  // The page is placed in whole pixels, so it may differ from the layout by up to one.
  EXPECT_NEAR(shown.x, laid_out.x, 1);
  EXPECT_NEAR(shown.y, laid_out.y, 1);
  EXPECT_NEAR(shown.width, laid_out.width, 1);
  EXPECT_NEAR(shown.height, laid_out.height, 1);
}

// The window's title is read once: the page's own heading goes where the title reads it whole, and stays where it says
// more than the title, or where the window shows no title, as the news does.
TEST_F(MenuTest, APageLeavesOutTheHeadingThatTheWindowsTitleReads) {
  // Capitals do not matter, and a heading that is a part of the title counts as read: Schedule
  // goes under Event schedule. Raid prizes is not contained in Prize information and stays. In the
  // last case the title's words stand in a paragraph, and the heading says something else.
  const struct {
    const char* title;
    const char* html;
    bool heading_shown;
  } cases[] = {
      {"Today's events",
       "<!DOCTYPE html><html><head><title>Kelo</title></head><body><h1>Today's events</h1>"
       "<p>Training snacks</p></body></html>",
       false},
      {"Événements du jour", "\n<h1>Événements du jour</h1><p>Training snacks</p>", false},
      {"Event schedule", "<h1>Schedule</h1><p>Training snacks</p>", false},
      {"Prize information", "<h1>Raid prizes</h1><p>Training snacks</p>", true},
      {"", "<h1>Club news</h1><p>Training snacks</p>", true},
      {"Today's events", "<p>Today's events</p><h1>Training snacks</h1>", true},
  };
  for (const auto& [title, html, heading_shown] : cases) {
    const auto dialog = DialogManager::GetInstance()->CallWebViewDialog(WebViewDialog::ButtonType::Close, title, "",
                                                                        "https://127.0.0.1:1/", false, false, nullptr);
    for (int frame = 0; frame < 5; ++frame) platform::World::Step(1 / 60.f);
    const auto page = dialog->FindDeep("Plain")->Get<platform::PageView>();
    page->ShowHtml(html);
    const std::string text = page->PlainText();
    EXPECT_TRUE(text.find("Training snacks") != std::string::npos) << title;
    const std::string heading = std::string(html).substr(std::string(html).find("<h1>") + 4);
    const std::string heading_text = heading.substr(0, heading.find("</h1>"));
    EXPECT_EQ(text.find(heading_text) != std::string::npos, heading_shown) << title << " / " << heading_text;
    dialog->Destroy();
    for (int frame = 0; frame < 2; ++frame) platform::World::Step(1 / 60.f);
  }
}

TEST(NotificationTimes, AValueThatTheListsLackShowsAsZero) {
  // The hour is held in a form of its own, not as the clock's: 0 is held as 15, and ClockHour
  // turns a held hour back, giving 8 for 8:55. Minute 7 is held as 0 because the list of minutes
  // lacks it.
  const auto time = OthersScene::ListTime::FromClock(0, 7);
  EXPECT_EQ(time.hour, 15);
  EXPECT_EQ(time.minute, 0);
  EXPECT_EQ(OthersScene::ListTime::FromClock(8, 55).ClockHour(), 8);
}

}  // namespace
