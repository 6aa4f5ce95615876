#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/memory.h"
#include "platform/render/gl.h"
#include "platform/render/screen.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

// The context's stay with the thread that it is lent to.
struct Lending {
  std::thread thread;
  std::atomic<bool> stop = false, done = false;
};
// Whether this is that thread.
thread_local bool borrowing = false;
std::unique_ptr<Lending>& lending() {
  static auto* lent = new std::unique_ptr<Lending>;
  return *lent;
}

void EndLending() {
  lending()->thread.join();
  lending().reset();
  SDL_GL_MakeCurrent(window, context);
}
bool shown = false;

[[noreturn]] void Fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

void StartVideo() {
  // The caller decides what the interrupt signal means; a test or a journey simply dies of it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display is available");
}

void Create(const char* title, int width, int height, Uint32 flags) {
#if __has_feature(address_sanitizer)
  const __lsan::ScopedDisabler driver_keeps_its_memory;
#endif
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL);
  if (!window) Fail("Cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  // The renderer builds its programs with this compiler, the software one its drawing routines too: all of them
  // ahead, under the logo and the blacks, and then only at a kind of drawing not seen before.
  static const bool compiler_named = (Memory::AddOccasionalCode("/libLLVM"), true);
  (void)compiler_named;
}

Vec2 PixelsPerPoint() {
  if (!shown) return Vec2(1);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1));
}

}  // namespace

void Window::Open(const std::string& title, int width, int height) {
  if (window) throw std::runtime_error("The window must be opened before anything is drawn");
  shown = true;
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  StartVideo();
  // SDL falls back on a driver that shows nothing, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("No display is available: set DISPLAY or WAYLAND_DISPLAY");
  }
  Create(title.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window, 640, 360);
  SDL_GL_SetSwapInterval(0);
  SDL_StopTextInput();
  SyncScreenSize();
}

void Window::EnsureContext() {
  if (!borrowing && lending()) TakeBack();
  if (context) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  StartVideo();
  Create("", 16, 16, SDL_WINDOW_HIDDEN);
}

bool Window::IsOpen() { return shown && context; }

void Window::SyncScreenSize() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  Screen::SetSize(width, height);
}

Vec2 Window::ToScreen(Vec2 window_point) {
  const Vec2 pixel = window_point * PixelsPerPoint();
  return {pixel.x, Screen::Size().y - pixel.y};
}

Vec2 Window::FromScreen(Vec2 screen_point) {
  return Vec2(screen_point.x, Screen::Size().y - screen_point.y) / PixelsPerPoint();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

bool Window::Lend(std::function<bool()> step) {
  if (!context || lending() || SDL_GL_MakeCurrent(window, nullptr) != 0) return false;
  lending() = std::make_unique<Lending>();
  Lending* lent = lending().get();
  // Where time is virtual, it waits for the thread.
  auto busy = std::make_shared<BusyScope>();
  lent->thread = std::thread([lent, step = std::move(step), busy = std::move(busy)]() mutable {
    borrowing = true;
    // What it makes, such as the small targets that it draws into, joins the live objects once it is done, as what a
    // worker makes does: the game's thread may count them meanwhile.
    LiveObjects::MarkWorkerThread();
    if (SDL_GL_MakeCurrent(window, context) == 0) {
      while (!lent->stop && step()) {
      }
      glFinish();
      SDL_GL_MakeCurrent(window, nullptr);
    }
    LiveObjects::HandOverMadeHere();
    busy.reset();
    lent->done = true;
  });
  return true;
}

bool Window::Lent() {
  if (lending() && lending()->done) EndLending();
  return lending() != nullptr;
}

bool Window::AskBack() {
  if (lending()) lending()->stop = true;
  return Lent();
}

void Window::TakeBack() {
  if (!lending()) return;

  lending()->stop = true;
  EndLending();
}

}  // namespace platform
