// What each tab of the shop lists, and the offer that a caller asked to see.

#include <algorithm>

#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/rewarded_ads_manager.h"
#include "shop/button_item.h"
#include "shop/in_app_purchase_manager.h"
#include "shop/item_messages.h"
#include "shop/item_shop_dialog.h"
#include "ui/controls/lock_base.h"

namespace {

// The name must be in the table, as the row is read without a check.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

ShopItemCategoryId CategoryOf(ItemShopDrawType tab) {
  switch (tab) {
    case ItemShopDrawType::UNIFORM:
      return ShopItemCategoryId::AVATAR_SET;
    case ItemShopDrawType::EMBLEM:
      return ShopItemCategoryId::EMBLEM;
    case ItemShopDrawType::SPIRIT_EXCHANGE:
      return ShopItemCategoryId::SPIRIT_EXCHANGE;
    // The ITEM tab ends here; the premium tab lists store products and is not matched by category.
    default:
      return ShopItemCategoryId::ITEM;
  }
}

}  // namespace

bool ItemShopDialog::IsSaleShopItemData(int shop_item_id) const {
  // Matches the sale targets that TakeSales gathered, so the answer is as old as the last
  // TakeSales.
  return std::ranges::count(m_campaignItemIdList, shop_item_id) > 0;
}

std::shared_ptr<UserShop> ItemShopDialog::UserShopOf(int shop_item_id) const {
  const auto found = std::ranges::find_if(
      mUserShops, [&](const std::shared_ptr<UserShop>& shop) { return shop && shop->shop_item_id == shop_item_id; });
  return found == mUserShops.end() ? nullptr : *found;
}

// The offers that the server names for the user, up to their level caps, by `seq`.
std::vector<std::shared_ptr<const ShopItemData>> ItemShopDialog::getShopItemDataList() const {
  const auto& user = GameStateManager::mUserData.mValue();
  // Without user data the level counts as 1.
  const int level = user ? user->level : 1;
  std::vector<std::shared_ptr<const ShopItemData>> offers;
  for (const auto& shop : mUserShops) {
    const auto offer = shop ? ShopItemDataManager::Get(shop->shop_item_id) : nullptr;
    // A limit below 1 means no cap. With a limit of 10, level 10 still sees the offer and level 11
    // does not.
    if (offer && (offer->limit_level < 1 || offer->limit_level >= level)) offers.push_back(offer);
  }
  // Stable, so offers with the same seq keep the order the server gave them.
  std::ranges::stable_sort(offers, {}, &ShopItemData::seq);
  return offers;
}

// While rematches are off, no rematch ticket is sold.
bool ItemShopDialog::isSkipItem(const ShopItemData& offer) const {
  if (!GameStateManager::DISABLE_REMATCH_FLG) return false;
  // One such ticket among the contents hides the whole offer; the category is read from the
  // substituted item.
  return std::ranges::any_of(offer.shop_item_contents_list, [](const ShopItemContents& content) {
    if (content.target_type != Constant("TARGET_TYPE_ITEM")) return false;
    const auto item = ItemDataManager::Get(SubstituteItemDataManager::Substitute(content.target_value, true));
    return item && static_cast<int>(item->category) == Constant("HEAL_ITEM_CATEGORY_REVENGE_TICKET");
  });
}

void ItemShopDialog::AddAdObjectItem() {
  Ref<ButtonItem> button;
  // A hidden ad tile that is not in use is taken again before a new one is cloned.
  for (const Ref<ButtonItem>& pooled : m_buttonItemList) {
    if (pooled && !pooled->node()->active() && !pooled->mIsUse && pooled->IsAdType()) {
      button = pooled;
      break;
    }
  }
  if (!button) {
    button = eItemTemplate->Clone()->Get<ButtonItem>();
    m_buttonItemList.insert(m_buttonItemList.begin(), button);
  }
  button->node()->SetActive(true);
  button->mIsUse = true;
  button->node()->SetParent(eScrollRect->content);
  button->node()->SetSiblingIndex(0);
  // Kept hidden while the list is laid out; RefreshAndFocus shows it.
  if (button->eButtonItem) button->eButtonItem->SetActive(false);
  button->SetShopScene(this);
  button->SetParamAd();
}

