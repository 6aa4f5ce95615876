#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <latch>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>

#include "platform/app.h"
#include "platform/base/memory.h"
#include "platform/render/atlas.h"
#include "platform/render/camera.h"
#include "platform/render/compositor.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/render/gl.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_pass.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/scene/layout.h"
#include "platform/scene/tween.h"
#include "platform/scene/world.h"
#include "platform/ui/camera_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_layer.h"
#include "platform/ui/debug_gui.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"
#include "platform/ui/page_view.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/support/compiler_code.h"

namespace platform {
namespace {

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

// A screen of 200 x 200 pixels whose middle is the origin.
class Drawing : public testing::Test {
 protected:
  void SetUp() override { App::Resize(200, 200); }
  void TearDown() override {
    World::Reset();
    App::Resize(1334, 750);
  }

  static Ref<Node> Show(const std::string& nodes, const std::string& canvas = "reference='0 0'") {
    return BuildTemplate("<node><Canvas " + canvas + "/>" + nodes + "</node>", "test")->Clone();
  }
  static Pixel At(int x, int y) { return App::Capture()->pixels().at((y + 100) * 200 + x + 100); }
  static std::string Hits(float x, float y) {
    std::string names;
    for (const auto& graphic : Canvas::HitTest({x + 100, y + 100})) names += graphic->node()->name;
    return names;
  }
  static void Tap(Vec2 point) {
    for (int frame = 0; frame < 6; ++frame) {
      if (frame == 1) Input::FeedDown(Input::kMouse, point);
      if (frame == 3) Input::FeedUp(Input::kMouse, point);
      App::Step(0.02f);
    }
  }
};

TEST_F(Drawing, ImagesCoverWhatTheyShould) {
  const struct {
    const char* attributes;
    int x, y;
    Pixel expected;
  } cases[] = {
      {"", 49, 49, kWhite},
      {"", 50, 49, kBlack},
      {"radius='20'", 48, 48, kBlack},
      {"radius='20'", 49, 0, kWhite},
      {"radius='20' border='2' border-color='#f00'", -49, 0, kRed},
      {"radius='20' border='2' border-color='#f00'", -48, 0, kWhite},
      {"border='2' hollow='true'", 0, 0, kBlack},
      {"fill='left' fill-amount='0.25'", 30, 0, kWhite},
      {"fill='left' fill-amount='0.25'", 20, 0, kBlack},
      {"fill='clockwise' fill-amount='0.7'", -20, -20, kWhite},
      {"fill='clockwise' fill-amount='0.7'", -20, 20, kBlack},
      {"sprite='Drawing/Stripes'", 0, 20, kRed},
      {"sprite='Drawing/Stripes' radius='50'", 45, 45, kBlack},
      {"sprite='Drawing/Stripes' slice='0 12 0 2'", 0, -30, kRed},
      {"sprite='icon:square' color='#00f'", 0, 0, kBlue},
  };
  for (const auto& test : cases) {
    const Ref<Node> root = Show(std::string("<node size='100 100'><Image ") + test.attributes + "/></node>");
    EXPECT_EQ(At(test.x, test.y), test.expected) << test.attributes << " at " << test.x << " " << test.y;
    root->DestroyNow();
  }
}

// A screen made larger or smaller has what it draws made again, and the renderer's compiler built its kinds of drawing:
// its code, which scene changes hand back, goes once the screen has kept its new size for a moment, scene or none.
TEST_F(Drawing, TheCompilersCodeIsHandedBackOnceAResizedScreenHasRested) {
  const Ref<Node> root = Show("<node size='100 100'><Image radius='20'/></node>");
  for (int frame = 0; frame < 3; ++frame) App::StepDrawn(1 / 60.f);
  App::Resize(300, 240);
  App::StepDrawn(1 / 60.f);
  if (CompilerCodeResident() == 0 && OtherTestsRanBefore()) GTEST_SKIP() << "the tests before built these kinds";
  ASSERT_GT(CompilerCodeResident(), 0u) << "the compiler ran";
  for (int frame = 2; frame <= 31; ++frame) App::StepDrawn(1 / 60.f);
  EXPECT_GT(CompilerCodeResident(), 0u) << "handed back too soon";
  App::StepDrawn(1 / 60.f);
  EXPECT_EQ(CompilerCodeResident(), 0u);
}

// A screen that builds a kind of drawing of its own, with no change of screen or size after it, hands back the
// compiler's code too once the compiler has rested for a while.
TEST_F(Drawing, TheCompilersCodeIsHandedBackOnceItHasRested) {
  const Ref<Node> root = Show("<node size='100 100'><Image radius='20'/></node>");
  App::StepDrawn(1 / 60.f);
  root->DestroyNow();
  Show("<node size='100 100'><Image color='#00ff0080' radius='7'/></node>");
  App::StepDrawn(1 / 60.f);
  if (CompilerCodeResident() == 0 && OtherTestsRanBefore()) GTEST_SKIP() << "the tests before built these kinds";
  ASSERT_GT(CompilerCodeResident(), 0u) << "the compiler ran";
  for (int frame = 0; frame < 62; ++frame) App::StepDrawn(1 / 60.f);
  EXPECT_EQ(CompilerCodeResident(), 0u);
}

// The line that names a kind that a list drew builds that kind into another target without touching a pixel, so that
// the list has nothing new to build there.
TEST_F(Drawing, AKindIsBuiltAheadByTheLineThatNamesIt) {
  auto picture = std::make_shared<Texture>(3, 5, kBlue);
  picture->repeat = true;
  picture->mipmaps = true;
  DrawList list;
  const DrawList::Vertex corners[] = {{.position = {2, 2}, .color = kWhite},
                                      {.position = {14, 2}, .uv = {1, 0}, .color = kWhite},
                                      {.position = {14, 14}, .uv = {1, 1}, .color = kWhite},
                                      {.position = {2, 14}, .uv = {0, 1}, .color = kWhite}};
  list.AddPolygon({DrawList::Source::Texture, DrawList::Masking::Rounded, DrawList::Blend::Over, picture.get()},
                  corners);
  list.EndRun();
  const Mat4 to_clip_space = PixelsToClipSpace({16, 16});
  const auto there = [&](RenderTexture& target, const auto& what) {
    const RenderTexture::Scope scope(target);
    return what();
  };
  RenderTexture here(16, 16), elsewhere(16, 16, RenderTexture::kViewSamples);
  there(here, [&] { return list.Submit(to_clip_space, false), true; });
  const std::string line = "0 paint 0 2 1 1 0 0 7 -1";
  EXPECT_EQ(std::ranges::count(DrawList::DrawnKinds(), line, &DrawnKind::line), 1);
  const std::string words = line.substr(1);

  EXPECT_TRUE(there(elsewhere, [&] { return list.Novel(to_clip_space, false); }));
  EXPECT_FALSE(DrawList::BuildKind(" paint 0 2 1 4 0 0 7 -1", nullptr)) << "no such blend";
  EXPECT_FALSE(DrawList::BuildKind(" paint 1 2 0 0 0 0 7 -1", nullptr)) << "a copy";
  const auto build = [&] {
    const int before = gl::DrawCalls();
    SceneWarming warming(1);
    return std::pair(there(elsewhere, [&] { return DrawList::BuildKind(words, &warming); }), gl::DrawCalls() - before);
  };
  EXPECT_EQ(build(), std::pair(true, 1));
  EXPECT_EQ(build(), std::pair(true, 0)) << "built already";
  EXPECT_FALSE(there(elsewhere, [&] { return list.Novel(to_clip_space, false); }));
  EXPECT_EQ(elsewhere.GetPixel(0, 0), Color(0, 0, 0, 0)) << "no pixel is drawn";
  EXPECT_EQ(DrawList::DrawnKinds().back().line, "4" + words);
}

// While nothing draws, the listed kinds are built on a thread of their own that has the context, until it is asked
// back; the frames in between leave the screen as it was, and it shows what it would have.
TEST_F(Drawing, TheListedKindsAreBuiltAheadOnAThreadThatHasTheContext) {
  const Ref<Node> shown = Show("<node size='180 180'><Image color='#f00'/></node>");
  App::StepDrawn(0.02f);
  const std::vector<Pixel> before = App::Capture()->pixels();
  ASSERT_TRUE(Compositor::BuildAheadUndrawn(true));
  const auto built_until = [](bool go_on) {
    for (int waits = 0; waits < 2000 && Compositor::BuildAheadUndrawn(go_on); ++waits) {
      App::StepDrawn(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return Compositor::DrawnKinds().size();
  };
  const size_t asked_back = built_until(false);
  EXPECT_GE(asked_back, 1u);
  EXPECT_TRUE(Compositor::BuildAhead()) << "some are left";
  EXPECT_GT(built_until(true), asked_back);
  EXPECT_FALSE(Compositor::BuildAhead()) << "all are built";
  EXPECT_EQ(App::Capture()->pixels(), before);
}

// A picture that the thread which has the context makes joins the live ones once the thread is done, and not while its
// fields may still be being set: the game's thread counts the live pictures meanwhile.
TEST_F(Drawing, WhatTheThreadThatHasTheContextMakesIsSeenOnceItIsDone) {
  App::StepDrawn(0.02f);
  std::latch made(1), go(1);
  std::atomic<const Texture*> address = nullptr;
  std::shared_ptr<Texture> kept;
  ASSERT_TRUE(Window::Lend([&] {
    kept = std::make_shared<Texture>(2, 2, Pixel{});
    address = kept.get();
    made.count_down();
    go.wait();
    return false;
  }));
  const auto seen = [&address] {
    bool found = false;
    Texture::ForEachLive([&](const Texture& texture) { found |= &texture == address.load(); });
    return found;
  };
  made.wait();
  EXPECT_FALSE(seen()) << "in the making";
  go.count_down();
  for (int waits = 0; waits < 2000 && Window::Lent(); ++waits)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(seen());
}

// Where the context is not lent, the listed kinds are built a few a frame in the frames after each ask that have
// worked little yet, and the screen shows what it would have. How many fit a frame is what the renderer takes to build
// them: once it has built the same before, in this run, they may all fit in one.
TEST_F(Drawing, TheListedKindsAreBuiltAheadWhileAsked) {
  const Ref<Node> shown = Show("<node size='200 200'><Image color='#f00'/></node>");
  App::StepDrawn(0.02f);
  const std::vector<Pixel> before = App::Capture()->pixels();
  ASSERT_TRUE(Compositor::BuildAhead()) << "the game's list is there";
  const size_t built_before = Compositor::DrawnKinds().size();
  World::Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
  App::StepDrawn(0.02f);
  EXPECT_EQ(Compositor::DrawnKinds().size(), built_before) << "a frame that has worked already builds none";
  int frames = 0;
  for (; frames < 200 && Compositor::BuildAhead(); ++frames) App::StepDrawn(0.02f);
  EXPECT_FALSE(Compositor::BuildAhead());
  EXPECT_GE(frames, 1) << "in the frames after the ask";
  EXPECT_EQ(App::Capture()->pixels(), before);
  const std::vector<std::string> drawn = Compositor::DrawnKinds();
  EXPECT_TRUE(std::ranges::any_of(drawn, [](const std::string& line) { return line.starts_with("4 scene "); }));
  EXPECT_TRUE(std::ranges::any_of(drawn, [](const std::string& line) { return line.starts_with("screen paint "); }));
}

TEST_F(Drawing, ALineUnderACanvasIsDrawnFlatInItsPlaceAndTakesNoHits) {
  const Ref<Node> root = Show(R"(<node name="Under" size="200 200"><Image color="#000000"/></node>
      <node name="Line" size="0 0"><LineRenderer positions="-80 -40 0, 0 40 0, 80 -40 0" start-width="10"
            end-width="10" start-color="#FF0000" end-color="#FF0000"/></node>)");
  App::Step(0.02f);
  App::Step(0.02f);
  EXPECT_EQ(At(-40, 0), kRed) << "on the way up";
  EXPECT_EQ(At(40, 0), kRed) << "on the way down";
  EXPECT_EQ(At(0, -20), kBlack) << "beneath the turn";
  EXPECT_EQ(Hits(-40, 0), "Under");
  const auto line = root->Find("Line")->Get<LineRenderer>();
  line->SetColors(Color{1, 0, 0, 0}, Color{1, 0, 0, 0});
  App::Step(0.02f);
  EXPECT_EQ(At(-40, 0), kBlack) << "a clear line shows nothing";
}

TEST_F(Drawing, OrdersMasksAndGroupsRuleBothPictureAndHits) {
  const Ref<Node> root = Show(R"(
    <node name="m" size="100 100"><Mask/>
      <node name="top" size="20 200"><Canvas order="1"/><Image color="#00f"/></node>
      <node name="a" size="200 200"><Image color="#f00"/></node>
    </node>
    <node name="ghost" size="200 200"><CanvasGroup alpha="0" blocks-hits="false"/><Image/></node>
    <node name="b" size="10 10" pos="30 0"><HitArea/></node>)");
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(0, 80), kBlue);
  EXPECT_EQ(At(30, 0), kRed);
  EXPECT_EQ(At(60, 0), kBlack);
  EXPECT_EQ(Hits(0, 0), "topa");
  EXPECT_EQ(Hits(30, 0), "ba");
  EXPECT_EQ(Hits(60, 0), "");
  EXPECT_EQ(VisibleScreenRect(*root->Find("m/a")), (Rect{50, 50, 100, 100}));
  EXPECT_FALSE(VisibleScreenRect(*root->Find("ghost")));

  root->Find("m/top")->Get<Canvas>()->SetEnabled(false);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(Hits(0, 0), "a");
}

// A board that takes the place of another in the same frame, as a duel's new card does: the node destroyed in that
// frame goes at its end, after the frame's picture, and is neither in the picture nor under a touch, whether it is the
// node itself, a node above it or the node of its canvas.
TEST_F(Drawing, WhatIsDestroyedInAFrameIsNotInItsPictureNorUnderATouch) {
  const struct {
    const char* what;
    const char* destroyed;
    const char* painted;
    const char* hits;
  } cases[] = {{"the card", "old", "new also ", "alsonew"},
               {"the card's holder", "holder", "new also ", "alsonew"},
               {"a canvas of its own", "layer", "old new ", "newold"}};
  for (const auto& c : cases) {
    const Ref<Node> root = Show(R"(
      <node name="holder" size="100 100"><node name="old" size="100 100"><Image color="#f00"/></node></node>
      <node name="layer" size="100 100"><Canvas order="2"/><node name="also" size="100 100"><Image/></node></node>)");
    App::Step(0.02f);
    ASSERT_EQ(Hits(0, 0), "alsoold") << c.what;
    root->FindDeep(c.destroyed)->Destroy();
    const Ref<Node> card = Node::Create("new", root);
    card->SetSize({100, 100});
    card->Add<Image>()->color = Color(0, 0, 1, 1);
    std::string painted, hits;
    World::Step(0.02f, [&] {
      if (!painted.empty()) return;
      for (const CanvasLayer& layer : CanvasLayer::Collect()) {
        for (const CanvasLayer::Painted& each : layer.Graphics()) painted += each.graphic->node()->name + " ";
      }
      hits = Hits(0, 0);
    });
    EXPECT_EQ(painted, c.painted) << c.what;
    EXPECT_EQ(hits, c.hits) << c.what;
    root->DestroyNow();
  }
}

// A mark at the right edge, whose pivot is its right side: 40 wide from x 40 to 80, its middle at 60. Halved about
// its middle it covers 50 to 70; about its right side, 60 to 80.
TEST_F(Drawing, AMarkThatPulsesOrPopsGrowsAndShrinksAboutItsMiddleWhereverItsPivotLies) {
  const auto pulse = [](const Ref<Node>&) {
    for (int frame = 0; frame < 49; ++frame) App::Step(0.02f);
  };
  const struct {
    const char* what;
    const char* mark;
    void (*move)(const Ref<Node>& mark);
    bool about_middle;
  } cases[] = {{"a pulse of the theme", R"(animator="pulse scale=0.5 seconds=2")", pulse, true},
               {"a pulse of a node that keeps to its side",
                R"(animator="pulse scale=0.5 seconds=2" moves-about="pivot")", pulse, false},
               {"a tween of a node that moves about its middle", R"(moves-about="middle")",
                [](const Ref<Node>& mark) {
                  Tween::ScaleTo(mark, Vec3(0.5f), {.seconds = 0.1f, .ease = Ease::Linear});
                  for (int frame = 0; frame < 10; ++frame) App::Step(0.02f);
                },
                true}};
  for (const auto& c : cases) {
    const Ref<Node> root = Show(R"(<node size="200 200"><Image color="#000"/></node>
        <node name="Mark" anchor="right" margin="0 20" size="40 40" )" +
                                std::string(c.mark) + R"(><Image color="#f00"/></node>)");
    App::Step(0.02f);
    const Ref<Node> mark = root->FindDeep("Mark");
    ASSERT_EQ(mark->pivot(), Vec2(1, 0.5f)) << c.what;
    c.move(mark);
    ASSERT_NEAR(mark->local_scale().x, 0.5f, 0.01f) << c.what;
    App::Step(0.02f);
    const Pixel middle_side = c.about_middle ? kRed : kBlack, far_side = c.about_middle ? kBlack : kRed;
    EXPECT_EQ(At(52, 0), middle_side) << c.what;
    EXPECT_EQ(At(75, 0), far_side) << c.what;
    EXPECT_EQ(Hits(52, 0), c.about_middle ? "Marknode" : "node") << c.what << ": a touch finds it where it is drawn";
    EXPECT_EQ(Hits(75, 0), c.about_middle ? "node" : "Marknode") << c.what;
    root->DestroyNow();
  }
}

TEST_F(Drawing, CanvasesFollowTheirCameras) {
  const auto camera_at = [](float depth) {
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->depth = depth;
    camera->node()->SetPosition({500, 0, -10});
    return camera;
  };
  const Ref<Node> front = Show("<node name='f' size='40 40' pos='20 0'><Image color='#f00'/></node>");
  const Ref<Node> back = Show("<node name='b' size='99 99'><Image color='#00f'/></node>", "reference='0 0' order='9'");
  const Ref<Camera> camera = front->Get<Canvas>()->camera = camera_at(2);
  back->Get<Canvas>()->camera = camera_at(1);
  EXPECT_EQ(At(20, 0), kRed);
  EXPECT_EQ(Hits(20, 0), "fb");
  EXPECT_LT(glm::distance(Vec2(camera->WorldToScreen(front->Find("f")->Position())), Vec2(120, 100)), 0.1f);

  // Standing in the world where it was fitted, it looks the same.
  front->Get<Canvas>()->world_space = true;
  EXPECT_EQ(At(38, 18), kRed);
  EXPECT_EQ(Hits(38, 18), "fb");
  EXPECT_EQ(Hits(42, 18), "b");

  camera->target = std::make_shared<RenderTexture>(200, 200, 2);
  App::Step(0.02f);
  EXPECT_EQ(camera->target->GetPixel(120, 100), kRed.ToColor());
  EXPECT_EQ(At(20, 0), kBlue);
}

TEST_F(Drawing, TargetsThatShareTheirSmoothingBuffersKeepTheirOwnPictures) {
  // Those that the tests before left.
  RenderTexture::LetGoOfSharedSmoothing();
  const std::size_t before = RenderTexture::SmoothingBytes();
  const auto camera_into = [](Pixel background, std::string_view target) {
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->background = background.ToColor();
    camera->target = TextValue<std::shared_ptr<RenderTexture>>::Parse(target);
    return camera;
  };
  // Targets of other sizes share buffers as wide and as high as the widest and the highest of them.
  const Ref<Camera> red = camera_into(kRed, "64 32 4 shared"), blue = camera_into(kBlue, "32 48 4 shared");
  App::Step(0.02f);
  // Asked once a frame has been drawn: a test that runs alone has no drawing context before that.
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const std::size_t per_pixel = std::min(4, int(most)) * 8;
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 64 * 48 * per_pixel);
  EXPECT_EQ(red->target->GetPixel(63, 31), kRed.ToColor());
  EXPECT_EQ(blue->target->GetPixel(31, 47), kBlue.ToColor());

  // A target drawn while another is being drawn gets buffers of its own for that time.
  {
    const RenderTexture::Scope drawing(*red->target);
    red->Draw();
    blue->background = kWhite.ToColor();
    blue->Render();
  }
  EXPECT_EQ(red->target->GetPixel(40, 20), kRed.ToColor());
  EXPECT_EQ(blue->target->GetPixel(20, 40), kWhite.ToColor());
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 64 * 48 * per_pixel);

