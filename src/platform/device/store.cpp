#include "platform/device/store.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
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
std::string ChargingFile() { return Folder() + "/charging.json"; }

// How long a charge, and a question about one, waits for the store's answer. One that has not come by then may still
// come to the store: the device keeps the charge in mind, and asks for it again.
int ChargeTimeoutMs() {
  try {
    return std::stoi(Settings::Get("store_timeout_ms", "30000"));
  } catch (const std::exception&) {
    return 30'000;
  }
}
constexpr int kQuestionTimeoutMs = 5'000;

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

// A charge asked for whose answer has not been kept: the product, its payload, and the name that the device gave the
// charge, by which the store knows it however often it is asked.
struct ChargeNote {
  std::string product_id;
  std::string developer_payload;
  std::string charge_id;

  RECORD(ChargeNote, FIELDS(product_id, developer_payload, charge_id))
};

Keeping<std::vector<ChargeNote>>& KeptNotes() {
  static auto& kept = *new Keeping<std::vector<ChargeNote>>;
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

std::vector<ChargeNote> Notes() {
  if (auto unwritten = KeptNotes().Unwritten(ChargingFile())) return std::move(*unwritten);
  const std::optional<std::string> text = TryReadFile(ChargingFile());
  const std::optional<Json> json = text ? Json::Parse(*text) : std::nullopt;
  if (!json || !json->IsArray()) return {};
  std::vector<ChargeNote> notes;
  for (const Json& item : json->items()) {
    try {
      notes.push_back(FromJson<ChargeNote>(item));
    } catch (const std::exception&) {
      // A damaged note is dropped.
    }
  }
  return notes;
}

void KeepNotes(std::vector<ChargeNote> notes, std::function<void(bool)> kept = {}) {
  KeptNotes().Keep(
      ChargingFile(), std::move(notes), [](const std::vector<ChargeNote>& all) { return ToJson(all).Dump(1); },
      FileAccess::OwnerOnly, std::move(kept));
}

void Note(const ChargeNote& note, std::function<void(bool)> kept) {
  std::vector<ChargeNote> notes = Notes();
  notes.push_back(note);
  KeepNotes(std::move(notes), std::move(kept));
}

void Forget(const std::string& charge_id) {
  std::vector<ChargeNote> notes = Notes();
  if (std::erase_if(notes, [&](const ChargeNote& note) { return note.charge_id == charge_id; }) > 0)
    KeepNotes(std::move(notes));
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
// A charge without a name of its own, as a promo code's, is made each time it is asked for.
HttpRequest ChargeRequest(const std::string& product_id, const std::string& payload, const std::string& charge_id = {},
                          const char* path = "charge", int timeout_ms = ChargeTimeoutMs()) {
  Json body = Json::Object(
      {{"package_name", Store::PackageName()}, {"product_id", product_id}, {"developer_payload", payload}});
  if (!charge_id.empty()) body["charge_id"] = charge_id;
  return {.url = Settings::Get("store_url", "") + path,
          .headers = {{"Content-Type", "application/json"}},
          .body = body.Dump(),
          .connect_timeout_ms = timeout_ms,
          .total_timeout_ms = timeout_ms};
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

// What the store said of a charge: the purchase, that it made none (or will not), or nothing at all.
enum class Said { Purchase, Nothing, NoAnswer };

struct PendingCharge {
  PendingCharge(HttpRequest request, const std::string& product, const std::string& developer_payload, std::string key,
                std::function<void(std::optional<Store::Purchase>, Said)> then)
      : transfer(std::move(request)),
        product_id(product),
        payload(developer_payload),
        public_key(std::move(key)),
        answered(std::move(then)) {}

  HttpTransfer transfer;
  std::string product_id;
  std::string payload;
  std::string public_key;
  std::function<void(std::optional<Store::Purchase>, Said)> answered;
};

void AwaitCharge(std::shared_ptr<PendingCharge> charge) {
  World::Post([charge] {
    if (!charge->transfer.IsDone()) return AwaitCharge(charge);
    const HttpResponse& response = charge->transfer.Response();
    auto purchase = ReadCharge(response, charge->product_id, charge->payload, charge->public_key);
    const Said said = purchase                                                     ? Said::Purchase
                      : response.error == HttpError::None && response.status < 500 ? Said::Nothing
                                                                                   : Said::NoAnswer;
    charge->answered(std::move(purchase), said);
  });
}

// Asks the store's listener to charge for the product; `answered` runs in a later frame with the signed purchase, or
// none, with what the store said.
void Charge(const std::string& product_id, const std::string& payload, const std::string& charge_id,
            std::function<void(std::optional<Store::Purchase>, Said)> answered) {
  AwaitCharge(std::make_shared<PendingCharge>(ChargeRequest(product_id, payload, charge_id), product_id, payload,
                                              BillingKey(), std::move(answered)));
}

// Asks the store's listener what it charged for the payload, which it never charges from then on if it had not.
void AskCharged(const ChargeNote& note, std::function<void(std::optional<Store::Purchase>, Said)> answered) {
  AwaitCharge(std::make_shared<PendingCharge>(
      ChargeRequest(note.product_id, note.developer_payload, note.charge_id, "charged", kQuestionTimeoutMs),
      note.product_id, note.developer_payload, BillingKey(), std::move(answered)));
}

void Hold(const Store::Purchase& purchase, std::function<void(bool)> kept = {}) {
  std::vector<Store::Purchase> held = Load();
  std::erase_if(held, [&](const Store::Purchase& other) { return other.product_id == purchase.product_id; });
  held.push_back(purchase);
  KeepHeld(std::move(held), std::move(kept));
}

// The charges that this run has asked for and not yet heard the answer to.
std::set<std::string>& Charging() {
  static auto& charging = *new std::set<std::string>;
  return charging;
}

bool HoldsProduct(const std::string& product_id) {
  const std::vector<Store::Purchase> held = Load();
  return std::ranges::find(held, product_id, &Store::Purchase::product_id) != held.end();
}

// The charges asked for whose answers never came are asked for again, one after another: what the store charged is
// held from then on, as if its answer had come; what it did not is forgotten, and it will not charge it later. Those
// that the store does not answer now are asked for at the next look, and so is one of a product that the device holds
// unused, which it would replace. `then` runs once all have been asked for.
void SettleCharges(std::vector<ChargeNote> notes, std::function<void()> then) {
  if (notes.empty()) return then();
  const ChargeNote note = notes.back();
  notes.pop_back();
  auto next = [notes = std::move(notes), then = std::move(then)]() mutable {
    SettleCharges(std::move(notes), std::move(then));
  };
  if (Charging().contains(note.charge_id) || HoldsProduct(note.product_id)) return next();
  AskCharged(note, [note, next = std::move(next)](std::optional<Store::Purchase> purchase, Said said) mutable {
    if (said == Said::NoAnswer) return next();
    if (!purchase) {
      Forget(note.charge_id);
      return next();
    }
    Hold(*purchase, [charge_id = note.charge_id, next = std::move(next)](bool kept) mutable {
      if (kept) Forget(charge_id);
      next();
    });
  });
}

// A product bought and not yet used up cannot be bought again, nor one whose charge is on its way: the store says so
// and takes no money, and the purchase it holds stays owed. Nor can one whose earlier charge the store has not yet
// answered for: it may have been made.
void BuyNow(const std::string& product_id, const std::string& developer_payload,
            std::function<void(std::optional<Store::Purchase>, std::string, int)> done) {
  const auto of_product = [&](const ChargeNote& note) { return note.product_id == product_id; };
  const std::vector<ChargeNote> notes = Notes();
  if (HoldsProduct(product_id) || std::ranges::any_of(notes, [&](const ChargeNote& note) {
        return of_product(note) && Charging().contains(note.charge_id);
      })) {
    static_cast<void>(StandIn::Record({"store.purchase", {product_id, "already owned"}}));
    World::Post([done] { done(std::nullopt, "Item already owned", 7); });
    return;
  }
  if (std::ranges::any_of(notes, of_product)) {
    static_cast<void>(StandIn::Record({"store.purchase", {product_id, "unsettled"}}));
    World::Post([done] { done(std::nullopt, "The store cannot be reached", 2); });
    return;
  }
  const std::optional<Store::Product> product = Details(product_id);
  const std::string title = product ? product->title : product_id;
  const std::string question =
      product ? Format(StandIn::Say("Buy {0} for {1}?", "Acheter {0} pour {1}\u00a0?"), title, product->price)
              : Format(StandIn::Say("Buy {0}?", "Acheter {0}\u00a0?"), title);
  StandIn::Ask(
      {"store.purchase", {product_id}}, StandIn::Say("Store", "Boutique"), question,
      [product_id, developer_payload, done](Outcome outcome) {
        if (outcome == Outcome::Cancel) return done(std::nullopt, "User canceled", 1);
        if (outcome != Outcome::Success) return done(std::nullopt, "Item unavailable", 4);
        // The charge is noted before it is asked for, and its note goes once its purchase is held or the store has
        // said that it made none: one whose answer never came, as from a store held up past the wait, is asked for
        // again at the next look, and is not lost if it was made. The store is asked only once the note is on the
        // disk, so that a game killed at once still knows of the charge; one that cannot be noted is not asked for.
        const ChargeNote note{.product_id = product_id,
                              .developer_payload = developer_payload,
                              .charge_id = ToHex(SecureRandomBytes(16))};
        Charging().insert(note.charge_id);
        Note(note, [note, done](bool noted) {
          if (!noted) {
            Charging().erase(note.charge_id);
            Forget(note.charge_id);
            return done(std::nullopt, "Item unavailable", 4);
          }
          Charge(note.product_id, note.developer_payload, note.charge_id,
                 [note, done](std::optional<Store::Purchase> purchase, Said said) {
                   Charging().erase(note.charge_id);
                   if (!purchase) {
                     if (said == Said::Nothing) Forget(note.charge_id);
                     return done(std::nullopt, "The store cannot be reached", 2);
                   }
                   // Paid for once the device holds it: a purchase that could not be kept is not answered.
                   Hold(*purchase, [purchase, note, done](bool kept) {
                     if (!kept) return done(std::nullopt, "Item unavailable", 4);
                     Forget(note.charge_id);
                     done(purchase, {}, 0);
                   });
                 });
        });
      },
      [product_id, developer_payload] {
        Charge(product_id, developer_payload, {}, [](std::optional<Store::Purchase> purchase, Said) {
          if (purchase) Hold(*purchase);
        });
      });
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
    SettleCharges(Notes(), [product_ids, done] {
      Inventory inventory;
      // Cancelled purchases are never held, so every purchase here is one to finish.
      inventory.purchases = Load();
      for (const std::string& id : product_ids) {
        if (const auto product = Details(id)) inventory.products.push_back(*product);
      }
      done(std::move(inventory), {});
    });
  });
}

void Store::Buy(const std::string& product_id, const std::string& developer_payload,
                std::function<void(std::optional<Purchase>, std::string, int)> done) {
  // A charge of the product whose answer never came is settled first: what the store charged for it is owned.
  std::vector<ChargeNote> notes = Notes();
  const bool unsettled = !HoldsProduct(product_id) && std::ranges::any_of(notes, [&](const ChargeNote& note) {
    return note.product_id == product_id && !Charging().contains(note.charge_id);
  });
  if (!unsettled) return BuyNow(product_id, developer_payload, std::move(done));
  SettleCharges(std::move(notes), [product_id, developer_payload, done = std::move(done)] {
    BuyNow(product_id, developer_payload, done);
  });
}

namespace {

// Keeps a request that nobody waits for alive until it ends, a frame at a time.
void KeepUntilDone(std::shared_ptr<HttpTransfer> transfer) {
  World::Post([transfer] {
    if (!transfer->IsDone()) KeepUntilDone(transfer);
  });
}

// Tells the store's listener that a purchase has been used up, so that it lets its charge go: nothing asks for that
// charge again. Whatever it answers, or if it does not, the purchase stays used up; its charge is then only kept.
void TellConsumed(const Store::Purchase& purchase) {
  if (purchase.purchase_token.empty() || Settings::Get("store_url", "").empty()) return;
  const Json body =
      Json::Object({{"package_name", purchase.package_name}, {"purchase_token", purchase.purchase_token}});
  const auto told = std::make_shared<HttpTransfer>(HttpRequest{.url = Settings::Get("store_url", "") + "consumed",
                                                               .headers = {{"Content-Type", "application/json"}},
                                                               .body = body.Dump(),
                                                               .connect_timeout_ms = kQuestionTimeoutMs,
                                                               .total_timeout_ms = kQuestionTimeoutMs});
  KeepUntilDone(told);
}

}  // namespace

void Store::Consume(const std::string& product_id, std::function<void(std::optional<Purchase>, std::string)> done) {
  StandIn::Answer({"store.consume", {product_id}}, [product_id, done](Outcome outcome) {
    std::vector<Purchase> held = Load();
    const auto found = std::ranges::find(held, product_id, &Purchase::product_id);
    if (outcome != Outcome::Success || found == held.end()) return done(std::nullopt, "The purchase cannot be used up");
    const Purchase consumed = *found;
    held.erase(found);
    KeepHeld(std::move(held), [consumed, done](bool kept) {
      if (!kept) return done(std::nullopt, "The purchase cannot be used up");
      TellConsumed(consumed);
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
