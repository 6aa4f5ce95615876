// The sample content's pace, as a player who plays every day meets it.

#include <gtest/gtest.h>

#include "core/unlock_content_stage_manager.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guidance_tables.h"
#include "tools/harness/content.h"

namespace {

int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// The club's level after that many supporters from level 1.
int LevelAfter(int supporters) {
  int level = 1;
  for (auto row = ClubLevelDataManager::Get(level);
       row && ClubLevelDataManager::Get(level + 1) && supporters >= row->supporter_cnt;
       row = ClubLevelDataManager::Get(level)) {
    supporters -= row->supporter_cnt;
    ++level;
  }
  return level;
}

TEST(Progress, ThreeMatchesADayOpenTheArenaWithinTheFirstWeek) {
  harness::LoadSampleTables();
  // A third of them won, a third drawn and a third lost.
  const int week =
      7 * (Constant("MATCH_SUPPORTER_WIN") + Constant("MATCH_SUPPORTER_DRAW") + Constant("MATCH_SUPPORTER_LOSE"));
  const auto arena = UnlockContentDataManager::Get(static_cast<int>(UnlockContentStageManager::UnlockStage::STAGE_4));
  ASSERT_TRUE(arena);
  EXPECT_GE(LevelAfter(week), arena->club_level) << week << " supporters";
}

}  // namespace