  // They are kept as they are for the rest of the frame in which the widest goes, and for a target as large that comes
  // in it.
  red->target = nullptr;
  blue->Render();
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 64 * 48 * per_pixel);
  EXPECT_EQ(blue->target->GetPixel(31, 47), kWhite.ToColor());
  const Ref<Camera> wide = camera_into(kRed, "64 48 4 shared");
  App::Step(0.02f);
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 64 * 48 * per_pixel);
  EXPECT_EQ(wide->target->GetPixel(63, 47), kRed.ToColor());

  // In the next frame they go, larger than every target left, as after the ceremony that a small view outlives, and
  // those left make them at their own size.
  wide->target = nullptr;
  App::Step(0.02f);
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 32 * 48 * per_pixel);
  EXPECT_EQ(blue->target->GetPixel(31, 47), kWhite.ToColor());
  blue->target = nullptr;
  App::Step(0.02f);
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before) << "no target shares them";

  // A scene change lets go of them the same way.
  const Ref<Camera> again = camera_into(kRed, "48 40 4 shared");
  App::Step(0.02f);
  EXPECT_EQ(again->target->GetPixel(47, 39), kRed.ToColor());
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 48 * 40 * per_pixel);
  RenderTexture::LetGoOfUnneededSmoothing();
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before + 48 * 40 * per_pixel);
  again->target = nullptr;
  RenderTexture::LetGoOfUnneededSmoothing();
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);
}

