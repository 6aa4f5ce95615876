#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_test.h"
#include "title/special_bonus_dialog.h"
#include "tools/harness/content.h"
#include "ui/dialog_manager.h"

namespace {

using Login::SpecialBonusDialog;

class SpecialBonusTest : public GameTest {
 protected:
  SpecialBonusTest() { harness::LoadSampleTables(); }

  static LoginBonusSpecial Campaign(int days, int login_day, int next_day, int feature_day) {
    LoginBonusSpecial bonus;
    bonus.name = "Opening Week";
    bonus.login_day = login_day;
    bonus.next_day = next_day;
    bonus.feature_bonus_day = feature_day;
    for (int day = 1; day <= days; ++day) bonus.login_items_all_days.push_back({LoginItem{{2, 1, day * 100}}});
    return bonus;
  }

  static Ref<SpecialBonusDialog> Open() {
    for (const auto& dialog : platform::World::FindAll<SpecialBonusDialog>())
      if (!dialog->node()->IsBeingDestroyed()) return dialog;
    return nullptr;
  }
};

TEST_F(SpecialBonusTest, TheFeaturedDayIsNamedOrTomorrow) {
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 2, 3, 7)), 7);
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 2, 3, 0)), 3);
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 7, 0, 0)), std::nullopt);
}

TEST_F(SpecialBonusTest, TodayIsStampedAndAnnouncedBeforeTheRowIsFree) {
  int result = -2;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [&](Ref<Dialog>, int r) { result = r; });
  const Ref<SpecialBonusDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->days().size(), 5u);
  EXPECT_TRUE(dialog->days()[0]->is_done());
  EXPECT_FALSE(dialog->days()[2]->is_done());
  EXPECT_EQ(dialog->days()[4]->days_left(), 3);
  EXPECT_EQ(dialog->state(), SpecialBonusDialog::STATE::RECEIVE_BONUS);

  dialog->OnClickButtonClose();  // Confirms at most, and never closes, while the rewards are announced.
  for (int i = 0; i < 300 && dialog->state() != SpecialBonusDialog::STATE::IDLE; ++i) {
    Step(1);
    dialog->OnClickButtonOk();
  }
  EXPECT_EQ(dialog->state(), SpecialBonusDialog::STATE::IDLE);
  EXPECT_TRUE(dialog->days()[1]->is_done()) << "today carries its stamp";
  EXPECT_EQ(result, -2);
  dialog->OnClickButtonClose();
  EXPECT_EQ(result, 0);
}

TEST_F(SpecialBonusTest, AnErrorDuringTheShowClosesTheWindowButNotAfterIt) {
  int result = -2;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [&](Ref<Dialog>, int r) { result = r; });
  ASSERT_TRUE(Open());
  {
    const ExpectedError error("the reward's picture broke");
    platform::LogError("the reward's picture broke");
    Step(2);
  }
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(Open());

  result = -2;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [&](Ref<Dialog>, int r) { result = r; });
  const Ref<SpecialBonusDialog> dialog = Open();
  for (int i = 0; i < 300 && dialog->state() != SpecialBonusDialog::STATE::IDLE; ++i) {
    Step(1);
    dialog->OnClickButtonOk();
  }
  {
    const ExpectedError error("later");
    platform::LogError("later");
    Step(2);
  }
  EXPECT_EQ(result, -2) << "once the rewards are the user's, the window stays";
}

}  // namespace
