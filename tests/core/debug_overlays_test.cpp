#include "core/debug_menu/debug_overlays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/game_test.h"

namespace {

class DebugOverlaysTest : public GameTest {};

TEST_F(DebugOverlaysTest, ListsKeepTheirNewestEntries) {
  for (int i = 1; i <= 16; ++i) {
    DebugApiListScene::AddApi("api" + std::to_string(i), "");
    DebugApiUrlScene::AddApiUrl("url" + std::to_string(i), "");
  }
  EXPECT_THAT(DebugApiListScene::Text(), testing::StartsWith("API Send List\n\nAPI_Name: api16\n"));
  EXPECT_THAT(DebugApiListScene::Text(), testing::EndsWith("API_Name: api2\nParam: \n"));
  EXPECT_THAT(DebugApiUrlScene::Text(), testing::HasSubstr("INFO</color>\n<color=yellow>url13"));
}

TEST_F(DebugOverlaysTest, TheSaveViewerKeepsAnArrayOnOneLine) {
  EXPECT_THAT(DebugShowSaveDataScene::SplitLines("a:1,b:[2,3],c\nd"),
              testing::ElementsAre("a:1,", "b:[2,3],", "c", "d"));
}

}  // namespace
