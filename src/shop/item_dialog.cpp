#include "shop/item_dialog.h"

#include "core/not_built.h"
#include "ui/dialog_manager.h"

REGISTER_DIALOG_KIND(Item, .mask = DialogMask::System, .canvas = "CanvasDialog");

Ref<Node> DialogManager::CallItemUseSell(ItemDialogButtonType, const ItemStack&, Dialog::Callback,
                                         std::shared_ptr<AwardSubInfo>) {
  NotBuilt("shop", kShowNotice);
  return nullptr;
}
