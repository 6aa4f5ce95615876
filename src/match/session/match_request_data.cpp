/*
 * Turns a team into the formation, player ids and role slots that a match request carries. Both
 * request builders run the same pass over the team and differ only in the function that turns a
 * player into an id. The plain one drops helpers before it hands the player on to the cup one,
 * which does the conversion.
 */
#include "match/session/match_request_data.h"

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace {

// A null team gives the defaults: formation 0, no ids, roles at -1. Field and substitute slots go
// to id_of unchecked, so id_of must take null.
MatchRequestData LineUpOf(const Ref<Team>& team, std::optional<int> (*id_of)(const Ref<Player>&)) {
  MatchRequestData data;
  if (!team) return data;
  data.m_FormationID = team->mFormationID;
  for (int slot = 0; slot < static_cast<int>(data.m_FieldPlayerID.size()); ++slot)
    data.m_FieldPlayerID[slot] = id_of(team->GetFieldPlayerData(slot));
  if (const Ref<Player> keeper = team->GetGoalKeeperData()) data.m_GoalKeeperID = id_of(keeper);
  for (int slot = 0; slot < static_cast<int>(data.m_SubPlayerID.size()); ++slot)
    data.m_SubPlayerID[slot] = id_of(team->GetSubPlayerData(slot));
  const auto& roles = team->mRolePositions;
  data.m_RoleCaptain = roles[static_cast<int>(Team::TeamRole::Captain)];
  data.m_Rolekicker_PK = roles[static_cast<int>(Team::TeamRole::PK)];
  data.m_RoleKicker_CK_Right = roles[static_cast<int>(Team::TeamRole::RightCornerKick)];
  data.m_RoleKicker_CK_Left = roles[static_cast<int>(Team::TeamRole::LeftCornerKick)];
  data.m_RoleKicker_FK_Long = roles[static_cast<int>(Team::TeamRole::LongFreeKick)];
  data.m_RoleKicker_FK_Short = roles[static_cast<int>(Team::TeamRole::ShortFreeKick)];
  return data;
}

}  // namespace

std::optional<int> MatchRequestData::getUserFootballerIDForCup(const Ref<Player>& player) {
  if (!player) return std::nullopt;
  // Going through uint32_t drops the high half first: 0x100000005 is sent as 5.
  return static_cast<int>(static_cast<uint32_t>(player->m_OwnedFootballerID));
}

std::optional<int> MatchRequestData::getUserFootballerID(const Ref<Player>& player) {
  if (!player || player->IsHelper()) return std::nullopt;
  return getUserFootballerIDForCup(player);
}

MatchRequestData MatchRequestData::getMatchRequest(const Ref<Team>& team) {
  return LineUpOf(team, &getUserFootballerID);
}

MatchRequestData MatchRequestData::getCupMatchRequest(const Ref<Team>& team) {
  return LineUpOf(team, &getUserFootballerIDForCup);
}
