/*
 * Answers for a build that cannot buy: the dummy manager's coroutines end without doing anything,
 * and the symbol lookups of NSErrorIdentifier give a null domain and code -1. The rest turns store
 * records into text and errors into IapManager::IapError. The named identifiers are built through
 * those lookups, and ToIapError compares an NSError with them in turn. A transaction's text holds
 * those of its payment and its error.
 */
#include "shop/store_kit.h"

#include "core/debug.h"
#include "platform/base/format.h"

platform::Task DummyIapManager::WaitForProducts(IapErrorCallback) { co_return; }

platform::Task DummyIapManager::WaitForProductsAndRequestPayment(std::string, int, std::optional<std::string>,
                                                                 std::string, IapErrorCallback) {
  // The error callback is dropped without a call, so a caller that awaits this hears of no failure
  // through it.
  co_return;
}

namespace Halvane::Kpx {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// This edition has no native store kit to ask.
std::optional<std::string> NSErrorIdentifier::DomainConstant(const std::string&) { return std::nullopt; }

int NSErrorIdentifier::CodeConstant(const std::string&) { return CodeUndefined; }

std::string NSError::ToString() const {
  // A null domain prints as nothing, so a default error starts with Error Domain= Code=-1 and ends
  // with an empty pair of quotes.
  std::string text = platform::Format("Error Domain={0} Code={1} ", Domain.value_or(""), Code) + Quoted(Description);
  if (FailureReason) text += " failureReason = " + Quoted(*FailureReason);
  if (RecoverySuggestion) text += " recoverySuggestion = " + Quoted(*RecoverySuggestion);
  return text;
}

}  // namespace Halvane::Kpx

namespace Halvane::Kpx::InAppPurchase {
std::string KPXStoreKitProduct::ToString() const {
  // The outer braces are joined on outside the format text, where braces mark the numbered places.
  return "{" +
         platform::Format(
             "productID = {0}, title = {1}, desc = {2}, price = {3}, formattedPrice = {4}, currencySymbol = {5}, "
             "currency = {6}, country = {7}, downloadable = {8}",
             ProductID, Title, Description, Price, FormattedPrice, CurrencySymbol, CurrencyCode, CountryCode,
             Downloadable ? "True" : "False") +
         "}";
}

std::string KPXStoreKitPayment::ToString() const {
  return "{" +
         platform::Format("productID = {0}, qty = {1}, appUsername = {2}, requestData = {3}", ProductID, Quantity,
                          ApplicationUsername, RequestData) +
         "}";
}

platform::DateTime KPXStoreKitTransaction::TransactionDate() const {
  // Both ends are allowed: 0, the default, goes through unchanged, while -1 is logged and becomes
  // 1970-01-01.
  if (TransactionDateTicks < 0 || TransactionDateTicks > platform::DateTime::MaxValue().Ticks()) {
    Debug::Log(platform::Format("invalid DateTime: dateTicks = {0}, e = out of range", TransactionDateTicks));
    return platform::DateTime(1970, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc);
  }
  return platform::DateTime(TransactionDateTicks, platform::DateTimeKind::Utc);
}

std::string KPXStoreKitTransaction::ToString() const {
  // The state prints as its number, Purchased as 2. Out-of-range ticks also write a log line,
  // through TransactionDate.
  return "{" +
         platform::Format("txnID = {0}, txnState = {1}, payment = {2}, date = {3}, err = {4}, txnReceipt = {5}",
                          TransactionID, static_cast<int>(State), Payment.ToString(),
                          TransactionDate().ToString("yyyy-MM-dd HH:mm:ss"), Error.ToString(), TransactionReceipt) +
         "}";
}

const NSErrorIdentifier& KPXStoreKitError::None() {
  // Built on the first call and kept until the program ends, so the reference may be held, as the
  // table in ToIapError does. The other identifiers work the same way.
  static const NSErrorIdentifier id("KPXStoreKitErrorDomain", "KPXStoreKitErrorNone");
  return id;
}
const NSErrorIdentifier& KPXStoreKitError::TransactionNotFound() {
  static const NSErrorIdentifier id("KPXStoreKitErrorDomain", "KPXStoreKitErrorTransactionNotFound");
  return id;
}
const NSErrorIdentifier& SKError::Unknown() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorUnknown");
  return id;
}
const NSErrorIdentifier& SKError::ClientInvalid() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorClientInvalid");
  return id;
}
const NSErrorIdentifier& SKError::PaymentCancelled() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorPaymentCancelled");
  return id;
}
const NSErrorIdentifier& SKError::PaymentInvalid() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorPaymentInvalid");
  return id;
}
const NSErrorIdentifier& SKError::PaymentNotAllowed() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorPaymentNotAllowed");
  return id;
}
const NSErrorIdentifier& SKError::StoreProductNotAvailable() {
  static const NSErrorIdentifier id("SKErrorDomain", "SKErrorStoreProductNotAvailable");
  return id;
}

IapManager::IapError ToIapError(const NSError& error) {
  using IapError = IapManager::IapError;
  // The first matching row wins. The lookups here give every identifier a null domain and -1, so a
  // default NSError stops at the first row and yields None, while an error with a domain matches
  // no row and ends as Unknown.
  const std::pair<const NSErrorIdentifier&, IapError> table[] = {
      {KPXStoreKitError::None(), IapError::None},
      {SKError::Unknown(), IapError::Unknown},
      {SKError::ClientInvalid(), IapError::ClientInvalid},
      {SKError::PaymentCancelled(), IapError::PaymentCancelled},
      {SKError::PaymentInvalid(), IapError::PaymentInvalid},
      {SKError::PaymentNotAllowed(), IapError::PaymentNotAllowed},
      {SKError::StoreProductNotAvailable(), IapError::StoreProductNotAvailable},
      {KPXStoreKitError::TransactionNotFound(), IapError::TransactionNotFound},
  };
  for (const auto& [identifier, result] : table) {
    if (error.Matches(identifier)) return result;
  }
  return IapError::Unknown;
}

}  // namespace Halvane::Kpx::InAppPurchase
