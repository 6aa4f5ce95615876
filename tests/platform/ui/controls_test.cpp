#include <gmock/gmock.h>

#include <functional>

#include "platform/device/native_alert.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_trigger.h"
#include "platform/ui/scrim.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "tests/support/expected_errors.h"
#include "tests/support/ui_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
 protected:
  // The theme's own words are text keys, which the game's tables would answer.
  void SetUp() override {
    UiTest::SetUp();
    Text::SetTranslator([](const std::string&) { return std::string("Words"); });
  }
  void TearDown() override {
    Text::SetTranslator(nullptr);
    UiTest::TearDown();
  }

  void Listen(const std::string& name, bool to_drags) {
    const Ref<PointerTrigger> trigger = Named(name)->Add<PointerTrigger>();
    const auto note = [&](auto& event, const std::string& what) {
      event.Add([this, line = name + " " + what](const PointerEvent&) { heard.push_back(line); });
    };
    note(trigger->on_pointer_enter, "enter");
    note(trigger->on_pointer_exit, "exit");
    note(trigger->on_pointer_down, "down");
    note(trigger->on_pointer_up, "up");
    note(trigger->on_pointer_click, "click");
    note(trigger->on_drop, "drop");
    if (!to_drags) return;
    note(trigger->on_begin_drag, "begin");
    note(trigger->on_end_drag, "end");
  }

  void ShowList() {
    Show(R"(<scroll id="list" size="300 400" gap="0"><tile id="row{i}" repeat="10" height="100"/></scroll>)");
  }
  float Scrolled() const { return Named("Content")->anchored_position().y; }

  std::vector<std::string> heard;
};

TEST_F(ControlsTest, ADragEntersItsTargetAndEndsBeforeTheExit) {
  Show(R"(<panel id="a" size="100 100" pos="-200 0"/><panel id="b" size="100 100" pos="200 0"/>)");
  Listen("a", true);
  Listen("b", false);
  // A target that only a begun drag opens to drops, as a lesson opens the place it points to.
  const Ref<PointerTrigger> target = Get<PointerTrigger>("b");
  Get<PointerTrigger>("a")->on_begin_drag.Add([&](const PointerEvent&) { target->SetEnabled(true); });
  for (const bool slow : {false, true}) {
    SCOPED_TRACE(slow ? "the whole move in one slow frame" : "a move over many frames");
    target->SetEnabled(false);
    heard.clear();
    if (slow) {
      // Press, move and release reach a frame that took long: the moves of that frame come as one.
      const Vec2 from = ScreenRect(*Named("a")).center(), to = ScreenRect(*Named("b")).center();
      Input::FeedDown(Input::kMouse, from);
      driver.Step();
      for (int step = 1; step <= 20; ++step) Input::FeedMove(Input::kMouse, glm::mix(from, to, step / 20.f));
      Input::FeedUp(Input::kMouse, to);
      driver.Step(3);
    } else {
      driver.Drag(Target::Path("a"), Target::Path("b"));
    }
    EXPECT_THAT(heard,
                ElementsAre("a enter", "a down", "a begin", "a exit", "b enter", "a up", "b drop", "a end", "b exit"));
  }
}

TEST_F(ControlsTest, AClickWithinOneFrameShowsBothPhasesAndACancelledTouchIsNoClick) {
  Show(R"(<panel id="a" anchor="fill"/>)");
  Listen("a", false);
  Input::FeedDown(Input::kMouse, {50, 50});
  Input::FeedUp(Input::kMouse, {50, 50});
  for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    driver.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, phase);
  }
  Input::FeedDown(Input::kMouse, {50, 50});
  Input::FeedCancel();
  driver.Step(3);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_THAT(heard,
              ElementsAre("a enter", "a down", "a up", "a click", "a exit", "a enter", "a down", "a up", "a exit"));
}

// A touch is for what was on the screen where it was made. One made while a frame was being made that replaced the
// screen, or on the black before it, reaches nothing, however long it waited; one made on the new screen takes it, and
// a touch begun on a screen still there ends as a click even if the screen goes as the finger is lifted.
TEST_F(ControlsTest, ATouchMadeOnAScreenThatHasBeenReplacedReachesNothing) {
  Show(R"(<panel id="a" anchor="fill"/>)");
  Listen("a", false);
  const auto tap = [] {
    Input::FeedDown(Input::kMouse, {50, 50});
    Input::FeedUp(Input::kMouse, {50, 50});
  };
  tap();
  Input::NewView();
  driver.Step(3);
  tap();
  Input::NewView();
  Input::HoldPressesWhile([] { return true; });
  driver.Step(3);
  Input::HoldPressesWhile(nullptr);
  driver.Step(3);
  EXPECT_THAT(heard, ElementsAre()) << "both were made before the screen had come";

  tap();
  driver.Step(3);
  Input::FeedDown(Input::kMouse, {50, 50});
  driver.Step();
  Input::NewView();
  Input::FeedUp(Input::kMouse, {50, 50});
  driver.Step(3);
  EXPECT_THAT(heard, ElementsAre("a enter", "a down", "a up", "a click", "a exit", "a enter", "a down", "a up",
                                 "a click", "a exit"));
}

