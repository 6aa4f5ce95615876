#include "platform/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/base/text.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDay * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;

[[noreturn]] void ThrowOutOfRange() { throw std::out_of_range("The date or time is out of range"); }

TimeSpan SpanOf(double amount, int64_t unit_ticks) {
  // Small enough that adding it to any date cannot overflow.
  constexpr double kMaxMilliseconds = 4e14;
  const double milliseconds = std::round(amount * static_cast<double>(unit_ticks / TimeSpan::kTicksPerMillisecond));
  if (!(std::abs(milliseconds) <= kMaxMilliseconds)) ThrowOutOfRange();
  return TimeSpan(ToLong(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

chrono::year_month_day CivilDate(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// A change of zone must not fail at the ends of the calendar, which stand for "never" and "always".
DateTime Clamped(int64_t ticks, DateTimeKind kind) { return DateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks), kind); }

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, kTicksPerMillisecond); }

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > kMaxTicks) ThrowOutOfRange();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  if (!below(day - 1, DaysInMonth(year, month)) || !below(hour, 24) || !below(minute, 60) || !below(second, 60)) {
    ThrowOutOfRange();
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  ticks_ = kUnixEpochTicks + TimeSpan(date.time_since_epoch().count(), hour, minute, second).Ticks();
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return DateTime(kUnixEpochTicks + Clock::UnixMicroseconds() * 10, DateTimeKind::Utc); }
DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromBinary(int64_t binary) {
  const uint64_t kind = std::min<uint64_t>(static_cast<uint64_t>(binary) >> kKindShift, 2);
  return DateTime(binary & ((int64_t{1} << kKindShift) - 1), static_cast<DateTimeKind>(kind));
}

int64_t DateTime::ToBinary() const { return static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift) | ticks_; }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) ThrowOutOfRange();
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(CivilDate(ticks_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CivilDate(ticks_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CivilDate(ticks_).day()); }
DayOfWeek DateTime::Weekday() const { return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

DateTime DateTime::AddYears(int years) const { return AddMonths(std::clamp(years, -10'000, 10'000) * 12); }

DateTime DateTime::AddMonths(int months) const {
  const int64_t total = int64_t{Year()} * 12 + Month() - 1 + months;
  const int year = static_cast<int>(total / 12), month = static_cast<int>(total % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + LocalZone::At(*this).utc_offset.Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
  const DateTime guess = Clamped(ticks_ - LocalZone::At(*this).utc_offset.Ticks(), DateTimeKind::Utc);
  return Clamped(ticks_ - LocalZone::At(guess).utc_offset.Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const {
  return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

LocalZone LocalZone::Now() { return At(DateTime::UtcNow()); }

LocalZone LocalZone::At(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  tzset();
  if (!localtime_r(&seconds, &local)) return {TimeSpan(), "UTC"};
  return {TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond), local.tm_zone};
}

}  // namespace platform
