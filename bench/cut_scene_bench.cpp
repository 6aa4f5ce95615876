// A chance of a sample match in its cut scene: the stadium, both teams, the ball, the read-outs and the boards. It
// should stay within six times the floor and 150 draw calls.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "match/presentation/cut_scene.h"
#include "platform/app.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "tools/harness/headless.h"

namespace {

void CutScene(benchmark::State& state) {
  harness::PrepareHeadless();
  const Ref<Node> stage = platform::Instantiate("Stages/CutScenes");
  // Into the first chance, where the boards are up and everybody runs.
  const auto started = [] {
    const Ref<::CutScene> director = platform::World::Find<::CutScene>();
    return director && director->StartDone();
  };
  for (int frame = 0; frame < 20 * 60 && !started(); ++frame) platform::App::Step(1 / 60.f);
  for (int frame = 0; frame < 150; ++frame) platform::App::Step(1 / 60.f);
  RunFrames(state, stage);
  // The match, its teams and its scenes outlive the stage.
  platform::World::Reset();
}

FRAME_BENCHMARK(CutScene);

}  // namespace
