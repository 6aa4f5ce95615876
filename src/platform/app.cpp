#include "platform/app.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/memory.h"
#include "platform/render/camera.h"
#include "platform/render/compositor.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"
#include "platform/ui/window_input.h"

namespace platform {
namespace {

constexpr int kFullRate = 60;
// How long the full rate lasts after the last input: enough for a flicked list to come to rest.
constexpr double kLivelySeconds = 1.5;
// And after the last frame in which a scene loaded or the network or a worker thread was busy, so that a chain of
// loads and replies, which often goes one step a frame, is not held up by the slow rate of a menu.
constexpr double kWorkingSeconds = 0.25;
// Once the picture has stayed the same for a while, frames come no closer than this, so that an idle menu sleeps. A
// new picture or an input brings the rate back at once; what starts by itself starts at most this much late.
constexpr double kQuietAfterSeconds = 0.5;
constexpr double kQuietFrameSeconds = 0.1;
// Until the first picture is on the screen, which is more than the cleared window, there is nothing to pace, and a
// start goes one step a frame: frames follow each other at once, for no longer than this after the loop begins.
constexpr double kFirstPictureSeconds = 2;
// After a stall the world goes on from where it was, and does not leap.
constexpr float kLongestFrame = 1 / 3.0f;
// Without a window, a camera's texture is drawn for this many frames after it appears, and then only for captures.
constexpr int kFreshFrames = 3;

int target_rate = kFullRate;
bool quit_requested = false;
bool hurried = false;
// When the next frame is due at the latest, as Time::RealNow counts, for a wait that ends then; and the monotonic clock
// at the start of the frame being stepped.
double frame_due = std::numeric_limits<double>::infinity();
double frame_began = 0;
// Another thread has asked for the next frame to begin at once (App::Wake).
std::atomic<bool> woken = false;

// A screen of a new size has its pictures and targets made again at it, and the renderer's compiler builds the kinds of
// drawing that they need: its code, handed back at each scene change, would stay until the next one. It goes once the
// screen has kept its size this many frames.
constexpr int kFramesAfterAResize = 31;
// A screen also builds kinds of drawing that no list names and no change of screen follows, as the title does as it
// first shows: the compiler's code goes once it has not grown between two looks this many frames apart. While a
// resized screen settles, the looks wait: one then would find the compiler that the resize set to work at rest already
// when it had built nothing new since the look before, and hand its code back in the midst of the work.
constexpr int kFramesBetweenLooksAtTheCompiler = 31;

void StepWorld(float seconds, const std::function<void()>& draw) {
  static Vec2 last_size = Screen::Size();
  static int frames_since_resize = -1;
  static int frames_since_look = 0;
  if (const Vec2 size = Screen::Size(); size != std::exchange(last_size, size)) frames_since_resize = 0;
  frame_due = std::numeric_limits<double>::infinity();
  World::Step(seconds, draw);
  if (frames_since_resize >= 0 && ++frames_since_resize > kFramesAfterAResize) {
    frames_since_resize = -1;
    Memory::ReturnFree();
  }
  if (frames_since_resize < 0 && ++frames_since_look >= kFramesBetweenLooksAtTheCompiler) {
    frames_since_look = 0;
    Memory::HandBackRestingCode();
  }
}

class MainLoop {
 public:
  void Run() {
    double last_frame = Clock::MonotonicSeconds();
    Input::SetFramesShownByWindow(true);
    // A start has much to do, one step a frame, as after an input.
    lively_until_ = last_frame + kLivelySeconds;
    unpaced_until_ = last_frame + kFirstPictureSeconds;
    while (!quit_requested) {
      WaitForFrame(last_frame);
      const double now = Clock::MonotonicSeconds();
      const float seconds = std::min(static_cast<float>(now - std::exchange(last_frame, now)), kLongestFrame);
      if (paused_) {
        frame_due = std::numeric_limits<double>::infinity();
        continue;
      }
      Window::SyncScreenSize();
      Canvas::FitAll();
      frame_began = now;
      StepWorld(seconds, [this] { Guard("drawing", [this] { Draw(); }); });
      // A field that the frame opened takes the keys typed while it was being made: the window turns its text input on
      // before it takes them in, or they would come as bare keys, without their letters.
      input_.SyncTextEntry();
      // What was touched while the frame was being made was touched on the frame before it.
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      Input::FrameShown();
    }
  }

 private:
  // Sleeps in the event queue, so that input during a slow menu frame brings the next frame forward.
  void WaitForFrame(double last_frame) {
    while (!quit_requested) {
      const double now = Clock::MonotonicSeconds();
      if (std::exchange(hurried, false) || BusyScope::Any() || Scenes::AnyLoading())
        lively_until_ = std::max(lively_until_, now + kWorkingSeconds);
      const bool lively = now < lively_until_ || target_rate <= 0;
      double interval = 1.0 / (lively ? std::max(kFullRate, target_rate) : target_rate);
      if (!lively && now - changed_at_ > kQuietAfterSeconds) interval = std::max(interval, kQuietFrameSeconds);
      if (now < unpaced_until_) interval = 0;
      // A wait that ends between two frames is met by a frame of its own, which comes no sooner than it ends.
      const double paced = last_frame + interval - now;
      const double due = frame_began + (frame_due - Lifecycle::RealSeconds()) - now;
      const bool begins = paced < 0.001 || due <= 0 || woken;
      const int sleep_ms =
          due < paced ? std::max(1, static_cast<int>(std::ceil(due * 1000))) : static_cast<int>(paced * 1000);
      SDL_Event event;
      if (!begins ? SDL_WaitEventTimeout(&event, sleep_ms) : SDL_PollEvent(&event)) {
        Handle(event);
      } else if (begins) {
        woken = false;
        return;
      }
    }
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      App::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      compositor_ = {};
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SetPaused(false);
      }
    }
    if (input_.Feed(event)) lively_until_ = Clock::MonotonicSeconds() + kLivelySeconds;
  }

