// A window keeps its place while it is open.
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "tests/support/ui_test.h"

namespace {

class SteadyWindowTest : public UiTest {
 protected:
  // Where the window's title and its answer stand on the screen.
  std::pair<float, float> Places() const {
    return {platform::ScreenRect(*Named("Title")).y, platform::ScreenRect(*Named("Ok")).y};
  }
};

// A report's note that it is still counting goes when the count ends: the window, in the middle of the screen, neither
// drops by half the note nor lifts its answer by the rest, and the room that the note leaves stays above the answer.
// Content that comes later grows the window as before, and a window that opens shorter opens at its own height.
TEST_F(SteadyWindowTest, ALineThatGoesLeavesTheWindowAndItsAnswersWhereTheyStood) {
  Show(R"(<fill><window id="Window" title="Coaching">
      <text id="Message" text="The coaching session is over."/>
      <text id="Note" text="Counting the gain: tap to see it all at once."/>
      <answers><button id="Ok" text="OK"/></answers>
    </window></fill>)");
  driver.Step(30);
  const auto opened = Places();
  const float height = platform::ScreenRect(*Named("Window")).height;

  Named("Note")->SetActive(false);
  driver.Step(1);
  EXPECT_EQ(Places(), opened);
  EXPECT_EQ(platform::ScreenRect(*Named("Window")).height, height);
  driver.Step(10);
  EXPECT_EQ(Places(), opened);

  Named("Note")->SetActive(true);
  driver.Step(1);
  EXPECT_EQ(Places(), opened);
  EXPECT_EQ(platform::ScreenRect(*Named("Window")).height, height);
}

TEST_F(SteadyWindowTest, AWindowOpensAtTheHeightOfWhatItHoldsThen) {
  Show(R"(<fill><window id="Window" title="Coaching">
      <text id="Note" text="Counting the gain." active="false"/>
      <answers><button id="Ok" text="OK"/></answers>
    </window></fill>)");
  driver.Step(30);
  const float shorter = platform::ScreenRect(*Named("Window")).height;
  Named("Note")->SetActive(true);
  driver.Step(1);
  EXPECT_GT(platform::ScreenRect(*Named("Window")).height, shorter);
}

}  // namespace
