/*
 * Completes the short CSV texts that tests write, so that they name only what matters to the test.
 */
#include "tests/support/tables.h"

#include <algorithm>
#include <vector>

#include "platform/base/text.h"

std::string WithAllColumns(const DataBase::IManagerBase& table, const std::string& csv) {
  // Without a line break the whole text is the header.
  const size_t header_end = std::min(csv.find('\n'), csv.size());
  std::string header = csv.substr(0, header_end);
  const std::vector<std::string> given = platform::Split(header, ',');
  for (const std::string& column : table.Columns()) {
    // If the table also has "price", "id,name\n7,Whistle" gets the header "id,name,price". The
    // rows stay as they are, shorter than the header.
    if (std::ranges::count(given, column) == 0) header += "," + column;
  }
  return header + csv.substr(header_end);
}

// {'a': 1} becomes "{""a"": 1}", as CSV doubles a quote inside a quoted cell. The JSON itself can
// therefore hold no apostrophe.
std::string JsonCell(const std::string& json) { return '"' + platform::Replace(json, "'", "\"\"") + '"'; }
