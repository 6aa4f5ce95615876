#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "modes/career/championship_controller.h"

namespace {

using Positions = ChampionshipController::PosArray;

bool IsOrderOfAllPlaces(Positions positions) {
  std::ranges::sort(positions);
  Positions all{};
  std::iota(all.begin(), all.end(), 0);
  return positions == all;
}

TEST(Championship, TheCaptainHoldsTheTrophyAndTheOthersAreDrawnAmongThemselves) {
  struct Case {
    int captain;
    int first;  // -1: any.
  };
  for (const Case c : {Case{3, 3}, Case{10, 10}, Case{0, 0}, Case{11, 0}, Case{-1, -1}}) {
    SCOPED_TRACE(c.captain);
    bool moved = false;
    for (int run = 0; run < 20; ++run) {
      const Positions positions = ChampionshipController::MakePositions(c.captain);
      EXPECT_TRUE(IsOrderOfAllPlaces(positions));
      if (c.first >= 0) EXPECT_EQ(positions[0], c.first);
      moved |= c.first < 0 ? positions[0] != 0 : positions[1] != (c.first == 1 ? 0 : 1);
    }
    EXPECT_TRUE(moved) << "the places are drawn";
  }
}

}  // namespace
