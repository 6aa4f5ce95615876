// A malformed bonus block is dropped on its own and never fails the log-in reply.
#include "api/login_bonus_records.h"

#include <gtest/gtest.h>

#include "platform/base/json.h"

namespace {

using platform::Json;

// A text that does not parse fails the test here, yet an empty object is returned so that the
// caller can go on without reading an empty optional.
Json Reply(std::string_view text) {
  const std::optional<Json> reply = Json::Parse(text);
  EXPECT_TRUE(reply) << text;
  return reply.value_or(Json::Object());
}

// An item with all its keys; the cases below spoil a list by adding an item without "cnt" or an
// entry that is no object.
constexpr std::string_view kItem = R"({"target_type":2,"target_value":1,"cnt":3})";

// `days` is pasted in as raw JSON, a list of days that are each a list of items. Without
// `with_end` the "end_at" key is left out altogether, which is not the same as giving it as null.
std::string Special(std::string_view days, bool with_end = true) {
  return std::string(R"({"name":"Week","login_day":1,"next_day":2,"feature_bonus_day":0,"login_items_all_days":)") +
         std::string(days) + R"(,"start_at":"2026/01/01 00:00:00",)" +
         (with_end ? R"("end_at":"2026/02/01 00:00:00",)" : "") +
         R"("background_color_code":"","character_assetbundle":"","character_image":"","campaign_assetbundle":"",)"
         R"("campaign_image":"","description":"Log in\\nevery day"})";
}

TEST(LoginBonusRecords, AbsentOrNullBlocksReadAsNone) {
  for (const char* text : {"{}", R"({"login_comebacks":null,"login_continues":null,"login_specials":null})"}) {
    const Json reply = Reply(text);
    EXPECT_FALSE(LoginComebacks::GetJsonLoginComebacks(reply)) << text;
    EXPECT_FALSE(LoginContinues::GetJsonLoginContinues(reply)) << text;
    EXPECT_FALSE(LoginSpecials::GetJsonLoginSpecials(reply)) << text;
  }
  // An empty list is not an absent one: it gives a record that holds no entries, where null gives
  // no record at all.
  const auto empty = LoginContinues::GetJsonLoginContinues(Reply(R"({"login_continues":[]})"));
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->login_continues.empty());
}

TEST(LoginBonusRecords, OneBadEntryDropsItsWholeBlock) {
  const std::string item(kItem);
  // The flag tells whether the block survives. Only the first is whole; the others have an item
  // without "cnt", a number among the items, a null item, and no "present_reason_id". The last
  // shows that an empty item list does not make up for a missing key.
  const std::pair<std::string, bool> comebacks[] = {
      {R"({"present_reason_id":4,"login_comeback_items":[)" + item + "]}", true},
      {R"({"present_reason_id":4,"login_comeback_items":[)" + item + R"(,{"target_type":2,"target_value":1}]})", false},
      {R"({"present_reason_id":4,"login_comeback_items":[)" + item + ",7]}", false},
      {R"({"present_reason_id":4,"login_comeback_items":[null]})", false},
      {R"({"login_comeback_items":[]})", false},
  };
  for (const auto& [block, kept] : comebacks) {
    const auto record = LoginComebacks::GetJsonLoginComebacks(Reply(R"({"login_comebacks":)" + block + "}"));
    EXPECT_EQ(record != nullptr, kept) << block;
  }
  // The first special is complete, and its empty second day is allowed, so only the second
  // special's missing "end_at" can be what drops the list.
  const auto specials = LoginSpecials::GetJsonLoginSpecials(
      Reply(R"({"login_specials":[)" + Special("[[" + item + "],[]]") + "," + Special("[]", false) + "]}"));
  EXPECT_FALSE(specials) << "a special without its end drops the others too";
  // The same holds for an entry of the wrong type: the string "seven" takes the valid entry for
  // day 7 with it.
  const auto continues = LoginContinues::GetJsonLoginContinues(
      Reply(R"({"login_continues":[{"continue_day":7,"login_continue_items":[)" + item + R"(]},"seven"]})"));
  EXPECT_FALSE(continues);
}

