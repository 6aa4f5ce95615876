// The first match's lesson has the player bring the fourth bench player onto a forward's place (a midfielder's, for a
// midfielder): with a new club's squad, that move must make the team stronger.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "masterdata/tables/arena_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "model/npc_param_correction.h"
#include "model/player.h"
#include "model/team_builder.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"

namespace {

class FormationLessonSquad : public GameTest {
 protected:
  FormationLessonSquad() { harness::LoadSampleTables(); }

  static int Starter(int number) {
    return GameConstantDataManager::Get("INIT_PC_FOOTBALLER_ID_" + std::to_string(number))->intValue;
  }

  // The power that the formation screen shows for a new club's eleven, with `slot` (from 0) taken by `footballer`.
  static int PowerWith(int slot, int footballer) {
    auto club = std::make_shared<NpcClubData>(*NpcClubDataManager::Get(1));
    club->formation_id = GameConstantDataManager::Get("INIT_FORMATION_ID_1")->intValue;
    int* slots[] = {&club->pc_footballer_id1,  &club->pc_footballer_id2,      &club->pc_footballer_id3,
                    &club->pc_footballer_id4,  &club->pc_footballer_id5,      &club->pc_footballer_id6,
                    &club->pc_footballer_id7,  &club->pc_footballer_id8,      &club->pc_footballer_id9,
                    &club->pc_footballer_id10, &club->pc_footballer_id_keeper};
    for (int i = 0; i < 11; ++i) *slots[i] = Starter(i + 1);
    if (footballer) *slots[slot] = footballer;
    const Ref<Team> team = BuildTeam(club, TeamDefine::TEAM::PLAYER);
    team->SumTheTotal();
    const int power = team->mTotalParameter + team->mTotalBonus;
    team->node()->DestroyNow();
    return power;
  }
};

TEST_F(FormationLessonSquad, BringingOnTheMarkedBenchPlayerRaisesTheTeamsPower) {
  // The bench follows the eleven and the keeper; the lesson's player is its fifth.
  const int brought_on = Starter(TeamDefine::ROLE_GK_POSITION_ID + 1 + 4);
  const auto footballer = PcFootballerDataManager::Get(brought_on);
  ASSERT_TRUE(footballer);
  const int slot = footballer->position_id == FootballerPositionType::MF ? 7 : 9;
  EXPECT_GT(PowerWith(slot, brought_on), PowerWith(slot, 0)) << footballer->name;
}

}  // namespace

namespace {

// Each computer club of the career, the cups and the arena fields men of its own: no footballer has another's name, no
// two clubs share a man, and none of them is one that a player's club holds from its start or draws in a scout.
TEST_F(FormationLessonSquad, EveryComputerClubFieldsMenOfItsOwn) {
  std::set<int> holdable;
  for (int number = 1; GameConstantDataManager::GetConstantData("INIT_PC_FOOTBALLER_ID_" + std::to_string(number));
       ++number)
    holdable.insert(Starter(number));
  ASSERT_GE(holdable.size(), 18u);
  const int footballer = GameConstantDataManager::Get("TARGET_TYPE_PC_FOOTBALLER")->intValue;
  for (const auto& unit : GachaUnitsDataManager::AllData())
    if (unit->target_type == footballer) holdable.insert(unit->target_value);

  std::map<std::string, int> names;
  for (const auto& row : PcFootballerDataManager::AllData()) {
    const auto [taken, fresh] = names.emplace(row->name, row->id);
    EXPECT_TRUE(fresh) << row->name << " is both " << taken->second << " and " << row->id;
  }
  std::map<int, std::string> fielded_by;
  std::vector<std::shared_ptr<NpcClubData>> clubs = NpcClubDataManager::AllData();
  for (const auto& club : ArenaNpcClubDataManager::AllData()) clubs.push_back(club);
  ASSERT_GT(clubs.size(), 40u);
  for (const auto& club : clubs) {
    for (int slot = 0; slot <= 10; ++slot) {
      const int id = slot < 10 ? club->GetPlayerId(slot) : club->pc_footballer_id_keeper;
      const auto man = PcFootballerDataManager::Get(id);
      ASSERT_TRUE(man) << club->club_name << " slot " << slot;
      EXPECT_FALSE(holdable.contains(id)) << club->club_name << " fields " << man->name << ", whom clubs can hold";
      const auto [other, own] = fielded_by.emplace(id, club->club_name);
      EXPECT_TRUE(own) << club->club_name << " and " << other->second << " both field " << man->name;
    }
  }
}

// Each of those men plays as the footballer whom he stands for, so that every match against a computer club goes as it
// did when the club fielded that footballer: fitted to a league's power, the club's men are given the levels and the
// abilities that their footballers would be given.
TEST_F(FormationLessonSquad, ComputerClubsMenPlayAsTheFootballersTheyStandFor) {
  std::vector<std::shared_ptr<NpcClubData>> clubs = NpcClubDataManager::AllData();
  for (const auto& club : ArenaNpcClubDataManager::AllData()) clubs.push_back(club);
  for (const auto& club : clubs) {
    Player::Correction men, footballers;
    for (int slot = 0; slot <= 10; ++slot) {
      const int id = slot < 10 ? club->GetPlayerId(slot) : club->pc_footballer_id_keeper;
      const auto man = PcFootballerDataManager::Get(id);
      ASSERT_TRUE(man) << club->club_name << " slot " << slot;
      const auto footballer = PcFootballerDataManager::Get(man->growth_footballer_id);
      ASSERT_TRUE(footballer) << man->name << " of " << club->club_name << " stands for nobody";
      EXPECT_EQ(man->UnlevelAbilities(), footballer->UnlevelAbilities()) << man->name << " as " << footballer->name;
      (slot < 10 ? men.FootballerID[slot] : men.FootballerIDKeeper) = man->id;
      (slot < 10 ? footballers.FootballerID[slot] : footballers.FootballerIDKeeper) = footballer->id;
    }
    // A league's power above the club's own, so that the correction raises levels before it spreads points.
    men.ClubPower = footballers.ClubPower = club->GetTotalPower() * 11 / 10;
    NpcParamCorrection().SetNpcParamCorrection(men, club->formation_id, 7);
    NpcParamCorrection().SetNpcParamCorrection(footballers, club->formation_id, 7);
    EXPECT_GT(footballers.GoalKeeperLevel, 1) << club->club_name;
    EXPECT_EQ(men.FieldPlayerLevel, footballers.FieldPlayerLevel) << club->club_name;
    EXPECT_EQ(men.GoalKeeperLevel, footballers.GoalKeeperLevel) << club->club_name;
    for (int slot = 0; slot < 10; ++slot) {
      EXPECT_EQ(men.FieldPlayerParam[slot].Param, footballers.FieldPlayerParam[slot].Param)
          << club->club_name << " slot " << slot;
    }
    EXPECT_EQ(men.GoalkeeperParam.Param, footballers.GoalkeeperParam.Param) << club->club_name;
  }
}

}  // namespace
