/*
 * Checks text handling on UTF-8 strings: lengths and cuts counted in UTF-16 units, splitting,
 * number parsing, address escaping and pattern formatting. ToText formats one value and Format
 * fills a template with several, choosing word forms by count. Number marks are set for the whole
 * process, so the tests that change them put the default back at the end.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/base/format.h"

namespace platform {
namespace {

using Texts = std::vector<std::string>;

ENUM(Side, Home, Away = 5);

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
  const std::string text = "aé😀語";
  // The face takes two units and the other three characters one each: 1 + 1 + 2 + 1.
  EXPECT_EQ(Utf16Length(text), 5);
  // Three units would end inside the face, so it is dropped whole; a start inside it, as at 3
  // below, skips what is left of it.
  EXPECT_EQ(Utf16Substring(text, 0, 3), "aé");
  EXPECT_EQ(Utf16Substring(text, 2, 2), "😀");
  EXPECT_EQ(Utf16Substring(text, 3), "語");
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  // A letter with its combining accent counts as one, and so do the two code points of a flag.
  EXPECT_EQ(Graphemes("e\u0301🇯🇵x"), (Texts{"e\u0301", "🇯🇵", "x"}));
  EXPECT_TRUE(Graphemes("").empty());
  // The last character lacks its third byte.
  EXPECT_FALSE(IsValidUtf8("a\xE8\xAA"));
  EXPECT_EQ(ToUtf32("a\xFFz"), U"a\uFFFDz");
}

TEST(Text, EditsAndComparesBeyondAscii) {
  EXPECT_EQ(Trim("\u3000 a b\t\n"), "a b");
  EXPECT_EQ(Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
  EXPECT_EQ(Split(",a,,b", ",", false), (Texts{"a", "b"}));
  // What was put in is not searched again, or this would never end; an empty search text changes
  // nothing.
  EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_TRUE(ContainsIgnoreCase("FC Ünïon ДИНАМО", "üNÏON динамо"));
}

TEST(Text, ParsesWholeTextsOnlyAndConvertsAnyFraction) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseFloat("-1.5e2"), -150.0f);
  for (const char* bad : {"", "+", "+-1", "1.0", "1 2", "0x1", "2147483648"}) {
    // Starts at 7 to show that a failed parse sets the value to 0 instead of leaving it. The last
    // text is one above the largest int.
    int value = 7;
    EXPECT_FALSE(TryParse(bad, value)) << bad;
    EXPECT_EQ(value, 0);
  }
  // Conversion cuts the fraction toward zero, gives 0 for NaN and stops at the limits of the type.
  // RoundToInt sends halves to the even neighbour.
  EXPECT_EQ(ToInt(-2.9f), -2);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(-1e30), INT_MIN);
  EXPECT_EQ(ToLong(INFINITY), INT64_MAX);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Text, EscapesAddresses) {
  // A whole address keeps the characters that structure it, such as ? and &; data for one part of
  // it has them escaped.
  EXPECT_EQ(EscapeUri("https://h/a b/é?x=1&y=(2)"), "https://h/a%20b/%C3%A9?x=1&y=(2)");
  EXPECT_EQ(EscapeUriData("a+/=!*'()-._~"), "a%2B%2F%3D%21%2A%27%28%29-._~");
  EXPECT_EQ(EscapeForm("a b+"), "a+b%2B");
  // A percent sign without two hex digits after it stays as it is.
  EXPECT_EQ(UnescapeForm("a+b%2B%zz%4"), "a b+%zz%4");
}

TEST(Format, WritesNumbers) {
  // Some rows that are easy to break: "#" writes nothing for zero where "#,0" writes 0, -0.04
  // loses its sign once it rounds to zero, and a half in F0 goes up to 1, unlike in RoundToInt. In
  // "+0;-0;0" the parts serve positive, negative and zero values.
  const struct {
    FormatArg value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {-7, "D2", "-07"},
      {0, "d", "0"},
      {INT64_MIN, "", "-9223372036854775808"},
      {uint8_t{10}, "x2", "0a"},
      {-1, "X", "FFFFFFFF"},
      {-1234567, "N0", "-1,234,567"},
      // A count handed over as its text takes the pattern as the number would; other texts stay as they are.
      {"1000", "N0", "1,000"},
      {"-25100", "N0", "-25,100"},
      {"1000", "", "1000"},
      {"3,5", "N0", "3,5"},
      {"Lv 1000", "N0", "Lv 1000"},
      {0, "#", ""},
      {1200, "#", "1200"},
      {0, "#,0", "0"},
      {1234567, "#,0", "1,234,567"},
      {5, "000", "005"},
      {0.15f, "F1", "0.2"},
      {9.96, "0.0", "10.0"},
      {-0.04, "F1", "0.0"},
      {0.5, "F0", "1"},
      {2.0f, "0.##", "2"},
      {0.256, "0.#%", "25.6%"},
      {3, "+0;-0;0", "+3"},
      {-3, "+0;-0;0", "-3"},
      {0, "+0;-0;0", "0"},
      {0.1f, "", "0.1"},
      {100.0f, "", "100"},
      {0.0001, "", "0.0001"},
      {1.5e10f, "", "1.5E+10"},
      {true, "", "True"},
      {Side::Away, "", "Away"},
      {Side::Away, "D", "5"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;
}

// A grouped number takes the reader's marks; what code writes for itself keeps its point.
TEST(Format, GroupedNumbersTakeTheMarksOfTheReadersLanguage) {
  platform::SetNumberMarks([] { return platform::NumberMarks{" ", ","}; });
  EXPECT_EQ(ToText(-1234567, "N0"), "-1 234 567");
  EXPECT_EQ(ToText(1234.5, "N1"), "1 234,5");
  EXPECT_EQ(ToText(1234567, "#,0"), "1 234 567");
  EXPECT_EQ(ToText(12345.6, "#,0.0"), "12 345,6");
  // Neither this pattern nor the next two group digits, so they keep the point even while the
  // marks are set.
  EXPECT_EQ(ToText(0.5, "F1"), "0.5");
  EXPECT_EQ(ToText(2.5, ""), "2.5");
  EXPECT_EQ(ToText(12345, "0.0"), "12345.0");
  platform::SetNumberMarks(nullptr);
  EXPECT_EQ(ToText(1234.5, "N1"), "1,234.5");
}

TEST(Format, FillsItemsAndReportsMalformedInput) {
  // Doubled braces stand for one, so the first item is written inside braces. A positive width
  // pads on the left and a negative one on the right, counting é as one character though it has
  // two bytes. The empty optional writes nothing.
  EXPECT_EQ(Format("{{{1}}} {0,3}|{1,-3}|{2}{3}{4:D2}", 7, "é", 'c', std::optional<int>(), std::optional(4)),
            "{é}   7|é  |c04");
  // Only argument 0 exists, so {1} fails as well as the broken braces, the huge width and the
  // unknown pattern Q.
  for (const char* bad : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0:Q}"}) {
    EXPECT_THROW(Format(bad, 1), FormatError) << bad;
  }
  // D is for whole numbers only.
  EXPECT_THROW(Format("{0:D2}", 1.5f), FormatError);
}

// An empty part leaves no blank of its own, wherever it stands; a part that is there keeps its blanks.
TEST(Format, AnEmptyPartTakesItsBlankAlong) {
  // A blank goes with its empty part on either side, so a full stop closes up to the word before
  // it. A line break is no blank and stays, as in "Ends\nleft".
  const struct {
    const char* format;
    const char* first;
    const char* second;
    const char* text;
  } cases[] = {{"{0} {1}", "Alveda", "", "Alveda"},
               {"{0} {1}", "", "2024", "2024"},
               {"{0} {1} has joined.", "Alveda", "", "Alveda has joined."},
               {"You already have {0} {1}. Receive him?", "Alveda", "", "You already have Alveda. Receive him?"},
               {"Free until {0} {1}", "", "12:00", "Free until 12:00"},
               {"{0}\n{1} left", "Ends", "", "Ends\nleft"},
               {"({0}{1})", "", "", "()"},
               {"{0} {1}", "Alveda", "2024", "Alveda 2024"}};
  for (const auto& c : cases) EXPECT_EQ(Format(c.format, c.first, c.second), c.text) << c.format;
}

// The word that suits a count: the last of two for all but one, and with three the first for none.
TEST(Format, ChoosesTheWordThatSuitsACount) {
  // The sign does not matter, so -1 takes the singular, and 21 takes the plural although it ends
  // in 1.
  const struct {
    const char* format;
    int count;
    const char* written;
  } cases[] = {{"{0} {0#day|days}", 1, "1 day"},         {"{0} {0#day|days}", 0, "0 days"},
               {"{0} {0#day|days}", 21, "21 days"},      {"{0} {0#day|days}", -1, "-1 day"},
               {"{0} {0#jour|jour|jours}", 0, "0 jour"}, {"{0} {0#jour|jour|jours}", 2, "2 jours"}};
  for (const auto& [format, count, written] : cases) EXPECT_EQ(Format(format, count), written) << format << count;
  EXPECT_EQ(Format("{1} {1#club|clubs}", "x", "1"), "1 club") << "a text that is a number";
  EXPECT_EQ(Format("{0} {0#point|points}", "1,001"), "1,001 points");
  EXPECT_EQ(Format("{0#day|days}", 1.5f), "days") << "what is no whole number counts as many";
  // A choice has two or three words, and its argument has to exist.
  for (const char* bad : {"{0#day}", "{0#a|b|c|d}", "{1#day|days}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

// French says none in the singular, English in the plural: the same two words suit both, by the reader's language.
TEST(Format, ZeroTakesTheWordOfTheReadersLanguage) {
  // The third member makes zero take the singular.
  platform::SetNumberMarks([] { return platform::NumberMarks{" ", ",", true}; });
  EXPECT_EQ(Format("{0} {0#point|points}", 0), "0 point");
  EXPECT_EQ(Format("{0} {0#point|points}", 1), "1 point");
  EXPECT_EQ(Format("{0} {0#point|points}", 2), "2 points");
  // With three words the first is always the one for none; the second choice has two and follows
  // the language.
  EXPECT_EQ(Format("{0#aucun|un|des} {0#point|points}", 0), "aucun point") << "a word of its own for none";
  platform::SetNumberMarks(nullptr);
  EXPECT_EQ(Format("{0} {0#point|points}", 0), "0 points");
}

}  // namespace
}  // namespace platform