// A press held while its control moves reaches it where it has gone, and the rest of the touch moves with it by as
// much, however many frames each part of the touch waits: a move that waits for the press's frame to pass is moved
// once, so that the touch neither leaves the control nor becomes a drag.
TEST_F(ControlsTest, ATouchThatFollowsItsControlMovesOnceWithIt) {
  Show(R"(<panel id="a" size="100 100" pos="0 0"/>)");
  Listen("a", true);
  bool moving = true;
  Input::HoldPressesFollowingTheirControls(this, [&] { return moving; }, nullptr);
  const Vec2 at = ScreenRect(*Named("a")).center();
  Input::FeedDown(Input::kMouse, at);
  Input::FeedMove(Input::kMouse, at + Vec2(2, 0));
  Input::FeedUp(Input::kMouse, at + Vec2(2, 0));
  driver.Step();
  Named("a")->SetAnchoredPosition({0, -150});
  driver.Step();
  const Vec2 shift = ScreenRect(*Named("a")).center() - at;
  ASSERT_GT(glm::length(shift), 100.f);
  moving = false;
  std::vector<Vec2> touched;
  for (int step = 0; step < 4; ++step) {
    driver.Step();
    if (Input::TouchCount() > 0) touched.push_back(Input::GetTouch(0).position - shift);
  }
  Input::HoldPressesWhile(this, nullptr);
  for (const Vec2& position : touched) EXPECT_LT(glm::length(position - at), 3.f) << position.x << "," << position.y;
  EXPECT_THAT(heard, ElementsAre("a enter", "a down", "a up", "a click", "a exit"));
}

// A press that waits for a screen to come to rest is for what the player saw where he pressed. A row of a list that
// comes under it meanwhile, as the friends that an answer brings arrive where "No friends yet" stood, takes nothing of
// it: rows show where the list's answer puts them, and he aimed at none. A row that was in sight as he pressed takes
// it, and so does a control of the screen's own that comes meanwhile, where it always stands.
TEST_F(ControlsTest, APressThatWaitsReachesNoRowOfAListThatCameAfterIt) {
  Show(R"(<scroll id="list" size="300 400" pos="-200 0" gap="0"><tile id="row{i}" repeat="3" height="100"/></scroll>
          <button id="own" size="100 100" pos="300 0"/>)");
  for (const std::string name : {"row0", "row1", "row2", "own"}) {
    Get<Button>(name)->on_click.Add([this, name] { heard.push_back(name); });
  }
  struct Case {
    std::string control;
    // Switched on before the press, or while it waits.
    bool before;
    bool heard;
  };
  for (const Case& c : {Case{"row0", true, true}, Case{"row0", false, false}, Case{"row2", false, false},
                        Case{"own", false, true}, Case{"own", true, true}}) {
    SCOPED_TRACE(c.control + (c.before ? " in sight" : " coming"));
    heard.clear();
    for (const std::string name : {"row0", "row1", "row2", "own"}) Named(name)->SetActive(true);
    driver.Step(2);
    const Vec2 at = ScreenRect(*Named(c.control)).center();
    Named(c.control)->SetActive(c.before);
    driver.Step(2);
    bool holding = true;
    Input::HoldPressesWhile(this, [&] { return holding; });
    Input::FeedDown(Input::kMouse, at);
    Input::FeedUp(Input::kMouse, at);
    driver.Step(2);
    Named(c.control)->SetActive(true);
    driver.Step(2);
    holding = false;
    driver.Step(3);
    Input::HoldPressesWhile(this, nullptr);
    EXPECT_EQ(heard, c.heard ? std::vector<std::string>{c.control} : std::vector<std::string>{});
    // Once it has been seen, a press there takes it.
    heard.clear();
    driver.Tap(Target::Path(c.control));
    EXPECT_EQ(heard, std::vector<std::string>{c.control});
  }
}

