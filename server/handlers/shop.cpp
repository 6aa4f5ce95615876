// The item shop, and premium coins bought through the phone's store.

#include <algorithm>
#include <set>

#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/item_tables.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/base/crypto.h"
#include "platform/base/format.h"
#include "platform/base/random.h"
#include "platform/base/text.h"
#include "server/club/rivals.h"
#include "server/content.h"
#include "server/handler.h"
#include "shop/item_messages.h"

namespace server {
namespace {

// One row per club and offer, made at the first purchase. The upsert in PurchaseShopItem conflicts
// on this primary key, so without it repeat purchases would add rows instead of raising buy_count.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS user_shops (user_id INTEGER, shop_item_id INTEGER, buy_count INTEGER, "
    "PRIMARY KEY (user_id, shop_item_id))");
// record holds a whole ShopHistory as JSON, while created keeps the date in its own column. The
// rising id gives GetShopHistories its order.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS shop_histories (id INTEGER PRIMARY KEY, user_id INTEGER, record TEXT, created TEXT)");
// A payload is handed out for one product and its bonus rows, and a purchase that carries it may be credited once.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS payloads (payload TEXT PRIMARY KEY, user_id INTEGER, iap_shop_item_id INTEGER, "
    "addition_ids TEXT)");
// The key is the token alone, without the club, so a purchase credited to one club can't be
// credited to another.
SCHEMA("CREATE TABLE IF NOT EXISTS credited_purchases (token TEXT PRIMARY KEY, user_id INTEGER, product TEXT)");
// Whether premium coins can be bought; the one row is written by a journey's control.
SCHEMA("CREATE TABLE IF NOT EXISTS purchase_status (id INTEGER PRIMARY KEY, open INTEGER, message TEXT)");

// Serves as LIMIT, as OFFSET step and as divisor for max_page, and is sent to the client as well,
// so all four stay in agreement.
constexpr int kHistoriesPerPage = 20;

// Lists the running offers in master table order. An offer the club has never bought has no row
// and is reported with a count of 0.
std::vector<UserShop> UserShops(Club& club) {
  std::vector<UserShop> shops;
  for (const auto& offer : ShopItemDataManager::AllData()) {
    if (!DataBase::IsRunning(*offer)) continue;
    const auto bought =
        club.db.Row("SELECT buy_count FROM user_shops WHERE user_id = ? AND shop_item_id = ?", club.id(), offer->id);
    shops.push_back({.shop_item_id = offer->id,
                     .buy_count = bought ? (*bought)["buy_count"].Int() : 0,
                     .shop_close_time = offer->end_at});
  }
  return shops;
}

int BoughtCount(Club& club, int shop_item_id) {
  // SUM over no rows is NULL, which COALESCE turns into 0, so a first purchase needs no case of
  // its own.
  return club.db
      .Value("SELECT COALESCE(SUM(buy_count), 0) FROM user_shops WHERE user_id = ? AND shop_item_id = ?", club.id(),
             shop_item_id)
      .Int();
}

// A sale price the client counted on must still run; the campaigns it named are those it saw at the shop's opening.
int UnitPrice(const Request& request, const ShopItemData& offer) {
  const auto sent = request.OptionalArg<std::vector<int>>("campaign_schedule_ids").value_or(std::vector<int>{});
  const bool expected = offer.cost_sale_value > 0 && std::ranges::any_of(sent, [&](int schedule_id) {
                          const auto schedule = CampaignSchedulesDataManager::Get(schedule_id);
                          return schedule && schedule->target_value == offer.id;
                        });
  // A cost_sale_value of 0 or less means the offer has no sale price, whatever the campaigns say.
  // The same test guards expected above.
  const bool running = offer.cost_sale_value > 0 && CampaignSchedulesDataManager::IsSaleItemId(offer.id);
  // Say the price is 100 and the sale price 80. A client that names the offer's campaign after it
  // has ended is refused here instead of being charged 100. One that names no campaign pays
  // whatever price runs now.
  Require(!expected || running, StatusCode::CAMPAIGN_EXPIRED);
  return running ? offer.cost_sale_value : offer.cost_value;
}

