#pragma once

#include <benchmark/benchmark.h>

#include "platform/scene/node.h"

// Times whole frames of the world as it stands, stepped and drawn at the screen's size. Besides the time on the wall,
// it counts `cpu`: the milliseconds of processor time per frame of every thread in the process, the software
// renderer's among them, which a busy machine disturbs less; `draw_calls`, `triangles`, which the drawing thread sets
// up one by one, and `filled_mpx`, the millions of pixels that the frame's flat drawings filled, say where it goes. The
// wall's milliseconds are split into `step`, the world's step, `submit`, in which the drawing thread hands every
// drawing to the renderer, which shades the corners of each and sorts its triangles on that thread alone, and `wait`,
// in which the renderer's threads fill the pixels; the CPU column is the drawing thread's own processor time. While a
// frame submits, the renderer's threads have nothing to do. Of `submit`, `copy` is the time of the opaque pictures
// copied onto the screen: the drawing thread moves their bytes alone, once the renderer's threads have filled what was
// drawn before them.
void RunFrames(benchmark::State& state);
// The same for a scene, which is destroyed afterwards.
void RunFrames(benchmark::State& state, const Ref<Node>& scene);

// Steps the world, drawing it, until the screen has stood still for half a second, or for at most `limit_seconds`:
// so that a benchmark times a screen at rest, and not its last loads and fades.
void StepUntilStill(float limit_seconds);

// Wall time in milliseconds; KELO_BENCH_FRAMES=N times exactly N frames, as scripts/frame-instructions needs.
// KELO_BENCH_PICTURE=FILE saves the last frame timed as a PNG picture, to compare what two builds draw. `draw_calls`,
// `triangles` and `filled_mpx` are the means of the timed frames.
void FrameSettings(benchmark::internal::Benchmark* benchmark, int frames = 0);
#define FRAME_BENCHMARK(name) BENCHMARK(name)->Apply([](benchmark::internal::Benchmark* b) { FrameSettings(b); })
// A scene that moves on by itself is timed over the same `frames` frames from the same start in every repetition,
// whatever the machine's pace, so that each one times the same pictures.
#define MOVING_FRAME_BENCHMARK(name, frames) \
  BENCHMARK(name)->Apply([](benchmark::internal::Benchmark* b) { FrameSettings(b, frames); })
