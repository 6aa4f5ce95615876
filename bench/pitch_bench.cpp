// The largest stadium with 22 moving footballers. It should stay within six times the floor.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "platform/scene/layout.h"
#include "tools/harness/headless.h"

namespace {

void Pitch(benchmark::State& state) {
  harness::PrepareHeadless();
  RunFrames(state, platform::Instantiate("Stages/Avatars/Pitch"));
}

FRAME_BENCHMARK(Pitch);

}  // namespace
