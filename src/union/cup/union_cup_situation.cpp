#include "union/cup/union_cup_situation.h"

#include <algorithm>
#include <string>

#include "api/union_cup_records.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "union/cup/union_cup_scenes.h"
#include "union/cup/union_cup_ui.h"
#include "union/guild.h"
#include "union/union_utility.h"

REGISTER_COMPONENT(UnionCup::UnionCupSituation);

namespace UnionCup {

using namespace Ui;

// --- The standing of a union.

void UnionCupSituation::Init(const std::shared_ptr<Guild>& guild, int schedule_id,
                             const std::shared_ptr<GuildCupResult>& result, bool owner_buttons) {
  const auto user = GameStateManager::mUserData.mValue();
  Set(eGuildNameText, guild ? guild->guild_name : user ? user->guild_name : std::string());
  const bool ranked = result && result->guild_ranking;
  Show(eRecoad, ranked);
  Show(eNotRecoadText, !ranked);
  Set(eNotRecoadText, Text("MSG_GUILD_T_NO_GAMEPLAY_DATA"));
  if (ranked) {
    Set(eRankingText, Format("MSG_GUILDCUP_T_RANK04", std::to_string(*result->guild_ranking)) +
                          GameCommonManager::GetRankEndString(*result->guild_ranking));
    Set(eTotalPointText,
        Format("MSG_GUILD_B_GUILDCUPPOINT", std::to_string(result->total_guild_get_point.value_or(0))));
    Set(eTotalPointDetailText, Format("MSG_GUILD_T_GUILDCUPPOINT_DETAIL",
                                      std::to_string(UnionUtility::GetTotalGuildGetNonBonusPoint(result.get())),
                                      std::to_string(UnionUtility::GetTotalGuildGetBonusPoint(result.get()))));
  }
  const auto row = GuildCupSchedulesDataManager::Get(schedule_id);
  Show(eClearTelopImage,
       row && result && result->total_guild_get_point && *result->total_guild_get_point >= row->condition_join_award);
  Set(eAwardPointText,
      row ? Format("MSG_COMMON_T_PARTICIPATIONAWARD2", std::to_string(row->condition_join_award)) : std::string());
  Show(eOwnerButtons, owner_buttons && guild && user && user->guild_id == guild->guild_id);

  // The members with a rank, best first.
  if (eMemberBase) eMemberBase->node()->SetActive(false);
  std::vector<std::shared_ptr<GuildCupMember>> ranked_members;
  if (result) {
    for (const auto& member : result->guild_cup_members) {
      if (member && member->in_guild_ranking && *member->in_guild_ranking != 0) ranked_members.push_back(member);
    }
  }
  std::ranges::stable_sort(ranked_members,
                           [](const auto& a, const auto& b) { return *a->in_guild_ranking < *b->in_guild_ranking; });
  Show(eMembersNotRecoadText, ranked_members.empty());
  Set(eMembersNotRecoadText, Text(owner_buttons ? "MSG_GUILD_T_NO_GAMEPLAY_DATA" : "MSG_GUILD_T_NO_JOIN_GAME"));
  if (!eMemberBase || !eMembers) return;
  while (m_rows.size() < ranked_members.size())
    m_rows.push_back(eMemberBase->node()->Clone(eMembers)->Get<platform::Text>());
  for (size_t i = 0; i < m_rows.size(); ++i) {
    m_rows[i]->node()->SetActive(i < ranked_members.size());
    if (i >= ranked_members.size()) continue;
    const auto& m = ranked_members[i];
    const std::string name = m->user ? m->user->club_name : std::string();
    const std::string best =
        m->week_max_point ? Format("MSG_GUILDCUP_T_BESTSCORE", std::to_string(*m->week_max_point)) : std::string();
    m_rows[i]->SetText(Ordinal(*m->in_guild_ranking) + "   " + name + "   " + best);
  }
}

void UnionCupSituation::ClickUnionRanking() {
  if (const auto scene = GuildCupTopMenuScene::Shown()) scene->ClickRanking();
}

}  // namespace UnionCup
