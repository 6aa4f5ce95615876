#include "platform/base/random.h"

#include <random>

namespace platform {
namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15;

uint64_t Unseeded() { return uint64_t{std::random_device()()} << 32 | std::random_device()(); }

std::atomic<uint64_t>& State() {
  static std::atomic<uint64_t> state = Unseeded();
  return state;
}

// The seed that the shared sequence started from, from which the streams of their own start.
std::atomic<uint64_t>& Origin() {
  static std::atomic<uint64_t> origin = State().load();
  return origin;
}

uint64_t Mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RangeOf(uint64_t bits, int min, int max) {
  return static_cast<int>(min + static_cast<int64_t>(bits % static_cast<uint64_t>(int64_t{max} - min)));
}

}  // namespace

void Random::Seed(uint64_t seed) {
  State() = seed;
  Origin() = seed;
}

// SplitMix64: its whole state is one counter, so threads need no lock.
uint64_t Random::Bits() { return Mix(State() += kGolden); }

float Random::Value() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return RangeOf(Bits(), min, max);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::Skip(uint64_t count) { State() += count * kGolden; }

RandomStream Random::Stream(uint64_t salt) { return RandomStream(Mix(Origin() ^ Mix(salt))); }

uint64_t RandomStream::Bits() { return Mix(state_ += kGolden); }

int RandomStream::Range(int min, int max) {
  if (max <= min) return min;
  return RangeOf(Bits(), min, max);
}

}  // namespace platform
