/*
 * Checks how level rises become reports and how those reports are shown one after another. The
 * first tests compare a club or a map of footballers before and after and read the resulting
 * LevelUpReportList. The later ones start a chain, or call the dialog through DialogManager, and
 * follow the gauge and the OK button by stepping time. A dialog accepts OK only in its Normal
 * state, so those tests wait out the gauge and the buttons' delay before they click.
 */
#include <memory>
#include <vector>

#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "platform/ui/text.h"
#include "squad/profile/levelup/level_up_dialog.h"
#include "squad/profile/levelup/level_up_report.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"
#include "ui/controls/profile_info.h"
#include "ui/dialog_manager.h"

namespace {

using Type = LevelUpReportData::ReportType;

std::shared_ptr<UserData> Club(int level) {
  auto user = std::make_shared<UserData>();
  user->user_id = 1;
  user->level = level;
  return user;
}

// The total experience is level * 1000 plus the part within the level, so level 5 with 30 gives
// 5030. The total therefore rises along with the level between a before map and an after map.
std::shared_ptr<OwnedFootballerData> Footballer(int64_t id, int footballer_id, int level, int level_experience) {
  auto owned = std::make_shared<OwnedFootballerData>(id, 1, OwnedFootballerType::Pc, footballer_id);
  owned->level = level;
  owned->level_experience = level_experience;
  owned->experience = level * 1000 + level_experience;
  return owned;
}

class LevelUpTest : public GameTest {
 protected:
  LevelUpTest() {
    harness::LoadSampleTables();
    GameStateManager::GetInstance();
    GameStateManager::mUserData.mValue(Club(18));
    master = PcFootballerDataManager::First([](const PcFootballerData&) { return true; });
  }

  // Reduces a list to its report types in order, so that one comparison covers a whole chain. Each
  // entry is dereferenced, so the list must hold no null gap here.
  static std::vector<Type> Types(const LevelUpReportList& list) {
    std::vector<Type> types;
    for (const auto& report : list.list) types.push_back(report->m_Type);
    return types;
  }

  std::shared_ptr<PcFootballerData> master;
};

TEST_F(LevelUpTest, AClubThatRoseReportsItsLevelLimitsAndEachNewLevelInOrder) {
  LevelUpReportList list;
  EXPECT_FALSE(list.AutoAddClubLevelUp(Club(18), Club(18)));
  // With no earlier record there is nothing to have risen from, so even a level 19 club adds no
  // report.
  EXPECT_FALSE(list.AutoAddClubLevelUp(nullptr, Club(19)));
  ASSERT_TRUE(list.AutoAddClubLevelUp(Club(18), Club(21)));

  std::vector<Type> expected = {Type::ClubLevelUp, Type::ClubLevelUp};  // The level, then the limits.
  // The expectation is worked out from the level table, so it follows the sample data. For each of
  // 19, 20 and 21 an award comes first, then a stadium whose type differs from that of the level
  // below. The teacher's release is expected once, at level 21, where level - 1 is 20.
  for (int level = 19; level <= 21; ++level) {
    const auto row = ClubLevelDataManager::Get(level);
    if (!row->levelup_award_item_list.empty()) expected.push_back(Type::AwardItem);
    if (row->stadium_type != ClubLevelDataManager::Get(level - 1)->stadium_type) expected.push_back(Type::GrowStadium);
    if (level - 1 == 20) expected.push_back(Type::TeacherRelease);  // LIMIT_DISCIPLE_LEVEL.
  }
  EXPECT_EQ(Types(list), expected);
  EXPECT_TRUE(list.IsExistLvUpTeam());
  EXPECT_TRUE(list[1]->m_Message.starts_with("\n"));
  // Unlike the loop above, this figure is fixed: it has to match what the sample tables give for
  // level 21.
  EXPECT_NE(list[1]->m_Message.find("Squad places: 94"), std::string::npos);
  // The assistant tells of the grown stadium in words, never by its number.
  for (const auto& report : list.list) {
    if (report->m_Type != Type::GrowStadium) continue;
    EXPECT_FALSE(report->m_Message.empty());
    EXPECT_EQ(report->m_Message.find_first_of("0123456789"), std::string::npos) << report->m_Message;
  }
}

TEST_F(LevelUpTest, OnlyFootballersWhoseLevelRoseGetARow) {
  // Three cases in one pair of maps: 1 rises from level 5 to 7, 2 gains 50 experience but stays at
  // level 9, and 3 exists only afterwards. Only the first may give a row, since a newcomer has no
  // old level to compare.
  const OwnedFootballerMap before{{1, Footballer(1, master->id, 5, 30)}, {2, Footballer(2, master->id, 9, 0)}};
  const OwnedFootballerMap after{{1, Footballer(1, master->id, 7, 20)},
                                 {2, Footballer(2, master->id, 9, 50)},
                                 {3, Footballer(3, master->id, 4, 0)}};
  LevelUpReportList list;
  EXPECT_FALSE(list.AutoAddFootballerLevelUp(&before, nullptr));
  // The same map on both sides has footballers but no rise, so it adds nothing and the list is
  // still empty for the next call.
  EXPECT_FALSE(list.AutoAddFootballerLevelUp(&before, &before));
  ASSERT_TRUE(list.AutoAddFootballerLevelUp(&before, &after));
  ASSERT_EQ(list.Count(), 1);
  const auto& rows = list[0]->m_ItemParams;
  ASSERT_EQ(rows.size(), 1u);
  // The row carries the master footballer's id, not the owned id 1 that keys the maps.
  EXPECT_EQ(rows[0]->m_Id, master->id);
  EXPECT_EQ(rows[0]->m_OldLevel, 5);
  EXPECT_EQ(rows[0]->m_NewLevel, 7);
  EXPECT_EQ(rows[0]->m_OldLevelExperience, 30);
  EXPECT_FALSE(rows[0]->m_IsSingle);
}

// The match's report of footballers who grew says "Level up" once, in its title.
TEST_F(LevelUpTest, AReportOfFootballersWhoGrewHasNoLineRepeatingItsTitle) {
  const OwnedFootballerMap before{{1, Footballer(1, master->id, 5, 30)}};
  const OwnedFootballerMap after{{1, Footballer(1, master->id, 6, 20)}};
  LevelUpReportList list;
  ASSERT_TRUE(list.AutoAddFootballerLevelUp(&before, &after));
  list.SetTitle("Level up");
  list.StartReport(nullptr);
  Step(2);
  const auto dialog = platform::World::Find<LevelUpDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->node()->FindDeep("Message")->active());
  EXPECT_TRUE(dialog->node()->FindDeep("ListName")->active());
}

