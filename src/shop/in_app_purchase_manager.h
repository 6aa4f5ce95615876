#pragma once

#include <functional>
#include <string>
#include <vector>

#include "api/status_code.h"
#include "core/not_built.h"
#include "core/singleton.h"

// The way to the phone's store.
class InAppPurchaseManager : public KeloSingletonBehaviour<InAppPurchaseManager> {
 public:
  enum class ErrorCode { None };
  enum class RecoveryState { NONE, RUNNING, DONE, NOTHING, ERROR };

  static Ref<InAppPurchaseManager> GetInstance() { return Instance(); }

  // False when there is no store.
  bool Initialize(bool reinitialize, bool prepare_not_for_sale);
  Task WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback);
  std::vector<std::string> UnconsumedProductIds() const;
  bool IsNotForSale(const std::string& product_id) const;
  void StartRecovery() { NotBuilt("shop"); }
  RecoveryState GetRecoveryState() const { return NotBuilt("shop"), RecoveryState::NOTHING; }
  Network::StatusCode GetStatusCode() const { return NotBuilt("shop"), Network::StatusCode::NON; }
  void FinishRecovery() { NotBuilt("shop"); }
  void Finish() { NotBuilt("shop"); }
};

class PromoCodeRedemptionReceiver {
 public:
  static void SetRedeemed(bool /*redeemed*/) { NotBuilt("shop"); }
};
