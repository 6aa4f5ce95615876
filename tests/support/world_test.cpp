/*
 * Holds each step of the world back until background work is done, so that results arrive on the
 * same frame in every run.
 */
#include "tests/support/world_test.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/base/clock.h"
#include "platform/ui/canvas.h"

namespace {

void WaitForIdle() {
  // Real time, as the game's clock may be standing still.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (platform::BusyScope::Any()) {
    // An exception also ends a test from deep inside its helpers, where a fatal assertion would
    // only leave the current function.
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("a transfer or a worker thread never ends");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

void StepOnceIdle(float seconds) {
  WaitForIdle();
  platform::World::Step(seconds);
}

void StepOnceIdleLooking(float seconds, const std::function<void()>& look) {
  WaitForIdle();
  platform::Canvas::FitAll();
  platform::World::Step(seconds, look);
}
