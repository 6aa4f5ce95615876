#include "shop/item_manager.h"

#include "core/game_state_manager.h"
#include "core/not_built.h"
#include "shop/item_messages.h"

void ItemManager::ItemShop(ItemShopDialog::DrawType, int, Callback callback) {
  NotBuilt("shop", kShowNotice);
  if (callback) callback();
}

void ItemManager::ItemUseCategory(ItemCategoryId, std::function<void(bool)> callback) {
  NotBuilt("items", kShowNotice);
  if (callback) callback(false);
}

void ItemManager::GetItemStacks(ItemCategoryId category, std::function<void(bool)> callback) {
  const int id = static_cast<int>(category);
  Network::Send<Network::MessageGetUserItemStacks>(
      [callback = std::move(callback), id](Network::Message& reply) {
        if (reply.mIsSuccess)
          GameStateManager::mItemStack.UpdateData(reply.As<Network::MessageGetUserItemStacks>()->mItems, id);
        if (callback) callback(reply.mIsSuccess);
        return reply.mIsSuccess;
      },
      id);
}

std::shared_ptr<ItemStack> ItemManager::GetUseItemCategory(ItemCategoryId category) {
  for (const auto& [item_id, stack] : GameStateManager::mItemStack.mValue()) {
    if (stack && stack->category == static_cast<int>(category) && stack->cnt > 0) return stack;
  }
  return nullptr;
}
