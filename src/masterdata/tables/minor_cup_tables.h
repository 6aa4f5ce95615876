/*
 * Describes the schedules, phases, awards and praise texts of two small cups. Most columns come
 * from the shared cup row types, and each struct adds what its own cup needs. A schedule is found
 * for a division first; a beginner cup's phases then point back to their schedule by id and work
 * out today's play window themselves.
 */
#pragma once

#include <string>

#include "masterdata/manager_base.h"
#include "masterdata/tables/cup_common.h"
#include "platform/base/date_time.h"

// The challenge cup, which has no phases, and the beginner cup, whose phases recur every day.

struct ChallengeCupScheduleData : CupMatchColumns<CupScheduleRow> {
  const std::string& GetCupName() const { return name; }

  int cup_schedule_group = 0;
  int group_user_count = 0;
  int challenge_cup_award_group = 0;
  int challenge_cup_base_award_group = 0;
  int cup_games_campaign_award_group = 0;
  int cup_wins_campaign_award_group = 0;
  int cup_all_games_campaign_award_group = 0;
  // Kept as text and parsed on each search for the next cup; a row whose start does not parse is
  // never returned as the next one.
  std::string start_at;
  std::string end_at;

  // Lists only the columns added here, not those inherited from the shared cup rows.
  RECORD(ChallengeCupScheduleData,
         FIELDS(cup_schedule_group, group_user_count, challenge_cup_award_group, challenge_cup_base_award_group,
                cup_games_campaign_award_group, cup_wins_campaign_award_group, cup_all_games_campaign_award_group,
                start_at, end_at))
};

class ChallengeCupScheduleDataManager
    : public DataBase::ManagerBase<ChallengeCupScheduleDataManager, ChallengeCupScheduleData> {
 public:
  // The first row, in table order, that is offered to the division and running now; null if there
  // is none. Where two such cups overlap, the later row stays hidden.
  static Row GetHeldPeriodData(int division_id);
  // The cup that starts next within a year. `date` is compared with the starts as they are written.
  static Row GetNextOpeningData(platform::DateTime date, int division_id);
};

struct ChallengeCupAwardsData : CupAwardRow {
  RECORD(ChallengeCupAwardsData)
};

class ChallengeCupAwardsDataManager : public CupAwardTable<ChallengeCupAwardsDataManager, ChallengeCupAwardsData> {};

struct ChallengeCupPraiseTextsData : CupPraiseRow {
  RECORD(ChallengeCupPraiseTextsData)
};

class ChallengeCupPraiseTextsDataManager
    : public DataBase::ManagerBase<ChallengeCupPraiseTextsDataManager, ChallengeCupPraiseTextsData> {
 public:
  // Empty when no row covers the rank.
  static std::string GetPraiseText(int rank);
};

struct BeginnerCupScheduleData : CupScheduleRow {
  const std::string& GetCupName() const { return name; }

  int beginner_cup_award_group = 0;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  RECORD(BeginnerCupScheduleData, FIELDS(beginner_cup_award_group, time_zone_type, start_at, end_at))
};

class BeginnerCupScheduleDataManager
    : public DataBase::ManagerBase<BeginnerCupScheduleDataManager, BeginnerCupScheduleData> {
 public:
  // Chosen like the challenge cup's: the first offered and running row, or null.
  static Row GetHeldPeriodData(int division_id);
};

// One daily phase of a beginner cup. The window is placed on the current date of the phase's time
// zone, so its texts change from day to day while the row does not.
struct BeginnerCupPhaseData : CupPhaseRow {
  int ScheduleId() const { return beginner_cup_schedule_id; }
  std::string GetPhaseName() const;
  // Today's play window as date texts; both empty, which never runs, when a cell is no time.
  void GetBeginnerCupStartEndTime(std::string& start, std::string& end) const;

  int beginner_cup_schedule_id = 0;
  int group_user_count = 0;
  int beginner_cup_phase_award_group = 0;
  // Only the time of day counts.
  std::string start_time;
  // May be earlier than start_time, which means that the window runs past midnight.
  std::string end_time;

  RECORD(BeginnerCupPhaseData,
         FIELDS(beginner_cup_schedule_id, group_user_count, beginner_cup_phase_award_group, start_time, end_time))
};

class BeginnerCupPhaseDataManager : public CupPhaseTable<BeginnerCupPhaseDataManager, BeginnerCupPhaseData> {
 public:
};

struct BeginnerCupAwardData : CupAwardRow {
  RECORD(BeginnerCupAwardData)
};

class BeginnerCupAwardDataManager : public CupAwardTable<BeginnerCupAwardDataManager, BeginnerCupAwardData> {};

// Adds the phase to the shared praise columns, so the same rank can have a different text in each
// phase.
struct BeginnerCupPraiseTextsData : CupPraiseRow {
  int phase_number = 0;

  RECORD(BeginnerCupPraiseTextsData, FIELDS(phase_number))
};

class BeginnerCupPraiseTextsDataManager
    : public DataBase::ManagerBase<BeginnerCupPraiseTextsDataManager, BeginnerCupPraiseTextsData> {
 public:
  // Empty when no row of that phase covers the rank. `upper_line` takes part in that test together
  // with the rank; the phase number may also be written into the text.
  static std::string GetPraiseText(int phase_number, int rank, int upper_line);
};
