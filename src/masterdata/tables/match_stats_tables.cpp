/*
 * Registers the three match rating tables and looks grades up in them: by event count in the
 * first, by goal difference in the other two, which share one row test.
 */
#include "masterdata/tables/match_stats_tables.h"

REGISTER_TABLE(MatchStatsDataManager, .name = "match_stats");
REGISTER_TABLE(MatchStatsResultDataManager, .name = "match_stats_results");
REGISTER_TABLE(MatchStatsCoachResultDataManager, .name = "match_stats_coach_results");

namespace {

// Captures `result` by value because the returned lambda outlives the parameter.
auto HasResult(int result) {
  return [result](const MatchStatsResultData& row) {
    return row.result == result && result >= -kMaxGoalDifference && result <= kMaxGoalDifference;
  };
}

}  // namespace

void MatchStatsData::AfterSetup() {
  mGrade = {count_1, count_2, count_3, count_4, count_5, count_6, count_7, count_8, count_9, count_10};
}

float MatchStatsDataManager::GetGradeFromID(int id, int count) {
  const Row row = Get(id);
  // Counts start at 1 and the array at 0: count 3 reads mGrade[2].
  return row && count >= 1 && count <= std::ssize(row->mGrade) ? row->mGrade[count - 1] : 0;
}

auto MatchStatsResultDataManager::GetGradeFromResult(int result) -> Row { return First(HasResult(result)); }

auto MatchStatsCoachResultDataManager::GetGradeFromResult(int result) -> Row { return First(HasResult(result)); }
