#pragma once

#include <array>
#include <optional>

// The match engine's only dice. Seeded sequences are part of the rules: results and NPC abilities depend on them.
class GameRandom {
 public:
  // Knuth's subtractive generator of 55 words.
  class Generator {
   public:
    Generator();
    explicit Generator(int seed);

    // In [min, max). A range of one value or none gives `min` without using up a sample. Throws when max < min.
    int Next(int min, int max);

   private:
    double Sample();

    std::array<int, 56> words_{};
    int inext_ = 0;
    int inextp_ = 31;
  };

  static constexpr float FLOAT_CORRECTION_VALUE = 1000;

  // Without a generator, these draw from the shared one. Main thread only.
  // In steps of 0.001, both ends included.
  static float Range(float min, float max, Generator* generator = nullptr);
  // From `min` to `max` - 1.
  static int Range(int min, int max, Generator* generator = nullptr);
  static float Value(Generator* generator = nullptr) { return Range(0.f, 1.f, generator); }
  // Only the shared generator can be seeded again: with another one this does nothing.
  static void SetSeed(int seed, Generator* generator = nullptr);

 private:
  static Generator& OrShared(Generator* generator);

  static std::optional<Generator> m_rand;
};
