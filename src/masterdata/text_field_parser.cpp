/*
 * Splits a text into lines once, then turns them into records on demand. ReadFields skips blank
 * and comment lines, lets AnalyzeRow cut a line into fields through AnalyzeColumn, and takes in
 * further lines while a quoted stretch is open. The quote state travels by reference through all
 * three. The public settings are read at each call, so they must be set before the first
 * ReadFields.
 */
#include "masterdata/text_field_parser.h"

#include <utility>

#include "platform/base/text.h"

namespace {

// The length of the first token that stands at `position`; 0 when none does.
size_t CheckStartsWithArray(std::string_view line, size_t position, const std::vector<std::string>& tokens) {
  // The first match in list order wins, so a token must stand before any shorter one that it
  // begins with.
  for (const std::string& token : tokens) {
    if (line.substr(position).starts_with(token)) return token.size();
  }
  return 0;
}

}  // namespace

TextFieldParser::TextFieldParser(std::string text) : m_text(std::move(text)) { SetSource(); }

void TextFieldParser::SetSource() {
  std::string_view rest = m_text;
  for (size_t end; (end = rest.find(MARK_NEWLINE)) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    m_source.push_back(rest.substr(0, end));
  }
  // The remainder is added even when empty, so there is always at least one line, which Fail needs
  // for its last line.
  m_source.push_back(rest);
  MoveTo(0);
}

size_t TextFieldParser::FindRecord(size_t line) const {
  while (line < m_source.size() &&
         (m_source[line].empty() || CheckStartsWithArray(m_source[line], 0, mCommentTokens))) {
    ++line;
  }
  return line;
}

void TextFieldParser::MoveTo(size_t line) {
  // Looks ahead, so that blank or comment lines after the last record already count as the end of
  // the data. The number kept is `line` itself, not that of the record found.
  m_lineNumber = FindRecord(line) < m_source.size() ? static_cast<int64_t>(line) : -1;
  m_errorLine.clear();
  m_errorLineNumber = -1;
}

std::optional<std::vector<std::string>> TextFieldParser::ReadFields() {
  if (mEndOfData()) return std::nullopt;

  size_t line = FindRecord(m_lineNumber);
  // The constructor looks ahead before any comment tokens are set, so a text of nothing but
  // comments gets this far.
  if (line == m_source.size()) Fail("nothing data.");

  std::vector<std::string> fields;
  bool in_quotes = false;
  do {
    if (line == m_source.size()) Fail("not found end quoation.");
    AnalyzeRow(m_source[line++], in_quotes, fields);
  } while (in_quotes);

  MoveTo(line);
  return fields;
}

void TextFieldParser::AnalyzeRow(std::string_view line, bool& in_quotes, std::vector<std::string>& fields) const {
  size_t position = 0;
  do {
    if (in_quotes) {
      fields.back() += AnalyzeColumn(line, position, in_quotes);
    } else {
      // "a,,b" gives three fields, the middle one empty.
      fields.push_back(AnalyzeColumn(line, position, in_quotes));
    }
  } while (position < line.size());
}

std::string TextFieldParser::AnalyzeColumn(std::string_view line, size_t& position, bool& in_quotes) const {
  std::string field;
  while (position < line.size()) {
    if (!in_quotes) {
      if (const size_t delimiter = CheckStartsWithArray(line, position, mDelimiters)) {
        position += delimiter;
        break;
      }
    }
    const char character = line[position++];
    if (character != MARK_QUOTATION || !(in_quotes || mHasFieldsEnclosedInQuotes)) {
      // Without the quotes setting a quotation mark is plain text.
      field += character;
    } else if (in_quotes && position < line.size() && line[position] == MARK_QUOTATION) {
      // A doubled mark inside quotes stands for one: "a""b" in quotes reads as a"b.
      field += line[position++];
    } else {
      in_quotes = !in_quotes;
    }
  }
  // The line break that the split removed belongs to the quoted field.
  if (in_quotes) field += MARK_NEWLINE;
  // Trims each line's piece of a field before the pieces are joined, and does not spare whitespace
  // from inside quotes.
  if (mTrimWhiteSpace) return std::string(platform::Trim(field));
  return field;
}

// Both failures are found by running out of lines.
void TextFieldParser::Fail(const char* message) {
  m_errorLine = m_source.back();
  m_errorLineNumber = static_cast<int64_t>(m_source.size()) - 1;
  throw MalformedLineException(message);
}
