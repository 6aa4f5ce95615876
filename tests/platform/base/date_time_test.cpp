/*
 * Checks dates counted in ticks of 100 nanoseconds from year one: their arithmetic, patterns,
 * parsing and conversion between local time and UTC. Tests that depend on a time zone run in a
 * fixture that switches the process to Berlin's rules.
 */
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/format.h"

namespace platform {
namespace {

// The rule is spelled out in POSIX form: one hour ahead of UTC, two from the last Sunday of March
// to the last Sunday of October. The variable belongs to the whole process, so it is set to UTC
// afterwards for the tests that follow.
class DateTimeInBerlin : public testing::Test {
  void SetUp() override { setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1); }
  void TearDown() override { setenv("TZ", "UTC", 1); }
};

TEST(DateTime, CountsTicksFromYearOne) {
  // 719,162 days lie between the two dates, at 864,000,000,000 ticks a day.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  // A day that the target month lacks becomes that month's last day, and the time of day stays.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 1, 31, 5).AddMonths(-2), DateTime(2023, 11, 30, 5));
  EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

  const DateTime local(5, DateTimeKind::Local);
  // The local kind is stored in the top bit with the ticks below it, hence INT64_MIN + 5.
  EXPECT_EQ(local.ToBinary(), INT64_MIN + 5);
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary()).Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
}

TEST(DateTime, WritesPatternsAndSpans) {
  const DateTime date = DateTime(2024, 3, 9, 0, 5, 7).AddMilliseconds(42);
  // On the twelve-hour clock the hour 0 is written as 12.
  EXPECT_EQ(date.ToString("yyyy/MM/dd (ddd) hh:mm:ss.fff tt"), "2024/03/09 (Sat) 12:05:07.042 AM");
  EXPECT_EQ(date.ToString("d MMM yy 'at' H\\h, M月"), "9 Mar 24 at 0h, 3月");
  EXPECT_EQ(Format("{0:d} {0:HH:mm}", date), "03/09/2024 00:05");
  // The default text carries no fraction, so the 42 milliseconds are lost on the way back.
  EXPECT_EQ(DateTime::Parse(date.ToString()), DateTime(2024, 3, 9, 0, 5, 7));

  TimeSpan span;
  ASSERT_TRUE(TimeSpan::TryParse("-1.02:03:04", span));
  // The sign covers the whole span: one day and 2 hours make 26 hours, all negative.
  EXPECT_EQ(span, -TimeSpan(26, 3, 4));
  EXPECT_EQ(span.ToString(), "-1.02:03:04");
}

TEST_F(DateTimeInBerlin, ReadsTheUsualForms) {
  // The last three carry a zone and all mean 11:05 UTC, which is 13:05 in Berlin's summer; the
  // others are taken as local time.
  for (const char* text : {"2024-07-09 13:05:00", " 2024/7/9 13:05 ", "07/09/2024 1:05:00 pm", "2024-07-09T11:05:00.0Z",
                           "2024-07-09 20:05:00 +0900", "2024-07-09T06:05:00-05:00"}) {
    EXPECT_EQ(DateTime::Parse(text), DateTime(2024, 7, 9, 13, 5)) << text;
  }
  DateTime date;
  for (const char* text : {"", "0", "2024-02-30", "0000-00-00 00:00:00", "2024-07-09 24:00", "2024-07-09 13:05 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text, date)) << text;
  }
  EXPECT_EQ(DateTime::ParseExact("20240709 130507", "yyyyMMdd HHmmss"), DateTime(2024, 7, 9, 13, 5, 7));
  // 09:00 at +0900 is midnight UTC, and in January Berlin is one hour ahead.
  EXPECT_EQ(DateTime::ParseExact("2024-01-09 09:00:00 +0900", "yyyy-MM-dd HH:mm:ss zz00"), DateTime(2024, 1, 9, 1));
  EXPECT_FALSE(DateTime::TryParseExact("20240709 1305", "yyyyMMdd HHmmss", date));
}

TEST_F(DateTimeInBerlin, FollowsDaylightSaving) {
  EXPECT_EQ(LocalZone::At(DateTime(2024, 7, 1)).name, "CEST");
  // Clocks jump from 2:00 to 3:00 that night. Read as local, 1:30 is still winter time; read as
  // UTC, it is past the jump and becomes 3:30.
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
  EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocalTime(), DateTime(2024, 3, 31, 3, 30));
  // An hour earlier would lie before year one, so the smallest date stays as it is.
  EXPECT_EQ(DateTime().ToUniversalTime(), DateTime());
}

}  // namespace
}  // namespace platform
