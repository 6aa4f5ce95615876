#include "server/framework/faults.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/status_code.h"
#include "platform/base/enum.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"
#include "server/framework/registry.h"

namespace server {
namespace {

enum class Kind { Status, Delay, Hold, LoseReply, ExpireSession, Maintenance };

// PATH "each" stands for the first request of every command from then on, so that one journey can force a fault on
// every command of a road; a resend of that command goes through. PATH "every" stands for every request from then
// on, each command as often as the road sends it, while the resends of one request go through. It spares the badge
// request, which the game never sends again: it asks anew at the home screen's next entry.
constexpr std::string_view kEachCommand = "each";
constexpr std::string_view kEveryRequest = "every";
constexpr std::string_view kNeverResent = "get_badge";

struct Pending {
  // PATH is a command's path, "*" for any command, "each", "every", or a part of a file's path.
  bool Matches(const std::string& request_path, bool is_api, const std::string& token) const {
    if (path == kEachCommand) return is_api && !commands_hit.contains(request_path);
    if (path == kEveryRequest) {
      return is_api && !token.empty() && !tokens_hit.contains(token) && request_path != kNeverResent;
    }
    return is_api ? path == "*" || path == request_path : platform::Contains(request_path, path);
  }

  bool IsBroad() const { return path == kEachCommand || path == kEveryRequest; }

  Kind kind;
  double value;
  std::string path = "*";
  int times = 1;
  std::set<std::string> commands_hit = {};
  std::set<std::string> tokens_hit = {};
};

std::vector<Pending> pending;
// Requests refused by a "status" whose refusal was lost on its way back: their resend is refused alike, as the server
// would refuse it again.
std::map<std::string, int> lost_refusals;
std::map<std::string, int> requests_seen;
// The tokens of the requests read for each command: a request and its resends are one.
std::map<std::string, std::set<std::string>> tokens_read;
// Delays taken by a request whose reply has not gone out yet.
std::atomic<int> delays_in_flight = 0;
// The failures that the server's own checks answered, by command and result code, for random play to name.
std::map<std::pair<std::string, int>, int> refusals;
// Commands in the order of their first request, for a list of what a road sends.
std::vector<std::string> commands_in_order;
bool maintenance_on = false;
std::optional<platform::DateTime> planned_maintenance;

// Replies held back until a journey releases them. A hold is numbered as it is taken, on the main loop, and a
// connection's thread waits for its number to be released: so a release that comes before the wait still counts. Never
// destroyed, as a held thread may still wait when the server ends.
struct Holds {
  std::mutex mutex;
  std::condition_variable released_now;
  uint64_t taken = 0;
  uint64_t released = 0;
  int waiting = 0;