// What comes in front of the screen (a dialog over it) takes only the presses that the player can have aimed at it: not
// one made before it came, however long that waited, nor one made as it appeared, nor the second tap of a double tap
// that opened it; a touch begun beneath as it came is neither its tap nor a tap on what it covers. Once seen, it takes
// a tap; what comes while the player has touched nothing for a while takes his first tap once he can have seen it.
TEST_F(ControlsTest, WhatComesInFrontTakesOnlyThePressesMadeOnceItWasSeen) {
  Show(R"(<button id="below" anchor="fill"/><button id="front" size="200 200" active="false"/>)");
  for (const std::string name : {"below", "front"}) {
    Get<Button>(name)->on_click.Add([this, name] { heard.push_back(name); });
  }
  const Vec2 at = ScreenRect(*Named("below")).center();
  const auto come = [&] {
    Named("front")->SetActive(true);
    Input::CameInFront({Named("front")});
  };
  struct Case {
    std::string what;
    std::function<void()> act;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"a press that waited in the queue as it came",
       [&] {
         bool holding = true;
         Input::HoldPressesWhile(this, [&] { return holding; });
         Input::FeedDown(Input::kMouse, at);
         Input::FeedUp(Input::kMouse, at);
         driver.Step(2);
         come();
         driver.Wait(1);
         holding = false;
         driver.Step(3);
         Input::HoldPressesWhile(this, nullptr);
       },
       {}},
      {"a touch begun beneath and lifted once it came",
       [&] {
         Input::FeedDown(Input::kMouse, at);
         driver.Step(2);
         come();
         driver.Step(2);
         // Nor does a screen that reads the touches themselves see it lifted.
         Input::FeedUp(Input::kMouse, at);
         driver.Step();
         EXPECT_EQ(Input::TouchCount(), 0);
         driver.Step(2);
       },
       {}},
      {"the second tap of a double tap",
       [&] {
         driver.TapAt(at);
         come();
         driver.Wait(0.08f);
         driver.TapAt(at);
       },
       {"below"}},
      {"a tap once it has been seen after a double tap",
       [&] {
         driver.TapAt(at);
         come();
         driver.Wait(Input::kSettling + 0.05f);
         driver.TapAt(at);
       },
       {"below", "front"}},
      {"a tap as it appears after a quiet while",
       [&] {
         driver.Wait(1.5f);
         come();
         driver.TapAt(at);
       },
       {}},
      {"a tap a glance after it appeared after a quiet while",
       [&] {
         driver.Wait(1.5f);
         come();
         driver.Wait(Input::kFirstGlance + 0.05f);
         driver.TapAt(at);
       },
       {"front"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Named("front")->SetActive(false);
    driver.Wait(2);
    heard.clear();
    c.act();
    EXPECT_EQ(heard, c.heard);
  }
}

// A list that has nothing to scroll, or that holds still while its rows come in, has its scroll view switched off:
// its rows are in sight all the same. A tap on one that has shown for a while takes it, and one made before a row came
// under it waits and takes nothing, as on a list that scrolls.
TEST_F(ControlsTest, ARowOfAListWhoseScrollViewIsOffTakesATapAsOneThatScrolls) {
  Show(R"(<scroll id="list" size="300 400" gap="0"><tile id="row{i}" repeat="3" height="100"/></scroll>)");
  for (const std::string name : {"row0", "row1"})
    Get<Button>(name)->on_click.Add([this, name] { heard.push_back(name); });
  for (const bool scrolls : {true, false, true}) {
    SCOPED_TRACE(scrolls ? "scrolling" : "switched off");
    heard.clear();
    Get<ScrollView>("list")->SetEnabled(scrolls);
    driver.Step(10);
    driver.Tap(Target::Path("row1"));
    driver.Step(2);
    EXPECT_EQ(heard, std::vector<std::string>{"row1"}) << "in sight";

    heard.clear();
    const Vec2 at = ScreenRect(*Named("row0")).center();
    Named("row0")->SetActive(false);
    driver.Step(2);
    bool holding = true;
    Input::HoldPressesWhile(this, [&] { return holding; });
    Input::FeedDown(Input::kMouse, at);
    Input::FeedUp(Input::kMouse, at);
    driver.Step(2);
    Named("row0")->SetActive(true);
    driver.Step(2);
    holding = false;
    driver.Step(3);
    Input::HoldPressesWhile(this, nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "come after the press";
  }
}

TEST_F(ControlsTest, AHandlerMayDestroyItsButtonAndThrow) {
  Show(R"(<button id="a"/>)");
  Get<Button>("a")->on_click.Add([&] {
    Named("a")->DestroyNow();
    throw std::runtime_error("boom");
  });
  const ExpectedError error("boom");
  driver.Tap(Target::Path("a"));
  EXPECT_FALSE(Named("a"));
}

TEST_F(ControlsTest, AGroupReportsTheOldToggleFirstAndKeepsOneOn) {
  Show(R"(<tabs><tab id="a" is-on="true"/><tab id="b"/></tabs>)");
  for (std::string name : {"a", "b"}) {
    Get<Toggle>(name)->on_change.Add([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }
  Get<Toggle>("b")->SetOn(true);
  Get<Toggle>("b")->SetOn(true);
  driver.Tap(Target::Path("b"));
  EXPECT_THAT(heard, ElementsAre("a off", "b on"));
  EXPECT_TRUE(Get<Toggle>("b")->is_on());
}

TEST_F(ControlsTest, ADragOnARowScrollsAndClicksNothing) {
  ShowList();
  Get<Button>("row2")->on_click.Add([&] { heard.push_back("click"); });
  driver.DragBy(Target::Path("row2"), {0, -200});
  driver.Wait(1);
  EXPECT_NEAR(Scrolled(), 190, 11);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_FALSE(Get<Button>("row2")->IsPressed());
}

TEST_F(ControlsTest, AListCoastsSpringsBackAndFollowsItsBar) {
  ShowList();
  const Ref<ScrollView> view = Get<ScrollView>("list");
  driver.DragBy(Target::Path("row0"), {0, 200});
  EXPECT_LT(Scrolled(), -20);
  driver.Wait(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);

  driver.Swipe(Target::Path("row3"), {0, -200});
  driver.Wait(5);
  EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.001);
  EXPECT_EQ(view->velocity, Vec2(0));

  view->vertical_bar->SetValue(0.5f);
  driver.Step();
  EXPECT_NEAR(Scrolled(), 300, 0.01);
  EXPECT_FLOAT_EQ(view->vertical_bar->size(), 0.4f);
}

// A sideways list with a resting step, moved by the hand, rests with a whole number of steps hidden before its view:
// on in the way it went, back where it stood after a short move, and a notch of the wheel a step; code puts it
// anywhere. Without the step, it stops where the hand left it.
TEST_F(ControlsTest, ASidewaysListMovedByHandRestsOnItsSteps) {
  Show(R"(<scroll-row id="list" size="300 100" gap="0"><tile id="cell{i}" repeat="10" width="100"/></scroll-row>)");
  const Ref<ScrollView> view = Get<ScrollView>("list");
  const auto hidden = [&] { return view->NormalizedPosition().x * 700; };
  view->rest_step = 100;
  driver.DragBy(Target::Path("cell1"), {-140, 0});
  driver.Wait(1);
  EXPECT_NEAR(hidden(), 200, 0.01) << "on to the next step";
  driver.DragBy(Target::Path("cell3"), {20, 0});
  driver.Wait(1);
  EXPECT_NEAR(hidden(), 200, 0.01) << "back after a short move";
  driver.DragBy(Target::Path("cell3"), {60, 0});
  driver.Wait(1);
  EXPECT_NEAR(hidden(), 100, 0.01);
  driver.Swipe(Target::Path("cell2"), {-150, 0});
  driver.Wait(3);
  EXPECT_GT(hidden(), 250);
  EXPECT_NEAR(std::fmod(hidden() + 0.01f, 100), 0, 0.05) << hidden();
  driver.Swipe(Target::Path("cell6"), {400, 0});
  driver.Wait(3);
  EXPECT_NEAR(hidden(), 0, 0.01) << "sprung back from past its start";

  Input::FeedMove(Input::kMouse, ScreenRect(*Named("list")).center());
  for (int notch = 0; notch < 3; ++notch) {
    Input::FeedWheel({0, -1});
    driver.Step();
  }
  EXPECT_NEAR(hidden(), 300, 0.01);
  view->SetNormalizedX(0.5f);
  driver.Wait(1);
  EXPECT_NEAR(hidden(), 350, 0.01) << "where the code put it";

  view->rest_step = 0;
  driver.DragBy(Target::Path("cell4"), {-30, 0});
  driver.Wait(1);
  EXPECT_GT(hidden(), 355);
  EXPECT_LT(hidden(), 385);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit) {
  Text::SetTranslator([](const std::string& key) {
    if (key == "MSG_COMMON_T_INPUT_FULL") return std::string("Up to {0} characters");
    return std::string(key == "MSG_COMMON_T_INPUT_FULL_UNCOUNTED" ? "Maximum length" : "Words");
  });
  Show(R"(<input id="field" width="300" limit="5"/>)");
  const Ref<InputField> field = Get<InputField>("field");
  field->filter = [](const std::string&, int, char32_t typed) { return typed == U'!' ? 0 : typed; };
  field->on_end_edit.Add([&](const std::string& text) { heard.push_back(text); });
  driver.Tap(Target::Path("field"));
  driver.Type("a!\U0001F600b\U0001F600c");
  EXPECT_EQ(field->text(), "a\U0001F600bc");
  // A field of the theme says on its edge that it is full, and how long its text may be where the text that fills it
  // is that many characters: four with an emoji, which counts two, are not "Up to 5 characters".
  const Ref<Node> full = Named("field")->FindDeep("Full");
  EXPECT_TRUE(full->active());
  EXPECT_EQ(full->GetInChildren<Text>()->text(), "Maximum length");
  for (Key key : {Key::Left, Key::Left, Key::Backspace}) driver.Press(key);
  Input::FeedComposition("sa");
  driver.Step();
  EXPECT_EQ(field->label->text(), "asabc");
  driver.Type("サde");
  EXPECT_EQ(field->text(), "aサdbc");
  EXPECT_EQ(full->GetInChildren<Text>()->text(), "Up to 5 characters");

  Input::FeedKey(Key::Back);
  driver.Step();
  EXPECT_FALSE(Input::BackPressed());
  EXPECT_FALSE(Input::TextEntryArea());
  EXPECT_THAT(heard, ElementsAre("aサdbc"));
}

// Return in a one-line field hands its text on, as a tap on its send button would; a tap elsewhere only ends the
// editing, and in a field of several lines Return breaks the line.
TEST_F(ControlsTest, ReturnSendsWhatAOneLineFieldHolds) {
  Show(R"(<input id="line" width="300"/><input id="lines" pos="0 100" width="300" multi-line="true"/>)");
  std::vector<std::string> sent;
  for (const char* name : {"line", "lines"})
    Get<InputField>(name)->on_submit.Add([&](const std::string& text) { sent.push_back(text); });
  driver.Tap(Target::Path("line"));
  driver.Type("hello");
  driver.Press(Key::Enter);
  EXPECT_THAT(sent, ElementsAre("hello"));
  driver.Tap(Target::Path("line"));
  driver.Tap(Target::Path("lines"));
  driver.Type("one");
  driver.Press(Key::Enter);
  driver.Type("two");
  EXPECT_THAT(sent, ElementsAre("hello")) << "nothing more is sent";
}

// A full field's notice stays inside the field, however narrow it is and however long its words, and reads whole: the
// short name of a club takes three letters in a field of 160, a quantity three figures in one of 120.
TEST_F(ControlsTest, AFullFieldsNoticeStaysWithinItsField) {
  const struct {
    float width;
    const char* words;
  } cases[] = {{160, "{0} caractères au plus"},
               {120, "Up to {0} characters"},
               {120, "{0} caractères au plus"},
               {400, "Up to {0} characters"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words + std::string(" in ") + std::to_string(c.width));
    const std::string words = c.words;
    Text::SetTranslator([words](const std::string&) { return words; });
    Show("<input id=\"field\" width=\"" + std::to_string(c.width) + "\" limit=\"3\"/>");
    driver.Tap(Target::Path("field"));
    driver.Type("abcd");
    for (int frame = 0; frame < 3; ++frame) driver.Step();
    const Ref<Node> notice = Named("field")->FindDeep("Full");
    ASSERT_TRUE(notice->active());
    const Rect field = ScreenRect(*Named("field")), chip = ScreenRect(*notice);
    EXPECT_GE(chip.x, field.x);
    EXPECT_LE(chip.x + chip.width, field.x + field.width);
    const Ref<Text> label = notice->GetInChildren<Text>();
    EXPECT_FALSE(label->IsCut()) << label->text();
    EXPECT_GE(label->DrawnFontSize(), 12);
    EXPECT_LE(ScreenRect(*label->node()).x + label->DrawnRect().x, chip.x + chip.width);
  }
}

// Ctrl+A selects the whole text, which what is typed then replaces; a field measured by its own rule tells when what
// was typed did not fit, for a few seconds or until the text gets shorter, and not when a text only fills it.
TEST_F(ControlsTest, AFieldSelectsAllAndShowsWhenItIsFull) {
  Show(R"(<input id="field" width="300" limit="4"/><text id="full" pos="0 100" text="Full" active="false"/>)");
  const Ref<InputField> field = Get<InputField>("field");
  field->full_notice = Named("full");
  // Letters beyond ASCII count two.
  field->measure = [](const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }) +
                            std::ranges::count_if(text, [](char c) { return (c & 0xC0) == 0xC0; }));
  };
  driver.Tap(Target::Path("field"));
  driver.Type("abc");
  EXPECT_FALSE(Named("full")->active());
  driver.Type("é");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_TRUE(Named("full")->active()) << "a letter that did not fit";
  driver.Press(Key::Left);
  EXPECT_TRUE(Named("full")->active()) << "still full";
  driver.Press(Key::Backspace);
  EXPECT_FALSE(Named("full")->active());

  driver.Press(Key::SelectAll);
  EXPECT_TRUE(Named("field")->FindDeep("Selection")->active());
  driver.Type("éé");
  EXPECT_EQ(field->text(), "éé");
  EXPECT_FALSE(Named("full")->active()) << "at its limit, with nothing refused";
  EXPECT_FALSE(Named("field")->FindDeep("Selection")->active());
  driver.Type("a");
  EXPECT_EQ(field->text(), "éé");
  EXPECT_TRUE(Named("full")->active()) << "a letter that did not fit";
  driver.Wait(4);
  EXPECT_FALSE(Named("full")->active()) << "told for a moment, as a refused character is";
  driver.Press(Key::SelectAll);
  driver.Press(Key::Backspace);
  EXPECT_EQ(field->text(), "");
}

