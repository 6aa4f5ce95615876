/*
 * Turns the time left until an end, or a fixed duration, into text and puts it on the node's label
 * each step. The timer setters reduce their input to either m_endTime with its time zone or
 * m_timeSpan, and updateText gives the latter precedence. The static GetString overloads pick the
 * wording by comparing the span with one table row per type, and can be used without a component.
 * SetType decides the row and the warning threshold, and for DETAIL_MINUTE also replaces all the
 * formats, so wording of one's own has to be set after it.
 */
#include "ui/controls/remaining_time.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/text.h"
#include "platform/ui/text.h"

using platform::TimeSpan;
using platform::ToInt;

REGISTER_COMPONENT(RemainingTime);

namespace {

using Type = RemainingTime::RemainingType;
using Warning = RemainingTime::WarningType;

// Stands for a limit that no real span reaches. Negated, it is a limit that every real span has
// passed, and INT64_MAX can be negated without overflow.
constexpr TimeSpan kNever(INT64_MAX);
constexpr TimeSpan kWithinAdjustSpan(0, 0, 1);

// From how much time left each coarse unit is shown.
struct REMANING_TIME {
  TimeSpan days, hours, minutes;
};
// Rows follow the order of RemainingType. GetString tries days, hours and minutes in turn and
// falls through to the clock. The first row therefore always gives the clock, and the third never
// does, because its minutes limit is the negated kNever. In the last row the clock is left for the
// final minute.
constexpr std::array<REMANING_TIME, 4> REMANING_TABLE = {{
    {kNever, kNever, kNever},
    {TimeSpan(48, 0, 0), kNever, kNever},
    {TimeSpan(24, 0, 0), TimeSpan(1, 0, 0), -kNever},
    {TimeSpan(24, 0, 0), TimeSpan(1, 0, 0), TimeSpan(0, 1, 0)},
}};

// Below how much time left each kind warns.
constexpr std::array<TimeSpan, 7> WARNING_TABLE = {
    -kNever, TimeSpan(0, 1, 0), TimeSpan(0, 3, 0), TimeSpan(0, 20, 0), TimeSpan(1, 0, 0), TimeSpan(24, 0, 0), kNever};

bool IsInTable(Warning warning) { return static_cast<size_t>(warning) < WARNING_TABLE.size(); }

// The limit itself does not warn: with exactly one minute left MINUTE_1 is still quiet. The first
// entry never warns and the last always does.
bool Warns(Warning warning, TimeSpan span) {
  return IsInTable(warning) && span < WARNING_TABLE[static_cast<size_t>(warning)];
}

// A span of zero or less gets no extra second, so what is already over is not revived.
TimeSpan Adjusted(TimeSpan span, bool within) { return within && span > TimeSpan() ? span + kWithinAdjustSpan : span; }

// A format that is set but empty still counts as one; only an unset format falls back to the key.
std::string Fill(const RemainingTime::Format& format, const char* key, auto... numbers) {
  return Utility::StringFormat(format ? *format : TextDataManager::Change(key), numbers...);
}

}  // namespace

int RemainingTime::sRemainingTimeMatchHideDay() {
  return GameConstantDataManager::Get("REMAINING_TIME_MATCH_HIDE_DAY")->intValue;
}

int RemainingTime::sRemainingTimeMatchOverFixedDay() {
  return GameConstantDataManager::Get("REMAINING_TIME_MATCH_OVER_FIXED_DAY")->intValue;
}

// The numbers handed to a format depend on the branch taken: one for days, hours or minutes, three
// for the clock. A caller's time_text must fit the branch its type can reach.
std::string RemainingTime::GetString(Type type, TimeSpan span, const Format& time_text, const Format& hours_text,
                                     const Format& days_text) {
  const bool detailed = type == Type::DETAIL_MINUTE;
  // The hide limit comes first because it wins where both limits are passed; the empty result
  // matches IsDisplay returning false.
  if (detailed && span.TotalDays() >= sRemainingTimeMatchHideDay()) return {};
  if (detailed && span.TotalDays() >= sRemainingTimeMatchOverFixedDay())
    return Fill({}, "MSG_REMAININGTIME_T_OVER_FIXED_DAY", sRemainingTimeMatchOverFixedDay());

  const size_t row = static_cast<size_t>(type);
  // A type outside the table, such as NUM, is shown as a clock.
  const REMANING_TIME& from = REMANING_TABLE[row < REMANING_TABLE.size() ? row : 0];
  // The day that is under way counts as one.
  if (span >= from.days) return Fill(days_text, "MSG_COMMON_DAYSLEFT", span.Days() + 1);
  // Total hours are used, so nothing is lost above a day: under DETAIL_DAY_2, 30 hours and 5
  // minutes reach the clock below as 30, 5 and 0.
  if (span >= from.hours) return Fill(hours_text, "MSG_COMMON_TIMESLEFT", ToInt(span.TotalHours()));
  if (span >= from.minutes) return Fill(time_text, "MSG_COMMON_MINUTESLEFT", ToInt(span.TotalMinutes()));
  // For DETAIL_MINUTE, time_text is the wording for minutes and takes one number, so the clock
  // goes back to the common wording.
  return Fill(detailed ? Format() : time_text, "MSG_COMMON_TIMEDISPLAY", ToInt(span.TotalHours()), span.Minutes(),
              span.Seconds());
}

