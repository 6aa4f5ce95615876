#include "tools/catalog/catalog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using catalog::Catalog;

// A translation gives a row its texts in that language, and everything else stays as the English row has it.
TEST(Catalog, ATranslatedTableTakesOnlyItsTextsFromTheTranslation) {
  const Catalog content({});
  const auto english = content.Rows("nationalities"), french = content.Rows("nationalities", "fr");
  ASSERT_EQ(french.size(), english.size());
  for (size_t i = 0; i < english.size(); ++i) {
    for (const auto& [column, cell] : english[i]) {
      if (column != "name") EXPECT_EQ(french[i].at(column), cell) << column << " of " << english[i].at("id");
    }
  }
  EXPECT_EQ(english[1].at("name"), "Spain");
  EXPECT_EQ(french[1].at("name"), "Espagne");
  // A language without a translation of the table is served the English rows.
  EXPECT_EQ(content.Rows("nationalities", "xx"), english);
}

}  // namespace