  void SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) World::Pause(paused);
  }

  void Draw() {
    // While the context is lent, the screen stands still.
    if (Window::Lent()) return;
    gl::DrawCalls() = 0;
    Compositor::DrawTextures();
    if (!compositor_.DrawScreenIfChanged()) return;
    changed_at_ = Clock::MonotonicSeconds();
    // The window shows that colour already: a black that follows the cleared window is no first picture either.
    if (compositor_.ShowsTheSamePlainColor()) return;
    Window::Present();
    if (gl::DrawCalls() > 0) unpaced_until_ = 0;
  }

  Compositor compositor_;
  WindowInput input_;
  double lively_until_ = 0;
  double changed_at_ = 0;
  double unpaced_until_ = 0;
  bool paused_ = false;
};

// A camera may be switched on for a moment to take a picture, which has to be there afterwards.
void DrawFreshTextures() {
  struct Seen {
    Ref<Camera> camera;
    std::weak_ptr<RenderTexture> target;
    int frames;
  };
  static std::vector<Seen> seen;
  if (Window::Lent()) return;
  // What the last frame let go of, even when nothing is drawn now.
  gl::FreeReleased();
  const std::vector<Seen> before = std::exchange(seen, {});
  for (Camera* camera : Camera::Live()) {
    if (!camera->target) continue;
    const auto known = std::ranges::find_if(before, [camera](const Seen& old) {
      return old.camera.get() == camera && old.target.lock() == camera->target;
    });
    seen.push_back({camera, camera->target, known == before.end() ? 0 : known->frames + 1});
    if (seen.back().frames < kFreshFrames) Guard("a camera", [camera] { Compositor::DrawTexture(*camera); });
  }
}

// The screen of a frame drawn without a window.
// Kept to the end, when the context that it lives in may be gone already.
std::unique_ptr<RenderTexture>& UnseenScreen() {
  static std::unique_ptr<RenderTexture>& screen = *new std::unique_ptr<RenderTexture>;
  return screen;
}

bool FitsTheScreen(const RenderTexture* target) {
  return target && target->width() == Screen::Width() && target->height() == Screen::Height();
}

void DrawUnseen() {
  if (Window::Lent()) return;
  static Compositor compositor;
  std::unique_ptr<RenderTexture>& screen = UnseenScreen();
  if (!FitsTheScreen(screen.get())) {
    screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height());
    compositor = {};
  }
  gl::DrawCalls() = 0;
  Compositor::DrawTextures();
  {
    const RenderTexture::Scope scope(*screen);
    compositor.DrawScreenIfChanged();
  }
  // What a window's swap would wait for.
  glFinish();
}

}  // namespace

void App::FrameAt(double real_now) { frame_due = std::min(frame_due, real_now); }

double App::FrameDue() { return frame_due; }

void App::Wake() {
  if (woken.exchange(true) || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  // Ends the sleep in the event queue.
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

void App::OpenWindow(const std::string& title, int width, int height) { Window::Open(title, width, height); }

void App::Run() {
  MainLoop().Run();
  Shutdown();
}

void App::Shutdown() {
  Window::TakeBack();
  World::Quit();
  FileWriter::Shared().Finish();
}

void App::Step(float seconds) {
  Canvas::FitAll();
  StepWorld(seconds, DrawFreshTextures);
}

void App::StepDrawn(float seconds) {
  Canvas::FitAll();
  StepWorld(seconds, DrawUnseen);
}

namespace {

// The world drawn as it stands, read back with its rows from the bottom up. Frames drawn without a window are drawn
// into a picture as large as the screen already, which the capture draws into again: a second one would hold as much
// again, with its depth, for one picture. Otherwise its own goes at once, and not with the next frame.
std::vector<Pixel> CapturePixels() {
  App::Resize(Screen::Width(), Screen::Height());
  RenderTexture* const unseen = Window::Lent() ? nullptr : UnseenScreen().get();
  std::optional<RenderTexture> own;
  RenderTexture& screen = FitsTheScreen(unseen) ? *unseen : own.emplace(Screen::Width(), Screen::Height());
  // A picture is taken as sharp as it will be, once the sizes that drawing asked for are there.
  do {
    gl::DrawCalls() = 0;
    Compositor::DrawTextures();
    const RenderTexture::Scope scope(screen);
    Compositor().DrawScreen();
  } while (Texture::AwaitSizesInMaking());
  std::vector<Pixel> pixels = screen.TakePixels();
  for (Pixel& pixel : pixels) pixel.a = 255;
  if (own) {
    own.reset();
    gl::FreeReleased();
  }
  return pixels;
}

}  // namespace

std::shared_ptr<Texture> App::Capture() {
  std::vector<Pixel> pixels = CapturePixels();
  return std::make_shared<Texture>(Screen::Width(), Screen::Height(), std::move(pixels));
}

void App::SaveCapture(const std::filesystem::path& file) {
  Texture::SavePng(file, Screen::Width(), Screen::Height(), CapturePixels());
}

void App::Resize(int width, int height) {
  Screen::SetSize(width, height);
  Canvas::FitAll();
  RebuildLayouts();
}

void App::Quit() { quit_requested = true; }

bool App::QuitRequested() { return quit_requested; }

void App::ForgetQuit() { quit_requested = false; }

int App::TargetFrameRate() { return target_rate; }

void App::SetTargetFrameRate(int rate) { target_rate = rate; }

void App::Hurry() { hurried = true; }

}  // namespace platform
