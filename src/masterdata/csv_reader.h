#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells of a CSV text. A cell beyond the end of a short row reads as empty.
class CsvGrid {
 public:
  void AddRow(std::vector<std::string> cells);

  size_t Rows() const { return m_rows.size(); }
  size_t Columns() const { return m_columns; }
  std::string_view Cell(size_t row, size_t column) const;

 private:
  std::vector<std::vector<std::string>> m_rows;
  size_t m_columns = 0;
};

// Reads the CSV dialect of the master tables: commas, quotes on, no trimming. Safe on any thread.
class CsvReader {
 public:
  // Nothing when the text is malformed.
  static std::optional<CsvGrid> Analyze(std::string text, std::vector<std::string> comment_tokens = {});
  // The same for a built-in resource, without its byte-order mark.
  static std::optional<CsvGrid> AnalyzeFromResource(std::string_view path);
  static bool IsEmptyLine(const CsvGrid& grid, size_t line);
};
