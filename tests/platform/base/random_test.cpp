#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::vector<uint64_t> Draws(int count) {
  std::vector<uint64_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Bits());
  return draws;
}

// A stream of its own comes from the shared seed and its salt, and whatever it draws leaves the shared sequence where
// it was; skipping moves the shared sequence on as the draws would.
TEST(Random, AStreamOfItsOwnNeverMovesTheSharedSequence) {
  Random::Seed(7);
  const std::vector<uint64_t> shared = Draws(6);

  Random::Seed(7);
  RandomStream own = Random::Stream(1);
  const uint64_t first = own.Bits();
  for (int i = 0; i < 100; ++i) own.Range(0, 4);
  EXPECT_EQ(Draws(2), std::vector(shared.begin(), shared.begin() + 2));
  Random::Skip(3);
  EXPECT_EQ(Random::Bits(), shared[5]);

  Random::Seed(7);
  EXPECT_EQ(Random::Stream(1).Bits(), first) << "the same in every run of the seed";
  EXPECT_NE(Random::Stream(2).Bits(), first) << "another salt, another stream";
  Random::Seed(8);
  EXPECT_NE(Random::Stream(1).Bits(), first) << "another seed, another stream";
  EXPECT_NE(first, shared[0]);
}

}  // namespace
}  // namespace platform
