#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"

// One present waiting in the box.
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
