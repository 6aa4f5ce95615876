/*
 * Drives a MatchTutorial by hand through two steps, each bound to one button under a shared root.
 * Initialize comes first and weighs the user's status against the tutorial table; after that the
 * tests alternate clicks with Update, whose result tells whether the tutorial still runs.
 */
#include "match/scene/match_tutorial.h"

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/scene_base.h"
#include "core/user_data.h"
#include "masterdata/tables/tutorial_tables.h"
#include "platform/ui/button.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

// A new club meets the match screen step by step; a club past the match tutorial never does.
class MatchTutorialTest : public GameTest {
 protected:
  MatchTutorialTest() {
    // The id of the row named for the match's end is the status that ends the tutorial: 100 lies
    // before it, 500 is already there.
    SetTable<TutorialsDataManager>("id,parameter_name,next_tutorial_id\n500,V260_TUTORIAL_STATUS_MATCH_END,0");
    root_ = Node::Create("Match");
    root_->Add<SceneBase>();
    prepare_ = Node::Create("Prepare", root_)->Add<platform::Button>();
    back_ = Node::Create("Back", root_)->Add<platform::Button>();
    steps_.resize(2);
    steps_[0].HandlingButtons = {prepare_};
    steps_[1].HandlingButtons = {back_};
    tutorial_.m_MatchTutorialDatas = &steps_;
  }

  void UserAt(int status) {
    auto user = std::make_shared<UserData>();
    user->v260_tutorial_status = status;
    GameStateManager::mUserData.mValue(user);
  }

  Ref<Node> root_;
  Ref<platform::Button> prepare_, back_;
  // Declared before tutorial_ and so destroyed after it, because tutorial_ holds a pointer to this
  // vector.
  std::vector<MatchTutorial::TutorialData> steps_;
  MatchTutorial tutorial_;
};

TEST_F(MatchTutorialTest, EachStepLetsOnlyItsButtonsActAndTheEndGivesTheRestBack) {
  UserAt(100);
  tutorial_.Initialize(0, false);
  ASSERT_TRUE(tutorial_.Update(root_));
  EXPECT_TRUE(prepare_->interactable());
  EXPECT_FALSE(back_->interactable());
  // Back belongs to the second step, so while it is locked its click must not move the tutorial
  // on.
  back_->Click();
  tutorial_.Update(root_);
  EXPECT_EQ(tutorial_.Step, 0);

  prepare_->Click();
  tutorial_.Update(root_);
  tutorial_.Update(root_);
  EXPECT_EQ(tutorial_.Step, 1);
  EXPECT_FALSE(prepare_->interactable());
  EXPECT_TRUE(back_->interactable());

  back_->Click();
  // After the last step's button a single Update reports the end, and both buttons are usable
  // again.
  EXPECT_FALSE(tutorial_.Update(root_));
  EXPECT_TRUE(prepare_->interactable());
  EXPECT_TRUE(back_->interactable());
}

TEST_F(MatchTutorialTest, AClubPastTheTutorialOrATableWithoutItsEndSeesNothing) {
  // The border counts as past: status 500 equals the id of the end row, so no button gets locked.
  UserAt(500);
  tutorial_.Initialize(0, false);
  EXPECT_FALSE(tutorial_.Update(root_));
  EXPECT_TRUE(back_->interactable());

  // Without the end row even status 0 starts nothing, as there is no end to measure it against.
  SetTable<TutorialsDataManager>("id,parameter_name,next_tutorial_id\n1,V260_TUTORIAL_STATUS_OTHER,0");
  UserAt(0);
  tutorial_.Initialize(0, false);
  EXPECT_FALSE(tutorial_.IsRunning());
}

}  // namespace
