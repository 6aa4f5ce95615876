#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells of a CSV text. A cell beyond the end of a short row reads as empty.
class CsvGrid {
 public:
  void AddRow(const std::vector<std::string>& cells);

  size_t Rows() const { return m_rowStarts.size() - 1; }
  size_t Columns() const { return m_columns; }
  std::string_view Cell(size_t row, size_t column) const;

 private:
  // A large table has a million cells of a few characters each, so they share one buffer.
  std::string m_text;
  std::vector<uint32_t> m_cellStarts = {0};  // Into the text.
  std::vector<uint32_t> m_rowStarts = {0};   // Into the cells.
  size_t m_columns = 0;
};

// Reads the CSV dialect of the master tables: commas, quotes on, no trimming. Safe on any thread.
class CsvReader {
 public:
  // Nothing when the text is malformed.
  static std::optional<CsvGrid> Analyze(std::string text, std::vector<std::string> comment_tokens = {});
  static bool IsEmptyLine(const CsvGrid& grid, size_t line);
};
