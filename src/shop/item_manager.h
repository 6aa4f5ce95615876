#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "api/status_code.h"
#include "core/item_stack.h"
#include "masterdata/tables/item_tables.h"
#include "platform/scene/component.h"
#include "shop/item_shop_dialog.h"

namespace Network {
class Message;
}

// Lets the user spend an item when a cost has run out: it fetches the stacks of the category, picks the one to spend,
// asks, sends the use and ends in one call of the caller's callback. It also opens the shop.
class ItemManager : public platform::Component {
 public:
  using Callback = std::function<void(bool isSuccess)>;

  static Ref<ItemManager> GetInstance();
  static Ref<ItemManager> mInstance() { return GetInstance(); }

  // The callback is told whether the cost was met.
  static void ItemUseCategory(ItemCategoryId category, Callback callback);
  static void ItemUse(int item_id, Callback callback);
  // Fetches the club's items of that category into the session; the callback is told whether that worked.
  static void GetItemStacks(ItemCategoryId category, Callback callback);
  // The stack that a use would take first. A count of 0 means none is held: it names the item for the shop.
  static std::shared_ptr<ItemStack> GetUseItemCategory(ItemCategoryId category);
  // Ends with false when the shop closes.
  static void ItemShop(ItemShopDialog::DrawType drawType, int shop_item_id, Callback callback);
  // The boost of the club's that an experience ticket would replace: its item, or 0 when none of its kind runs.
  static int RunningBoostOf(int ticket_item_id);

  void ItemUseDialogDraw();
  void UseSelectDialog(const std::shared_ptr<ItemStack>& stack);
  void NoItemDialog();
  void ItemShopDraw();
  bool CheckItemUse(const std::shared_ptr<ItemStack>& stack);
  void ItemUseDialog(int item_id);
  bool CallbackMessage(Network::Message& message);

  Network::StatusCode mUseTicketResultCode = static_cast<Network::StatusCode>(-1);

 private:
  static void End(bool success);
  void AskRewriting(bool forcing);
  void AskBeforeMaintenance(int minutes, bool rewriting);
  std::shared_ptr<ItemStack> ChooseStack(std::vector<std::shared_ptr<ItemStack>>& list, ItemCategoryId category,
                                         bool only_category) const;

  static inline int mItemId = 0;
  static inline ItemCategoryId mCategoryId = ItemCategoryId::NONE;
  static inline Callback mCallback;
  static inline Ref<ItemManager> m_instance;

  std::optional<std::vector<std::shared_ptr<ItemStack>>> mItems;
  Callback mGetItemStackCallback;

  COMPONENT(ItemManager)
};