// A character that the field refuses, by its filter or because no face draws it, leaves no doubled space where it
// would have stood, none that opens the text and none at its end; the player's own spaces stay. The field says why for
// a while, also as the player types on and after the editing ends.
TEST_F(ControlsTest, AFieldThatRefusesACharacterSaysSoAndLeavesNoStraySpace) {
  Show(R"(<input id="field" width="900"/>)");
  const Ref<InputField> field = Get<InputField>("field");
  const Ref<Node> refused = Named("field")->FindDeep("Refused");
  field->filter = [](const std::string&, int, char32_t typed) -> char32_t { return typed > 0xFFFF ? 0 : typed; };
  struct Case {
    std::string typed, kept;
    bool pasted;
  };
  for (const auto& [typed, kept, pasted] : std::vector<Case>{
           {"Cerro \U0001F600\u26BD FC", "Cerro \u26BD FC", false},
           {"Cerro \U0001F600 FC", "Cerro FC", false},
           {"Cerro \U0001F600 FC", "Cerro FC", true},
           {"\U0001F600 Cerro", "Cerro", false},
           {"Cerro \U0001F600", "Cerro", false},
           {"Cerro \u0378 FC", "Cerro FC", false},
           {"Cerro  FC ", "Cerro  FC ", false},
       }) {
    field->SetText("");
    driver.Tap(Target::Path("field"));
    if (pasted) {
      Input::FeedText(typed);
      driver.Step();
    } else {
      driver.Type(typed);
    }
    driver.TapAt({5, 5});
    EXPECT_EQ(field->text(), kept) << typed;
    driver.Wait(4);
  }

  driver.Tap(Target::Path("field"));
  driver.Type("\U0001F600");
  EXPECT_TRUE(refused->active());
  driver.Type(" FC");
  EXPECT_TRUE(refused->active()) << "still shown as the player types on";
  driver.TapAt({5, 5});
  EXPECT_TRUE(refused->active()) << "still shown after the editing";
  driver.Wait(4);
  EXPECT_FALSE(refused->active());
  // What the game sets is what it stored or received, of which the player is told nothing.
  field->SetText("Old \U0001F600");
  driver.Step();
  EXPECT_EQ(field->text(), "Old");
  EXPECT_FALSE(refused->active());
}

