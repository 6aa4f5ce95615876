#pragma once

#include <string>

#include "platform/base/fields.h"

// An offer of the medal exchange that the club may see, with its exchanges in the offer's present period.
struct UserExchangeMedal {
  int exchange_medal_id = 0;
  int now_exchange_count = 0;
  std::string exchange_limit_end_time;  // Carried, not read.

  RECORD(UserExchangeMedal, FIELDS(exchange_medal_id, now_exchange_count, exchange_limit_end_time))
};

struct UserExchangeTickets {
  int exchange_ticket_id = 0;
  int now_exchange_count = 0;
  std::string exchange_limit_end_time;

  RECORD(UserExchangeTickets, FIELDS(exchange_ticket_id, now_exchange_count, exchange_limit_end_time))
};

struct UserExchangeHistory {
  int exchange_medal_id = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;
  int cost_type = 0;
  int cost_value = 0;
  std::string created;
  // Where the prize went, as an exchange's result says; 0 in a record kept from before it was told.
  int exchange_result = 0;

  RECORD(UserExchangeHistory, FIELDS(exchange_medal_id, target_type, target_value, cnt, cost_type, cost_value, created),
         OPTIONAL(exchange_result))
};
