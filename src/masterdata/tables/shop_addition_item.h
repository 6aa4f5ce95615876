#pragma once

#include "platform/base/fields.h"

// A bonus that comes with a store product.
struct ShopAdditionItem {
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(ShopAdditionItem, FIELDS(target_type, target_value, cnt))
};
