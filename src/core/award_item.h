#pragma once

#include "platform/base/fields.h"

// A reward. The target types are the "TARGET_TYPE_" game constants.
struct AwardItem {
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(AwardItem, FIELDS(target_type, target_value, cnt))
};

// A reward that was received, and where it went.
struct GetItem {
  MEMBER_ENUM(SendType, NONE, PLAYER_FRAME, STOCK_YARD, PRESENT_BOX_FOR_STOCK_YARD_OVER,
              PRESENT_BOX_FOR_DUPLICATION_PLAYER, POSSESSION_ITEM, PRESENT_BOX_FOR_POSSESSION_ITEM_OVER,
              PRESENT_BOX_FOR_BONUS_ITEM, ADD_TO_POINT, GET_TITLE, GET_FOMATION, SEND_TYPE_ALL = GET_FOMATION);

  int get_result = 0;  // A SendType.
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int is_new_footballer = 0;  // Only match drops carry it, and their replies read it themselves.

  RECORD(GetItem, FIELDS(get_result, target_type, target_value, cnt), DERIVED(is_new_footballer))
};

struct ExchangeItem : AwardItem {
  RECORD(ExchangeItem)
};

struct ExchangeResult {
  int exchange_result = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(ExchangeResult, FIELDS(exchange_result, target_type, target_value, cnt))
};
