// Writing and reading dates and spans.
#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr int kFractionDigits = 7;
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::pair<std::string_view, std::string_view> kStockPatterns[] = {
    {"", "MM/dd/yyyy HH:mm:ss"},
    {"d", "MM/dd/yyyy"},
    {"D", "dddd, dd MMMM yyyy"},
    {"t", "HH:mm"},
    {"T", "HH:mm:ss"},
    {"f", "dddd, dd MMMM yyyy HH:mm"},
    {"F", "dddd, dd MMMM yyyy HH:mm:ss"},
    {"g", "MM/dd/yyyy HH:mm"},
    {"G", "MM/dd/yyyy HH:mm:ss"},
    {"m", "MMMM dd"},
    {"M", "MMMM dd"},
    {"s", "yyyy-MM-ddTHH:mm:ss"},
    {"u", "yyyy-MM-dd HH:mm:ssZ"},
    {"y", "yyyy MMMM"},
    {"Y", "yyyy MMMM"},
};

// A run of one field letter, or a literal when `count` is 0.
struct Token {
  char letter;
  int count = 0;
};

std::vector<Token> Tokenize(std::string_view pattern, std::string_view field_letters) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (field_letters.find(c) != field_letters.npos) {
      const size_t end = std::min(pattern.find_first_not_of(c, i), pattern.size());
      tokens.push_back({c, static_cast<int>(end - i)});
      i = end - 1;
    } else if (c == '\'' || c == '"') {
      for (++i; i < pattern.size() && pattern[i] != c; ++i) tokens.push_back({pattern[i]});
    } else if (c == '\\') {
      if (++i < pattern.size()) tokens.push_back({pattern[i]});
    } else if (c != '%') {
      tokens.push_back({c});
    }
  }
  return tokens;
}

std::vector<Token> DateTokens(std::string_view pattern) {
  if (pattern.size() <= 1) {
    const auto* stock = std::ranges::find(kStockPatterns, pattern, [](const auto& entry) { return entry.first; });
    if (stock == std::end(kStockPatterns)) throw FormatError("\"" + std::string(pattern) + "\" is no date pattern");
    pattern = stock->second;
  }
  return Tokenize(pattern, "yMdHhmsftz");
}

std::string Padded(int64_t number, int width) { return PadLeft(std::to_string(number), width, '0'); }
std::string_view Name(std::string_view full, int count) { return count == 3 ? full.substr(0, 3) : full; }

std::string WriteClockField(TimeSpan time, Token token) {
  const int width = std::min(token.count, 2);
  switch (token.letter) {
    case 'H':
      return Padded(time.Hours(), width);
    case 'm':
      return Padded(time.Minutes(), width);
    case 's':
      return Padded(time.Seconds(), width);
    default:
      return Padded(time.Ticks() % TimeSpan::kTicksPerSecond, kFractionDigits).substr(0, token.count);
  }
}

std::string WriteOffset(DateTime date, int count) {
  const TimeSpan offset = date.WithKind(DateTimeKind::Utc) - date.ToUniversalTime();
  const TimeSpan size = std::max(offset, -offset);
  return (offset < TimeSpan() ? "-" : "+") + Padded(size.Hours(), std::min(count, 2)) +
         (count > 2 ? ":" + Padded(size.Minutes(), 2) : "");
}

std::string WriteDateField(DateTime date, Token token) {
  const int count = token.count;
  switch (token.letter) {
    case 'y':
      return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
    case 'M':
      return count <= 2 ? Padded(date.Month(), count) : std::string(Name(kMonthNames[date.Month() - 1], count));
    case 'd':
      return count <= 2 ? Padded(date.Day(), count) : std::string(Name(kDayNames[int(date.Weekday())], count));
    case 'h':
      return Padded((date.Hour() + 11) % 12 + 1, std::min(count, 2));
    case 't':
      return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, count);
    case 'z':
      return WriteOffset(date, count);
    default:
      return WriteClockField(date.TimeOfDay(), token);
  }
}

