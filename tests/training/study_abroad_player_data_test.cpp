/*
 * Checks the slots in which footballers stay abroad: when a slot opens, how a stay counts down to
 * its result, and how the scene pages through more slots than it can show. A single slot panel is
 * tested on its own with a made-up footballer, then the whole scene is built from its layout with
 * three and four slots. Club level and slot count come from shared game state and constants, so
 * each test sets them before it sets up a slot or a scene.
 */
#include "training/study_abroad_player_data.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "model/field_player.h"
#include "platform/scene/layout.h"
#include "platform/scene/node.h"
#include "platform/ui/control.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"
#include "training/study_abroad_scene.h"
#include "training/training_texts.h"
#include "ui/button_exclusive_control.h"

namespace {

using Status = StudyAbroadPlayerData::Status;

class StudyAbroadPlayerDataTest : public GameTest {
 protected:
  StudyAbroadPlayerDataTest() {
    // Constants are numbered from 1 but slots from 0, so SlotSetup(1) is held to the level 10 of
    // SLOT_2.
    SetTable<GameConstantDataManager>(
        "id,name,value\n1,ABROAD_RELEASE_LEVEL_SLOT_1,1\n2,ABROAD_RELEASE_LEVEL_SLOT_2,10\n3,ABROAD_RELEASE_LEVEL_SLOT_"
        "3,20");
    Level(9);
    panel = Node::Create("Slot")->Add<StudyAbroadPlayerData>();
    player = Node::Create("Footballer")->Add<FieldPlayer>();
    player->m_OwnedFootballerID = 7;
    // The lock is shared by the whole program; it is released here so that one held by an earlier
    // test cannot swallow the first click.
    ButtonExclusiveControl::GetInstance()->Unlock(ButtonExclusiveControl::Layer::Global);
  }

  // Publishes a new user each time. A slot already set up has to be set up again to take the new
  // level into account.
  static void Level(int level) {
    auto user = std::make_shared<UserData>();
    user->level = level;
    GameStateManager::mUserData.mValue(user);
  }

  // Return times are built from the game's own UTC clock, so that they agree with the countdown;
  // negative minutes lie in the past.
  static platform::DateTime InMinutes(double minutes) {
    return GameStateManager::GetTimeZoneTypeTime(GameStateManager::UTC).AddMinutes(minutes);
  }

