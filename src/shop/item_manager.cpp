#include "shop/item_manager.h"

#include "core/not_built.h"

void ItemManager::ItemShop(ItemShopDialog::DrawType, int, Callback callback) {
  NotBuilt("shop", kShowNotice);
  if (callback) callback();
}
