/*
 * Pins down how a footballer's abilities follow from his master row, level and limit break, with
 * small tables whose results can be worked out by hand. The fixture installs the tables, and its
 * helper makes an owned footballer and sets him up, which is when the growth is first needed.
 * Later tests reach the same growth through JSON, then use the grown values for totals, boosts and
 * the lookup of a deck's members.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_level_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "model/opponent_data.h"
#include "model/passive_skill.h"
#include "platform/base/json_mapper.h"
#include "tests/support/game_test.h"
#include "tests/support/tables.h"

namespace {

class FootballerTest : public GameTest {
 protected:
  FootballerTest() {
    // The id that divides the two growth rules: footballer 1 lies below it and grows by the first,
    // 100 and 101 by the second.
    SetTable<GameConstantDataManager>("id,name,value\n1,NEW_LOGIC_FOOTBALLER_ID,100");
    SetTable<PcFootballerDataManager>(
        "id,rarity_id,position_id,ability_toughness,ability_saving,ability_jump,ability_positioning,ability_reaction\n"
        "1,1,4,2,4,3,2,1\n100,1,4,10,90,100,100,200\n101,2,4,10,90,100,100,200");
    // Rarity 1 reaches level 2 without a limit break and level 4 with one. Rarity 2 has the ratio
    // 1.5 at both its levels, which leaves no span between cap and top for the failing case below.
    SetTable<FootballerLevelDataManager>(
        "id,rarity_id,level,limit_break_number,ability_rise_ratio\n"
        "1,1,1,0,0.5\n2,1,2,0,3\n3,1,3,1,3.25\n4,1,4,1,3.5\n5,2,1,0,1.5\n6,2,2,1,1.5");
    SetTable<LimitBreakDataManager>("id,limit_break_number,ability_rise_ratio\n1,0,0\n2,1,0.5");
  }

  // Everyone made here has the owned id 7, so two of them in one list are twins. The limit break
  // is set before the setup, which already grows the abilities.
  static std::shared_ptr<OwnedFootballerData> Owned(int footballer_id, int level, int limit_break = 0,
                                                    OwnedFootballerType type = OwnedFootballerType::Pc) {
    const auto owned = std::make_shared<OwnedFootballerData>(7, 1, type, footballer_id);
    owned->limit_break = limit_break;
    owned->SetupMyTeam(level);
    return owned;
  }
};

TEST_F(FootballerTest, TheFirstRuleDrawsFromTheFootballersOwnSeed) {
  Owned(100, 3);  // Leaves the generator somewhere else.
  const DynamicFootballerData grown = *Owned(1, 1)->dynamicData;
  // The base values 2, 4, 3, 2 and 1 grow by half. Jump at 4.5 and reaction at 1.5 come out as 5
  // and 1, so the sum is still 12 + 6 = 18. Finish has no column in the table and stays 0.
  EXPECT_EQ((std::array{grown.toughness, grown.saving, grown.jump, grown.positioning, grown.reaction, grown.finish}),
            (std::array{3, 6, 5, 3, 1, 0}));
  // 12 is the sum of the base values and 42 is 12 times 3.5, the level's ratio of 3 plus the limit
  // break's 0.5.
  EXPECT_EQ(Owned(1, 2, 1)->GetTotal(), 12 + 42) << "a rise above 1 lifts the caps";
}

TEST_F(FootballerTest, TheSecondRuleKeepsItsDecimalRoundings) {
  EXPECT_EQ(Owned(100, 2)->AbilityToughness(), 41);
  EXPECT_EQ(Owned(101, 1)->AbilityToughness(), 25);
  // 315 is 90 times the level 4 ratio of 3.5.
  EXPECT_EQ(Owned(100, 4)->AbilitySaving(), 90 + 315 + 1) << "at the top level every cap is reached";

  const auto owned = Owned(100, 3);
  const int before = owned->AbilityReaction();
  // No second setup follows: the ability getter takes the limit break as it stands at the call.
  owned->limit_break = 1;
  EXPECT_GT(owned->AbilityReaction(), before);
}

// A computer club's man is a footballer of the table under another id, and grows as that footballer does: by his rule
// and from his seed, where his own id would choose the other rule and another seed.
TEST_F(FootballerTest, AComputerClubsManGrowsAsTheFootballerHeStandsFor) {
  // All three rows have the same base values, so a difference can come only from the growth. 2001
  // names footballer 1 to grow by; 2002 has 0 there and falls back on his own id.
  SetTable<PcFootballerDataManager>(
      "id,rarity_id,position_id,ability_toughness,ability_saving,ability_jump,ability_positioning,ability_reaction,"
      "growth_footballer_id\n1,1,4,2,4,3,2,1,0\n2001,1,4,2,4,3,2,1,1\n2002,1,4,2,4,3,2,1,0");
  const auto grown = [](int id, int level) {
    std::optional<PcFootballerData::AbilityData> values;
    EXPECT_TRUE(PcFootballerData::CalcLeveledAbilities(PcFootballerDataManager::Get(id), level, values, true, 0));
    return values ? values->Abilities() : std::array<int, 17>{};
  };
  for (const int level : {1, 2}) {
    EXPECT_EQ(grown(2001, level), grown(1, level)) << "level " << level;
    EXPECT_NE(grown(2002, level), grown(1, level)) << "level " << level << ", growing by his own id";
  }
}

TEST_F(FootballerTest, GrowthThatCannotBeComputedLeavesTheBaseValues) {
  // 500 is the plain sum of the base values, 10 + 90 + 100 + 100 + 200.
  EXPECT_EQ(Owned(101, 2)->GetTotal(), 500) << "the top ratio equals that of the cap";
  EXPECT_EQ(Owned(100, 2, 9)->GetTotal(), 500) << "no such limit break";
  EXPECT_EQ(Owned(100, 2, 0, OwnedFootballerType::Npc)->GetTotal(), 500);
  // An id without a master row gives a total of 0, whereas an unknown type throws.
  EXPECT_EQ(Owned(999, 1)->GetTotal(), 0);
  EXPECT_THROW(Owned(1, 1, 0, OwnedFootballerType{3}), std::runtime_error);
}

TEST_F(FootballerTest, JsonLinksToTheMasterRowAndNeedsEveryKeyButTheName) {
  using platform::FromJson;
  platform::Json json = platform::ToJson(OwnedFootballerData(7, 1, OwnedFootballerType::Pc, 100));
  json["level"] = 2;
  json["ability_toughness"] = 4;
  const auto owned = FromJson<OwnedFootballerData>(json);
  EXPECT_EQ(owned.pcData, PcFootballerDataManager::Get(100));
  ASSERT_TRUE(owned.dynamicData);
  // 41 is what level 2 gives footballer 100; the 4 points from the JSON are added on top of the
  // growth.
  EXPECT_EQ(owned.dynamicData->toughness, 41 + 4);

  for (const auto& [key, needed] : {std::pair{"id", true},
                                    {"limit_break", true},
                                    {"ability_deffense", true},
                                    {"other_abroad", true},
                                    {"awake_level", true},
                                    {"other_user_footballer_name", false}}) {
    // Erasing from a fresh copy leaves one key missing at a time, so a throw can be put down to
    // that key.
    platform::Json partial = json;
    partial.Erase(key);
    if (needed) {
      EXPECT_ANY_THROW(FromJson<OwnedFootballerData>(partial)) << key;
    } else {
      EXPECT_NO_THROW(FromJson<OwnedFootballerData>(partial)) << key;
    }
  }

  json["footballer_id"] = 999;
  EXPECT_EQ(FromJson<OwnedFootballerData>(json).GetTotal(), 0);
  json["footballer_type"] = 3;
  EXPECT_ANY_THROW(FromJson<OwnedFootballerData>(json));
}

TEST_F(FootballerTest, AKeepersTotalCountsDefenceAndBoostsRoundValueByValue) {
  const auto keeper = Owned(1, 1);
  keeper->ability_deffense = 5;
  keeper->SetupCommon();
  EXPECT_EQ(keeper->GetTotal(), 18 + 5);
  const auto skill = std::make_shared<PassiveSkill>();
  skill->SetBoostGain(120);
  // A gain of 120 adds a fifth, cut to a whole number for each ability: 6, 5 and the defence of 5
  // gain 1 each, while 3, 3 and 1 gain nothing. Taken on the total of 23 it would be 4.
  EXPECT_EQ(keeper->GetTotalBoost(skill), 3);
}

TEST_F(FootballerTest, ADeckPacksItsBenchAndAnOpponentKeepsTheFirstOfTwins) {
  const auto deck = std::make_shared<TeamData>();
  deck->user_footballer_id_keeper = 7;
  deck->user_footballer_id_bench3 = 8;
  deck->user_footballer_id_bench7 = 9;
  deck->AfterSetup();
  // AfterSetup moves the named bench fields into the array without their gaps, and WorkToParam
  // writes the array back, so 9 goes from the seventh field to the second.
  EXPECT_EQ(deck->subPlayers, (std::array<int64_t, 7>{8, 9}));
  deck->WorkToParam();
  EXPECT_EQ(deck->user_footballer_id_bench2, 9);
  EXPECT_FALSE(deck->user_footballer_id_bench3);

  // Both footballers have the id 7 that the deck names as keeper, and the first in the list is
  // taken. Nobody in the list has the id 8 of the first seat, so that lookup comes back empty.
  const OpponentData club(nullptr, deck, std::vector{Owned(1, 1), Owned(100, 1)});
  EXPECT_EQ(club.GetKeeperData()->footballer_id, 1);
  EXPECT_FALSE(club.GetSubPlayerData(0));
}

}  // namespace
