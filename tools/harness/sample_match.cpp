#include "tools/harness/sample_match.h"

#include "masterdata/tables/npc_club_tables.h"
#include "model/team_builder.h"

namespace harness {

SampleMatch::SampleMatch(int users_club_id, int opposing_club_id) {
  m_PlayerTeam = BuildTeam(NpcClubDataManager::Get(users_club_id), TeamDefine::TEAM::PLAYER);
  m_OpposingTeam = BuildTeam(NpcClubDataManager::Get(opposing_club_id), TeamDefine::TEAM::OPPOSE);
  // The rules know the user's footballers by their owned ids.
  int owned_id = 0;
  for (const auto& player : m_PlayerTeam->Players()) {
    player->UserID(1);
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
  m_Is2ndHalf = true;
  PlayHalf();
  return *m_GameResult;
}

}  // namespace harness
