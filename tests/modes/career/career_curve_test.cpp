// The career's difficulty: a new club's starting eleven against the computer clubs of each area's leagues.

#include <map>
#include <memory>
#include <string>

#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/game_random.h"
#include "model/official_game_npc_club_id.h"
#include "model/team_builder.h"
#include "tests/support/game_test.h"
#include "tools/harness/content.h"
#include "tools/harness/sample_match.h"

namespace {

class CareerCurve : public GameTest {
 protected:
  CareerCurve() { harness::LoadSampleTables(); }

  // The eleven that a club starts with, in the shape of a computer club.
  static std::shared_ptr<NpcClubData> NewClub() {
    auto club = std::make_shared<NpcClubData>(*NpcClubDataManager::Get(1));
    club->formation_id = 1;
    int* slots[] = {&club->pc_footballer_id1,  &club->pc_footballer_id2,      &club->pc_footballer_id3,
                    &club->pc_footballer_id4,  &club->pc_footballer_id5,      &club->pc_footballer_id6,
                    &club->pc_footballer_id7,  &club->pc_footballer_id8,      &club->pc_footballer_id9,
                    &club->pc_footballer_id10, &club->pc_footballer_id_keeper};
    for (int i = 0; i < 11; ++i) {
      *slots[i] = GameConstantDataManager::Get("INIT_PC_FOOTBALLER_ID_" + std::to_string(i + 1))->intValue;
    }
    return club;
  }

  // Points per match and goal balance of the new club against one computer club, over many seeds.
  struct Record {
    int won = 0, drawn = 0, lost = 0, scored = 0, conceded = 0;
  };
  static Record Play(int npc_club_id, int matches) {
    Record record;
    const auto users = NewClub();
    for (int seed = 1; seed <= matches; ++seed) {
      harness::SampleMatch match(1, npc_club_id);
      match.m_PlayerTeam->node()->DestroyNow();
      match.m_PlayerTeam = BuildTeam(users, TeamDefine::TEAM::PLAYER);
      int owned_id = 0;
      for (const auto& player : match.m_PlayerTeam->Players()) {
        player->UserID(1);
        player->m_OwnedFootballerID = ++owned_id;
      }
      match.m_PlayerTeam->SumTheTotal();
      match.m_OpposingTeam->SumTheTotal();
      GameRandom::SetSeed(seed * 7919);
      const GameResult& result = match.Play();
      record.scored += result.playerTeamScore;
      record.conceded += result.opposingTeamScore;
      if (result.playerTeamScore > result.opposingTeamScore)
        ++record.won;
      else if (result.playerTeamScore < result.opposingTeamScore)
        ++record.lost;
      else
        ++record.drawn;
    }
    return record;
  }
};

// The share of matches won and lost against the clubs of an area's leagues.
struct Shares {
  double won = 0, lost = 0;
};

// A new club wins its first leagues, finds the second area close, and needs scouting and growth for the later ones.
TEST_F(CareerCurve, ANewClubWinsTheFirstAreaAndNeedsGrowthForTheLaterOnes) {
  constexpr int kSeeds = 8;
  std::map<int, Shares> areas;
  std::map<int, int> matches;
  for (const auto& league : CareerLeaguesDataManager::AllData()) {
    const int area = league->career_area_id;
    if (area > 4) continue;
    for (const OfficialGameNpcClubId& club : league->official_game_npc_club_id_data) {
      const Record record = Play(club.npc_club_id, kSeeds);
      areas[area].won += record.won;
      areas[area].lost += record.lost;
      matches[area] += kSeeds;
    }
  }
  ASSERT_EQ(areas.size(), 4u);
  for (auto& [area, shares] : areas) {
    shares.won /= matches[area];
    shares.lost /= matches[area];
  }
  EXPECT_GT(areas[1].won, 0.5) << "the first area is won comfortably";
  EXPECT_LT(areas[1].lost, 0.25);
  EXPECT_LT(areas[1].won, 0.95) << "but not without a contest";
  EXPECT_GT(areas[2].won, 0.15) << "the second area is close";
  EXPECT_LT(areas[2].won, areas[1].won);
  EXPECT_GT(areas[2].lost, 0.1);
  EXPECT_LT(areas[3].won, 0.1) << "the third area needs a stronger squad";
  EXPECT_GT(areas[3].lost, 0.6);
  EXPECT_LT(areas[4].won, 0.05);
  EXPECT_GT(areas[4].lost, 0.85);
}

// Each opponent of a league is fitted to its club power before the match: a power that its eleven cannot come near
// would take every ability down to 1 (a keeper who saves nothing) or up to the cap.
TEST_F(CareerCurve, EveryLeagueOpponentHasAClubPowerNearItsOwnEleven) {
  for (const auto& league : CareerLeaguesDataManager::AllData()) {
    for (const OfficialGameNpcClubId& club : league->official_game_npc_club_id_data) {
      const auto npc = NpcClubDataManager::Get(club.npc_club_id);
      ASSERT_TRUE(npc) << league->id << "/" << club.npc_club_id;
      const int own = npc->GetTotalPower();
      EXPECT_GE(club.club_power, own * 9 / 10) << league->id << "/" << club.npc_club_id;
      EXPECT_LE(club.club_power, own * 12 / 10) << league->id << "/" << club.npc_club_id;
    }
  }
}

}  // namespace
