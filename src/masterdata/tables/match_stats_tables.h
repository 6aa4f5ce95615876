#pragma once

#include <array>

#include "masterdata/manager_base.h"

// The result tables run from this many goals down to this many goals up.
inline constexpr int kMaxGoalDifference = 10;

// The grade points for taking part in one kind of event 1 to 10 times.
struct MatchStatsData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;  // The evaluation log's counter + 1.
  float count_1 = 0;
  float count_2 = 0;
  float count_3 = 0;
  float count_4 = 0;
  float count_5 = 0;
  float count_6 = 0;
  float count_7 = 0;
  float count_8 = 0;
  float count_9 = 0;
  float count_10 = 0;

  std::array<float, 10> mGrade{};

  RECORD(MatchStatsData,
         FIELDS(id, count_1, count_2, count_3, count_4, count_5, count_6, count_7, count_8, count_9, count_10),
         DERIVED(mGrade))
};

class MatchStatsDataManager : public DataBase::ManagerBase<MatchStatsDataManager, MatchStatsData> {
 public:
  // 0 for an unknown id or a count outside 1 to 10.
  static float GetGradeFromID(int id, int count);
};

// What a goal difference adds to a rating, and the range that the rating is then held in.
struct MatchStatsResultData : DataBase::DataBasis {
  int id = 0;
  int result = 0;
  float add_value = 0;
  float min = 0;
  float max = 0;

  RECORD(MatchStatsResultData, FIELDS(id, result, add_value, min, max))
};

class MatchStatsResultDataManager : public DataBase::ManagerBase<MatchStatsResultDataManager, MatchStatsResultData> {
 public:
  // Null outside -10 to 10.
  static Row GetGradeFromResult(int result);
};

struct MatchStatsCoachResultData : MatchStatsResultData {
  RECORD(MatchStatsCoachResultData)
};

class MatchStatsCoachResultDataManager
    : public DataBase::ManagerBase<MatchStatsCoachResultDataManager, MatchStatsCoachResultData> {
 public:
  static Row GetGradeFromResult(int result);
};
