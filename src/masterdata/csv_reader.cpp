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

void CsvGrid::AddRow(std::vector<std::string> cells) {
  m_columns = std::max(m_columns, cells.size());
  m_rows.push_back(std::move(cells));
}

std::string_view CsvGrid::Cell(size_t row, size_t column) const {
  const std::vector<std::string>& cells = m_rows.at(row);
  return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
}

std::optional<CsvGrid> CsvReader::Analyze(std::string text, std::vector<std::string> comment_tokens) {
  TextFieldParser parser(std::move(text));
  parser.mDelimiters = {","};
  parser.mHasFieldsEnclosedInQuotes = true;
  parser.mTrimWhiteSpace = false;
  parser.mCommentTokens = std::move(comment_tokens);

  CsvGrid grid;
  try {
    while (auto fields = parser.ReadFields()) grid.AddRow(std::move(*fields));
  } catch (const TextFieldParser::MalformedLineException&) {
    return std::nullopt;
  }
  return grid;
}

std::optional<CsvGrid> CsvReader::AnalyzeFromResource(std::string_view path) {
  const std::optional<std::string> text = platform::Resources::Read(path);
  return text ? Analyze(Utility::EraseUtfBom(*text)) : std::nullopt;
}

bool CsvReader::IsEmptyLine(const CsvGrid& grid, size_t line) {
  for (size_t column = 0; column < grid.Columns(); ++column) {
    if (!grid.Cell(line, column).empty()) return false;
  }
  return true;
}
