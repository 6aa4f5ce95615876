// Dates and spans in ticks of 100 ns. Dates count from 1 January of year 1 and end with year 9999; leaving that range
// throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // These round to whole milliseconds.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  // "[-][d.]hh:mm[:ss[.fraction]]".
  static bool TryParse(std::string_view text, TimeSpan& value);

  constexpr int64_t Ticks() const { return ticks_; }
  // The components carry the span's sign.
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

  // The form that TryParse reads, or a pattern of d, h, m, s and f.
  std::string ToString(std::string_view pattern = {}) const;

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Comparing and subtracting look at the ticks alone, whatever the kinds.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();  // Local time.
  static DateTime UtcNow();
  static DateTime MinValue() { return {}; }
  static DateTime MaxValue();
  static DateTime FromUnixSeconds(int64_t seconds);
  // Bits 0 to 61 hold the ticks, bits 62 and 63 the kind.
  static DateTime FromBinary(int64_t binary);
  static int DaysInMonth(int year, int month);

  // Reads "2024-03-09", "2024/3/9" or "03/09/2024", then perhaps a time after a space or "T" (seconds, a fraction and
  // AM or PM are optional), or a time alone, meaning today. With a zone ("Z", "UTC", "+09:00", "+0900") the result is
  // the same instant in local time. On failure `value` becomes MinValue.
  static bool TryParse(std::string_view text, DateTime& value);
  static bool TryParseExact(std::string_view text, std::string_view pattern, DateTime& value);
  // These throw std::runtime_error.
  static DateTime Parse(std::string_view text);
  static DateTime ParseExact(std::string_view text, std::string_view pattern);

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  DayOfWeek Weekday() const;
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // A day that the target month lacks becomes its last one.
  DateTime AddYears(int years) const;
  DateTime AddMonths(int months) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }

  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  DateTime ToLocalTime() const;      // An unspecified kind counts as UTC.
  DateTime ToUniversalTime() const;  // An unspecified kind counts as local.
  int64_t ToUnixSeconds() const;     // Takes the ticks as UTC.
  int64_t ToBinary() const;

  // A pattern of y, M, d, H, h, m, s, f, t and z with quoted or escaped literals, or one of the letters d, D, t, T, f,
  // F, g, G, M, s, u and Y for a stock form. The default is "MM/dd/yyyy HH:mm:ss". Names are English.
  std::string ToString(std::string_view pattern = {}) const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The device's time zone, which follows the TZ variable.
struct LocalZone {
  static LocalZone Now();
  static LocalZone At(DateTime utc);

  TimeSpan utc_offset;
  std::string name;  // The one in force: "CET" in winter, "CEST" in summer.
};

template <class T>
struct TextValue;

// As a declared field, a date is written to the second and without its kind. An empty text is MinValue.
template <>
struct TextValue<DateTime> {
  static DateTime Parse(std::string_view text) { return text.empty() ? DateTime() : DateTime::Parse(text); }
  static std::string Print(const DateTime& value) { return value.ToString("yyyy-MM-dd HH:mm:ss"); }
};

}  // namespace platform
