/*
 * Checks how the formation menu ends when it is told to leave or to stay. The test sets the static
 * game mode and suspend target, calls UpdateScene or ForceEnd, then reads back the menu's next
 * state, the stored target and the deck sign-up flag. Those statics outlive the menu, so the
 * fixture's destructor restores the mode and the target even when an ASSERT ends the test early.
 */
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "formation/formation_edit_menu.h"
#include "platform/scene/node.h"
#include "tests/support/game_test.h"
#include "ui/button_exclusive_control.h"

namespace {

using FormationMenu::FormationEditMenu;
using GameMode = GameStateManager::GameMode;
using STATE = FormationMenu::Base::STATE;

class FormationLeavingTest : public GameTest {
 protected:
  ~FormationLeavingTest() override {
    GameStateManager::mGameMode = GameMode::None;
    FormationEditMenu::mSuspendNextScene = SceneName::TOP;
  }
};

// A failed match start leaves the screen for the mode's own, or for the scene that the start names; a kind of match
// that names none keeps the last one.
TEST_F(FormationLeavingTest, AFailedStartGoesBackToItsModesScreen) {
  const auto menu = platform::Node::Create("FormationMenu")->Add<FormationEditMenu>();
  // `before` differs from `after` in the rows that expect a change, so a call that did nothing
  // would fail there. Arena and Top start and end alike because they keep the stored scene, and
  // the last row shows a named scene winning over Career's own.
  const struct {
    GameMode mode;
    SceneName next, before, after;
  } cases[] = {{GameMode::Career, SceneName::INVALID, SceneName::TOP, SceneName::CAREER},
               {GameMode::Cup, SceneName::INVALID, SceneName::TOP, SceneName::CUP},
               {GameMode::Guild, SceneName::INVALID, SceneName::CUP, SceneName::TOP},
               {GameMode::FriendlyMatch, SceneName::INVALID, SceneName::CUP, SceneName::TOP},
               {GameMode::Arena, SceneName::INVALID, SceneName::CUP, SceneName::CUP},
               {GameMode::Top, SceneName::INVALID, SceneName::CAREER, SceneName::CAREER},
               {GameMode::Career, SceneName::UNION, SceneName::TOP, SceneName::UNION}};
  for (const auto& [mode, next, before, after] : cases) {
    GameStateManager::mGameMode = mode;
    GameStateManager::mIsDeckSignUp = true;
    FormationEditMenu::mSuspendNextScene = before;
    // Clears the GIVEUPEND left by the previous row, which would otherwise satisfy the check below
    // by itself.
    menu->ResetNext();
    menu->UpdateScene(true, next);
    const std::string what = std::string(platform::EnumName(mode)) + " " + std::string(platform::EnumName(next));
    EXPECT_EQ(FormationEditMenu::mSuspendNextScene, after) << what;
    EXPECT_EQ(menu->mNext(), STATE::GIVEUPEND) << what;
    EXPECT_FALSE(GameStateManager::mIsDeckSignUp) << what;
    ButtonExclusiveControl::Instance()->Unlock(ButtonExclusiveControl::Layer::Global);
  }

  // Staying: only the lock goes.
  menu->ResetNext();
  // This lock has to succeed, or the same call succeeding after UpdateScene would not show that
  // staying released it.
  ASSERT_TRUE(ButtonExclusiveControl::Instance()->Lock(ButtonExclusiveControl::Layer::Global));
  menu->UpdateScene(false, SceneName::CUP);
  EXPECT_EQ(menu->mNext(), STATE::INVALID);
  EXPECT_EQ(FormationEditMenu::mSuspendNextScene, SceneName::UNION) << "staying keeps the last target";
  EXPECT_TRUE(ButtonExclusiveControl::Instance()->Lock(ButtonExclusiveControl::Layer::Global));
  ButtonExclusiveControl::Instance()->Unlock(ButtonExclusiveControl::Layer::Global);

  // Only the ends that leave or stay are taken from outside.
  for (const STATE state : {STATE::INVALID, STATE::FORMATION}) {
    // mNext is still INVALID from the staying case, so this loop must run before the one that
    // stores accepted ends.
    menu->ForceEnd(state);
    EXPECT_EQ(menu->mNext(), STATE::INVALID) << platform::EnumName(state);
  }
  for (const STATE state : {STATE::END, STATE::GAMEEND, STATE::GAMESTOPEND, STATE::GIVEUPEND, STATE::CLUBHOUSEEND}) {
    menu->ForceEnd(state);
    EXPECT_EQ(menu->mNext(), state) << platform::EnumName(state);
  }
}

}  // namespace
