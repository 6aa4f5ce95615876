// The requests around a purchase of premium coins through the phone's store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "core/award_item.h"

struct IapShopItemAdditionsData;
struct UserBadges;

// A bonus that the server granted with a purchase.
struct IapShopItemAddition : AwardItem {
  RECORD(IapShopItemAddition)
};

// The records of a product's state at the store; no request fills them.
struct ProductTypeStatus {
  std::string product_type;
  std::string payload;
  int status = 0;

  RECORD(ProductTypeStatus, FIELDS(product_type, payload, status))
};

struct IncompleteProductType {
  std::string product_type;
  std::string payload;

  RECORD(IncompleteProductType, FIELDS(product_type, payload))
};

namespace Network {

// A status of 0 means that premium coins cannot be bought now, and the message says why.
class MessageCheckPurchaseStatus : public Message {
 public:
  explicit MessageCheckPurchaseStatus(Callback callback);

  int mStatus = 0;
  std::string mMessage;

 private:
  bool Read(const Json& data) override;
};

// The payload that the store is to carry with the purchase, which the server checks when it credits the coins.
class MessageCreatePayload : public Message {
 public:
  MessageCreatePayload(Callback callback, int iapShopItemId,
                       const std::vector<std::shared_ptr<const IapShopItemAdditionsData>>& additions);

  std::string mPayload;

 private:
  bool Read(const Json& data) override { return GetData(data, "payload", mPayload); }
};

// The store's proof of a purchase: its signature, and the purchase as it signed it, byte for byte.
class MessagePurchaseMoneyGoogleplay : public Message {
 public:
  MessagePurchaseMoneyGoogleplay(Callback callback, std::string signature, std::string signed_purchase);

  std::optional<std::vector<IapShopItemAddition>> mIapShopItemAdditions;
  std::shared_ptr<UserBadges> mUserBadges;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