  Ref<StudyAbroadPlayerData> panel;
  Ref<Player> player;
};

TEST_F(StudyAbroadPlayerDataTest, ASlotOpensAtItsClubLevelAndSlotsPastTheThirdAreAlwaysOpen) {
  panel->SlotSetup(1);
  EXPECT_TRUE(panel->IsSlotStatusLock()) << "level 9 of the 10 that the second slot asks";
  Level(10);
  panel->SlotSetup(1);
  EXPECT_EQ(panel->e_Status, Status::NoSelect);
  Level(1);
  // Slot 3 is the fourth and has no constant, so its level is 0 and even a club of level 1 may use
  // it.
  panel->SlotSetup(3);
  EXPECT_EQ(panel->e_Status, Status::NoSelect);
  EXPECT_EQ(StudyAbroadPlayerData::GetUnlockLevel(3), 0);
}

TEST_F(StudyAbroadPlayerDataTest, AStayCountsDownToItsReturnAndOnePastItsEndIsBackAtOnce) {
  // The result is there without a frame passing, as the stay ended a minute ago.
  panel->PlayerDataInit(player, InMinutes(-1), StudyAbroadScene::TRIAL, false, "Trial course");
  EXPECT_EQ(panel->e_Status, Status::Result);

  panel->PlayerDataInit(player, InMinutes(30), StudyAbroadScene::STANDARD, false, "Standard course");
  EXPECT_EQ(panel->e_Status, Status::Selected);
  // The two seconds allow for the time between building the return time and reading the countdown.
  EXPECT_NEAR(panel->e_AbroadTimeSec, 30 * 60, 2);
  // The advert sets the time left to nothing: the next frame brings him back, without a request.
  panel->e_AbroadTimeSec = 0;
  Step(1);
  EXPECT_EQ(panel->e_Status, Status::Result);
}

TEST_F(StudyAbroadPlayerDataTest, ASecondButtonWhileTheLockIsHeldSetsNoFlag) {
  // The first click takes the global lock, so the second finds it held and leaves its flag unset.
  panel->ClickSettingButton();
  panel->ClickResultButton();
  EXPECT_TRUE(panel->GetSettingButton());
  EXPECT_FALSE(panel->GetResultButton());
  EXPECT_FALSE(panel->GetSettingButton()) << "read once";
}

TEST(StudyAbroadScene, ATimeCutShortensACourseAndNeverBelowNothing) {
  EXPECT_EQ(StudyAbroadScene::CutMinutes(120, 30), 90);
  // 120 - 150 would be -30, which is held at 0.
  EXPECT_EQ(StudyAbroadScene::CutMinutes(120, 150), 0);
  EXPECT_EQ(StudyAbroadScene::CutMinutes(120, 0), 120);
}

// More slots than the three in view come in pages, which the arrows turn; the page in view survives the slots' refill.
TEST_F(StudyAbroadPlayerDataTest, SlotsPastTheThirdAreReachedByTheArrows) {
  harness::LoadSampleTables();
  SetTable<GameConstantDataManager>("id,name,value\n1,ABROAD_RELEASE_LEVEL_SLOT_NUM,4");
  const Ref<Node> root = platform::Instantiate("Scenes/StudyAbroad");
  const Ref<StudyAbroadScene> scene = root->Get<StudyAbroadScene>();
  scene->node()->SetActive(true);
  Step(1);
  ASSERT_EQ(scene->SlotNum(), 4);
  // One digit for each slot, 1 where it is active: the first page of four slots reads 1110.
  const auto shown = [&] {
    std::string slots;
    for (int i = 0; i < 4; ++i) slots += root->FindDeep(Utility::StringFormat("Slot{0}", i))->active() ? '1' : '0';
    return slots;
  };
  EXPECT_TRUE(scene->e_LeftArrow->active());
  EXPECT_EQ(shown(), "1110");
  EXPECT_FALSE(scene->e_LeftArrow->Get<platform::Control>()->interactable()) << "nothing lies to the left";
  scene->ClickRightArrow();
  EXPECT_EQ(shown(), "0001");
  EXPECT_FALSE(scene->e_RightArrow->Get<platform::Control>()->interactable());
  // On the last page a further click changes nothing; the page stays 1 and does not wrap round to
  // 0.
  scene->ClickRightArrow();
  EXPECT_EQ(scene->SlotPage(), 1);
  scene->ClickLeftArrow();
  EXPECT_EQ(shown(), "1110");

  // The first scene is destroyed and given a frame to go before a second one is built with another
  // slot count.
  root->Destroy();
  Step(1);
  SetTable<GameConstantDataManager>("id,name,value\n1,ABROAD_RELEASE_LEVEL_SLOT_NUM,3");
  const Ref<Node> three = platform::Instantiate("Scenes/StudyAbroad");
  three->Get<StudyAbroadScene>()->node()->SetActive(true);
  Step(1);
  // With a single page the arrows are hidden altogether, whereas at the end of several pages they
  // stay and are only disabled.
  EXPECT_FALSE(three->Get<StudyAbroadScene>()->e_LeftArrow->active());
}

// A course's length reads as the countdowns' words do, in minutes, in hours, or both.
TEST_F(StudyAbroadPlayerDataTest, ACoursesLengthReadsInMinutesAndHours) {
  harness::LoadSampleTables();
  EXPECT_EQ(TrainingTexts::Duration(15), "15 min");
  EXPECT_EQ(TrainingTexts::Duration(120), "2 h");
  // 105 is one full hour and 45 minutes over; a part that is zero is left out, so 120 has no
  // minutes and 0 gives an empty text.
  EXPECT_EQ(TrainingTexts::Duration(105), "1 h 45 min");
  EXPECT_EQ(TrainingTexts::Duration(0), "");
}

}  // namespace
