#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/forward.h"
#include "ui/dialogs/award_view.h"

struct ExchangeMedalData;
struct IapShopItemAdditionsData;
struct IapShopItemData;
struct ItemRoom;
struct ItemStack;
struct ShopItemData;
struct UserShop;
class ItemBaseScene;
class ItemShopDialog;
class LockImage;
class ShopBase;
class RemainingTime;

// The one button of every list of items, offers and rewards. Its owner gives it one piece of content and a type; the
// next frame it draws itself from that content, and a tap goes back to the owner.
class ButtonItem : public AwardView {
 public:
  MEMBER_ENUM(Type, Select, Use, Sell, Buy, Medal, Ad);
  MEMBER_ENUM(State, None, Init);

  // Each sets one content and clears the others; the drawing happens in the next frame.
  void SetParamItemStack(const std::shared_ptr<ItemStack>& stack, Type type);
  void SetParamShopItem(const std::shared_ptr<const ShopItemData>& offer, const std::shared_ptr<UserShop>& user_shop,
                        Type type);
  void SetParamIapShopItem(const std::shared_ptr<const IapShopItemData>& product,
                           std::vector<std::shared_ptr<const IapShopItemAdditionsData>> additions, Type type);
  void SetParamMedal(const std::shared_ptr<const ExchangeMedalData>& offer);
  void SetParamAd();

  void SetItemScene(const Ref<ItemBaseScene>& owner) { mItemScene = owner; }
  void SetShopScene(const Ref<ItemShopDialog>& owner) { mShopScene = owner; }
  void SetMedalScene(const Ref<ShopBase>& owner) { mMedalScene = owner; }

  // The exchanges done, with those being chosen.
  void SetParamMedalExchangeCount(int exchange_count);
  // The quantity about to be bought, taken off the remaining count.
  void SetBuyNumLimit(int num);
  // The club's purchases of the offer as a purchase's reply tells them: the remaining count follows at once.
  void TakeUserShop(const std::shared_ptr<UserShop>& user_shop);
  void SetTimeIconActive(bool active);
  bool IsAdType() const { return mType == Type::Ad; }
  // The offer's countdown is shown and has run out.
  bool IsLimitTimeOver() const;
  bool IsIdle() const { return mState == State::None; }
  int GetItemId() const;
  int GetShopItemId() const;
  int GetExchangeMedalId() const;
  // In the list's content: the button's x, and its left edge.
  float GetPosX() const;
  float GetFocusPosX() const;
  // Not clamped: the renderer clamps.
  void SetSellAlpha(float alpha);
  void ResetScale();
  void DeleteTexture();
  void CreateAvatarImage(int player_id, bool is_bonus);
  void InitObjectActive();
  virtual void OnButtonClick();

  const std::shared_ptr<ItemStack>& mItemStack() const { return m_itemStack; }
  const std::shared_ptr<const ShopItemData>& mShopItemData() const { return m_shopItemData; }
  const std::shared_ptr<const IapShopItemData>& mIapShopItemData() const { return m_iapShopItemData; }
  Type mType = Type::Use;
  State mState = State::None;
  bool mIsUse = false;
  int mExchangeCount = 0;
  int mBuyNum = 0;
  // The card of a quantity or exchange dialog: its count is what would be left after the purchase being chosen, and
  // an offer whose last one is being chosen is still on sale, so it is not drawn as sold out.
  bool mIsPreview = false;
  // "3 left" on a list's card, "2 left after this" on a dialog's.
  std::string RemainingText(int left) const;

  Ref<Node> eButtonItem;
  Ref<LockImage> e_LockImage;
  Ref<Node> eParamBackUpper;

  // Draws the content given now, and not in the next frame; one not started yet draws once it has.
  void DrawNow();

  void OnStart() override;
  void OnStep() override { DrawNow(); }

 protected:
  void ClearContent();
  void DrawSelect();
  void DrawUse(bool with_count);
  void DrawBuy();
  void DrawMedal();
  void DrawAd();
  void DrawOfferPicture();
  void DrawItemPicture(int item_id);
  void DrawProductPicture();
  void DrawLimitMarks(bool is_select);
  void DrawLevelMark(int limit_level);
  bool DrawLimitTime(int time_zone_type, const std::string& start_at, const std::string& end_at, bool is_select);
  void DrawRemaining();
  void DrawBonus();
  // An offer that the club has no room for says so on its card, as its window does: "Held" for one of which it holds
  // all it may keep, as a kit it has, "No room" for one that would take it over.
  void DrawRoomMark(const ItemRoom& room);
  void SetName(const std::string& name, bool friendship_format);
  void HideExtras(bool keep_first_price);
  bool IsSoldOut() const;
  void SetFaceImage(const std::shared_ptr<platform::Texture>& texture) override;

  std::shared_ptr<ItemStack> m_itemStack;
  std::shared_ptr<const ShopItemData> m_shopItemData;
  std::shared_ptr<UserShop> m_UserShop;
  std::shared_ptr<const IapShopItemData> m_iapShopItemData;
  std::vector<std::shared_ptr<const IapShopItemAdditionsData>> m_iapShopItemAdditionIds;
  std::shared_ptr<const ExchangeMedalData> m_exchangeMedalData;
  Ref<ItemBaseScene> mItemScene;
  Ref<ItemShopDialog> mShopScene;
  Ref<ShopBase> mMedalScene;
  Vec3 m_buttonItemScale{1};
  bool m_renderIsBonus = false;
  bool m_started = false;

  Ref<platform::Text> eTextItemName, eTextItemNumber, eTextItemNumberKelo, e_TextConditions, e_TextRemaining,
      e_TextPeriod;
  Ref<platform::RawImage> eRawImageItem, eRawImagePlayer, eRawImageItemDrink, e_ImageItem;
  Ref<Node> eDummyImagePlayer, eImageSale, eImageBonus, eImageKpxCoinUp, eImageKpxCoin, eImageClubMoney, eImageMedal,
      e_TimeIcon, e_SpConditions, e_BaseLimitSet, e_BaseRemaining, e_BasePeriod, e_AdPanel, e_HeldMark, e_NoRoomMark;
  Ref<RemainingTime> e_TextLimit;

  COMPONENT(ButtonItem,
            OPTIONAL(eButtonItem, e_LockImage, eParamBackUpper, eTextItemName, eTextItemNumber, eTextItemNumberKelo,
                     e_TextConditions, e_TextRemaining, e_TextPeriod, eRawImageItem, eRawImagePlayer,
                     eRawImageItemDrink, e_ImageItem, eDummyImagePlayer, eImageSale, eImageBonus, eImageKpxCoinUp,
                     eImageKpxCoin, eImageClubMoney, eImageMedal, e_TimeIcon, e_SpConditions, e_BaseLimitSet,
                     e_BaseRemaining, e_BasePeriod, e_AdPanel, e_TextLimit, e_HeldMark, e_NoRoomMark),
            HANDLERS(OnButtonClick))
};
