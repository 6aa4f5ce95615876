/*
 * Splits CSV text into rows of cells in a single pass, and finds files by extension below a
 * folder.
 */
#include "tools/catalog/csv_files.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/files.h"

namespace catalog {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> ReadCsv(const fs::path& file) {
  const std::string text = platform::ReadFile(file);
  std::vector<std::vector<std::string>> rows{{""}};
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Within quotes, two quotes in a row are one quote of text, so "a""b" reads as a"b; other
    // quotes only open or close.
    if (c == '"' && !(quoted && text[i + 1] == '"')) {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      rows.back().emplace_back();
    } else if (c == '\n' && !quoted) {
      rows.push_back({""});
    } else if (c != '\r') {
      rows.back().back() += c;
      if (c == '"') ++i;
    }
  }
  if (quoted) throw std::runtime_error(file.string() + ": a quote is not closed");
  // Drops blank lines, among them the row begun after a final line break.
  std::erase(rows, std::vector<std::string>{""});
  return rows;
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no set order, and callers count rows in the order of the files.
  std::ranges::sort(files);
  return files;
}

}  // namespace catalog
