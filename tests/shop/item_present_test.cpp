/*
 * Checks giving an item to another club and the age questions for young users. The gift test walks
 * from the present list through the item dialog and its confirmation to the request, then sees the
 * box fetch its stacks again. The age tests check the calculation by itself, then call the
 * dialog's handlers in the order a user would reach them and read the saved record, which decides
 * where a reopened dialog starts.
 */
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/save_data_manager.h"
#include "core/user_data.h"
#include "platform/scene/world.h"
#include "shop/item_dialog.h"
#include "shop/item_present_scene.h"
#include "shop/young_protect_dialog.h"
#include "tests/support/game_test.h"
#include "tests/support/open_dialog.h"
#include "tests/support/prepared_replies.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Result = BaseDialog::Result;

class ItemPresentTest : public GameTest {
 protected:
  ItemPresentTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    auto user = std::make_shared<UserData>();
    user->level = 10;
    user->AfterSetup();
    GameStateManager::mUserData.mValue(user);
  }
};

// The snack and the trade ticket can be given, the drink cannot; the gift names the club and its count.
TEST_F(ItemPresentTest, AGiftIsConfirmedSentAndTheBoxReloads) {
  PreparedReplies replies;
  // The trade ticket's count of 2 leaves room to raise the gift by one from the starting amount.
  replies.Add(R"({"items": [{"item_id": 11, "category": 2, "cnt": 3}, {"item_id": 12, "category": 1, "cnt": 1},
                            {"item_id": 71, "category": 13, "cnt": 2}]})");
  OtherUser friend_club;
  friend_club.user_id = 77;
  friend_club.club_name = "Harbour Town";
  DialogManager::GetInstance()->CallPresentListDialog(friend_club, nullptr);
  WaitForTransport();
  Step(4);
  const Ref<ItemPresentScene> box = platform::World::Find<ItemPresentScene>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->mState, ItemBaseScene::State::Present);

  box->OnButtonClick(std::make_shared<ItemStack>(71, 13, 2));
  Step(3);
  const Ref<ItemDialog> dialog = platform::World::Find<ItemDialog>();
  ASSERT_TRUE(dialog);
  // Raises the amount from 1 to 2, which both the question and the request's cnt then show.
  dialog->OnButtonClickRight();
  dialog->OnButtonClickPresent();
  Step(3);
  EXPECT_EQ(DialogText(), "Give Trade Ticket ×2 to Harbour Town?");
  replies.Add("{}");
  AnswerDialog(Result::Yes);
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "send_gift");
  EXPECT_EQ(replies.sent.back().body["to_user_id"].AsInt(), 77);
  EXPECT_EQ(replies.sent.back().body["cnt"].AsInt(), 2);
  Step(2);
  EXPECT_EQ(DialogText(), "Your gift is on its way to Harbour Town.");
  // Closing the notice makes the box reload, so the reply to that fetch is queued first.
  replies.Add(R"({"items": []})");
  AnswerDialog();
  WaitForTransport();
  EXPECT_EQ(replies.sent.back().path, "get_user_item_stacks");
}

TEST(YoungProtect, ABirthdayInTheCurrentMonthIsNotYetReached) {
  struct Case {
    int year, month, age;
  };
  // The current date is June 2020. Born in June 2000 gives 20 - 1 = 19, as the birthday month is
  // not over; May 2000 gives the full 20. Born in June 2020 gives 0 rather than -1, which is kept
  // for a birth month still to come, such as July 2020.
  for (const Case& c : {Case{2000, 6, 19}, {2000, 5, 20}, {2020, 6, 0}, {2020, 7, -1}})
    EXPECT_EQ(YoungProtectDialog::AgeOn(c.year, c.month, 2020, 6), c.age) << c.year << "/" << c.month;
}

TEST_F(ItemPresentTest, AMinorsAgeIsSavedAndARefusedConsentIsAskedAgain) {
  DialogManager::GetInstance()->CallYoungProtect(nullptr);
  Step(2);
  Ref<YoungProtectDialog> dialog = platform::World::Find<YoungProtectDialog>();
  ASSERT_TRUE(dialog);
  dialog->OnYearNumChange(2015);
  dialog->OnAgeInputOK();
  dialog->OnAgeConfirmOK();
  // A reference into the save data, not a copy, so the later checks see what the dialog writes
  // after this line.
  const auto& record = SaveDataManager::Data()->mYoungProtect;
  EXPECT_EQ(record.mHalvaneCommonLib.age, "1B");
  EXPECT_EQ(dialog->mStep, YoungProtectDialog::Step::PARENT_CONFIRM1);
  // Closing at the parent's step first records a refusal and leaves the dialog open; the second
  // OnClose below is the one that dismisses it.
  dialog->OnClose();
  EXPECT_EQ(record.mHalvaneCommonLib.pagree, "0");
  EXPECT_FALSE(record.mHasParentConfirm);
  dialog->OnClose();
  Step(2);
  DialogManager::GetInstance()->CallYoungProtect(nullptr);
  Step(2);
  // The new dialog is a different object, so it has to be looked up again. It starts at the
  // parent's step because the age is already saved and only the consent is still lacking.
  dialog = platform::World::Find<YoungProtectDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->mStep, YoungProtectDialog::Step::PARENT_CONFIRM1);
  dialog->OnParentConfirmOK();
  EXPECT_TRUE(record.mHasParentConfirm);
  EXPECT_EQ(record.mHalvaneCommonLib.pagree, "1");
}

}  // namespace
