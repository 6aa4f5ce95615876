/*
 * Registers the shop tables, prepares their text and list columns at row setup, and selects what
 * the shop shows. Offers for game currency are filtered by category, while store products are
 * filtered by client edition, region group and division. The three IsLimit checks scan the offers
 * for one that suits the user's club level and is running now.
 */
#include "masterdata/tables/shop_tables.h"

#include <memory>

#include "core/game_state_manager.h"
#include "masterdata/tables/table_support.h"

REGISTER_TABLE(ShopItemDataManager, .name = "shop_items", .per_language = true);
REGISTER_TABLE(ShopBannerDataManager, .name = "shop_banners", .per_region = true);
REGISTER_TABLE(IapShopItemDataManager, .name = "iap_shop_items", .per_region = true, .per_language = true,
               .manager_version = 2);
REGISTER_TABLE(IapShopItemAdditionsDataManager, .name = "iap_shop_item_additions");

namespace {

bool SuitsUser(const ShopItemData& offer) {
  // Below 1 means no limit. With a limit of 10, a club of level 10 still qualifies and one of
  // level 11 does not.
  return offer.limit_level < 1 || DataBase::UserClubLevel() <= offer.limit_level;
}

}  // namespace

void ShopItemData::AfterSetup() {
  // The description is converted only when TakeList succeeds; otherwise it keeps its raw text.
  if (DataBase::TakeList(shop_item_contents, shop_item_contents_list))
    description = DataBase::WithLineBreaks(description);
}

std::shared_ptr<platform::Texture> ShopItemData::LoadIcon() const {
  return DataBase::LoadPicture(SHOP_BUNDLE_NAME, assetbundle_no, image);
}

auto ShopItemDataManager::MakeList(ShopItemCategoryId category) -> Rows {
  return DataBase::SortedBy(Where([&](const auto& offer) { return offer.category_type == category; }),
                            &ShopItemData::seq);
}

bool ShopItemDataManager::IsLimitLevel() {
  // SuitsUser also accepts offers without a level limit, so the limit has to be tested separately.
  return Any(
      [](const auto& offer) { return offer.limit_level >= 1 && SuitsUser(offer) && DataBase::IsRunning(offer); });
}

bool ShopItemDataManager::IsLimitNumber() {
  return Any(
      [](const auto& offer) { return offer.limit_number >= 1 && SuitsUser(offer) && DataBase::IsRunning(offer); });
}

bool ShopItemDataManager::IsLimitTime() {
  return Any([](const ShopItemData& offer) {
    // Filled by IsWithinTheTime and then read by IsInLimitTime, so those two calls must stay in
    // this order.
    platform::TimeSpan remaining;
    return SuitsUser(offer) &&
           GameStateManager::IsWithinTheTime(offer.time_zone_type, offer.start_at, offer.end_at, remaining) &&
           GameStateManager::IsInLimitTime(remaining);
  });
}

void IapShopItemData::AfterSetup() { description = DataBase::WithLineBreaks(description); }

std::shared_ptr<platform::Texture> IapShopItemData::LoadIcon() const {
  return DataBase::LoadPicture(ShopItemData::SHOP_BUNDLE_NAME, assetbundle_no, image);
}

auto IapShopItemDataManager::MakeList(int client_edition, int division_id) -> Rows {
  const Rows products = Where([&](const IapShopItemData& product) {
    // An exact edition match is decided by the region group alone and never reaches the division
    // test. For edition 3, a product of edition 3 takes this path, one of edition 0 must pass
    // IsOffered, and one of edition 2 is dropped.
    if (product.client_edition == client_edition) return product.IsOkRegionGroup();
    return product.client_edition == 0 && DataBase::IsOffered(product, division_id);
  });
  return DataBase::SortedBy(products, &IapShopItemData::seq);
}

void IapShopItemAdditionsData::AfterSetup() {
  // Broken records are not skipped here, unlike null ones. The source text is released once
  // parsed, but stays in place when it is not JSON.
  if (DataBase::ReadList(shop_addition_items, shop_addition_items_list, {.skip_null = true}) !=
      DataBase::ListEnd::NotJson) {
    shop_addition_items.clear();
  }
}

auto IapShopItemAdditionsDataManager::GetIapShopItemAdditionsData(int iap_shop_item_id) -> Rows {
  return Where([&](const IapShopItemAdditionsData& row) {
    return row.iap_shop_item_id == iap_shop_item_id &&
           GameStateManager::IsWithinTheTime(row.time_zone_type, row.start_at, row.end_at);
  });
}
