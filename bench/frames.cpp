#include "bench/frames.h"

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/render/compositor.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

using namespace platform;

namespace {

double Seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds on the wall of the timed frames so far: stepping the world, handing every drawing to the renderer, and
// waiting for the renderer's threads to fill the pixels; and the drawings and flat pixels of those frames.
struct Parts {
  double step = 0, submit = 0, wait = 0, copy = 0;
  double draw_calls = 0, triangles = 0, filled_pixels = 0;
};

// Apart, so that a count of instructions can tell the renderer's filling of pixels from the drawing thread's work.
[[gnu::noinline]] void AwaitPixels() { glFinish(); }

void Frame(Compositor& compositor, Parts& parts) {
  gl::DrawCalls() = 0;
  gl::Triangles() = 0;
  DrawList::FilledPixels() = 0;
  DrawList::CopySeconds() = 0;
  const double start = Seconds(CLOCK_MONOTONIC);
  App::Step(1 / 60.f);
  const double stepped = Seconds(CLOCK_MONOTONIC);
  Compositor::DrawTextures();
  compositor.DrawScreen();
  const double submitted = Seconds(CLOCK_MONOTONIC);
  AwaitPixels();
  parts.step += stepped - start;
  parts.submit += submitted - stepped;
  parts.wait += Seconds(CLOCK_MONOTONIC) - submitted;
  parts.draw_calls += gl::DrawCalls();
  parts.triangles += gl::Triangles();
  parts.filled_pixels += double(DrawList::FilledPixels());
  parts.copy += DrawList::CopySeconds();
}

// Apart, so that a count of instructions can take the timed frames alone (scripts/frame-instructions).
[[gnu::noinline]] void FirstFrame(Compositor& compositor) {
  Parts ignored;
  Frame(compositor, ignored);
}
[[gnu::noinline]] void TimedFrame(Compositor& compositor, Parts& parts) { Frame(compositor, parts); }

// Half a second.
constexpr int kStillFrames = 30;

}  // namespace

void RunFrames(benchmark::State& state) {
  RenderTexture screen(Screen::Width(), Screen::Height());
  {
    const RenderTexture::Scope scope(screen);
    Compositor compositor;
    // The first frames compile shaders, fill the atlas and make the sizes of drawings that they ask for, those that
    // stand still at their exact sizes among them.
    do {
      FirstFrame(compositor);
    } while (Texture::AwaitSizesInMaking());
    Parts parts;
    const double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) TimedFrame(compositor, parts);
    const double per_frame = 1 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double to_ms = 1000 * per_frame;
    state.counters["cpu"] = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - start) * to_ms;
    state.counters["step"] = parts.step * to_ms;
    state.counters["submit"] = parts.submit * to_ms;
    state.counters["wait"] = parts.wait * to_ms;
    state.counters["copy"] = parts.copy * to_ms;
    state.counters["draw_calls"] = parts.draw_calls * per_frame;
    state.counters["triangles"] = parts.triangles * per_frame;
    state.counters["filled_mpx"] = parts.filled_pixels * per_frame / 1e6;
  }
  if (const char* picture = std::getenv("KELO_BENCH_PICTURE")) {
    std::vector<Pixel> pixels = screen.TakePixels();
    for (Pixel& pixel : pixels) pixel.a = 255;
    Texture(screen.width(), screen.height(), std::move(pixels)).SavePng(picture);
  }
}

void StepUntilStill(float limit_seconds) {
  RenderTexture screen(Screen::Width(), Screen::Height());
  const RenderTexture::Scope scope(screen);
  Compositor compositor;
  int frames = 0, still = 0;
  for (; still < kStillFrames && frames < limit_seconds * 60; ++frames) {
    App::Step(1 / 60.f);
    Compositor::DrawTextures();
    still = compositor.DrawScreenIfChanged() ? 0 : still + 1;
  }
  glFinish();
}

void RunFrames(benchmark::State& state, const Ref<Node>& scene) {
  RunFrames(state);
  scene->DestroyNow();
}

void FrameSettings(benchmark::internal::Benchmark* benchmark, int frames) {
  benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
  if (const char* asked = std::getenv("KELO_BENCH_FRAMES")) frames = std::stoi(asked);
  if (frames > 0) benchmark->Iterations(frames);
}
