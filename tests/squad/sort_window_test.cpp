/*
 * Plays the sort window as a user would, by tapping its labels, and inspects the setting it hands
 * to its callback. Open in the fixture starts the window on a setting and stores the result in two
 * members, which the tests read after tapping Apply or Close. The setting passed in and the one
 * reported are separate objects.
 */
#include <memory>

#include "core/game_state_manager.h"
#include "masterdata/text_data.h"
#include "platform/ui/text.h"
#include "squad/sort/sort_manager.h"
#include "tests/support/ui_test.h"
#include "tools/harness/content.h"
#include "tools/harness/screen_query.h"

namespace PlayerSort {
namespace {

class SortWindowTest : public UiTest {
 protected:
  SortWindowTest() {
    harness::LoadSampleTables();
    platform::Text::SetTranslator(&TextDataManager::Change);
    GameStateManager::GetInstance();
  }

  // Opens the window on `setting` and keeps what it reports.
  void Open(const SettingPtr& setting) {
    const Ref<SortManager> window = SortManager::InstantiateSort();
    ASSERT_TRUE(window);
    window->Init(setting, [this](const SettingPtr& result) {
      reported = true;
      answer = result;
    });
    driver.Step(4);
  }

  // Kept apart from answer because closing reports a null setting, which looks the same as no
  // report at all.
  bool reported = false;
  SettingPtr answer;
};

// An entry's long name reads whole, on two lines where one does not hold it, as the arena bonus's does in French.
TEST_F(SortWindowTest, AnEntrysLongNameReadsWhole) {
  const auto setting = std::make_shared<SettingData>();
  setting->m_Version = SettingData::VERSION;
  Open(setting);
  const std::vector<Ref<Node>> labels = harness::FindActive(Target::Path("UniqueList/Entry/Label"));
  ASSERT_FALSE(labels.empty());
  labels.front()->Get<platform::Text>()->SetText("Bonus d'arène : saison prochaine");
  driver.Step(2);
  EXPECT_FALSE(harness::IsCut(labels.front()));
}

TEST_F(SortWindowTest, ConfirmingHandsBackAnEditedCopyAndClosingHandsBackNothing) {
  const auto setting = std::make_shared<SettingData>();
  setting->m_Version = SettingData::VERSION;
  Open(setting);
  EXPECT_TRUE(driver.Shows(Target::Text("Now:  -"))) << "no unique filter yet";
  driver.Tap(Target::Text("5 stars"));
  driver.Tap(Target::Text("Sort"));
  driver.Step(2);
  driver.Tap(Target::Text("Level"));
  driver.Tap(Target::Text("Descending"));
  driver.Tap(Target::Text("Apply"));
  ASSERT_TRUE(reported);
  ASSERT_TRUE(answer);
  // One tap on "5 stars" fills two fields: the kind of filter, Rare, and its value, 5.
  EXPECT_EQ(answer->mUniqueFilter, Define::UniqueFilter::Rare);
  EXPECT_EQ(answer->mFilterType, 5);
  EXPECT_EQ(answer->mType, Define::SortType::Lv);
  EXPECT_EQ(answer->mRole, Define::SortRole::Down);
  EXPECT_FALSE(answer->mDefault);
  EXPECT_EQ(setting->mFilterType, -1) << "the list's own setting changes only when it takes the answer";

  // Open leaves this flag alone, so the true left by Apply would otherwise satisfy the check after
  // Close.
  reported = false;
  Open(answer);
  driver.Tap(Target::Text("Reset"));
  driver.Step(2);
  EXPECT_TRUE(driver.Shows(Target::Text("Now:  -")));
  driver.Tap(Target::Path("Close"));
  EXPECT_TRUE(reported);
  EXPECT_FALSE(answer) << "closing reports nothing";
}

TEST_F(SortWindowTest, AfterAResetTheSortListShowsTheResetKeyAndTheOldKeyCanBeChosenAgain) {
  const auto setting = std::make_shared<SettingData>();
  setting->m_Version = SettingData::VERSION;
  Open(setting);
  driver.Tap(Target::Text("Sort"));
  driver.Step(2);
  driver.Tap(Target::Text("Level"));
  driver.Tap(Target::Text("Reset"));
  driver.Step(2);
  driver.Tap(Target::Text("Sort"));
  driver.Step(2);
  // Reset has discarded the first choice of Level, so the answer carries Lv only if the reopened
  // list accepts the same key a second time.
  driver.Tap(Target::Text("Level"));
  driver.Tap(Target::Text("Apply"));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->mType, Define::SortType::Lv);
}

}  // namespace
}  // namespace PlayerSort
