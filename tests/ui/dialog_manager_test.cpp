#include "ui/dialog_manager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "api/cup_records.h"
#include "api/status_code.h"
#include "api/week_total_point_award.h"
#include "avatar/avatar_controller.h"
#include "core/item_stack.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scrim.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "shop/item_buy_dialog.h"
#include "shop/item_dialog.h"
#include "squad/profile/levelup/level_up_dialog.h"
#include "tests/stages/sample_content.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tools/harness/driver.h"
#include "ui/controls/label_toggle.h"
#include "ui/dialog_kind.h"
#include "ui/dialogs/award_dialog.h"
#include "ui/dialogs/award_image.h"
#include "ui/dialogs/num_select_window.h"
#include "ui/dialogs/search_dialog.h"
#include "ui/dialogs/three_button_dialog.h"
#include "ui/fader.h"
#include "ui/now_loading_image.h"

namespace {

using ButtonType = BaseDialog::ButtonType;
using harness::Target;
using platform::World;
using testing::ElementsAre;

class Dialogs : public GameTest {
 protected:
  Dialogs() {
    InstallSampleContent({"item"});
    platform::Text::SetTranslator(&TextDataManager::Change);
  }

  Dialog::Callback Note(std::string name) {
    return [this, name](Ref<Dialog>, int result) { answers.push_back(name + std::to_string(result)); };
  }
  void TapOk() {
    driver.Tap(Target::Path("Answers/Ok"));
    driver.Step(4);
  }

