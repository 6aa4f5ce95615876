/*
 * Checks that a notice's type, and for type 14 its cup type too, selects the right headline.
 */
#include "api/user_notice.h"
#include "home/window_news_panel.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

using NewsTest = GameTest;

TEST_F(NewsTest, TitlesNameWhatTheNoticeIsAbout) {
  harness::LoadSampleTables();
  const auto title = [](int type, std::optional<int> cup_type = {}) {
    UserNotice notice;
    notice.notice_type = type;
    // The braces must reach the title unchanged: a name that looks like a placeholder is not
    // itself filled in.
    notice.target_club_name = "Fenwick {1}";
    notice.target_guild_name = "Northern Lights";
    notice.cup_type = cup_type;
    notice.cup_schedule_value = 999999;
    return WindowNewsPanel::TitleOf(notice);
  };
  EXPECT_EQ(title(10), "Fenwick {1} has joined Northern Lights.");
  EXPECT_EQ(title(12), "The union Northern Lights has been dissolved.");
  EXPECT_EQ(title(14, 4), "Cup update: Cup");
  EXPECT_EQ(title(14, 3), "The results are in:");
  // Types without a headline give an empty string, negative ones included.
  for (int unknown : {-1, 0, 29}) EXPECT_EQ(title(unknown), "");
}