void ItemShopDialog::setParam() {
  ShopItemDataManager::LoadIfEmpty();
  IapShopItemDataManager::LoadIfEmpty();
  IapShopItemAdditionsDataManager::LoadIfEmpty();
  AllHideObject();
  // Counts offers and products but not the ad, so a tab with the ad alone still shows the empty
  // text.
  int listed = 0;
  if (m_drawType == DrawType::KELO_POINT) {
    if (!m_isUnusableKPXCoin) {
      const auto& user = GameStateManager::mUserData.mValue();
      const Ref<InAppPurchaseManager> purchases = InAppPurchaseManager::GetInstance();
      for (const auto& product : IapShopItemDataManager::MakeList(4, user ? user->division_id : 0)) {
        if (product->IsNotForSale()) continue;
        Additions& additions = m_iapShopItemAdditionIds[product->id];
        // Rows once found are kept for later listings; a product without rows is looked up again
        // each time.
        if (additions.empty()) {
          for (const auto& row : IapShopItemAdditionsDataManager::GetIapShopItemAdditionsData(product->id))
            additions.push_back(row);
        }
        // The store's own price, in the player's currency.
        std::const_pointer_cast<IapShopItemData>(product)->price_str = purchases->GetSkuPrice(product->product_type);
        const Ref<ButtonItem> button = AddObjectItem();
        button->SetShopScene(this);
        button->SetParamIapShopItem(product, additions, ButtonItem::Type::Buy);
        ++listed;
      }
    }
  } else if (m_hasUserShops) {
    if (m_drawType == DrawType::ITEM && RewardedAdsManager::mInstance() &&
        RewardedAdsManager::mInstance()->IsActive(AD_TYPE::SHOP)) {
      AddAdObjectItem();
    }
    for (const auto& offer : getShopItemDataList()) {
      if (offer->category_type != CategoryOf(m_drawType)) continue;
      if (m_drawType == DrawType::ITEM && isSkipItem(*offer)) continue;
      const Ref<ButtonItem> button = AddObjectItem();
      button->SetShopScene(this);
      button->SetParamShopItem(offer, UserShopOf(offer->id), ButtonItem::Type::Buy);
      ++listed;
    }
  }
  if (eTextEmpty) {
    // While coins cannot be bought, the server's message takes the place of the sold-out text.
    const bool closed = m_drawType == DrawType::KELO_POINT && m_isUnusableKPXCoin;
    eTextEmpty->SetText(closed ? m_unusableKPXCoinText : TextDataManager::Change("MSG_SHOP_T_SOLDOUT"));
    eTextEmpty->node()->SetActive(listed == 0);
  }
}

void ItemShopDialog::RefreshAndFocus() {
  for (const Ref<ButtonItem>& button : m_buttonItemList) {
    if (!button || !button->node()->active()) continue;
    if (button->eButtonItem) button->eButtonItem->SetActive(true);
    if (button->eParamBackUpper) button->eParamBackUpper->SetActive(true);
    if (button->e_LockImage && button->e_LockImage->mLocked()) {
      // Switched off and on again, so that the lock is set anew on the tile just shown and ends up
      // locked as before.
      button->e_LockImage->mLocked(false);
      button->e_LockImage->mLocked(true);
    }
  }
  // On the premium tab the wanted ids are kept, so the focus still happens when another tab is
  // laid out.
  if ((m_itemId <= 0 && m_shopItemId <= 0) || m_drawType == DrawType::KELO_POINT) return;
  for (const Ref<ButtonItem>& button : m_buttonItemList) {
    if (!button || !button->node()->active() || button->GetShopItemId() < 1) continue;
    const auto offer = ShopItemDataManager::Get(button->GetShopItemId());
    if (!offer) continue;
    const bool holds = std::ranges::any_of(offer->shop_item_contents_list, [this](const ShopItemContents& content) {
      // The wanted item is compared with the substituted id, so m_itemId has to be the id of the
      // club's region.
      return content.target_type == Constant("TARGET_TYPE_ITEM") &&
             SubstituteItemDataManager::Substitute(content.target_value, true) == m_itemId;
    });
    if (offer->id == m_shopItemId || holds) {
      // The content moves against the tile's position: a focus position of 300 puts its x at -300.
      // The first match in the order of m_buttonItemList wins.
      eScrollRect->content->SetAnchoredPosition(Vec2(-button->GetFocusPosX(), 0));
      break;
    }
  }
  // Cleared even when nothing matched, so that a later layout of the list does not jump to the
  // offer again.
  m_itemId = m_shopItemId = 0;
}

auto ItemShopDialog::getIdToIapShopItemAdditionsData(int iap_shop_item_id) const -> Additions {
  // Looked up without inserting, so asking for a product that was never listed gives an empty list
  // and leaves the map unchanged.
  const auto found = m_iapShopItemAdditionIds.find(iap_shop_item_id);
  return found == m_iapShopItemAdditionIds.end() ? Additions{} : found->second;
}
