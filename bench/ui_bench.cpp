// A whole UI frame against the least that any frame costs. The gallery should stay within three times the floor and
// 40 draw calls.

#include <benchmark/benchmark.h>

#include "platform/app.h"
#include "platform/render/compositor.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"
#include "platform/scene/layout.h"
#include "tools/harness/headless.h"

namespace {

using namespace platform;

void RunFrames(benchmark::State& state, const Ref<Node>& scene) {
  RenderTexture screen(Screen::Width(), Screen::Height());
  const RenderTexture::Scope scope(screen);
  Compositor compositor;
  const auto frame = [&] {
    gl::DrawCalls() = 0;
    App::Step(1 / 60.f);
    Compositor::DrawTextures();
    compositor.DrawScreen();
    glFinish();
  };
  // The first frame compiles shaders and fills the atlas.
  frame();
  for (auto _ : state) frame();
  state.counters["draw_calls"] = gl::DrawCalls();
  scene->DestroyNow();
}

void Floor(benchmark::State& state) {
  harness::PrepareHeadless();
  constexpr char kLayers[] = R"(<canvas><box repeat="3" anchor="fill" color="info/0.5"/></canvas>)";
  RunFrames(state, BuildTemplate(kLayers, "Floor")->Clone());
}

void Gallery(benchmark::State& state) {
  harness::PrepareHeadless();
  RunFrames(state, Instantiate("Stages/Gallery"));
}

BENCHMARK(Floor)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Gallery)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
