#include "union/cup/union_cup_data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "api/network_manager.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "tests/support/tables.h"
#include "tests/support/world_test.h"

namespace {

class UnionCupDaysTest : public WorldTest {
 protected:
  UnionCupDaysTest() {
    // Day N runs from 10:00 to 20:00 on the Nth of June; day 3 is followed by no pause (its end is day 4's start).
    std::string row = "1";
    for (int day = 1; day <= 7; ++day) {
      const std::string end = day == 3 ? "2031-06-04 10:00:00" : "2031-06-0" + std::to_string(day) + " 20:00:00";
      row += ",2031-06-0" + std::to_string(day) + " 10:00:00," + end;
    }
    std::string header = "id";
    for (int day = 1; day <= 7; ++day)
      header += ",day_" + std::to_string(day) + "_start_at,day_" + std::to_string(day) + "_end_at";
    SetTable<GuildCupSchedulesDataManager>(header + "\n" + row);
  }
  ~UnionCupDaysTest() override { GameStateManager::mIsServerBasedTime = false; }

  static void At(const std::string& time) {
    NetworkManager::mIsServerTimeCheck = GameStateManager::mIsServerBasedTime = true;
    GameStateManager::UpdateServerTime(time);
  }

  UnionCup::Messanger messenger;
};

TEST_F(UnionCupDaysTest, ADayAndThePauseAfterItShareItsNumber) {
  const std::pair<const char*, std::pair<int, bool>> moments[] = {
      {"2031-05-31 12:00:00", {0, false}},                                       // before the cup
      {"2031-06-01 10:00:00", {1, false}},                                       // the first day's start counts
      {"2031-06-01 23:00:00", {1, true}},                                        // the pause after day 1
      {"2031-06-02 19:59:59", {2, false}}, {"2031-06-02 23:00:00", {2, true}},   // between day 2 and day 3
      {"2031-06-04 09:59:59", {3, false}},                                       // day 3 has no pause
      {"2031-06-04 10:00:01", {4, false}}, {"2031-06-07 12:00:00", {7, false}},  // the last day
      {"2031-06-08 12:00:00", {0, false}},                                       // after the cup
  };
  for (const auto& [time, expected] : moments) {
    At(time);
    EXPECT_EQ(messenger.GetGuildCupDay(1), expected.first) << time;
    EXPECT_EQ(messenger.GetGuildCupInterval(1), expected.second) << time;
  }
  EXPECT_EQ(messenger.GetGuildCupDay(0), 1);  // no schedule: the first day
  const auto union_cup = UnionCupDataManager::GetInstance();
  union_cup->mMessanger->mCurrentGuildCupScheduleId = 1;
  EXPECT_EQ(union_cup->GetGuildCupDay(), 0);
  At("2031-06-03 12:00:00");
  EXPECT_EQ(union_cup->GetGuildCupDay(), 3);
  EXPECT_EQ(union_cup->mGuildCupDay, 3);
  EXPECT_EQ(union_cup->GetNextGuildCupDay(), 4);
  EXPECT_EQ(messenger.GetGuildCupDay(9), 0);
  EXPECT_FALSE(messenger.GetGuildCupInterval(9));
}

TEST(UnionCupWinBonusTest, EachStartedUnitOfLevelsAboveTheClubMovesOneBonusOn) {
  std::string constants = "name,value\nGUILD_CUP_MATCH_LEVEL_DIFF_UNIT,5\nGUILD_CUP_MATCH_LEVEL_DIFF_MAX,25\n";
  for (int step = 0; step < 6; ++step)
    constants += "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_" + std::to_string(step) + "," + std::to_string(100 + step) + "\n";
  SetTable<GameConstantDataManager>(constants);
  const auto union_cup = UnionCupDataManager::GetInstance();
  const std::pair<int, int> cases[] = {{-3, 100}, {0, 100},  {1, 101},  {5, 101},
                                       {6, 102},  {24, 105}, {25, 105}, {90, 105}};
  for (const auto& [difference, bonus] : cases)
    EXPECT_EQ(union_cup->GetWinLvBonus(20, 20 + difference), bonus) << difference;

  SetTable<GameConstantDataManager>(
      "name,value\nGUILD_CUP_MATCH_LEVEL_DIFF_UNIT,0\nGUILD_CUP_MATCH_LEVEL_DIFF_WIN_0,100");
  EXPECT_EQ(union_cup->GetWinLvBonus(20, 30), 0);
}

}  // namespace
