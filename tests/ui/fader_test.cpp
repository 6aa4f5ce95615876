#include "ui/fader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/base/memory.h"
#include "platform/base/resources.h"
#include "platform/render/compositor.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/raw_image.h"
#include "tests/support/game_test.h"

namespace {

using Type = Fader::Type;

// Runs `act` within the next step, as a screen's own step does.
platform::Task ShowInAStep(std::function<void()> act) {
  co_await platform::Until([stepped = false]() mutable { return std::exchange(stepped, true); });
  act();
}

class FaderTest : public GameTest {
 protected:
  // The overlay's picture, shown or not.
  template <class Owner>
  static Ref<platform::Image> Overlay(const Ref<Owner>& owner) {
    return owner->node()->template GetInChildren<platform::Image>(platform::Include::Inactive);
  }
  template <class Owner>
  static std::string Seen(const Ref<Owner>& owner) {
    const Ref<platform::Image> image = Overlay(owner);
    if (!image || !image->node()->IsActiveInTree()) return "clear";
    return image->color.a >= 1 ? "black" : image->color.a <= 0 ? "shown clear" : "fading";
  }
};

// A fade runs on the real clock, ends in exact values, and is not restarted by a second start unless forced; after a
// fade-out the screen stays black, no longer fading, until someone fades in.
TEST_F(FaderTest, AFadeRunsItsTimeEndsExactlyAndIsNotRestartedUnlessForced) {
  const Ref<Fader> fader = Fader::Instance();
  struct Case {
    const char* name;
    std::vector<std::pair<Type, bool>> starts;  // each with its restart flag, 0.5 s long
    float after;                                // seconds stepped after the starts
    FaderState state;
    const char* seen;
  };
  const std::vector<Case> cases = {
      {"a fade-out half way", {{Type::FADE_OUT, false}}, 0.25f, FaderState::FADE_OUT, "fading"},
      {"a fade-out done", {{Type::FADE_OUT, false}}, 0.6f, FaderState::FADE_OUT_END, "black"},
      {"a fade-in over a running fade-out is ignored",
       {{Type::FADE_OUT, false}, {Type::FADE_IN, false}},
       0.6f,
       FaderState::FADE_OUT_END,
       "black"},
      {"a forced fade-in takes over",
       {{Type::FADE_OUT, false}, {Type::FADE_IN, true}},
       0.6f,
       FaderState::FADE_NONE,
       "clear"},
      {"the opaque fade-in leaves the hidden picture black",
       {{Type::FADE_IN_ALPHA_MAX, false}},
       0.6f,
       FaderState::FADE_NONE,
       "clear"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    fader->FadeStart(Type::FADE_IN, Fader::FADE_NO_TIME, true);
    Step(2);
    ASSERT_EQ(fader->GetState(), FaderState::FADE_NONE);
    for (const auto& [type, restart] : test.starts) fader->FadeStart(type, 0.5f, restart);
    StepSeconds(test.after);
    EXPECT_EQ(fader->GetState(), test.state);
    EXPECT_EQ(Seen(fader), test.seen);
    EXPECT_EQ(fader->IsFade(), test.state == FaderState::FADE_OUT);
  }
  EXPECT_EQ(Overlay(fader)->color.a, 1) << "the opaque fade-in ends at full alpha";

  // A fade of no time blacks the screen out at once, and a paused game still fades.
  fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME);
  EXPECT_EQ(Seen(fader), "black");
  Step();
  EXPECT_EQ(fader->GetState(), FaderState::FADE_OUT_END);
  platform::Time::SetScale(0);
  fader->FadeStart(Type::FADE_IN, 0.5f);
  StepSeconds(0.6f);
  platform::Time::SetScale(1);
  EXPECT_EQ(fader->GetState(), FaderState::FADE_NONE);

  // While fades are not allowed, a start is dropped.
  fader->m_AllowsFade = false;
  fader->FadeStart(Type::FADE_OUT, 0.5f);
  EXPECT_EQ(fader->GetState(), FaderState::FADE_NONE);
  fader->m_AllowsFade = true;
}

// A fade asks for a frame as it ends, so that the frame that ends it comes then and not at the next one of the pace.
TEST_F(FaderTest, AFadeAsksForAFrameAsItEnds) {
  const Ref<Fader> fader = Fader::Instance();
  const auto step = [](float seconds) {
    for (int frame = 0; frame < seconds / kFrame; ++frame) platform::App::Step(kFrame);
  };
  fader->FadeStart(Type::FADE_OUT, 0.5f);
  const double ends = platform::Time::RealNow() + 0.5;
  step(0.2f);
  EXPECT_NEAR(platform::App::FrameDue(), ends, 1e-3);
  step(0.4f);
  EXPECT_EQ(fader->GetState(), FaderState::FADE_OUT_END);
  EXPECT_EQ(platform::App::FrameDue(), std::numeric_limits<double>::infinity());

  // One of no time, as the match screen comes after a result, ends in the next frame, which comes at once and not at
  // the pace of a screen at rest.
  fader->FadeStart(Type::FADE_IN, 0.25f);
  step(0.4f);
  fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME);
  EXPECT_LE(platform::App::FrameDue(), platform::Time::RealNow());
}

