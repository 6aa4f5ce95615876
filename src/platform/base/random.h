#pragma once

#include <cstdint>

namespace platform {

// The only source of unseeded randomness (keys and salts aside). Safe on any thread.
class Random {
 public:
  static void Seed(uint64_t seed);
  static uint64_t Bits();
  // In [0, 1).
  static float Value();
  // In [min, max); min when the range is empty.
  static int Range(int min, int max);
  static float Range(float min, float max);
};

}  // namespace platform
