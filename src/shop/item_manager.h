#pragma once

#include <functional>
#include <memory>

#include "core/item_stack.h"

#include "masterdata/tables/item_tables.h"
#include "shop/item_shop_dialog.h"

class ItemManager {
 public:
  using Callback = std::function<void()>;

  // Offers the use of an item of that category; the callback is told whether one was used.
  static void ItemUseCategory(ItemCategoryId category, std::function<void(bool used)> callback);

  // Fetches the club's items of that category into the session; the callback is told whether that worked.
  static void GetItemStacks(ItemCategoryId category, std::function<void(bool success)> callback);
  // The stack of that category that an item use would take first; none without one.
  static std::shared_ptr<ItemStack> GetUseItemCategory(ItemCategoryId category);

  // The callback runs when the shop closes.
  static void ItemShop(ItemShopDialog::DrawType drawType, int shop_item_id, Callback callback);
};
