#pragma once

#include <string>

#include "platform/base/date_time.h"

class LocalTimeZone {
 public:
  static platform::DateTime ConvertToLocalTime(platform::DateTime time) {
    return time + platform::LocalZone::At(time).utc_offset;
  }
  static std::string GetTimeZoneName() { return platform::LocalZone::Now().name; }
};
