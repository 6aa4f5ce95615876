#pragma once

#include "platform/base/files.h"
#include "tests/support/world_test.h"

// For tests of game classes: a home of their own, pass phrases, a fresh save record, the scene catalogue, and a clock
// that stands at noon UTC on 15 May 2030 until it is moved.
class GameTest : public WorldTest {
 protected:
  GameTest();
  // The saves handed over land in this test's home, before it goes.
  ~GameTest() override;

  // Moves the clock, then steps one frame.
  static void PassSeconds(int seconds);
  // Steps until no scene switch is under way.
  static void FinishSwitch();

  platform::TemporaryFolder home_;
};
