#include "platform/device/store.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "platform/base/crypto.h"
#include "platform/base/date_time.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

std::string Folder() { return Device::Home() + "/Store"; }
std::string PurchasesFile() { return Folder() + "/purchases.json"; }
std::string PromoFile() { return Folder() + "/promo_redeemed"; }

// What one of the store's files holds once the writes handed over have ended. The files are written on the writer's
// thread, never in a frame: the disk's wait can be long. A failed write leaves a file as it was, which is what it holds
// then.
template <class T>
class Keeping {
 public:
  // What was last handed over for the file, while a write of it has not ended.
  std::optional<T> Unwritten(const std::string& path) {
    const std::lock_guard lock(mutex_);
    return unwritten_ > 0 && path_ == path ? std::optional(value_) : std::nullopt;
  }

  // Writes `value` as `write` makes it. `kept`, when given, runs in a later frame once the file holds it, or failed
  // to: what is answered after it survives a kill.
  void Keep(const std::string& path, T value, std::function<std::string(const T&)> write, FileAccess access,
            std::function<void(bool)> kept = {}) {
    {
      const std::lock_guard lock(mutex_);
      if (path_ != path) unwritten_ = 0;
      path_ = path;
      value_ = value;
      ++unwritten_;
    }
    FileWriter::Shared().Write(
        path, [value = std::move(value), write = std::move(write)] { return write(value); }, access,
        [this, path, kept = std::move(kept)](bool written) {
          {
            const std::lock_guard lock(mutex_);
            if (path_ == path && unwritten_ > 0) --unwritten_;
          }
          if (kept) World::Post([kept, written] { kept(written); });
        });
  }

 private:
  std::mutex mutex_;
  std::string path_;
  T value_{};
  int unwritten_ = 0;  // Writes of that file handed over and not yet ended.
};

Keeping<std::vector<Store::Purchase>>& KeptPurchases() {
  static auto& kept = *new Keeping<std::vector<Store::Purchase>>;
  return kept;
}

Keeping<bool>& KeptPromo() {
  static auto& kept = *new Keeping<bool>;
  return kept;
}

std::vector<Store::Purchase> Load() {
  if (auto unwritten = KeptPurchases().Unwritten(PurchasesFile())) return std::move(*unwritten);
  const std::optional<std::string> text = TryReadFile(PurchasesFile());
  if (!text) return {};
  const std::optional<Json> json = Json::Parse(*text);
  if (!json || !json->IsArray()) return {};
  std::vector<Store::Purchase> purchases;
  for (const Json& item : json->items()) {
    try {
      purchases.push_back(FromJson<Store::Purchase>(item));
    } catch (const std::exception&) {
      // A damaged entry is dropped; the others are still owed.
    }
  }
  return purchases;
}

void KeepHeld(std::vector<Store::Purchase> purchases, std::function<void(bool)> kept) {
  KeptPurchases().Keep(
      PurchasesFile(), std::move(purchases),
      [](const std::vector<Store::Purchase>& held) { return ToJson(held).Dump(1); }, FileAccess::OwnerOnly,
      std::move(kept));
}

std::optional<Json> Catalogue() {
  const std::optional<Json> json = Json::Parse(Settings::Get("store_catalogue", "{}"));
  return json && json->IsObject() ? json : std::nullopt;
}

std::optional<Store::Product> Details(const std::string& product_id) {
  const std::optional<Json> catalogue = Catalogue();
  if (!catalogue) return std::nullopt;
  const Json& entry = (*catalogue)[product_id];
  if (!entry.IsArray() || entry.size() < 3 || entry.size() > 4) return std::nullopt;
  const int64_t micros = entry.items()[1].AsInt64();
  const std::string currency = entry.items()[2].AsString();
  // A fourth element names the product in other languages than English: {"fr": "60 pièces"}.
  std::string title = entry.items()[0].AsString();
  if (entry.size() == 4 && entry.items()[3].IsObject() && entry.items()[3][StandIn::Language()].IsString())
    title = entry.items()[3][StandIn::Language()].AsString();
  return Store::Product{.product_id = product_id,
                        .title = title,
                        .price = Store::FormatPrice(micros, currency),
                        .price_micros = micros,
                        .currency = currency};
}

// Unique across starts of the game, whose seeded dice repeat themselves: a token is the store's name of a purchase.
std::string NewToken() { return ToHex(SecureRandomBytes(20)); }

// Signs the purchase as the store does: the signature covers exactly the JSON text that travels with it.
Store::Purchase MakePurchase(const std::string& product_id, const std::string& payload) {
  Store::Purchase purchase{.order_id = "KLO." + ToHex(SecureRandomBytes(6)),
                           .package_name = Store::PackageName(),
                           .product_id = product_id,
                           .purchase_time = (DateTime::UtcNow() - DateTime(1970, 1, 1)).Ticks() / 10000,
                           .purchase_state = static_cast<int>(Store::State::Purchased),
                           .developer_payload = payload,
                           .purchase_token = NewToken()};
  purchase.original_json = Json::Object({{"orderId", purchase.order_id},
                                         {"packageName", purchase.package_name},
                                         {"productId", purchase.product_id},
                                         {"purchaseTime", purchase.purchase_time},
                                         {"purchaseState", purchase.purchase_state},
                                         {"developerPayload", purchase.developer_payload},
                                         {"purchaseToken", purchase.purchase_token}})
                               .Dump();
  purchase.signature = Base64Encode(RsaSign(purchase.original_json, Settings::Get("store_private_key")));
  return purchase;
}

