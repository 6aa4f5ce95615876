#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/scene/world.h"

// Steps one frame once no transfer or worker thread is busy, as a driven game does, so that a test passes through the
// same frames however fast the machine and its other threads are. Throws after two minutes of waiting.
void StepOnceIdle(float seconds);
// The same, with `look` called where the window draws the frame: after its steps and layout, before its end-of-frame
// work and what it destroys.
void StepOnceIdleLooking(float seconds, const std::function<void()>& look);

// For tests that step frames. The world is empty before and after each.
class WorldTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1 / 32.f;

  void TearDown() override { platform::World::Reset(); }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) StepOnceIdle(kFrame);
  }
  static void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }
  // One frame, looked at as the window draws it.
  static void StepLooking(const std::function<void()>& look) { StepOnceIdleLooking(kFrame, look); }
};