  static Holds& Get() {
    static auto* holds = new Holds;
    return *holds;
  }
  uint64_t Take() {
    std::lock_guard lock(mutex);
    ++waiting;
    return ++taken;
  }
  void ReleaseAll() {
    {
      std::lock_guard lock(mutex);
      released = taken;
    }
    released_now.notify_all();
  }
  void Await(uint64_t hold) {
    std::unique_lock lock(mutex);
    released_now.wait(lock, [&] { return released >= hold; });
    --waiting;
  }
  int Waiting() {
    std::lock_guard lock(mutex);
    return waiting;
  }
};

void EndHolds() {
  std::erase_if(pending, [](const Pending& fault) { return fault.kind == Kind::Hold; });
  Holds::Get().ReleaseAll();
}

// Reads "[PATH [TIMES | always]]" from word `first` on.
void Add(Kind kind, double value, const Control& control, size_t first) {
  Pending fault{kind, value};
  if (control.words.size() > first) fault.path = control.Word(first);
  if (control.words.size() > first + 1) {
    fault.times = control.Word(first + 1) == "always" ? std::numeric_limits<int>::max() : control.Number(first + 1);
  }
  if (fault.path == kEachCommand || fault.path == kEveryRequest) fault.times = std::numeric_limits<int>::max();
  pending.push_back(fault);
}

CONTROL("status", "CODE [PATH [TIMES | always]]") { Add(Kind::Status, control.Number(0), control, 1); }

CONTROL("delay", "SECONDS [PATH [TIMES | always]]") {
  Add(Kind::Delay, platform::ParseDouble(control.Word(0)), control, 1);
}

CONTROL("lose-reply", "[PATH [TIMES | always]]") { Add(Kind::LoseReply, 0, control, 0); }

// Holds a reply back until "release-replies", so that a journey says when it arrives, in the game's own time.
CONTROL("hold-reply", "[PATH [TIMES | always]]") { Add(Kind::Hold, 0, control, 0); }

// Sends every reply held back, and ends the holds that still wait for their request.
CONTROL("release-replies", "") { EndHolds(); }

// How many replies are held back now.
CONTROL("held-replies", "") { control.answer = std::to_string(Holds::Get().Waiting() + CountHeldChatReplies::Ask()); }

// The session ends just before the request arrives, as when it lapses while the player looks at a screen.
CONTROL("expire-before", "[PATH [TIMES | always]]") { Add(Kind::ExpireSession, 0, control, 0); }

CONTROL("maintenance", "on | off") { maintenance_on = control.Word(0) == "on"; }

// A maintenance that has begun just before the request arrives and ends as soon as it is answered.
CONTROL("maintenance-for", "[PATH [TIMES | always]]") { Add(Kind::Maintenance, 0, control, 0); }

CONTROL("maintenance-at", "MINUTES | off") {
  if (control.Word(0) == "off") {
    planned_maintenance.reset();
  } else {
    planned_maintenance = Now().AddMinutes(control.Number(0));
  }
}

CONTROL("clear-faults", "") {
  EndHolds();
  pending.clear();
  lost_refusals.clear();
  maintenance_on = false;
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

// The errors that this run of the server has logged, on any thread: a journey that plays at random fails on them.
struct LoggedErrors {
  std::mutex mutex;
  int count = 0;
  std::string first;

  static LoggedErrors& Get() {
    static auto* errors = new LoggedErrors;
    return *errors;
  }
};

const platform::LogListener error_listener([](platform::LogLevel level, std::string_view message) {
  if (level != platform::LogLevel::Error) return;
  LoggedErrors& errors = LoggedErrors::Get();
  std::lock_guard lock(errors.mutex);
  if (errors.count++ == 0) errors.first = message;
});

// How many errors were logged, and the first of them: "0", or "2 exception in ...".
CONTROL("logged-errors", "") {
  LoggedErrors& errors = LoggedErrors::Get();
  std::lock_guard lock(errors.mutex);
  control.answer = std::to_string(errors.count) + (errors.count > 0 ? " " + errors.first : std::string());
}

CONTROL("count", "PATH") { control.answer = std::to_string(requests_seen[control.Word(0)]); }

// How many requests of a command were read, each with its resends once: what the game meant to send, whatever
// faults made it send again.
CONTROL("sent", "PATH") { control.answer = std::to_string(tokens_read[control.Word(0)].size()); }

// Every command this run of the server has been sent, in the order of its first request, with its count.
CONTROL("requests", "") {
  std::vector<std::string> counted;
  for (const std::string& command : commands_in_order) {
    counted.push_back(command + " " + std::to_string(requests_seen[command]));
  }
  control.answer = platform::Join(counted, "; ");
}

// Every command that the server refused this run, with the result code and how often: "" when none was.
CONTROL("refusals", "") {
  std::vector<std::string> counted;
  for (const auto& [refused, count] : refusals) {
    counted.push_back(fmt::format("{} {} x{}", refused.first,
                                  platform::EnumName(static_cast<Network::StatusCode>(refused.second)), count));
  }
  control.answer = platform::Join(counted, "; ");
}

}  // namespace

Faults Faults::Take(const std::string& path, bool is_api, const std::string& token) {
  if (is_api && ++requests_seen[path] == 1) commands_in_order.push_back(path);
  if (!is_api) ++requests_seen[path];
  Faults faults;
  if (const auto lost = lost_refusals.find(token); !token.empty() && lost != lost_refusals.end()) {
    faults.status = lost->second;
    lost_refusals.erase(lost);
  }
  // A held reply, a lost one or a maintenance that a journey lays on this command plays as it stands: a fault laid on
  // every request or each command does not lose its reply or end the session before it, but waits for the next
  // request, or the resend. (A forced refusal may be lost: its resend is refused alike.)
  const bool aimed = std::ranges::any_of(pending, [&](const Pending& fault) {
    return !fault.IsBroad() && fault.kind != Kind::Delay && fault.kind != Kind::Status && fault.times > 0 &&
           fault.Matches(path, is_api, token);
  });
  for (Pending& fault : pending) {
    if (fault.times <= 0 || !fault.Matches(path, is_api, token)) continue;
    if (aimed && fault.IsBroad() && fault.kind != Kind::Delay) continue;
    if (fault.kind == Kind::Status && faults.status) continue;
    --fault.times;
    if (fault.path == kEachCommand) fault.commands_hit.insert(path);
    if (fault.path == kEveryRequest) fault.tokens_hit.insert(token);
    if (fault.kind == Kind::Status) faults.status = static_cast<int>(fault.value);
    if (fault.kind == Kind::Delay) faults.delay_seconds += fault.value;
    if (fault.kind == Kind::Hold && faults.hold == 0) faults.hold = Holds::Get().Take();
    if (fault.kind == Kind::LoseReply) faults.lose_reply = true;
    if (fault.kind == Kind::ExpireSession) faults.expire_session = true;
    if (fault.kind == Kind::Maintenance) faults.maintenance = true;
  }
  if (faults.status && faults.lose_reply && !token.empty()) lost_refusals[token] = *faults.status;
  if (faults.delay_seconds > 0) ++delays_in_flight;
  return faults;
}

void Faults::Read(const std::string& path, const std::string& token) { tokens_read[path].insert(token); }

void Faults::Refused(const std::string& path, int status) { ++refusals[{path, status}]; }

void Faults::DelayServed() { --delays_in_flight; }

void Faults::AwaitRelease(uint64_t hold) { Holds::Get().Await(hold); }

bool Faults::WantTokens() {
  return std::ranges::any_of(pending,
                             [](const Pending& fault) { return fault.path == kEveryRequest && fault.times > 0; });
}

bool Faults::IsMaintenance() { return maintenance_on; }

std::optional<platform::DateTime> Faults::PlannedMaintenance() {
  if (planned_maintenance && *planned_maintenance <= Now()) planned_maintenance.reset();
  return planned_maintenance;
}

}  // namespace server
