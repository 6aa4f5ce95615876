// A free kick in flight in the largest stadium, physics and drawing. It should stay within three times the floor.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "platform/scene/layout.h"
#include "tools/harness/headless.h"

namespace {

void FreeKick(benchmark::State& state) {
  harness::PrepareHeadless();
  RunFrames(state, platform::Instantiate("Stages/FreeKickFlight"));
}

FRAME_BENCHMARK(FreeKick)->Name("MiniGame/FreeKick");

}  // namespace
