// CSV text in the master tables' dialect: the first line names a table, the rest is that table's text.

#include <string>

#include "masterdata/csv_reader.h"
#include "masterdata/manager_base.h"
#include "tests/fuzz/fuzz_support.h"

namespace fuzz {

std::map<std::string, std::string> Seeds() {
  namespace fs = std::filesystem;
  constexpr size_t kLargestSeed = 4096;
  std::map<std::string, std::string> seeds;
  for (const auto& entry : fs::recursive_directory_iterator(platform::SourceFolder() / "content/tables")) {
    if (entry.path().extension() != ".csv") continue;
    const fs::path parent = entry.path().parent_path();
    // A file directly in "tables" is named after its table; one in a subfolder belongs to the
    // table that the folder names. The seed's key holds both names, so the files of one folder
    // stay apart.
    const std::string table = parent.filename() == "tables" ? entry.path().stem() : parent.filename();
    std::string text = platform::ReadFile(entry.path().string());
    // Cuts a long text at a line end, so that the seed holds no half row.
    if (text.size() > kLargestSeed) text.erase(text.rfind('\n', kLargestSeed));
    seeds[table + "-" + entry.path().stem().string()] = table + "\n" + text;
  }
  return seeds;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const size_t end = input.find('\n');
  if (end == std::string_view::npos) return 0;
  const std::string text(input.substr(end + 1));
  if (const std::optional<CsvGrid> grid = CsvReader::Analyze(text, {"@"})) {
    for (size_t row = 0; row < grid->Rows(); ++row) {
      // Runs to Columns() itself, one past the last index, so that a cell beyond the row is asked
      // for too.
      for (size_t column = 0; column <= grid->Columns(); ++column) fuzz::Touch(grid->Cell(row, column));
    }
    if (grid->Rows() > 0) CsvReader::IsEmptyLine(*grid, grid->Rows() - 1);
  }
  if (DataBase::IManagerBase* table = DataBase::IManagerBase::Find(input.substr(0, end))) {
    table->Setup(text, 1);
    // Find hands out a table that outlives this call, so its rows are dropped before the next
    // input.
    table->Clear();
  }
  return 0;
}
