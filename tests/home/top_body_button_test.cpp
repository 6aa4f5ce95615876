// The home screen's own buttons.
#include "home/top_body_button.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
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

// A locked tile is a button all the same, which tints its pictures anew when it is switched on again at the end of the
// tutorial, pressed, or uncovered by a talk's shade: its pictures keep the locked look through each of those.
TEST_F(TopBodyButtonTest, ALockedTileKeepsItsLockedLookWhateverItsButtonDoes) {
  Show(R"(<node name="Body">
      <TopBodyButton e_ShowTween="" m_NewsWindow="#News" m_BoxWindow="#Box" m_AchievementWindow="#Trophy"
                     e_CommunityBadge="#Invites" e_EventImages="#Events/Icon #Events/Hint" e_EventLock="#Events/Lock"
                     arena_images="#Arena/Icon #Arena/Hint" arena_lock="#Arena/Lock" career_taphere="#TapHere"
                     career_button="#Career" e_RightButtons="#Events #Arena" e_DisableColor="1 1 1 0.35"/>
      <node id="News"/><node id="Box"/><node id="Trophy"/><node id="Invites"/><node id="TapHere" active="false"/>
      <button id="Career"/>
      <button id="Events"><icon id="Icon" icon="star"/><text id="Hint" text="Leagues"/><node id="Lock"/></button>
      <button id="Arena"><icon id="Icon" icon="shield"/><text id="Hint" text="Managers"/><node id="Lock"/></button>
    </node>)");
  Get<TopBodyButton>("Body")->Show();
  driver.Step(1);
  const auto locked_look = [&](const char* tile) {
    for (const char* part : {"Icon", "Hint"}) {
      if (Named(tile)->FindDeep(part)->Get<platform::Graphic>()->Tint().a > 0.4f) return false;
    }
    return Named(tile)->FindDeep("Lock")->active();
  };
  ASSERT_TRUE(locked_look("Arena"));
  for (const char* tile : {"Events", "Arena"}) {
    const auto button = Get<platform::Button>(tile);
    button->SetInteractable(false);
    driver.Step(1);
    button->SetInteractable(true);
    driver.Step(1);
    EXPECT_TRUE(locked_look(tile)) << tile;
  }
}

// While the tutorial leads to the career, the home's other tiles are switched off: their names and pictures dim, but
// their glass stays as it was, so that the squad standing behind them does not show through as if over them.
TEST_F(TopBodyButtonTest, TilesSwitchedOffByTheTutorialKeepTheirGlass) {
  Show(R"(<include src="Scene/Top/TopBtn"/>)");
  const Ref<TopBodyButton> buttons = root->GetInChildren<TopBodyButton>();
  buttons->TutorialButtonEnable();
  driver.Step(1);
  for (const char* tile : {"Events", "Arena"}) {
    const auto button = Get<platform::Button>(tile);
    EXPECT_TRUE(button->ShowsDisabled()) << tile;
    EXPECT_EQ(Get<platform::Graphic>(tile)->Tint(), platform::Color::White()) << tile;
    EXPECT_EQ(Named(tile)->FindDeep("Label")->Get<platform::Graphic>()->Tint(), button->disabled_tint) << tile;
  }
  EXPECT_FALSE(Get<platform::Button>("Career")->ShowsDisabled());
}

}  // namespace
