// A chance of a sample match in its cut scene: the stadium, both teams, the ball, the read-outs and the boards. It
// should stay within six times the floor and 150 draw calls. Under its curtain, which holds the screen black while the
// next chance starts and between two chances, a frame draws the curtain alone.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "match/engine/game_random.h"
#include "match/presentation/cut_scene.h"
#include "match/presentation/cut_scene_controls.h"
#include "platform/app.h"
#include "platform/base/random.h"
#include "platform/scene/layout.h"
#include "platform/scene/world.h"
#include "tools/harness/headless.h"

namespace {

// Into the first chance, where the boards are up and everybody runs: the same match, footballers and chance each time,
// as the match and the looks draw from the seeded dice.
Ref<Node> IntoTheFirstChance() {
  harness::PrepareHeadless();
  platform::Random::Seed(1);
  GameRandom::SetSeed(1);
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

// A second of the chance, in which the camera cuts once.
MOVING_FRAME_BENCHMARK(CutScene, 60);
// Two seconds under the curtain, which lifts about four and a half seconds after it came down.
MOVING_FRAME_BENCHMARK(CutSceneUnderItsCurtain, 120);

}  // namespace