// Shared buffers that are too small for a larger target go, from the card too, before the larger ones are made: a
// view as large as the window coming where a smaller one was held both, 45 MB, in the frame that it first drew.
TEST_F(Drawing, SmoothingBuffersThatAreTooSmallGoBeforeLargerOnesAreMade) {
  const auto target = [](std::string_view size) {
    return TextValue<std::shared_ptr<RenderTexture>>::Parse(std::string(size) + " 4 shared");
  };
  const auto small = target("32 24"), large = target("64 48");
  {
    const RenderTexture::Scope drawing(*small);
  }
  gl::FreeReleased();
  const RenderTexture::Scope drawing(*large);
  EXPECT_EQ(gl::ReleasedWaiting(), 0u);
}

TEST_F(Drawing, APictureTakenOnceKeepsItsSmoothingBuffersOnlyWhenItsCameraDrawsOverIt) {
  const std::size_t before = RenderTexture::SmoothingBytes();
  const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
  camera->background = kRed.ToColor();
  camera->target = std::make_shared<RenderTexture>(64, 32, 4);
  camera->Render();
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);
  // The pixels handed over are read back again when asked for.
  EXPECT_EQ(camera->target->TakePixels().back(), kRed);
  EXPECT_EQ(camera->target->GetPixel(63, 31), kRed.ToColor());
  camera->clear = Camera::Clear::Depth;
  camera->Render();
  EXPECT_GT(RenderTexture::SmoothingBytes(), before);
  camera->target = nullptr;
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);

  // Made ahead a part at a time, it draws the same picture.
  camera->clear = Camera::Clear::Solid;
  camera->target = std::make_shared<RenderTexture>(64, 32, 4);
  int parts = 1;
  while (camera->target->Prepare()) ++parts;
  EXPECT_EQ(parts, 3);
  EXPECT_GT(RenderTexture::SmoothingBytes(), before);
  camera->Render();
  EXPECT_EQ(camera->target->GetPixel(63, 31), kRed.ToColor());
  EXPECT_EQ(RenderTexture::SmoothingBytes(), before);
}

TEST_F(Drawing, WhatAnOpaqueLayerHidesOnTheWholeScreenIsNotDrawnAtAll) {
  const struct {
    const char* node;
    const char* image;
    bool hides;
  } cases[] = {
      {"size='200 200'", "", true},
      {"size='240 240' pos='10 0'", "", true},
      {"size='200 190'", "", false},
      {"size='200 200'", "color='#ffffff80'", false},
      {"size='200 200'", "radius='8'", false},
      {"size='200 200' rotation='0 0 5'", "", false},
      {"size='400 400' rotation='0 0 30'", "", true},
  };
  const Ref<Node> below = Show("<node size='40 40'><Image color='#00f'/></node>");
  for (const auto& test : cases) {
    const std::string description = std::string(test.node) + " " + test.image;
    const Ref<Node> cover =
        Show(std::string("<node ") + test.node + "><Image " + test.image + "/></node>", "reference='0 0' order='1'");
    RenderTexture screen(200, 200);
    // The first frames build the kinds of drawing of the cover, and then of what it hides, onto one pixel of it.
    for (int frame = 0; frame < 3; ++frame) {
      const RenderTexture::Scope scope(screen);
      gl::DrawCalls() = 0;
      Compositor().DrawScreen();
    }
    // Only the cover, which is one colour and so a clear, or what is below as well.
    EXPECT_EQ(gl::DrawCalls() == 0, test.hides) << description;
    if (test.hides) EXPECT_EQ(screen.GetPixel(100, 100), kWhite.ToColor()) << description;
    cover->DestroyNow();
  }
}

// A screen of one colour alone, as under a black, is cleared to that colour, which draws the same picture for far less
// than a polygon over every pixel; and a window that shows that colour already, as the cleared window does when the
// black of a start comes over it, needs no new picture.
TEST_F(Drawing, AScreenOfOneColourIsAClearAndTheSameColourAgainNeedsNoNewPicture) {
  // Past the first frame, in which kinds of drawing are built ahead.
  App::Step(0.02f);
  RenderTexture screen(200, 200);
  Compositor compositor;
  const auto draw = [&] {
    const RenderTexture::Scope scope(screen);
    gl::DrawCalls() = 0;
    EXPECT_TRUE(compositor.DrawScreenIfChanged());
    return std::pair(gl::DrawCalls(), compositor.ShowsTheSamePlainColor());
  };
  const auto all = [&screen](Pixel color) {
    const std::vector<Pixel> pixels = screen.TakePixels();
    return std::ranges::all_of(pixels, [color](const Pixel& pixel) { return pixel == color; });
  };
  EXPECT_EQ(draw(), std::pair(0, false)) << "the cleared screen";
  Ref<Node> cover = Show("<node size='240 240'><Image color='#000'/></node>");
  EXPECT_EQ(draw(), std::pair(0, true)) << "a black over it";
  EXPECT_TRUE(all(kBlack));
  cover->DestroyNow();
  cover = Show("<node size='200 200'><Image color='#f00'/></node>");
  EXPECT_EQ(draw(), std::pair(0, false)) << "another colour";
  EXPECT_TRUE(all(kRed));
  const Ref<Node> veil = Show("<node size='200 200'><Image color='#0000ff80'/></node>", "reference='0 0' order='1'");
  const auto [calls, same] = draw();
  EXPECT_GE(calls, 1) << "a veil over it";
  EXPECT_FALSE(same);
  const Pixel veiled = screen.TakePixels().front();
  EXPECT_TRUE(veiled.r > 120 && veiled.r < 135 && veiled.g == 0 && veiled.b > 120 && veiled.b < 135);
}

