/*
 * Buys, sells and redeems against the server and checks the club's balances after each request.
 * For store purchases the fixture plays the store: Payload has the server issue a payload, Receipt
 * signs a purchase around it, and Credit hands it in. The server ties these together by key,
 * product, payload and token, so a test spoils one of them to get one particular refusal. Shop
 * offers and sales need no receipt and go straight through their commands.
 */
#include <string>

#include "api/command.h"
#include "platform/base/crypto.h"
#include "platform/base/json.h"
#include "platform/base/text.h"
#include "tests/support/server_test.h"
#include "tools/harness/content.h"

namespace Network {
namespace {

using enum StatusCode;
using platform::Json;

class ShopServerTest : public ServerTest {
 protected:
  // The tables come before the log-in; the product, offer and item ids used below are rows of this
  // sample content.
  ShopServerTest() {
    harness::LoadSampleTables();
    LogInToSeasonedClub();
  }

  // A new request at each call, so the record shows the balances as the server holds them at that
  // moment.
  Json User() { return Post(Command::GetBadge, R"({"max_team_power":"null"})")["common"]["user"]; }

  // The payload is bound to the product it was asked for, and a purchase of another product that
  // carries it is refused.
  std::string Payload(int product) {
    return Post(Command::CreatePayload, R"({"iap_shop_item_id": )" + std::to_string(product) + "}")["payload"]
        .AsString();
  }

  // A purchase as the store signs it, with the key that the store keeps in its home.
  Json Receipt(const std::string& product, const std::string& payload, const std::string& token, int state = 0,
               std::string key = {}) {
    // An empty key stands for the store's own; a test passes another one to get a well-formed
    // receipt with a wrong signature.
    if (key.empty()) key = platform::ReadFile(server.store().home() / "store.key");
    // The purchase is turned into text once, and this same text is both signed and sent. Writing
    // the JSON out a second time could change its bytes, and the signature would no longer fit.
    const std::string signed_purchase = Json::Object({{"orderId", "KLO.1"},
                                                      {"packageName", "com.kelo.app"},
                                                      {"productId", product},
                                                      {"purchaseTime", 1905000000000},
                                                      {"purchaseState", state},
                                                      {"developerPayload", payload},
                                                      {"purchaseToken", token}})
                                            .Dump();
    return Json::Object({{"signature", platform::Base64Encode(platform::RsaSign(signed_purchase, key))},
                         {"signed_purchase", signed_purchase}});
  }

