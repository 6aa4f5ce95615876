/*
 * Builds two NPC teams and plays them through the inherited simulation, one half after the other.
 */
#include "tools/harness/sample_match.h"

#include "masterdata/tables/npc_club_tables.h"
#include "model/team.h"
#include "model/team_builder.h"

namespace harness {

void LendTeam(const Team& from, const Ref<Team>& to) {
  to->mGoalKeeper = from.mGoalKeeper;
  to->mFieldPlayers = from.mFieldPlayers;
  to->mFormationID = from.mFormationID;
  to->mRoleIndex = from.mRoleIndex;
  to->mTeamName = from.mTeamName;
  to->m_ShortTeamName = from.m_ShortTeamName;
  // Comes after the line-up is assigned, so that the footballers handed over point at their new
  // team.
  for (const auto& player : to->Players()) player->mHisTeam = to;
}

SampleMatch::SampleMatch(int users_club_id, int opposing_club_id) {
  m_PlayerTeam = BuildTeam(NpcClubDataManager::Get(users_club_id), TeamDefine::TEAM::PLAYER);
  m_OpposingTeam = BuildTeam(NpcClubDataManager::Get(opposing_club_id), TeamDefine::TEAM::OPPOSE);
  // The rules know the user's footballers by their owned ids.
  int owned_id = 0;
  for (const auto& player : m_PlayerTeam->Players()) {
    player->UserID(1);
    // Counts up before assigning, so ids start at 1: the first footballer gets 1, the second 2.
    player->m_OwnedFootballerID = ++owned_id;
  }
}

SampleMatch::~SampleMatch() {
  for (const Ref<Team>& team : {m_PlayerTeam, m_OpposingTeam}) {
    if (team) team->node()->DestroyNow();
  }
}

const GameResult& SampleMatch::Play() {
  m_Is2ndHalf = false;
  ResetMatch();
  PlayHalf();
  // No second ResetMatch here: the second half carries on from where the first left the match.
  m_Is2ndHalf = true;
  PlayHalf();
  return *m_GameResult;
}

}  // namespace harness
