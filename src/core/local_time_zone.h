#pragma once

#include <string>

#include "platform/base/date_time.h"

// The game's time zone, in which every date and time is shown: the time of the club's region, in which its days and
// schedules run, so that what a screen says and when it happens agree; the device's own zone while no region is known.
class LocalTimeZone {
 public:
  // A UTC time in the game's zone.
  static platform::DateTime ConvertToLocalTime(platform::DateTime time);
  // The game's clock in the game's zone.
  static platform::DateTime Now();
  // "UTC", "UTC+09:00" or "UTC-05:00" for a region; the device's zone's name without one.
  static std::string GetTimeZoneName();
};
