/*
 * Checks how a day's training award is named and raised by the coach campaigns, and how the
 * schedule row of the current training day is chosen. The fixture fills small master tables; the
 * tests swap the campaign or schedule rows and call the static lookups, which read those tables.
 * The list's text and the raised award come from separate calls, so the first test gives both the
 * same raises and expects the same rank and count.
 */
#include "training/daily_award_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/training_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/date_time.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

// Three coach ranks, 21 to 23; the campaigns of types 902 (more coaches) and 903 (higher ranks) run when given.
class DailyAwardListTest : public GameTest {
 protected:
  DailyAwardListTest() {
    SetTable<GameConstantDataManager>(
        "id,name,value\n1,TARGET_TYPE_ITEM,2\n2,CAMPAIGN_TYPE_DAILY_COACH_INCREASE,902\n"
        "3,CAMPAIGN_TYPE_DAILY_COACH_RANKUP,903\n4,TARGET_TYPE_PC_FOOTBALLER,1\n5,TARGET_TYPE_MAX_FOOTBALLER,3");
    SetTable<ItemDataManager>(
        "id,name,category\n11,Energy Drink,2\n21,Bronze Coach,7\n22,Silver Coach,7\n23,Gold Coach,7");
    // next_coach_id links coach rows, not items: 21 leads to 22 and 22 to 23, where 0 ends the
    // chain.
    SetTable<CoachesDataManager>("id,item_id,next_coach_id\n1,21,2\n2,22,3\n3,23,0");
    // The count's text keeps its leading space, which parts it from the name in "Bronze Coach ×1".
    SetTable<TextDataManager>("id,text_key,text\n1,MSG_DAILY_T_AWARDITEM,{0}\n2,MSG_DAILY_T_AWARDITEMMANY, ×{0}");
    Campaigns("");
  }

  // The whole table is replaced, so an empty string leaves the header alone and no campaign runs.
  static void Campaigns(const std::string& rows) {
    SetTable<CampaignSchedulesDataManager>(
        "id,campaign_type,division_id,target_value,time_zone_type,start_at,end_at\n" + rows);
  }
};

TEST_F(DailyAwardListTest, TheCoachCampaignsRaiseTheRankAsFarAsItGoesAndTheCount) {
  EXPECT_EQ(DailyAwardList::GetItemName(2, 21, 1, 0, 0), "Bronze Coach ×1");
  // The last two arguments raise the count and the rank: one Bronze Coach with 2 and 1 becomes 1 +
  // 2 = 3 Silver Coaches.
  EXPECT_EQ(DailyAwardList::GetItemName(2, 21, 1, 2, 1), "Silver Coach ×3");
  EXPECT_EQ(DailyAwardList::GetItemName(2, 22, 1, 0, 2), "Gold Coach ×1") << "one rank above is the last";
  EXPECT_EQ(DailyAwardList::GetItemName(2, 11, 2, 3, 1), "Energy Drink ×2") << "no coach, nothing raised";
  EXPECT_EQ(DailyAwardList::GetItemName(2, 99, 1, 0, 0), "") << "an item the table lacks";

  // The target value of the 902 row becomes the count's raise and that of the 903 row the rank's.
  Campaigns("1,902,0,2,0,2030-05-01 00:00:00,2030-06-01 00:00:00\n2,903,0,1,0,2030-05-01 00:00:00,2030-06-01 00:00:00");
  const auto raise = DailyTrainingAward::RunningCoachRaise();
  EXPECT_EQ(raise.addup, 2);
  EXPECT_EQ(raise.rankup, 1);
  const AwardItem raised = DailyTrainingAward::Raised({2, 21, 1}, raise);
  EXPECT_EQ(raised.target_value, 22) << "the server grants what the list names";
  EXPECT_EQ(raised.cnt, 3);
}

// Rows are told apart by their game type; the training day is the one of four hours ago, in UTC (zone type 0).
TEST_F(DailyAwardListTest, TodaysRowIsTheLatestStartedOfTheTrainingDayAndARowWithoutPeriodStopsTheSearch) {
  const platform::DateTime now = platform::DateTime::UtcNow();
  const int today = static_cast<int>(now.AddHours(-4).Weekday());
  // The game type serves as the row's id too. A negative started_days_ago puts the start in the
  // future, and without a period both dates stay empty.
  const auto row = [&](int weekday, int game, int started_days_ago, bool period = true) {
    return std::to_string(game) + "," + std::to_string(weekday) + "," + std::to_string(game) + ",0," +
           (period ? DataBase::DateText(now.AddDays(-started_days_ago)) + "," + DataBase::DateText(now.AddDays(5))
                   : std::string(","));
  };
  const std::string header = "id,week_num,daily_training_game_type,time_zone_type,start_at,end_at\n";
  // In the first case games 3 and 4 started together two days ago, and the earlier row wins. In
  // the third, row 3 ends the search, so game 4 is not reached although it started later than game
  // 2.
  const struct {
    std::vector<std::string> rows;
    int chosen;  // game type, 0 for none
  } cases[] = {
      {{row((today + 1) % 7, 1, 1), row(today, 2, 3), row(today, 3, 2), row(today, 4, 2)}, 3},
      {{row(today, 2, -1), row(today, 3, 4)}, 3},  // the first has not started yet
      {{row(today, 2, 3), row(today, 3, 0, false), row(today, 4, 1)}, 2},
      {{row((today + 6) % 7, 2, 1)}, 0},
  };
  for (const auto& c : cases) {
    std::string table = header;
    for (const std::string& line : c.rows) table += line + "\n";
    SetTable<DailyTrainingScheduleDataManager>(table);
    const auto chosen = DailyTrainingScheduleDataManager::Today();
    EXPECT_EQ(chosen ? chosen->daily_training_game_type : 0, c.chosen) << table;
  }
}

}  // namespace
