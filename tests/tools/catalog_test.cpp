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

// The running in-country cup takes entries for an hour after the server's start, at any hour of the day, and its
// first phase starts as they close; a later clock moves the days but not that hour.
TEST(Catalog, TheRunningCupTakesEntriesForAnHourFromTheStart) {
  for (const int hour : {0, 12, 23}) {
    const platform::DateTime started(2030, 5, 15, hour, 30, 5);
    const std::string closes = started.AddHours(1).ToString("yyyy-MM-dd HH:mm:ss");
    for (const platform::DateTime today : {started, started.AddDays(1)}) {
      const Catalog content(today, started);
      const auto schedule = content.Rows("cup_schedules").at(0);
      EXPECT_EQ(schedule.at("name"), "Harbour Shield");
      EXPECT_EQ(schedule.at("entry_start_at"), today.AddDays(-1).ToString("yyyy-MM-dd") + " 00:00:00");
      EXPECT_EQ(schedule.at("entry_end_at"), closes) << hour;
      EXPECT_EQ(content.Rows("cup_phases").at(0).at("start_at"), closes) << hour;
    }
  }
}

// The Rookie Cup's two rounds are played in the hours from the server's start, but within the day, at any hour it
// starts: its first round ends by 23:00 and its final round by the day's end, so that neither runs past midnight.
TEST(Catalog, TheBeginnerRoundsStayWithinTheDay) {
  struct Case {
    int hour, minute;
    const char *opens, *closes;
  };
  for (const Case& c : {Case{12, 30, "12:30:00", "15:30:00"}, Case{20, 0, "20:00:00", "23:00:00"},
                        Case{21, 30, "21:30:00", "23:00:00"}, Case{23, 30, "22:00:00", "23:00:00"}}) {
    const platform::DateTime started(2030, 5, 15, c.hour, c.minute, 0);
    const auto phases = Catalog(started, started).Rows("beginner_cup_phases");
    ASSERT_EQ(phases.size(), 2u);
    const auto time_of = [](const std::string& cell) { return cell.substr(cell.size() - 8); };
    EXPECT_EQ(time_of(phases[0].at("start_time")), c.opens) << c.hour;
    EXPECT_EQ(time_of(phases[0].at("end_time")), c.closes) << c.hour;
    EXPECT_EQ(phases[1].at("start_time"), phases[0].at("end_time")) << "the final round follows at once";
    EXPECT_EQ(time_of(phases[1].at("end_time")), "23:59:59");
  }
}

}  // namespace
