#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/device/store.h"
#include "platform/scene/task.h"

// The game's side of the phone's store: billing starts with the store's public key, the inventory is asked for, a
// payment carries a payload, the results come as events, and a purchase that the server has credited is finished (used
// up). Before every payment, and when the shop asks, the purchases that the store still holds are sent again, so that
// one that was paid for but never credited reaches the server. Main thread only.
class IapManager {
 public:
  MEMBER_ENUM(IapError, Invalid, None, Unknown, TransactionNotFound, PaymentDeferred, ClientInvalid, PaymentCancelled,
              PaymentInvalid, PaymentNotAllowed, StoreProductNotAvailable, PaymentRefunded);
  // Compared by address: a live purchase's events carry DoNothing, a replayed one's a callback of its own.
  using IapErrorCallback = std::shared_ptr<const std::function<void(IapError)>>;
  using TransactionFinishedCallback = std::function<void(const std::string& transaction_id, IapError error)>;
  using ReceiptRefreshedCallback = std::function<void(const std::string& transaction_id, bool use_app_receipt,
                                                      const std::optional<std::string>& app_receipt, IapError error)>;

  struct PaymentTransactionEventArgs {
    std::string BundleID;
    std::string TransactionID;
    platform::DateTime PurchasedDate;
    std::string ProductID;
    int Quantity = 1;
    std::optional<std::string> ApplicationUsername;
    std::optional<std::string> RequestData;
    IapErrorCallback FinalErrorCallback;
  };
  struct PurchasedEventArgs : PaymentTransactionEventArgs {
    std::optional<std::string> TransactionReceipt;
    std::string SignedPurchaseJson;
  };
  struct PurchaseFailedEventArgs : PaymentTransactionEventArgs {
    std::string Error;
    bool Cancelled = false;  // The player chose Cancel on the store's sheet: nothing went wrong.
    // The store did not answer the charge in time: it may still make it, and the purchase then comes at the next look.
    bool Unanswered = false;
  };
  struct PurchaseDeferredEventArgs : PaymentTransactionEventArgs {};

  static IapManager& Instance();
  static const IapErrorCallback DoNothing;
  static IapErrorCallback Callback(std::function<void(IapError)> function);

  virtual ~IapManager() = default;

  // One handler each, set by the purchase manager.
  std::function<void(const PurchasedEventArgs&)> Purchased;
  std::function<void(const PurchaseFailedEventArgs&)> PurchaseFailed;
  std::function<void(const PurchaseDeferredEventArgs&)> PurchaseDeferred;

  virtual std::string ProductPrefix() const = 0;
  virtual bool EnabledProductEvents() const = 0;
  virtual void EnableProductEvents() = 0;
  virtual void DisableProductEvents() = 0;
  virtual bool EnabledTransactionEvents() const = 0;
  virtual void EnableTransactionEvents() = 0;
  virtual void DisableTransactionEvents() = 0;
  virtual bool CanMakePayments() const = 0;
  virtual void PrepareProducts(std::vector<std::string> product_ids) = 0;
  virtual platform::Task WaitForProducts(IapErrorCallback on_error) = 0;
  virtual platform::Task WaitForProductsAndRequestPayment(std::string product_id, int quantity,
                                                          std::optional<std::string> application_username,
                                                          std::string request_data, IapErrorCallback on_error) = 0;
  virtual IapError RequestReceipt(const std::string& transaction_id, ReceiptRefreshedCallback on_refreshed) = 0;
  virtual IapError FinishTransaction(const std::string& transaction_id, TransactionFinishedCallback on_finished) = 0;

 protected:
  void OnPurchased(const PurchasedEventArgs& e);
  void OnPurchaseFailed(const PurchaseFailedEventArgs& e);
  void OnPurchaseDeferred(const PurchaseDeferredEventArgs& e);
};

// Over the store of the phone, which the engine layer reaches.
class AndroidGooglePlayIapManager : public IapManager {
 public:
  MEMBER_ENUM(InventoryState, Null, Receiving, Available, FailedToReceive);
  MEMBER_ENUM(RecoveryState, NONE, RUNNING, DONE, NOTHING, ERROR);
  using Purchase = platform::Store::Purchase;

  AndroidGooglePlayIapManager();
  static AndroidGooglePlayIapManager& Get() { return static_cast<AndroidGooglePlayIapManager&>(Instance()); }

  // Ends once the store has said whether it bills.
  platform::Task InitInAppBillingAndWaitForDone(std::string public_key);

  std::string ProductPrefix() const override { return _ProductPrefix; }
  bool EnabledProductEvents() const override { return _EnabledProductEvents; }
  void EnableProductEvents() override;
  void DisableProductEvents() override;
  bool EnabledTransactionEvents() const override { return _EnabledTransactionEvents; }
  void EnableTransactionEvents() override;
  void DisableTransactionEvents() override;
  bool CanMakePayments() const override { return BillingSupported; }
  void PrepareProducts(std::vector<std::string> product_ids) override;
  platform::Task WaitForProducts(IapErrorCallback on_error) override;
  platform::Task WaitForProductsWithoutRecovery(IapErrorCallback on_error);
  platform::Task WaitForProductsAndRequestPayment(std::string product_id, int quantity,
                                                  std::optional<std::string> application_username,
                                                  std::string request_data, IapErrorCallback on_error) override;
  IapError RequestReceipt(const std::string& transaction_id, ReceiptRefreshedCallback on_refreshed) override;
  IapError FinishTransaction(const std::string& transaction_id, TransactionFinishedCallback on_finished) override;

  void InitRecovery() { m_recoveryState = RecoveryState::RUNNING; }
  void FinishRecovery() { m_recoveryState = RecoveryState::NONE; }
  RecoveryState GetRecoveryState() const { return m_recoveryState; }
  // Of the held purchases that are paid for.
  std::vector<std::string> UnconsumedPurchases() const;
  std::string GetSkuPrice(const std::string& product_id) const;
  bool IsInventoryStateEnd() const {
    return State == InventoryState::Available || State == InventoryState::FailedToReceive;
  }

  // The store's answers.
  void OnDidPurchaseSucceededWithErrorCallback(const Purchase& purchase, IapErrorCallback error_callback);
  void OnDidPurchaseFailedWithErrorCallback(const std::string& error, IapErrorCallback error_callback,
                                            bool cancelled = false, bool unanswered = false);

  InventoryState State = InventoryState::Null;
  std::optional<std::vector<platform::Store::Product>> Skus;
  std::optional<std::vector<Purchase>> Purchases;

 private:
  platform::Task WaitForProductsAndRequestPaymentInternal(std::optional<std::string> product_id, int quantity,
                                                          std::string request_data, IapErrorCallback on_error,
                                                          bool without_recovery);
  void OnDidQueryInventorySucceeded(std::vector<Purchase> purchases, std::vector<platform::Store::Product> skus);
  void OnDidQueryInventoryFailed(const std::string& error);

  bool _EnabledProductEvents = false;
  bool _EnabledTransactionEvents = false;
  std::string _ProductPrefix;
  std::vector<std::string> ProductIDs;
  bool BillingSupportConfirmed = false;
  bool BillingSupported = false;
  // Answers of a query that was asked before the switches were turned off are not heard.
  int m_queryGeneration = 0;
  std::string m_pendingConsume;
  RecoveryState m_recoveryState = RecoveryState::NONE;
};