  harness::Driver driver;
  const Ref<DialogManager> dialogs = DialogManager::GetInstance();
  std::vector<std::string> answers;
};

TEST_F(Dialogs, ATakenKindRaisesAndLeavesNothingButACallbackMayOpenItAgain) {
  dialogs->CallAppliDialogBase("first", ButtonType::Ok, [&](Ref<Dialog>, int) {
    dialogs->CallAppliDialogBase("next", ButtonType::Ok, Note("next"));
  });
  EXPECT_THROW(dialogs->CallAppliDialogBase("second", ButtonType::Ok, nullptr), std::runtime_error);
  EXPECT_EQ(World::FindAll<BaseDialog>().size(), 1u);
  EXPECT_EQ(DialogText(), "first");
  TapOk();
  EXPECT_EQ(DialogText(), "next");
  TapOk();
  EXPECT_THAT(answers, ElementsAre("next0"));
  EXPECT_FALSE(dialogs->IsModal());
}

// A dialog that comes while the player taps takes no tap for its first moment in sight, so that the second tap of a
// double tap does not answer it; one that comes by itself, after a quiet while, such as the news over the title as the
// game starts, takes the first tap that he can have aimed at it, a glance after it showed.
TEST_F(Dialogs, ADialogTakesNoTapAtFirstOnlyWhenItComesWhileThePlayerTaps) {
  const auto tap_ok_now = [this] {
    const harness::Aim aim = harness::AimAt(Target::Path("Answers/Ok"), harness::AimFor::Hover);
    ASSERT_TRUE(aim.position);
    driver.TapAt(*aim.position);
    driver.Step(4);
  };
  driver.Wait(1.5f);
  dialogs->CallAppliDialogBase("by itself", ButtonType::Ok, Note("by itself"));
  driver.Wait(platform::Input::kFirstGlance + 0.05f);
  tap_ok_now();
  EXPECT_THAT(answers, ElementsAre("by itself0"));

  driver.TapAt({5, 5});
  dialogs->CallAppliDialogBase("after a tap", ButtonType::Ok, Note("after a tap"));
  driver.Step(6);
  tap_ok_now();
  EXPECT_THAT(answers, ElementsAre("by itself0")) << "the second tap of a double tap";
  driver.Wait(0.4f);
  tap_ok_now();
  EXPECT_THAT(answers, ElementsAre("by itself0", "after a tap0"));
}

// A tap on a dialog that the player has read is for it, whatever opens beneath it meanwhile: the log-in's error over
// the title, answered as the log-in bonus faded in and opened its news under it, stayed on the screen, its OK taken for
// a tap on the news that had not been seen. A tap made before a dialog opened over it is still for nothing.
TEST_F(Dialogs, ATapOnADialogIsForItWhenAnotherOpensBeneathItMeanwhile) {
  using platform::Input;
  struct Case {
    const char* what;
    bool held;  // As a fade-in holds the presses until it ends.
    bool opens_over;
    std::vector<std::string> answers;
  };
  const Case cases[] = {
      {"the error's OK, tapped as the news opens beneath it", false, false, {"error0"}},
      {"the error's OK, held as the news opens beneath it", true, false, {"error0"}},
      {"a question's OK, held as an error opens over it", true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answers.clear();
    const auto open_error = [&] {
      dialogs->CallAppliDialogError("failed", ButtonType::Ok, true, Note("error"), Network::StatusCode::MAINTENANCE);
    };
    const auto open_question = [&] { dialogs->CallAppliDialogBase("news", ButtonType::Ok, Note("news")); };
    c.opens_over ? open_question() : open_error();
    driver.Wait(1);
    const harness::Aim aim = harness::AimAt(Target::Path("Answers/Ok"), harness::AimFor::Hover);
    ASSERT_TRUE(aim.position);
    bool holding = c.held;
    Input::HoldPressesWhile(this, [&holding] { return holding; });
    Input::FeedDown(Input::kMouse, *aim.position);
    Input::FeedUp(Input::kMouse, *aim.position);
    if (c.held) driver.Step(2);
    c.opens_over ? open_error() : open_question();
    holding = false;
    driver.Step(4);
    Input::HoldPressesWhile(this, nullptr);
    EXPECT_EQ(answers, c.answers);
    EXPECT_NE(dialogs->IsExistErrorDialog(), c.answers == std::vector<std::string>{"error0"});
    dialogs->AllClose();
    driver.Wait(1);
  }
}

// A game that pauses itself stops its time, and the dialog that asks about the pause still opens and answers.
TEST_F(Dialogs, ADialogOpensAndAnswersOverAStoppedGame) {
  platform::Time::SetScale(0);
  dialogs->CallAppliDialogBase("paused", ButtonType::Ok, Note("paused"));
  driver.Step(12);
  const auto window = World::FindAll<BaseDialog>().at(0)->node()->FindDeep("Window");
  ASSERT_TRUE(window);
  EXPECT_FLOAT_EQ(window->local_scale().x, 1) << "its opening ran on real time";
  TapOk();
  platform::Time::SetScale(1);
  EXPECT_THAT(answers, ElementsAre("paused0"));
}

// Every question and window over a screen lays one shade over it: the item window, whose layout brings a shade of its
// own, darkened the screen twice, and the question that it leads to less than it.
TEST_F(Dialogs, EveryDialogShadesTheScreenOnce) {
  const auto shades = [] {
    return std::ranges::count_if(World::FindAll<platform::Scrim>(),
                                 [](const Ref<platform::Scrim>& shade) { return !shade->clear(); });
  };
  const std::vector<std::pair<const char*, std::function<void()>>> openers = {
      {"a question", [&] { dialogs->CallAppliDialogBase("Sell footballers?", ButtonType::YesNo, nullptr); }},
      {"a purchase question",
       [&] {
         dialogs->CallItemBuyDialog("Buy?", "You receive", "Energy Drink ×1", 300, 3,
                                    ItemBuyDialogButtonType::YesNoClose, nullptr);
       }},
      {"an item window",
       [&] { dialogs->CallItemUseSell(ItemDialogButtonType::Ok, ItemStack(11, 2, 3), nullptr, nullptr); }},
  };
  for (const auto& [name, open] : openers) {
    open();
    driver.Step(3);
    EXPECT_EQ(shades(), 1) << name;
    dialogs->AllClose();
    driver.Step(2);
  }
}

TEST_F(Dialogs, ClosingAllLeavesNoMaskAndNoDeadEntryAboveTheBackKey) {
  dialogs->CallAppliDialogBase("under", ButtonType::Ok, Note("under"));
  driver.Step(2);
  dialogs->CallWarningDialog("over", Note("over"));
  driver.Step(2);
  dialogs->DestroyDialog(DialogKind::Warning);
  driver.Step(2);
  driver.Back();
  driver.Step(3);
  EXPECT_THAT(answers, ElementsAre("under0"));

  dialogs->CallAppliDialogBase("one", ButtonType::Ok, Note("one"));
  dialogs->CallWarningDialog("two", Note("two"));
  dialogs->AllClose();
  driver.Step(2);
  EXPECT_FALSE(dialogs->IsModal());
  EXPECT_FALSE(dialogs->IsExistDialogAll());
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Dialogs, TheBackKeyWaitsForFadesRequestsAndTheLoadingOverlay) {
  dialogs->CallAppliDialogBase("one#%$p#two", ButtonType::YesNo, Note("paged"));
  driver.Step(2);
  const auto press = [&] {
    driver.Back();
    driver.Step(3);
    return answers.size();
  };
  Fader::Instance()->FadeStart(Fader::Type::FADE_IN, 1);
  EXPECT_EQ(press(), 0u);
  driver.Wait(1.1f);
  dialogs->AddNetworkAccess();
  EXPECT_EQ(press(), 0u);
  EXPECT_THROW(driver.Tap(Target::Path("Answers/Ok")), harness::DriverError);
  dialogs->SubNetworkAccess();
  NowLoadingImage::Instance()->Enable();
  EXPECT_EQ(press(), 0u);
  NowLoadingImage::Instance()->Disable(false);
  press();
  EXPECT_THAT(answers, ElementsAre("paged2")) << "back on an early page answers No";
}

TEST_F(Dialogs, AnErrorThatStaysOpenAnswersEveryTime) {
  dialogs->CallAppliDialogError("again?", ButtonType::Ok, false, Note("error"), Network::StatusCode::MAINTENANCE);
  TapOk();
  TapOk();
  EXPECT_THAT(answers, ElementsAre("error0", "error0"));
  EXPECT_TRUE(dialogs->IsExistErrorDialog());
  dialogs->DestroyDialog(DialogKind::Error);
  EXPECT_FALSE(dialogs->IsModal());
}

TEST_F(Dialogs, AnErrorIsAnsweredEvenWhileTheScreenWaitsForRequests) {
  dialogs->AddNetworkAccess();
  dialogs->CallAppliDialogError("failed", ButtonType::Ok, true, Note("error"), Network::StatusCode::MAINTENANCE);
  driver.Step(4);
  TapOk();
  EXPECT_THAT(answers, ElementsAre("error0"));
  EXPECT_TRUE(dialogs->IsRequestBlocking()) << "the hold outlives the error";
  dialogs->SubNetworkAccess();
}

// A window raised over a dialog, and one of its own raised with it (a footballer's profile and his skills), lie above
// the request's blocker and the errors' place: a request sent from them holds their taps all the same, and its error
// opens over them and answers.
TEST_F(Dialogs, ARequestFromAWindowRaisedOverADialogHoldsItAndItsErrorOpensOverIt) {
  dialogs->CallAppliDialogBase("under", ButtonType::Ok, Note("under"));
  const auto window = [](const std::string& name, int order) {
    return platform::BuildTemplate("<canvas name=\"" + name + "\" order=\"" + std::to_string(order) +
                                       "\"><button name=\"Tap\" text=\"" + name + "\"/></canvas>",
                                   "test.xml")
        ->Clone()
        ->Get<platform::Canvas>();
  };
  const Ref<platform::Canvas> profile = window("Profile", 50);
  EXPECT_GT(dialogs->StandOverDialogs(profile), 0);
  const Ref<platform::Canvas> skills = window("Skills", 57);
  skills->order += dialogs->RaisedLift();
  dialogs->KeepDialogsOver(skills);
  driver.Step(2);
  ASSERT_GT(skills->order, dialogs->node()->Find("CanvasError")->Get<platform::Canvas>()->order + 1);

  dialogs->AddNetworkAccess();
  driver.Step(2);
  for (const char* held : {"Skills/Tap", "Profile/Tap"})
    EXPECT_THROW(driver.Tap(Target::Path(held)), harness::DriverError) << held;
  dialogs->CallAppliDialogError("failed", ButtonType::Ok, true, Note("error"), Network::StatusCode::MAINTENANCE);
  driver.Step(4);
  driver.Tap(Target::Text("OK"));
  driver.Step(4);
  EXPECT_THAT(answers, ElementsAre("error0"));
  EXPECT_THROW(driver.Tap(Target::Path("Skills/Tap")), harness::DriverError) << "the hold outlives the error";
  dialogs->SubNetworkAccess();
  driver.Step(2);
  driver.Tap(Target::Path("Skills/Tap"));
  profile->node()->Destroy();
  skills->node()->Destroy();
}

// A request that goes out while the player's finger is on a button (the home asking for its badges as he taps the
// footer's "Game") lays its blocker over a press that it did not see: the press keeps its button, and its release
// waits for the answer and then reaches it, once. A press made on the blocker itself is still for nothing, and so is
// a second tap made on it while the first waited.
TEST_F(Dialogs, APressDownAsARequestGoesOutReachesItsButtonOnceTheAnswerHasCome) {
  const Ref<platform::Node> screen =
      platform::BuildTemplate(R"(<canvas><button name="Game" text="Game"/></canvas>)", "test.xml")->Clone();
  int clicks = 0;
  screen->FindDeep("Game")->GetInChildren<platform::Button>()->on_click.Add([&clicks] { ++clicks; });
  driver.Step(2);
  const platform::Vec2 at = platform::ScreenRect(*screen->FindDeep("Game")).center();
  using platform::Input;
  enum When { kBefore, kWithIt, kOnTheBlocker };
  struct Case {
    const char* what;
    When down;
    bool tapped_again;
    int clicks;
  };
  for (const Case& c : {Case{"down before the request", kBefore, false, 1},
                        Case{"down before, then tapped again on the blocker", kBefore, true, 1},
                        Case{"a tap on the last frame before the blocker showed", kWithIt, false, 1},
                        Case{"down on the blocker", kOnTheBlocker, false, 0}}) {
    SCOPED_TRACE(c.what);
    clicks = 0;
    if (c.down == kBefore) Input::FeedDown(Input::kMouse, at);
    driver.Step(2);
    dialogs->AddNetworkAccess();
    if (c.down == kWithIt) Input::FeedDown(Input::kMouse, at);
    driver.Step(2);
    if (c.down == kOnTheBlocker) Input::FeedDown(Input::kMouse, at);
    driver.Step(2);
    Input::FeedUp(Input::kMouse, at);
    if (c.tapped_again) {
      Input::FeedDown(Input::kMouse, at);
      Input::FeedUp(Input::kMouse, at);
    }
    driver.Step(3);
    EXPECT_EQ(clicks, 0) << "nothing acts while the request is out";
    dialogs->SubNetworkAccess();
    driver.Step(3);
    EXPECT_EQ(clicks, c.clicks);
  }
  screen->Destroy();
}

// The second tap of a double tap made before the screen answered the first, whose request it is, fell on that request's
// blocker and did nothing, as it still does: kept for the answer, it would claim, buy or send a second time.
TEST_F(Dialogs, TheSecondTapOfADoubleTapWhoseFirstSentARequestActsNoMore) {
  const Ref<platform::Node> screen =
      platform::BuildTemplate(R"(<canvas><button name="Claim" text="Claim"/></canvas>)", "test.xml")->Clone();
  int clicks = 0;
  screen->FindDeep("Claim")->GetInChildren<platform::Button>()->on_click.Add([&] {
    ++clicks;
    dialogs->AddNetworkAccess();
  });
  driver.Step(2);
  const platform::Vec2 at = platform::ScreenRect(*screen->FindDeep("Claim")).center();
  using platform::Input;
  for (int tap = 0; tap < 2; ++tap) {
    Input::FeedDown(Input::kMouse, at);
    Input::FeedUp(Input::kMouse, at);
  }
  driver.Step(4);
  dialogs->SubNetworkAccess();
  driver.Step(4);
  EXPECT_EQ(clicks, 1);
  screen->Destroy();
}

// A tap made on a dialog is for it, and for nothing once the dialog has gone: the second tap of a quick double tap on
// the OK of the report of the footballers who grew, whether it waited for the first one to end, or both taps were held
// as the match's result faded in beneath it, or it came just after the first had closed the report, came down on the
// result and asked for a friend with the button that lay under that OK.
TEST_F(Dialogs, ATapMadeOnADialogReachesNothingBeneathItOnceItHasClosed) {
  const Ref<platform::Node> screen =
      platform::BuildTemplate(R"(<canvas><node name="Beneath" anchor="fill"><Image/><Button/></node></canvas>)",
                              "beneath.xml")
          ->Clone();
  int clicks = 0;
  screen->FindDeep("Beneath")->Get<platform::Button>()->on_click.Add([&clicks] { ++clicks; });
  using platform::Input;
  enum Second { kBetweenTwoFrames, kHeldWithTheFirst, kJustAfter };
  for (const auto& [what, second] : {std::pair{"a double tap fed between two frames", kBetweenTwoFrames},
                                     std::pair{"two taps held by a fade", kHeldWithTheFirst},
                                     std::pair{"the second tap as the first has closed it", kJustAfter}}) {
    SCOPED_TRACE(what);
    answers.clear();
    clicks = 0;
    dialogs->CallLevelUpDialog("Level up", "", LevelUpDialog::ButtonType::Ok, {}, Note("report"));
    driver.Wait(1);
    const harness::Aim aim = harness::AimAt(Target::Path("Answers/Ok"));
    ASSERT_TRUE(aim.position);
    const auto tap = [&] {
      Input::FeedDown(Input::kMouse, *aim.position);
      Input::FeedUp(Input::kMouse, *aim.position);
    };
    bool holding = second == kHeldWithTheFirst;
    Input::HoldPressesWhile(this, [&holding] { return holding; });
    tap();
    if (second == kJustAfter) {
      driver.Step(3);
      ASSERT_FALSE(dialogs->IsExistDialogAll());
    }
    tap();
    driver.Step(2);
    holding = false;
    driver.Step(8);
    Input::HoldPressesWhile(this, nullptr);
    EXPECT_THAT(answers, ElementsAre("report0"));
    EXPECT_FALSE(dialogs->IsExistDialogAll());
    EXPECT_EQ(clicks, 0);
    driver.Wait(1);
  }
  driver.Tap(Target::Path("Beneath"));
  EXPECT_EQ(clicks, 1) << "a tap made once it has been seen gone reaches what lay beneath it";
  screen->Destroy();
}

// So is a tap made on a window that lays its own shade, as the club's information, once it has closed: the second tap
// of a quick double tap on its Close came down on the button that lay beneath it.
TEST_F(Dialogs, ATapMadeOnAShadedWindowReachesNothingBeneathItOnceItHasClosed) {
  const Ref<platform::Node> screen = platform::BuildTemplate(R"(<canvas>
        <node name="Beneath" anchor="fill"><Image/><Button/></node>
        <node name="Window" anchor="fill"><scrim/><node name="Close" size="120 60"><Image/><Button/></node></node>
      </canvas>)",
                                                             "shaded.xml")
                                         ->Clone();
  int clicks = 0;
  screen->FindDeep("Beneath")->Get<platform::Button>()->on_click.Add([&clicks] { ++clicks; });
  const Ref<platform::Node> window = screen->FindDeep("Window");
  screen->FindDeep("Close")->Get<platform::Button>()->on_click.Add([&window] { window->SetActive(false); });
  using platform::Input;
  for (const bool just_after : {false, true}) {
    SCOPED_TRACE(just_after ? "the second tap as the first has closed it" : "a double tap fed between two frames");
    clicks = 0;
    window->SetActive(true);
    driver.Wait(1);
    const harness::Aim aim = harness::AimAt(Target::Path("Window/Close"));
    ASSERT_TRUE(aim.position);
    const auto tap = [&] {
      Input::FeedDown(Input::kMouse, *aim.position);
      Input::FeedUp(Input::kMouse, *aim.position);
    };
    tap();
    if (just_after) {
      driver.Step(3);
      ASSERT_FALSE(window->active());
    }
    tap();
    driver.Step(10);
    EXPECT_FALSE(window->active());
    EXPECT_EQ(clicks, 0);
    driver.Wait(1);
  }
  driver.Tap(Target::Path("Beneath"));
  EXPECT_EQ(clicks, 1) << "a tap made once it has been seen gone reaches what lay beneath it";
  screen->Destroy();
}

TEST_F(Dialogs, ASearchWantsItsWordAndBecomesAFriendListSetting) {
  using Type = FriendList::SearchSetting::Type;
  using enum SearchClass::DataMode;
  SearchTopClass tree;
  for (const char* name : {"By id", "By name", "By level"})
    tree.m_List.push_back({.m_Text = name,
                           .m_DataMode = DATA_TEXT,
                           .m_NoInputText = "Word",
                           .m_CharacterLimit = 2,
                           .m_PresetText = "12"});
  tree.m_List.push_back({.m_Text = "By town"});
  FriendList::SearchSetting search;
  const auto open = [&] {
    const auto read = [&](Ref<Dialog> dialog, int) { dialog.As<SearchDialog>()->GetResultSearch(search); };
    dialogs->CallSearchDialog("Find", "", "Go", tree, read, false, false);
  };
  const auto decide = [&] {
    driver.Tap(Target::Path("Decide"));
    driver.Step(4);
  };

  open();
  decide();
  EXPECT_TRUE(dialogs->IsExistSearchDialog()) << "a word kept with the choice is not typed in for the user";
  driver.Tap(Target::Text("Word"));
  driver.Type("abcdef");
  driver.Press(platform::Key::Enter);
  decide();
  EXPECT_EQ(search.m_Type, Type::INVITATION_ID);
  EXPECT_EQ(search.m_Value, "abcd");

  open();
  driver.Tap(Target::Text("By id"));
  driver.Tap(Target::Text("By town"));
  TapOk();
  decide();
  const int area = AreaDataManager::MakeList(NationalityDataManager::MakeChoiceList().at(0)->id).at(0)->id;
  EXPECT_EQ(search.m_Type, Type::HOME_TOWN);
  EXPECT_EQ(search.m_Value, std::to_string(HometownDataManager::MakeList(area).at(0)->id));
}

TEST_F(Dialogs, ThreeButtonsWaitForATapAndCloseOnlyWhenTheCallbackAgrees) {
  ThreeButtonDialog::Show({"", "Enjoying it?", "Rate", "Support", "Later", true, [](int index) { return index == 2; }});
  driver.Wait(1);
  EXPECT_FALSE(driver.Shows(Target::Text("Rate")));
  driver.TapAt({100, 100});
  driver.Wait(1);
  driver.Tap(Target::Text("Rate"));
  driver.Wait(1);
  driver.Tap(Target::Text("Later"));
  driver.Wait(1);
  EXPECT_FALSE(ThreeButtonDialog::IsExistDialog());
}

TEST_F(Dialogs, AMessageGrowsToItsLimitAndThenScrolls) {
  const Ref<Node> dialog = dialogs->CallAppliDialogBase(std::string(4000, 'm'), ButtonType::Ok, nullptr);
  driver.Step(4);
  const Ref<Node> body = dialog->FindDeep("Dialog_Body");
  EXPECT_EQ(body->size(), Vec2(1088, 400));
  EXPECT_TRUE(body->Get<platform::ScrollView>()->vertical);
}

// A one-line question sits just above its buttons, with no empty band between them, at the title's alignment too.
TEST_F(Dialogs, AOneLineMessageFitsItsText) {
  for (const auto alignment : {platform::TextAlign::Center, platform::TextAlign::Top}) {
    const Ref<Node> dialog =
        dialogs->CallAppliDialogBase("Quit Kelo?", ButtonType::YesNo, nullptr, true, {}, false, alignment);
    driver.Step(4);
    const Ref<Node> body = dialog->FindDeep("Dialog_Body");
    const float line = dialog->FindDeep("Dialog_Text")->Get<platform::Text>()->PreferredHeight(590);
    EXPECT_LE(body->size().y, line + DialogResizeManager::TEXT_MARGIN_Y + 1);
    EXPECT_EQ(body->size().x, 590);
    driver.Tap(Target::Path("Answers/No"));
    driver.Step(4);
  }
}

TEST_F(Dialogs, SequencesWaitTheirTurnAndCallBackOnce) {
  dialogs->CallAppliDialogBase("busy", ButtonType::Ok, nullptr);
  dialogs->StartTask(dialogs->CallGetItemDialog({std::make_shared<GetItem>(GetItem{0, 2, 1, 5})}, Note("items")));
  driver.Step(5);
  EXPECT_FALSE(dialogs->IsExistAwardDialog());
  TapOk();
  TapOk();

  const auto week = std::make_shared<WeekTotalPointAward>(WeekTotalPointAward{{2, 1, 5}, 100});
  dialogs->StartTask(dialogs->CallWeekTotalPointAwardDialog({week, nullptr}, Note("week")));
  driver.StepUntil([&] { return driver.Shows(Target::Path("Answers/Ok")); }, 5);
  TapOk();
  driver.Wait(2);

  const auto prize = std::make_shared<GetCampaignItem>(GetCampaignItem{1, 0, {{2, 1, 5}}});
  dialogs->StartTask(dialogs->CallCampaignItemDialog({prize, std::make_shared<GetCampaignItem>()}, Note("campaign"),
                                                     "MSG_RESULT_T_TITLE", [&] { answers.push_back("end"); }));
  TapOk();
  EXPECT_THAT(answers, ElementsAre("items0", "week0", "end"));
}

TEST_F(Dialogs, TheAwardListShowsAfterTheRevealOfEachNewFootballer) {
  dialogs->CallAwardDialog("Rewards", "", {{{1, 40, 1}, 1}, {{1, 41, 1}, 1}}, Note("award"));
  for (int taps = 0; taps < 10 && !driver.Shows(Target::Path("Answers/Ok")); ++taps) {
    driver.Wait(2);
    if (driver.Shows(Target::Path("Tap"))) driver.Tap(Target::Path("Tap"));
  }
  TapOk();
  EXPECT_THAT(answers, ElementsAre("award0"));
}

TEST_F(Dialogs, ASecondAwardCancelsTheFirstPortrait) {
  InstallSampleContent({"model_", "tex_", "motion_", "avatartexture1", "animator_common"});
  const Ref<Node> node = Node::Create("Prize");
  const auto image = node->Add<platform::RawImage>();
  const auto prize = node->Add<AwardImage>();
  prize->SetParam(AwardItem{1, 40, 1});
  driver.Step(2);
  prize->SetParam(AwardItem{1, 99999, 1});
  EXPECT_TRUE(driver.StepUntil([&] { return image->texture != nullptr; }, 2));
  driver.Step(2);
  EXPECT_EQ(node->ChildCount(), 0);
  EXPECT_THAT(World::FindAll<PlayerAvatar::AvatarController>(), testing::IsEmpty());
}

TEST_F(Dialogs, SpareNumberCellsStayHidden) {
  const auto canvas =
      platform::BuildTemplate(R"(<canvas><include src="Common/Window/NumSelectWindow"/></canvas>)", "t.xml");
  ASSERT_TRUE(canvas->Clone()->GetInChildren<NumSelectWindow>()->init(10, 12, 12));
  driver.Step(3);
  EXPECT_TRUE(driver.Shows(Target::Text("12")));
  EXPECT_FALSE(driver.Shows(Target::Text("13")));
}

// Eight cells for four rows: wherever the list stands, every row in sight shows its own number in its own place.
TEST_F(Dialogs, NumberRowsStayInOrderWhileTheListScrolls) {
  const auto canvas =
      platform::BuildTemplate(R"(<canvas><include src="Common/Window/NumSelectWindow"/></canvas>)", "t.xml");
  const Ref<Node> window = canvas->Clone();
  ASSERT_TRUE(window->GetInChildren<NumSelectWindow>()->init(1900, 2026, 1990));
  driver.Step(3);
  const Ref<Node> content = window->Find("NumSelectWindow/Viewport/Content");
  const auto cells = window->GetAllInChildren<LabelToggle>();
  const float pitch = cells.at(0)->node()->size().y + 8;
  for (const float top : {0.f, 1.5f * pitch, 37 * pitch, 36 * pitch, 90.25f * pitch, 123 * pitch, 2 * pitch}) {
    content->SetAnchoredPosition({0, top});
    driver.Step(2);
    const int first = static_cast<int>(top / pitch);
    for (int row = first; row < first + 4; ++row) {
      const bool shown = std::ranges::any_of(cells, [&](const Ref<LabelToggle>& cell) {
        return cell->node()->active() && cell->view->text() == std::to_string(1900 + row) &&
               std::abs(cell->node()->anchored_position().y + static_cast<float>(row) * pitch) < 0.5f;
      });
      EXPECT_TRUE(shown) << "row " << row << " with the list at " << top / pitch;
    }
  }
}

TEST(AwardFromJson, TakesTheFirstAwardOrNone) {
  const std::string award = R"({"target_type": 2, "target_value": 7, "cnt": 3})";
  EXPECT_EQ(AwardImage::ITEM_PARAM(award, false).target_value, 7);
  EXPECT_EQ(AwardImage::ITEM_PARAM("[" + award + ", {}]", true).cnt, 3);
  for (const char* text : {"[]", "[null]", "[", ""}) EXPECT_EQ(AwardImage::ITEM_PARAM(text, true).target_type, 0);
}

}  // namespace

