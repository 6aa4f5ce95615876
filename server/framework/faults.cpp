#include "server/framework/faults.h"

#include <atomic>
#include <limits>
#include <map>
#include <vector>

#include "platform/base/text.h"
#include "server/framework/environment.h"
#include "server/framework/registry.h"

namespace server {
namespace {

enum class Kind { Status, Delay, LoseReply };

struct Pending {
  // PATH is a command's path, "*" for any command, or a part of a file's path.
  bool Matches(const std::string& request_path, bool is_api) const {
    return is_api ? path == "*" || path == request_path : platform::Contains(request_path, path);
  }

  Kind kind;
  double value;
  std::string path = "*";
  int times = 1;
};

std::vector<Pending> pending;
std::map<std::string, int> requests_seen;
// Delays taken by a request whose reply has not gone out yet.
std::atomic<int> delays_in_flight = 0;
bool maintenance = false;
std::optional<platform::DateTime> planned_maintenance;

// Reads "[PATH [TIMES | always]]" from word `first` on.
void Add(Kind kind, double value, const Control& control, size_t first) {
  Pending fault{kind, value};
  if (control.words.size() > first) fault.path = control.Word(first);
  if (control.words.size() > first + 1) {
    fault.times = control.Word(first + 1) == "always" ? std::numeric_limits<int>::max() : control.Number(first + 1);
  }
  pending.push_back(fault);
}

CONTROL("status", "CODE [PATH [TIMES | always]]") { Add(Kind::Status, control.Number(0), control, 1); }

CONTROL("delay", "SECONDS [PATH [TIMES | always]]") {
  Add(Kind::Delay, platform::ParseDouble(control.Word(0)), control, 1);
}

CONTROL("lose-reply", "[PATH [TIMES | always]]") { Add(Kind::LoseReply, 0, control, 0); }

CONTROL("maintenance", "on | off") { maintenance = control.Word(0) == "on"; }

CONTROL("maintenance-at", "MINUTES | off") {
  if (control.Word(0) == "off") {
    planned_maintenance.reset();
  } else {
    planned_maintenance = Now().AddMinutes(control.Number(0));
  }
}

CONTROL("clear-faults", "") {
  pending.clear();
  maintenance = false;
  planned_maintenance.reset();
}

// Whether a journey must still let real time pass: delays that wait for their request or hold a reply back.
CONTROL("delays", "") {
  int waiting = delays_in_flight;
  for (const Pending& fault : pending) {
    if (fault.kind == Kind::Delay && fault.times > 0) ++waiting;
  }
  control.answer = std::to_string(waiting);
}

CONTROL("count", "PATH") { control.answer = std::to_string(requests_seen[control.Word(0)]); }

}  // namespace

Faults Faults::Take(const std::string& path, bool is_api) {
  ++requests_seen[path];
  Faults faults;
  for (Pending& fault : pending) {
    if (fault.times <= 0 || !fault.Matches(path, is_api)) continue;
    if (fault.kind == Kind::Status && faults.status) continue;
    --fault.times;
    if (fault.kind == Kind::Status) faults.status = static_cast<int>(fault.value);
    if (fault.kind == Kind::Delay) faults.delay_seconds += fault.value;
    if (fault.kind == Kind::LoseReply) faults.lose_reply = true;
  }
  if (faults.delay_seconds > 0) ++delays_in_flight;
  return faults;
}

void Faults::DelayServed() { --delays_in_flight; }

bool Faults::IsMaintenance() { return maintenance; }

std::optional<platform::DateTime> Faults::PlannedMaintenance() {
  if (planned_maintenance && *planned_maintenance <= Now()) planned_maintenance.reset();
  return planned_maintenance;
}

}  // namespace server
