/*
 * Puts short texts through TextFieldParser, which is configured by setting its fields after
 * construction, and through CsvReader::Analyze. ReadAll drains a parser until it yields no more
 * fields. Malformed text shows up as an exception from the parser and as an empty result from
 * Analyze.
 */
#include "masterdata/csv_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/text_field_parser.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(TextFieldParser& parser) {
  Records records;
  while (auto fields = parser.ReadFields()) records.push_back(*fields);
  return records;
}

TEST(TextFieldParser, SplitsRecordsTheWayTablesAreWritten) {
  // One delimiter at a record's end adds no field: "a,b," gives two fields, and "a,," gives "a"
  // and one empty field. With trimming off, a line of one space is a record while an empty line is
  // none, and a carriage return stays in its field.
  const std::pair<const char*, Records> cases[] = {
      {"a,b,c", {{"a", "b", "c"}}},
      {"a,b,", {{"a", "b"}}},
      {"a,,", {{"a", ""}}},
      {",a", {{"", "a"}}},
      {"\"a,b\",c", {{"a,b", "c"}}},
      {"\"a\"\"b\"", {{"a\"b"}}},
      {"a\"b,c\"d,e", {{"ab,cd", "e"}}},
      {"\"ab\"cd,e", {{"abcd", "e"}}},
      {"\"a\nb\",c", {{"a\nb", "c"}}},
      {"\"a\n\nb\"", {{"a\n\nb"}}},
      {"a,b\r\n\n \nc\n", {{"a", "b\r"}, {" "}, {"c"}}},
      {"\n\n", {}},
  };
  for (const auto& [text, expected] : cases) {
    TextFieldParser parser(text);
    parser.mDelimiters = {","};
    parser.mHasFieldsEnclosedInQuotes = true;
    parser.mTrimWhiteSpace = false;
    EXPECT_EQ(ReadAll(parser), expected) << text;
  }
}

TEST(TextFieldParser, TrimsAndSkipsCommentsOutsideQuotes) {
  TextFieldParser parser("#skipped\n  \" x \"  ,y\nz,\"a\n#kept\"");
  parser.mDelimiters = {","};
  parser.mCommentTokens = {"#"};
  parser.mHasFieldsEnclosedInQuotes = true;
  EXPECT_EQ(ReadAll(parser), (Records{{"x", "y"}, {"z", "a#kept"}}));
}

TEST(TextFieldParser, AnOpenQuoteFailsAndNamesTheLastLine) {
  TextFieldParser parser("\"a\nbc");
  parser.mHasFieldsEnclosedInQuotes = true;
  EXPECT_THROW(parser.ReadFields(), TextFieldParser::MalformedLineException);
  EXPECT_EQ(parser.mErrorLine(), "bc");
  // Error lines count from zero, so "bc", the second line, is 1.
  EXPECT_EQ(parser.mErrorLineNumber(), 1);
  EXPECT_EQ(parser.mLineNumber(), 0);
}

TEST(CsvReader, ShortRowsReadAsEmptyCellsAndBadTextGivesNoGrid) {
  const auto grid = CsvReader::Analyze("id,name\n1,a\n2");
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Rows(), 3u);
  EXPECT_EQ(grid->Columns(), 2u);
  EXPECT_EQ(grid->Cell(1, 1), "a");
  EXPECT_EQ(grid->Cell(2, 1), "");
  EXPECT_FALSE(CsvReader::Analyze("id\n\"1"));
}

}  // namespace
