#pragma once

#include <string>
#include <string_view>

// Expands the time tags of display texts. "<utc>g2030-05-15 12:00:00</utc>" becomes that UTC time on the device's
// clock, in the stock date form that the first letter names.
class StringTagAnalyzer {
 public:
  // A tag that cannot be read stays as it is written.
  static std::string TagAnalyze(std::string_view text);
};