// The caret sent to the start drops the selection, and what is typed next goes in front.
TEST_F(ControlsTest, AFieldSendsItsCaretToTheStart) {
  Show(R"(<input id="field" width="300"/>)");
  const Ref<InputField> field = Get<InputField>("field");
  driver.Tap(Target::Path("field"));
  driver.Type("abc");
  driver.Press(Key::SelectAll);
  field->MoveCaretToStart();
  driver.Type("x");
  EXPECT_EQ(field->text(), "xabc");
}

TEST_F(ControlsTest, ASystemAlertIsShownAndAnswered) {
  NativeAlert::Show({"Storage", "The disk is full.", {{"Quit"}, {"Retry", [&] { heard.push_back("retry"); }}}});
  driver.Tap(Target::Text("Retry"));
  EXPECT_THAT(heard, ElementsAre("retry"));
  EXPECT_FALSE(driver.Shows(Target::Text("Storage")));
}

// What the game behind a system dialog hears of the presses and the back key.
class InputProbe final : public Component {
 public:
  void OnStep() override {
    presses += Input::PointerPressed();
    backs += Input::BackPressed();
  }
  int presses = 0, backs = 0;

  COMPONENT(InputProbe)
};
REGISTER_COMPONENT(InputProbe);

TEST_F(ControlsTest, ASystemAlertTakesThePressAndTheBackKeyFromTheGameBehindIt) {
  Show(R"(<button id="behind" size="600 600"/>)");
  const Ref<InputProbe> probe = Named("behind")->Add<InputProbe>();
  NativeAlert::Show({"Achievements", "Sign in?", {{"Cancel"}, {"Confirm", [&] { heard.push_back("confirm"); }}}});
  driver.Step(2);
  driver.Back();
  driver.Tap(Target::Text("Confirm"));
  EXPECT_THAT(heard, ElementsAre("confirm"));
  EXPECT_EQ(probe->presses, 0);
  EXPECT_EQ(probe->backs, 0);
  // Once it is answered the game hears them again, and a cancelable alert still closes on the back key.
  driver.TapAt({300, 300});
  driver.Back();
  EXPECT_EQ(probe->presses, 1);
  EXPECT_EQ(probe->backs, 1);
  NativeAlert::Show({"Storage", "The disk is full.", {{"Quit"}}, true});
  driver.Step(2);
  driver.Back();
  EXPECT_FALSE(NativeAlert::IsShown());
  EXPECT_EQ(probe->backs, 1);
}

