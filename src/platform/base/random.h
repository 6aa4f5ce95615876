#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

class RandomStream;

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
  // Moves on as if `count` draws had been taken.
  static void Skip(uint64_t count);
  // A sequence of draws of its own, the same in every run of one seed, whose draws never move the shared sequence
  // nor are moved by it: for work whose number of draws must not shift what every other feature draws.
  static RandomStream Stream(uint64_t salt);
};

// Draws as `Random` does, from a state of its own.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}
  RandomStream(const RandomStream&) = delete;
  RandomStream& operator=(const RandomStream&) = delete;

  uint64_t Bits();
  // In [min, max); min when the range is empty.
  int Range(int min, int max);

 private:
  std::atomic<uint64_t> state_;
};

}  // namespace platform