// The five-day block: a null list or value reads as empty or 0, a missing key drops the block, and the first play of
// the day is told by the block's presence alone.
TEST(LoginBonusRecords, TheFiveDayBlockNeedsEachKeyButTakesNulls) {
  const std::string item(kItem);
  // `days` is the expected number of entries and `first_day` the first one's "login_day", which is
  // compared only when there is an entry. The third case has one entry made of nulls, so it
  // expects 1 and 0, while the null list before it expects no entries.
  const struct {
    std::string block;
    bool kept;
    size_t days;
    int first_day;
  } cases[] = {
      {R"({"login_bonus_five_days":[{"login_day":1,"login_bonus_items":[)" + item + R"(]}],"get_login_bonus_day":1})",
       true, 1, 1},
      {R"({"login_bonus_five_days":null,"get_login_bonus_day":2})", true, 0, 0},
      {R"({"login_bonus_five_days":[{"login_day":null,"login_bonus_items":null}],"get_login_bonus_day":1})", true, 1,
       0},
      {R"({"login_bonus_five_days":[]})", false, 0, 0},
      {R"({"login_bonus_five_days":[{"login_bonus_items":[]}],"get_login_bonus_day":1})", false, 0, 0},
      {R"({"login_bonus_five_days":[{"login_day":1}],"get_login_bonus_day":1})", false, 0, 0},
      {R"({"login_bonus_five_days":[3],"get_login_bonus_day":1})", false, 0, 0},
  };
  for (const auto& [block, kept, days, first_day] : cases) {
    const Json reply = Reply(R"({"login_bonuses":)" + block + "}");
    // Expected for the dropped blocks too, so a caller cannot take a true answer to mean that a
    // record will follow.
    EXPECT_TRUE(LoginBonuses::GetTodayFirstPlay(reply)) << block;
    const auto record = LoginBonuses::GetJsonLoginBonuses(reply);
    ASSERT_EQ(record != nullptr, kept) << block;
    // A dropped block has met its expectation by now, and there is no record to look into.
    if (!record) continue;
    ASSERT_EQ(record->login_bonus_five_days.size(), days) << block;
    if (days > 0) EXPECT_EQ(record->login_bonus_five_days[0].login_day, first_day) << block;
  }
  // Here the block itself is absent or null, unlike the null list within a block above, so there
  // is neither a first play nor a record.
  for (const char* text : {"{}", R"({"login_bonuses":null})"}) {
    EXPECT_FALSE(LoginBonuses::GetTodayFirstPlay(Reply(text))) << text;
    EXPECT_FALSE(LoginBonuses::GetJsonLoginBonuses(Reply(text))) << text;
  }
}

TEST(LoginBonusRecords, ASpecialKeepsItsDaysAndBreaksItsDescription) {
  const auto specials = LoginSpecials::GetJsonLoginSpecials(
      Reply(R"({"login_specials":[)" + Special(std::string("[[") + std::string(kItem) + "],[]]") + "]}"));
  ASSERT_TRUE(specials);
  ASSERT_EQ(specials->login_specials.size(), 1u);
  const LoginBonusSpecial& special = specials->login_specials[0];
  // Days keep their places: "[[item],[]]" gives two lists of sizes 1 and 0. Skipping the empty one
  // would shift the days that follow it.
  ASSERT_EQ(special.login_items_all_days.size(), 2u);
  EXPECT_EQ(special.login_items_all_days[0].size(), 1u);
  EXPECT_EQ(special.login_items_all_days[0][0].cnt, 3);
  EXPECT_TRUE(special.login_items_all_days[1].empty());
  // The raw literal holds two backslashes and an "n". Parsing the JSON leaves one backslash and
  // the "n", and reading the record turns that pair into a real line break.
  EXPECT_EQ(special.description, "Log in\nevery day");
}

}  // namespace