// A shade counts over what it is painted in front of, and only while it can be seen: one of a layer beneath, one of the
// same layer, one switched off and one made clear leave it unshaded.
TEST_F(ControlsTest, AShadeIsOverWhatItIsPaintedInFrontOfWhileItIsSeen) {
  Show(R"(<node id="low"><Canvas order="20"/><scrim id="lowShade"/></node>
          <node id="menu"><Canvas order="40"/><scrim id="menuShade"/><panel id="header"/></node>
          <node id="high"><Canvas order="60"/><scrim id="highShade"/></node>)");
  EXPECT_TRUE(Scrim::Over(*Named("header")));
  Get<Graphic>("highShade")->SetTint(Color::White().WithAlpha(0));
  EXPECT_FALSE(Scrim::Over(*Named("header")));
  Get<Graphic>("highShade")->SetTint(Color::White());
  EXPECT_TRUE(Scrim::Over(*Named("header")));
  Named("highShade")->SetActive(false);
  EXPECT_FALSE(Scrim::Over(*Named("header")));
  EXPECT_TRUE(Scrim::Over(*Named("lowShade")));
}

// A shade left clear takes the taps of what lies beneath it as any other does, and darkens nothing: the controls there
// show their locked look while it stands, those painted in front of it and those that come meanwhile as theirs, and
// each takes its own look back once it goes.
TEST_F(ControlsTest, AClearShadeGivesTheControlsBeneathItTheirLockedLook) {
  Show(R"(<node id="menu"><Canvas order="40"/><button id="back" text="Back"/><button id="off" text="Off"/>
            <button id="late" text="Late" active="false"/></node>
          <node id="talk"><Canvas order="100"/><scrim id="shade"/></node>
          <node id="over"><Canvas order="101"/><button id="answer" text="Answer"/></node>)");
  Get<Button>("off")->SetInteractable(false);
  const auto locked = [&](const char* name) { return Get<Button>(name)->ShowsDisabled(); };
  EXPECT_FALSE(locked("back"));

  Get<Scrim>("shade")->SetClear(true);
  Get<Graphic>("shade")->SetTint(Color::White().WithAlpha(0));
  EXPECT_FALSE(Scrim::Over(*Named("back")));
  EXPECT_TRUE(locked("back"));
  EXPECT_EQ(Get<Graphic>("back")->Tint(), Control::kDisabledTint);
  EXPECT_FALSE(locked("answer"));
  Named("late")->SetActive(true);
  EXPECT_TRUE(locked("late"));

  Named("talk")->SetActive(false);
  EXPECT_FALSE(locked("back"));
  EXPECT_EQ(Get<Graphic>("back")->Tint(), Color::White());
  EXPECT_FALSE(locked("late"));
  EXPECT_TRUE(locked("off"));

  // Back over the screen, a shade that shows darkens it itself, and asks no locked look of it.
  Named("talk")->SetActive(true);
  EXPECT_TRUE(locked("back"));
  Get<Scrim>("shade")->SetClear(false);
  Get<Graphic>("shade")->SetTint(Color::White());
  EXPECT_FALSE(locked("back"));
  EXPECT_TRUE(Scrim::Over(*Named("back")));
}

