// The first match's lesson has the player bring the fourth bench player onto a forward's place (a midfielder's, for a
// midfielder): with a new club's squad, that move must make the team stronger.

#include <set>
#include <string>

#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"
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

// A new club's men are its own: no computer club fields one of them.
TEST_F(FormationLessonSquad, NoComputerClubFieldsAFootballerOfANewClub) {
  std::set<int> starters;
  for (int number = 1; GameConstantDataManager::GetConstantData("INIT_PC_FOOTBALLER_ID_" + std::to_string(number));
       ++number)
    starters.insert(Starter(number));
  ASSERT_GE(starters.size(), 18u);
  for (const auto& club : NpcClubDataManager::AllData()) {
    for (const int id :
         {club->pc_footballer_id1, club->pc_footballer_id2, club->pc_footballer_id3, club->pc_footballer_id4,
          club->pc_footballer_id5, club->pc_footballer_id6, club->pc_footballer_id7, club->pc_footballer_id8,
          club->pc_footballer_id9, club->pc_footballer_id10, club->pc_footballer_id_keeper}) {
      EXPECT_FALSE(starters.contains(id)) << club->club_name << " fields " << PcFootballerDataManager::Get(id)->name;
    }
  }
}

}  // namespace
