#pragma once

#include <string>

#include "masterdata/manager_base.h"
#include "masterdata/tables/cup_common.h"

// The normal cup, which runs as a series of stages, and the regulation cup.

struct CupScheAward {
  int rank_group = 0;  // A CUP_GRADE; 0 in an in-country stage.
  int cup_award_group = 0;

  RECORD(CupScheAward, FIELDS(rank_group, cup_award_group))
};

// One stage of a series.
struct CupScheduleData : EntryCupScheduleRow {
  const std::string& GetCupName() const { return name; }
  int GetPhaseMax() const;
  // A `group` of "cup_awards", or -1.
  int GetAwardGroupId(int grade) const;
  // Before the final phase, the awards of the grade above are shown.
  int GetDispAwardGroupId(int grade, int phase_number) const;
  // The group of the top grade (of grade 0 in an in-country stage).
  int GetMainAwardGroupId() const;
  // Whether late entry is open. An in-country stage has none.
  bool IsMiddleEntry() const;

  int world_cup_group = 0;  // The series.
  int world_cup_type = 0;   // A CUP_STEP.
  std::string cup_award_groups;
  std::string middle_entry_start_at;
  std::string middle_entry_end_at;

  RECORD(CupScheduleData,
         FIELDS(world_cup_group, world_cup_type, cup_award_groups, middle_entry_start_at, middle_entry_end_at))
};

class CupScheduleDataManager : public DataBase::ManagerBase<CupScheduleDataManager, CupScheduleData> {
 public:
  // The earlier stages of a series, in reverse table order, and its next stage.
  static Rows GetListBeforeCup(const Row& current);
  static Row GetNextCup(const Row& current);
  // The stage that is open for entry now.
  static Row GetHeldPeriodData(int division_id);
  static bool IsEntryCup(int division_id) { return GetHeldPeriodData(division_id) != nullptr; }
  // All stages that share the nearest such moment within ten days.
  static Rows GetNextCupEntryStartList(int division_id);
  static Rows GetNextCupEntryEndBeforeList(int division_id, int minutes_before);
  static Rows AllDataToArrayCheckRegion();
};

struct CupPhaseData : CupPhaseRow {
  int ScheduleId() const { return cup_schedule_id; }
  std::string GetPhaseName() const;

  int cup_schedule_id = 0;
  std::string group_user_counts;
  int lower_user_count = 0;  // The first rank of a group that moves down a grade.
  std::string cup_phase_award_groups;
  int cup_all_games_campaign_award_group = 0;
  std::string start_at;
  std::string end_at;

  RECORD(CupPhaseData, FIELDS(cup_schedule_id, group_user_counts, lower_user_count, cup_phase_award_groups,
                              cup_all_games_campaign_award_group, start_at, end_at))
};

class CupPhaseDataManager : public CupPhaseTable<CupPhaseDataManager, CupPhaseData> {};

struct CupAwardData : CupAwardRow {
  RECORD(CupAwardData)
};

class CupAwardDataManager : public CupAwardTable<CupAwardDataManager, CupAwardData> {};

struct CupPraiseTextsData : CupPraiseRow {
  int world_cup_type = 0;
  int phase_number = 0;

  RECORD(CupPraiseTextsData, FIELDS(world_cup_type, phase_number))
};

class CupPraiseTextsDataManager : public DataBase::ManagerBase<CupPraiseTextsDataManager, CupPraiseTextsData> {
 public:
  // Empty when no row covers the rank.
  static std::string GetPraiseText(int stage, int phase_number, int rank, int upper_line, int lower_line);
};

struct RegulationCupScheduleData : EntryCupScheduleRow {
  // With the user's hometown, area and nationality filled in.
  std::string GetRegulationCupName() const;
  int GetPhaseMax() const;
  bool IsGCC() const { return id == gcc_schedule_id; }

  int regulation_cup_award_group = 0;
  int max_rental_select_friend = 0;
  int gcc_point_group = 0;
  int gcc_schedule_id = 0;  // The championship of this cup's series, or -1.
  int gcc_border_rank = 0;

  RECORD(RegulationCupScheduleData, FIELDS(regulation_cup_award_group, max_rental_select_friend, gcc_point_group,
                                           gcc_schedule_id, gcc_border_rank))
};

class RegulationCupScheduleDataManager
    : public DataBase::ManagerBase<RegulationCupScheduleDataManager, RegulationCupScheduleData> {
 public:
  // As for the normal cup, but without late entry.
  static Row GetHeldPeriodData(int division_id);
  static bool IsEntryCup(int division_id) { return GetHeldPeriodData(division_id) != nullptr; }
  static Rows GetNextCupEntryStartList(int division_id);
  static Rows GetNextCupEntryEndBeforeList(int division_id, int minutes_before);
  // Only the rows of the user's region; AllData has them all.
  static Rows AllDataToArray();
};

struct RegulationCupPhaseData : CupPhaseRow {
  int ScheduleId() const { return regulation_cup_schedule_id; }
  std::string GetPhaseName() const;

  int regulation_cup_schedule_id = 0;
  int group_user_count = 0;
  int regulation_cup_phase_award_group = 0;
  int cup_all_games_campaign_award_group = 0;
  std::string start_at;
  std::string end_at;

  RECORD(RegulationCupPhaseData, FIELDS(regulation_cup_schedule_id, group_user_count, regulation_cup_phase_award_group,
                                        cup_all_games_campaign_award_group, start_at, end_at))
};

class RegulationCupPhaseDataManager : public CupPhaseTable<RegulationCupPhaseDataManager, RegulationCupPhaseData> {};

struct RegulationCupAwardData : CupAwardRow {
  RECORD(RegulationCupAwardData)
};

class RegulationCupAwardDataManager : public CupAwardTable<RegulationCupAwardDataManager, RegulationCupAwardData> {};

struct RegulationCupPraiseTextsData : CupPraiseRow {
  int phase_number = 0;

  RECORD(RegulationCupPraiseTextsData, FIELDS(phase_number))
};

class RegulationCupPraiseTextsDataManager
    : public DataBase::ManagerBase<RegulationCupPraiseTextsDataManager, RegulationCupPraiseTextsData> {
 public:
  static std::string GetPraiseText(int phase_number, int rank, int upper_line);
};
