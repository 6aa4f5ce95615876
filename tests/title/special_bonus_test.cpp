/*
 * Drives the special log-in bonus window through DialogManager with campaigns made up in memory,
 * and checks what it shows and reports. A visit begins by announcing rewards, moves on with each
 * OK, and ends in the IDLE state, where the row of days can be turned and the window closed. Most
 * tests therefore open a campaign, fetch the window with Open, bring it to IDLE with PlayThrough
 * and only then look at the row, its arrows or the result. Tests that open several windows in turn
 * close each one and step before the next.
 */
#include <gmock/gmock.h>

#include "masterdata/text_data.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "tests/support/expected_errors.h"
#include "tests/support/game_test.h"
#include "title/special_bonus_dialog.h"
#include "tools/harness/content.h"
#include "tools/harness/driver.h"
#include "tools/harness/screen_query.h"
#include "ui/controls/scroll_page_arrow.h"
#include "ui/dialog_manager.h"
#include "ui/dialogs/award_dialog.h"

namespace {

using Login::SpecialBonusDialog;

class SpecialBonusTest : public GameTest {
 protected:
  SpecialBonusTest() { harness::LoadSampleTables(); }

  // The reward of a day is 100 times its number, so the amount tells which day a text belongs to:
  // day 2 gives 200. A next_day of 0 stands for no day to come, a feature_day of 0 for none
  // featured, and days of 0 leaves the list of rewards empty.
  static LoginBonusSpecial Campaign(int days, int login_day, int next_day, int feature_day) {
    LoginBonusSpecial bonus;
    bonus.name = "Opening Week";
    bonus.login_day = login_day;
    bonus.next_day = next_day;
    bonus.feature_bonus_day = feature_day;
    for (int day = 1; day <= days; ++day) bonus.login_items_all_days.push_back({LoginItem{{2, 1, day * 100}}});
    return bonus;
  }

  // Confirms each announcement as soon as it is asked for, until the row is the user's.
  static void PlayThrough(const Ref<SpecialBonusDialog>& dialog) {
    // The bound of 600 rounds ends the loop even if the show gets stuck. Nothing is reported here
    // in that case, so a test that relies on IDLE has to notice it by its own checks.
    for (int i = 0; i < 600 && dialog->state() != SpecialBonusDialog::STATE::IDLE; ++i) {
      Step(1);
      dialog->OnClickButtonOk();
    }
  }

  // A closed window can still be found in the world while it is being destroyed. Passing over it
  // gives the next window to a test that opens several, and null once the last is on its way out.
  static Ref<SpecialBonusDialog> Open() {
    for (const auto& dialog : platform::World::FindAll<SpecialBonusDialog>())
      if (!dialog->node()->IsBeingDestroyed()) return dialog;
    return nullptr;
  }
};

// A featured day wins over the next one: 7 is returned although tomorrow is 3. With 0 featured the
// answer falls back to tomorrow, 3, and with both at 0 there is no day to name.
TEST_F(SpecialBonusTest, TheFeaturedDayIsNamedOrTomorrow) {
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 2, 3, 7)), 7);
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 2, 3, 0)), 3);
  EXPECT_EQ(SpecialBonusDialog::FeaturedDay(Campaign(7, 7, 0, 0)), std::nullopt);
}

TEST_F(SpecialBonusTest, TodayIsStampedAndAnnouncedBeforeTheRowIsFree) {
  // A value that the window does not report in these tests, where closing gives 0 and an error
  // gives -1. While it stays at -2 the callback has not run.
  int result = -2;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [&](Ref<Dialog>, int r) { result = r; });
  const Ref<SpecialBonusDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->days().size(), 5u);
  // The list counts from 0, so days()[0] is day 1, already received, and days()[1] is today, day
  // 2. Day 5 is then 5 - 2 = 3 days away.
  EXPECT_TRUE(dialog->days()[0]->is_done());
  EXPECT_FALSE(dialog->days()[2]->is_done());
  EXPECT_EQ(dialog->days()[4]->days_left(), 3);
  EXPECT_EQ(dialog->state(), SpecialBonusDialog::STATE::RECEIVE_BONUS);

  dialog->OnClickButtonClose();  // Confirms at most, and never closes, while the rewards are announced.
  PlayThrough(dialog);
  EXPECT_EQ(dialog->state(), SpecialBonusDialog::STATE::IDLE);
  EXPECT_TRUE(dialog->days()[1]->is_done()) << "today carries its stamp";
  EXPECT_EQ(result, -2);
  // The same call that left the window open during the announcements now closes it, because the
  // state is IDLE.
  dialog->OnClickButtonClose();
  EXPECT_EQ(result, 0);
}