// Under a black that hides the whole screen, the canvases beneath draw each kind of drawing that nothing has drawn yet
// onto one pixel, which the black then covers, so that the first frame to show them builds none; the fade-in waits
// for that, and for one frame drawn since it began. Where each kind costs a frame's budget, as when the renderer
// builds them afresh, they are built one a frame, under a black that stays still as well.
TEST_F(Drawing, UnderABlackTheCanvasesItHidesBuildTheirNewKindsAndShowNothing) {
  const Ref<Node> below = Show(R"(<node name="odd" size="60 60" pos="-40 0"><RawImage color="#ff000080"/></node>
      <node name="odder" size="60 60" pos="40 0"><RawImage color="#00ff0080"/></node>
      <node name="oddest" size="20 20" pos="0 50"><RawImage color="#0000ff80"/></node>)");
  // Pictures sampled as nothing else is, each a kind of its own.
  for (const auto& [name, repeat, smooth] :
       {std::tuple("odd", true, false), std::tuple("odder", false, false), std::tuple("oddest", false, true)}) {
    auto picture = std::make_shared<Texture>(3, 5, kBlue);
    picture->repeat = repeat;
    picture->smooth = smooth;
    picture->mipmaps = true;
    below->Find(name)->Get<RawImage>()->texture = picture;
  }
  // Of the canvases under the cover: the cover, one colour, is a clear.
  Ref<Node> cover;
  const auto novel = [&cover] {
    RenderTexture screen(200, 200);
    const RenderTexture::Scope scope(screen);
    const std::vector<CanvasLayer> layers = CanvasLayer::Collect();
    return std::ranges::any_of(layers, [&cover](const CanvasLayer& layer) {
      return !(cover && layer.root().node()->IsInside(cover)) &&
             layer.Paint().Novel(layer.root().SurfaceToClipSpace(), false);
    });
  };
  // Whether a fade that began in this frame, or `frames_ago`, would wait in the next.
  const auto waits = [](int frames_ago) {
    bool waiting = false;
    World::Post([&] { waiting = Compositor::Warming(Time::Frame() - frames_ago); });
    App::StepDrawn(0.02f);
    return waiting;
  };
  ASSERT_TRUE(novel());
  {
    SceneWarming dear(0);
    ASSERT_TRUE(dear.Fits());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
  }
  cover = Show("<node size='200 200'><Image color='#000'/></node>", "reference='0 0' order='1'");
  const std::vector<Pixel> pixels = App::Capture()->pixels();
  EXPECT_TRUE(std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel == kBlack; }));
  EXPECT_TRUE(waits(1)) << "kinds were built";
  EXPECT_TRUE(novel()) << "one a frame";
  for (int frame = 0; frame < 8 && novel(); ++frame) App::StepDrawn(0.02f);
  EXPECT_FALSE(novel());
  App::StepDrawn(0.02f);
  EXPECT_FALSE(waits(1)) << "the kinds are built";
  EXPECT_TRUE(waits(0)) << "a fade that begins in this frame waits for it to be drawn";
}

TEST_F(Drawing, CamerasIntoTexturesDrawOnePixelUnderABlackOnceAndAsRenderersComeAndWholeWhenTheScreenShows) {
  const auto camera_into = [](Pixel background) {
    const Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
    camera->background = background.ToColor();
    camera->target = std::make_shared<RenderTexture>(16, 16);
    return camera;
  };
  const Ref<Node> cover = Show("<node size='200 200'><Image color='#000'/></node>", "reference='0 0' order='1'");
  App::StepDrawn(0.02f);
  const Ref<Camera> globe = camera_into(kRed);
  for (int frame = 0; frame < 2; ++frame) App::StepDrawn(0.02f);
  // Under the black, what its picture needs is made, but only its lower left pixel is drawn.
  EXPECT_EQ(globe->target->GetPixel(0, 0), kRed.ToColor());
  EXPECT_EQ(globe->target->GetPixel(8, 8), Color::Clear());
  globe->background = kBlue.ToColor();
  App::StepDrawn(0.02f);
  EXPECT_EQ(globe->target->GetPixel(0, 0), kRed.ToColor());
  // One that comes under the black draws once there.
  const Ref<Camera> later = camera_into(kWhite);
  App::StepDrawn(0.02f);
  EXPECT_EQ(later->target->GetPixel(0, 0), kWhite.ToColor());
  // They draw again once a renderer has come, which they may show.
  Node::Create("ball")->Add<MeshRenderer>();
  App::StepDrawn(0.02f);
  EXPECT_EQ(globe->target->GetPixel(0, 0), kBlue.ToColor());
  globe->background = kWhite.ToColor();
  App::StepDrawn(0.02f);
  EXPECT_EQ(globe->target->GetPixel(0, 0), kBlue.ToColor());

  // The first frame that shows has them as they are now.
  cover->DestroyNow();
  later->background = kRed.ToColor();
  App::StepDrawn(0.02f);
  EXPECT_EQ(globe->target->GetPixel(8, 8), kWhite.ToColor());
  EXPECT_EQ(later->target->GetPixel(8, 8), kRed.ToColor());
}

// An opaque background of the screen's own, such as the career's behind its globe, hides only what lies under it: a
// view drawn above it, in its canvas or in one above, shows its camera's picture as it changes.
TEST_F(Drawing, ACameraIntoATextureShownAboveAnOpaqueBackgroundDrawsEveryFrame) {
  const std::string background = "<node size='200 200'><Image color='#000'/></node>";
  const std::string view =
      "<node name='view' size='100 100'><CameraView camera='./eye'/><node name='eye'><Camera/></node></node>";
  for (const bool own_canvas : {false, true}) {
    SCOPED_TRACE(own_canvas ? "in a canvas above" : "in the background's canvas");
    const Ref<Node> under = Show(background + (own_canvas ? "" : view), "reference='0 0' order='1'");
    const Ref<Node> above = own_canvas ? Show(view, "reference='0 0' order='2'") : under;
    const Ref<Camera> camera = above->Find("view/eye")->Get<Camera>();
    camera->background = kRed.ToColor();
    for (int frame = 0; frame < 2; ++frame) App::StepDrawn(0.02f);
    ASSERT_TRUE(camera->target);
    EXPECT_EQ(camera->target->GetPixel(50, 50), kRed.ToColor());
    camera->background = kBlue.ToColor();
    App::StepDrawn(0.02f);
    EXPECT_EQ(camera->target->GetPixel(50, 50), kBlue.ToColor());
    World::Reset();
  }
}

// A view that comes under a cover held for many frames, as a ceremony built behind the loading sign is, over an opaque
// background: its camera draws there onto one pixel only, and its picture stands still meanwhile. That is no picture to
// learn which parts of it show from, and once the cover goes the view shows its camera's picture, whole and moving.
TEST_F(Drawing, AViewBuiltUnderALongCoverShowsItsCamerasPictureOnceTheCoverGoes) {
  const Ref<Node> background = Show("<node size='200 200'><Image color='#000'/></node>", "reference='0 0' order='1'");
  const Ref<Node> cover = Show("<node size='200 200'><Image color='#00f'/></node>", "reference='0 0' order='3'");
  App::StepDrawn(0.02f);
  const Ref<Node> above =
      Show("<node name='view' size='100 100'><CameraView camera='./eye'/><node name='eye'><Camera/></node></node>",
           "reference='0 0' order='2'");
  const Ref<Camera> camera = above->Find("view/eye")->Get<Camera>();
  camera->background = kRed.ToColor();
  for (int frame = 0; frame < 30; ++frame) App::StepDrawn(0.02f);
  ASSERT_EQ(At(0, 0), kBlue) << "the cover hides it";

  cover->DestroyNow();
  for (int frame = 0; frame < 2; ++frame) App::StepDrawn(0.02f);
  ASSERT_TRUE(camera->target);
  EXPECT_EQ(camera->target->GetPixel(50, 50), kRed.ToColor()) << "drawn whole once the screen shows";
  EXPECT_EQ(At(0, 0), kRed);
  camera->background = kWhite.ToColor();
  App::StepDrawn(0.02f);
  EXPECT_EQ(camera->target->GetPixel(50, 50), kWhite.ToColor()) << "and every frame after";
  EXPECT_EQ(At(0, 0), kWhite);
}

