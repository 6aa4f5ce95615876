/*
 * Checks what the player meets when code looks up constants that do not exist. On a menu, several
 * misses end in one dialog whose answer leads back to the title; in the title itself they leave
 * neither a dialog nor a failed state.
 */
#include "masterdata/data_base_check.h"

#include <gmock/gmock.h>

#include "core/scene_changer.h"
#include "masterdata/tables/constant_tables.h"
#include "tests/core/probe_scene.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tools/harness/content.h"

namespace {

class MissingConstant : public GameTest {
 protected:
  static void MissThreeIn(SceneName scene) {
    ProbeScene::ReplaceScenes();
    harness::LoadSampleTables();
    ASSERT_TRUE(SceneChanger::Instance()->SceneChange(scene, true));
    FinishSwitch();
    // All three misses fall before the next frame, so a dialog per miss would show up as more than
    // one.
    for (const char* name : {"ONE", "TWO", "THREE"}) GameConstantDataManager::Get(name);
    Step(5);
  }
};

TEST_F(MissingConstant, OnAMenuShowsItsCodeAndReturnsToTheTitle) {
  MissThreeIn(SceneName::TOP);
  EXPECT_THAT(DialogText(), testing::HasSubstr("25000"));
  GameConstantDataManager::Get("FOUR");
  Step(5);
  EXPECT_EQ(platform::World::FindAll<BaseDialog>().size(), 1u) << "one dialog, however many are missing";
  AnswerDialog();
  StepSeconds(5);
  EXPECT_FALSE(OpenDialog());
  EXPECT_FALSE(DataBaseCheck::IsFailed());
  EXPECT_EQ(SceneChanger::Instance()->GetNowScene(), SceneName::TITLE);
}

TEST_F(MissingConstant, InTheTitleIsDropped) {
  MissThreeIn(SceneName::TITLE);
  EXPECT_FALSE(OpenDialog());
  EXPECT_FALSE(DataBaseCheck::IsFailed());
}

}  // namespace