// As in the secretary's other boxes, a tap on her words goes on as OK does: the window that holds them takes none.
TEST_F(SpecialBonusTest, ATapOnTheWordsGoesOnAsOkDoes) {
  platform::Text::SetTranslator(&TextDataManager::Change);
  harness::Driver driver;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [](Ref<Dialog>, int) {});
  const Ref<SpecialBonusDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  for (int i = 0; i < 40 && dialog->state() != SpecialBonusDialog::STATE::IDLE; ++i) {
    driver.Wait(0.5f);
    const harness::Aim aim = harness::AimAt(harness::Target::Path("Speaker/Window/Speech"), harness::AimFor::Hover);
    // The aim has no position while the words cannot be pointed at, as between two announcements;
    // that round only waits. Forty rounds of half a second give the show 20 seconds.
    if (aim.position) driver.TapAt(*aim.position);
  }
  EXPECT_EQ(dialog->state(), SpecialBonusDialog::STATE::IDLE);
  EXPECT_TRUE(dialog->days()[1]->is_done());
}

TEST_F(SpecialBonusTest, TheStampPlaysUndimmedAndTomorrowStepsAsideToItsPlace) {
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(7, 2, 3, 7), nullptr);
  const Ref<SpecialBonusDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  const Ref<Node> root = dialog->node();
  const auto dim = root->Find("Presentation/Dim")->Get<platform::Image>();
  const Ref<Node> link = dialog->days()[0]->node()->Find("LinkOn");
  // Taken before the first step, so that the link's place after its animation can be compared with
  // where it was laid out.
  const float link_rest = link->anchored_position().x;
  StepSeconds(0.3f);
  EXPECT_TRUE(root->Find("Presentation")->active());
  EXPECT_EQ(dim->color.a, 0) << "the stamp is seen through an undimmed screen";
  EXPECT_TRUE(link->active()) << "yesterday's link lights up";

  // The speaker's appearance marks the end of the stamp, so the test waits for it and not for a
  // fixed time; after 200 steps it gives up and the checks below decide.
  for (int i = 0; i < 200 && !root->Find("Presentation/Speaker")->active(); ++i) Step(1);
  EXPECT_GT(dim->color.a, 0) << "the secretary speaks over a dimmed window";
  EXPECT_FLOAT_EQ(link->anchored_position().x, link_rest) << "the link came to rest where it belongs";
  EXPECT_TRUE(dialog->days()[1]->is_done());

  dialog->OnClickButtonOk();  // today's reward
  // Long enough for the movement to finish: the two rewards then stand 98 to either side of the
  // middle.
  StepSeconds(2);
  const Ref<Node> today = root->Find("Presentation/Receive/Today"), next = root->Find("Presentation/Receive/Tomorrow");
  EXPECT_FLOAT_EQ(today->anchored_position().x, -98);
  EXPECT_FLOAT_EQ(next->anchored_position().x, 98);
  EXPECT_FLOAT_EQ(next->local_scale().x, 1.4f);
  PlayThrough(dialog);
  EXPECT_FALSE(root->Find("Presentation")->active());
}