// The cut-scenes' fader holds the screen black at once and ends there; once destroyed it is not there to be found.
TEST_F(FaderTest, TheCutScenesFaderHoldsBlackAndCanBeDestroyed) {
  const Ref<FaderGame> fader = FaderGame::Instance();
  fader->FadeChange(FaderState::FADE_HOLD);
  EXPECT_EQ(Seen(fader), "black");
  Step();
  EXPECT_EQ(Seen(fader), "black");
  EXPECT_EQ(fader->node()->GetInChildren<FaderBase>()->GetState(), FaderState::FADE_OUT_END);
  fader->FadeStart(Type::FADE_IN, 0.25f, true);
  StepSeconds(0.3f);
  EXPECT_EQ(Seen(fader), "clear");

  FaderGame::ForceDestroy();
  EXPECT_FALSE(FaderGame::IsInstance());
  Step();
  EXPECT_TRUE(FaderGame::Instance()) << "a new one is made when asked for";
}

// A fade-in that has not begun waits behind the black while a camera under it builds what it will draw, one new kind
// of drawing a frame, whose frames follow each other at once, and then fades in its own time; with nothing new to
// build it does not wait.
TEST_F(FaderTest, AFadeInWaitsBehindTheBlackWhileTheSceneUnderItWarms) {
  const Ref<Fader> fader = Fader::Instance();
  const auto black_frames = [&fader] {
    fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME, true);
    platform::App::StepDrawn(kFrame);
    fader->FadeStart(Type::FADE_IN, 0.25f, true);
    int frames = 0;
    for (; Seen(fader) == "black" && frames < 100; ++frames) {
      platform::App::StepDrawn(kFrame);
      // Nothing shows meanwhile, and the next frame comes at once.
      if (Seen(fader) == "black") EXPECT_LE(platform::App::FrameDue(), platform::Time::RealNow());
    }
    for (int frame = 0; frame < 10; ++frame) platform::App::StepDrawn(kFrame);
    EXPECT_EQ(Seen(fader), "clear");
    return frames;
  };
  // The first builds what the fader's own canvas draws.
  black_frames();
  const int plain = black_frames();
  // Three kinds: plain, additive, and with a picture.
  const Ref<platform::Node> scene = platform::BuildTemplate(R"(<node><node pos="0 0 -10"><Camera/></node>
      <node><MeshRenderer mesh="quad" materials="Unlit"/></node>
      <node><MeshRenderer mesh="quad" materials="Tinted blend=additive"/></node>
      <node name="Other"><MeshRenderer mesh="cube" materials="Unlit"/></node></node>)",
                                                            "test")
                                        ->Clone();
  auto picture = std::make_shared<platform::Texture>(3, 5, platform::Pixel{0, 255, 0, 255});
  picture->repeat = true;
  scene->Find("Other")->Get<platform::MeshRenderer>()->OwnMaterial()->SetMainTexture(picture);
  EXPECT_GT(black_frames(), plain);
  EXPECT_EQ(black_frames(), plain) << "nothing new to build";
}

// A fade-in at once shows from its first frame on, even over a scene that has just come and would keep an ordinary
// fade-in behind the black; it too leaves a running fade alone.
TEST_F(FaderTest, AFadeInAtOnceDoesNotWaitForTheSceneUnderIt) {
  const Ref<Fader> fader = Fader::Instance();
  for (const bool at_once : {false, true}) {
    SCOPED_TRACE(at_once ? "at once" : "ordinary");
    fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME, true);
    platform::App::StepDrawn(kFrame);
    const Ref<platform::Node> scene = platform::BuildTemplate(R"(<node><node pos="0 0 -10"><Camera/></node>
        <node><MeshRenderer mesh="quad" materials="Unlit"/></node></node>)",
                                                              "test")
                                          ->Clone();
    at_once ? fader->FadeInAtOnce(0.25f) : fader->FadeStart(Type::FADE_IN, 0.25f);
    platform::App::StepDrawn(kFrame);
    EXPECT_EQ(Seen(fader), at_once ? "fading" : "black");
    StepSeconds(0.3f);
    EXPECT_EQ(Seen(fader), "clear");
    scene->Destroy();
  }
  fader->FadeStart(Type::FADE_OUT, 0.5f);
  fader->FadeInAtOnce(0.25f);
  StepSeconds(0.3f);
  EXPECT_EQ(fader->GetState(), FaderState::FADE_OUT);
  StepSeconds(0.3f);
  EXPECT_EQ(fader->GetState(), FaderState::FADE_OUT_END);
}

