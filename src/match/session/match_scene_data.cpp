/*
 * Fills the match hand-over from server records and answers the team model's question about the
 * opponent's standing from the same shared instance. Optional numbers that a record leaves out
 * become 0.
 */
#include "match/session/match_scene_data.h"

#include "api/career_records.h"
#include "core/user_data.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/text_data.h"
#include "model/team.h"
#include "model/team_hooks.h"

void MatchSceneData::MatchUserData::Set(const std::shared_ptr<UserData>& user) {
  if (!user) return;
  NickNameDataManager::LoadIfEmpty();
  // The hyphen text stands in both for a club without a nickname id and for an id that the loaded
  // table does not know.
  const auto nickname = user->nickname_id ? NickNameDataManager::Get(*user->nickname_id) : nullptr;
  m_NickName = nickname ? nickname->text : TextDataManager::Change("MSG_COMMON_T_HYPHEN");
  if (user->nickname_id) m_NickNameId = *user->nickname_id;
  m_TeamName = user->club_name;
  m_UnionName = user->guild_name;
  m_Lv = user->level;
  m_Div = user->division_id;
  m_EmblemId = user->emblem_item_id.value_or(0);
  m_NationalityId = user->nationality_id.value_or(0);
}

void MatchSceneData::MatchResult::SetMatchResult(const UserCareerLeagueResult& result) {
  m_LeagueStepNum = 0;
  m_LeagueStepMax = 0;
  m_Point = result.point.value_or(0);
  m_AdvantagePoint = result.goal_diff.value_or(0);
  m_Rank = result.ranking.value_or(0);
  m_Win = result.win.value_or(0);
  m_Lose = result.lose.value_or(0);
  m_Draw = result.draw.value_or(0);
}

ANSWER(TeamHooks::OpponentStanding, std::optional<TeamResult>) {
  const auto& opponent = MatchSceneData::GetInstance()->m_OpponentMatchData;
  // Both objects exist from construction, so an opponent whose standing was not filled in answers
  // with zeros; none is the answer only after one of them was reset.
  if (!opponent || !opponent->m_Result) return std::nullopt;
  const MatchSceneData::MatchResult& standing = *opponent->m_Result;
  return TeamResult{standing.m_Win, standing.m_Lose, standing.m_Draw, standing.m_Point, standing.m_AdvantagePoint};
}
