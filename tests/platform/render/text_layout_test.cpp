#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

float WidthOf(std::string_view text) { return ShapedText(text, {}).Width(); }

std::u32string LinesOf(const TextLayout& layout) {
  std::u32string text;
  for (const TextLayout::Line& line : layout.lines) {
    for (size_t i = line.first_glyph; i < line.end_glyph; ++i) text += layout.glyphs[i].character;
    text += '|';
  }
  return text;
}

TEST(TextLayout, BreaksAndCutsLines) {
  const struct {
    const char* text;
    TextFrame frame;
    std::u32string lines;
  } cases[] = {
      {"one two three", {.size = {WidthOf("one two"), 99}, .wrap = true}, U"one two |three|"},
      {"one two three", {.size = {10, 99}}, U"one two three|"},
      {"mmmmm", {.size = {WidthOf("mm"), 99}, .wrap = true}, U"mm|mm|m|"},
      {"ab", {.size = {1, 99}, .wrap = true}, U"a|b|"},
      // The end of a word cut over lines, as of a long web address, is never a letter or two alone on a line.
      {"mmmmmmmmmmm", {.size = {WidthOf("mmmmm"), 99}, .wrap = true}, U"mmmmm|mmm|mmm|"},
      {"mmmmmmmmmmm\nab", {.size = {WidthOf("mmmmm"), 99}, .wrap = true}, U"mmmmm|mmm|mmm\n|ab|"},
      {"mmmmm ab", {.size = {WidthOf("mmmm"), 99}, .wrap = true}, U"mmmm|m ab|"},
      {"a\r\n\nb\n", {.size = {99, 99}}, U"a\n|\n|b\n||"},
      {"日本語。", {.size = {WidthOf("日本語"), 99}, .wrap = true}, U"日本|語。|"},
      {"un deux !", {.size = {WidthOf("un deux"), 99}, .wrap = true}, U"un |deux !|"},
      {"un deux : trois", {.size = {WidthOf("un deux"), 99}, .wrap = true}, U"un |deux : |trois|"},
      {"Argent du club ×300 !", {.size = {WidthOf("Argent du club"), 99}, .wrap = true}, U"Argent du |club ×300 !|"},
      // A count stays on the line of what it counts, and a number grouped with a space stays whole.
      {"now: 330 Kelo Coins.", {.size = {WidthOf("now: 330 Ke"), 99}, .wrap = true}, U"now: |330 Kelo |Coins.|"},
      {"livré : 1 500 pièces", {.size = {WidthOf("livré : 1 500 pi"), 99}, .wrap = true}, U"livré : |1 500 pièces|"},
      // A figure that closes its paragraph stays with the words before it; one inside the sentence may start a line.
      {"own tickets: 0", {.size = {WidthOf("own tickets:"), 99}, .wrap = true}, U"own |tickets: 0|"},
      {"own tickets: 0\nnext", {.size = {WidthOf("own tickets:"), 99}, .wrap = true}, U"own |tickets: 0\n|next|"},
      {"at 1 each", {.size = {WidthOf("at 1 eac"), 99}, .wrap = true}, U"at |1 each|"},
      // Where the line cannot hold the figure with its words, it starts a line of its own: no word is split for it.
      {"own tickets: 10", {.size = {WidthOf("tickets: 1"), 99}, .wrap = true}, U"own |tickets: |10|"},
      {"Équipe 2", {.size = {WidthOf("Équipe"), 99}, .wrap = true}, U"Équipe |2|"},
      // A name kept whole starts a line of its own where it fits on one, and breaks as other words where it does not.
      {"delivered now: \u206860 Kelo Coins\u2069.",
       {.size = {WidthOf("delivered now: 60 Kelo"), 99}, .wrap = true},
       U"delivered now: |60 Kelo Coins.|"},
      {"livré : \u206860 pièces Kelo\u2069.",
       {.size = {WidthOf("livré : 60 pièces"), 99}, .wrap = true},
       U"livré : |60 pièces Kelo.|"},
      {"a \u2068mm mm mm\u2069 b", {.size = {WidthOf("mm mm"), 99}, .wrap = true}, U"a |mm mm |mm b|"},
      {"\u2068one two\u2069 three", {.size = {WidthOf("one two"), 99}, .wrap = true}, U"one two |three|"},
      {"a\nb\nc", {.size = {99, 50}, .truncate = true}, U"a\n|b\n|"},
      {"mmmmm", {.size = {WidthOf("mmm…") + 1, 5}, .ellipsis = true}, U"mmm…|"},
      {"mm mmmmm", {.size = {WidthOf("mm mm…") + 1, 24}, .wrap = true, .ellipsis = true}, U"mm mm…|"},
      {"a\xFF\xE3", {.size = {99, 99}}, U"a\uFFFD\uFFFD|"},
      {"", {.size = {99, 99}, .ellipsis = true}, U"|"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(LinesOf({ShapedText(test.text, {}), test.frame}), test.lines) << test.text;
  }
}

TEST(TextLayout, SaysWhenItSplitsAWord) {
  const auto splits = [](const char* text, float width) {
    return TextLayout(ShapedText(text, {}), {.size = {width, 99}, .wrap = true}).split_word;
  };
  EXPECT_FALSE(splits("one two", WidthOf("one")));
  EXPECT_TRUE(splits("ou", WidthOf("o")));
  EXPECT_TRUE(splits("one two", WidthOf("on")));
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
  const ShapedText text("Goalkeeper", {});
  const TextLayout fitted(text, {.size = {text.Width() * 0.77f, 99}, .wrap = true, .smallest_size = 12});
  EXPECT_EQ(fitted.font_size, 15);
  EXPECT_EQ(fitted.lines.size(), 1u);
  EXPECT_EQ(TextLayout(text, {.size = {5, 99}, .smallest_size = 12}).font_size, 12);
}

TEST(TextLayout, TagsNestAndUnknownOnesStay) {
  const std::string source = "<color=#f00>a<size=40><b>b</b></size></color></i>c<3>";
  const ShapedText text(source, {.rich = true});
  ASSERT_EQ(text.glyphs.size(), 6u);
  EXPECT_EQ(text.glyphs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.glyphs[1].size, 40);
  EXPECT_EQ(text.glyphs[1].font, &Font::Get(FontWeight::Bold));
  EXPECT_FALSE(text.glyphs[2].color);
  EXPECT_EQ(ShapedText::StripTags(source), "abc<3>");
}

TEST(TextLayout, CaretsAndPointsAgree) {
  const TextLayout layout(ShapedText("aé 日\nb", {}), {.size = {200, 99}, .alignment = {0.5f, 0.5f}});
  for (size_t byte : {0, 1, 3, 4, 7, 8, 9}) EXPECT_EQ(layout.ByteNearest(layout.CaretAt(byte).center()), byte);
}

// Every character that a name or a message may keep has a face with its glyph, and emoji are drawn in colour.
TEST(TextLayout, FallsBackToAFaceThatHasTheCharacter) {
  const struct {
    const char* text;
    size_t glyphs;
    bool colour;
  } cases[] = {
      {"⚽", 1, true}, {"😀", 1, true}, {"❤️", 1, true},  {"👍🏽", 1, true}, {"🇫🇷", 1, true},
      {"★", 1, false}, {"♫", 1, false}, {"∑", 1, false}, {"日", 1, false},  {"é", 1, false},
  };
  for (const auto& test : cases) {
    const ShapedText shaped(test.text, {});
    ASSERT_EQ(shaped.glyphs.size(), test.glyphs) << test.text;
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
      EXPECT_NE(glyph.id, 0u) << test.text;
      EXPECT_EQ(glyph.font->colour(), test.colour) << test.text;
      EXPECT_GT(glyph.advance, 10) << test.text;
      EXPECT_LT(glyph.advance, 30) << test.text;
    }
  }
}

TEST(TextLayout, ColourGlyphsArePicturesAtTheTextSize) {
  const ShapedText smile("😀", {.size = 20});
  const ShapedText::Glyph& glyph = smile.glyphs.at(0);
  const Coverage picture = glyph.font->RasterizeColour(glyph.id, 20);
  // About an em square, standing on the baseline.
  EXPECT_NEAR(picture.width, 24, 2);
  EXPECT_NEAR(picture.height, 23, 2);
  EXPECT_NEAR(picture.bottom, -4, 2);
  ASSERT_EQ(picture.values.size(), size_t(picture.width * picture.height * 4));
  // The middle of the face is yellow and opaque.
  const std::uint8_t* middle = &picture.values[((picture.height / 2) * picture.width + picture.width / 2) * 4];
  EXPECT_GT(middle[0], 200);
  EXPECT_GT(middle[1], 150);
  EXPECT_LT(middle[2], 100);
  EXPECT_EQ(middle[3], 255);
}

}  // namespace
}  // namespace platform