// Under the black, a picture whose size is being made is not waited for, nor are its own pixels, which it gave back
// while it was drawn at other sizes, made again on the game's thread to stand in for it: the screen fades in once the
// size is there.
TEST_F(FaderTest, UnderTheBlackAPictureInMakingIsNotWaitedForNorMadeAgainToStandIn) {
  const Ref<Fader> fader = Fader::Instance();
  const auto picture = platform::Texture::Decode(*platform::Resources::Read("Drawing/Stripes.svg"));
  // Drawn at another size alone, on a screen left a while ago: that size went too.
  picture->AtScale(4).Bind();
  for (int frame = 0; frame < 40; ++frame) platform::App::StepDrawn(kFrame);
  platform::Texture::LetGoOfUndrawn(30);
  const auto own_pixels = [&picture] { return picture->bytes_in_memory() + picture->bytes_on_card(); };
  ASSERT_EQ(own_pixels(), 0u);
  fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME, true);
  platform::App::StepDrawn(kFrame);
  const Ref<platform::Node> screen =
      platform::BuildTemplate(R"(<canvas><node name="Backdrop" anchor="fill"><Image/></node></canvas>)", "backdrop.xml")
          ->Clone();
  const Ref<platform::Image> backdrop = screen->FindDeep("Backdrop")->Get<platform::Image>();
  backdrop->sprite = platform::Sprite::Create(picture);
  backdrop->veil = platform::Color(0, 0, 0, 0.5f);
  platform::App::StepDrawn(kFrame);
  EXPECT_EQ(own_pixels(), 0u) << "made again to stand in under the black";
  fader->FadeStart(Type::FADE_IN, 0.25f, true);
  // Each frame leaves the workers the time that they take, as the pace of a real window does.
  for (int frame = 0; frame < 30; ++frame) {
    platform::App::StepDrawn(kFrame);
    platform::Texture::AwaitSizesInMaking();
  }
  EXPECT_EQ(Seen(fader), "clear");
  EXPECT_EQ(own_pixels(), 0u);

  // Drawn at its own size too, beside the larger one, it is made once under the black and drawn once the screen shows.
  fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME, true);
  platform::App::StepDrawn(kFrame);
  const Ref<platform::Node> icon = platform::BuildTemplate(R"(<node name="Icon"><Image/></node>)", "icon.xml")->Clone();
  icon->SetParent(screen);
  icon->Get<platform::Image>()->sprite = platform::Sprite::Create(picture);
  icon->Get<platform::Image>()->SetNativeSize();
  platform::Texture::AwaitSizesInMaking();
  int made_again = 0;
  for (int frame = 0; frame < 5; ++frame) {
    platform::App::StepDrawn(kFrame);
    made_again += platform::Texture::AwaitSizesInMaking();
  }
  // Its own size once, and the larger one at exactly its scale once it is asked for twice.
  EXPECT_LE(made_again, 2) << "made again each frame, as the larger size gave it back";
  EXPECT_GT(own_pixels(), 0u);
  fader->FadeStart(Type::FADE_IN, 0.25f, true);
  for (int frame = 0; frame < 30; ++frame) platform::App::StepDrawn(kFrame);
  EXPECT_EQ(Seen(fader), "clear");
  EXPECT_GT(own_pixels(), 0u);
  EXPECT_EQ(platform::App::Capture()->width(), platform::Screen::Width()) << "a picture of the screen is taken";
}

