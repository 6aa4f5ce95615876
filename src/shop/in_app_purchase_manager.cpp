#include "shop/in_app_purchase_manager.h"

bool InAppPurchaseManager::Initialize(bool, bool) {
  NotBuilt("store");
  return false;
}

Task InAppPurchaseManager::WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback) {
  NotBuilt("store");
  callback(ErrorCode::None);
  co_return;
}

std::vector<std::string> InAppPurchaseManager::UnconsumedProductIds() const {
  NotBuilt("store");
  return {};
}

bool InAppPurchaseManager::IsNotForSale(const std::string&) const {
  NotBuilt("store");
  return false;
}
