/*
 * Answers with the system's clocks or, under virtual time, with a counter that only Advance moves,
 * and counts the live BusyScopes; all of it is atomic, as any thread may ask.
 */
#include "platform/base/clock.h"

#include <atomic>
#include <chrono>

namespace platform {
namespace {

std::atomic<bool> is_virtual = false;
std::atomic<int64_t> virtual_start = 0;
std::atomic<int64_t> virtual_elapsed = 0;
std::atomic<int> busy_count = 0;

template <class SystemClock>
int64_t Read() {
  return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

int64_t Clock::UnixMicroseconds() {
  return is_virtual ? virtual_start + virtual_elapsed : Read<std::chrono::system_clock>();
}

int64_t Clock::MonotonicMicroseconds() {
  return is_virtual ? virtual_elapsed.load() : Read<std::chrono::steady_clock>();
}

void Clock::UseVirtualTime(int64_t unix_microseconds) {
  // Time already advanced is taken off: with 5 elapsed and 100 asked for, the start is 95 and the
  // clock reads 100. It is stored before the switch, so no reader pairs virtual time with an old
  // start.
  virtual_start = unix_microseconds - virtual_elapsed;
  is_virtual = true;
}

bool Clock::IsVirtual() { return is_virtual; }
void Clock::Advance(int64_t microseconds) { virtual_elapsed += microseconds; }

void Clock::UseSystemTime() {
  is_virtual = false;
  virtual_start = virtual_elapsed = 0;
}

BusyScope::BusyScope() { ++busy_count; }
BusyScope::~BusyScope() { --busy_count; }
bool BusyScope::Any() { return busy_count > 0; }
int BusyScope::Count() { return busy_count; }

}  // namespace platform