TEST_F(LevelUpTest, AChainWithoutAListOrWithOnlyGapsCallsBackAtOnce) {
  int calls = 0;
  LevelUpReport::StartReport(nullptr, "", [&] { ++calls; });
  LevelUpReportList gaps;
  // A null entry is a gap that the chain skips. A list made of gaps alone has nothing to show and
  // must still call back, or its caller would wait for good.
  gaps.Add(nullptr);
  gaps.StartReport([&] { ++calls; });
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(platform::World::Find<LevelUpReport>());
}

TEST_F(LevelUpTest, TheSingleGaugeFillsLevelByLevelAndTheChainCallsBackOnceAfterOk) {
  LevelUpReportList list;
  list.SetTitle("Coaching");
  // The gap in front must not stop the chain: the report behind it is the one that opens the
  // dialog.
  list.Add(nullptr);
  list.Add(LevelUpReportData::CreateFootballerLevelUp("Well trained", master->id, master->name, 5, 7, 5000, 7800, 30,
                                                      20, 0));
  int calls = 0;
  list.StartReport([&] { ++calls; });
  Step(2);
  const auto dialog = platform::World::Find<LevelUpDialog>();
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->Panels().size(), 1u);
  const auto panel = dialog->Panels().front();
  EXPECT_EQ(panel->DrawLevel(), 5);
  // Each level fills in a second at rate 1: level 5 from 30 %, then 6, then 7 to its 20. The single form counts three
  // times as fast, and its OK is greyed until the figures stop.
  ASSERT_EQ(panel->eGuageRate, 3);
  // One level's worth of time at the panel's rate, a third of a second. The first wait of 0.9 uses
  // 0.7 to finish level 5 from 30 % and runs 0.2 into level 6. The second brings the sum to 2.4,
  // past the 1.9 that the whole climb takes (0.7 + 1 + 0.2), so the gauge has stopped.
  const float second = 1 / panel->eGuageRate;
  const auto ok = dialog->node()->FindDeep("Ok")->Get<platform::Control>();
  ASSERT_TRUE(ok);
  StepSeconds(0.9f * second);
  EXPECT_EQ(panel->DrawLevel(), 6);
  EXPECT_EQ(panel->State(), LevelUpPanel::STATE::UP_WAIT);
  EXPECT_FALSE(ok->interactable());
  // A direct call gets past the greyed button, so the dialog itself has to ignore it. Were it
  // accepted, the dialog would close before the gauge reached level 7.
  dialog->OnButtonClickOk();  // Not yet accepted.
  StepSeconds(1.5f * second);
  EXPECT_EQ(panel->DrawLevel(), 7);
  EXPECT_EQ(panel->LevelExperience(), 20);
  EXPECT_EQ(panel->State(), LevelUpPanel::STATE::WAIT);
  StepSeconds(0.6f);  // The buttons' wait after the gauge is not hurried.
  ASSERT_EQ(dialog->State(), LevelUpDialog::Status::Normal);
  EXPECT_TRUE(ok->interactable());
  dialog->OnButtonClickOk();
  // The callback belongs to the end of the chain. By now the report object is gone as well, and
  // neither the gap nor the early click has added a second call.
  Step(3);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(platform::World::Find<LevelUpReport>());
}

