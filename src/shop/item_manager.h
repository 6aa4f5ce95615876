#pragma once

#include <functional>

#include "masterdata/tables/item_tables.h"
#include "shop/item_shop_dialog.h"

class ItemManager {
 public:
  using Callback = std::function<void()>;

  // Offers the use of an item of that category; the callback is told whether one was used.
  static void ItemUseCategory(ItemCategoryId category, std::function<void(bool used)> callback);

  // The callback runs when the shop closes.
  static void ItemShop(ItemShopDialog::DrawType drawType, int shop_item_id, Callback callback);
};
