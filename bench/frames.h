#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/node.h"

// Times whole frames of a scene, stepped and drawn at the screen's size, and then destroys it.
void RunFrames(benchmark::State& state, const Ref<Node>& scene);
