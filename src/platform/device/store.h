#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/fields.h"

namespace platform {

// Stands in for the phone's store: "store.init", "store.inventory", "store.purchase" and "store.consume". Its products
// and their prices are the setting "store_catalogue" (product id: [title, price in micros, currency] and, for the
// stand-ins' other languages, {language: title}). The store's own listener, at the setting "store_url", charges and
// signs each purchase that the player confirms; the game holds only the public half of its key, with which billing
// starts and which every purchase it is given must match. Purchases stay on the device until they are consumed, so a
// purchase that was paid for survives a crash. Their file is written off the frame, and what is answered is on the
// device first. Main thread only; every answer comes in a later frame.
class Store {
 public:
  struct Product {
    std::string product_id;
    std::string title;
    std::string price;  // "€0.99", or "0,99 €" in French: as the stand-ins' language writes it.
    int64_t price_micros = 0;
    std::string currency;
  };

  enum class State { Purchased = 0, Cancelled = 1, Refunded = 2 };

  struct Purchase {
    std::string order_id;
    std::string package_name;
    std::string product_id;
    int64_t purchase_time = 0;  // Milliseconds since 1970.
    int purchase_state = 0;
    std::string developer_payload;
    std::string purchase_token;
    std::string original_json;  // What the signature covers, byte for byte.
    std::string signature;      // Base64.

    RECORD(Purchase, FIELDS(order_id, package_name, product_id, purchase_time, purchase_state, developer_payload,
                            purchase_token, original_json, signature))
  };

  struct Inventory {
    std::vector<Purchase> purchases;  // Every unconsumed purchase, whatever was asked for.
    std::vector<Product> products;    // The details of the products asked for.
  };

  // The answer says whether billing is supported; a scripted Error means it is not.
  static void Init(const std::string& public_key, std::function<void(bool supported, std::string error)> done);
  // No inventory comes with an error text.
  static void QueryInventory(const std::vector<std::string>& product_ids,
                             std::function<void(std::optional<Inventory>, std::string error)> done);
  // Shows the store's sheet. Confirm has the store charge, and keeps the signed purchase before it answers; Cancel
  // (response 1), a scripted Error, a store that cannot be reached or a device that cannot keep the purchase answers
  // with an error text and no purchase. A scripted Silence is charged and kept, and never answers.
  static void Buy(const std::string& product_id, const std::string& developer_payload,
                  std::function<void(std::optional<Purchase>, std::string error, int response)> done);
  // Forgets the product's purchase. A scripted Error keeps it, as does a device that cannot write.
  static void Consume(const std::string& product_id,
                      std::function<void(std::optional<Purchase>, std::string error)> done);

  // What the device holds, oldest first.
  static std::vector<Purchase> Held();
  // A purchase of a product that the game does not sell, with no payload, as a promo code redeemed at the store
  // gives. For tools: it waits for the store, and throws when the store does not grant it.
  static void GrantPromo(const std::string& product_id);
  // The promo receiver's flag, kept on the device.
  static bool IsPromoRedeemed();
  static void SetPromoRedeemed(bool redeemed);
  static std::string PackageName();
  // A price as the store shows it, in the stand-ins' language.
  static std::string FormatPrice(int64_t micros, const std::string& currency);
};

}  // namespace platform
