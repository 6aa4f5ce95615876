/*
 * Puts the driver before screens it can't get through and checks what it says about them. The
 * DriverTest cases lay out a small screen from markup in the test's own process and act through
 * `driver`, whose failures come as harness::DriverError, so a case matches the telling part of the
 * message. One case runs a single command against a stubbed server. The DriveProgramTest cases
 * start kelo-drive as a separate process, hand it a journey file from a temporary folder, and
 * judge it by its exit status and by the picture or the text it leaves.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/base/files.h"
#include "tests/support/ui_test.h"
#include "tools/drive/commands.h"
#include "tools/drive/journey.h"
#include "tools/harness/screen_query.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DriverTest : public UiTest {};

TEST_F(DriverTest, ATapThatCannotLandSaysWhy) {
  // Curtain is written after Save and so lies over it, Locked cannot be interacted with, and Away
  // is placed out of view. The fourth target below, Nothing, is left out of the layout on purpose.
  Show(R"(<button id="Save" text="Save it"/><panel id="Curtain" size="400 100"/>
          <button id="Locked" pos="0 200" interactable="false"/><button id="Away" pos="0 900"/>)");
  const std::pair<Target, const char*> cases[] = {{Target::Text("Save it"), "is covered by Canvas(Clone)/Curtain"},
                                                  {Target::Path("Locked"), "is disabled"},
                                                  {Target::Path("Away"), "is hidden"},
                                                  {Target::Path("Nothing"), "is not on the screen"}};
  for (const auto& [target, reason] : cases) {
    // ThrowsMessage calls what it is given, so the tap is wrapped in a lambda; a bare call would
    // throw before the matcher could look.
    EXPECT_THAT([&] { driver.Tap(target); }, ThrowsMessage<harness::DriverError>(HasSubstr(reason)));
  }
}

TEST_F(DriverTest, ARawTextKeyFailsTheRun) {
  Show(R"(<text text="MSG_NOT_WRITTEN"/>)");
  // No tap is needed to find the key: waiting a single step is enough to look over the texts on
  // the screen.
  EXPECT_THAT([&] { driver.Wait(1); }, ThrowsMessage<harness::DriverError>(HasSubstr("MSG_NOT_WRITTEN")));
}

TEST_F(DriverTest, ATextThatDoesNotFitItsPlaceIsCut) {
  // IsCut is asked about the node around the text, not the text itself. The same one-line style
  // fills both nodes, so the width decides: 60 is too little for the long name, 600 is ample for
  // "Short".
  Show(R"(<node id="Narrow" size="60 30"><text anchor="fill" style="one-line" text="A name far too long for it"/></node>
          <node id="Wide" pos="0 100" size="600 30"><text anchor="fill" style="one-line" text="Short"/></node>)");
  EXPECT_TRUE(harness::IsCut(Named("Narrow")));
  EXPECT_FALSE(harness::IsCut(Named("Wide")));
}

// A row's view that hides the end of a name cuts it, as a panel that does not scroll cuts a line below it; a list
// that scrolls up and down only scrolls a line half in view at its bottom, also one that runs on past the screen's
// edge, and a ticker runs through its window.
TEST_F(DriverTest, ATextThatAViewHidesInPartIsCut) {
  // In Row two texts of 250 stand side by side without a gap, so Far runs from 250 to 500 behind a
  // view of 300 and shows 50. In List and Bottom the second line runs from 40 to 80 in a view of
  // 60 and shows half its height.
  Show(R"(<scroll-frame id="Row" horizontal="true" vertical="false" size="300 60">
            <node name="Viewport" anchor="fill"><Mask/>
              <row name="Content" anchor="left" size="600 60" gap="0">
                <text style="one-line" width="250" text="Whole"/>
                <text id="Far" style="one-line" width="250" text="Ticket d'expérience"/>
              </row>
            </node>
          </scroll-frame>
          <scroll-frame id="List" pos="0 150" size="300 60">
            <node name="Viewport" anchor="fill"><Mask/>
              <column name="Content" anchor="fill-top" gap="0">
                <text height="40" text="First line"/><text id="Below" height="40" text="Second line"/>
              </column>
            </node>
          </scroll-frame>
          <scroll-frame id="Bottom" anchor="bottom" size="300 60">
            <node name="Viewport" anchor="fill"><Mask/>
              <column name="Content" anchor="fill-top" gap="0">
                <text height="40" text="First line"/><text id="PastTheEdge" height="40" text="Second line"/>
              </column>
            </node>
          </scroll-frame>
          <node id="Panel" pos="0 300" size="300 30"><Mask/>
            <text id="Low" anchor="top-left" size="300 60" style="one-line" text="Below the panel's edge" align="bottom"/>
          </node>
          <node id="Ticker" pos="0 -150" size="100 30"><Mask/>
            <text anchor="left" style="one-line" shrink="false" ellipsis="false" text="A ticker runs through it"/>
          </node>)");
  EXPECT_TRUE(harness::IsCut(Named("Far")));
  EXPECT_FALSE(harness::IsCut(Named("Below")));
  EXPECT_FALSE(harness::IsCut(Named("PastTheEdge"))) << "scrolled below a view at the screen's foot";
  // Low is 60 high in a panel of 30 and its text sits at the bottom of that box, so the mask hides
  // it, and no scroll-frame could bring it up.
  EXPECT_TRUE(harness::IsCut(Named("Low")));
  EXPECT_FALSE(harness::IsCut(Named("Ticker")));
}

TEST_F(DriverTest, RandomPlayOnAScreenThatCannotBeLeftNamesWhatCoversIt) {
  Show(R"(<button id="Save" text="Save it"/><panel id="Curtain" size="4000 4000"/>)");
  // The 100'000 actions are a ceiling: the run has to end by noticing that nothing changes. AllOf
  // wants all three parts in the one message.
  EXPECT_THAT([&] { driver.Monkey(100'000, 1); },
              ThrowsMessage<harness::DriverError>(AllOf(HasSubstr("nothing that can be touched changed"),
                                                        HasSubstr("covered by Canvas(Clone)/Curtain"),
                                                        HasSubstr("the actions that led to that screen"))));
}

// What goes wrong after an action, in the game or in the server, is told with the actions that led there; and when
// the game dies under the monkey, its last actions follow the report of its death.
TEST_F(DriverTest, RandomPlayNamesTheActionsBeforeAFailureOrADeath) {
  Show(R"(<button id="Save" text="Save it"/>)");
  int actions = 0;
  // The hook runs after each action and throws on its third call, so the report counts 2 actions
  // before the failure and still lists the third as "3: ".
  driver.after_action = [&] {
    if (++actions == 3) throw harness::DriverError("the server logged an error: boom");
  };
  EXPECT_THAT([&] { driver.Monkey(100, 1); }, ThrowsMessage<harness::DriverError>(AllOf(
                                                  HasSubstr("the server logged an error: boom"),
                                                  HasSubstr("after 2 of the monkey's actions"), HasSubstr("3: "))));
  driver.after_action = [] { std::abort(); };
  // EXPECT_DEATH runs the statement in a child process, so the abort ends the child alone. It
  // comes after the first action, which is why the list begins at "1: ".
  EXPECT_DEATH(driver.Monkey(100, 1), "the game died during random play; the monkey's last actions:\n  1: ");
}

// A benchmark plays journeys in its own process, whose standard output holds its table alone.
TEST(DriveCommandsTest, TheServersAnswersArePrintedWhereTheSurroundingsSay) {
  std::ostringstream report;
  // The stub answers any command with the same text, so no server is needed. `report` is handed
  // over by address and has to outlive `commands`.
  drive::Commands commands(
      {.control_server = [](const std::string&) { return std::string("600822465"); }, .report = &report});
  testing::internal::CaptureStdout();
  commands.Run({.place = "test:1", .source = "server seasoned-club", .words = {{"server"}, {"seasoned-club"}}});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(report.str(), "600822465\n");
}

TEST(DriveProgramTest, TheSameJourneyAndSeedGiveTheSamePicture) {
  const platform::TemporaryFolder folder;
  const std::string journey = folder.Path() + "same.journey", picture = folder.Path() + "picture.png";
  platform::WriteFile(journey, "stage Gallery\nmonkey 25\nshot \"" + picture + "\"\n");
  // The program is looked for beside the test's own executable, so both have to be built into one
  // folder.
  const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("kelo-drive");
  // Both runs write the same picture path, so each picture is read before the next run replaces
  // it. The check inside is an EXPECT because an ASSERT cannot stand in a lambda that returns a
  // value.
  const auto play = [&] {
    EXPECT_EQ(std::system(("'" + program + "' --seed 7 '" + journey + "'").c_str()), 0);
    return platform::ReadFile(picture);
  };
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole pictures as text.
  EXPECT_TRUE(play() == play());
}

TEST(DriveProgramTest, MemoryTellsWhatTheGameHoldsAndHasHeld) {
  const platform::TemporaryFolder folder;
  const std::string journey = folder.Path() + "memory.journey";
  platform::WriteFile(journey, "stage Gallery\nmemory\n");
  const std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename("kelo-drive");
  FILE* run = popen(("'" + program + "' '" + journey + "'").c_str(), "r");
  ASSERT_TRUE(run);
  std::string printed(4096, '\0');
  // fread gathers the output until the program closes it or 4096 bytes are in; the string is then
  // cut to what came. pclose follows, as it waits for the program's end and gives its status.
  printed.resize(fread(printed.data(), 1, printed.size(), run));
  EXPECT_EQ(pclose(run), 0);
  // The command stands on the journey's second line, hence the ":2:".
  EXPECT_THAT(printed, testing::ContainsRegex("memory.journey:2: the game holds [0-9]+ MB, at most [0-9]+ MB so far"));
}

}  // namespace