  StatusCode Credit(const Json& receipt) { return StatusOf(Command::PurchaseMoneyGoogleplay, receipt.Dump()); }
};

TEST_F(ShopServerTest, ABoughtProductIsCreditedOnceWithItsBonusAndEveryForgeryIsRefused) {
  // toll_money takes the bought coins and free_money the bonus, so the two are followed apart.
  const int coins = User()["toll_money"].AsInt(), free = User()["free_money"].AsInt();
  const Json receipt = Receipt("com.kelo.coins.700", Payload(3), "token-1");
  const Json reply = Post(Command::PurchaseMoneyGoogleplay, receipt.Dump());
  ASSERT_EQ(reply["result_code"].AsInt(), 0) << reply.Dump();
  EXPECT_TRUE(reply.Has("user_badges"));
  EXPECT_EQ(User()["toll_money"].AsInt(), coins + 700);
  EXPECT_EQ(User()["free_money"].AsInt(), free) << "the bonus was not offered with the payload";

  // Sent again, as a recovery does: known, and nothing more.
  EXPECT_EQ(Credit(receipt), ALREADY_PURCHASED);
  // A real key pair, so the signature is valid in form and fails only because it is not the
  // store's.
  const std::string other = platform::GenerateRsaKeyPair().private_key;
  struct Forgery {
    const char* what;
    Json receipt;
    StatusCode status;
  };
  // The entries use tokens of their own, so none can be refused as already purchased, and each is
  // wrong in one respect. Product 1 is the 60 coins and product 3 the 700, which makes Payload(1)
  // the wrong one for 1500 coins.
  const Forgery forgeries[] = {
      {"signed by another key", Receipt("com.kelo.coins.700", Payload(3), "token-2", 0, other),
       ANDROID_VERIFICATION_SIGNATURE_ERROR},
      {"cancelled", Receipt("com.kelo.coins.700", Payload(3), "token-3", 1), ANDROID_VERIFICATION_PURCHASE_STATE_ERROR},
      {"a payload never issued", Receipt("com.kelo.coins.700", "made-up", "token-4"),
       ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR},
      {"another product's payload", Receipt("com.kelo.coins.1500", Payload(1), "token-5"),
       ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR},
      {"no payload", Receipt("com.kelo.coins.60", "", "token-6"), ANDROID_VERIFICATION_PAYLOAD_UNIQUE_ERROR},
  };
  for (const Forgery& forgery : forgeries) EXPECT_EQ(Credit(forgery.receipt), forgery.status) << forgery.what;
  // The text is changed after it was signed. Its payload no longer fits the product either, yet
  // the answer is the signature error, so the signature is checked before the payload.
  Json tampered = Receipt("com.kelo.coins.60", Payload(1), "token-7");
  tampered["signed_purchase"] = platform::Replace(tampered["signed_purchase"].AsString(), "coins.60", "coins.1500");
  EXPECT_EQ(Credit(tampered), ANDROID_VERIFICATION_SIGNATURE_ERROR) << "a changed product";
  // Still the 700 of the first purchase: neither the resend nor a refused receipt added anything.
  EXPECT_EQ(User()["toll_money"].AsInt(), coins + 700);
}

TEST_F(ShopServerTest, AProductsBonusAndAPromoCodesGiftArriveAsOffered) {
  const int free = User()["free_money"].AsInt();
  // The bonus has to be asked for here, with the payload. The purchase itself carries no word of
  // it, and without the addition ids free_money stays as it was, as the test above shows.
  const std::string payload =
      Post(Command::CreatePayload, R"({"iap_shop_item_id": 3, "iap_shop_item_addition_ids": [1]})")["payload"]
          .AsString();
  const Json reply = Post(Command::PurchaseMoneyGoogleplay, Receipt("com.kelo.coins.700", payload, "bonus").Dump());
  ASSERT_EQ(reply["iap_shop_item_additions"].size(), 2u);
  EXPECT_EQ(User()["free_money"].AsInt(), free + 70);
  EXPECT_EQ(StatusOf(Command::CreatePayload, R"({"iap_shop_item_id": 5})"), INVALID_REQUEST_PARAMETER)
      << "a promo code's product is not sold";

  const int coins = User()["toll_money"].AsInt();
  // A promo code's receipt is accepted with an empty payload, where the 60 coins without one were
  // refused. Its token still counts, so the same receipt is known the second time.
  EXPECT_EQ(Credit(Receipt("com.kelo.promo.starter", "", "promo")), SUCCESS);
  EXPECT_EQ(User()["toll_money"].AsInt(), coins) << "it waits in the present box";
  EXPECT_EQ(Credit(Receipt("com.kelo.promo.starter", "", "promo")), ALREADY_PURCHASED);
}

TEST_F(ShopServerTest, TheShopSellsWithinItsLimitsAndChargesThePrice) {
  const Json shops = Post(Command::GetUserShops);
  ASSERT_TRUE(shops.Has("user_item_stacks"));
  EXPECT_GT(shops["user_shops"].size(), 5u);
  // The campaigns are pasted in as raw JSON: the default becomes a null, and "[201]" a list with
  // one id.
  const auto buy = [&](int offer, int count, int method, const std::string& campaigns = "null") {
    return StatusOf(Command::PurchaseShopItem, "{\"shop_item_id\": " + std::to_string(offer) +
                                                   ", \"count\": " + std::to_string(count) +
                                                   ", \"payment_method\": " + std::to_string(method) +
                                                   ", \"campaign_schedule_ids\": " + campaigns + "}");
  };
  const int money = User()["game_point"].AsInt();
  // Two pieces under campaign 201 cost 7000, so the sale price is 3500 each.
  EXPECT_EQ(buy(103, 2, 1, "[201]"), SUCCESS);
  EXPECT_EQ(User()["game_point"].AsInt(), money - 7000) << "the sale price";
  // This purchase uses up offer 107, and the "sold out" row below depends on it.
  EXPECT_EQ(buy(107, 1, 2), SUCCESS);
  struct Refusal {
    const char* what;
    int offer, count, method;
    StatusCode status;
  };
  // Offer 101 appears twice to part two rules: one piece with payment method 2 fails on the
  // method, and 200 pieces with method 1 fail on the room.
  const Refusal refusals[] = {
      {"sold out", 107, 1, 2, BUY_LIMIT},
      {"too dear", 108, 1, 1, NOT_ENOUGH_GAME_POINT},
      {"for younger clubs", 105, 1, 2, LIMIT_LEVEL_BUY_ITEM},
      {"paid otherwise", 101, 1, 2, INVALID_PAYMENT_METHOD},
      {"no such offer", 999, 1, 1, SHOP_EXPIRED},
      {"more than room", 101, 200, 1, TOO_MANY_ITEM_STACK},
  };
  for (const Refusal& refusal : refusals)
    EXPECT_EQ(buy(refusal.offer, refusal.count, refusal.method), refusal.status) << refusal.what;
  // The same offer, count and method would be an ordinary purchase; what is refused is the version
  // the client names for its shop table.
  EXPECT_EQ(StatusOf(Command::PurchaseShopItem,
                     R"({"shop_item_id": 101, "count": 1, "payment_method": 1,
                         "master_versions": [{"data_name": "shop_items", "version": 1}]})"),
            SHOP_MASTER_NOT_MATCH);
}

TEST_F(ShopServerTest, AnItemSellsForWhatItsRowNamesAndARareOneSellsToo) {
  Post(Command::GetBadge, R"({"max_team_power":"null"})");
  const int medals = User()["medal"].AsInt(), money = User()["game_point"].AsInt();
  // sell_items is a string that itself holds a JSON list, not a nested list. Dump escapes the
  // inner quotes, so the inner text can be written plainly here.
  const auto sell = [&](int item, int count) {
    return StatusOf(
        Command::SellItem,
        Json::Object({{"sell_items", "[{\"sell_target_type\": 1, \"sell_target_value\": " + std::to_string(item) +
                                         ", \"sell_target_cnt\": " + std::to_string(count) + "}]"}})
            .Dump());
  };
  // Two pieces bring 40 medals, 20 each.
  EXPECT_EQ(sell(43, 2), SUCCESS);
  EXPECT_EQ(User()["medal"].AsInt(), medals + 40) << "the eraser pays in medals";
  EXPECT_EQ(sell(51, 1), SUCCESS) << "a band asks twice, but sells";
  // The money was read before both sales, so a gain of exactly 300 also shows that the eraser paid
  // none.
  EXPECT_EQ(User()["game_point"].AsInt(), money + 300);
}

}  // namespace
}  // namespace Network
