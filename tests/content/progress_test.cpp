// The sample content's pace, as a player who plays every day meets it.

#include <gtest/gtest.h>

#include <string>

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

int SupportersFor(char outcome) {
  return Constant(outcome == 'W'   ? "MATCH_SUPPORTER_WIN"
                  : outcome == 'D' ? "MATCH_SUPPORTER_DRAW"
                                   : "MATCH_SUPPORTER_LOSE");
}

// Two career matches a day: the first day's, the guided final and the first league's opener, are won; the days after
// it go as the case says, and the arena (level 5) is open by the day it names, however the matches went.
TEST(Progress, TwoMatchesADayOpenTheArenaWithinTheFirstWeek) {
  harness::LoadSampleTables();
  const auto arena = UnlockContentDataManager::Get(static_cast<int>(UnlockContentStageManager::UnlockStage::STAGE_4));
  ASSERT_TRUE(arena);
  struct Case {
    std::string after_the_first_day;
    int day;
  };
  for (const Case& c : {Case{"WWWWWDDL", 5}, Case{"DDDDDDDDDD", 6}, Case{"LLLLLLLLLLLL", 7}}) {
    ASSERT_EQ(c.after_the_first_day.size(), 2u * (c.day - 1));
    int supporters = 2 * SupportersFor('W');
    for (const char outcome : c.after_the_first_day) supporters += SupportersFor(outcome);
    EXPECT_GE(LevelAfter(supporters), arena->club_level)
        << c.after_the_first_day << ": " << supporters << " supporters";
  }
}

}  // namespace
