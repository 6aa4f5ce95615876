/*
 * Checks that a cup standing finds its phase, game limit, match point cost, end time and names by
 * looking up master data tables. The cup type picks the tables, and the schedule and phase ids
 * pick the rows. A fixture fills the tables from CSV text and a small factory builds standings
 * that point at those rows. The second test sets the tables again with name columns and runs one
 * list of cases through both past matches and standings.
 */
#include <gtest/gtest.h>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/cup_info_all.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

class CupStandingTest : public GameTest {
 protected:
  CupStandingTest() {
    // Phases 11 and 12 share schedule 1 but differ in limit, cost and zone (5, 2, 0 against 3, 4,
    // 1), so a lookup that lands on the wrong row shows.
    SetTable<CupPhaseDataManager>(
        "id,cup_schedule_id,phase_number,max_games,match_point_cost,time_zone_type,end_at\n11,1,1,5,2,0,\n"
        "12,1,2,3,4,1,2030-05-20 12:00:00");
    SetTable<ChallengeCupScheduleDataManager>("id,max_games,match_point_cost,end_at\n7,10,6,2030-06-01 00:00:00");
  }

  // The phase is given as the row's id, such as 12, and not as its number within the cup, which
  // for that row is 2.
  static CupResult Standing(int cup_type, int schedule, int phase) {
    CupResult result;
    result.cup_type = cup_type;
    result.target_schedule_value = schedule;
    result.target_phase_id = phase;
    return result;
  }
};

TEST_F(CupStandingTest, ThePresentPhaseGivesTheGamesTheirMaximumAndTheCost) {
  CupResult normal = Standing(static_cast<int>(CUP_TYPE::NORMAL_CUP), 1, 12);
  // The losses keep their default, which has to count as zero for one win and one draw to make 2
  // games.
  normal.phase_2_win = 1;
  normal.phase_2_draw = 1;
  EXPECT_EQ(normal.GetCurrentPhase(), 2);
  EXPECT_EQ(normal.GetCurrentGames(), 2);
  EXPECT_EQ(normal.GetMatchMax(), 3);
  EXPECT_EQ(normal.GetCurrentMatchPointCost(), 4);
  EXPECT_EQ(normal.GetCurrentTimeZoneType(), 1);
  EXPECT_EQ(normal.GetCurrentPhaseEndTimeStr(), "2030-05-20 12:00:00");
  normal.phase_2_lose.reset();
  EXPECT_EQ(normal.GetCurrentGames(), 0);  // one unknown count makes the games unknown
  EXPECT_EQ(normal.GetGames(0), 0);
  EXPECT_EQ(normal.GetGames(5), 0);

  // Phase 12 exists and would give 3 games at a cost of 4, so 10 and 6 can only come from row 7 of
  // the challenge schedules.
  const CupResult challenge = Standing(static_cast<int>(CUP_TYPE::CHALLENGE_CUP), 7, 12);
  EXPECT_EQ(challenge.GetCurrentPhase(), 1);  // whatever the phase id says
  EXPECT_EQ(challenge.GetMatchMax(), 10);
  EXPECT_EQ(challenge.GetCurrentMatchPointCost(), 6);
  EXPECT_EQ(challenge.GetCurrentPhaseEndTimeStr(), "2030-06-01 00:00:00") << "a challenge cup ends with its schedule";

  // A standing that points nowhere answers with defaults instead of failing: phase 1, zeros, an
  // empty name and no end time.
  const CupResult fresh;
  EXPECT_EQ(fresh.GetCurrentPhase(), 1);
  EXPECT_EQ(fresh.GetMatchMax(), 0);
  EXPECT_EQ(fresh.GetCupName(), "");
  EXPECT_EQ(fresh.GetCurrentPhaseEndTimeStr(), std::nullopt);
  EXPECT_EQ(fresh.GetCurrentTimeZoneType(), 0);
  EXPECT_EQ(Standing(static_cast<int>(CUP_TYPE::NORMAL_CUP), 1, 99).GetMatchMax(), 0);  // no such phase

  CupInfoAll cup;
  *cup.mCurrentResult = challenge;
  EXPECT_EQ(cup.GetMatchPointCost(), 6);
}

// Cup and phase names come from the kind's own schedule and phase tables, for a past match as for a standing.
TEST_F(CupStandingTest, CupsAndPhasesAreNamedFromTheirKindsTables) {
  SetTable<CupScheduleDataManager>("id,name\n1,Spring Cup");
  SetTable<CupPhaseDataManager>("id,cup_schedule_id,phase_number,name\n11,1,1,Group stage\n12,1,2,Final");
  SetTable<RegulationCupScheduleDataManager>("id,name\n5,Young Stars Cup");
  SetTable<RegulationCupPhaseDataManager>("id,phase_number,name\n51,1,Block round");
  SetTable<ChallengeCupScheduleDataManager>("id,name\n7,Challenge of the Month");
  struct Case {
    int type;
    std::optional<int> schedule, phase;
    std::string cup, phase_name;
  };
  // Cup and phase are looked up apart: an unknown schedule 2 still leaves phase 11 its name. Type
  // 2 with ids 1 and 11 stays unnamed, since those rows exist only in the tables of type 1. Type 3
  // repeats the schedule's name as the phase name and ignores the phase id. Types 7 and 0 have no
  // tables here.
  for (const Case& c :
       {Case{1, 1, 12, "Spring Cup", "Final"}, Case{1, 1, 99, "Spring Cup", ""}, Case{1, 2, 11, "", "Group stage"},
        Case{2, 5, 51, "Young Stars Cup", "Block round"}, Case{2, 1, 11, "", ""},
        Case{3, 7, 11, "Challenge of the Month", "Challenge of the Month"}, Case{3, std::nullopt, 11, "", ""},
        Case{7, 1, 11, "", ""}, Case{0, 1, 11, "", ""}, Case{1, 1, std::nullopt, "Spring Cup", ""}}) {
    CupStats stats;
    stats.cup_type = c.type;
    stats.target_schedule_value = c.schedule;
    stats.target_phase_id = c.phase;
    EXPECT_EQ(stats.GetCupName(), c.cup) << c.type << " " << c.schedule.value_or(-1);
    EXPECT_EQ(stats.GetCupPhaseName(), c.phase_name) << c.type << " " << c.phase.value_or(-1);
    CupResult standing;
    standing.cup_type = c.type;
    standing.target_schedule_value = c.schedule;
    standing.target_phase_id = c.phase;
    EXPECT_EQ(standing.GetCupName(), c.cup);
    EXPECT_EQ(standing.GetCupPhaseName(), c.phase_name);
  }
}

}  // namespace
