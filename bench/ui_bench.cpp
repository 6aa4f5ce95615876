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

// The picture behind most screens, alone: what every such frame pays before its own layers.
void Backdrop(benchmark::State& state) {
  harness::PrepareHeadless();
  constexpr char kLayers[] = R"(<canvas><backdrop/></canvas>)";
  RunFrames(state, BuildTemplate(kLayers, "Backdrop")->Clone());
}

void Gallery(benchmark::State& state) {
  harness::PrepareHeadless();
  RunFrames(state, Instantiate("Stages/Gallery"));
}

FRAME_BENCHMARK(Floor);
FRAME_BENCHMARK(Backdrop);
FRAME_BENCHMARK(Gallery);

}  // namespace
