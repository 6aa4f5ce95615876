// The formations as the sample content lays them out.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/formation_tables.h"
#include "tools/harness/content.h"

namespace {

// The arena's opponent view counts each formation's lines as its name does: "3-4-1-2" is three in the column next to
// the keeper, then four, one and two, each line a column of its own, and no two in one cell.
TEST(Formations, TheArenaPitchCountsTheLinesOfTheName) {
  harness::LoadSampleTables();
  for (int id = 1; id <= 38; ++id) {
    const auto formation = FormationDataManager::Get(id);
    ASSERT_TRUE(formation) << id;
    std::vector<int> lines;
    for (const char c : formation->name) {
      if (c == '-') continue;
      if (c < '0' || c > '9') break;
      if (c != '0') lines.push_back(c - '0');
    }
    const auto layout = ArenaFormationLayoutDataManager::GetArenaFormationLayoutData(id);
    ASSERT_TRUE(ArenaFormationLayoutDataManager::IsValidFormationLayout(layout.get())) << formation->name;
    std::map<int, int> per_column;
    std::set<std::pair<int, int>> cells;
    for (const auto& cell : layout->arena_field_layout.field_layout) {
      EXPECT_TRUE(cell.col >= 0 && cell.col <= 3 && cell.row >= 0 && cell.row <= 4) << formation->name;
      EXPECT_TRUE(cells.emplace(cell.col, cell.row).second) << formation->name;
      ++per_column[cell.col];
    }
    std::vector<int> counted;
    for (const auto& [col, count] : per_column) counted.push_back(count);
    EXPECT_EQ(counted, lines) << formation->name;
  }
}

}  // namespace
