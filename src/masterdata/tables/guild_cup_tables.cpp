/*
 * Unpacks the cup rows after loading and finds the cup that is open, under way, coming up or
 * finished for a division. AfterSetup turns the JSON cells into typed lists, while the day cells
 * stay text and are parsed at each query. Queries against the present moment take the row's time
 * zone into account, whereas GetDay compares times just as they are written. Searches that find no
 * cup return null.
 */
#include "masterdata/tables/guild_cup_tables.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/json_helper.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/format.h"

REGISTER_TABLE(GuildCupSchedulesDataManager, .name = "guild_cup_schedules", .per_language = true);
REGISTER_TABLE(GuildCupPraiseTextsDataManager, .name = "guild_cup_praise_texts");

namespace {

using platform::DateTime;
using Cup = GuildCupSchedulesData;

// Moves one JSON cell into its list and then empties the cell, so a second run finds no text and
// leaves the list alone. Text that is not a JSON array throws before the cell is cleared.
template <class T>
void TakeAwards(std::string& cell, std::vector<T>& list) {
  if (!cell.empty() && DataBase::ReadList(cell, list, {.skip_null = true}) == DataBase::ListEnd::NotJson) {
    throw std::runtime_error("not a JSON array: " + cell);
  }
  cell.clear();
}

}  // namespace

void GuildCupSchedulesData::AfterSetup() {
  TakeAwards(join_awards, mJoinAwads);
  TakeAwards(drop_medal_list, mDropMedalList);
  TakeAwards(drop_campaign_items, mDropCampaignItems);
  TakeAwards(week_total_point_award_items, mWeekTotalPointAwardItems);

  if (ranking_corrections.empty()) return;
  // The leading 0 fills index 0 so that a rank can be used directly as the index: with 3 members
  // the list has 4 entries, and rank 3 reads entry 3. Without correction text the list is not
  // filled at all, so check its size before indexing.
  mRankingCorrections = {0};
  const int members = GameConstantDataManager::Get("MAX_GUILD_USER")->intValue;
  for (int rank = 1; rank <= members; ++rank) {
    mRankingCorrections.push_back(
        JsonUtility::getIntValue(ranking_corrections, platform::Format("GUILD_CUP_RANKING_CORRECTION_{0}", rank)));
  }
  ranking_corrections.clear();
}

const std::string& GuildCupSchedulesData::DayBound(int day, bool start) const {
  const std::array starts = {&day_1_start_at, &day_2_start_at, &day_3_start_at, &day_4_start_at,
                             &day_5_start_at, &day_6_start_at, &day_7_start_at};
  const std::array ends = {&day_1_end_at, &day_2_end_at, &day_3_end_at, &day_4_end_at,
                           &day_5_end_at, &day_6_end_at, &day_7_end_at};
  // Day 0 gives the cell of day 1 and day 9 that of day 7, so the reference is always to a member
  // of this row and lives as long as the row does.
  return *(start ? starts : ends)[std::clamp(day, 1, kDays) - 1];
}

DateTime GuildCupSchedulesData::GetDateTime(int day, bool start, bool use_time_zone) const {
  const std::optional<DateTime> date = DataBase::ParseDate(DayBound(day, start));
  if (!date) return DateTime::MinValue();
  // The written time goes to UTC by the cup's own zone first, and only then to the device's zone.
  return use_time_zone
             ? LocalTimeZone::ConvertToLocalTime(GameStateManager::ConvertTimeToUTCZero(time_zone_type, *date))
             : *date;
}

// The date must be in the same zone as the cells. Both ends of a window count, so when one day
// ends at the very moment the next starts, the earlier day wins. A day with an unreadable bound is
// skipped.
int GuildCupSchedulesData::GetDay(DateTime date) const {
  for (int day = 1; day <= kDays; ++day) {
    const std::optional<DateTime> start = DataBase::ParseDate(DayBound(day, true));
    const std::optional<DateTime> end = DataBase::ParseDate(DayBound(day, false));
    if (start && end && isInterval(date, *start, *end)) return day;
  }
  return 0;
}

auto GuildCupSchedulesDataManager::OfDivision(int division_id) -> Rows {
  return Where([&](const Cup& cup) { return cup.division_id == division_id; });
}

auto GuildCupSchedulesDataManager::GetOpeningData(int division_id, int& day) -> Row {
  for (const Row& cup : OfDivision(division_id)) {
    // The caller's variable is the loop counter, so on a match it already holds the open day; it
    // must be reset when nothing matches.
    for (day = 1; day <= Cup::kDays; ++day) {
      if (DataBase::IsRunning(cup->time_zone_type, cup->DayBound(day, true), cup->DayBound(day, false))) return cup;
    }
  }
  day = 0;
  return nullptr;
}

auto GuildCupSchedulesDataManager::GetHeldPeriodData(int division_id) -> Row {
  return First([&](const Cup& cup) {
    return cup.division_id == division_id &&
           DataBase::IsRunning(cup.time_zone_type, cup.day_1_start_at, cup.day_7_end_at);
  });
}

auto GuildCupSchedulesDataManager::GetBeforeScheduleData(int division_id, int days1, int days2) -> Row {
  Row soonest;
  DateTime soonest_start = DateTime::MaxValue();
  for (const Row& cup : OfDivision(division_id)) {
    const std::optional<DateTime> start = DataBase::ParseDate(cup->day_1_start_at);
    if (!start || *start > soonest_start) continue;
    // The window is counted back from the start: with 7 and 2, a cup starting on the 10th is found
    // from the 3rd to the 8th at the same time of day.
    if (DataBase::IsRunning(cup->time_zone_type, DataBase::DateText(start->AddDays(-days1)),
                            DataBase::DateText(start->AddDays(-days2)))) {
      soonest = cup;
      soonest_start = *start;
    }
  }
  return soonest;
}

// The moment must be in UTC, like the ends it is compared with. A cup that ends exactly then does
// not count, and of two cups with the same end the first row is kept.
auto GuildCupSchedulesDataManager::LastEndedBefore(int division_id, DateTime moment) -> Row {
  Row last;
  DateTime last_end = DateTime::MinValue();
  for (const Row& cup : OfDivision(division_id)) {
    if (cup->time_zone_type < GameStateManager::UTC || cup->time_zone_type > GameStateManager::CONTINENT) continue;
    const std::optional<DateTime> end = DataBase::ParseUtc(cup->time_zone_type, cup->day_7_end_at);
    if (end && *end < moment && *end > last_end) {
      last = cup;
      last_end = *end;
    }
  }
  return last;
}

auto GuildCupSchedulesDataManager::GetLastTimeData(int division_id) -> Row {
  return LastEndedBefore(division_id, GameStateManager::GetCurrentTime());
}

auto GuildCupSchedulesDataManager::GetBeforeLastData(int division_id) -> Row {
  const Row last = GetLastTimeData(division_id);
  const std::optional<DateTime> start =
      last ? DataBase::ParseUtc(last->time_zone_type, last->day_1_start_at) : std::nullopt;
  return start ? LastEndedBefore(division_id, *start) : nullptr;
}