// Checks every content line before anything is spent. With max_stack 99, 99 held gives
// LIMIT_ITEM_STACK; 95 held and a purchase of 3 times 2 would make 101 and gives
// TOO_MANY_ITEM_STACK.
void RequireRoom(Club& club, const ShopItemData& offer, int count) {
  for (const ShopItemContents& content : offer.shop_item_contents_list) {
    if (content.target_type != Constant("TARGET_TYPE_ITEM")) continue;
    const auto item = ItemDataManager::Get(content.target_value);
    Require(item, StatusCode::SHOP_EXPIRED);
    // Categories from POINT_CLUB_MONEY to POINT_UNION, both included, skip the stack limit. The
    // test relies on the numeric order of the enum, so a category inserted between them is exempt
    // too.
    if (item->category >= ItemCategoryId::POINT_CLUB_MONEY && item->category <= ItemCategoryId::POINT_UNION) continue;
    const int held = club.ItemCount(item->id);
    Require(held < item->max_stack, StatusCode::LIMIT_ITEM_STACK);
    // Both operands are widened before the multiplication and the sum, so a large cnt times count
    // can't wrap round and pass the limit.
    Require(static_cast<int64_t>(held) + static_cast<int64_t>(content.cnt) * count <= item->max_stack,
            StatusCode::TOO_MANY_ITEM_STACK);
  }
}

// total is the price of the whole purchase, not of one unit. For cost type 5 the offer's
// cost_target_value is the id of the item that is paid with.
void Pay(Club& club, const ShopItemData& offer, int total) {
  switch (offer.cost_type) {
    case 1:
      return club.SpendMoney(total);
    case 2:
      return club.SpendCoins(total);
    case 3:
      return club.SpendMedals(total);
    case 5:
      Require(club.ItemCount(offer.cost_target_value) >= total, StatusCode::NOT_ENOUGH_ITEM);
      return club.Spend(offer.cost_target_value, total);
    // The handler only checks that the client's payment method equals the offer's cost_type. A
    // type without a case here, such as 4, passes that check and is refused at this point.
    default:
      throw Refusal(StatusCode::INVALID_PAYMENT_METHOD);
  }
}

API_HANDLER(GetUserShops) {
  Club& club = request.club();
  request.Reply("user_shops", UserShops(club));
  request.Reply("user_item_stacks", club.Items());
}

API_HANDLER(PurchaseShopItem) {
  Club& club = request.club();
  const auto offer = ShopItemDataManager::Get(request.Arg("shop_item_id"));
  Require(offer && DataBase::IsRunning(*offer), StatusCode::SHOP_EXPIRED);
  const int count = request.Arg("count");
  // The upper bound also keeps the later products with count small enough for the 64-bit
  // arithmetic.
  Require(count >= 1 && count <= 999);
  Require(request.Arg("payment_method") == offer->cost_type, StatusCode::INVALID_PAYMENT_METHOD);
  // The client may list the table versions its shop was shown from. One stale table refuses the
  // purchase; an absent list skips the check.
  for (const MasterVersion& version :
       request.OptionalArg<std::vector<MasterVersion>>("master_versions").value_or(std::vector<MasterVersion>{})) {
    Require(version.version == TableVersion(request, version.data_name), StatusCode::SHOP_MASTER_NOT_MATCH);
  }
  // limit_level is a ceiling, not a minimum: with 10, a club of level 10 may buy and one of level
  // 11 may not. Values below 1 mean no limit.
  Require(offer->limit_level < 1 || club.user.level <= offer->limit_level, StatusCode::LIMIT_LEVEL_BUY_ITEM);
  const int bought = BoughtCount(club, offer->id);
  // With a limit of 5 and 3 already bought, a count of 2 passes and a count of 3 is refused whole,
  // not cut down to what is left.
  Require(offer->limit_number < 1 || bought + count <= offer->limit_number, StatusCode::BUY_LIMIT);
  // A price of 3,000,000 times 999 is 2,997,000,000, more than an int holds. The product is
  // therefore made in 64 bits and checked before it is narrowed for Pay.
  const int64_t total = static_cast<int64_t>(UnitPrice(request, *offer)) * count;
  Require(total <= std::numeric_limits<int>::max());
  // Room is checked before payment, so a full stack refuses the purchase while the club's balance
  // is still untouched.
  RequireRoom(club, *offer, count);
  Pay(club, *offer, static_cast<int>(total));

  std::vector<AwardItem> contents;
  for (const ShopItemContents& content : offer->shop_item_contents_list) {
    contents.push_back({content.target_type, content.target_value, content.cnt * count});
  }
  club.Grant(contents);
  // count is bound twice: as the starting value of a new row and as the amount added to an
  // existing one. Buying 3 and then 2 leaves 5, which BoughtCount reads next time.
  club.db.Run("INSERT INTO user_shops VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET buy_count = buy_count + ?", club.id(),
              offer->id, count, count);
  ShopHistory history{.shop_item_id = offer->id,
                      .cnt = count,
                      .cost_type = offer->cost_type,
                      .cost_value = static_cast<int>(total),
                      .my_cost_value = static_cast<int>(total)};
  for (const AwardItem& award : contents) history.purchase_result.push_back({{award}});
  club.db.Run("INSERT INTO shop_histories VALUES (NULL, ?, ?, ?)", club.id(), platform::ToJson(history).Dump(),
              DateText());
  request.Reply("user_shops", UserShops(club));
  request.Reply("buy_results", contents);
  request.Reply("user_item_stacks", club.Items());
}

