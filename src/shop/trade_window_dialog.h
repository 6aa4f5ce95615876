#pragma once

#include <vector>

#include "shop/item_base_scene.h"

namespace platform {
class Image;
class Texture;
}  // namespace platform

struct UserTradeItem;

// The item box on four tabs of things to offer in a trade: items, kit parts for outfield players and for keepers,
// and emblems. Stacks already in the offer are marked and cannot be chosen again; the last kit part or emblem of each
// kind stays with the club. The choice is read back with GetItemId and GetItemNum once the dialog has closed.
class TradeWindowDialog : public ItemBaseScene {
 public:
  void Init(ItemCategoryId focus, const std::vector<UserTradeItem>& list);
  void SetParam() override;
  void OnButtonClick(const std::shared_ptr<ItemStack>& stack) override;
  void OnDestroy() override;

  // 0 when nothing was chosen.
  int GetItemId() const { return mSelectItemId; }
  int GetItemNum() const { return mSelectItemNum; }

  void OnButtonClickToggleTradeItem() { OnToggle(TOGGLE_TYPE::PRESENT_ITEM, DrawType::Item); }
  void OnButtonClickToggleTradeAvatarFp() { OnToggle(TOGGLE_TYPE::PRESENT_AVATAR_FP, DrawType::PresentAvatarFP); }
  void OnButtonClickToggleTradeAvatarGk() { OnToggle(TOGGLE_TYPE::PRESENT_AVATAR_GK, DrawType::PresentAvatarGK); }
  void OnButtonClickToggleTradeEmblem() { OnToggle(TOGGLE_TYPE::PRESENT_EMBLEM, DrawType::PresentEmblem); }

 private:
  void OnButtonBound(const Ref<ButtonItem>& button) override;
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
  static constexpr float SELECTED_TEXTURE_DEFAULT_PIXELS_PER_UNIT = 100.0f;

  void SetSelectActive(bool flg);

  // The mark, its picture when the language bundle has none, and the rectangle that places it.
  Ref<platform::Image> eSelectedIcon;
  std::shared_ptr<platform::Texture> eSelectedTextureDefault;
  Ref<Node> eSelectedIconRect;

 private:
  // The item button's own button, looked up once.
  Ref<platform::Button> mButtonObj;

  COMPONENT(TradeButtonItem, FIELDS(eSelectedIcon, eSelectedIconRect), OPTIONAL(eSelectedTextureDefault))
};