// Each operation moves on only when it succeeds.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  size_t DigitsAhead() const { return std::min(rest_.find_first_not_of("0123456789"), rest_.size()); }
  char AfterDigits() const { return DigitsAhead() < rest_.size() ? rest_[DigitsAhead()] : 0; }
  void SkipSpaces() { Advance(std::min(rest_.find_first_not_of(' '), rest_.size())); }
  bool Take(char c) { return rest_.starts_with(c) && Advance(1); }
  bool Take(std::string_view word) {
    return EqualsIgnoreCase(rest_.substr(0, word.size()), word) && Advance(word.size());
  }

  bool Number(int& value, size_t min_digits, size_t max_digits) {
    const size_t digits = std::min(DigitsAhead(), max_digits);
    return digits >= min_digits && TryParse(rest_.substr(0, digits), value) && Advance(digits);
  }

  bool Fraction(int& ticks, size_t min_digits = 1, size_t max_digits = 99) {
    const size_t digits = std::min(DigitsAhead(), max_digits);
    if (digits < min_digits) return false;
    ticks = ParseInt(PadRight(rest_.substr(0, digits), kFractionDigits, '0').substr(0, kFractionDigits));
    return Advance(digits);
  }

 private:
  bool Advance(size_t count) {
    rest_.remove_prefix(count);
    return true;
  }

  std::string_view rest_;
};

struct DateParts {
  bool Build(DateTime& value) const {
    if (afternoon && hour > 12 && !*afternoon) return false;
    const int hour24 = afternoon && hour <= 12 ? hour % 12 + (*afternoon ? 12 : 0) : hour;
    try {
      const DateTime written = DateTime(year, month, day, hour24, minute, second) + TimeSpan(fraction);
      value = offset ? (written - *offset).ToLocalTime() : written;
      return true;
    } catch (const std::out_of_range&) {
      return false;
    }
  }

  void UseToday() {
    const DateTime now = DateTime::Now();
    year = now.Year();
    month = now.Month();
    day = now.Day();
  }

  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
  std::optional<bool> afternoon;
  std::optional<TimeSpan> offset;
};

bool ReadDate(Scanner& in, DateParts& parts) {
  const char separator = in.AfterDigits();
  if (separator != '-' && separator != '/' && separator != '.') return false;
  const auto month_and_day = [&] {
    return in.Number(parts.month, 1, 2) && in.Take(separator) && in.Number(parts.day, 1, 2);
  };
  if (in.DigitsAhead() == 4) return in.Number(parts.year, 4, 4) && in.Take(separator) && month_and_day();
  return month_and_day() && in.Take(separator) && in.Number(parts.year, 4, 4);
}

bool ReadClock(Scanner& in, DateParts& parts) {
  if (!in.Number(parts.hour, 1, 2) || !in.Take(':') || !in.Number(parts.minute, 1, 2)) return false;
  if (!in.Take(':')) return true;
  return in.Number(parts.second, 1, 2) && (!in.Take('.') || in.Fraction(parts.fraction));
}

bool ReadHalfOfDay(Scanner& in, DateParts& parts, int letters) {
  for (const std::string_view half : {"AM", "PM"}) {
    if (!in.Take(half.substr(0, letters))) continue;
    parts.afternoon = half == "PM";
    return true;
  }
  return false;
}

bool ReadOffset(Scanner& in, DateParts& parts, bool with_minutes) {
  const bool west = in.Take('-');
  int hours = 0, minutes = 0;
  if (!(west || in.Take('+')) || !in.Number(hours, 1, 2)) return false;
  if (with_minutes && (in.Take(':') || in.DigitsAhead() > 0) && !in.Number(minutes, 2, 2)) return false;
  parts.offset = west ? -TimeSpan(hours, minutes, 0) : TimeSpan(hours, minutes, 0);
  return hours <= 14 && minutes < 60;
}

bool ReadAnyForm(Scanner& in, DateParts& parts) {
  if (in.AfterDigits() == ':') {
    parts.UseToday();
  } else {
    if (!ReadDate(in, parts)) return false;
    if (in.AtEnd()) return true;
    if (!in.Take('T') && !in.Take(' ')) return false;
    in.SkipSpaces();
  }
  if (!ReadClock(in, parts)) return false;
  in.SkipSpaces();
  if (ReadHalfOfDay(in, parts, 2)) in.SkipSpaces();
  if (in.Take('Z') || in.Take("UTC") || in.Take("GMT")) parts.offset = TimeSpan();
  return in.AtEnd() || (ReadOffset(in, parts, true) && in.AtEnd());
}

