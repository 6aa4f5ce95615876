/*
 * Registers the tables of both cup kinds and answers which cup is open, which comes next and what
 * it awards. The managers filter rows by region, division and time, then hand back shared rows
 * whose own methods work out phases, award groups and names. Both schedule managers pass their
 * rows through NearestAhead to find upcoming entry dates, so the two kinds follow the same notice
 * rules. Current time and user data come from GameStateManager at the moment of the call, so an
 * answer can change between calls.
 */
#include "masterdata/tables/cup_tables.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/cup_define.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/text.h"

REGISTER_TABLE(CupScheduleDataManager, .name = "cup_schedules", .per_region = true, .per_language = true,
               .manager_version = 2);
REGISTER_TABLE(CupPhaseDataManager, .name = "cup_phases", .per_language = true);
REGISTER_TABLE(CupAwardDataManager, .name = "cup_awards", .manager_version = 2);
REGISTER_TABLE(CupPraiseTextsDataManager, .name = "cup_praise_texts");
REGISTER_TABLE(RegulationCupScheduleDataManager, .name = "regulation_cup_schedules", .per_region = true,
               .per_language = true, .manager_version = 2);
REGISTER_TABLE(RegulationCupPhaseDataManager, .name = "regulation_cup_phases", .per_language = true);
REGISTER_TABLE(RegulationCupAwardDataManager, .name = "regulation_cup_awards", .manager_version = 2);
REGISTER_TABLE(RegulationCupPraiseTextsDataManager, .name = "regulation_cup_praise_texts");

namespace {

constexpr int kInCountryPhases = 4;
constexpr int kLaterStagePhases = 2;
constexpr platform::TimeSpan kNoticeHorizon(10, 0, 0, 0);

// The column holds a plain int, so the enum is cast for the comparison.
bool IsStage(const CupScheduleData& row, CUP_STEP step) { return row.world_cup_type == static_cast<int>(step); }

// The test is one-sided: a 0 in `row` matches any region or division, but a 0 in `current` matches
// only rows that also have 0. Keep the argument order when calling it.
bool IsSameSeries(const CupScheduleData& row, const CupScheduleData& current) {
  return (row.region_group == 0 || row.region_group == current.region_group) &&
         (row.division_id == 0 || row.division_id == current.division_id) &&
         row.world_cup_group == current.world_cup_group;
}

// The date is a pointer to a member of the shared base row, which lets one function serve both cup
// kinds and both the start and the end of entry.
template <class Rows>
Rows NearestAhead(const Rows& rows, int division_id, std::string EntryCupScheduleRow::* date, int minutes_before) {
  const platform::DateTime now = GameStateManager::GetCurrentTime();
  // Starting from the horizon makes it the outer limit: a moment exactly ten days ahead still
  // counts, a later one does not.
  platform::TimeSpan best = kNoticeHorizon;
  Rows nearest;
  for (const auto& row : rows) {
    if (!DataBase::IsOffered(*row, division_id)) continue;
    // A row whose date cannot be parsed is passed over and does not end the search.
    const std::optional<platform::DateTime> moment = DataBase::ParseUtc(row->time_zone_type, (*row).*date);
    if (!moment) continue;
    // The lead time moves the target earlier. If entry ends in 60 minutes and minutes_before is
    // 30, the distance is 30 minutes; with 60 or more it is no longer ahead and the row is
    // dropped.
    const platform::TimeSpan distance = *moment - now - platform::TimeSpan::FromMinutes(minutes_before);
    if (distance <= platform::TimeSpan() || distance > best) continue;
    // Only a strictly nearer row clears the list, so ties gather. Distances of 3, 1 and 1 days
    // leave the two rows at 1 day.
    if (distance < best) nearest.clear();
    best = distance;
    nearest.push_back(row);
  }
  return nearest;
}

}  // namespace

int CupScheduleData::GetPhaseMax() const {
  return IsStage(*this, CUP_STEP::IN_COUNTRY) ? kInCountryPhases : kLaterStagePhases;
}

// A list that is not read to completion gives -1, even if some entries were read. The loop does
// not stop at a match, so the last entry for a grade wins.
int CupScheduleData::GetAwardGroupId(int grade) const {
  std::vector<CupScheAward> awards;
  if (DataBase::ReadList(cup_award_groups, awards) != DataBase::ListEnd::Complete) return -1;
  int group = -1;
  for (const CupScheAward& award : awards) {
    if (award.rank_group == grade) group = award.cup_award_group;
  }
  return group;
}

int CupScheduleData::GetDispAwardGroupId(int grade, int phase_number) const {
  if (IsStage(*this, CUP_STEP::IN_COUNTRY)) return GetAwardGroupId(0);
  // Grade 1 is the top, so one grade up is one less. Grade 3 shows group 2 in phase 1 and its own
  // group 3 in phase 2; grade 1 in phase 1 would give 0 and is held at 1.
  return GetAwardGroupId(std::max(1, phase_number == kLaterStagePhases ? grade : grade - 1));
}

int CupScheduleData::GetMainAwardGroupId() const {
  return GetAwardGroupId(IsStage(*this, CUP_STEP::IN_COUNTRY) ? 0 : 1);
}