API_HANDLER(GetShopHistories) {
  Club& club = request.club();
  const int page = std::max(request.OptionalArg("page").value_or(1), 1);
  const int total = club.db.Value("SELECT COUNT(*) FROM shop_histories WHERE user_id = ?", club.id()).Int();
  std::vector<ShopHistory> histories;
  for (const SqlRow& row :
       club.db.Rows("SELECT * FROM shop_histories WHERE user_id = ? ORDER BY id DESC LIMIT ? OFFSET ?", club.id(),
                    kHistoriesPerPage, (page - 1) * kHistoriesPerPage)) {
    ShopHistory& history = histories.emplace_back(platform::FromJson<ShopHistory>(*Json::Parse(row["record"].Text())));
    history.created = row["created"].Text();
  }
  request.Reply("now_page", page);
  // Rounds up: 41 histories give 60 / 20 = 3 pages. An empty history gives 0, raised to 1 so that
  // now_page never exceeds max_page on the first page.
  request.Reply("max_page", std::max((total + kHistoriesPerPage - 1) / kHistoriesPerPage, 1));
  request.Reply("count_per_page", kHistoriesPerPage);
  request.Reply("shop_histories", histories);
}

// Premium coins

API_HANDLER(CheckPurchaseStatus) {
  const auto status = request.db.Row("SELECT * FROM purchase_status WHERE id = 1");
  // No row means open, so purchases work before the control has ever run. The message is read only
  // when closed, which implies that the row exists.
  const bool open = !status || (*status)["open"].Int() != 0;
  request.Reply("status", open ? 1 : 0);
  request.Reply("message", open ? std::string() : (*status)["message"].Text());
}

CONTROL("purchases", "open | close MESSAGE") {
  const bool open = control.Word(0) == "open";
  if (!open && control.Word(0) != "close") throw std::runtime_error("purchases takes open or close");
  const std::string message = platform::Join(std::vector(control.words.begin() + 1, control.words.end()), " ");
  // The fixed id 1 makes each call replace the same row, the one CheckPurchaseStatus reads.
  control.db.Run("INSERT OR REPLACE INTO purchase_status VALUES (1, ?, ?)", open ? 1 : 0, message);
}

// How many presents wait in the newest club's present box.
CONTROL("presents", "[CLUB]") {
  const Club club = control.words.empty() ? Club::Newest(control.db)
                                          : Club(control.db, Rivals::ClubNamed(control.db, control.Word(0)));
  control.answer = std::to_string(control.db.Value("SELECT COUNT(*) FROM presents WHERE user_id = ?", club.id()).Int());
}

// How many store purchases the newest club has been credited with.
CONTROL("credited-purchases", "") {
  const Club club = Club::Newest(control.db);
  control.answer =
      std::to_string(control.db.Value("SELECT COUNT(*) FROM credited_purchases WHERE user_id = ?", club.id()).Int());
}

// The product's bonus rows that run now; a purchase is credited with those it was offered with.
std::vector<int> RunningAdditions(int iap_shop_item_id, const std::vector<int>& asked) {
  std::vector<int> ids;
  for (const int id : asked) {
    const auto row = IapShopItemAdditionsDataManager::Get(id);
    // One id that is unknown, belongs to another product or isn't running refuses the whole
    // request; it is not dropped from the list.
    Require(row && row->iap_shop_item_id == iap_shop_item_id && DataBase::IsRunning(*row));
    ids.push_back(id);
  }
  return ids;
}

API_HANDLER(CreatePayload) {
  Club& club = request.club();
  const auto product = IapShopItemDataManager::Get(request.Arg("iap_shop_item_id"));
  Require(product && !product->IsNotForSale());
  const std::vector<int> additions = RunningAdditions(
      product->id, request.OptionalArg<std::vector<int>>("iap_shop_item_addition_ids").value_or(std::vector<int>{}));
  std::string payload;
  for (int i = 0; i < 4; ++i) payload += platform::Format("{0:x16}", static_cast<int64_t>(platform::Random::Bits()));
  // The bonus ids are stored as JSON beside the payload, so the purchase later takes them from
  // here and not from the client.
  club.db.Run("INSERT INTO payloads VALUES (?, ?, ?, ?)", payload, club.id(), product->id,
              platform::ToJson(additions).Dump());
  request.Reply("payload", payload);
}

