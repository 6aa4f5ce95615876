#include "tools/harness/content.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"

namespace harness {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> ReadCsv(const fs::path& file) {
  const std::string text = platform::ReadFile(file);
  std::vector<std::vector<std::string>> rows{{""}};
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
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
  std::erase(rows, std::vector<std::string>{""});
  return rows;
}

std::vector<fs::path> FilesUnder(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

const std::map<std::string, std::string>& ContentTexts() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> read;
    for (const char* folder : {"content/built_in_texts/en", "content/texts/en"}) {
      for (const fs::path& file : FilesUnder(platform::SourceFolder() / folder, ".csv")) {
        const auto rows = ReadCsv(file);
        for (size_t i = 1; i < rows.size(); ++i) {
          if (rows[i].size() >= 2) read[rows[i][0]] = platform::Replace(rows[i][1], "\\n", "\n");
        }
      }
    }
    return read;
  }();
  return texts;
}

}  // namespace harness