// A window that comes within one screen, behind a fade-out and a fade-in of its own, shows from the first frame of
// its fade-in with its screen-wide picture at the size that it is drawn at, which the frames under the black asked
// for: the fade did not wait for it, and began over the window without its picture.
TEST_F(FaderTest, AFadeInWaitsBehindTheBlackForThePicturesThatItsFramesAskedFor) {
  const Ref<Fader> fader = Fader::Instance();
  const std::string svg = *platform::Resources::Read("Drawing/Stripes.svg");
  Ref<platform::Node> window;
  const auto show = [&window](const std::shared_ptr<platform::Texture>& picture) {
    if (window) window->Destroy();
    window = platform::BuildTemplate(R"(<canvas><node name="Picture" anchor="fill"><RawImage/></node></canvas>)",
                                     "window.xml")
                 ->Clone();
    window->FindDeep("Picture")->Get<platform::RawImage>()->texture = picture;
  };
  // The window before is drawn until its pictures are made, so that every kind of drawing that the window after needs
  // is built and nothing is left to warm under the black: the fade-in waits for the pictures alone. Built under the
  // fade-out's black instead, a kind was left to the next frame wherever the frame of the fade-out had worked long, as
  // the first frame that a process draws does, and the fade-in held for it long enough for the picture to be made.
  show(platform::Texture::Decode(svg));
  for (int frame = 0; frame < 3; ++frame) {
    platform::App::StepDrawn(kFrame);
    platform::Texture::AwaitSizesInMaking();
  }
  fader->FadeStart(Type::FADE_OUT, Fader::FADE_NO_TIME, true);
  platform::App::StepDrawn(kFrame);
  ASSERT_FALSE(platform::Compositor::Warming()) << "the black has kinds of drawing left to build";
  const auto picture = platform::Texture::Decode(svg);
  picture->name = "Campaign";
  // Far larger than its own size, as a campaign's picture is drawn over the whole window.
  const float scale = 1.0f * platform::Screen::Width() / picture->width();
  ASSERT_GT(scale, 2);
  // As a sequence does, the next window comes and its fade-in starts in one step.
  bool shown = false;
  fader->StartTask(ShowInAStep([&] {
    show(picture);
    shown = true;
    fader->FadeStart(Type::FADE_IN, 0.25f, true);
  }));
  // Each frame leaves the workers the time that they take, as the pace of a real window does. The frames of the wait
  // do not follow each other at once, which would only take the workers' processors: the next comes as they are done.
  int held = 0, at_once = 0;
  for (int frame = 0; frame < 200 && (!shown || Seen(fader) == "black"); ++frame) {
    platform::App::StepDrawn(kFrame);
    if (Seen(fader) != "black") break;
    if (shown) ++held;
    if (shown && platform::App::FrameDue() <= platform::Time::RealNow()) ++at_once;
    platform::Texture::AwaitSizesInMaking();
  }
  ASSERT_EQ(Seen(fader), "fading");
  EXPECT_GT(held, 0);
  EXPECT_EQ(at_once, 0) << "of " << held << " frames of the wait";
  // The sizes of it that the first frame to show drew, and not those that it asked a worker to make.
  std::size_t drawn = 0;
  for (const platform::Memory::Holding& holding : platform::Memory::Count(50)) {
    for (const auto& [name, bytes] : holding.largest) {
      if (name.starts_with("Campaign ")) drawn = std::max(drawn, bytes);
    }
  }
  EXPECT_GE(drawn, static_cast<std::size_t>(picture->width() * scale * picture->height() * scale * 4 * 0.9f))
      << "the first frame to show drew a stand-in for it";
  StepSeconds(0.3f);
  EXPECT_EQ(Seen(fader), "clear");
  window->Destroy();
}

// A page changed inside one screen behind the black is the page that the player sees once the fade-in shows it: a tap
// on it as it fades in, or on the black before it, waits and reaches it once it is at rest, however long the fade
// lasts, and a tap on the page that fades out reaches nothing, neither the page left nor the one that comes.
TEST_F(FaderTest, ATapOnAPageFadingInOrOnTheBlackReachesItAtRestAndOneOnThePageFadingOutNothing) {
  using platform::Input;
  const Ref<Fader> fader = Fader::Instance();
  std::vector<std::string> heard;
  const Ref<platform::Node> screen =
      platform::BuildTemplate(R"(<canvas><node name="Page" anchor="fill"><Image/><Button/></node></canvas>)",
                              "page.xml")
          ->Clone();
  std::string page = "first";
  screen->FindDeep("Page")->Get<platform::Button>()->on_click.Add(
      [&] { heard.push_back(page + (fader->IsFade() ? " while fading" : "")); });
  const auto tap = [] {
    Input::FeedDown(Input::kMouse, {600, 300});
    Input::FeedUp(Input::kMouse, {600, 300});
  };
  Step(2);
  fader->FadeStart(Type::FADE_OUT, 0.5f);
  StepSeconds(0.2f);
  tap();
  StepSeconds(0.4f);
  ASSERT_EQ(fader->GetState(), FaderState::FADE_OUT_END);
  tap();
  Step(2);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "a tap on the black waits for the page that comes";
  page = "second";
  fader->FadeStart(Type::FADE_IN, 0.5f);
  Step();
  tap();
  StepSeconds(0.2f);
  ASSERT_EQ(fader->GetState(), FaderState::FADE_IN);
  EXPECT_EQ(heard, std::vector<std::string>{}) << "the page fading in waits until it is at rest";
  StepSeconds(0.4f);
  Step(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "second"}));
  Input::Reset();
}

