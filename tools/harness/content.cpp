/*
 * Sets up the sample tables anew on each call, but reads the text files once, on the first
 * request, and shares that map until the process ends.
 */
#include "tools/harness/content.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/text.h"
#include "tools/catalog/catalog.h"

namespace harness {

namespace fs = std::filesystem;

void LoadSampleTables() { catalog::Catalog(platform::DateTime::UtcNow()).SetUpTables(); }

const std::map<std::string, std::string>& ContentTexts() {
  static const std::map<std::string, std::string> texts = [] {
    std::map<std::string, std::string> read;
    // The order matters: a key found in both folders keeps its text from content/texts, which is
    // read last.
    for (const char* folder : {"content/built_in_texts/en", "content/texts/en"}) {
      for (const fs::path& file : FilesUnder(platform::SourceFolder() / folder, ".csv")) {
        const auto rows = ReadCsv(file);
        // Starts at 1 because row 0 is not taken as a text.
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
