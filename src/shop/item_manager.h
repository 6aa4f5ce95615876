#pragma once

#include <functional>

#include "shop/item_shop_dialog.h"

class ItemManager {
 public:
  using Callback = std::function<void()>;

  // The callback runs when the shop closes.
  static void ItemShop(ItemShopDialog::DrawType drawType, int shop_item_id, Callback callback);
};