// As a screen gives way to another, by a change of scene or a page changed behind the fader, a press on the screen
// fading in waits for the one that comes and reaches what lies there once it is at rest, unless the screen left had a
// control there: then it was aimed at that one, and reaches no other that has come in its place. A press on the black
// after a change of scene where the screen left had none reaches what comes when it is made as the screen goes, the
// hand on its way, and nothing when the black has lasted, as a tap at a screen that is slow to come. One
// of the same name in its place, as the next chance's "Skip all", or one that stays, as the header's, is the same to
// the player; so is any control once the screen that came is at rest, and any after a question closed over a screen
// that stays, which changes no screen. On the screen that comes the aim lasts until it has been in sight whole for a
// glance: a press made later is for what comes, and one made while the fade-in still lets the black through, or at
// once as it has ended, is not. On the black it lasts as long as the black does, which shows nothing of what comes: a
// second tap on "Skip all" made because the result is slow to come is no tap on its coin "+".
TEST_F(FaderTest, APressAsTheScreenChangesWaitsForTheNextUnlessAControlThatWentLayThere) {
  using platform::Input;
  const Ref<Fader> fader = Fader::Instance();
  const Ref<platform::Node> screen = platform::BuildTemplate(R"(<canvas>
      <node name="Come" anchor="fill" active="false">
        <node name="Coin" anchor="bottom-left" pos="200 100" size="200 100"><Image/><Button/></node>
        <node name="Skip" anchor="bottom-left" pos="500 100" size="200 100"><Image/><Button/></node>
        <node name="Fresh" anchor="bottom-left" pos="200 400" size="200 100"><Image/><Button/></node>
      </node>
      <node name="Left" anchor="fill">
        <node name="SkipAll" anchor="bottom-left" pos="200 100" size="200 100"><Image/><Button/></node>
        <node name="Skip" anchor="bottom-left" pos="500 100" size="200 100"><Image/><Button/></node>
      </node>
      <node name="Header" anchor="bottom-left" pos="800 100" size="200 100"><Image/><Button/></node>
    </canvas>)",
                                                             "pages.xml")
                                         ->Clone();
  std::vector<std::string> heard;
  for (const char* path : {"Left/SkipAll", "Left/Skip", "Come/Coin", "Come/Skip", "Come/Fresh", "Header"}) {
    screen->Find(path)->Get<platform::Button>()->on_click.Add([&heard, path] { heard.push_back(path); });
  }
  enum When { kOnTheBlack, kLateOnTheBlack, kFadingIn, kSeenFadingIn, kJustWhole, kSeenWhole, kAtRest };
  // A change of scene notes the sight before the fader's fade-out; a page changed inside the screen has the fader's
  // alone; a question that closes over what stays has no fade.
  enum Change { kScene, kPage, kQuestion };
  struct Case {
    const char* where;
    When when;
    Change change;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"Come/Coin", kOnTheBlack, kScene, {}},
      {"Come/Coin", kLateOnTheBlack, kScene, {}},
      {"Come/Coin", kFadingIn, kScene, {}},
      {"Come/Coin", kSeenFadingIn, kScene, {}},
      {"Come/Coin", kJustWhole, kScene, {}},
      {"Come/Coin", kSeenWhole, kScene, {"Come/Coin"}},
      {"Come/Coin", kAtRest, kScene, {"Come/Coin"}},
      {"Come/Coin", kOnTheBlack, kPage, {}},
      {"Come/Coin", kFadingIn, kPage, {}},
      {"Come/Coin", kSeenFadingIn, kPage, {}},
      {"Come/Coin", kSeenWhole, kPage, {"Come/Coin"}},
      {"Come/Fresh", kSeenFadingIn, kScene, {"Come/Fresh"}},
      {"Come/Coin", kLateOnTheBlack, kPage, {}},
      {"Come/Fresh", kLateOnTheBlack, kScene, {}},
      {"Come/Coin", kAtRest, kPage, {"Come/Coin"}},
      {"Come/Coin", kAtRest, kQuestion, {"Come/Coin"}},
      {"Come/Skip", kOnTheBlack, kScene, {"Come/Skip"}},
      {"Come/Fresh", kOnTheBlack, kScene, {"Come/Fresh"}},
      {"Come/Fresh", kFadingIn, kPage, {"Come/Fresh"}},
      {"Header", kFadingIn, kScene, {"Header"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + " when " + std::to_string(c.when) + " after " + std::to_string(c.change));
    heard.clear();
    screen->Find("Left")->SetActive(true);
    screen->Find("Come")->SetActive(c.change == kQuestion);
    Step(2);
    const platform::Vec2 at = platform::ScreenRect(*screen->Find(c.where)).center();
    const auto tap = [&] {
      Input::FeedDown(Input::kMouse, at);
      Input::FeedUp(Input::kMouse, at);
    };
    if (c.change == kQuestion) {
      screen->Find("Left")->SetActive(false);
      tap();
      Step(3);
      EXPECT_EQ(heard, c.heard);
      continue;
    }
    if (c.change == kScene) Input::NoteSightLeaving(FaderBase::Curtains());
    fader->FadeStart(Type::FADE_OUT, 0.25f, true);
    StepSeconds(0.4f);
    ASSERT_EQ(fader->GetState(), FaderState::FADE_OUT_END);
    if (c.when == kOnTheBlack) tap();
    Step(2);
    screen->Find("Left")->SetActive(false);
    screen->Find("Come")->SetActive(true);
    Step(2);
    if (c.when == kLateOnTheBlack) {
      // Long past the time in which a hand stops.
      StepSeconds(3);
      tap();
      Step();
    }
    fader->FadeStart(Type::FADE_IN, 0.25f, true);
    Step();
    if (c.when == kFadingIn) tap();
    // Past the glance from its first sight, with the black still letting little of it through.
    StepSeconds(Input::kFirstGlance + 0.05f);
    if (c.when == kSeenFadingIn) {
      ASSERT_EQ(fader->GetState(), FaderState::FADE_IN);
      tap();
    }
    // Whole from 0.25 s on.
    StepSeconds(0.125f);
    if (c.when == kJustWhole) {
      ASSERT_EQ(fader->GetState(), FaderState::FADE_NONE);
      tap();
    }
    StepSeconds(Input::kFirstGlance);
    if (c.when == kSeenWhole) tap();
    StepSeconds(0.4f);
    if (c.when == kAtRest) tap();
    Step(3);
    EXPECT_EQ(heard, c.heard);
  }
  Input::Reset();
}

