/*
 * Checks the strings that the debug overlays build from what the game holds: its logged requests,
 * the account in the user slot and a save object. Each test fills one of these sources and
 * compares the finished text, so a changed heading or line break fails here.
 */
#include "core/debug_menu/debug_overlays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "tests/support/game_test.h"

namespace {

class DebugOverlaysTest : public GameTest {};

TEST_F(DebugOverlaysTest, ListsKeepTheirNewestEntries) {
  // Sixteen entries go in and the first text runs from api16 down to api2: fifteen are kept,
  // newest first, and api1 has dropped out.
  for (int i = 1; i <= 16; ++i) {
    DebugApiListScene::AddApi("api" + std::to_string(i), "");
    DebugApiUrlScene::AddApiUrl("url" + std::to_string(i), "");
  }
  EXPECT_THAT(DebugApiListScene::Text(), testing::StartsWith("API Send List\n\nAPI_Name: api16\n"));
  EXPECT_THAT(DebugApiListScene::Text(), testing::EndsWith("API_Name: api2\nParam: \n"));
  EXPECT_THAT(DebugApiUrlScene::Text(), testing::HasSubstr("INFO</color>\n<color=yellow>url13"));
}

TEST_F(DebugOverlaysTest, TheAccountShowsTheClubOnlyOnceThereIsOne) {
  GameStateManager::mUserData.mValue(nullptr);
  EXPECT_THAT(DebugAccountScene::Text(), testing::MatchesRegex("Acount\n「.+」\n"));
  auto user = std::make_shared<UserData>();
  user->user_id = 42;
  user->v260_tutorial_status = 10060;
  GameStateManager::mUserData.mValue(user);
  EXPECT_THAT(DebugAccountScene::Text(),
              testing::HasSubstr("」\nuser_id:「42」\ntutorial_status:「10060」\nregion_id:「"));
  EXPECT_EQ(DebugNationalityButton::GetNationalityName(0), "日本");
  // An index without a name gives an empty string.
  EXPECT_EQ(DebugNationalityButton::GetNationalityName(3), "");
}

TEST_F(DebugOverlaysTest, TheSaveViewerKeepsAnArrayOnOneLine) {
  // A comma ends a line and stays on it, unless it stands inside brackets; a newline also ends a
  // line but is dropped.
  EXPECT_THAT(DebugShowSaveDataScene::SplitLines("a:1,b:[2,3],c\nd"),
              testing::ElementsAre("a:1,", "b:[2,3],", "c", "d"));
}

TEST_F(DebugOverlaysTest, TheSaveViewerHidesPasswordsAndTokens) {
  SaveData save;
  save.m_TwitterAccount = "club";
  save.m_TwitterAccessToken = "token-123";
  save.m_FacebookPassword = "hunter2";
  const std::string shown = DebugShowSaveDataScene::ShownSaveData(save);
  EXPECT_THAT(shown, testing::HasSubstr("\"club\""));
  EXPECT_THAT(shown, testing::Not(testing::HasSubstr("token-123")));
  EXPECT_THAT(shown, testing::Not(testing::HasSubstr("hunter2")));
  EXPECT_THAT(shown, testing::HasSubstr("\"m_TwitterPassword\": \"\"")) << "an empty one stays empty";
}

}  // namespace
