#include "shop/item_manager.h"

#include "core/not_built.h"

void ItemManager::ItemShop(ItemShopDialog::DrawType, int, Callback callback) {
  NotBuilt("shop", kShowNotice);
  if (callback) callback();
}

void ItemManager::ItemUseCategory(ItemCategoryId, std::function<void(bool)> callback) {
  NotBuilt("items", kShowNotice);
  if (callback) callback(false);
}
