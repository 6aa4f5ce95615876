#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"

// One present waiting in the box. The server's replies and the game read the same records.
struct UserBox {
  static constexpr int PRESENT_REASON_GIFT = 21;
  static constexpr int PRESENT_REASON_TRADE = 25;

  static bool IsReasonTrade(int reason) { return reason == PRESENT_REASON_TRADE || reason == PRESENT_REASON_GIFT; }

  int id = 0;
  int present_reason_id = 0;
  int send_user_id = 0;
  std::string send_club_name;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;  // For a footballer, his level.
  int clubhouse_level = 0;
  int clubhouse_other_can_trade = 0;
  std::string receive_end_time;
  std::optional<int> target_sub_type;
  int limit_break = 0;

  RECORD(UserBox, FIELDS(id, present_reason_id, send_user_id, send_club_name, target_type, target_value, cnt,
                         clubhouse_level, clubhouse_other_can_trade, receive_end_time, target_sub_type, limit_break))
};

// One entry of the received or the sent history.
struct UserBoxHistory {
  int present_reason_id = 0;
  int send_user_id = 0;
  std::string send_club_name;  // In the sent history, the club it went to.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int receive_type = 0;  // 1 opened, 2 sold, 3 absorbed, 4 traded.
  int send_type = 0;     // 1 a present, 2 a trade, 3 the union.
  std::string created;
  std::string present_receive_time;
  std::string present_send_time;

  RECORD(UserBoxHistory, FIELDS(present_reason_id, send_user_id, send_club_name, target_type, target_value, cnt,
                                receive_type, send_type, created, present_receive_time, present_send_time))
};

// One item of a receive; a `receive_result` of 2 was left in the box for a limit.
struct ReceiveItemResult {
  static constexpr int RECEIVED = 1;
  static constexpr int OVER = 2;

  int item_id = 0;
  int receive_result = 0;
  int before_cnt = 0;
  int after_cnt = 0;

  RECORD(ReceiveItemResult, FIELDS(item_id, receive_result, before_cnt, after_cnt))
};
