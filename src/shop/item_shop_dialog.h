#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/game_state_manager.h"
#include "shop/shop_base.h"

namespace Network {
class Message;
}
struct IapShopItemAdditionsData;
struct IapShopItemData;
struct ShopItemData;
struct UserShop;
class LabelToggle;
class ShopSceneTab;

// The item shop: five tabs of offers, from premium coins bought through the store to items paid with items, and every
// purchase. It runs in the shop's own scene or as a dialog that other screens open.
class ItemShopDialog : public ShopBase {
 public:
  using DrawType = ItemShopDrawType;
  MEMBER_ENUM(ToggleType, KELO_POINT, ITEM, UNIFORM, EMBLEM, SPIRIT_EXCHANGE, NUM);
  MEMBER_ENUM(State, NONE, INIT, SIZE_SET, BACKUP_ENABLE, NETWORK, KELO_POINT, ITEM, UNIFORM, EMBLEM, SPIRIT_EXCHANGE,
              IAP_WAIT, IAP_RESULT, RECOVERY, RECOVERY_WAIT, INVENTORY_STATE_END_WAIT);
  using CompleteYoungProtectCallback = std::function<void()>;
  static constexpr int TOKUTEI_HELP_ID_ANDROID = 161;

  // The age check before premium coins are bought. This edition asks for no age: it goes on at once.
  static void ShowYoungProtectIfNeed(const CompleteYoungProtectCallback& callback,
                                     const CompleteYoungProtectCallback& /*failCallback*/) {
    callback();
  }

  using ShopBase::Init;
  void Init(DrawType draw_type, int item_id);
  void ExitProc() override;
  void OnStep() override;
  void OnDestroy() override;

  void OnButtonClick(const std::shared_ptr<const ShopItemData>& data,
                     const std::shared_ptr<const IapShopItemData>& iap_shop_item_data);
  void OnButtonClickAd();
  bool IsSaleShopItemData(int shop_item_id) const;

  void OnButtonClickToggleKeloPoint();
  void OnButtonClickToggleItem() { OnToggleList(ToggleType::ITEM); }
  void OnButtonClickToggleUniform() { OnToggleList(ToggleType::UNIFORM); }
  void OnButtonClickToggleEmblem() { OnToggleList(ToggleType::EMBLEM); }
  void OnButtonClickToggleSpiritExchange() { OnToggleList(ToggleType::SPIRIT_EXCHANGE); }
  void OnButtonClickExchangeTicket();
  void OnButtonClickTokutei();
  void Close();
  void campaignInit();

  void SetState(State state);
  void SetButtonEnable(bool enable);
  State mState() const { return m_state; }
  DrawType mDrawType() const { return m_drawType; }

 private:
  using Additions = std::vector<std::shared_ptr<const IapShopItemAdditionsData>>;

  // Listing, in item_shop_listing.cpp.
  void setParam();
  std::vector<std::shared_ptr<const ShopItemData>> getShopItemDataList() const;
  bool isSkipItem(const ShopItemData& offer) const;
  void AddAdObjectItem();
  void RefreshAndFocus();
  std::shared_ptr<UserShop> UserShopOf(int shop_item_id) const;
  Additions getIdToIapShopItemAdditionsData(int iap_shop_item_id) const;

  // Purchases, in item_shop_purchase.cpp.
  void OnItemDialogAnswer(int result, Ref<Dialog> dialog);
  bool IsOverMaxMoney() const;
  bool ListReadsTheCount() const;
  void ConfirmContents();
  void ConfirmExchange();
  void PurchaseCheck();
  // What the club holds does not pay for the purchase chosen.
  bool IsShort() const;
  void SendPurchase();
  void ShortageDialog();
  void StartStorePurchase();
  void ShowSuccess();
  void ShowStoreFailure();
  void TellRecovered();
  bool OnPurchaseReply(Network::Message& message);
  void ToPremiumTab();
  void CloseIfDialog();

  void setToggleType(ToggleType type);
  void OnToggleList(ToggleType type);
  void OpenPremiumTab();
  bool callbackMessage(Network::Message& message);
  bool CallbackMessageMasterCheck(Network::Message& message);
  bool MasterSetupWatch();
  void IapOutcome();
  bool IsListState() const;
  void TakeSales();
  void ReloadIfAnOfferEnded();
  // The purchase question open over the list follows its offer: once the offer's sale or its own time ends, the
  // question closes and says so, as the buy window does, and no purchase is asked for at a price that has gone.
  void FollowBuyQuestion();
  void HoldMask();
  void ReleaseMask();
  void AfterSuccess();

  Ref<Node> eButtonItem, eCanvasUseSellItem;
  Ref<platform::Text> eTokuteiButtonText, eTextEmpty;
  std::vector<Ref<platform::Toggle>> eToggle;
  std::vector<Ref<LabelToggle>> eLabelToggle;
  Ref<ShopSceneTab> eSceneTab;
  Ref<Node> eBtnHelp, eButtonTokuteiSyou;
  // The club's medals, which the header does not show though the shop prices items in them.
  Ref<platform::Text> eTextMedalNumber;
  int64_t m_medalsShown = -1;
  void ShowMedals();

  std::shared_ptr<const ShopItemData> m_shopItemData;
  Ref<Node> m_buyQuestion;  // The purchase question while it is open.
  std::shared_ptr<const IapShopItemData> m_iapShopItemData;
  int m_totalPurchase = 0;
  int m_purchaseType = 0;
  int m_purchaseNum = 0;
  std::string m_shopItemName;
  int m_addQuantity = 0;
  std::string m_shopItemListName;
  int m_shopItemId = 0;
  int m_itemId = 0;
  std::optional<std::vector<int>> m_campaignList;
  std::vector<int> m_campaignItemIdList;
  std::vector<std::shared_ptr<UserShop>> mUserShops;
  bool m_hasUserShops = false;
  // Each listed product's running bonus rows, by product id, so that a master update cannot mix them up.
  std::unordered_map<int, Additions> m_iapShopItemAdditionIds;
  State m_state = State::NONE;
  DrawType m_drawType = DrawType::ITEM;
  bool m_isSetupMaster = false;
  bool m_isPurchaseInit = false;
  bool m_isRecovery = false;
  // The network masks that the listing and the recovery of unfinished purchases hold across frames.
  int m_masksHeld = 0;
  bool m_layoutMaskHeld = false;  // The one mask that laying out the list holds, from INIT to BACKUP_ENABLE.
  bool m_init_se = false;
  bool m_isUnusableKPXCoin = false;
  std::string m_unusableKPXCoinText;

  COMPONENT(ItemShopDialog,
            OPTIONAL(eButtonItem, eCanvasUseSellItem, eTokuteiButtonText, eTextEmpty, eToggle, eLabelToggle, eSceneTab,
                     eBtnHelp, eButtonTokuteiSyou, eTextMedalNumber),
            HANDLERS(OnButtonClickToggleKeloPoint, OnButtonClickToggleItem, OnButtonClickToggleUniform,
                     OnButtonClickToggleEmblem, OnButtonClickToggleSpiritExchange, OnButtonClickExchangeTicket,
                     OnButtonClickTokutei))
};