// A view put away with its camera, as the ceremony's first stage is while the second plays and a parked screen's is,
// gives its picture back, a target as large as the window for a stage; shown again, it draws its camera's picture. A
// view hidden while its camera still draws keeps it: without a target the camera would draw onto the screen.
TEST_F(Drawing, AViewPutAwayWithItsCameraGivesBackItsPicture) {
  const Ref<Node> shown = Show(
      "<node name='stage'><node name='view' size='100 100'><CameraView camera='../eye'/></node>"
      "<node name='eye'><Camera/></node></node>");
  const Ref<Node> stage = shown->Find("stage");
  const Ref<Camera> camera = stage->Find("eye")->Get<Camera>();
  camera->background = kRed.ToColor();
  for (int frame = 0; frame < 2; ++frame) App::StepDrawn(0.02f);
  const std::weak_ptr<RenderTexture> picture = camera->target;
  ASSERT_FALSE(picture.expired());

  stage->Find("view")->SetActive(false);
  App::StepDrawn(0.02f);
  EXPECT_EQ(camera->target, picture.lock()) << "its camera still draws";
  EXPECT_EQ(At(0, 0), kBlack);

  stage->Find("view")->SetActive(true);
  stage->SetActive(false);
  App::StepDrawn(0.02f);
  EXPECT_TRUE(picture.expired()) << "put away with its camera";
  EXPECT_EQ(At(0, 0), kBlack);

  stage->SetActive(true);
  camera->background = kBlue.ToColor();
  App::StepDrawn(0.02f);
  ASSERT_TRUE(camera->target);
  EXPECT_EQ(camera->target->GetPixel(50, 50), kBlue.ToColor());
  EXPECT_EQ(At(0, 0), kBlue) << "shown again at once";
}

TEST_F(Drawing, WhatAFrameLetsGoOfIsFreedByTheNextEvenWithNothingToDraw) {
  gl::EnsureContext();
  const auto released_texture = [] {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl::Release(gl::ObjectKind::kTexture, name);
    return name;
  };
  const GLuint stepped = released_texture();
  EXPECT_TRUE(glIsTexture(stepped));
  App::Step(0.02f);
  EXPECT_FALSE(glIsTexture(stepped));

  // A still screen is not drawn again, and frees them all the same.
  Compositor compositor;
  compositor.DrawScreen();
  const GLuint still = released_texture();
  EXPECT_FALSE(compositor.DrawScreenIfChanged());
  EXPECT_FALSE(glIsTexture(still));
}

TEST_F(Drawing, TheReferenceScreenGrowsAlongOneAxis) {
  const Ref<Node> root = Show("", "");
  App::Resize(1600, 720);
  EXPECT_NEAR(root->size().x, 1666.7f, 0.1f);
  EXPECT_NEAR(root->size().y, 750, 0.1f);
  App::Resize(1024, 768);
  EXPECT_NEAR(root->size().x, 1334, 0.1f);
  EXPECT_NEAR(root->size().y, 1000.5f, 0.1f);
}

TEST_F(Drawing, RowsShareDrawCallsAndAStillFrameCostsNothing) {
  const Ref<Node> root = Show(R"(<node name="row{i}" repeat="9" size="180 18" pos="0 {i}0" scale="1 0.4 1">
      <Image radius="4"/><node size="9 9"><Image sprite="Drawing/Stripes"/></node>
      <node name="label" size="180 18"><Text text="Row {i}"/></node></node>)");
  RenderTexture screen(200, 200);
  const RenderTexture::Scope scope(screen);
  Compositor compositor;
  gl::DrawCalls() = 0;
  EXPECT_TRUE(compositor.DrawScreenIfChanged());
  EXPECT_LE(gl::DrawCalls(), 6);
  // The picture's sharp size is made aside, and drawn once it is there.
  EXPECT_TRUE(Texture::AwaitSizesInMaking());
  EXPECT_TRUE(compositor.DrawScreenIfChanged());

  const auto layouts = Text::LayoutCount();
  App::Step(0.02f);
  EXPECT_FALSE(compositor.DrawScreenIfChanged());
  EXPECT_EQ(Text::LayoutCount(), layouts);
  root->Find("row3/label")->Get<Text>()->font_size = 24;
  EXPECT_TRUE(compositor.DrawScreenIfChanged());
}

TEST_F(Drawing, WhatALargeOpaqueBoxDrawnAfterItHidesIsNotFilledAndTheRestLooksTheSame) {
  const auto draw = [](const std::string& nodes) {
    const Ref<Node> root = Show(nodes);
    RenderTexture screen(200, 200);
    {
      const RenderTexture::Scope scope(screen);
      DrawList::FilledPixels() = 0;
      Compositor().DrawScreen();
    }
    root->DestroyNow();
    return std::pair(screen.TakePixels(), DrawList::FilledPixels());
  };
  constexpr char kShade[] = R"(<node size="200 200"><Image color="#ff000080"/></node>)";
  // Beneath the opaque box: a plain box that reaches out of it, one wholly within it, and a label; then a soft box
  // above both.
  const auto [pixels, filled] = draw(std::string(kShade) + R"(<node size="40 40"><Image color="#00ff0080"/></node>
      <node size="60 20" pos="0 -20"><Text text="Hidden"/></node>
      <node size="100 100"><Image color="#0000ff"/></node>
      <node size="20 20" pos="50 50"><Image color="#ffffff80"/></node>)");
  const Pixel shade = draw(kShade).first[0];
  const Pixel soft = draw(R"(<node size="200 200"><Image color="#0000ff"/></node>
      <node size="20 20"><Image color="#ffffff80"/></node>)")
                         .first[100 * 200 + 100];
  int wrong = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool covered = x >= 50 && x < 150 && y >= 50 && y < 150, above = x >= 140 && x < 160 && y >= 140 && y < 160;
      const Pixel expected = above && covered ? soft : covered ? kBlue : shade;
      if (!above || covered) wrong += pixels[y * 200 + x] != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
  // The shade around the box, the box, and the soft box above it: nothing that the box hides.
  EXPECT_EQ(filled, 200 * 200 - 100 * 100 + 100 * 100 + 20 * 20);
}

// The canvases of the screen are drawn one after another: a lower one neither fills nor copies what the opaque boxes of
// a higher one hide.
TEST_F(Drawing, WhatAnOpaqueBoxOfAHigherCanvasHidesIsNeitherFilledNorCopied) {
  std::vector<Pixel> stripes;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 120; ++x)
      stripes.push_back({std::uint8_t(x * 2), std::uint8_t(255 - x), std::uint8_t(x ^ 7), 255});
  }
  // A shade over the whole screen and a picture over its left, from 0 to 120; the box of the canvas above them covers
  // from 100 to 200 and from 50 to 150 upwards.
  const Ref<Node> root = Show(R"(<node size="200 200"><Image color="#ff000080"/></node>
      <node name="picture" size="120 200" pos="-40 0"><RawImage/></node>
      <node size="100 100" pos="50 0"><Canvas order="1"/><Image color="#0000ff"/></node>)");
  root->Find("picture")->Get<RawImage>()->texture = std::make_shared<Texture>(120, 200, stripes);
  RenderTexture screen(200, 200);
  {
    const RenderTexture::Scope scope(screen);
    Compositor compositor;
    compositor.DrawScreen();
    DrawList::FilledPixels() = 0;
    compositor.DrawScreen();
  }
  const std::vector<Pixel> pixels = screen.TakePixels();
  const Pixel shade = pixels[199 * 200 + 199];
  EXPECT_NE(shade, kBlack);
  int wrong = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Pixel expected = x >= 100 && y >= 50 && y < 150 ? kBlue : x < 120 ? stripes[y * 120 + x] : shade;
      wrong += pixels[y * 200 + x] != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
  // The shade where neither the picture nor the box lies, and the box; the picture's edge may fall a hair within its
  // last column of pixels, which the shade then fills too.
  EXPECT_GE(DrawList::FilledPixels(), 80 * 100 + 100 * 100);
  EXPECT_LE(DrawList::FilledPixels(), 80 * 100 + 100 * 100 + 200);
}

// What it takes to draw a list where it lands is kept from frame to frame, for lists like it: one that differs in any
// way is drawn as itself.
TEST_F(Drawing, WhatAnOpaqueBoxHidesFollowsItFromFrameToFrame) {
  const Ref<Node> root = Show(R"(<node size="200 200"><Image color="#ff000080"/></node>
      <node name="hidden" size="80 80"><Image color="#00ff00"/></node>
      <node name="box" size="100 100"><Image color="#0000ff"/></node>)");
  const Pixel shade = At(-90, -90);
  const struct {
    Vec2 box;
    std::string hidden_color;
    int x, y;
    Pixel expected;
  } frames[] = {
      {{0, 0}, "#00ff00", 0, 0, kBlue},
      {{0, 0}, "#00ff00", -70, 0, shade},
      // The box moves: what it hid shows, and the same list again draws the same.
      {{60, 0}, "#00ff00", -30, 0, Pixel{0, 255, 0, 255}},
      {{60, 0}, "#00ff00", -30, 0, Pixel{0, 255, 0, 255}},
      {{60, 0}, "#00ff00", 30, 0, kBlue},
      // What it hides changes colour, and where it comes out from under the box shows the new one.
      {{60, 0}, "#ffffff", -30, 0, kWhite},
      {{60, 0}, "#ffffff", 30, 0, kBlue},
      {{0, 0}, "#ffffff", -30, 0, kBlue},
      {{0, 0}, "#ffffff", -70, 0, shade},
  };
  for (const auto& frame : frames) {
    root->Find("box")->SetLocalPosition(Vec3(frame.box, 0));
    root->Find("hidden")->Get<Image>()->color = *Color::Parse(frame.hidden_color);
    EXPECT_EQ(At(frame.x, frame.y), frame.expected) << frame.box.x << " " << frame.hidden_color << " at " << frame.x;
  }
}

