#include "shop/in_app_purchase_manager.h"

bool InAppPurchaseManager::Initialize(bool, bool) {
  NotBuilt("shop");
  return false;
}

Task InAppPurchaseManager::WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback) {
  NotBuilt("shop");
  callback(ErrorCode::None);
  co_return;
}

std::vector<std::string> InAppPurchaseManager::UnconsumedProductIds() const {
  NotBuilt("shop");
  return {};
}

bool InAppPurchaseManager::IsNotForSale(const std::string&) const {
  NotBuilt("shop");
  return false;
}
