#pragma once

#include <functional>

#include "core/game_state_manager.h"
#include "ui/dialog.h"

class ItemShopDialog : public Dialog {
 public:
  using DrawType = ItemShopDrawType;
  using CompleteYoungProtectCallback = std::function<void()>;

  // This edition asks for no age.
  static void ShowYoungProtectIfNeed(const CompleteYoungProtectCallback& callback,
                                     const CompleteYoungProtectCallback& /*failCallback*/) {
    callback();
  }
};