struct StorePurchase {
  std::string orderId, packageName, productId, developerPayload, purchaseToken;
  int64_t purchaseTime = 0;
  int purchaseState = 0;

  RECORD(StorePurchase,
         FIELDS(orderId, packageName, productId, developerPayload, purchaseToken, purchaseTime, purchaseState))
};

// What the store signed, once its signature is checked.
StorePurchase ReadPurchase(const Request& request) {
  const std::string signed_purchase = request.Arg<std::string>("signed_purchase");
  bool genuine = false;
  try {
    // The signature covers the exact text received, so it is checked on the raw string before any
    // parsing. A CryptoError counts as a failed check and gives the same status.
    genuine = platform::RsaVerify(signed_purchase, platform::Base64Decode(request.Arg<std::string>("signature")),
                                  Environment::store_public_key);
  } catch (const platform::CryptoError&) {
    genuine = false;
  }
  Require(genuine, StatusCode::ANDROID_VERIFICATION_SIGNATURE_ERROR);
  const std::optional<Json> json = Json::Parse(signed_purchase);
  StorePurchase purchase;
  Require(json && JsonHelper::FromJson(*json, purchase), StatusCode::ANDROID_VERIFICATION_INAPP_UNEXPECTED_ERROR);
  return purchase;
}

API_HANDLER(PurchaseMoneyGoogleplay) {
  Club& club = request.club();
  const StorePurchase purchase = ReadPurchase(request);
  Require(purchase.purchaseState == 0, StatusCode::ANDROID_VERIFICATION_PURCHASE_STATE_ERROR);
  // The token is the key against double crediting; an empty one could not tell two purchases
  // apart.
  Require(!purchase.purchaseToken.empty(), StatusCode::ANDROID_VERIFICATION_INAPP_TOKEN_ERROR);
  Require(!request.db.Row("SELECT token FROM credited_purchases WHERE token = ?", purchase.purchaseToken),
          StatusCode::ALREADY_PURCHASED);
  const auto product =
      IapShopItemDataManager::First([&](const IapShopItemData& row) { return row.product_type == purchase.productId; });
  Require(product, StatusCode::ANDROID_VERIFICATION_INAPP_UNEXPECTED_ERROR);

  std::vector<int> additions;
  if (product->IsNotForSale()) {
    // A promo code's purchase comes from the store alone and carries no payload.
    Require(purchase.developerPayload.empty(), StatusCode::ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR);
  } else {
    // The payload must have been issued to this same club, and the next check ties it to the
    // product bought.
    const auto issued = request.db.Row("SELECT * FROM payloads WHERE payload = ? AND user_id = ?",
                                       purchase.developerPayload, club.id());
    Require(issued && (*issued)["iap_shop_item_id"].Int() == product->id,
            StatusCode::ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR);
    additions = platform::FromJson<std::vector<int>>(*Json::Parse((*issued)["addition_ids"].Text()));
    // Deleting the row makes the payload single use: a second purchase carrying it finds nothing
    // and is refused.
    request.db.Run("DELETE FROM payloads WHERE payload = ?", purchase.developerPayload);
  }
  request.db.Run("INSERT INTO credited_purchases VALUES (?, ?, ?)", purchase.purchaseToken, club.id(),
                 purchase.productId);

  const AwardItem coins{Constant("TARGET_TYPE_ITEM"), Constant("TOLL_MONEY_ITEM_ID"), product->quantity};
  std::vector<AwardItem> bonus;
  for (const int id : additions) {
    // Whether the row still runs was settled in CreatePayload and isn't asked again, so a bonus
    // that ends during payment is still credited. A row no longer in the table is skipped.
    if (const auto row = IapShopItemAdditionsDataManager::Get(id)) {
      for (const ShopAdditionItem& item : row->shop_addition_items_list)
        bonus.push_back({item.target_type, item.target_value, item.cnt});
    }
  }
  // Products not for sale go to the present box, the others straight to the club's holdings.
  if (product->IsNotForSale()) {
    club.AddPresent(coins);
    for (const AwardItem& award : bonus) club.AddPresent(award);
  } else {
    club.Grant(coins);
    club.Grant(bonus);
  }
  request.Reply("iap_shop_item_additions", bonus);
  request.Reply("user_badges", club.Badges());
}

}  // namespace
}  // namespace server