std::string RemainingTime::GetString(Type type, int seconds, const Format& time_text, const Format& hours_text,
                                     const Format& days_text) {
  return GetString(type, TimeSpan(0, 0, seconds), time_text, hours_text, days_text);
}

std::string RemainingTime::GetString(Type type, int time_zone_type, const std::string& end_at, const Format& time_text,
                                     const Format& hours_text, const Format& days_text) {
  const TimeSpan span = DateTime::Parse(end_at) - GameStateManager::GetTimeZoneTypeTime(time_zone_type);
  return GetString(type, span, time_text, hours_text, days_text);
}

void RemainingTime::SetType(Type type, Warning warning) {
  m_remainingType = type;
  m_warningType = warning;
  SetString(type);
}

// Clears the base text as well. After a change from DETAIL_MINUTE to another type these formats
// stay until they are replaced.
void RemainingTime::SetString(Type type) {
  if (type != Type::DETAIL_MINUTE) return;
  SetString({}, TextDataManager::Change("MSG_REMAININGTIME_T_MINUTES_LEFT"),
            TextDataManager::Change("MSG_REMAININGTIME_T_TIMES_LEFT"),
            TextDataManager::Change("MSG_REMAININGTIME_T_DAYS_LEFT"));
}

void RemainingTime::SetString(Format base_text, Format time_text, Format hours_text, Format days_text) {
  m_baseText = std::move(base_text);
  m_timeText = std::move(time_text);
  m_hoursText = std::move(hours_text);
  m_daysText = std::move(days_text);
}

void RemainingTime::SetTime(int time_zone_type, const std::string& end_at, bool within) {
  // SetTimer must run before the next line, since it sets the zone to UTC. The end is kept as
  // written and compared with the clock of its own zone.
  if (DateTime::TryParse(end_at, m_endTime)) SetTimer(m_endTime, within);
  m_timeZoneType = time_zone_type;
  m_timeSpan.reset();
}

void RemainingTime::SetTimer(DateTime end_utc, bool within) {
  m_timeZoneType = GameStateManager::UTC;
  // A fixed duration left over here would hide the new end from updateText.
  m_timeSpan.reset();
  m_isEnd = false;
  // Tables write the last second there is for "no end".
  const bool has_room = DateTime::MaxValue() - end_utc >= kWithinAdjustSpan;
  m_endTime = within && has_room ? end_utc + kWithinAdjustSpan : end_utc;
}

// Pins the span to an absolute end at the moment of the call. Adjusted has already added the
// second, so `within` is not passed on.
void RemainingTime::SetTimer(TimeSpan span, bool within) {
  SetTimer(GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC) + Adjusted(span, within));
}

// Leaves m_endTime alone, so GetRemainingTime and IsWarning still answer for the last end that was
// set.
void RemainingTime::SetTimeSpan(int seconds, bool within) {
  m_timeSpan = Adjusted(TimeSpan(0, 0, seconds), within);
  m_isEnd = false;
}

TimeSpan RemainingTime::GetRemainingTime() const {
  return m_endTime - GameStateManager::GetTimeZoneTypeTime(m_timeZoneType);
}

bool RemainingTime::IsWarning(Warning warning) const { return Warns(warning, GetRemainingTime()); }

bool RemainingTime::IsDisplay(TimeSpan span) const {
  return m_remainingType != Type::DETAIL_MINUTE || span.TotalDays() < sRemainingTimeMatchHideDay();
}

void RemainingTime::OnStart() {
  m_textObject = Get<platform::Text>();
  // Kept so that the colour can return when a later timer takes the label out of its warning.
  if (m_textObject) m_defaultColor = m_textObject->color;
}

void RemainingTime::updateText() {
  TimeSpan span = m_timeSpan ? *m_timeSpan : GetRemainingTime();
  // The end is flagged only below zero, while the panel below goes at zero already. The span is
  // then clamped so that no negative time is written. The flag stays up until a timer is set.
  if (span < TimeSpan()) {
    m_isEnd = true;
    span = {};
  }
  // Comes before the label check, so a countdown without a text component can still put its panel
  // away.
  if (m_putAway && !m_timeSpan && span <= TimeSpan()) return m_putAway->SetActive(false);
  if (!m_textObject) return;
  if (!IsDisplay(span)) return node()->SetActive(false);
  const std::string time = GetString(m_remainingType, span, m_timeText, m_hoursText, m_daysText);
  m_textObject->SetText(m_baseText ? Utility::StringFormat(*m_baseText, time) : time);
  if (IsInTable(m_warningType)) m_textObject->color = Warns(m_warningType, span) ? WARNING_TEXT_COLOR : m_defaultColor;
}
