#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An absolute address, taken apart. The parts stay escaped.
struct Url {
  // Nothing unless the text begins with a scheme and is well formed.
  static std::optional<Url> Parse(std::string_view text);

  // The unescaped value of a query parameter.
  std::optional<std::string> Parameter(std::string_view name) const;
  bool IsLoopback() const;

  std::string scheme;  // Lower case.
  std::string host;    // Lower case; an IPv6 address has no brackets.
  int port = 0;        // The scheme's own when none is written, 0 when it has none.
  std::string path;
  std::string query;     // With its "?", or empty.
  std::string fragment;  // With its "#", or empty.
};

// Links are built through these two, on any text (an address that does not parse stays as it is around them).
// `url` with `segment` put at the end of its path, before its query and fragment.
std::string AddToPath(std::string_view url, std::string_view segment);
// `url` with the query parameter `name`=`value`, both escaped, after the parameters it has.
std::string AddParameter(std::string_view url, std::string_view name, std::string_view value);

}  // namespace platform
