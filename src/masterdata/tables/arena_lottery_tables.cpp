/*
 * Registers the lottery schedule table and unpacks each row's prize cell into its list.
 */
#include "masterdata/tables/arena_lottery_tables.h"

#include "masterdata/tables/table_support.h"

REGISTER_TABLE(ArenaGachaScheduleDataManager, .name = "arena_gacha_schedules");

void ArenaGachaScheduleData::AfterSetup() { DataBase::TakeList(prizes, prize_list); }