TEST_F(Drawing, ABoxWhoseCornersMeetThePixelsOneToOneReadsTheAtlasAtTheNearestTexel) {
  const auto drawn = [](const std::string& words) {
    return std::ranges::any_of(DrawList::DrawnKinds(),
                               [&](const DrawnKind& kind) { return kind.line.find(words) != std::string::npos; });
  };
  // The atlas (1), no mask (0), blended over (1), no depth test (0), and nearest (1) or smoothed (0).
  constexpr char kNearest[] = " paint 0 1 0 1 0 1 ", kSmoothed[] = " paint 0 1 0 1 0 0 ";
  // Its straight edges stretch the innermost texels of its corners.
  const Ref<Node> root = Show(R"(<node size="100 60"><Image radius="12"/></node>)");
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(-50, -30), kBlack);
  EXPECT_TRUE(drawn(kNearest));
  EXPECT_FALSE(drawn(kSmoothed));
  // A circle of an odd size meets the pixels at its middle between two texels, and is smoothed in a draw call of its
  // own.
  BuildTemplate(R"(<node size="19 19" pos="70 70"><Image radius="99"/></node>)", "circle")->Clone(root);
  At(0, 0);
  EXPECT_TRUE(drawn(kSmoothed));
}

TEST_F(Drawing, SmallPicturesMadeAtRunTimeShareADrawCall) {
  const Ref<Node> root = Show(R"(<node name="face{i}" repeat="10" size="8 8" pos="{i}0 0"><RawImage/>
      <node size="8 8" pos="0 -20"><Text text="{i}"/></node></node>)");
  const Pixel colours[] = {kRed, kBlue, kWhite};
  std::vector<std::shared_ptr<Texture>> faces;
  for (int i = 0; i < 10; ++i) {
    faces.push_back(std::make_shared<Texture>(24, 24, colours[i % 3]));
    root->Find("face" + std::to_string(i))->Get<RawImage>()->texture = faces.back();
  }
  RenderTexture screen(200, 200);
  {
    const RenderTexture::Scope scope(screen);
    Compositor compositor;
    gl::DrawCalls() = 0;
    compositor.DrawScreen();
    EXPECT_LE(gl::DrawCalls(), 3);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(At(i * 10, 0), colours[i % 3]) << i;
  // The sheet's pages keep their pixels on the card alone, also as pictures are copied onto them again: a copy of
  // each page in memory took 2 MB until the screen changed.
  const auto sheets_in_memory = [] {
    std::size_t bytes = 0;
    for (const Memory::Holding& holding : Memory::Count(SIZE_MAX)) {
      if (holding.kind != "pictures in memory") continue;
      for (const auto& [name, size] : holding.largest) bytes += name.starts_with("picture sheet") ? size : 0;
    }
    return bytes;
  };
  EXPECT_EQ(sheets_in_memory(), 0u);
  // A picture drawn anew is copied again, and one drawn for the first time too.
  faces[0]->SetPixels(std::vector<Pixel>(24 * 24, kBlack));
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(At(10, 0), kBlue);
  faces[1] = std::make_shared<Texture>(20, 20, kWhite);
  root->Find("face1")->Get<RawImage>()->texture = faces[1];
  EXPECT_EQ(At(10, 0), kWhite);
  EXPECT_EQ(At(0, 0), kBlack);
  EXPECT_EQ(sheets_in_memory(), 0u);
}

TEST_F(Drawing, AnOpaquePictureThatMeetsThePixelsOneToOneIsCopiedAsItIs) {
  std::vector<Pixel> pattern;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 150; ++x) pattern.push_back({std::uint8_t(x), std::uint8_t(y * 4), std::uint8_t(x ^ y), 255});
  }
  const auto picture = std::make_shared<Texture>(150, 60, pattern);
  const Ref<Node> root = Show(R"(<node name="copied" size="150 60" pos="0 -40"><RawImage/></node>
      <node name="tinted" size="150 60" pos="0 40"><RawImage color="#0000ff"/></node>)");
  const Ref<RawImage> copied = root->Find("copied")->Get<RawImage>(), tinted = root->Find("tinted")->Get<RawImage>();
  copied->texture = tinted->texture = picture;
  At(0, 0);
  for (const auto& [x, y] : {std::pair{0, 0}, {149, 0}, {0, 59}, {149, 59}, {77, 31}}) {
    EXPECT_EQ(At(x - 75, y - 70), pattern[y * 150 + x]) << x << " " << y;
    EXPECT_EQ(At(x - 75, y + 10), (Pixel{0, 0, pattern[y * 150 + x].b, 255})) << x << " " << y;
  }

  // Alone, it costs no draw call; larger than its texels, it is drawn.
  tinted->node()->SetActive(false);
  App::Capture();
  EXPECT_EQ(gl::DrawCalls(), 0);
  copied->node()->SetSize({300, 120});
  App::Capture();
  EXPECT_EQ(gl::DrawCalls(), 1);
}

// The first frame of a screen that shows a picture drawn long ago at a smaller size, whose own pixels and sizes are
// gone, waits for the size that a worker makes, and does not rasterise the whole picture on its own to stand in.
TEST_F(Drawing, APictureShownAgainIsDrawnFromTheSizeInMakingAndNotRasterisedWholeToStandIn) {
  const std::shared_ptr<Texture> picture = Texture::DecodeInBackground(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><rect width="400" height="200" fill="#f00"/>)"
      R"(<rect y="200" width="400" height="200" fill="#00f"/></svg>)");
  const Ref<Node> root = Show(R"(<node name="backdrop" size="100 100"><RawImage/></node>)");
  root->Find("backdrop")->Get<RawImage>()->texture = picture;
  for (int frame = 0; frame < 3; ++frame) App::StepDrawn(1 / 60.f);
  Texture::AwaitSizesInMaking();
  App::StepDrawn(1 / 60.f);
  root->Find("backdrop")->SetActive(false);
  for (int frame = 0; frame < 40; ++frame) App::StepDrawn(1 / 60.f);
  Texture::LetGoOfUndrawn(30);
  ASSERT_EQ(picture->bytes_in_memory() + picture->bytes_on_card(), 0u);
  root->Find("backdrop")->SetActive(true);
  App::StepDrawn(1 / 60.f);
  EXPECT_EQ(picture->bytes_in_memory() + picture->bytes_on_card(), 0u);
  EXPECT_EQ(At(0, -20), kBlue);
  EXPECT_EQ(At(0, 20), kRed);
}

// A picture taken between frames drawn without a window is drawn into the screen that those frames are drawn into. A
// second screen with its depth, made and let go of for each picture, held 7.6 MB more at the window's size until the
// next frame. Taken otherwise, it lets go of its own screen at once. Its PNG is the picture that it hands over.
TEST_F(Drawing, APictureTakenBetweenDrawnFramesMakesNoSecondScreen) {
  Show(R"(<node size="100 100" pos="-30 20"><Image color="#ff0000"/></node>
      <node size="40 60" pos="50 -50"><Image color="#0000ff"/></node>)");
  App::Capture();
  EXPECT_EQ(gl::ReleasedWaiting(), 0u) << "a picture taken without drawn frames";
  App::StepDrawn(1 / 60.0f);
  gl::FreeReleased();
  const std::vector<Pixel> pixels = App::Capture()->pixels();
  EXPECT_EQ(gl::ReleasedWaiting(), 0u) << "a picture taken between drawn frames";
  const std::filesystem::path file = testing::TempDir() + "capture.png";
  App::SaveCapture(file);
  EXPECT_EQ(gl::ReleasedWaiting(), 0u);
  std::ifstream in(file, std::ios::binary);
  const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(file);
  EXPECT_EQ(Texture::Decode(png)->pixels(), pixels);
  App::StepDrawn(1 / 60.0f);
  EXPECT_EQ(App::Capture()->pixels(), pixels);
}