// An arrow shows while more days lie beyond that end of the row; a week's seven days are all in view.
TEST_F(SpecialBonusTest, TheArrowsPointToTheDaysOutOfView) {
  struct Case {
    int days, today;
    bool left, right;
  };
  for (const Case& c : {Case{10, 1, false, true}, Case{10, 5, true, true}, Case{10, 10, true, false},
                        Case{7, 1, false, false}, Case{7, 4, false, false}, Case{1, 1, false, false}}) {
    // On the last day there is no tomorrow, so next_day is 0: day 10 of 10 passes 0, day 5 of 10
    // passes 6.
    DialogManager::GetInstance()->CallSpecialBonusDialog(
        Campaign(c.days, c.today, c.today < c.days ? c.today + 1 : 0, 0), nullptr);
    const Ref<SpecialBonusDialog> dialog = Open();
    ASSERT_TRUE(dialog);
    PlayThrough(dialog);
    Step(1);
    EXPECT_EQ(dialog->node()->Find("ArrowLeft")->active(), c.left) << c.days << " days, on day " << c.today;
    EXPECT_EQ(dialog->node()->Find("ArrowRight")->active(), c.right) << c.days << " days, on day " << c.today;
    dialog->OnClickButtonClose();
    Step(2);
  }
}

// A day's cell and its words name its first reward; a tap on a day of several lists every one of them.
TEST_F(SpecialBonusTest, ATapOnADayOfSeveralRewardsListsThemAll) {
  LoginBonusSpecial bonus = Campaign(3, 1, 2, 3);
  // Day 2 now holds two rewards, 200 of item 1 from Campaign and 30 of item 4.
  bonus.login_items_all_days[1].push_back(LoginItem{{2, 4, 30}});
  DialogManager::GetInstance()->CallSpecialBonusDialog(bonus, nullptr);
  const Ref<SpecialBonusDialog> dialog = Open();
  ASSERT_TRUE(dialog);
  PlayThrough(dialog);
  dialog->days()[1]->OnClickButtonBonusItem();
  Step(2);
  const auto lists = platform::World::FindAll<AwardDialog>();
  ASSERT_EQ(lists.size(), 1u);
  std::vector<std::string> texts;
  for (const auto& text : lists[0]->node()->GetAllInChildren<platform::Text>()) texts.push_back(text->text());
  // The list may hold other texts, such as its button's, so only these three are required, in any
  // order.
  EXPECT_THAT(texts, testing::IsSupersetOf({"The rewards of day 2", "Club Money ×200", "Medals ×30"}));
}