// Each dialog's own file says where its kind lies; a file left out of the game leaves its kind on the default.
TEST(DialogKinds, EachBuiltKindLiesOnItsCanvasBehindItsMask) {
  using enum DialogKind;
  using M = DialogMask;
  struct Case {
    DialogKind kind;
    bool raised;
    std::string canvas;
    DialogMask mask;
  };
  const Case cases[] = {{System, false, "CanvasDialog", M::Appli},
                        {Appli, false, "CanvasDialog", M::Appli},
                        {Base, false, "CanvasDialog", M::Appli},
                        {Error, false, "CanvasError", M::Error},
                        {Warning, false, "CanvasError", M::Error},
                        {SpecialBonus, false, "CanvasBack2Dialog", M::Back2},
                        {News, false, "CanvasBackDialog", M::Back},
                        {Secretary, false, "CanvasSecretary", M::Secretary},
                        {Award, false, "CanvasBackDialog", M::Back},
                        {Level, false, "CanvasDialog", M::Appli},
                        {MissionAward, false, "CanvasDialog", M::Appli},
                        {Item, false, "CanvasDialog", M::System},
                        {SkillBall, false, "CanvasSkillDialog", M::System},
                        {SecretaryWindow, false, "CanvasSecretary", M::System},
                        {SelectWindow, false, "CanvasBackDialog", M::Back},
                        {SelectWindow, true, "CanvasDialog", M::Appli},
                        {WebView, false, "CanvasDialog", M::Appli},
                        {Division, false, "CanvasBackDialog", M::Back},
                        {Search, false, "CanvasBackDialog", M::Back},
                        {SimpleTutorial, false, "CanvasBackDialog", M::Back},
                        {ArenaMatchPoint, false, "CanvasSkillDialog", M::System},
                        {Warning, true, "CanvasError", M::Error}};
  for (const Case& expected : cases) {
    const DialogPlace place = dialog_kinds::PlaceOf(expected.kind, expected.raised);
    EXPECT_EQ(place.canvas, expected.canvas) << platform::EnumName(expected.kind);
    EXPECT_EQ(place.mask, expected.mask) << platform::EnumName(expected.kind);
  }
}