TEST_F(Drawing, ACopiedPictureGoesRoundWhatALargeOpaqueBoxDrawnAfterItHides) {
  std::vector<Pixel> pattern;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 160; ++x) pattern.push_back({std::uint8_t(x), std::uint8_t(y * 2), std::uint8_t(x ^ y), 255});
  }
  // The picture from (20, 40) to (180, 160) between a box beneath it and one above it, which reaches off the screen.
  const Ref<Node> root = Show(R"(<node size="100 100"><Image color="#ff0000"/></node>
      <node name="picture" size="160 120"><RawImage/></node>
      <node size="90 90" pos="65 0"><Image color="#0000ff"/></node>)");
  root->Find("picture")->Get<RawImage>()->texture = std::make_shared<Texture>(160, 120, pattern);
  App::Capture();
  const std::vector<Pixel> pixels = App::Capture()->pixels();
  const auto expected = [&pattern](int x, int y) {
    if (x >= 120 && y >= 55 && y < 145) return kBlue;
    if (x >= 20 && x < 180 && y >= 40 && y < 160) return pattern[(y - 40) * 160 + x - 20];
    return x >= 50 && x < 150 && y >= 50 && y < 150 ? kRed : kBlack;
  };
  int wrong = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) wrong += pixels[y * 200 + x] != expected(x, y);
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Drawing, AVeiledPictureLooksAsUnderABoxOfTheVeilsColourAndIsStillCopied) {
  std::vector<Pixel> pattern;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 150; ++x) pattern.push_back({std::uint8_t(x), std::uint8_t(y * 4), std::uint8_t(x ^ y), 255});
  }
  const auto sprite = Sprite::Create(std::make_shared<Texture>(150, 60, pattern));
  const auto draw = [&sprite](const std::string& box, const Color& veil) {
    const Ref<Node> root = Show("<node name='picture' size='150 60'><Image/></node>" + box);
    const Ref<Image> picture = root->Find("picture")->Get<Image>();
    picture->sprite = sprite;
    picture->veil = veil;
    // The first frame learns that the picture is opaque.
    App::Capture();
    std::vector<Pixel> pixels = App::Capture()->pixels();
    root->DestroyNow();
    return pixels;
  };
  for (const char* veil : {"#33669980", "#0a1426b3", "#ffffffe0"}) {
    const std::vector<Pixel> boxed =
        draw(std::string("<node size='150 60'><Image color='") + veil + "'/></node>", Color::Clear());
    EXPECT_EQ(gl::DrawCalls(), 1) << veil;
    const std::vector<Pixel> veiled = draw("", *Color::Parse(veil));
    // Opaque still, it is copied and not drawn.
    EXPECT_EQ(gl::DrawCalls(), 0) << veil;
    EXPECT_TRUE(veiled == boxed) << veil;
  }
}

TEST_F(Drawing, AListRecordedAfterLongerOnesAreGoneHoldsOnlyItsOwnPolygons) {
  const DrawList::Vertex corners[] = {{.position = {0, 0}}, {.position = {10, 0}}, {.position = {0, 10}}};
  const auto record = [&corners](int polygons) {
    DrawList list;
    for (int i = 0; i < polygons; ++i) list.AddPolygon({}, corners);
    return list;
  };
  const DrawList alone = record(1);
  for (int lists = 0; lists < 20; ++lists) record(1000);
  EXPECT_TRUE(record(1).SameAs(alone));
}