TEST_F(LevelUpTest, SeveralRowsShowTheirFinalStateAndARowWithoutAFootballerDoesNotHoldTheButtons) {
  // The first row goes from level 3 to 4 and from 100 to 900 experience, which is where the +800
  // below comes from. The second has an id with no footballer behind it.
  std::vector<LevelUpReportData::ListItemParam> rows = {{master->id, master->name, 3, 4, 100, 900, 50, 10, false, 0},
                                                        {999999, "Nobody", 1, 2, 0, 10, 0, 1, false, 0}};
  DialogManager::GetInstance()->CallLevelUpDialog("Match", "Grown", LevelUpDialog::ButtonType::Ok, rows, nullptr);
  Step(2);
  const auto dialog = platform::World::Find<LevelUpDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Panels().front()->DrawLevel(), 4);
  // No owned footballer of his is in the session: the row names the master footballer.
  EXPECT_EQ(dialog->Panels().front()->node()->Find("Body/Who/Name")->Get<platform::Text>()->text(),
            ProfileInfo::NameText(master->name, master->playing_year));
  // Nothing counts the gain up in this form: the row shows the new total and all that was gained at once.
  const auto shown = [&](const char* path) {
    return dialog->Panels().front()->node()->Find(path)->Get<platform::Text>()->text();
  };
  EXPECT_EQ(shown("Body/Growth/Numbers/TotalRow/Total"), "900");
  EXPECT_EQ(shown("Body/Growth/Numbers/GotRow/Got"), "+800");
  // Long enough for the buttons' delay. If the dialog waited for a gauge in the row without a
  // footballer, it would never reach Normal.
  StepSeconds(1.5f);
  EXPECT_EQ(dialog->State(), LevelUpDialog::Status::Normal);
}

TEST_F(LevelUpTest, TheListIsAsTallAsItsRowsUntilItScrolls) {
  // Opens a dialog with the given number of equal rows and returns the list's height measured in
  // rows, so the checks don't depend on the row's size in pixels. It closes the dialog again, so
  // that the next call finds its own and not the one before.
  const auto view_height = [&](int rows) {
    std::vector<LevelUpReportData::ListItemParam> params;
    for (int i = 0; i < rows; ++i) params.push_back({master->id, master->name, 3, 4, 100, 900, 50, 10, false, 0});
    DialogManager::GetInstance()->CallLevelUpDialog("Match", "Grown", LevelUpDialog::ButtonType::Ok, params, nullptr);
    Step(2);
    const auto dialog = platform::World::Find<LevelUpDialog>();
    EXPECT_TRUE(dialog);
    // ASSERT_TRUE can't be used in a function that returns a value, so the check above only
    // records the failure and this line keeps a null dialog from being dereferenced.
    if (!dialog) return 0.f;
    const float row = dialog->Panels().front()->node()->size().y;
    const float height = dialog->node()->FindDeep("ListView")->size().y / row;
    // OK is ignored until the dialog is in its Normal state, so the buttons' delay has to pass
    // before the click.
    StepSeconds(1.5f);
    dialog->OnButtonClickOk();
    StepSeconds(1.f);
    EXPECT_FALSE(platform::World::Find<LevelUpDialog>());
    return height;
  };
  // One footballer who grew: no empty panel under his row.
  EXPECT_NEAR(view_height(1), 1.f, 0.01f);
  EXPECT_LT(view_height(3), 3.5f);
  // From the fourth row on the list keeps its height and scrolls.
  EXPECT_GT(view_height(5), 3.f);
}

}  // namespace
