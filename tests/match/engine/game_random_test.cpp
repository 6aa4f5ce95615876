/*
 * Pins integer and float draws of the random source to known results. Draws takes the same range
 * from a passed generator or, for a null pointer, from the shared one, so that two sequences can
 * be compared.
 */
#include "match/engine/game_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<int> Draws(GameRandom::Generator* generator, int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(GameRandom::Range(0, 1000000, generator));
  return draws;
}

TEST(GameRandom, ASeedAndItsNegationGiveTheKnownSequence) {
  GameRandom::Generator generator(-42);
  GameRandom::SetSeed(42);
  const std::vector<int> draws = Draws(nullptr, 100);
  EXPECT_EQ(draws, Draws(&generator, 100));
  EXPECT_EQ((std::vector{draws[0], draws[1], draws[55], draws[99]}), (std::vector{668872, 210536, 183875, 805577}));
}

TEST(GameRandom, RangesWithoutAChoiceUseNoSample) {
  GameRandom::Generator used(7), fresh(7);
  EXPECT_EQ(GameRandom::Range(5, 5, &used), 4);
  // The upper bound is exclusive, so 5 to 6 leaves just 5, while the empty range above gives 4,
  // one below its start.
  EXPECT_EQ(GameRandom::Range(5, 6, &used), 5);
  EXPECT_EQ(GameRandom::Range(2.f, 2.f, &used), 2.f);
  EXPECT_THROW(GameRandom::Range(6, 5, &used), std::runtime_error);
  // The draws below must match a generator still at seed 7, so neither the ranges above nor this
  // call may move the sequence.
  GameRandom::SetSeed(1, &used);
  EXPECT_EQ(Draws(&used, 3), Draws(&fresh, 3));
}

TEST(GameRandom, FloatsComeInThousandthsWithBothEnds) {
  GameRandom::SetSeed(3);
  std::set<float> values;
  for (int i = 0; i < 20000; ++i) values.insert(GameRandom::Value());
  // Both ends count, so steps of a thousandth from 0 to 1 make 1001 values, about twenty draws for
  // each.
  EXPECT_EQ(values.size(), 1001u);
  EXPECT_EQ(*values.begin(), 0.f);
  EXPECT_EQ(*values.rbegin(), 1.f);
  EXPECT_EQ(GameRandom::Range(-10.f, -20.f), -10.f);
}

}  // namespace
