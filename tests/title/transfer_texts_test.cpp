/*
 * Checks how the transfer texts turn a time stamp into a wait worded in minutes or hours.
 */
#include "title/transfer_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

using testing::HasSubstr;

class TransferTextsTest : public GameTest {};

TEST_F(TransferTextsTest, WaitingTimesRoundUp) {
  harness::LoadSampleTables();
  // The figures fit a clock at 12:00:00 and a one-hour wait: 12:29:50 is 29 min 50 s away, so 30
  // rounded up and 29 with false.
  EXPECT_THAT(TransferTexts::MovedTooRecently("2030-05-15 11:29:50"), HasSubstr("in 30 min"));
  EXPECT_THAT(TransferTexts::MovedTooRecently("2030-05-15 11:29:50", false), HasSubstr("in 29 min"));
  EXPECT_THAT(TransferTexts::MovedTooRecently("2030-05-15 11:00:00"), HasSubstr("in 1 min"));
  EXPECT_THAT(TransferTexts::PasswordBanned("2030-05-15 13:00:00"), HasSubstr("in 60 min"));
  EXPECT_THAT(TransferTexts::PasswordBanned("2030-05-15 13:01:00"), HasSubstr("in 2 hours"));
  EXPECT_THAT(TransferTexts::PasswordBanned(""), HasSubstr("145"));
}

}  // namespace
