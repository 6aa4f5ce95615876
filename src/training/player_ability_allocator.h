#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct OwnedFootballerData;

// Where automatic allocation puts a footballer's unspent ability points: one weighted draw for each point, with the
// weights of his best position (or of a keeper), abilities at their cap left out. The draw for a point depends only on
// the footballer and on how many points he had spent before it, so the same footballer always gets the same abilities,
// however his points are spread over several allocations.
class PlayerAbilityAllocator {
 public:
  using Counts = std::array<int, 17>;

  static constexpr uint32_t RANDOM_DEFAULT_SEED = 0x92D68CA2;
  static constexpr int GOAL_KEEPER_ROW = 19;

  // How many of his unspent points go to each ability; nothing when there are none to place.
  static std::optional<Counts> CalcAbilityAllocation(const OwnedFootballerData& footballer);
  // Draws one point, the one with `spent` points spent before it, and adds it to its ability. False when it cannot
  // be placed.
  static bool addToAbility(const OwnedFootballerData& footballer, Counts& counts, int max, int spent);
  // The "ability_allocations" row of his role.
  static int RowId(const OwnedFootballerData& footballer);
};
