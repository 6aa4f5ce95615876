#include "union/cup/union_cup_ranking_view.h"

#include <string>

#include "core/sound.h"
#include "union/cup/union_cup_ranking.h"
#include "union/cup/union_cup_scenes.h"
#include "union/cup/union_cup_ui.h"

REGISTER_COMPONENT(UnionCup::UnionRankPanel);

namespace UnionCup {

using namespace Ui;

// --- The ranking's rows.

void UnionRankPanel::Init(const std::shared_ptr<GuildRanking>& ranking, bool own) {
  m_ranking = ranking;
  if (!ranking) return;
  Set(eRankText, Ordinal(ranking->ranking));
  const std::string name = ranking->guild ? ranking->guild->guild_name : std::string();
  Set(eGuildNameText, Format("MSG_GUILDCUP_T_GUILDNAME", name) + (own ? "  \u2605" : ""));
  Set(eClubNameText,
      Format("MSG_GUILDCUP_T_CLUBNAME", ranking->guild ? ranking->guild->master_club_name : std::string()));
  Set(eTotalPtsNumText, Format("MSG_GUILD_T_GUILDCUPPOINT", std::to_string(ranking->total_guild_get_point)));
}

void UnionRankPanel::ClickProfile() {
  Sound::PlayDecideSE();
  if (const auto scene = GuildCupTopMenuScene::Shown(); scene && m_ranking && m_ranking->guild)
    scene->OpenOtherUnion(m_ranking);
}

}  // namespace UnionCup
