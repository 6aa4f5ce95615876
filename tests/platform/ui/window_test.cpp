#include "platform/render/window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "platform/ui/input.h"
#include "tools/harness/screen_query.h"

namespace platform {
namespace {

using harness::Target;

constexpr float kPatience = 60;

// An X server of its own, which DISPLAY names while it lives.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : output_(popen("echo $$; exec timeout 500 Xvfb -displayfd 1 -screen 0 1700x1000x24 2>/dev/null", "r")) {
    int number = 0;
    if (!output_ || std::fscanf(output_, "%d %d", &pid_, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  ~VirtualDisplay() { kill(pid_, SIGTERM); }

 private:
  FILE* output_;
  int pid_ = 0;
};

// Plays the gallery with the real mouse and keyboard.
class Hand : public Component {
 public:
  Task Play() {
    Xdotool("search --name Gallery windowmove 0 0 windowsize 1024 768 windowfocus");
    co_await Await("the new size", [] { return Screen::Width() == 1024; });
    co_await Click("Yes");
    co_await See("Saved");
    co_await Click("Controls");
    co_await Click("Club name");
    co_await Await("the text field", [] { return Input::TextEntryArea().has_value(); });
    Xdotool("type Roversx");
    Xdotool("key BackSpace Return");
    co_await Await("the typed name", [] { return !harness::FindVisible({"Rovers", "Header"}).empty(); });
    co_await Click("Lists");
    co_await Click("Round 2");
    co_await See("Opened 2");
    Xdotool("click --repeat 20 --delay 1 5");
    co_await See("Round 20");
    co_await Click("Motion");
    co_await Click("Pop a window");
    co_await See("Transfer offer");
    Xdotool("key Escape");
    co_await Await("the window to close", [] { return harness::FindVisible(Target::Text("Transfer offer")).empty(); });
  }

  Task PlayAndQuit() {
    try {
      co_await Play();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what() << "\n" << harness::DescribeScreen();
    }
    App::Quit();
  }

 private:
  static void Xdotool(const std::string& command) {
    if (std::system(("xdotool " + command).c_str()) != 0) throw std::runtime_error("xdotool failed: " + command);
  }

  Task Await(std::string what, std::function<bool()> condition) {
    const float limit = Time::RealNow() + kPatience;
    do {
      if (Time::RealNow() > limit) throw std::runtime_error("waited in vain for " + what);
      co_await NextFrame();
      co_await EndOfFrame();
    } while (!condition());
  }

  Task See(std::string text) {
    co_await Await(text, [&] { return !harness::FindVisible(Target::Text(text)).empty(); });
  }

  // As a hand does, only at what has been on the screen for a frame: a press made as a list's row first shows is aimed
  // at what lay there before.
  Task Click(std::string text) {
    co_await See(text);
    co_await NextFrame();
    co_await EndOfFrame();
    const Vec2 point = Window::FromScreen(harness::AimAt(Target::Text(text)).position.value());
    Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
  }
};

void PlayTheGallery() {
  const VirtualDisplay display;
  App::OpenWindow("Gallery");
  const Ref<Hand> hand = Instantiate("Stages/Gallery")->Add<Hand>();
  hand->StartTask(hand->PlayAndQuit());
  App::Run();
}

// A process draws into one context, so a window opens only in a process that has drawn nothing yet: the gallery has a
// process of its own even when the tests share one.
TEST(WindowTest, TheGalleryAnswersARealMouseAndKeyboard) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        PlayTheGallery();
        std::exit(testing::Test::HasFailure() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
