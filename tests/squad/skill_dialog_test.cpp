/*
 * Opens the skill dialog with no argument and with one skill id, then calls its handlers directly
 * and steps the scene so that layout and animation can catch up before each check. The sample
 * tables loaded by the fixture supply the skills.
 */
#include "squad/profile/skill_dialog.h"
#include "masterdata/tables/skill_tables.h"
#include "platform/scene/world.h"
#include "squad/profile/skill_list_dialog.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

class SkillDialogTest : public GameTest {
 protected:
  SkillDialogTest() { harness::LoadSampleTables(); }
};

TEST_F(SkillDialogTest, TheSkillListOpensOneEntryAtATimeAndTheEntriesBelowMove) {
  const auto dialog = SkillDialog::Open().As<SkillListDialog>();
  ASSERT_TRUE(dialog);
  Step(3);
  // Held by reference, so the checks after each selection read the dialog's current states.
  const auto& states = dialog->States();
  ASSERT_EQ(static_cast<int64_t>(states.size()), SkillTextsDataManager::GetSkillTextsCount());
  // Closed entries are 64 high and stacked without gaps, so entry 2 starts at 128.
  for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(states[i]->Position, 64.f * static_cast<float>(i));
  EXPECT_EQ(dialog->TopIndex(), 0);

  const auto entries = dialog->node()->GetAllInChildren<SkillListDetailsElement>();
  ASSERT_GE(entries.size(), 2u);
  dialog->OnSelectElement(entries[0]);
  StepSeconds(0.5f);
  EXPECT_TRUE(states[0]->IsOpen);
  EXPECT_GT(states[0]->Size, 64.f);
  // Entry 0 starts at 0, so its grown size is exactly where entry 1 has to begin.
  EXPECT_EQ(states[1]->Position, states[0]->Size);

  dialog->OnSelectElement(entries[1]);
  StepSeconds(0.5f);
  EXPECT_FALSE(states[0]->IsOpen);
  EXPECT_TRUE(states[1]->IsOpen);
  EXPECT_EQ(states[0]->Size, 64.f);
}

TEST_F(SkillDialogTest, TheListOpenedFromAFootballersSkillsHidesThemUntilItCloses) {
  const auto footballer = SkillDialog::Open(SkillTextsDataManager::IndexToSkillID(0));
  ASSERT_TRUE(footballer);
  Step(2);
  footballer->OnSkillList();
  Step(2);
  EXPECT_FALSE(footballer->node()->active());
  const auto list = platform::World::Find<SkillListDialog>();
  ASSERT_TRUE(list);
  list->OnClose();
  Step(2);
  EXPECT_TRUE(footballer->node()->active());
}

}  // namespace
