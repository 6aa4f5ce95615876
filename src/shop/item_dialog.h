#pragma once

#include "platform/base/enum.h"

ENUM(ItemDialogButtonType, SystemNotSet = -1, UseClose, SellClose, PurchaseClose, PresentClose, SelectClose, Ok, Close,
     Kind);

// The item dialog of the item screens: one item with the buttons of what can be done with it.
class ItemDialog {
 public:
  using ButtonType = ItemDialogButtonType;
  MEMBER_ENUM(Result, Use, Sell, Purchase, Present, Select, Ok, Close, Kind);
};