// The row shows days from edge to edge wherever it rests, and whole: opened on any day, turned by its arrows to either
// end or moved by the wheel, no more than its end margin lies blank before the first day or after the last, no day
// stands cut at either edge of the view (a week's seventh day was, by a third of its width), today is in view, and an
// arrow shows exactly while a day lies out of view on its side.
TEST_F(SpecialBonusTest, TheRowShowsWholeDaysFromEdgeToEdgeWhereverItRests) {
  constexpr float kMargin = 48;
  for (const int days : {7, 10}) {
    for (int today = 1; today <= days; ++today) {
      DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(days, today, today < days ? today + 1 : 0, days),
                                                           nullptr);
      const Ref<SpecialBonusDialog> dialog = Open();
      ASSERT_TRUE(dialog);
      PlayThrough(dialog);
      Step(1);
      const auto scroll = dialog->node()->FindDeep("Days")->Get<platform::ScrollView>();
      ASSERT_TRUE(scroll);
      const float view = scroll->node()->size().x;
      // A day's two edges in the view's units.
      const auto edges = [&](int day) {
        const Ref<Node> cell = dialog->days()[day - 1]->node();
        // The centre of the cell, measured from the content's left edge and moved by the content's
        // own position. With the content at -200 and a cell 100 wide centred 300 from that edge,
        // the centre is at 100 and the edges are at 50 and 150.
        const float at =
            scroll->content->anchored_position().x + cell->local_position().x - scroll->content->LocalRect().x;
        return std::pair{at - cell->size().x / 2, at + cell->size().x / 2};
      };
      const auto check = [&](const std::string& when) {
        const std::string where = std::to_string(days) + " days, on day " + std::to_string(today) + ", " + when;
        EXPECT_LE(edges(1).first, kMargin) << where;
        EXPECT_GE(edges(days).second, view - kMargin) << where;
        for (int day = 1; day <= days; ++day) {
          const auto [left, right] = edges(day);
          // One unit of tolerance absorbs rounding. In a view of 700, a day from 650 to 750 is
          // neither inside, as 750 exceeds 701, nor outside, as 650 is below 699, so it counts as
          // cut.
          const bool inside = left >= -1 && right <= view + 1, outside = right <= 1 || left >= view - 1;
          EXPECT_TRUE(inside || outside) << "day " << day << " cut, from " << left << " to " << right
                                         << " in a view of " << view << ", " << where;
        }
        EXPECT_EQ(dialog->node()->Find("ArrowLeft")->active(), edges(1).first < -1) << where;
        EXPECT_EQ(dialog->node()->Find("ArrowRight")->active(), edges(days).second > view + 1) << where;
      };
      check("at its opening");
      EXPECT_GE(edges(today).first, -1) << "today in view on day " << today;
      EXPECT_LE(edges(today).second, view + 1) << "today in view on day " << today;
      for (const char* arrow : {"ArrowRight", "ArrowRight", "ArrowLeft", "ArrowLeft"}) {
        // An arrow that is hidden has nowhere to go, as with seven days that all fit; the click is
        // skipped but the row is checked all the same.
        if (const Ref<Node> node = dialog->node()->Find(arrow); node && node->active()) {
          node->Get<ScrollPageArrow>()->OnClickArrow();
          StepSeconds(1);
        }
        check(std::string("after ") + arrow);
      }
      platform::PointerEvent wheel;
      for (const float notch : {-1.f, 1.f}) {
        // Thirty notches are meant to run past the end of the row, so the check also covers
        // wheeling on when it can go no further.
        for (int i = 0; i < 30; ++i) {
          wheel.wheel = {0, notch};
          scroll->OnWheel(wheel);
          Step(1);
        }
        StepSeconds(0.5f);
        check(notch < 0 ? "wheeled to the end" : "wheeled to the start");
      }
      dialog->OnClickButtonClose();
      Step(2);
    }
  }
}

TEST_F(SpecialBonusTest, TheClosingNoteSaysWhetherEveryDayWasReceived) {
  struct Case {
    int days, today;
    const char* note;
  };
  // Day 3 of 3 completes the campaign and day 3 of 5 does not. A campaign without any days counts
  // as not complete, and its window must still open and close.
  for (const Case& c : {Case{3, 3, "MSG_LOGBO_T_SPECIAL_COMPLETE"}, Case{5, 3, "MSG_LOGBO_T_SPECIAL_NOT_COMPLETE"},
                        Case{0, 1, "MSG_LOGBO_T_SPECIAL_NOT_COMPLETE"}}) {
    DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(c.days, c.today, 0, 0), nullptr);
    const Ref<SpecialBonusDialog> dialog = Open();
    ASSERT_TRUE(dialog);
    // Read before PlayThrough, so the note has to be filled in as the window opens, not when the
    // show ends.
    EXPECT_EQ(dialog->node()->Find("Window/Foot/Finished/Note")->Get<platform::Text>()->text(),
              TextDataManager::Change(c.note))
        << c.days << " days, on day " << c.today;
    PlayThrough(dialog);
    dialog->OnClickButtonClose();
    Step(2);
  }
}

// The same kind of error is logged twice: during the announcements, where the window closes and
// reports -1, and in IDLE, where it must leave the window and the result alone.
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

  // Set back so that the -1 of the first window cannot be taken for an answer from the second.
  result = -2;
  DialogManager::GetInstance()->CallSpecialBonusDialog(Campaign(5, 2, 3, 5), [&](Ref<Dialog>, int r) { result = r; });
  PlayThrough(Open());
  {
    const ExpectedError error("later");
    platform::LogError("later");
    Step(2);
  }
  EXPECT_EQ(result, -2) << "once the rewards are the user's, the window stays";
}

}  // namespace
