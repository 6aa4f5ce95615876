#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/user_ticket.h"
#include "model/gacha_result.h"
#include "platform/base/fields.h"

// One daily free-draw window.
struct DayFreeGachaData {
  MEMBER_ENUM(Index, None, Today, NextDay);

  int is_free = 0;  // 1 while its free draw has not been taken.
  std::string start_at;
  std::string end_at;

  bool IsValid() const { return !start_at.empty() && !end_at.empty(); }
  bool IsOpen() const { return IsValid() && is_free != 0; }

  RECORD(DayFreeGachaData, FIELDS(is_free, start_at, end_at))
};

// The user's state in one lottery.
struct UserGacha {
  int gacha_schedule_id = 0;
  int step = 0;  // The step of the next draw.
  std::string step_end_time;
  int play_now_step = 0;
  int play_total = 0;
  // What a box lottery has given out so far, by rarity.
  int rare1_num = 0;
  int rare2_num = 0;
  int rare3_num = 0;
  int rare4_num = 0;
  int rare5_num = 0;
  int rare6_num = 0;
  int rare7_num = 0;
  int rare7s_num = 0;
  std::shared_ptr<DayFreeGachaData> day_free1;
  std::shared_ptr<DayFreeGachaData> day_free2;

  RECORD(UserGacha, FIELDS(gacha_schedule_id, step, step_end_time, play_now_step, play_total, rare1_num, rare2_num,
                           rare3_num, rare4_num, rare5_num, rare6_num, rare7_num, rare7s_num, day_free1, day_free2))
};

// A draw of a retry lottery that waits to be redone or accepted.
struct RetryGachaStatus {
  std::string transaction_key;
  int gacha_schedule_id = 0;
  std::vector<std::shared_ptr<GachaResult>> gacha_results;
  std::string retry_end_time;
  int retry_num = 0;  // Retries used so far.

  RECORD(RetryGachaStatus, FIELDS(transaction_key, gacha_schedule_id, gacha_results, retry_end_time, retry_num))
};

// One line of the draw history.
struct GachaHistory {
  int gacha_schedule_id = 0;
  int step = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int cost_type = 0;
  int cost_value = 0;  // Below 1: no currency was paid.
  int myticket1_item_id = 0;
  int myticket1_value = 0;
  int myticket2_item_id = 0;
  int myticket2_value = 0;
  int ticket1_item_id = 0;
  int ticket1_value = 0;
  int ticket2_item_id = 0;
  int ticket2_value = 0;
  std::string created;
  // Where the prize went, as a draw's result says (a destination code); 0 in a record kept from before it was told.
  int gacha_result = 0;

  RECORD(GachaHistory,
         FIELDS(gacha_schedule_id, step, target_type, target_value, cnt, cost_type, cost_value, myticket1_item_id,
                myticket1_value, myticket2_item_id, myticket2_value, ticket1_item_id, ticket1_value, ticket2_item_id,
                ticket2_value, created),
         OPTIONAL(gacha_result))
};
