#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/item_stack.h"
#include "core/session_types.h"
#include "masterdata/tables/item_tables.h"
#include "platform/ui/forward.h"
#include "shop/item_stack_grid.h"
#include "ui/dialog.h"

namespace Network {
class Message;
}
struct GetItem;
struct OwnedFootballerData;
class ButtonItem;
class CampaignTelopScroll;
class LabelToggle;

// The club's items in a sideways list, on a tab of usable items and a tab of items to sell, or in the present dialog
// on four tabs of items to give. A tap opens the item dialog; the box then runs the use, sale or present through its
// questions and requests, and after every change reloads the club's items and draws the list again.
class ItemBaseScene : public Dialog {
 public:
  MEMBER_ENUM(State, None, Init, SizeSet, BackupEnable, Network, Item, Sell, Present);
  MEMBER_ENUM(TOGGLE_TYPE, ITEM, SELL, PRESENT_ITEM, PRESENT_AVATAR_FP, PRESENT_AVATAR_GK, PRESENT_EMBLEM, NUM);
  MEMBER_ENUM(DrawType, Item, Sell, PresentItem, PresentAvatarFP, PresentAvatarGK, PresentEmblem);
  MEMBER_ENUM(Result, Close, Kind);
  static constexpr float kFadeMargin = 100;

  void Init(ItemCategoryId focus);
  virtual void OnButtonClick(const std::shared_ptr<ItemStack>& stack);
  virtual void SetParam();
  void OnButtonClickToggleItem();
  void OnButtonClickToggleSell();
  void OnButtonClickClose();
  void Exit();
  // For the present dialog and the trade picker.
  void AllHideObject();
  void AddObjectItem(const std::shared_ptr<ItemStack>& stack);
  void SetEmptyText(const std::string& text);
  bool CallbackMessage(Network::Message& message);
  // Gives the built team's player of that footballer his new values; nothing without a built team.
  void UpdateTeamPlayerParam(int64_t footballer_id);
  // Whether the item belongs on the tab of usable items. An item without a row never does.
  static bool IsUseItem(int item_id);

  void OnStart() override;
  void OnStep() override;

  bool mIsDialog = false;
  int mResult = static_cast<int>(Result::Kind);
  State mState = State::None;
  DrawType mDrawType = DrawType::Item;
  std::optional<ItemStackList> mItems;
  int m_targetUserId = -1;
  std::string m_targetClubName;

 protected:
  // Called whenever a button of the list takes a stack, as it is filled and as it scrolls.
  virtual void OnButtonBound(const Ref<ButtonItem>& /*button*/) {}
  std::vector<std::shared_ptr<ItemStack>> getFilterItems(const std::optional<std::vector<ItemCategoryId>>& categories,
                                                         const std::optional<std::vector<ItemCategoryId>>& ignores,
                                                         const std::optional<std::vector<PlayerAvatarType>>& avatars,
                                                         bool only, bool is_trade) const;
  // The stacks of a present tab (PresentItem, PresentAvatarFP, PresentAvatarGK or PresentEmblem) that can be given,
  // or traded with `is_trade`: copies, each less the one that the club keeps of a uniform part or an emblem.
  std::vector<std::shared_ptr<ItemStack>> givableItems(DrawType tab, bool is_trade) const;
  void Reload(bool keep_scroll);
  // Draws the stacks already loaded again, from the list's start.
  void RedrawFromStart() {
    mScrollInit = true;
    mState = State::Init;
  }
  void SortBySeq();

  Ref<platform::Text> eTitleText, eInfoText, eTextEmpty;
  std::vector<Ref<platform::Toggle>> eToggle;
  std::vector<Ref<LabelToggle>> eLabelToggle;

 private:
  void SetButtonItem(const std::shared_ptr<ItemStack>& stack, const Ref<ButtonItem>& button);
  void CampaignInit();
  void ArrowProc();
  void SizeSet();
  void PanelAlphaProc();
  void FocusScroll();
  void BackKey();
  float ContentX() const;
  float ViewWidth() const;
  void Message(const std::string& text, bool yes_no, std::function<void(bool yes)> answer = nullptr);
  // As Message, and gives the window.
  Ref<Node> MessageWindow(const std::string& text, bool yes_no, std::function<void(bool yes)> answer = nullptr);

  // Sale and present.
  void ItemSellCheckDialog(int id, int num, int64_t total_sell_num, bool is_2nd);
  void sendMessageSellItem(int id, int num);
  void ItemSellDialog(int id, const std::vector<std::shared_ptr<GetItem>>& items);
  void itemSellDialogProc(std::vector<std::string> messages);
  void itemPresentCheckDialog(int item_id, int item_num);
  bool OnGiftReply(Network::Message& message);

  // Use, in item_base_scene_use.cpp.
  bool CheckItemUse(const std::shared_ptr<ItemStack>& stack);
  bool StatusReset(const ItemData& item);
  bool useSkillBall(const std::shared_ptr<ItemStack>& stack);
  bool useSkillSpoit(const std::shared_ptr<ItemStack>& stack, const ItemData& item);
  void FootballerSelectDialog(const std::string& title, const std::vector<std::shared_ptr<OwnedFootballerData>>& list,
                              std::function<void(Ref<Dialog>, int)> answer);
  void SkillSlotSelectDialog(std::function<void(Ref<Dialog>, int)> answer);
  void showOverrideSkillBallDialog(const ItemData& item);
  void useSkillBallItem();
  void SpoitSlotChosen(Ref<Dialog> dialog, int result);
  void ItemUseDialog(int item_id);
  void BackToItem();
  bool OnUseReply(Network::Message& message);
  void TicketRetry(Network::Message& message);
  void TakeFootballers(const std::vector<std::shared_ptr<OwnedFootballerData>>& footballers);

  std::shared_ptr<ItemStack> mItemStack;
  int mItemId = 0;
  int mSellNum = 0;
  int64_t m_sellTotal = 0;  // What the sale being made brings in.
  int m_presentNum = 0;
  ItemCategoryId mFocusItemCategoryId = ItemCategoryId::NONE;
  bool mScrollInit = false;
  std::vector<std::shared_ptr<OwnedFootballerData>> mOwnedList;
  int mSkillBallItemId = 0;
  int mSelectSkillSlotNum = 0;
  std::shared_ptr<OwnedFootballerData> mSelectOwnedFootballer;

  Ref<Node> eImageWindowItem, eItemTemplate, ePageArrowL, ePageArrowR, eButtonItem, eCanvasUseSellItem, eCanvasUseItem,
      eScrollWindow, eButtonClose, eCanvasItemTransform;
  Ref<platform::ScrollView> eScrollMask;
  Ref<ItemStackGrid> eList;
  Ref<CampaignTelopScroll> eCampaignTelopScroll;

  COMPONENT(ItemBaseScene, FIELDS(eItemTemplate, eScrollMask, eList),
            OPTIONAL(eTitleText, eInfoText, eTextEmpty, eToggle, eLabelToggle, eImageWindowItem, ePageArrowL,
                     ePageArrowR, eButtonItem, eCanvasUseSellItem, eCanvasUseItem, eScrollWindow, eButtonClose,
                     eCanvasItemTransform, eCampaignTelopScroll),
            HANDLERS(OnButtonClickToggleItem, OnButtonClickToggleSell, OnButtonClickClose))
};
