/*
 * Produces random numbers with a seeded subtractive generator, so equal seeds give equal
 * sequences. Both Range functions draw from the generator passed in, or else from a shared one,
 * which is created with a random seed on first use unless SetSeed has placed one before. Callers
 * of the shared one advance the same state, so adding, dropping or moving a draw changes those
 * that follow.
 */
#include "match/engine/game_random.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/base/random.h"
#include "platform/base/text.h"

namespace {

constexpr int MBIG = 2147483647;
constexpr int MSEED = 161803398;

int Subtract(int a, int b) {
  const int difference = a - b;
  return difference < 0 ? difference + MBIG : difference;
}

}  // namespace

std::optional<GameRandom::Generator> GameRandom::m_rand;

GameRandom::Generator::Generator() : Generator(platform::Random::Range(0, MBIG)) {}

GameRandom::Generator::Generator(int seed) {
  // The sign is dropped, so seeds of 5 and -5 give the same sequence.
  int mj = MSEED - (seed < 0 ? -seed : seed);
  int mk = 1;
  words_[55] = mj;
  for (int i = 1; i < 55; ++i) {
    const int ii = 21 * i % 55;
    words_[ii] = mk;
    mk = Subtract(mj, mk);
    mj = words_[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i <= 55; ++i) words_[i] = Subtract(words_[i], words_[1 + (i + 30) % 55]);
  }
}

double GameRandom::Generator::Sample() {
  inext_ = inext_ % 55 + 1;
  inextp_ = inextp_ % 55 + 1;
  words_[inext_] = Subtract(words_[inext_], words_[inextp_]);
  return words_[inext_] * (1.0 / MBIG);
}

int GameRandom::Generator::Next(int min, int max) {
  if (max < min) throw std::runtime_error("GameRandom: max is less than min");
  const uint32_t range = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
  // `max` is excluded, so a span of 1 holds only `min`, which is returned without advancing the
  // generator.
  if (range <= 1) return min;
  return static_cast<int>(min + platform::ToLong(Sample() * range));
}

GameRandom::Generator& GameRandom::OrShared(Generator* generator) {
  if (generator) return *generator;
  return m_rand ? *m_rand : m_rand.emplace(Generator());
}

float GameRandom::Range(float min, float max, Generator* generator) {
  Generator& dice = OrShared(generator);
  if (min == max) return min;
  const int low = platform::ToInt(std::min(min, max) * FLOAT_CORRECTION_VALUE);
  // Next excludes its upper end, so the added 1 keeps `max` itself within reach.
  const int high = platform::ToInt(std::max(min, max) * FLOAT_CORRECTION_VALUE + 1);
  const float value = static_cast<float>(dice.Next(low, high)) / FLOAT_CORRECTION_VALUE;
  // Not std::clamp: a negative strength gives a reversed range, which nearly always comes out as `min`.
  return value < min ? min : value > max ? max : value;
}

int GameRandom::Range(int min, int max, Generator* generator) {
  const int value = OrShared(generator).Next(min, max);
  return value < min ? min : value >= max ? max - 1 : value;
}

void GameRandom::SetSeed(int seed, Generator* generator) {
  if (!generator) m_rand.emplace(seed);
}
