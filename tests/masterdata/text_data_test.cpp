/*
 * Checks that text looked up by key shows its UTC time tags in local time, with the zone pinned by
 * the fixture and put back afterwards.
 */
#include "masterdata/text_data.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/masterdata/table_test.h"

namespace {

class TimeTags : public TableTest {
 protected:
  TimeTags() {
    // Copied at once, because setenv may invalidate the pointer that getenv returned.
    if (const char* zone = std::getenv("TZ")) zone_before_ = zone;
    // POSIX counts west as positive, so this zone is nine hours ahead of UTC, and 20:00 becomes
    // 05:00 the next day.
    setenv("TZ", "EAST-9", 1);
    tzset();
  }
  ~TimeTags() override {
    zone_before_ ? setenv("TZ", zone_before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  static std::string Shown(const std::string& text) {
    SetTable<TextDataManager>("id,text_key,text\n1,KEY," + text);
    return TextDataManager::Change("KEY");
  }

 private:
  std::optional<std::string> zone_before_;
};

TEST_F(TimeTags, ShowInLocalTime) {
  EXPECT_EQ(Shown("From <utc>s2030-05-15 20:00:00</utc>\\nto <utc>s2030-05-16 01:30:00</utc>."),
            "From 2030-05-16T05:00:00\nto 2030-05-16T10:30:00.");
  // The inner tag is converted, and the unmatched opening tag stays in the text.
  EXPECT_EQ(Shown("<utc><utc>s2030-05-15 00:00:00</utc>"), "<utc>2030-05-15T09:00:00");
}

TEST_F(TimeTags, StayAsWrittenWhenTheyCannotBeRead) {
  for (const char* text : {"<utc>s2030-05-15", "<utc></utc>", "<utc>ssoon</utc>", "<utc>Q2030-05-15</utc>", "1 <ut"})
    EXPECT_EQ(Shown(text), text);
}

}  // namespace
