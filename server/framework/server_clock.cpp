/*
 * Keeps the server's time as an offset in seconds from the computer's, stored in the single row of
 * the `clock` table. `Start` settles that offset, the control "clock" changes it, and `Tick` adds
 * it to the computer's time and sets the process's clock.
 */
#include "server/framework/server_clock.h"

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/text.h"
#include "server/framework/environment.h"
#include "server/framework/hooks.h"

namespace server {
namespace {

// The insert runs at every start but takes effect only on the first, so a stored offset is kept.
SCHEMA(R"(CREATE TABLE IF NOT EXISTS clock (id INTEGER PRIMARY KEY, start_time TEXT NOT NULL, offset INTEGER NOT NULL);
          INSERT OR IGNORE INTO clock VALUES (1, '', 0))");

bool journeys_clock = false;

int64_t ComputerSeconds() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

// With the computer at 1000 s, a wanted time of 1600 s gives 600.
int64_t OffsetTo(const std::string& utc_time) {
  platform::DateTime time;
  if (!platform::DateTime::TryParse(utc_time, time)) throw std::runtime_error("not a time: " + utc_time);
  if (time.Kind() == platform::DateTimeKind::Local) time = time.ToUniversalTime();
  return time.ToUnixSeconds() - ComputerSeconds();
}

// "+90", "+15m", "+2h" or "+1d".
int64_t SecondsIn(const std::string& span) {
  // "+2h" gives 2 * 3600 = 7200, while "+90" ends in no unit and is read whole as seconds.
  const std::map<char, int64_t> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  if (!units.contains(span.back())) return platform::ParseInt(span);
  return platform::ParseInt(span.substr(0, span.size() - 1)) * units.at(span.back());
}

// The content's dates stay where the home's first start laid them: what follows the clock, such as the rival clubs
// and the union cups that ended early, is brought up to it.
CONTROL("clock", "[+SECONDS | +Nm | +Nh | +Nd | UTC TIME]") {
  const std::vector<std::string>& words = control.words;
  if (!words.empty()) {
    if (words.front().starts_with('+')) {
      control.db.Run("UPDATE clock SET offset = offset + ?", SecondsIn(words.front()));
    } else {
      // A time replaces the offset, where a span adds to it. It may hold a space and so arrive as
      // two words, hence the join.
      control.db.Run("UPDATE clock SET offset = ?", OffsetTo(platform::Join(words, " ")));
    }
    // The clock moves first, so that the hooks and the answer see the new time.
    ServerClock::Tick(control.db);
    OnContentLoaded::Run(control.db);
  }
  control.answer = DateText();
}

}  // namespace

void ServerClock::Start(Database& db, const std::string& start_time, bool for_journeys) {
  journeys_clock = for_journeys;
  const int64_t offset = start_time.empty() ? 0 : OffsetTo(start_time);
  // An unchanged option matches no row, which leaves the offset as it was. Leaving out an option
  // that was given last time counts as a change and sets the offset to 0.
  db.Run("UPDATE clock SET start_time = ?1, offset = ?2 WHERE start_time != ?1", start_time, offset);
  Tick(db);
}

void ServerClock::Tick(Database& db) {
  platform::Clock::UseVirtualTime((ComputerSeconds() + db.Value("SELECT offset FROM clock").Long()) * 1'000'000);
}

int64_t ServerClock::RecoveryTime(Database& db) {
  // The offset stands still between two moves of the clock, so only differences between these
  // values have a meaning for journeys.
  return journeys_clock ? db.Value("SELECT offset FROM clock").Long() : UnixNow();
}

}  // namespace server
