// Whole matches between two strong clubs, with grading and reports. It should manage a thousand a second.

#include <benchmark/benchmark.h>

#include "match/engine/game_random.h"
#include "tools/harness/content.h"
#include "tools/harness/sample_match.h"

namespace {

void Match(benchmark::State& state) {
  harness::LoadSampleTables();
  harness::SampleMatch match(33, 34);
  GameRandom::SetSeed(1);
  for (auto _ : state) benchmark::DoNotOptimize(match.Play().GoalDifference(true));
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(Match)->Unit(benchmark::kMicrosecond);

}  // namespace