TEST_F(Drawing, APictureLeavesOutItsTransparentSquaresAndLooksTheSame) {
  // Larger than pictures that share a page. Transparent but for a soft patch, so that smoothing at its edge reads
  // transparent texels whether they repeat or not.
  std::vector<Pixel> pattern(160 * 140);
  for (int y = 70; y < 90; ++y) {
    for (int x = 40; x < 61; ++x)
      pattern[y * 160 + x] = {std::uint8_t(x * 4), std::uint8_t(y * 2), 200, std::uint8_t(x * 3)};
  }
  const auto picture = std::make_shared<Texture>(160, 140, pattern);
  // A picture drawn in a camera's target, read back once it has stood still.
  const auto target = std::make_shared<RenderTexture>(64, 64);
  {
    const RenderTexture::Scope scope(*target);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(40, 5, 9, 7);
    glClearColor(1, 0.5f, 0, 0.75f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  const Ref<Node> root = Show(R"(<node size="200 200"><Image color="#336699"/></node>
      <node name="plain" size="90 70" pos="-50 -40"><RawImage/></node>
      <node name="mirrored" size="110 70" pos="45 45"><RawImage color="#ffcc00c0" uv="1 1 -1 -1"/></node>
      <node name="drawn" size="70 90" pos="50 -50"><RawImage/></node>)");
  for (const char* name : {"plain", "mirrored"}) root->Find(name)->Get<RawImage>()->texture = picture;
  root->Find("drawn")->Get<RawImage>()->texture = target;
  // Repeating, a picture is drawn whole.
  picture->repeat = true;
  const std::vector<Pixel> whole = App::Capture()->pixels();
  picture->repeat = false;
  for (int frame = 0; frame < 12; ++frame) App::Step(0.02f);
  App::Capture();
  ASSERT_NE(picture->visibility(), nullptr);
  ASSERT_NE(target->visibility(), nullptr);
  EXPECT_FALSE(target->visibility()->Shows(0, 0));
  EXPECT_TRUE(target->visibility()->Shows(2, 0));

  const std::vector<Pixel> parts = App::Capture()->pixels();
  ASSERT_EQ(parts.size(), whole.size());
  int most = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    for (int channel = 0; channel < 4; ++channel) {
      most = std::max(most, std::abs(int((&parts[i].r)[channel]) - int((&whole[i].r)[channel])));
    }
  }
  EXPECT_LE(most, 1);
  EXPECT_EQ(At(-5, -5), (Pixel{0x33, 0x66, 0x99, 255}));
  EXPECT_NE(At(-50 - 45 + 50 * 90 / 160, -40 - 35 + 80 * 70 / 140), (Pixel{0x33, 0x66, 0x99, 255}));
}

// The atlas's texels live on the card alone, where a copy of them in memory took 4 MB for as long as the game ran; a
// box and a text drawn on it, and again after it started afresh, read what they were given.
TEST_F(Drawing, TheAtlasHoldsNoCopyOfItsTexelsInMemory) {
  const auto held = [](std::string_view kind) {
    for (const Memory::Holding& holding : Memory::Count()) {
      if (holding.kind == kind) return holding.bytes;
    }
    ADD_FAILURE() << "no " << kind << " in the memory report";
    return std::size_t{0};
  };
  for (int round = 0; round < 2; ++round) {
    const Ref<Node> shown = Show(
        "<node size='190 190'><Image radius='93' border='7' border-color='#f00'/></node>"
        "<node size='60 40' pos='0 -70'><Text text='Ag' font-size='32' color='#fff'/></node>");
    EXPECT_EQ(At(92, 0), kRed);
    const std::vector<Pixel> pixels = App::Capture()->pixels();
    EXPECT_TRUE(std::ranges::any_of(pixels, [](const Pixel& pixel) { return pixel == kWhite; })) << "round " << round;
    EXPECT_EQ(held("glyph atlas in memory"), 0u);
    EXPECT_EQ(held("glyph atlas on the card"), std::size_t{Atlas::kSize} * Atlas::kSize);
    World::Reset();
    Atlas::Shared().Clear();
  }
}

// A software renderer fills a few large quads for much less than many small ones. A line of text that stands still is
// drawn, from the frame after it first showed, as one quad of a cell that the atlas composes its glyphs into, with the
// same pixels; a line whose glyphs overlap, which drawing them one by one blends twice, and one whose text changes at
// every frame, which would fill the atlas, are drawn glyph by glyph.
TEST_F(Drawing, ALineOfTextThatStandsStillIsDrawnAsOneQuadWithTheSamePixels) {
  const auto frame = [] {
    RenderTexture screen(200, 200);
    {
      const RenderTexture::Scope scope(screen);
      gl::Triangles() = 0;
      Compositor().DrawScreen();
    }
    App::Step(0.02f);
    return std::pair(screen.TakePixels(), gl::Triangles());
  };
  struct Case {
    std::string text;
    int lines;
  };
  const Case cases[] = {
      {"text='Kick off at 15:00'", 1}, {"text='Kick off&#10;at 15:00'", 2}, {"text='WAVE' letter-spacing='-9'", 0}};
  for (const Case& test : cases) {
    const Ref<Node> shown = Show("<node size='190 100'><Text " + test.text + " font-size='24' color='#fc0'/></node>");
    const auto [by_glyph, glyph_triangles] = frame();
    const auto [by_line, line_triangles] = frame();
    EXPECT_EQ(by_line, by_glyph) << test.text;
    EXPECT_GE(glyph_triangles, 8) << test.text;
    EXPECT_EQ(line_triangles, test.lines > 0 ? 2 * test.lines : glyph_triangles) << test.text;
    shown->DestroyNow();
  }

  const Ref<Node> shown = Show("<node name='clock' size='190 100'><Text text='Minute 1' font-size='24'/></node>");
  const Ref<Text> clock = shown->Find("clock")->Get<Text>();
  for (int minute = 2; minute < 5; ++minute) {
    clock->SetText("Minute " + std::to_string(minute));
    EXPECT_GT(frame().second, 2) << minute;
  }
}

// A line drawn as one quad keeps its pixels however it is shown: faded, off the pixel grid, scaled down; an outlined
// one and one in a rounded mask are drawn glyph by glyph (the mask's own box, of two colours, stays in pieces too).
TEST_F(Drawing, ALineDrawnAsOneQuadKeepsItsPixelsFadedOffTheGridAndScaled) {
  const auto frame = [] {
    RenderTexture screen(200, 200);
    {
      const RenderTexture::Scope scope(screen);
      gl::Triangles() = 0;
      Compositor().DrawScreen();
    }
    App::Step(0.02f);
    return std::pair(screen.TakePixels(), gl::Triangles());
  };
  const std::string line = "<Text text='Kick off at 15:00' font-size='20' color='#fc0'";
  struct Case {
    std::string layout;
    bool one_quad;
  };
  const Case cases[] = {
      {"<node size='190 100'><CanvasGroup alpha='0.4'/>" + line + "/></node>", true},
      {"<node size='190 100' pos='10.37 -7.61'>" + line + "/></node>", true},
      {"<node size='190 100' scale='0.5 0.5 1'>" + line + "/></node>", true},
      {"<node size='190 100'>" + line + " outline='2' outline-color='#00f'/></node>", false},
      {"<node size='196 120'><Image radius='20' color='#123' gradient='#345'/><Mask/><node size='190 100' pos='0 "
       "13.3'>" +
           line + "/></node></node>",
       false},
  };
  for (const Case& test : cases) {
    const Ref<Node> shown = Show(test.layout);
    const auto [by_glyph, glyph_triangles] = frame();
    const auto [later, later_triangles] = frame();
    EXPECT_EQ(later, by_glyph) << test.layout;
    EXPECT_EQ(later_triangles, test.one_quad ? 2 : glyph_triangles) << test.layout;
    shown->DestroyNow();
  }
}

// A rounded box of one colour that stands still is drawn, from the frame after it first showed, from a cell that the
// atlas composes its pieces into, with the same pixels: a small one as one quad, a large one as a band at its bottom
// and the same mirrored at its top, between which its middle rows stay in pieces, their plain middle plain. A box whose
// pieces do not meet the pixels one to one, or that a mask's curve or the screen's edge cuts, stays in pieces.
TEST_F(Drawing, ABoxThatStandsStillIsDrawnFromOneComposedCellWithTheSamePixels) {
  // Boxes that tests before drew are composed already.
  Atlas::Shared().Clear();
  const auto frame = [] {
    RenderTexture screen(200, 200);
    {
      const RenderTexture::Scope scope(screen);
      gl::Triangles() = 0;
      Compositor().DrawScreen();
    }
    App::Step(0.02f);
    return std::pair(screen.TakePixels(), gl::Triangles());
  };
  struct Case {
    std::string layout;
    // Those of the box once composed, or 0 where it stays in pieces.
    std::int64_t triangles;
  };
  const Case cases[] = {
      // Small: one quad each.
      {"<node size='60 40'><Image radius='12' color='#fc0'/></node>", 2},
      {"<node size='60 40'><Image radius='12' hollow='true' border='3' border-color='#f00'/></node>", 2},
      {"<node size='40 40' pos='10.37 -7.61'><Image radius='20' color='#3af'/></node>", 2},
      {"<node size='64 40'><CanvasGroup alpha='0.4'/><Image radius='12' color='#fc0'/></node>", 2},
      // Large: two bands, two edges and a plain middle; an outline has no middle, a shadow under a box none either. A
      // long pill's outline is in bands at its ends, which leave nothing empty; a large pill is its two bands alone.
      {"<node size='180 150'><Image radius='16' color='#fc0'/></node>", 10},
      {"<node size='180 150'><Image radius='4' hollow='true' border='2' border-color='#fff'/></node>", 8},
      {"<node size='180 40'><Image radius='20' hollow='true' border='2' border-color='#fff'/></node>", 8},
      {"<node size='40 180'><Image radius='20' hollow='true' border='2' border-color='#fff'/></node>", 8},
      {"<node size='190 90'><Image radius='45' color='#fc0'/></node>", 4},
      {"<node size='150 120'><Image radius='16' color='#123' border='2' border-color='#fff' shadow='12'/></node>", 34},
      // In pieces: a large round outline, whose bands would fill more nothing than the pieces cost, a gradient, a
      // turned box, one that the screen's edge cuts, and one under a mask's curve (whose own box is one quad, beside
      // the 20 triangles of those pieces).
      {"<node size='180 150'><Image radius='16' hollow='true' border='2' border-color='#fff'/></node>", 0},
      {"<node size='60 40'><Image radius='12' color='#fc0' gradient='#f00'/></node>", 0},
      {"<node size='60 40' rotation='0 0 10'><Image radius='12' color='#fc0'/></node>", 0},
      {"<node size='60 40' pos='90 0'><Image radius='12' color='#fc0'/></node>", 0},
      {"<node size='100 100'><Image radius='40' color='#123'/><Mask/><node size='60 40' pos='30 30'><Image "
       "radius='12' color='#fc0'/></node></node>",
       22},
  };
  for (const Case& test : cases) {
    const Ref<Node> shown = Show(test.layout);
    const auto [by_pieces, pieces_triangles] = frame();
    const auto [composed, composed_triangles] = frame();
    EXPECT_EQ(composed, by_pieces) << test.layout;
    if (test.triangles > 0) {
      EXPECT_GT(pieces_triangles, test.triangles) << test.layout;
      EXPECT_EQ(composed_triangles, test.triangles) << test.layout;
    } else {
      EXPECT_EQ(composed_triangles, pieces_triangles) << test.layout;
    }
    shown->DestroyNow();
  }

  // A bar that grows at every frame stays in pieces, and does not fill the atlas.
  const Ref<Node> shown = Show("<node name='bar' size='40 20'><Image radius='8' color='#fc0'/></node>");
  const Ref<Node> bar = shown->Find("bar");
  frame();
  for (int width = 41; width < 44; ++width) {
    bar->SetSize({float(width), 20});
    EXPECT_GT(frame().second, 2) << width;
  }
}

// Composed lines and boxes that no frame drew for a while are let go of to make room: a clock that ticks every second
// for hours never fills the atlas, which would start it again, every cell made afresh in one slow frame.
TEST_F(Drawing, ComposedCellsThatRestMakeRoomSoThatAClockNeverFillsTheAtlas) {
  Atlas& atlas = Atlas::Shared();
  atlas.Clear();
  const Font& font = Font::Get(FontWeight::Regular);
  const Atlas::Cell kept = atlas.Glyph(font, font.GlyphOf(U'0'), 24, 0, 0);
  const Atlas::Cell* glyphs[10];
  for (int digit = 0; digit < 10; ++digit) glyphs[digit] = &atlas.Glyph(font, font.GlyphOf(U'0' + digit), 24, 0, 0);
  // Hours of a clock of eight digits, each second two frames apart. A line is 200 texels wide; the atlas holds some
  // 2048 x 2048 of them.
  std::int64_t frame = 1;
  for (int second = 0; second < 3 * 3600 && !atlas.overflowed(); ++second, frame += 2) {
    Atlas::Placed line[8];
    for (int at = 0; at < 8; ++at) {
      int digit = second;
      for (int skip = 0; skip < 7 - at; ++skip) digit /= 10;
      line[at] = {glyphs[digit % 10], {at * 25, 0}};
    }
    EXPECT_EQ(atlas.Line(line, frame), nullptr);
    ASSERT_NE(atlas.Line(line, frame + 1), nullptr) << second;
  }
  EXPECT_FALSE(atlas.overflowed());
  // The glyphs' cells were never made afresh.
  const Atlas::Cell& again = atlas.Glyph(font, font.GlyphOf(U'0'), 24, 0, 0);
  EXPECT_EQ(std::tie(again.x, again.y, again.width), std::tie(kept.x, kept.y, kept.width));
  atlas.Clear();
}

TEST_F(Drawing, AFullAtlasStartsAgain) {
  for (int radius = 100; !Atlas::Shared().overflowed(); ++radius) Atlas::Shared().Corner(radius, 0, 0);
  Show("<node size='190 190'><Image radius='93' border='7' border-color='#f00'/></node>");
  EXPECT_EQ(At(92, 0), kRed);
}

TEST_F(Drawing, OnlyKeysFromLayoutsAreTranslated) {
  std::string language = "en ";
  Text::SetTranslator([&language](const std::string& key) { return language + key; });
  const Ref<Text> label = Show("<node><Text text='MSG_HELLO'/></node>")->GetInChildren<Text>();
  EXPECT_EQ(label->text(), "en MSG_HELLO");
  language = "fr ";
  App::Step(0.02f);
  EXPECT_EQ(label->text(), "fr MSG_HELLO");
  label->SetText("MY_CLUB");
  EXPECT_EQ(label->node()->Clone()->Get<Text>()->text(), "MY_CLUB");
  Text::SetTranslator(nullptr);
}

TEST_F(Drawing, APageScrollsAndHandsOnItsLinks) {
  const Ref<PageView> view = Show("<node size='200 200'><PageView/></node>")->GetInChildren<PageView>();
  std::string followed;
  view->on_link.Add([&followed](const std::string& link) { followed = link; });
  view->ShowHtml("<h1>News</h1><p style='height:400px'>Ca<b>fé</b></p><a href='game://cup'>The cup</a>");
  EXPECT_EQ(view->PlainText(), "News\nCafé\nThe cup");

  Input::FeedMove(Input::kMouse, {100, 100});
  Input::FeedWheel({0, -99});
  App::Step(0.02f);
  const Page::Link link = view->Links().at(0);
  EXPECT_EQ(link.text, "The cup");
  Tap(LocalToScreen(*view->node(), link.rect.center()));
  EXPECT_EQ(followed, "game://cup");
}

struct Counter : DebugGui {
  void OnGui() override {
    SetGuiScale(2);
    Box({0, 50, 50, 50}, {1, 0, 0, 1});
    if (Button({0, 0, 50, 25}, "次")) ++clicks;
  }
  int clicks = 0;
};

TEST_F(Drawing, ADebugOverlayDrawsAndTakesClicks) {
  const Ref<Counter> counter = Node::Create("overlay")->Add<Counter>();
  Tap({50, 175});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(At(-50, -50), kRed);
}

}  // namespace
}  // namespace platform
