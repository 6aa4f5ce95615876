// A whole UI frame against the least that any frame costs. The gallery should stay within three times the floor and
// 40 draw calls.

#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "platform/scene/layout.h"
#include "tools/harness/headless.h"

namespace {

using namespace platform;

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
