#include "platform/device/store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/settings.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/net/http.h"
#include "platform/scene/world.h"
#include "tests/support/world_test.h"
#include "tools/harness/local_server.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

class StoreTest : public WorldTest {
 protected:
  StoreTest() {
    Device::SetHome(home.Path() + "device");
    const Json address = Json::Parse(ReadFile(store.home() / "store.json")).value();
    Settings::Set("store_url", address["store_url"].AsString());
    Settings::Set("store_public_key", public_key);
    Settings::Set("store_catalogue", R"({"coins.60": ["60 Coins", 990000, "EUR"]})");
    Store::Init(public_key, [](bool, std::string) {});
    Step(1);
  }
  ~StoreTest() override { Settings::Set("store_timeout_ms", "30000"); }

  // Each purchase has a payload of its own, as the server gives it.
  std::optional<Store::Purchase> Buy(Outcome outcome, std::string* error = nullptr) {
    StandIn::Script("store.purchase", outcome);
    const auto bought = std::make_shared<std::optional<Store::Purchase>>();
    const auto failure = std::make_shared<std::optional<std::string>>();
    Store::Buy("coins.60", "payload-" + std::to_string(++payloads_),
               [bought, failure](std::optional<Store::Purchase> purchase, std::string text, int) {
                 *bought = std::move(purchase);
                 *failure = text;
               });
    // An unanswered purchase never answers.
    outcome == Outcome::Silence ? Step(3) : StepUntil([&] { return failure->has_value(); });
    if (error) *error = failure->value_or("");
    return *bought;
  }

