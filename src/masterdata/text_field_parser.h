#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Cuts delimited text into records. Lines end at LF alone, a quote anywhere in a field opens a quoted stretch that
// may span lines, and a delimiter that ends a line adds no empty field.
class TextFieldParser {
 public:
  struct MalformedLineException : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  static constexpr char MARK_QUOTATION = '"';
  static constexpr char MARK_NEWLINE = '\n';

  explicit TextFieldParser(std::string text);
  // The lines are views into the parser's own copy of the text.
  TextFieldParser(const TextFieldParser&) = delete;
  TextFieldParser& operator=(const TextFieldParser&) = delete;

  // The next record, or nothing at the end of the data. Throws MalformedLineException.
  std::optional<std::vector<std::string>> ReadFields();

  bool mEndOfData() const { return m_lineNumber < 0; }
  // The index of the next line to read; -1 at the end of the data.
  int64_t mLineNumber() const { return m_lineNumber; }
  // Where the last read failed; "" and -1 when it did not.
  const std::string& mErrorLine() const { return m_errorLine; }
  int64_t mErrorLineNumber() const { return m_errorLineNumber; }

  std::vector<std::string> mCommentTokens;
  std::vector<std::string> mDelimiters;
  bool mHasFieldsEnclosedInQuotes = false;
  bool mTrimWhiteSpace = true;

 private:
  void SetSource();
  // The first line from `line` on that is neither empty nor a comment; the line count when there is none.
  size_t FindRecord(size_t line) const;
  void MoveTo(size_t line);
  void AnalyzeRow(std::string_view line, bool& in_quotes, std::vector<std::string>& fields) const;
  std::string AnalyzeColumn(std::string_view line, size_t& position, bool& in_quotes) const;
  [[noreturn]] void Fail(const char* message);

  std::string m_text;
  std::vector<std::string_view> m_source;
  int64_t m_lineNumber = -1;
  std::string m_errorLine;
  int64_t m_errorLineNumber = -1;
};
