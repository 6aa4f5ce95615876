// A chance of a sample match in its cut scene: the stadium, both teams, the ball, the read-outs and the boards. It
// should stay within six times the floor and 150 draw calls. Under its curtain, which holds the screen black while the
// next chance starts and between two chances, a frame draws the curtain alone.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_controls.h"
#include "platform/app.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "tools/harness/headless.h"

namespace {

// Into the first chance, where the boards are up and everybody runs.
Ref<Node> IntoTheFirstChance() {
  harness::PrepareHeadless();
  const Ref<Node> stage = platform::Instantiate("Stages/CutScenes");
  const auto started = [] {
    const Ref<::CutScene> director = platform::World::Find<::CutScene>();
    return director && director->StartDone();
  };
  for (int frame = 0; frame < 20 * 60 && !started(); ++frame) platform::App::Step(1 / 60.f);
  for (int frame = 0; frame < 150; ++frame) platform::App::Step(1 / 60.f);
  return stage;
}

void CutScene(benchmark::State& state) {
  RunFrames(state, IntoTheFirstChance());
  // The match, its teams and its scenes outlive the stage.
  platform::World::Reset();
}

void CutSceneUnderItsCurtain(benchmark::State& state) {
  const Ref<Node> stage = IntoTheFirstChance();
  const Ref<::CutScene> director = platform::World::Find<::CutScene>();
  if (director && director->blackScreen) director->blackScreen->FadeOut();
  for (int frame = 0; frame < 60 && !ScreenFadeInOut::Covers(); ++frame) platform::App::Step(1 / 60.f);
  if (!ScreenFadeInOut::Covers()) state.SkipWithError("the curtain did not come down");
  // Its tint ends black in the frames after.
  for (int frame = 0; frame < 5; ++frame) platform::App::Step(1 / 60.f);
  RunFrames(state, stage);
  platform::World::Reset();
}

FRAME_BENCHMARK(CutScene);
FRAME_BENCHMARK(CutSceneUnderItsCurtain);

}  // namespace
