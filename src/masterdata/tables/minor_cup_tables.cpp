/*
 * Finds the running or next challenge and beginner cup, and produces the phase names, daily play
 * windows and praise texts that go with them. Schedules are filtered by division and by time, with
 * the dates parsed from their text cells during the search. Phase names pass through
 * PhasesDataManager, which puts in the name of the user's own group.
 */
#include "masterdata/tables/minor_cup_tables.h"

#include <optional>
#include <string>

#include "core/utility.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/table_support.h"

REGISTER_TABLE(ChallengeCupScheduleDataManager, .name = "challenge_cup_schedules", .per_region = true,
               .per_language = true);
REGISTER_TABLE(ChallengeCupAwardsDataManager, .name = "challenge_cup_awards");
REGISTER_TABLE(ChallengeCupPraiseTextsDataManager, .name = "challenge_cup_praise_texts");
REGISTER_TABLE(BeginnerCupScheduleDataManager, .name = "beginner_cup_schedules", .per_region = true,
               .per_language = true);
REGISTER_TABLE(BeginnerCupPhaseDataManager, .name = "beginner_cup_phases", .per_language = true);
REGISTER_TABLE(BeginnerCupAwardDataManager, .name = "beginner_cup_awards", .manager_version = 2);
REGISTER_TABLE(BeginnerCupPraiseTextsDataManager, .name = "beginner_cup_praise_texts");

auto ChallengeCupScheduleDataManager::GetHeldPeriodData(int division_id) -> Row {
  return First([&](const auto& row) { return DataBase::IsOffered(row, division_id) && DataBase::IsRunning(row); });
}

auto ChallengeCupScheduleDataManager::GetNextOpeningData(platform::DateTime date, int division_id) -> Row {
  // `best` is the smallest gap so far. A start must be strictly nearer to replace it, so one
  // exactly 365 days off is left out and, of two equal starts, the earlier row stays.
  platform::TimeSpan best = platform::TimeSpan::FromDays(365);
  Row next;
  for (const Row& row : AllData()) {
    const std::optional<platform::DateTime> start = DataBase::ParseDate(row->start_at);
    // The test for a missing start has to come first, since the next two read through it.
    if (!start || *start <= date || *start - date >= best || !DataBase::IsOffered(*row, division_id)) continue;
    best = *start - date;
    next = row;
  }
  return next;
}

std::string ChallengeCupPraiseTextsDataManager::GetPraiseText(int rank) {
  const Row praise = First([&](const auto& row) { return row.Covers(rank); });
  return praise ? praise->Line() : "";
}

auto BeginnerCupScheduleDataManager::GetHeldPeriodData(int division_id) -> Row {
  return First([&](const auto& row) { return DataBase::IsOffered(row, division_id) && DataBase::IsRunning(row); });
}

std::string BeginnerCupPhaseData::GetPhaseName() const {
  // The phase number also selects the group: phase 2 takes the name behind the hometown's
  // phase_id2.
  return PhasesDataManager::WithUserGroupName(name, phase_number, {"$phase_name"});
}

void BeginnerCupPhaseData::GetBeginnerCupStartEndTime(std::string& start, std::string& end) const {
  // Cleared before parsing so that the early return leaves no old text in strings the caller
  // reuses.
  start.clear();
  end.clear();
  const std::optional<platform::DateTime> opens = DataBase::ParseDate(start_time);
  const std::optional<platform::DateTime> closes = DataBase::ParseDate(end_time);
  if (!opens || !closes) return;

  const platform::DateTime today = DataBase::NowIn(time_zone_type).Date();
  // A close earlier in the day than the opening belongs to the next day: 22:00 to 01:00 ends
  // tomorrow, 10:00 to 12:00 ends today. Equal times stay on one day.
  const bool past_midnight = closes->TimeOfDay() < opens->TimeOfDay();
  start = DataBase::DateText(today + opens->TimeOfDay());
  end = DataBase::DateText(today.AddDays(past_midnight ? 1 : 0) + closes->TimeOfDay());
}

std::string BeginnerCupPraiseTextsDataManager::GetPraiseText(int phase_number, int rank, int upper_line) {
  const Row praise =
      First([&](const auto& row) { return row.phase_number == phase_number && row.Covers(rank, upper_line); });
  if (!praise) return "";

  const std::string& key = praise->text_key;
  // The key decides which numbers the text receives. For phase 2 this pair gets 2 and 3, the next
  // pair only 2, and any other text is returned unformatted, so a new text with number slots needs
  // its key added here.
  if (key == "MSG_TUTORIAL_S_SECRETARY78100" || key == "MSG_TUTORIAL_S_SECRETARY78110") {
    return Utility::StringFormat(praise->Line(), phase_number, phase_number + 1);
  }
  if (key == "MSG_TUTORIAL_S_SECRETARY78200" || key == "MSG_TUTORIAL_S_SECRETARY78210") {
    return Utility::StringFormat(praise->Line(), phase_number);
  }
  return praise->Line();
}
