#pragma once

#include <cstdint>

namespace platform {

// The only source of wall-clock and monotonic time. Safe on any thread.
class Clock {
 public:
  static int64_t UnixMicroseconds();
  // Counts from an arbitrary start and never jumps.
  static int64_t MonotonicMicroseconds();
  static double MonotonicSeconds() { return static_cast<double>(MonotonicMicroseconds()) / 1e6; }

  // From here on both clocks move only through Advance, so that a run can be repeated exactly.
  static void UseVirtualTime(int64_t unix_microseconds);
  static bool IsVirtual();
  static void Advance(int64_t microseconds);
  // Back to the system's clocks with no virtual time gone by, as the program starts: for a process that runs many
  // programs' worth of work one after another.
  static void UseSystemTime();
};

// Held by whatever works off the main thread. Virtual time stands still while any is alive.
class BusyScope {
 public:
  BusyScope();
  BusyScope(const BusyScope&) : BusyScope() {}
  BusyScope& operator=(const BusyScope&) = default;
  ~BusyScope();

  static bool Any();
  static int Count();
};

}  // namespace platform
