#include "bench/frames.h"

#include "platform/app.h"
#include "platform/render/compositor.h"
#include "platform/render/gl.h"
#include "platform/render/render_texture.h"
#include "platform/render/screen.h"

using namespace platform;

void RunFrames(benchmark::State& state) {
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
}

void RunFrames(benchmark::State& state, const Ref<Node>& scene) {
  RunFrames(state);
  scene->DestroyNow();
}
