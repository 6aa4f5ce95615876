#include "platform/device/store.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/device/stand_in.h"
#include "platform/net/http.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using Outcome = StandIn::Outcome;

std::string Folder() { return Device::Home() + "/Store"; }
std::string PurchasesFile() { return Folder() + "/purchases.json"; }
std::string PromoFile() { return Folder() + "/promo_redeemed"; }

// The store's answer to a charge comes from the loopback address; one that has not come by then will not.
constexpr int kChargeTimeoutMs = 30'000;

// The public key that billing was started with, which every signed purchase must match.
std::string& BillingKey() {
  static auto& key = *new std::string;
  return key;
}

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

// The store's own listener charges and signs: the game never holds the key that signs its purchases.
HttpRequest ChargeRequest(const std::string& product_id, const std::string& payload) {
  return {
      .url = Settings::Get("store_url", "") + "charge",
      .headers = {{"Content-Type", "application/json"}},
      .body = Json::Object(
                  {{"package_name", Store::PackageName()}, {"product_id", product_id}, {"developer_payload", payload}})
                  .Dump(),
      .connect_timeout_ms = kChargeTimeoutMs,
      .total_timeout_ms = kChargeTimeoutMs};
}

// The purchase that the store answered, if it is the one asked for and signed with the key that billing started
// with. Anything else is no purchase: the device never holds what the server would refuse.
std::optional<Store::Purchase> ReadCharge(const HttpResponse& response, const std::string& product_id,
                                          const std::string& payload, const std::string& public_key) {
  if (!response.Ok() || public_key.empty()) return std::nullopt;
  const std::optional<Json> json = Json::Parse(response.body);
  if (!json || !json->IsObject()) return std::nullopt;
  try {
    Store::Purchase purchase = FromJson<Store::Purchase>(*json);
    const std::optional<Json> signed_part = Json::Parse(purchase.original_json);
    if (!signed_part || !signed_part->IsObject() || (*signed_part)["productId"].AsString() != product_id ||
        (*signed_part)["developerPayload"].AsString() != payload || purchase.product_id != product_id ||
        purchase.developer_payload != payload ||
        !RsaVerify(purchase.original_json, Base64Decode(purchase.signature), public_key))
      return std::nullopt;
    return purchase;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

struct PendingCharge {
  PendingCharge(const std::string& product, const std::string& developer_payload, std::string key,
                std::function<void(std::optional<Store::Purchase>)> then)
      : transfer(ChargeRequest(product, developer_payload)),
        product_id(product),
        payload(developer_payload),
        public_key(std::move(key)),
        answered(std::move(then)) {}

  HttpTransfer transfer;
  std::string product_id;
  std::string payload;
  std::string public_key;
  std::function<void(std::optional<Store::Purchase>)> answered;
};

void AwaitCharge(std::shared_ptr<PendingCharge> charge) {
  World::Post([charge] {
    if (!charge->transfer.IsDone()) return AwaitCharge(charge);
    charge->answered(ReadCharge(charge->transfer.Response(), charge->product_id, charge->payload, charge->public_key));
  });
}

// Asks the store's listener to charge for the product; `answered` runs in a later frame with the signed purchase, or
// none when the store could not be reached or refused.
void Charge(const std::string& product_id, const std::string& payload,
            std::function<void(std::optional<Store::Purchase>)> answered) {
  AwaitCharge(std::make_shared<PendingCharge>(product_id, payload, BillingKey(), std::move(answered)));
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
  BillingKey() = public_key;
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
        Charge(product_id, developer_payload, [done](std::optional<Purchase> purchase) {
          if (!purchase) return done(std::nullopt, "The store cannot be reached", 2);
          // Paid for once the device holds it: a purchase that could not be kept is not charged.
          Hold(*purchase, [purchase, done](bool kept) {
            if (!kept) return done(std::nullopt, "Item unavailable", 4);
            done(purchase, {}, 0);
          });
        });
      },
      [product_id, developer_payload] {
        Charge(product_id, developer_payload, [](std::optional<Purchase> purchase) {
          if (purchase) Hold(*purchase);
        });
      });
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
  const HttpTransfer charge(ChargeRequest(product_id, ""));
  if (auto purchase = ReadCharge(charge.Wait(), product_id, "", Settings::Get("store_public_key", ""))) {
    Hold(*purchase);
    return;
  }
  throw std::runtime_error("the store did not grant " + product_id);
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
