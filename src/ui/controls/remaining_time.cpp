#include "ui/controls/remaining_time.h"

#include <iterator>
#include <utility>

#include "core/game_state_manager.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"

REGISTER_COMPONENT(RemainingTime);

namespace {

using platform::DateTime;
using platform::TimeSpan;
using Type = RemainingTime::RemainingType;
using Warning = RemainingTime::WarningType;

constexpr TimeSpan kWithinAdjust(0, 0, 1);

int HideDays() { return GameConstantDataManager::Get("REMAINING_TIME_MATCH_HIDE_DAY")->intValue; }

bool Warns(Warning warning, TimeSpan left) {
  static constexpr int kMinutes[] = {0, 1, 3, 20, 60, 24 * 60};
  const auto row = static_cast<size_t>(warning);
  return warning == Warning::ALWAYS || (row > 0 && row < std::size(kMinutes) && left.TotalMinutes() < kMinutes[row]);
}

template <class... Args>
std::string Worded(const RemainingTime::Wording& wording, const char* usual_key, Args... args) {
  return Utility::StringFormat(wording ? *wording : TextDataManager::Change(usual_key), args...);
}

}  // namespace

std::string RemainingTime::GetString(RemainingType type, TimeSpan span, const Wording& time, const Wording& hours,
                                     const Wording& days) {
  const bool is_deadline = type == Type::DETAIL_MINUTE;
  if (is_deadline) {
    const int cap = GameConstantDataManager::Get("REMAINING_TIME_MATCH_OVER_FIXED_DAY")->intValue;
    if (span.TotalDays() >= HideDays()) return {};
    if (span.TotalDays() >= cap) return Worded({}, "MSG_REMAININGTIME_T_OVER_FIXED_DAY", cap);
  }
  const bool is_coarse = is_deadline || type == Type::ABOUT_TIME;
  const auto whole_hours = static_cast<int>(span.TotalHours());
  if ((is_coarse && span.Days() >= 1) || (type == Type::DETAIL_DAY_2 && span.Days() >= 2))
    return Worded(days, "MSG_COMMON_DAYSLEFT", span.Days() + 1);
  if (is_coarse && whole_hours >= 1) return Worded(hours, "MSG_COMMON_TIMESLEFT", whole_hours);
  if (type == Type::ABOUT_TIME || (is_deadline && span.TotalMinutes() >= 1))
    return Worded(time, "MSG_COMMON_MINUTESLEFT", static_cast<int64_t>(span.TotalMinutes()));
  return Worded(is_deadline ? Wording() : time, "MSG_COMMON_TIMEDISPLAY", whole_hours, span.Minutes(), span.Seconds());
}

std::string RemainingTime::GetString(RemainingType type, int seconds, const Wording& time, const Wording& hours,
                                     const Wording& days) {
  return GetString(type, TimeSpan(0, 0, seconds), time, hours, days);
}

std::string RemainingTime::GetString(RemainingType type, int time_zone_type, const std::string& end_at,
                                     const Wording& time, const Wording& hours, const Wording& days) {
  return GetString(type, DateTime::Parse(end_at) - GameStateManager::GetTimeZoneTypeTime(time_zone_type), time, hours,
                   days);
}

void RemainingTime::SetType(RemainingType type, WarningType warning) {
  m_remainingType = type;
  m_warningType = warning;
  SetString(type);
}

void RemainingTime::SetTypeAndColor(Color color, RemainingType type, WarningType warning) {
  m_defaultColor = color;
  SetType(type, warning);
}

void RemainingTime::SetString(RemainingType type) {
  if (type != Type::DETAIL_MINUTE) return;
  SetString({}, TextDataManager::Change("MSG_REMAININGTIME_T_MINUTES_LEFT"),
            TextDataManager::Change("MSG_REMAININGTIME_T_TIMES_LEFT"),
            TextDataManager::Change("MSG_REMAININGTIME_T_DAYS_LEFT"));
}

void RemainingTime::SetString(Wording base, Wording time, Wording hours, Wording days) {
  m_baseText = std::move(base);
  m_timeText = std::move(time);
  m_hoursText = std::move(hours);
  m_daysText = std::move(days);
}

void RemainingTime::SetTime(int time_zone_type, const std::string& end_at, bool within) {
  m_timeSpan.reset();
  m_endTime = {};
  if (DateTime end; DateTime::TryParse(end_at, end)) SetTimer(end, within);
  m_timeZoneType = time_zone_type;
}

void RemainingTime::SetTimer(DateTime end, bool within) {
  m_timeZoneType = GameStateManager::UTC;
  m_timeSpan.reset();
  m_endTime = within ? end + kWithinAdjust : end;
  m_isEnd = false;
}

void RemainingTime::SetTimer(TimeSpan span, bool within) {
  SetTimer(GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC) + span, within && span > TimeSpan());
}

void RemainingTime::SetTimeSpan(int seconds, bool within) {
  m_timeSpan = TimeSpan(0, 0, seconds) + (within && seconds > 0 ? kWithinAdjust : TimeSpan());
  m_isEnd = false;
}

TimeSpan RemainingTime::GetRemainingTime() const {
  return m_endTime - GameStateManager::GetTimeZoneTypeTime(m_timeZoneType);
}

bool RemainingTime::IsWarning(WarningType warning) const { return Warns(warning, GetRemainingTime()); }

bool RemainingTime::IsDisplay(TimeSpan span) const {
  return m_remainingType != Type::DETAIL_MINUTE || span.TotalDays() < HideDays();
}

void RemainingTime::OnStart() {
  m_textObject = Get<platform::Text>();
  if (m_textObject) m_defaultColor = m_textObject->color;
}

void RemainingTime::OnStep() {
  TimeSpan left = m_timeSpan ? *m_timeSpan : GetRemainingTime();
  if (left < TimeSpan()) {
    m_isEnd = true;
    left = {};
  }
  if (!m_textObject) return;
  if (!IsDisplay(left)) return node()->SetActive(false);
  const std::string text = GetString(m_remainingType, left, m_timeText, m_hoursText, m_daysText);
  m_textObject->SetText(m_baseText ? Utility::StringFormat(*m_baseText, text) : text);
  m_textObject->color = Warns(m_warningType, left) ? WARNING_TEXT_COLOR : m_defaultColor;
}
