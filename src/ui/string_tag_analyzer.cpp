/*
 * Copies a text piece by piece, replacing each time tag that can be read with the device's local
 * time.
 */
#include "ui/string_tag_analyzer.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

namespace {

constexpr std::string_view kTagStart = "<utc>";
constexpr std::string_view kTagEnd = "</utc>";

std::optional<std::string> LocalTimeText(std::string_view inner) {
  platform::DateTime time;
  // The empty check must come first, as substr(1) on an empty view throws, here outside the try.
  if (inner.empty() || !platform::DateTime::TryParse(inner.substr(1), time)) return std::nullopt;
  try {
    return time.ToLocalTime().ToString(inner.substr(0, 1));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::string StringTagAnalyzer::TagAnalyze(std::string_view text) {
  std::string result;
  for (size_t start; (start = text.find(kTagStart)) != text.npos;) {
    result += text.substr(0, start);
    text.remove_prefix(start + kTagStart.size());
    const size_t end = text.find(kTagEnd);
    const std::optional<std::string> time = end == text.npos ? std::nullopt : LocalTimeText(text.substr(0, end));
    // Of an unreadable tag just the opening mark is copied, and the search resumes behind it, so a
    // later tag still expands.
    result += time ? *time : kTagStart;
    if (time) text.remove_prefix(end + kTagEnd.size());
  }
  return result.append(text);
}
