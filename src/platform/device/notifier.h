#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/base/date_time.h"

namespace platform {

// Stands in for the phone's scheduled notifications. One that falls due is shown as an alert; none outlives the
// process.
class Notifier {
 public:
  struct Reminder {
    std::string title;
    std::string message;
    DateTime due;  // UTC.
  };

  // Takes the place of an earlier one with that id.
  static void Schedule(int id, const std::string& title, const std::string& message, int64_t seconds);
  static void Cancel(int id);
  static std::map<int, Reminder> Pending();
};

}  // namespace platform
