#include "platform/base/random.h"

#include <atomic>
#include <random>

namespace platform {
namespace {

std::atomic<uint64_t>& State() {
  static std::atomic<uint64_t> state = uint64_t{std::random_device()()} << 32 | std::random_device()();
  return state;
}

}  // namespace

void Random::Seed(uint64_t seed) { State() = seed; }

// SplitMix64: its whole state is one counter, so threads need no lock.
uint64_t Random::Bits() {
  uint64_t bits = State() += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform
