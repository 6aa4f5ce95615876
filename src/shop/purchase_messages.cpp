/*
 * Builds three requests around a coin purchase and reads the answers of two of them: the shop's
 * status and the credited purchase. Each constructor names its command and adds its parameters.
 * Each Read fills the public fields and returns false when a required part is absent or malformed.
 */
#include "shop/purchase_messages.h"

#include "api/command.h"
#include "core/user_badges.h"
#include "masterdata/tables/shop_tables.h"
#include "platform/base/text.h"

namespace Network {

MessageCheckPurchaseStatus::MessageCheckPurchaseStatus(Callback callback)
    : Message(Command::CheckPurchaseStatus, std::move(callback)) {}

bool MessageCheckPurchaseStatus::Read(const Json& data) {
  if (!IsKeyData(data, "status") || !data["message"].IsString()) return false;
  // The key must be there but may hold null. Then mStatus keeps its value, which is 0 at first and
  // so counts as closed.
  if (!data["status"].IsNull() && !GetData(data, "status", mStatus)) return false;
  std::string message = data["message"].AsString();
  // The server writes its line breaks escaped.
  message = platform::Replace(platform::Replace(message, "\\r\\n", "\n"), "\\n", "\n");
  mMessage = std::move(message);
  return true;
}

MessageCreatePayload::MessageCreatePayload(
    Callback callback, int iapShopItemId, const std::vector<std::shared_ptr<const IapShopItemAdditionsData>>& additions)
    : Message(Command::CreatePayload, std::move(callback)) {
  Param("iap_shop_item_id", iapShopItemId);
  std::vector<int> ids;
  for (const auto& addition : additions) {
    if (addition) ids.push_back(addition->id);
  }
  // Left out altogether when no addition remains after the nulls are skipped, so an empty list
  // isn't sent.
  if (!ids.empty()) Param("iap_shop_item_addition_ids", ids);
}

MessagePurchaseMoneyGoogleplay::MessagePurchaseMoneyGoogleplay(Callback callback, std::string signature,
                                                               std::string signed_purchase)
    : Message(Command::PurchaseMoneyGoogleplay, std::move(callback)) {
  Param("signature", signature);
  Param("signed_purchase", signed_purchase);
}

bool MessagePurchaseMoneyGoogleplay::Read(const Json& data) {
  // The key is required, but null is a valid answer that means no list. Any other value must parse
  // as a list.
  if (!IsKeyData(data, "iap_shop_item_additions")) return false;
  if (data["iap_shop_item_additions"].IsNull()) {
    mIapShopItemAdditions.reset();
  } else if (std::vector<IapShopItemAddition> additions; GetData(data, "iap_shop_item_additions", additions)) {
    mIapShopItemAdditions = std::move(additions);
  } else {
    return false;
  }
  // Badges are optional: without them the answer still succeeds, and the pointer is cleared.
  if (!GetData(data, "user_badges", mUserBadges)) mUserBadges.reset();
  return true;
}

}  // namespace Network
