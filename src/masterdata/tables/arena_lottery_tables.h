#pragma once

#include <string>
#include <vector>

#include "masterdata/manager_base.h"

// A prize of the arena lottery, with its chance among the schedule's prizes.
struct ArenaGachaPrize {
  int award_class = 0;  // 3 is a top prize, whose draw shows the special reveal.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int weight = 0;
  int expected_value_level = 0;
  int expected_value_movement = 0;

  RECORD(ArenaGachaPrize,
         FIELDS(award_class, target_type, target_value, cnt, weight, expected_value_level, expected_value_movement))
};

// One schedule of the arena lottery: what a draw costs in tickets, how many draws a multiple draw makes, and its
// prizes. Only the local server reads it; the game learns a schedule from the lottery's replies.
struct ArenaGachaScheduleData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int ticket_item_id = 0;
  int ticket_cost = 0;
  int quantity = 0;
  std::string prizes;
  std::string start_at;
  std::string end_at;

  std::vector<ArenaGachaPrize> prize_list;

  RECORD(ArenaGachaScheduleData, FIELDS(id, ticket_item_id, ticket_cost, quantity, prizes, start_at, end_at),
         DERIVED(prize_list))
};

class ArenaGachaScheduleDataManager
    : public DataBase::ManagerBase<ArenaGachaScheduleDataManager, ArenaGachaScheduleData> {};
