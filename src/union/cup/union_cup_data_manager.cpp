#include "union/cup/union_cup_data_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"

namespace {

constexpr std::array<const char*, 6> kWinBonusByLevelDifference = {
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_0", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_1", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_2",
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_3", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_4", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_5"};

// A missing constant counts as 0.
int ConstantOrZero(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

// The seven days of a cup and the pauses after the first six, in time order: day N is [N-1][0..1], its pause runs
// from the end of day N to the start of day N+1.
struct CupDays {
  explicit CupDays(const GuildCupSchedulesData& schedule)
      : zone(schedule.time_zone_type),
        days{{{schedule.day_1_start_at, schedule.day_1_end_at},
              {schedule.day_2_start_at, schedule.day_2_end_at},
              {schedule.day_3_start_at, schedule.day_3_end_at},
              {schedule.day_4_start_at, schedule.day_4_end_at},
              {schedule.day_5_start_at, schedule.day_5_end_at},
              {schedule.day_6_start_at, schedule.day_6_end_at},
              {schedule.day_7_start_at, schedule.day_7_end_at}}} {}

  bool InDay(int index) const { return GameStateManager::IsWithinTheTime(zone, days[index][0], days[index][1]); }
  bool InPauseAfter(int index) const {
    return GameStateManager::IsWithinTheTime(zone, days[index][1], days[index + 1][0]);
  }

  int zone;
  std::array<std::array<std::string, 2>, 7> days;
};

}  // namespace

int UnionCupDataManager::GetGuildCupDay() {
  if (mMessanger) mGuildCupDay = mMessanger->GetGuildCupDay(mMessanger->mCurrentGuildCupScheduleId.value_or(0));
  return mGuildCupDay;
}

int UnionCupDataManager::GetNextGuildCupDay() {
  if (!mMessanger) return 0;
  return GetGuildCupDay() + 1;
}

void UnionCupDataManager::GoToUnionCupSceneFromMenu() { NotBuilt("union cup", kShowNotice); }

int UnionCupDataManager::GetWinLvBonus(int player_lv, int opponent_lv) const {
  const int unit = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_UNIT");
  if (unit == 0) return 0;
  const int max = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_MAX");
  const int difference = opponent_lv - player_lv;
  const int base = difference < 0 ? 0 : std::min(difference, max);
  const int step = static_cast<int>(std::ceil(static_cast<float>(base) / static_cast<float>(unit)));
  const int index = std::clamp(step, 0, static_cast<int>(kWinBonusByLevelDifference.size()) - 1);
  return ConstantOrZero(kWinBonusByLevelDifference[index]);
}

int UnionCup::Messanger::GetGuildCupDay(int schedule_id) const {
  if (schedule_id == 0) return 1;
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return 0;
  const CupDays days(*schedule);
  for (int index = 0; index < 6; ++index) {
    if (days.InDay(index) || days.InPauseAfter(index)) return index + 1;
  }
  return days.InDay(6) ? 7 : 0;
}

bool UnionCup::Messanger::GetGuildCupInterval(int schedule_id) const {
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  if (!schedule) return false;
  const CupDays days(*schedule);
  for (int index = 0; index < 6; ++index) {
    if (days.InDay(index)) return false;
    if (days.InPauseAfter(index)) return true;
  }
  return false;
}