void Hold(const Store::Purchase& purchase, std::function<void(bool)> kept = {}) {
  std::vector<Store::Purchase> held = Load();
  std::erase_if(held, [&](const Store::Purchase& other) { return other.product_id == purchase.product_id; });
  held.push_back(purchase);
  KeepHeld(std::move(held), std::move(kept));
}

}  // namespace

std::string Store::FormatPrice(int64_t micros, const std::string& currency) {
  const std::string symbol = currency == "EUR" ? "€" : currency == "USD" ? "$" : currency == "GBP" ? "£" : "";
  const bool french = StandIn::Language() == "fr";
  const int64_t cents = micros / 10000;
  const std::string amount =
      std::to_string(cents / 100) + (french ? "," : ".") + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
  // French writes the sign after the figure, apart from it by a space that does not break.
  if (symbol.empty()) return amount + (french ? "\u00a0" : " ") + currency;
  return french ? amount + "\u00a0" + symbol : symbol + amount;
}

std::string Store::PackageName() { return Settings::Get("app_url_scheme_1", "com.kelo.app"); }

void Store::Init(const std::string& public_key, std::function<void(bool, std::string)> done) {
  // The key stays out of the journal; whether one was given goes in.
  StandIn::Answer({"store.init", {public_key.empty() ? "no key" : "key"}}, [done](Outcome outcome) {
    if (outcome == Outcome::Success) return done(true, {});
    done(false, "Billing is not available on this device");
  });
}

void Store::QueryInventory(const std::vector<std::string>& product_ids,
                           std::function<void(std::optional<Inventory>, std::string)> done) {
  StandIn::Answer({"store.inventory", product_ids}, [product_ids, done](Outcome outcome) {
    if (outcome != Outcome::Success) return done(std::nullopt, "The store cannot be reached");
    Inventory inventory;
    // Cancelled purchases are never held, so every purchase here is one to finish.
    inventory.purchases = Load();
    for (const std::string& id : product_ids) {
      if (const auto product = Details(id)) inventory.products.push_back(*product);
    }
    done(std::move(inventory), {});
  });
}

void Store::Buy(const std::string& product_id, const std::string& developer_payload,
                std::function<void(std::optional<Purchase>, std::string, int)> done) {
  // A product bought and not yet used up cannot be bought again: the store says so and takes no money, and the
  // purchase it holds stays owed.
  const std::vector<Purchase> held = Load();
  if (std::ranges::find(held, product_id, &Purchase::product_id) != held.end()) {
    static_cast<void>(StandIn::Record({"store.purchase", {product_id, "already owned"}}));
    World::Post([done] { done(std::nullopt, "Item already owned", 7); });
    return;
  }
  const std::optional<Product> product = Details(product_id);
  const std::string title = product ? product->title : product_id;
  const std::string question =
      product ? Format(StandIn::Say("Buy {0} for {1}?", "Acheter {0} pour {1}\u00a0?"), title, product->price)
              : Format(StandIn::Say("Buy {0}?", "Acheter {0}\u00a0?"), title);
  StandIn::Ask(
      {"store.purchase", {product_id}}, StandIn::Say("Store", "Boutique"), question,
      [product_id, developer_payload, done](Outcome outcome) {
        if (outcome == Outcome::Cancel) return done(std::nullopt, "User canceled", 1);
        if (outcome != Outcome::Success) return done(std::nullopt, "Item unavailable", 4);
        const Purchase purchase = MakePurchase(product_id, developer_payload);
        // Paid for once the device holds it: a purchase that could not be kept is not charged.
        Hold(purchase, [purchase, done](bool kept) {
          if (!kept) return done(std::nullopt, "Item unavailable", 4);
          done(purchase, {}, 0);
        });
      },
      [product_id, developer_payload] { Hold(MakePurchase(product_id, developer_payload)); });
}

void Store::Consume(const std::string& product_id, std::function<void(std::optional<Purchase>, std::string)> done) {
  StandIn::Answer({"store.consume", {product_id}}, [product_id, done](Outcome outcome) {
    std::vector<Purchase> held = Load();
    const auto found = std::ranges::find(held, product_id, &Purchase::product_id);
    if (outcome != Outcome::Success || found == held.end()) return done(std::nullopt, "The purchase cannot be used up");
    const Purchase consumed = *found;
    held.erase(found);
    KeepHeld(std::move(held), [consumed, done](bool kept) {
      if (!kept) return done(std::nullopt, "The purchase cannot be used up");
      done(consumed, {});
    });
  });
}

std::vector<Store::Purchase> Store::Held() { return Load(); }

void Store::GrantPromo(const std::string& product_id) {
  StandIn::Record({"store.promo", {product_id}});
  Hold(MakePurchase(product_id, ""));
}

// A file that holds "0" tells, as none does, that no code waits to be told of.
bool Store::IsPromoRedeemed() {
  if (const auto unwritten = KeptPromo().Unwritten(PromoFile())) return *unwritten;
  return Trim(TryReadFile(PromoFile()).value_or("0")) != "0";
}

void Store::SetPromoRedeemed(bool redeemed) {
  KeptPromo().Keep(PromoFile(), redeemed, [](bool flag) { return std::string(flag ? "1" : "0"); }, FileAccess::Shared);
}

}  // namespace platform
