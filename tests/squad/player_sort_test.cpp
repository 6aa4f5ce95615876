/*
 * Checks how a sort setting orders and filters footballer records, how it is turned into request
 * values, and which cups and arena seasons the filter catalogue offers. The sorting tests share a
 * squad taken from the sample tables and run it through SortRecords. The catalogue tests put their
 * own rows into the tables and must call Build afterwards, because the catalogue is a shared
 * instance that would otherwise still list the earlier rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "masterdata/tables/arena_ranking_tables.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/skill_tables.h"
#include "model/owned_footballer_data.h"
#include "model/pc_footballer_data.h"
#include "model/sort/player_sort.h"
#include "model/sort/record_sort.h"
#include "model/sort/sort_filters.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"
#include "tools/harness/content.h"

namespace PlayerSort {
namespace {

using Define::SortRole;
using Define::SortType;
using Define::UniqueFilter;
using Records = std::vector<std::shared_ptr<OwnedFootballerData>>;

class PlayerSortTest : public GameTest {
 protected:
  PlayerSortTest() {
    harness::LoadSampleTables();
    // Every tenth master footballer, at levels that repeat, so that ties happen.
    int id = 0;
    for (const auto& master : PcFootballerDataManager::AllData()) {
      if (master->id % 10 != 0) continue;
      auto footballer = std::make_shared<OwnedFootballerData>(++id, 1, OwnedFootballerType::Pc, master->id);
      // The levels cycle through 2, 3, 1 for ids 1, 2, 3 and so on, so about a third of the squad
      // shares each level and the tie-breaks have work to do.
      footballer->level = 1 + id % 3;
      footballer->SetupCommon();
      squad.push_back(footballer);
    }
  }

  // The setting is passed by reference because sorting can write to it: a filter value that
  // matches nothing is cleared in the caller's setting.
  Records Sorted(SettingData& setting) const { return SortRecords(squad, setting); }

  static bool IsKeeper(const std::shared_ptr<OwnedFootballerData>& footballer) {
    return footballer->commonData->IsGoalKeeper();
  }

  Records squad;
};

TEST_F(PlayerSortTest, TheSettingFiltersOnlyOnceEditedAndAnOldOneComesBackAsTheDefault) {
  SettingData setting;
  // Values alone don't filter. While mDefault is still true the setting counts as untouched, and
  // IsFiltering says no in spite of the keeper and the foot.
  setting.mKeeper = true;
  setting.mFootType = 1;
  EXPECT_FALSE(setting.IsFiltering());
  setting.mDefault = false;
  EXPECT_TRUE(setting.IsFiltering());

  setting.m_Version = 1;
  setting.mType = SortType::Lv;
  setting.mRole = SortRole::Down;
  // Copying an outdated setting brings both up to date, the copy and the one copied from, which is
  // why the loop below checks the two alike. Sort type, direction and keeper flag go back to their
  // defaults, and the foot is kept.
  const auto copy = setting.Copy();
  for (const SettingData* each : {&setting, copy.get()}) {
    EXPECT_EQ(each->mType, SortType::Position);
    EXPECT_EQ(each->mRole, SortRole::Up);
    EXPECT_TRUE(each->mDefault);
    EXPECT_FALSE(each->mKeeper);
    EXPECT_EQ(each->mFootType, 1) << "the foot survives";
    EXPECT_EQ(each->m_Version, SettingData::VERSION);
  }
  // A regulation filter is displayed as Country, but Invalid is passed through as it is and not
  // replaced.
  setting.mUniqueFilter = UniqueFilter::Regulation;
  EXPECT_EQ(setting.DisplayFilter(), UniqueFilter::Country);
  setting.mUniqueFilter = UniqueFilter::Invalid;
  EXPECT_EQ(setting.DisplayFilter(), UniqueFilter::Invalid);
}

TEST_F(PlayerSortTest, RequestValuesNameTheSkillLogicByIdAndASpecialSkillByZero) {
  SettingData setting;
  EXPECT_EQ(setting.GetPositionFilterForMessage(3), std::nullopt);
  EXPECT_EQ(setting.GetFilterTypeForMessage(), std::nullopt);
  // The setting stores the row's seq while the request wants its id, so the test needs a row with
  // a real seq to tell the two apart.
  const auto logic = SkillLogicIdDataManager::First([](const SkillLogicIdData& row) { return row.seq > 0; });
  ASSERT_TRUE(logic);
  setting.mUniqueFilter = UniqueFilter::Skill;
  setting.mFilterType = logic->seq;
  EXPECT_EQ(setting.GetFilterTypeForMessage(), 2);
  EXPECT_EQ(setting.GetFilterValueForMessage(), logic->id);
  setting.mUniqueFilter = UniqueFilter::SpecialSkill;
  // Zero is a real value for a special skill and is sent as 0. For a rarity further down, the same
  // zero means no value at all.
  setting.mFilterType = 0;
  EXPECT_EQ(setting.GetFilterTypeForMessage(), 3);
  EXPECT_EQ(setting.GetFilterValueForMessage(), 0);
  setting.mUniqueFilter = UniqueFilter::Rare;
  setting.mFilterType = 0;  // No rarity 0.
  EXPECT_EQ(setting.GetFilterValueForMessage(), std::nullopt);
}

TEST_F(PlayerSortTest, LevelsSortInTheChosenOrderAndTiesBreakByPositionThenRarity) {
  SettingData setting;
  setting.mType = SortType::Lv;
  setting.mRole = SortRole::Down;
  const Records sorted = Sorted(setting);
  // A setting that doesn't filter must not lose anyone, and equal sizes show that.
  ASSERT_EQ(sorted.size(), squad.size());
  for (size_t i = 1; i < sorted.size(); ++i) {
    const auto& a = *sorted[i - 1];
    const auto& b = *sorted[i];
    ASSERT_GE(a.level, b.level);
    // The tie-breaks hold only among equal levels. Position rises even though the level runs
    // downwards, and within one position the higher rarity comes first.
    if (a.level != b.level) continue;
    ASSERT_LE(a.commonData->position_id, b.commonData->position_id);
    if (a.commonData->position_id == b.commonData->position_id)
      ASSERT_GE(a.commonData->rarity_id, b.commonData->rarity_id);
  }
  setting.mType = static_cast<SortType>(31);  // Unknown sort types sort by position.
  setting.mRole = SortRole::Up;
  const Records by_position = Sorted(setting);
  EXPECT_TRUE(std::ranges::is_sorted(by_position, {}, [](const auto& f) { return f->commonData->position_id; }));
}

TEST_F(PlayerSortTest, KeepersHaveNoFieldAbilitiesAndComeFirstGoingUp) {
  SettingData setting;
  setting.mType = SortType::Finish;
  const Records up = Sorted(setting);
  // Finds where the keepers end. If no field player comes after a keeper beyond that point, the
  // list is split cleanly in two, and a split that isn't at the very start shows that the squad
  // has keepers to put first.
  const auto first_field = std::ranges::find_if_not(up, IsKeeper);
  EXPECT_TRUE(std::all_of(first_field, up.end(), [](const auto& f) { return !IsKeeper(f); }));
  EXPECT_NE(first_field, up.begin());

  setting.mType = SortType::Saving;
  // Going down, the footballers without the ability come last, so for a keeper's ability the field
  // players are at the back.
  setting.mRole = SortRole::Down;
  const Records down = Sorted(setting);
  EXPECT_TRUE(IsKeeper(down.front()));
  EXPECT_FALSE(IsKeeper(down.back()));
}

TEST_F(PlayerSortTest, FiltersNarrowByPositionRarityAndFootAndAnUnknownElementIsCleared) {
  SettingData setting;
  // Needed for the rest of the test, since the filters below count only in a setting that has been
  // edited.
  setting.mDefault = false;
  setting.mKeeper = true;
  for (const auto& footballer : Sorted(setting)) EXPECT_TRUE(IsKeeper(footballer));

  setting.mKeeper = false;
  setting.mUniqueFilter = UniqueFilter::Rare;
  // Taking the rarity from someone in the squad guarantees at least one match, so the loop below
  // can't pass on an empty list.
  setting.mFilterType = squad.front()->commonData->rarity_id;
  const Records rare = Sorted(setting);
  EXPECT_FALSE(rare.empty());
  for (const auto& footballer : rare) EXPECT_EQ(footballer->commonData->rarity_id, setting.mFilterType);

  setting.mUniqueFilter = UniqueFilter::Country;
  // No country has this value. Sorting then puts the filter back to Rare and applies the foot
  // alone, so the result isn't empty.
  setting.mFilterType = -1;
  setting.mFootType = 1;
  const Records right_footed = Sorted(setting);
  EXPECT_FALSE(right_footed.empty());
  for (const auto& footballer : right_footed) EXPECT_EQ(footballer->commonData->preferred_foot, 1);
  EXPECT_EQ(setting.mUniqueFilter, UniqueFilter::Rare);
}

TEST_F(PlayerSortTest, CupsAreListedFromTwoWeeksBeforeTheirEntryUntilTheirLastPhaseEnds) {
  // Today is 15 May 2030.
  SetTable<CupScheduleDataManager>(
      "id,name,entry_start_at\n1,Soon Cup,2030-05-29 00:00:00\n2,Later Cup,2030-06-10 00:00:00\n"
      "3,Old Cup,2030-04-01 00:00:00\n4,Broken Cup,2030-05-10 00:00:00");
  std::string phases = "id,cup_schedule_id,phase_number,end_at";
  int id = 0;
  // Cups 1 to 3 get four phases each, all with the same end, under ids 1 to 12. Soon Cup's entries
  // open on 29 May, exactly 14 days ahead, so it is just inside. Later Cup is 26 days away, and
  // Old Cup's last phase ended the day before. Broken Cup has opened its entries but gets no
  // phases.
  for (const auto& [cup, end] : {std::pair{1, "2030-06-20"}, {2, "2030-07-01"}, {3, "2030-05-14"}}) {
    for (int phase = 1; phase <= 4; ++phase) phases += fmt::format("\n{},{},{},{} 00:00:00", ++id, cup, phase, end);
  }
  SetTable<CupPhaseDataManager>(phases);
  // Only the normal cups above: the sample's regulation cups are listed too, by the same rule.
  SetTable<RegulationCupScheduleDataManager>("id,name");
  const auto catalogue = SortNationalities::mInstance();
  catalogue->Build();
  std::vector<int> live;
  for (const Filter::FilterElement& element : catalogue->LiveFilters()) {
    // The catalogue also holds filters of other kinds, so only the cups' ids are compared.
    if (element.Type == Filter::FilterType::Cup) live.push_back(element.ID);
  }
  EXPECT_EQ(live, std::vector{1}) << "a cup without its last phase has no end, and is not listed";
}

// Today is 15 May 2030. A season whose entries open while the one before still runs is the next one, not a second
// current one.
TEST_F(PlayerSortTest, AtMostTheCurrentAndTheNextArenaSeasonAreListed) {
  const std::vector<std::string> current_and_next{"Arena bonus: this season", "Arena bonus: next season"};
  const struct {
    const char* seasons;
    const char* why;
  } cases[] = {
      {"1,Spring,2030-04-01 00:00:00,2030-05-01 00:00:00\n2,Summer,2030-05-20 00:00:00,2030-06-01 00:00:00\n"
       "3,Autumn,2030-06-10 00:00:00,2030-06-20 00:00:00",
       "between seasons the last one counts as current"},
      {"1,Spring,2030-04-01 00:00:00,2030-05-01 00:00:00\n2,Summer,2030-05-01 00:00:00,2030-05-20 00:00:00\n"
       "3,Autumn,2030-05-12 00:00:00,2030-06-01 00:00:00\n4,Winter,2030-05-28 00:00:00,2030-06-20 00:00:00",
       "a season taking entries while the one before runs is the next one"},
  };
  for (const auto& [seasons, why] : cases) {
    SetTable<ArenaRankingScheduleDataManager>(std::string("id,name,entry_start_at,end_at\n") + seasons);
    const auto catalogue = SortNationalities::mInstance();
    // Both cases use the same shared catalogue, so the rebuild has to drop the first case's
    // seasons. Otherwise the second would list four.
    catalogue->Build();
    std::vector<std::string> live;
    for (const Filter::FilterElement& element : catalogue->LiveFilters()) {
      if (element.Type == Filter::FilterType::ArenaBonus) live.push_back(element.Label());
    }
    EXPECT_EQ(live, current_and_next) << why;
  }
}

}  // namespace
}  // namespace PlayerSort
