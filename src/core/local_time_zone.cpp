/*
 * Shifts UTC times by the region's correction, or by the device's zone when there is none.
 */
#include "core/local_time_zone.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/game_state_manager.h"

platform::DateTime LocalTimeZone::ConvertToLocalTime(platform::DateTime time) {
  if (GameStateManager::RegionTimeCorrection())
    return GameStateManager::GetTimeZoneTypeTime(GameStateManager::NATIONAL, time);
  // The offset is taken at `time` itself, since daylight saving may differ from now.
  return time + platform::LocalZone::At(time).utc_offset;
}

platform::DateTime LocalTimeZone::Now() { return ConvertToLocalTime(GameStateManager::GetCurrentTime()); }

std::string LocalTimeZone::GetTimeZoneName() {
  const std::optional<int> minutes = GameStateManager::RegionTimeCorrection();
  if (!minutes) return platform::LocalZone::Now().name;
  if (*minutes == 0) return "UTC";
  // The sign is written apart from the digits: -330 minutes gives "UTC-05:30".
  return fmt::format("UTC{}{:02}:{:02}", *minutes < 0 ? '-' : '+', std::abs(*minutes) / 60, std::abs(*minutes) % 60);
}
