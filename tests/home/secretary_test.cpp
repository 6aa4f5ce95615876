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
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_COMMON_B_OK,OK");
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

// A talk that waits for a tap anywhere says so on every page with one cue, the next-page mark, its last page as well:
// her window once it takes the tap, her talk box on every page. A window with an OK button shows the button instead.
TEST_F(SecretaryWindowTest, EveryPageThatWaitsForATapShowsTheOneCue) {
  const std::string pages = std::string("The third star!") + SecretaryManager::CODE_NEW_PAGE + "Every league opens..." +
                            SecretaryManager::CODE_NEW_PAGE + "That is how it begins.";
  const Ref<Node> touch = DialogManager::GetInstance()->CallSecretaryWindowDialog(
      "Area prizes", pages, SecretaryWindow::ButtonType::TOUCH, {}, nullptr);
  Step(2);
  const Ref<SecretaryWindow> window = touch->GetInChildren<SecretaryWindow>();
  const auto shown = [](const Ref<Node>& talk, const char* name) {
    const Ref<Node> found = talk->FindDeep(name);
    return found && found->IsActiveInTree();
  };
  EXPECT_FALSE(shown(window->node(), "Down")) << "a tap in the first second is not taken";
  Step(90);
  for (int page = 1; page <= 3; ++page) {
    EXPECT_TRUE(shown(window->node(), "Down")) << "page " << page;
    if (page < 3) window->OnButtonClick();
  }
  window->Close();
  Step(2);

  const Ref<Node> ok = DialogManager::GetInstance()->CallSecretaryWindowDialog(
      "League prizes", "For you.", SecretaryWindow::ButtonType::OK, {}, nullptr);
  Step(90);
  EXPECT_TRUE(ok->FindDeep("Ok")->IsActiveInTree());
  EXPECT_FALSE(shown(ok, "Down"));
  ok->GetInChildren<SecretaryWindow>()->Close();
  Step(2);

  const Ref<Node> talk = DialogManager::GetInstance()->CallSecretaryDialog(
      "Mira", std::string("Welcome, boss.") + SecretaryManager::CODE_NEW_PAGE + "This is your office.", nullptr);
  Step(2);
  for (int page = 1; page <= 2; ++page) {
    EXPECT_TRUE(shown(talk, "Down")) << "talk page " << page << ", while it is typed";
    Step(60);
    EXPECT_TRUE(shown(talk, "Down")) << "talk page " << page << ", typed";
    if (page < 2) talk->GetInChildren<SecretaryManager>()->Close();
  }
}
