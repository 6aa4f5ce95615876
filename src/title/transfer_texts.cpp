/*
 * Builds the messages that refuse to move a club, and the lines that list clubs with their levels.
 * Each builder looks up a text by its key and fills in numbers or dates worked out from the time
 * strings it is given. Remaining waits are measured against the game's UTC clock, while the time
 * of last play is turned into the device's local time.
 */
#include "title/transfer_texts.h"

#include "api/account_records.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/utility.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"

namespace TransferTexts {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// The result is negative once `end` has passed.
TimeSpan TimeUntil(DateTime end) { return end - GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC); }

// Begun minutes count as whole ones: 4 minutes 20 seconds give 5, and exactly 4 minutes give 4. A
// result of 0 becomes 1, so the player is not told to wait zero minutes.
int MinutesRoundedUp(TimeSpan span) {
  const int minutes = static_cast<int>(span.TotalMinutes()) + (span.Seconds() > 0);
  return minutes == 0 ? 1 : minutes;
}

std::string DateOf(DateTime time) { return time.ToString(GameCommonManager::GetYMD()); }

std::string TimeOf(DateTime time) { return time.ToString(GameCommonManager::GetHMS(true)); }

// When a club was last played, on this device's clock and written as the game writes its dates.
std::string PlayedAt(const std::string& played_at) {
  DateTime time;
  // A time that cannot be parsed is shown just as it came.
  if (!DateTime::TryParse(played_at, time)) return played_at;
  const DateTime local = LocalTimeZone::ConvertToLocalTime(time);
  return DateOf(local) + " " + TimeOf(local);
}

}  // namespace

std::string WithStatus(std::string_view key, Network::StatusCode status) {
  return Utility::StringFormat(TextDataManager::Change(key), static_cast<int>(status));
}

std::string MovedTooRecently(const std::string& moved_at, bool round_up) {
  const std::string text = TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_009");
  DateTime moved;
  if (!DateTime::TryParse(moved_at, moved)) return text;
  // The wait runs from the move itself. With a wait of one hour and a move 20 minutes 30 seconds
  // ago, 39 minutes 30 seconds are left, shown as 40 when rounded up and as 39 otherwise.
  const TimeSpan left = TimeUntil(moved) + TimeSpan::FromHours(GameStateManager::CHANGE_USER_TERMINAL_ERROR_ADD_HOURS);
  return Utility::StringFormat(text, round_up ? MinutesRoundedUp(left) : static_cast<int>(left.TotalMinutes()));
}

std::string PasswordBanned(const std::string& banned_until) {
  DateTime end;
  // The text needs a number, so an unreadable time falls back to the general error with its status
  // code.
  if (!DateTime::TryParse(banned_until, end))
    return WithStatus("MSG_ERROR_01", Network::StatusCode::TERMINAL_CHANGE_USER_PASSWORD_BANNED);
  const TimeSpan left = TimeUntil(end);
  // Above 60 minutes the text speaks of hours, the whole ones plus one, so 90 minutes give 2.
  // Exactly 60 minutes still uses the text for minutes.
  if (left.TotalMinutes() > 60) {
    return Utility::StringFormat(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_007"),
                                 static_cast<int>(left.TotalHours()) + 1);
  }
  return Utility::StringFormat(TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_007_MINUTESLEFT"),
                               MinutesRoundedUp(left));
}

std::string DeviceLimit(const std::string& changed_at) {
  const std::string text = TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_010");
  DateTime time;
  return DateTime::TryParse(changed_at, time) ? Utility::StringFormat(text, DateOf(time), TimeOf(time)) : text;
}

std::string TooManyWrongPasswords(const std::string& changed_at) {
  const std::string text = TextDataManager::Change("MSG_CHANGEUSERTERMINALERROR_D_005");
  DateTime time;
  return DateTime::TryParse(changed_at, time) ? Utility::StringFormat(text, DateOf(time) + TimeOf(time)) : text;
}

std::string ClubLines(std::string_view line_key, const std::vector<std::shared_ptr<DivisionUser>>& clubs,
                      bool with_last_play) {
  // With the last play shown, the bar stands both after the name and between level and time.
  // Without it the bar is empty and both values stay plain.
  const std::string bar = with_last_play ? "  <color=yellow>|</color>  " : "";
  std::vector<std::string> lines;
  for (const auto& club : clubs) {
    const std::string level = std::to_string(club->level) + (with_last_play ? bar + PlayedAt(club->played_at) : "");
    lines.push_back(Utility::StringFormat(TextDataManager::Change(line_key), club->club_name + bar, level));
  }
  // The clubs keep their order, and an empty list gives an empty string.
  return platform::Join(lines, "\n");
}

}  // namespace TransferTexts
