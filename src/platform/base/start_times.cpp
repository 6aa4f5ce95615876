#include "platform/base/start_times.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace platform::StartTimes {
namespace {

std::atomic<bool> on = false;

double BootSeconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// When the process began, in seconds since the machine booted: the 22nd field of its stat line. The second field, its
// name, is in parentheses and may hold spaces, so the count starts after the last one.
double ProcessStart() {
  std::ifstream file("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos) return BootSeconds();
  std::istringstream fields(line.substr(name_end + 1));
  std::string field;
  for (int index = 3; index < 22 && fields >> field;) ++index;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return BootSeconds();
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Print(std::string_view kind, std::string_view what) {
  if (!on) return;
  std::fprintf(stderr, "start %.3f %.*s %.*s\n", Now(), static_cast<int>(kind.size()), kind.data(),
               static_cast<int>(what.size()), what.data());
}

}  // namespace

double Now() {
  static const double start = ProcessStart();
  return BootSeconds() - start;
}

void SwitchOn() {
  on = true;
  // For laying the moments beside a profile that was recorded on the boot clock.
  std::fprintf(stderr, "start 0.000 began %.3f s after the machine booted\n", BootSeconds() - Now());
}
bool IsOn() { return on; }

void Mark(std::string_view moment) { Print("mark", moment); }
void BeginWait(std::string_view name, double seconds) {
  if (on) Print("wait", std::to_string(seconds).substr(0, 5) + " " + std::string(name));
}
void EndWait(std::string_view name) { Print("end", name); }

}  // namespace platform::StartTimes
