// The billing layer's pieces for builds without the phone's store: a manager that sells nothing, and the records and
// error names of the other platform's store kit, which nothing in this edition drives.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "shop/iap_manager.h"

// Every operation answers at once that nothing can be bought.
class DummyIapManager : public IapManager {
 public:
  std::string ProductPrefix() const override { return {}; }
  bool EnabledProductEvents() const override { return false; }
  void EnableProductEvents() override {}
  void DisableProductEvents() override {}
  bool EnabledTransactionEvents() const override { return false; }
  void EnableTransactionEvents() override {}
  void DisableTransactionEvents() override {}
  bool CanMakePayments() const override { return false; }
  void PrepareProducts(std::vector<std::string>) override {}
  platform::Task WaitForProducts(IapErrorCallback on_error) override;
  platform::Task WaitForProductsAndRequestPayment(std::string product_id, int quantity,
                                                  std::optional<std::string> application_username,
                                                  std::string request_data, IapErrorCallback on_error) override;
  IapError RequestReceipt(const std::string&, ReceiptRefreshedCallback) override { return IapError::PaymentNotAllowed; }
  IapError FinishTransaction(const std::string&, TransactionFinishedCallback) override {
    return IapError::PaymentNotAllowed;
  }
};

namespace Halvane::Kpx {

// A domain and a code that the native side names by symbol; without a native side they are null and undefined.
class NSErrorIdentifier {
 public:
  static constexpr int CodeUndefined = -1;
  static std::optional<std::string> DomainConstant(const std::string& symbol);
  static int CodeConstant(const std::string& symbol);

  NSErrorIdentifier(const std::string& domain_symbol, const std::string& code_symbol)
      : Domain(DomainConstant(domain_symbol)), Code(CodeConstant(code_symbol)) {}

  const std::optional<std::string> Domain;
  const int Code;
};

struct NSError {
  std::optional<std::string> Domain;
  int Code = NSErrorIdentifier::CodeUndefined;
  std::string Description;
  std::optional<std::string> FailureReason;
  std::optional<std::string> RecoverySuggestion;

  bool Matches(const NSErrorIdentifier& identifier) const { return Matches(identifier.Domain, identifier.Code); }
  bool Matches(const std::optional<std::string>& domain, int code) const { return Domain == domain && Code == code; }
  std::string ToString() const;
};

}  // namespace Halvane::Kpx

namespace Halvane::Kpx::InAppPurchase {

struct KPXStoreKitProduct {
  std::string ProductID, Title, Description;
  int Price = 0;
  std::string FormattedPrice, CurrencySymbol, CurrencyCode, CountryCode;
  bool Downloadable = false;
  std::string ToString() const;
};

struct KPXStoreKitPayment {
  std::string ProductID;
  int Quantity = 0;
  std::string ApplicationUsername, RequestData;
  std::string ToString() const;
};

struct KPXStoreKitTransaction {
  enum class TransactionState { Unknown, Purchasing, Purchased, Failed, Restored, Deferred };

  // 1970-01-01 UTC for ticks outside the dates that can be written.
  platform::DateTime TransactionDate() const;
  std::string ToString() const;

  int64_t TransactionDateTicks = 0;
  NSError Error;
  KPXStoreKitPayment Payment;
  std::string TransactionID, TransactionReceipt;
  TransactionState State = TransactionState::Unknown;
};

struct KPXStoreKitError {
  static const NSErrorIdentifier& None();
  static const NSErrorIdentifier& TransactionNotFound();
};

struct SKError {
  static const NSErrorIdentifier& Unknown();
  static const NSErrorIdentifier& ClientInvalid();
  static const NSErrorIdentifier& PaymentCancelled();
  static const NSErrorIdentifier& PaymentInvalid();
  static const NSErrorIdentifier& PaymentNotAllowed();
  static const NSErrorIdentifier& StoreProductNotAvailable();
};

// The first identifier that the error matches, in the order of the store kit's errors; Unknown otherwise.
IapManager::IapError ToIapError(const NSError& error);

}  // namespace Halvane::Kpx::InAppPurchase