template <size_t N>
bool ReadName(Scanner& in, const std::array<std::string_view, N>& names, int count, int& number) {
  for (number = 1; number <= static_cast<int>(N); ++number) {
    if (in.Take(Name(names[number - 1], count))) return true;
  }
  return false;
}

bool ReadField(Scanner& in, Token token, DateParts& parts) {
  const int count = token.count;
  const auto two_digits = [&](int& value) { return in.Number(value, std::min(count, 2), 2); };
  int weekday = 0;
  switch (token.letter) {
    case 'y':
      if (count > 2) return in.Number(parts.year, count, std::max(count, 4));
      if (!two_digits(parts.year)) return false;
      parts.year += parts.year < 50 ? 2000 : 1900;
      return true;
    case 'M':
      return count <= 2 ? two_digits(parts.month) : ReadName(in, kMonthNames, count, parts.month);
    case 'd':
      return count <= 2 ? two_digits(parts.day) : ReadName(in, kDayNames, count, weekday);
    case 'H':
    case 'h':
      return two_digits(parts.hour);
    case 'm':
      return two_digits(parts.minute);
    case 's':
      return two_digits(parts.second);
    case 'f':
      return in.Fraction(parts.fraction, count, count);
    case 't':
      return ReadHalfOfDay(in, parts, count);
    default:
      return ReadOffset(in, parts, count > 2);
  }
}

[[noreturn]] void ThrowUnreadable(std::string_view text) {
  throw std::runtime_error("\"" + std::string(text) + "\" is not a valid date");
}

}  // namespace

bool TimeSpan::TryParse(std::string_view text, TimeSpan& value) {
  value = {};
  const std::string trimmed = Trim(text);
  Scanner in(trimmed);
  const bool negative = in.Take('-');
  int days = 0;
  DateParts parts;
  if (in.AfterDigits() == '.' && !(in.Number(days, 1, 7) && in.Take('.'))) return false;
  if (!ReadClock(in, parts) || !in.AtEnd() || parts.hour > 23 || parts.minute > 59 || parts.second > 59) return false;
  value = TimeSpan(days, parts.hour, parts.minute, parts.second) + TimeSpan(parts.fraction);
  if (negative) value = -value;
  return true;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
  const TimeSpan size = std::max(*this, -*this);
  if (pattern.empty()) {
    return (ticks_ < 0 ? "-" : "") + size.ToString(std::string(Days() != 0 ? "d." : "") + "hh:mm:ss" +
                                                   (ticks_ % kTicksPerSecond != 0 ? ".fffffff" : ""));
  }
  std::string result;
  for (const auto [letter, count] : Tokenize(pattern, "dhmsf")) {
    if (count == 0) {
      result += letter;
    } else {
      result +=
          letter == 'd' ? Padded(size.Days(), count) : WriteClockField(size, {letter == 'h' ? 'H' : letter, count});
    }
  }
  return result;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string result;
  for (const Token token : DateTokens(pattern)) {
    result += token.count == 0 ? std::string(1, token.letter) : WriteDateField(*this, token);
  }
  return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& value) {
  value = {};
  const std::string trimmed = Trim(text);
  Scanner in(trimmed);
  DateParts parts;
  return ReadAnyForm(in, parts) && parts.Build(value);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, DateTime& value) {
  value = {};
  const std::vector<Token> tokens = DateTokens(pattern);
  const auto has = [&](char letter) {
    return std::ranges::any_of(tokens, [&](Token token) { return token.count > 0 && token.letter == letter; });
  };
  DateParts parts;
  if (!has('y')) {
    parts.UseToday();
    if (has('M')) parts.day = 1;
  }
  Scanner in(text);
  for (const Token token : tokens) {
    if (!(token.count == 0 ? in.Take(token.letter) : ReadField(in, token, parts))) return false;
  }
  return in.AtEnd() && parts.Build(value);
}

DateTime DateTime::Parse(std::string_view text) {
  DateTime value;
  if (!TryParse(text, value)) ThrowUnreadable(text);
  return value;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  DateTime value;
  if (!TryParseExact(text, pattern, value)) ThrowUnreadable(text);
  return value;
}

}  // namespace platform
