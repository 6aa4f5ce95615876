#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/not_built.h"
#include "core/singleton.h"

// The way to the phone's store.
class InAppPurchaseManager : public KeloSingletonBehaviour<InAppPurchaseManager> {
 public:
  enum class ErrorCode { None };

  static Ref<InAppPurchaseManager> GetInstance() { return Instance(); }

  // False when there is no store.
  bool Initialize(bool reinitialize, bool prepare_not_for_sale);
  Task WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback);
  std::vector<std::string> UnconsumedProductIds() const;
  bool IsNotForSale(const std::string& product_id) const;
  void Finish() { NotBuilt("store"); }
};

class PromoCodeRedemptionReceiver {
 public:
  static void SetRedeemed(bool /*redeemed*/) { NotBuilt("store"); }
};