  // Steps frames until `done`, as the listener's answer takes real time: up to a minute.
  static void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 12000 && !done(); ++frame) {
      World::Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    World::Step(kFrame);
  }

  // The purchases that a look at the inventory finds.
  static std::vector<Store::Purchase> Look() {
    const auto inventory = std::make_shared<std::optional<Store::Inventory>>();
    Store::QueryInventory({"coins.60"}, [inventory](std::optional<Store::Inventory> found, std::string) {
      *inventory = found ? std::move(found) : Store::Inventory{};
    });
    StepUntil([&] { return inventory->has_value(); });
    return *inventory ? (*inventory)->purchases : std::vector<Store::Purchase>{};
  }

  // Steps frames, without waiting for the writer's thread, until the store's listener has answered the charges.
  static void StepUntilHeld(size_t count) {
    for (int frame = 0; frame < 1000 && Store::Held().size() < count; ++frame) {
      World::Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    World::Step(kFrame);
  }

  // Steps frames until the device's notes of the charges that it asks for name `count` of them on the disk.
  void StepUntilNoted(size_t count) {
    const auto noted = [&] {
      const std::string file = TryReadFile(home.Path() + "device/Store/charging.json").value_or("");
      size_t found = 0;
      for (size_t at = file.find("\"charge_id\""); at != std::string::npos; at = file.find("\"charge_id\"", at + 1))
        ++found;
      return found >= count;
    };
    for (int frame = 0; frame < 1000 && !noted(); ++frame) {
      World::Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  // Keeps the writer's thread busy until `disk` is kept, as a slow disk does.
  void HoldTheDisk(std::promise<void>& disk) {
    FileWriter::Shared().Write(home.Path() + "slow", [until = disk.get_future().share()] {
      until.wait();
      return std::string();
    });
  }

  int payloads_ = 0;
  TemporaryFolder home;
  harness::LocalStore store{home.Path() + "store"};
  std::string public_key = ReadFile(store.home() / "store.pub");
};

TEST_F(StoreTest, AConfirmedPurchaseIsSignedAndKeptUntilItIsUsedUp) {
  const auto purchase = Buy(Outcome::Success);
  ASSERT_TRUE(purchase);
  EXPECT_TRUE(RsaVerify(purchase->original_json, Base64Decode(purchase->signature), public_key));
  EXPECT_NE(purchase->original_json.find("\"developerPayload\":\"payload-1\""), std::string::npos);
  ASSERT_EQ(Store::Held().size(), 1u) << "kept on the device before the answer";
  EXPECT_EQ(Store::Held()[0].purchase_token, purchase->purchase_token);

  std::optional<Store::Inventory> inventory;
  Store::QueryInventory({"coins.60", "unknown"}, [&](auto found, std::string) { inventory = found; });
  Step(2);
  ASSERT_TRUE(inventory);
  ASSERT_EQ(inventory->products.size(), 1u);
  EXPECT_EQ(inventory->products[0].price, "€0.99");
  EXPECT_EQ(inventory->purchases.size(), 1u);

  StandIn::Script("store.consume", Outcome::Error);
  Store::Consume("coins.60", [](auto, std::string) {});
  Step(2);
  EXPECT_EQ(Store::Held().size(), 1u) << "a failed consumption keeps it";
  Store::Consume("coins.60", [](auto, std::string) {});
  Step(2);
  EXPECT_TRUE(Store::Held().empty());
  for (const std::string& line : StandIn::Journal("store."))
    EXPECT_EQ(line.find("PRIVATE KEY"), std::string::npos) << line;
}

// The disk's wait is the writer's, never a frame's: a charged purchase is held at once, so that it cannot be bought
// twice, and answered once the device holds it, so that what the game is told of survives a kill.
TEST_F(StoreTest, AConfirmedPurchaseIsWrittenOffTheFrameAndAnsweredOnceItIsKept) {
  std::promise<void> disk;
  StandIn::Script("store.purchase", Outcome::Success);
  std::optional<Store::Purchase> bought;
  Store::Buy("coins.60", "payload-1",
             [&](std::optional<Store::Purchase> purchase, std::string, int) { bought = std::move(purchase); });
  StepUntilNoted(1);
  HoldTheDisk(disk);
  StepUntilHeld(1);
  EXPECT_FALSE(bought) << "answered before the device held it";
  EXPECT_EQ(Store::Held().size(), 1u);
  std::string again;
  Store::Buy("coins.60", "payload-2", [&](std::optional<Store::Purchase>, std::string error, int) { again = error; });
  World::Step(kFrame);
  EXPECT_EQ(again, "Item already owned");
  disk.set_value();
  Step(2);
  ASSERT_TRUE(bought);
  ASSERT_EQ(Store::Held().size(), 1u);
  EXPECT_EQ(Store::Held()[0].purchase_token, bought->purchase_token);
}

// Two purchases charged while the disk is slow go to the device in one file, the second over the first; each is
// answered, in the order confirmed, once that file is there, and a quit in between, which finishes the writes first,
// leaves both on the device.
TEST_F(StoreTest, TwoQuickPurchasesAreBothKeptAndAnsweredInTurn) {
  std::promise<void> disk;
  std::vector<std::string> answered;
  size_t noted = 0;
  for (const char* product : {"coins.60", "coins.120"}) {
    StandIn::Script("store.purchase", Outcome::Success);
    Store::Buy(product, "payload", [&](std::optional<Store::Purchase> purchase, std::string, int) {
      answered.push_back(purchase ? purchase->product_id : "none");
    });
    World::Step(kFrame);
    StepUntilNoted(++noted);
  }
  HoldTheDisk(disk);
  StepUntilHeld(2);
  EXPECT_EQ(Store::Held().size(), 2u);
  EXPECT_TRUE(answered.empty()) << "answered before the device held them";
  disk.set_value();
  FileWriter::Shared().Finish();
  const std::string file = TryReadFile(home.Path() + "device/Store/purchases.json").value_or("");
  for (const char* product : {"\"coins.60\"", "\"coins.120\""}) EXPECT_NE(file.find(product), file.npos) << product;
  Step(2);
  EXPECT_EQ(answered, (std::vector<std::string>{"coins.60", "coins.120"}));
}

// The store is asked for a charge only once the device's note of it is on the disk: a game killed as it asks still
// knows of the charge at its next start, and asks the store what became of it.
TEST_F(StoreTest, TheStoreIsAskedOnlyOnceTheChargeIsNotedOnTheDisk) {
  std::promise<void> disk;
  HoldTheDisk(disk);
  StandIn::Script("store.purchase", Outcome::Success);
  std::optional<Store::Purchase> bought;
  Store::Buy("coins.60", "payload-1",
             [&](std::optional<Store::Purchase> purchase, std::string, int) { bought = std::move(purchase); });
  StepUntilHeld(1);
  EXPECT_TRUE(Store::Held().empty());
  EXPECT_FALSE(FileExists(home.Path() + "device/Store/charging.json"));
  EXPECT_EQ(TryReadFile((store.home() / "charges.json").string()).value_or("").find("payload-1"), std::string::npos)
      << "charged before the device noted it";
  disk.set_value();
  StepUntil([&] { return bought.has_value(); });
  ASSERT_TRUE(bought);
  EXPECT_EQ(Store::Held().size(), 1u);
}

// A purchase that the device cannot keep is not charged, and a consumption that it cannot write keeps the purchase.
TEST_F(StoreTest, AFullDiskChargesNothingAndUsesNothingUp) {
  {
    const FullDiskScope full;
    std::string error;
    EXPECT_FALSE(Buy(Outcome::Success, &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(Store::Held().empty());
  ASSERT_TRUE(Buy(Outcome::Success));
  const FullDiskScope full;
  std::optional<Store::Purchase> consumed;
  bool answered = false;
  Store::Consume("coins.60", [&](std::optional<Store::Purchase> purchase, std::string) {
    consumed = std::move(purchase);
    answered = true;
  });
  Step(2);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(consumed);
  EXPECT_EQ(Store::Held().size(), 1u);
}

// The promo receiver's flag holds at once, and its file is written off the frame; a file of an earlier version, which
// held "1" while set and was gone while not, reads as it did.
TEST_F(StoreTest, ThePromoFlagHoldsAtOnceAndIsKeptOffTheFrame) {
  const std::string file = home.Path() + "device/Store/promo_redeemed";
  EXPECT_FALSE(Store::IsPromoRedeemed());
  std::promise<void> disk;
  HoldTheDisk(disk);
  Store::SetPromoRedeemed(true);
  EXPECT_TRUE(Store::IsPromoRedeemed());
  EXPECT_FALSE(FileExists(file)) << "written in the frame";
  disk.set_value();
  FileWriter::Shared().Finish();
  EXPECT_TRUE(Store::IsPromoRedeemed());
  Store::SetPromoRedeemed(false);
  FileWriter::Shared().Finish();
  EXPECT_FALSE(Store::IsPromoRedeemed());
  WriteFile(file, "1");
  EXPECT_TRUE(Store::IsPromoRedeemed());
}

TEST(StorePrices, AreWrittenAsTheGamesLanguageWritesThem) {
  struct Case {
    const char* language;
    int64_t micros;
    const char* currency;
    const char* shown;
  };
  for (const Case& c : {Case{"en", 990000, "EUR", "€0.99"}, Case{"en", 19990000, "USD", "$19.99"},
                        Case{"en", 1050000, "CHF", "1.05 CHF"}, Case{"fr", 990000, "EUR", "0,99\u00a0€"},
                        Case{"fr", 4990000, "GBP", "4,99\u00a0£"}, Case{"fr", 1050000, "CHF", "1,05\u00a0CHF"},
                        Case{"de", 990000, "EUR", "€0.99"}}) {
    StandIn::SetLanguage(c.language);
    EXPECT_EQ(Store::FormatPrice(c.micros, c.currency), c.shown) << c.language << " " << c.currency;
  }
  StandIn::SetLanguage("en");
}

TEST_F(StoreTest, InFrenchItsProductsBearTheirFrenchNames) {
  Settings::Set(
      "store_catalogue",
      R"({"coins.60": ["60 Coins", 990000, "EUR", {"fr": "60 pièces"}], "coins.5": ["5 Coins", 10000, "EUR"]})");
  for (const char* language : {"en", "fr"}) {
    StandIn::SetLanguage(language);
    std::optional<Store::Inventory> inventory;
    Store::QueryInventory({"coins.60", "coins.5"}, [&](auto found, std::string) { inventory = found; });
    Step(2);
    ASSERT_TRUE(inventory && inventory->products.size() == 2);
    const bool french = language == std::string("fr");
    EXPECT_EQ(inventory->products[0].title, french ? "60 pièces" : "60 Coins");
    EXPECT_EQ(inventory->products[1].title, "5 Coins") << "a product without a French name keeps its own";
    EXPECT_EQ(inventory->products[0].price, french ? "0,99\u00a0€" : "€0.99");
  }
  StandIn::SetLanguage("en");
}

// The game trusts only what the store signs with the key that billing started with, and only the purchase it asked
// for: a store that cannot be reached, or anything else on its address, is charged nothing and kept nothing.
TEST_F(StoreTest, OnlyThePurchaseThatTheStoreSignedIsKept) {
  const std::string url = Settings::Get("store_url");
  struct Case {
    const char* what;
    std::string key;
    std::string url;
  };
  for (const Case& c : {Case{"another key", GenerateRsaKeyPair().public_key, url}, Case{"no key", "", url},
                        Case{"nobody there", public_key, "http://127.0.0.1:1/"},
                        Case{"another path", public_key, url + "elsewhere/"}}) {
    Store::Init(c.key, [](bool, std::string) {});
    Settings::Set("store_url", c.url);
    Step(1);
    std::string error;
    EXPECT_FALSE(Buy(Outcome::Success, &error)) << c.what;
    EXPECT_EQ(error, "The store cannot be reached") << c.what;
    EXPECT_TRUE(Store::Held().empty()) << c.what;
  }
  Store::Init(public_key, [](bool, std::string) {});
  Settings::Set("store_url", url);
  Step(1);
  EXPECT_TRUE(Buy(Outcome::Success));
}

TEST_F(StoreTest, ACancelledPurchaseKeepsNothingAndAnUnansweredOneIsKept) {
  std::string error;
  EXPECT_FALSE(Buy(Outcome::Cancel, &error));
  EXPECT_EQ(error, "User canceled");
  EXPECT_TRUE(Store::Held().empty());
  EXPECT_FALSE(Buy(Outcome::Silence));
  StepUntilHeld(1);
  ASSERT_EQ(Store::Held().size(), 1u);
  const std::string owed = Store::Held()[0].purchase_token;
  // While that purchase is owed, buying the product again is refused and does not replace it.
  EXPECT_FALSE(Buy(Outcome::Success, &error));
  EXPECT_EQ(error, "Item already owned");
  ASSERT_EQ(Store::Held().size(), 1u);
  EXPECT_EQ(Store::Held()[0].purchase_token, owed);
  Store::GrantPromo("promo.gift");
  ASSERT_EQ(Store::Held().size(), 2u);
  EXPECT_TRUE(Store::Held()[1].developer_payload.empty());
  EXPECT_TRUE(RsaVerify(Store::Held()[1].original_json, Base64Decode(Store::Held()[1].signature), public_key));
}

// The store's ledger lets go of the charge of a purchase that the device has used up, which nothing asks for again,
// and keeps those of purchases still held: it grew by a purchase with each one.
TEST_F(StoreTest, AUsedUpPurchaseLeavesTheStoresLedgerAndAHeldOneStays) {
  const auto used = Buy(Outcome::Success);
  ASSERT_TRUE(used);
  StandIn::Script("store.purchase", Outcome::Success);
  std::optional<Store::Purchase> held;
  Store::Buy("coins.120", "payload-held",
             [&](std::optional<Store::Purchase> purchase, std::string, int) { held = std::move(purchase); });
  StepUntil([&] { return held.has_value(); });
  ASSERT_TRUE(held);
  const std::string ledger = (store.home() / "charges.json").string();
  ASSERT_NE(TryReadFile(ledger).value_or("").find(used->purchase_token), std::string::npos);
  Store::Consume("coins.60", [](auto, std::string) {});
  StepUntil([&] { return TryReadFile(ledger).value_or("").find(used->purchase_token) == std::string::npos; });
  const std::string kept = TryReadFile(ledger).value_or("");
  EXPECT_EQ(kept.find(used->purchase_token), std::string::npos) << "the used-up purchase's charge is still kept";
  EXPECT_NE(kept.find(held->purchase_token), std::string::npos) << "the held purchase's charge went";
  ASSERT_EQ(Store::Held().size(), 1u);
  EXPECT_EQ(Store::Held()[0].purchase_token, held->purchase_token);
}

// A store held up past the wait after Confirm may still charge once it goes on. The device keeps that charge in mind
// and asks the store for it at its next look at the inventory, as the game's next start or the shop's recovery makes:
// what was charged is held from then on, once; a charge that never reached the store is forgotten, and the store will
// not make it later.
TEST_F(StoreTest, AChargeAnsweredTooLateIsHeldAtTheNextLookAndOnlyOnce) {
  Settings::Set("store_timeout_ms", "300");
  const auto buy = [&](const std::string& payload) {
    StandIn::Script("store.purchase", Outcome::Success);
    const auto error = std::make_shared<std::optional<std::string>>();
    Store::Buy("coins.60", payload, [error](std::optional<Store::Purchase> purchase, std::string failure, int) {
      *error = purchase ? "" : failure;
    });
    StepUntil([&] { return error->has_value(); });
    return error->value_or("no answer");
  };

  store.Pause();
  EXPECT_EQ(buy("late"), "The store cannot be reached");
  EXPECT_TRUE(Store::Held().empty());
  store.Resume();
  const std::filesystem::path ledger = store.home() / "charges.json";
  StepUntil([&] { return TryReadFile(ledger).value_or("").find("late") != std::string::npos; });
  const std::vector<Store::Purchase> found = Look();
  ASSERT_EQ(found.size(), 1u) << "the charge made after the wait is the player's";
  EXPECT_EQ(found[0].developer_payload, "late");
  EXPECT_TRUE(RsaVerify(found[0].original_json, Base64Decode(found[0].signature), public_key));
  ASSERT_EQ(Look().size(), 1u);
  EXPECT_EQ(Store::Held()[0].purchase_token, found[0].purchase_token) << "held once";
  EXPECT_EQ(buy("again"), "Item already owned");
  Store::Consume("coins.60", [](auto, std::string) {});
  Step(2);
  EXPECT_TRUE(Look().empty()) << "a used purchase does not come back";

  const std::string url = Settings::Get("store_url");
  Settings::Set("store_url", "http://127.0.0.1:1/");
  EXPECT_EQ(buy("unheard"), "The store cannot be reached");
  Settings::Set("store_url", url);
  FileWriter::Shared().Finish();
  const Json notes = Json::Parse(ReadFile(home.Path() + "device/Store/charging.json")).value();
  ASSERT_EQ(notes.size(), 1u);
  const std::string charge_id = notes.items()[0]["charge_id"].AsString();
  EXPECT_TRUE(Look().empty()) << "nothing was charged";
  const HttpResponse late = HttpTransfer({.url = url + "charge",
                                          .headers = {{"Content-Type", "application/json"}},
                                          .body = Json::Object({{"package_name", Store::PackageName()},
                                                                {"product_id", "coins.60"},
                                                                {"developer_payload", "unheard"},
                                                                {"charge_id", charge_id}})
                                                      .Dump()})
                                .Wait();
  EXPECT_EQ(late.status, 409) << "the charge asked about before it was made is never made";
  EXPECT_TRUE(Look().empty());
  EXPECT_TRUE(Buy(Outcome::Success));
  EXPECT_EQ(Look().size(), 1u);
}

}  // namespace
}  // namespace platform
