#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/tables/item_tables.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"
#include "ui/dialog.h"
#include "ui/dialogs/award_param.h"

ENUM(ItemDialogButtonType, SystemNotSet = -1, UseClose, SellClose, PurchaseClose, PresentClose, SelectClose, Ok, Close,
     Kind);

struct ItemStack;
struct UserShop;
class ButtonItem;
class LockButton;
class RemainingTime;

// The detail of one item: one that the club holds, to use, sell, give, choose or look at, or an offer of the shop to
// buy. It sends nothing: it closes with a result, and the opener reads the quantity and totals in its callback.
class ItemDialog : public Dialog {
 public:
  using ButtonType = ItemDialogButtonType;
  MEMBER_ENUM(Result, Use, Sell, Purchase, Present, Select, Ok, Close, Kind);
  MEMBER_ENUM(Status, None, In, Normal, Out);
  MEMBER_ENUM(CostType, ClubMoney = 1, KpxCoin, Medal, Tier, Item);

  static constexpr int INIT_INPUT_NUM = 1;
  static constexpr int LIMIT_SHOP_ITEM_DAY = 90;
  static constexpr float UPDATE_TIME = 1.0f;
  static constexpr const char* ITEM_NUM_MULTIPLE_TEXT = "-";

  // The categories that have a use of their own.
  static bool IsUsableCategory(ItemCategoryId category);

  void SetParameterUserItem(ButtonType type, const std::shared_ptr<ItemStack>& itemStack,
                            std::shared_ptr<AwardSubInfo> sub_info);
  // `id` above 0 names a shop item, else `iap_id` a premium-coin product; `limit` is the purchases left, -1 for none.
  void SetParameterShopItem(ButtonType type, int id, int iap_id, int limit, const std::string& price_str,
                            const std::shared_ptr<UserShop>& user_shop, std::vector<int> campaign_item_id_list,
                            std::shared_ptr<AwardSubInfo> sub_info);

  // For the opener's callback.
  int GetInputValue() const { return mInputNumber; }
  int64_t GetTotalSell() const;
  int GetTotalPurchase() const;
  int GetQuantity() const;
  int GetPurchaseType() const;
  std::string GetShopItemName() const;
  std::string NoRoomText() const;
  // What the club lacks to pay for one, in the words of the shop's shortage message.
  std::string ShortageText() const;
  std::string GetInputText() const;

  void SetButtonType(ButtonType type);
  void UpdateButtonType() { SetButtonType(m_buttonType); }
  void SetResult(int result);
  void SetTitle(const std::string& title);
  void SetInputFieldParam(const std::string& default_text, const std::string& placeholder);
  void SetDisableInputField();
  void UpdateText();
  // Throws for a result that has no button.
  Ref<Node> GetButton(Result result) const;

  void OnButtonClickUse() { Press(Result::Use, Noise::Decide); }
  void OnButtonClickSell() { Press(Result::Sell, Noise::Decide); }
  void OnButtonClickPurchase();
  void OnButtonClickPresent() { Press(Result::Present, Noise::None); }
  void OnButtonClickOk() { Press(Result::Ok, Noise::Decide); }
  void OnButtonClickClose() { Press(Result::Close, Noise::Cancel); }
  void OnButtonClickLeft();
  void OnButtonClickRight();
  void InputEndEdit();

  void OnStart() override;
  void OnStep() override;

  Status state = Status::None;
  int mResult = static_cast<int>(Result::Kind);
  int mInputNumber = INIT_INPUT_NUM;
  int mInputNumberMax = INIT_INPUT_NUM;
  int64_t mItemNum = -1;
  bool mIsDialog = false;
  // No quantity of the shop item fits beside what the club holds.
  bool m_noRoom = false;
  // The club holds all it may keep of an item of the offer.
  bool m_heldAll = false;
  // What the club holds of the offer's currency does not pay for one.
  bool m_cannotPay = false;

 private:
  enum class Noise { None, Decide, Cancel };
  struct Rows {
    std::string label1, number1, label2, number2, label3, number3, label4, number4;
  };

  void Press(Result result, Noise noise);
  void SetButtonTypeProcess(ButtonType type);
  void SetMessage(const std::string& description, const Rows& rows);
  void SetMessageColor(bool first_red, bool second_red, bool third_red);
  void SetSubInfo();
  void FillUse();
  void FillSell();
  void FillPresent(bool select);
  void FillProduct();
  void FillShopItem();
  void ShopItemRows();
  void SellRows();
  std::string ItemsRowLabel() const;
  std::string ItemsRowNumber() const;
  int ItemCheck(int shop_item_id) const;
  int HaveItemStack(int shop_item_id) const;
  int64_t ShopItemHeld() const;
  int UnitPrice() const;
  // The offer is shown at a sale's price, and the sale no longer runs.
  bool IsSaleOver() const;
  void CommonEnd(const Rows& rows, const std::string& description);
  void ButtonUpdate();
  // "Quantity: N" beside the stepper, and the field too unless the count came from it.
  void ShowQuantity(bool in_field = true);
  void UpdateTimeLimit();

  ButtonType m_buttonType = ButtonType::SystemNotSet;
  std::shared_ptr<ItemStack> mItemStack;
  int mShopItemID = 0;
  int mIapShopItemID = 0;
  std::string m_iapPrice;
  std::vector<int> m_campaignItemIdList;
  std::shared_ptr<AwardSubInfo> m_subInfo;
  std::shared_ptr<UserShop> m_userShop;
  bool m_isTimeLimit = false;
  platform::DateTime m_endTime;
  float m_updateTime = 0;
  Ref<platform::Text> m_messageText;

  Ref<Node> eButtonUse, eButtonSell, eButtonPurchase, eButtonPresent, eButtonOk, eButtonClose;
  Ref<platform::Text> eTitleText, ePresentText, eMessageText, eMessageTextCenter;
  Ref<Node> eTimeLimitBase;
  Ref<RemainingTime> eTimeLimit;
  Ref<LockButton> eArrowLeft, eArrowRight, eBuyLock;
  Ref<platform::InputField> eInputField;
  Ref<platform::Text> eNumberText;
  std::vector<Ref<platform::Text>> eRowLabels, eRowNumbers;
  std::vector<Ref<Node>> eRowBases;
  Ref<ButtonItem> eButtonItem;
  Ref<Node> eSubInfoBase;
  Ref<platform::Text> eSubInfoCount, eSubInfoDefault, eSubInfoChecked;
  Ref<Node> eSubInfoDefaultBack, eSubInfoCheckedBack;
  Ref<platform::Text> ePurchaseLabel, eArrowLeftText, eArrowRightText;

  COMPONENT(ItemDialog,
            OPTIONAL(eButtonUse, eButtonSell, eButtonPurchase, eButtonPresent, eButtonOk, eButtonClose, eTitleText,
                     ePresentText, eMessageText, eMessageTextCenter, eTimeLimitBase, eTimeLimit, eArrowLeft,
                     eArrowRight, eBuyLock, eInputField, eNumberText, eRowLabels, eRowNumbers, eRowBases, eButtonItem,
                     eSubInfoBase, eSubInfoCount, eSubInfoDefault, eSubInfoChecked, eSubInfoDefaultBack,
                     eSubInfoCheckedBack, ePurchaseLabel, eArrowLeftText, eArrowRightText),
            HANDLERS(OnButtonClickUse, OnButtonClickSell, OnButtonClickPurchase, OnButtonClickPresent, OnButtonClickOk,
                     OnButtonClickClose, OnButtonClickLeft, OnButtonClickRight, InputEndEdit))
};
