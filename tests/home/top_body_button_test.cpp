// The home screen's own buttons.
#include "home/top_body_button.h"

#include <gtest/gtest.h>

#include "tests/support/ui_test.h"

namespace {

class TopBodyButtonTest : public UiTest {};

// A layout may leave out the arena button; the event area still shows its lock.
TEST_F(TopBodyButtonTest, ALayoutWithoutAnArenaStillShowsTheEventLock) {
  Show(R"(<node name="Body">
      <TopBodyButton e_ShowTween="" m_NewsWindow="#News" m_BoxWindow="#Box" m_AchievementWindow="#Trophy"
                     e_CommunityBadge="#Invites" e_EventImages="#Events" e_EventLock="#Lock" career_taphere="#TapHere"
                     career_button="#Career" e_RightButtons="#Events"/>
      <node id="News"/><node id="Box"/><node id="Trophy"/><node id="Invites"/><node id="TapHere" active="false"/>
      <button id="Career"/><button id="Events"/><node id="Lock" active="false"/>
    </node>)");
  const Ref<TopBodyButton> buttons = Get<TopBodyButton>("Body");
  EXPECT_FALSE(Named("Invites")->active());
  buttons->Show();
  EXPECT_TRUE(Named("Lock")->active());  // Without a club every stage is locked.
  EXPECT_FALSE(buttons->IsAnimationRunning());
}

}  // namespace
