#pragma once

#include <vector>

#include "shop/item_base_scene.h"

struct UserTradeItem;

// The item box on four tabs of things to offer in a trade: items, kit parts for outfield players and for keepers,
// and emblems. Stacks already in the offer are marked and cannot be chosen again; the last kit part or emblem of each
// kind stays with the club. The choice is read back with GetItemId and GetItemNum once the dialog has closed.
class TradeWindowDialog : public ItemBaseScene {
 public:
  void Init(ItemCategoryId focus, const std::vector<UserTradeItem>& list);
  void SetParam() override;
  void OnButtonClick(const std::shared_ptr<ItemStack>& stack) override;

  // 0 when nothing was chosen.
  int GetItemId() const { return mSelectItemId; }
  int GetItemNum() const { return mSelectItemNum; }

  void OnButtonClickToggleTradeItem() { OnToggle(TOGGLE_TYPE::PRESENT_ITEM, DrawType::Item); }
  void OnButtonClickToggleTradeAvatarFp() { OnToggle(TOGGLE_TYPE::PRESENT_AVATAR_FP, DrawType::PresentAvatarFP); }
  void OnButtonClickToggleTradeAvatarGk() { OnToggle(TOGGLE_TYPE::PRESENT_AVATAR_GK, DrawType::PresentAvatarGK); }
  void OnButtonClickToggleTradeEmblem() { OnToggle(TOGGLE_TYPE::PRESENT_EMBLEM, DrawType::PresentEmblem); }

 private:
  void OnToggle(TOGGLE_TYPE type, DrawType draw);

  Ref<Node> eMessageText;
  int mSelectItemId = 0;
  int mSelectItemNum = 0;
  // Of the items already in the offer.
  std::vector<int> mOfferedItemIds;

  COMPONENT(TradeWindowDialog, OPTIONAL(eMessageText),
            HANDLERS(OnButtonClickToggleTradeItem, OnButtonClickToggleTradeAvatarFp, OnButtonClickToggleTradeAvatarGk,
                     OnButtonClickToggleTradeEmblem))
};

// The mark on an item button of the trade dialog for a stack already in the offer; such a button takes no taps.
class TradeButtonItem : public platform::Component {
 public:
  void SetSelectActive(bool flg);

  Ref<Node> eSelectedIcon;

  COMPONENT(TradeButtonItem, FIELDS(eSelectedIcon))
};