// A figure in a pill among the buttons takes their locked look with them under a clear shade, and its own back once the
// shade goes: bright beside dim buttons, the screen read as half locked. One inside a button shows the button's look.
TEST_F(ControlsTest, AFigureAmongTheControlsTakesTheirLockedLookUnderAClearShade) {
  Show(R"(<node id="menu"><Canvas order="40"/><button id="back" text="Back"/><pill id="money" text="500"/>
            <button id="buy" text="Buy"><pill id="price" text="50"/></button></node>
          <node id="talk"><Canvas order="100"/><scrim id="shade"/></node>
          <node id="over"><Canvas order="101"/><pill id="answer" text="1"/></node>)");
  const auto tint = [&](const char* name) { return Named(name)->GetInChildren<Text>()->Tint(); };
  Get<Button>("buy")->SetInteractable(false);
  EXPECT_EQ(tint("money"), Color::White());
  EXPECT_EQ(tint("price"), Control::kDisabledTint);

  Get<Scrim>("shade")->SetClear(true);
  Get<Graphic>("shade")->SetTint(Color::White().WithAlpha(0));
  EXPECT_EQ(tint("money"), Control::kDisabledTint);
  EXPECT_EQ(Get<Graphic>("money")->Tint(), Control::kDisabledTint);
  EXPECT_EQ(tint("answer"), Color::White());

  Named("talk")->SetActive(false);
  EXPECT_EQ(tint("money"), Color::White());
  EXPECT_EQ(Get<Graphic>("money")->Tint(), Color::White());
  EXPECT_EQ(tint("price"), Control::kDisabledTint);
  Get<Button>("buy")->SetInteractable(true);
  EXPECT_EQ(tint("price"), Color::White());
}

