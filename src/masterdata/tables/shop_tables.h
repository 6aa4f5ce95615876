#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/award_item.h"
#include "masterdata/manager_base.h"
#include "masterdata/tables/shop_addition_item.h"

namespace platform {
class Texture;
}

ENUM(ShopItemCategoryId, ITEM = 1, AVATAR_SET = 3, EMBLEM = 6, SPIRIT_EXCHANGE = 7, KPX_COIN = 102);

struct ShopItemContents : AwardItem {
  RECORD(ShopItemContents)
};

// An offer that is paid for with game currency or items.
struct ShopItemData : DataBase::DataBasis {
  static constexpr std::string_view SHOP_BUNDLE_NAME = "item_shop{0}";

  void AfterSetup();
  std::shared_ptr<platform::Texture> LoadIcon() const;

  int id = 0;
  ShopItemCategoryId category_type{};
  std::string name;
  std::string description;
  int cost_type = 0;  // 1 game points, 2 premium coins, 3 medals, 5 the item `cost_target_value`.
  int cost_target_value = 0;
  int cost_value = 0;
  int cost_sale_value = 0;  // The price while a sale campaign names the offer.
  int seq = 0;
  std::string image;
  int assetbundle_no = 0;
  int limit_level = 0;   // Above 0: only for clubs up to this level.
  int limit_number = 0;  // Above 0: purchases are limited.
  std::string shop_item_contents;
  int close_time = 0;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  std::vector<ShopItemContents> shop_item_contents_list;

  RECORD(ShopItemData,
         FIELDS(id, category_type, name, description, cost_type, cost_target_value, cost_value, cost_sale_value, seq,
                image, assetbundle_no, limit_level, limit_number, shop_item_contents, close_time, time_zone_type,
                start_at, end_at),
         DERIVED(shop_item_contents_list))
};

class ShopItemDataManager : public DataBase::ManagerBase<ShopItemDataManager, ShopItemData> {
 public:
  // By ascending `seq`.
  static Rows MakeList(ShopItemCategoryId category);
  // Whether an offer with that kind of limit is on sale to the user now.
  static bool IsLimitLevel();
  static bool IsLimitNumber();
  static bool IsLimitTime();
};

struct ShopBannerData : DataBasisRegionGroup {
  MEMBER_ENUM(DisplayType, NONE, SHOP, ITEM);

  int id = 0;
  std::string assetbundle;
  std::string image;
  std::string start_at;
  std::string end_at;
  int division_id = 0;
  int time_zone_type = 0;
  DisplayType display_type{};

  RECORD(ShopBannerData, FIELDS(id, assetbundle, image, start_at, end_at, division_id, time_zone_type, display_type))
};

class ShopBannerDataManager : public DataBase::ManagerBase<ShopBannerDataManager, ShopBannerData> {};

// A product that is paid for through the store.
struct IapShopItemData : DataBasisRegionGroup {
  MEMBER_ENUM(Target, Any, AppStore, GooglePlay, AuEasyPay);
  static constexpr std::string_view NOT_FOR_SALE_INDICATOR = "NOT_FOR_SALE";

  void AfterSetup();
  std::shared_ptr<platform::Texture> LoadIcon() const;
  bool IsNotForSale() const { return image == NOT_FOR_SALE_INDICATOR; }

  int id = 0;
  int item_id = 0;
  int client_edition = 0;
  int division_id = 0;
  std::string product_type;  // The store's product id.
  std::string name;
  std::string description;
  int price_tier = 0;
  int price = 0;
  int quantity = 0;
  int seq = 0;
  std::string image;
  int assetbundle_no = 0;
  std::string price_str;  // The shop overwrites it with the store's own price text.

  RECORD(IapShopItemData, FIELDS(id, item_id, client_edition, division_id, product_type, name, description, price_tier,
                                 price, quantity, seq, image, assetbundle_no, price_str))
};

class IapShopItemDataManager : public DataBase::ManagerBase<IapShopItemDataManager, IapShopItemData> {
 public:
  // By ascending `seq`. A product made for this very edition is listed in every division.
  static Rows MakeList(int client_edition, int division_id);
};

struct IapShopItemAdditionsData : DataBase::DataBasis {
  void AfterSetup();

  int id = 0;
  int iap_shop_item_id = 0;
  std::string shop_addition_items;
  int time_zone_type = 0;
  std::string start_at;
  std::string end_at;

  std::vector<ShopAdditionItem> shop_addition_items_list;

  RECORD(IapShopItemAdditionsData, FIELDS(id, iap_shop_item_id, shop_addition_items, time_zone_type, start_at, end_at),
         DERIVED(shop_addition_items_list))
};

class IapShopItemAdditionsDataManager
    : public DataBase::ManagerBase<IapShopItemAdditionsDataManager, IapShopItemAdditionsData> {
 public:
  // The product's bonus rows that run now, in table order.
  static Rows GetIapShopItemAdditionsData(int iap_shop_item_id);
};
