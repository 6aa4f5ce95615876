#pragma once

#include "platform/base/fields.h"

// One kind of ticket or item with a count, as the user holds them or a request spends them.
struct UserTicket {
  UserTicket() = default;
  UserTicket(int item_id, int cnt) : item_id(item_id), cnt(cnt) {}

  int item_id = 0;
  int cnt = 0;

  RECORD(UserTicket, FIELDS(item_id, cnt))
};