// An overlay over a part of a screen, as the home's demo has for each of its turns, changes what the player sees
// nowhere else: a press on the screen's other controls, on its black or as it fades in, is taken at once.
TEST_F(FaderTest, AnOverlayOverAPartOfTheScreenHoldsNoPressElsewhere) {
  using platform::Input;
  const Ref<platform::Node> screen = platform::BuildTemplate(R"(<canvas>
      <node name="Demo" anchor="bottom-left" pos="100 100" size="400 300"/>
      <node name="Other" anchor="bottom-left" pos="700 100" size="200 100"><Image/><Button/></node>
    </canvas>)",
                                                             "home.xml")
                                         ->Clone();
  int heard = 0;
  screen->Find("Other")->Get<platform::Button>()->on_click.Add([&heard] { ++heard; });
  const Ref<FaderBase> demo = platform::FindTemplate("Common/Fader")->Clone(screen->Find("Demo"))->Get<FaderBase>();
  ASSERT_TRUE(demo);
  const platform::Vec2 at = platform::ScreenRect(*screen->Find("Other")).center();
  const auto tap = [&] {
    Input::FeedDown(Input::kMouse, at);
    Input::FeedUp(Input::kMouse, at);
  };
  Step(2);
  demo->FadeStart(Type::FADE_OUT, 0.25f);
  StepSeconds(0.4f);
  tap();
  Step(2);
  EXPECT_EQ(heard, 1) << "on the demo's black";
  demo->FadeStart(Type::FADE_IN, 0.25f);
  Step();
  tap();
  Step(2);
  ASSERT_TRUE(demo->IsFade());
  EXPECT_EQ(heard, 2) << "as the demo fades in";
  Input::Reset();
}

}  // namespace
