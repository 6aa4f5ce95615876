#include "modes/career/raid_boss_player.h"

#include "avatar/club_info_client.h"
#include "avatar/uniform_item_set.h"
#include "masterdata/tables/career_tables.h"

REGISTER_COMPONENT(RaidBossPlayer);

void RaidBossPlayer::Init(const CareerRaidsData& raid) {
  if (!eFigure) return;
  const auto figure = eFigure->Get<ClubInfoClient::Footballer>();
  if (!figure) return;
  const auto field = raid.field_uniform ? raid.field_uniform->ToItemSet() : std::make_shared<UniformItemSet>();
  const auto keeper = raid.keeper_uniform ? raid.keeper_uniform->ToItemSet() : std::make_shared<UniformItemSet>();
  figure->Init(*field, *keeper, raid.pc_footballer_id, true);
}
