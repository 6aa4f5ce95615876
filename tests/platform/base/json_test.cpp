/*
 * Checks the JSON tree and the mapping of declared records and enums onto it. The RECORD and ENUM
 * declarations drive both reading and writing, so one text is read into a record and must come
 * back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/base/json_mapper.h"
#include "platform/base/ordered_map.h"

namespace platform {
namespace {

// The comma inside a label must not split it in two. Store shares the value 16 with Shop, and Next
// follows with 17.
ENUM(Route, None = -1, Login LABEL("log, in"), Shop LABEL("shop") = 0x10, Store = Shop, Next);

struct Named {
  int64_t id = 0;
  RECORD(Named, FIELDS(id))
};

struct Club : Named {
  int16_t level = 0;
  std::optional<std::string> motto;
  std::vector<std::shared_ptr<Named>> players;
  OrderedMap<int, float> rates;
  Route default_ = Route::None;
  int doubled = 0;
  // Runs once the fields are read, so it can rely on level. The derived value is computed here and
  // does not appear in the written text.
  void AfterSetup() { doubled = level * 2; }
  RECORD(Club, FIELDS(level, motto, players, rates), OPTIONAL(default_), DERIVED(doubled))
};

TEST(Json, KeepsOrderAndKindsAndRefusesBadText) {
  // The first number is 2^53 + 1, which a double cannot hold, and 1.0 must stay a fraction instead
  // of turning into 1.
  const std::string text = R"({"z":9007199254740993,"a":1.0,"n":null,"s":"é\n","l":[true,{}]})";
  EXPECT_EQ(Json::Parse(text)->Dump(), text);
  EXPECT_THROW(Json::Parse(text)->At("a").AsInt(), std::runtime_error);
  // The deep nesting has to be refused before it can exhaust the stack.
  for (const std::string& bad : {std::string("{"), std::string(""), std::string(100000, '[')})
    EXPECT_FALSE(Json::Parse(bad));
}

TEST(Json, RecordsMapBothWaysWithInheritedFields) {
  // Inherited fields come first, the rates keep 9 before 2, and default_ is written without its
  // underscore.
  const std::string text =
      R"({"id":7,"level":3,"motto":null,"players":[{"id":1},null],"rates":{"9":0.1,"2":1.0},"default":16})";
  const Club club = FromJson<Club>(*Json::Parse(text));
  EXPECT_EQ(club.doubled, 6);
  EXPECT_EQ(ToJson(club).Dump(), text);

  // 40000 is beyond a 16-bit field, a text is not converted to a number, and null is accepted only
  // where a field can be empty.
  for (const auto& [key, value] :
       {std::pair<const char*, Json>{"level", 40000}, {"level", "3"}, {"id", nullptr}, {"players", 1}}) {
    Json broken = *Json::Parse(text);
    broken[key] = value;
    EXPECT_THROW(FromJson<Club>(broken), std::runtime_error) << key;
  }
  // Fractions round to the even neighbour and null becomes 0.
  EXPECT_EQ(FromJson<std::vector<int>>(*Json::Parse("[2.5,3.5,null]")), std::vector({2, 4, 0}));
}

TEST(Enum, KnowsNamesValuesAndLabels) {
  EXPECT_EQ(EnumLabel(Route::Login), "log, in");
  EXPECT_EQ(EnumFromName<Route>("Next"), Route::Next);
  EXPECT_EQ(EnumName(static_cast<Route>(99)), "99");
  EXPECT_THROW(EnumLabel(Route::None), std::runtime_error);
}

}  // namespace
}  // namespace platform