bool CupScheduleData::IsMiddleEntry() const {
  return !IsStage(*this, CUP_STEP::IN_COUNTRY) &&
         DataBase::IsRunning(time_zone_type, middle_entry_start_at, middle_entry_end_at);
}

auto CupScheduleDataManager::GetListBeforeCup(const Row& current) -> Rows {
  if (!current || IsStage(*current, CUP_STEP::IN_COUNTRY)) return {};
  // The strict comparison leaves out the current stage itself. Table order, not world_cup_type,
  // decides the order of the result.
  Rows stages = Where(
      [&](const auto& row) { return IsSameSeries(row, *current) && row.world_cup_type < current->world_cup_type; });
  std::ranges::reverse(stages);
  return stages;
}

auto CupScheduleDataManager::GetNextCup(const Row& current) -> Row {
  // The WORLD stage ends a series, so nothing is looked up after it.
  if (!current || IsStage(*current, CUP_STEP::WORLD)) return nullptr;
  return First([&](const auto& row) {
    // Stages are linked by consecutive type numbers: after type 2 only type 3 is accepted, and a
    // gap gives null.
    return IsSameSeries(row, *current) && row.world_cup_type == current->world_cup_type + 1;
  });
}

auto CupScheduleDataManager::GetHeldPeriodData(int division_id) -> Row {
  return First([&](const auto& row) {
    // Late entry counts as open too, so a stage can be returned after its normal entry period has
    // ended.
    return DataBase::IsOffered(row, division_id) && (row.IsEntryPeriod() || row.IsMiddleEntry());
  });
}

auto CupScheduleDataManager::GetNextCupEntryStartList(int division_id) -> Rows {
  return NearestAhead(AllData(), division_id, &EntryCupScheduleRow::entry_start_at, 0);
}

auto CupScheduleDataManager::GetNextCupEntryEndBeforeList(int division_id, int minutes_before) -> Rows {
  return NearestAhead(AllData(), division_id, &EntryCupScheduleRow::entry_end_at, minutes_before);
}

auto CupScheduleDataManager::AllDataToArrayCheckRegion() -> Rows {
  return Where([](const auto& row) { return row.IsOkRegionGroup(); });
}

std::string CupPhaseData::GetPhaseName() const {
  return PhasesDataManager::WithUserGroupName(name, phase_number, {"$phase_name"});
}

std::string CupPraiseTextsDataManager::GetPraiseText(int stage, int phase_number, int rank, int upper_line,
                                                     int lower_line) {
  // The first matching row is used, so where ranges overlap the order of the table decides.
  const Row praise = First([&](const auto& row) {
    return row.world_cup_type == stage && row.phase_number == phase_number && row.Covers(rank, upper_line, lower_line);
  });
  return praise ? praise->Line() : "";
}

std::string RegulationCupScheduleData::GetRegulationCupName() const {
  std::string text = name;
  // Each call works on the text left by the one before. A place that is null leaves its
  // placeholder as it is.
  const auto fill = [&](std::string_view placeholder, const auto& place) {
    if (place) text = platform::Replace(text, placeholder, place->name);
  };
  const auto& user = GameStateManager::mUserData.mValue();
  // Without user data or a known hometown, the name is returned with its placeholders still in it.
  if (const auto hometown = user ? HometownDataManager::Get(user->hometown_id) : nullptr) {
    fill("$hometown_name", hometown);
    fill("$area_name", hometown->GetAreaData());
    fill("$block_name", hometown->GetNationalityData());
  }
  return text;
}

int RegulationCupScheduleData::GetPhaseMax() const {
  // Counted from the phase table, unlike the fixed numbers of the normal cup; a schedule without
  // phase rows gives 0.
  return static_cast<int>(
      RegulationCupPhaseDataManager::Where([&](const auto& row) { return row.ScheduleId() == id; }).size());
}

auto RegulationCupScheduleDataManager::GetHeldPeriodData(int division_id) -> Row {
  return First([&](const auto& row) { return DataBase::IsOffered(row, division_id) && row.IsEntryPeriod(); });
}

auto RegulationCupScheduleDataManager::GetNextCupEntryStartList(int division_id) -> Rows {
  return NearestAhead(AllData(), division_id, &EntryCupScheduleRow::entry_start_at, 0);
}

auto RegulationCupScheduleDataManager::GetNextCupEntryEndBeforeList(int division_id, int minutes_before) -> Rows {
  return NearestAhead(AllData(), division_id, &EntryCupScheduleRow::entry_end_at, minutes_before);
}

auto RegulationCupScheduleDataManager::AllDataToArray() -> Rows {
  return Where([](const auto& row) { return row.IsOkRegionGroup(); });
}

std::string RegulationCupPhaseData::GetPhaseName() const {
  return PhasesDataManager::WithUserGroupName(name, phase_number, {"$hometown_name", "$area_name", "$block_name"});
}

std::string RegulationCupPraiseTextsDataManager::GetPraiseText(int phase_number, int rank, int upper_line) {
  const Row praise =
      First([&](const auto& row) { return row.phase_number == phase_number && row.Covers(rank, upper_line); });
  return praise ? praise->Line() : "";
}
