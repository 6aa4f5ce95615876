#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/node.h"

// Times whole frames of the world as it stands, stepped and drawn at the screen's size.
void RunFrames(benchmark::State& state);
// The same for a scene, which is destroyed afterwards.
void RunFrames(benchmark::State& state, const Ref<Node>& scene);
