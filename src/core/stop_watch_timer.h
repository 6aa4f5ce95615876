#pragma once

#include "platform/base/clock.h"
#include "platform/base/date_time.h"

// Counts whole seconds of the monotonic clock, so neither a month's end nor a change of the device's clock moves it.
class StopWatchTimer {
 public:
  void Start() { startTime = Now(); }
  void Reset() { startTime = Now(); }
  void Stop() { startTime = {}; }
  platform::TimeSpan GetElapsed() const { return Now() - startTime; }

 private:
  static platform::TimeSpan Now() {
    return platform::TimeSpan(platform::Clock::MonotonicMicroseconds() / 1'000'000 *
                              platform::TimeSpan::kTicksPerSecond);
  }

  platform::TimeSpan startTime;
};
