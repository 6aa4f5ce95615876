#include <gtest/gtest.h>

#include "core/sound.h"
#include "home/secretary_manager.h"
#include "home/secretary_window.h"
#include "masterdata/text_data.h"
#include "platform/app.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/text.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/driver.h"
#include "ui/dialog_manager.h"

// Her window's own labels are read through the texts, as in the game.
class SecretaryWindowTest : public GameTest {
 protected:
  SecretaryWindowTest() {
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_SECRETARY_T_TAP,Tap to continue");
    platform::Text::SetTranslator(&TextDataManager::Change);
  }
};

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

// She types the same 120 characters a second whatever the frame rate, and never fewer than 2 a frame.
TEST(SecretaryTyping, TypesBySecondsNotFrames) {
  const int rate = platform::App::TargetFrameRate();
  for (const auto& [fps, letters] : {std::pair{60, 2}, {30, 4}, {20, 6}, {45, 2}, {120, 2}, {1, 120}, {0, 2}}) {
    platform::App::SetTargetFrameRate(fps);
    EXPECT_EQ(SecretaryManager::MessageLetterCount(), letters) << fps << " frames a second";
  }
  platform::App::SetTargetFrameRate(rate);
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

// A tap on her talk is heard as a tap on a button is.
TEST_F(SecretaryWindowTest, ATapOnHerTalkSounds) {
  const Ref<Sound> sound = Sound::GetInstance();
  sound->StartTask(sound->SetupLocalSound());
  Step(10);
  DialogManager::GetInstance()->CallSecretaryDialog("Mira", "Welcome, boss.", nullptr);
  Step(2);
  const auto voices = [&] {
    int count = 0;
    for (const auto& player : sound->node()->GetAllInChildren<platform::AudioPlayer>()) count += player->PlayingCount();
    return count;
  };
  Sound::StopBgm();
  Sound::StopSe();
  ASSERT_EQ(voices(), 0);
  harness::Driver().Tap(harness::Target::Path("Speech"));
  EXPECT_EQ(voices(), 1);
}

// A window that waits for a tap anywhere says so on every page once it takes the tap: the next-page mark between pages,
// "Tap to continue" where that mark is not shown. A window with an OK button shows the button instead.
TEST_F(SecretaryWindowTest, EveryPageThatWaitsForATapSaysSo) {
  const std::string pages = std::string("The third star!") + SecretaryManager::CODE_NEW_PAGE + "Every league opens..." +
                            SecretaryManager::CODE_NEW_PAGE + "That is how it begins.";
  const Ref<Node> touch = DialogManager::GetInstance()->CallSecretaryWindowDialog(
      "Area prizes", pages, SecretaryWindow::ButtonType::TOUCH, {}, nullptr);
  Step(2);
  const Ref<SecretaryWindow> window = touch->GetInChildren<SecretaryWindow>();
  const auto shown = [&](const char* name) { return window->node()->FindDeep(name)->IsActiveInTree(); };
  EXPECT_FALSE(shown("TapHint")) << "a tap in the first second is not taken";
  Step(90);
  const struct {
    bool mark, hint;
  } cues[] = {{false, true}, {true, false}, {false, true}};
  for (size_t page = 0; page < std::size(cues); ++page) {
    EXPECT_EQ(shown("Down"), cues[page].mark) << "page " << page + 1;
    EXPECT_EQ(shown("TapHint"), cues[page].hint) << "page " << page + 1;
    EXPECT_TRUE(shown("Down") || shown("TapHint")) << "page " << page + 1;
    if (page + 1 < std::size(cues)) window->OnButtonClick();
  }
  window->Close();
  Step(2);

  const Ref<Node> ok = DialogManager::GetInstance()->CallSecretaryWindowDialog(
      "League prizes", "For you.", SecretaryWindow::ButtonType::OK, {}, nullptr);
  Step(90);
  EXPECT_TRUE(ok->FindDeep("Ok")->IsActiveInTree());
  EXPECT_FALSE(ok->FindDeep("TapHint")->IsActiveInTree());
}
