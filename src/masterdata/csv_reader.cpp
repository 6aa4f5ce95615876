/*
 * Parses CSV text into a grid that keeps its cells in one string and finds them by offsets.
 */
#include "masterdata/csv_reader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/utility.h"
#include "masterdata/text_field_parser.h"
#include "platform/base/resources.h"

void CsvGrid::AddRow(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    m_text += cell;
    m_cellStarts.push_back(static_cast<uint32_t>(m_text.size()));
  }
  // The leading 0 in m_cellStarts is why 1 is taken off. Rows {ab, c} and {d} give the text abcd,
  // cell starts 0, 2, 3, 4 and row starts 0, 2, 3.
  m_rowStarts.push_back(static_cast<uint32_t>(m_cellStarts.size() - 1));
  m_columns = std::max(m_columns, cells.size());
}

// The view points into m_text, so it must not be kept across AddRow. A row past the end throws
// through at().
std::string_view CsvGrid::Cell(size_t row, size_t column) const {
  const size_t cell = m_rowStarts.at(row) + column;
  if (cell >= m_rowStarts.at(row + 1)) return {};
  return std::string_view(m_text).substr(m_cellStarts[cell], m_cellStarts[cell + 1] - m_cellStarts[cell]);
}

std::optional<CsvGrid> CsvReader::Analyze(std::string text, std::vector<std::string> comment_tokens) {
  TextFieldParser parser(std::move(text));
  parser.mDelimiters = {","};
  parser.mHasFieldsEnclosedInQuotes = true;
  parser.mTrimWhiteSpace = false;
  parser.mCommentTokens = std::move(comment_tokens);

  CsvGrid grid;
  try {
    while (auto fields = parser.ReadFields()) grid.AddRow(*fields);
  } catch (const TextFieldParser::MalformedLineException&) {
    // One malformed line discards the rows read before it too.
    return std::nullopt;
  }
  return grid;
}

bool CsvReader::IsEmptyLine(const CsvGrid& grid, size_t line) {
  for (size_t column = 0; column < grid.Columns(); ++column) {
    if (!grid.Cell(line, column).empty()) return false;
  }
  return true;
}
