#include <gtest/gtest.h>

#include "home/secretary_manager.h"
#include "home/secretary_window.h"
#include "tests/support/game_test.h"

using SecretaryWindowTest = GameTest;

TEST(SecretaryTyping, KeepsMarkupAndCharactersWhole) {
  const char* coloured = "ab<color=red>cde</color>fg";
  const struct {
    const char* text;
    int steps;
    const char* shown;
  } cases[] = {{coloured, 0, ""},
               {coloured, 2, "ab"},
               {coloured, 3, "ab<color=red>c</color>"},
               {coloured, 5, "ab<color=red>cde</color>"},
               {coloured, 6, "ab<color=red>cde</color>f"},
               {coloured, 99, coloured},
               {"<b>a</b> <b>c</b>", 2, "<b>a</b>"},
               {"<b>a</b><color=red>c</color>", 2, "<b"},
               {"a<color=", 5, "a<color=</color>"},
               {"été", 1, "é"}};
  for (const auto& [text, steps, shown] : cases)
    EXPECT_EQ(SecretaryManager::MessageTagCheck(text, steps), shown) << text << " after " << steps;
}

TEST_F(SecretaryWindowTest, CanBeLeftWhenItsRewardsCannotBeDrawn) {
  const auto window = Node::Create("Window")->Add<SecretaryWindow>();
  bool left = false;
  window->SetAwardItemData(std::vector<AwardItem>(7));
  window->SetMessage("For you.");
  window->SetCallback([&left] { left = true; });
  window->OnButtonClick();
  EXPECT_FALSE(left);
  window->OnButtonClick();
  EXPECT_TRUE(left);
}