// A control held while its screen waits takes no tap, and looks as the wait shows it: live at first, locked once the
// wait's clear shade is in front of it, and live again under a sheet's shade that darkens it, which would otherwise
// darken it a second time; so does a figure among such controls. What is switched off keeps its look under the sheet.
TEST_F(ControlsTest, AHeldControlShowsTheWaitsLockedLookOnlyWhereNoShadeDarkensIt) {
  Show(R"(<node id="shop"><Canvas order="40"/><button id="tab" text="Items"/><button id="off" text="Sold out"/>
            <pill id="medals" text="800"/></node>
          <node id="wait" active="false"><Canvas order="100"/><scrim id="waitShade"/></node>
          <node id="sheet" active="false"><Canvas order="200"/><scrim id="sheetShade"/><button id="confirm" text="Confirm"/>
          </node>)");
  Get<Scrim>("waitShade")->SetClear(true);
  Get<Graphic>("waitShade")->SetTint(Color::White().WithAlpha(0));
  Get<Button>("off")->SetInteractable(false);
  const auto locked = [&](const char* name) { return Get<Button>(name)->ShowsDisabled(); };
  const auto medals = [&] { return Named("medals")->GetInChildren<Text>()->Tint(); };

  Get<Button>("tab")->SetHeld(true);
  EXPECT_FALSE(Get<Button>("tab")->CanInteract());
  EXPECT_FALSE(locked("tab"));
  Named("wait")->SetActive(true);
  EXPECT_TRUE(locked("tab"));
  EXPECT_EQ(medals(), Control::kDisabledTint);

  Named("sheet")->SetActive(true);
  EXPECT_TRUE(Scrim::Over(*Named("tab")));
  EXPECT_FALSE(locked("tab"));
  EXPECT_EQ(Get<Graphic>("tab")->Tint(), Color::White());
  EXPECT_EQ(medals(), Color::White());
  EXPECT_TRUE(locked("off"));
  EXPECT_FALSE(locked("confirm"));

  Named("sheet")->SetActive(false);
  EXPECT_TRUE(locked("tab"));
  EXPECT_EQ(Get<Graphic>("tab")->Tint(), Control::kDisabledTint);
  Named("wait")->SetActive(false);
  Get<Button>("tab")->SetHeld(false);
  EXPECT_FALSE(locked("tab"));
  EXPECT_TRUE(Get<Button>("tab")->CanInteract());
}

}  // namespace
}  // namespace platform
