/*
 * Builds a whole side in one pass: a team on its own node, members as child nodes filled from
 * footballer records, then roles, formation and positions. Both builders keep one order. The
 * source is set first, the members fill their slots, SetupRole follows, and LineUp comes last
 * because it places members who already stand in their slots.
 */
#include "model/team_builder.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "model/opponent_data.h"

namespace {

Ref<Team> MakeTeam(TeamDefine::TEAM side) {
  const Ref<Team> team = Node::Create("Team")->Add<Team>();
  team->Init();
  team->mTeamType = side;
  return team;
}

template <class T>
Ref<T> AddMember(const Ref<Team>& team, int member, const std::string& name) {
  const Ref<Node> object = Node::Create(name, team->node());
  // The exchange rules tell a keeper by this tag, so it has to agree with the component added
  // below.
  object->tag = std::is_same_v<T, GoalKeeper> ? TeamDefine::GOALKEEPER_TAG : TeamDefine::FIELD_PLAYER_TAG;
  team->MemberSlot(member) = object;
  const Ref<T> player = object->Add<T>();
  // Members 0 and 1, the keeper and the first field player, both get position 0. Member 11, the
  // first on the bench, gets 10, which is INDEX_START_BENCH.
  player->mPositionID = std::max(member - 1, 0);
  player->mHisTeam = team;
  return player;
}

// A missing footballer leaves the slot empty and shifts nobody. The component follows the master
// data and not the slot, so a reserve keeper on the bench becomes a GoalKeeper too.
void AddOwned(const Ref<Team>& team, int member, const std::shared_ptr<OwnedFootballerData>& footballer) {
  if (!footballer || !footballer->commonData) return;
  const std::string& name = footballer->commonData->name;
  if (footballer->commonData->IsGoalKeeper()) {
    AddMember<GoalKeeper>(team, member, name)->SetParameter(footballer);
  } else {
    AddMember<FieldPlayer>(team, member, name)->SetParameter(footballer);
  }
}

Ref<Team> LineUp(const Ref<Team>& team) {
  team->DefineTheRole(team->SelectedFormationIndex());
  team->SetupPosition();
  team->TeamSetUp = true;
  return team;
}

}  // namespace

Ref<Team> BuildTeam(const std::shared_ptr<OpponentData>& club, TeamDefine::TEAM side) {
  const Ref<Team> team = MakeTeam(side);
  team->SetSource(club, OpponentType::UserTeam);
  AddOwned(team, 0, club->GetKeeperData());
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) AddOwned(team, 1 + i, club->GetFieldPlayerData(i));
  for (int i = 0; i < TeamDefine::SUB_PLAYER_NUM; ++i)
    AddOwned(team, 1 + TeamDefine::INDEX_START_BENCH + i, club->GetSubPlayerData(i));
  team->SetupRole(club->user_team);
  return LineUp(team);
}

Ref<Team> BuildTeam(const std::shared_ptr<NpcClubData>& club, TeamDefine::TEAM side,
                    const Player::Correction& correction) {
  const Ref<Team> team = MakeTeam(side);
  team->SetSource(club);
  if (const auto master = PcFootballerDataManager::Get(club->pc_footballer_id_keeper))
    AddMember<GoalKeeper>(team, 0, master->name)->SetNPCParameter(master, correction);
  for (int i = 0; i < TeamDefine::FIELD_PLAYER_NUM; ++i) {
    if (const auto master = PcFootballerDataManager::Get(club->GetPlayerId(i)))
      AddMember<FieldPlayer>(team, 1 + i, master->name)->SetNPCParameter(master, correction, i);
  }
  team->SetupRole(club);
  return LineUp(team);
}
