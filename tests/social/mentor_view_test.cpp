#include "social/mentor_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/tables/item_tables.h"
#include "platform/base/text.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

class MentorViewTest : public GameTest {
 protected:
  MentorViewTest() { harness::LoadSampleTables(); }
};

// Each reward takes its line, an entry without a row an empty one, and no line break follows the last.
TEST_F(MentorViewTest, ARewardWithoutItsRowKeepsItsEmptyLine) {
  const int item = MentorView::Constant("TARGET_TYPE_ITEM");
  const int footballer = MentorView::Constant("TARGET_TYPE_PC_FOOTBALLER");
  const std::string lines = MentorView::RewardLines({{item, 11, 3}, {item, 99999, 1}, {footballer, 162, 1}});
  const std::vector<std::string> split = platform::Split(lines, '\n', true);
  ASSERT_EQ(split.size(), 3u) << lines;
  EXPECT_EQ(split[0], MentorView::Format("MSG_COMMON_T_ITEMNAME_NUM", ItemDataManager::Get(11)->name, 3));
  EXPECT_TRUE(split[1].empty());
  EXPECT_NE(split[2].find("Akinde"), std::string::npos);
  EXPECT_EQ(MentorView::RewardLines({}), "");
  EXPECT_EQ(MentorView::RewardLine(MentorView::Constant("TARGET_TYPE_TITLE"), 1, 1), "");
}

// A re-study wait counts only for a readable time still ahead; to the cheer wait an unreadable time, "no time" too,
// has no end, which is why its callers look for "no time" first.
TEST_F(MentorViewTest, OnlyAReadableTimeAheadIsAWait) {
  const struct {
    const char* time;
    bool re_study, before;
  } cases[] = {{"", false, false},
               {MentorView::NO_TIME, false, true},
               {"not a time", false, true},
               {"2000-01-01 00:00:00", false, false},
               {"2999-01-01 00:00:00", true, true}};
  for (const auto& [time, re_study, before] : cases) {
    EXPECT_EQ(MentorView::IsReStudyWait(time), re_study) << time;
    if (*time) EXPECT_EQ(MentorView::IsBefore(time), before) << time;
  }
}

}  // namespace
