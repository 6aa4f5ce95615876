/*
 * Keeps a copy of the store's inventory and moves purchases between the store and the game's
 * listeners. A wait call first lets the inventory arrive, hands held purchases to the listeners
 * again, and opens the store's sheet only when none is left over. Listeners get a purchase through
 * events and end it with FinishTransaction, which consumes it. Product events have to be enabled
 * before PrepareProducts, because enabling clears the product list and answers are dropped while
 * they are off.
 */
#include "shop/iap_manager.h"

#include <algorithm>
#include <set>

#include "core/debug.h"

namespace {

using IapError = IapManager::IapError;
using Purchase = platform::Store::Purchase;
// FinishTransaction treats kRefunded as the highest valid state, so a state added here must be
// added to that range check too.
constexpr int kPurchased = 0, kCancelled = 1, kRefunded = 2;
// The store's responses when the player cancels its sheet, and when the store does not answer.
constexpr int kUserCancelled = 1, kServiceUnavailable = 2;

}  // namespace

// Passed where nobody waits for a result. The callbacks are called through the pointer without a
// null check, so this stands in for null.
const IapManager::IapErrorCallback IapManager::DoNothing =
    std::make_shared<const std::function<void(IapError)>>([](IapError) {});

// The shared pointer lets event arguments and store callbacks hold the same function beyond the
// call that made it.
IapManager::IapErrorCallback IapManager::Callback(std::function<void(IapError)> function) {
  return std::make_shared<const std::function<void(IapError)>>(std::move(function));
}

// Built on the first call and the same object from then on.
IapManager& IapManager::Instance() {
  static AndroidGooglePlayIapManager instance;
  return instance;
}

// A listener has to see to it that e.FinalErrorCallback is called in the end with something other
// than Invalid, since the replay of held purchases waits for that.
void IapManager::OnPurchased(const PurchasedEventArgs& e) {
  if (Purchased) Purchased(e);
}

void IapManager::OnPurchaseFailed(const PurchaseFailedEventArgs& e) {
  if (PurchaseFailed) PurchaseFailed(e);
}

void IapManager::OnPurchaseDeferred(const PurchaseDeferredEventArgs& e) {
  if (PurchaseDeferred) PurchaseDeferred(e);
}

// The store

AndroidGooglePlayIapManager::AndroidGooglePlayIapManager() : _ProductPrefix(platform::Store::PackageName() + ".") {}

platform::Task AndroidGooglePlayIapManager::InitInAppBillingAndWaitForDone(std::string public_key) {
  // Both flags are lowered before Init, so a repeated call waits for a new answer. The wait ends
  // on a refusal as well; the caller has to read BillingSupported to tell the two apart.
  BillingSupportConfirmed = BillingSupported = false;
  platform::Store::Init(public_key, [this](bool supported, const std::string& error) {
    if (!supported) Debug::Log("OnDidReceiveBillingNotSupported: " + error);
    BillingSupportConfirmed = true;
    BillingSupported = supported;
  });
  co_await platform::Until([this] { return BillingSupportConfirmed; });
}

void AndroidGooglePlayIapManager::EnableProductEvents() {
  // A second call keeps the inventory already loaded instead of starting over.
  if (_EnabledProductEvents) return;
  State = InventoryState::Null;
  ProductIDs.clear();
  Skus.reset();
  Purchases.reset();
  _EnabledProductEvents = true;
}

void AndroidGooglePlayIapManager::DisableProductEvents() {
  if (!_EnabledProductEvents) return;
  // Makes the answer of a query still on its way out of date, so it is dropped even if product
  // events are enabled again before it comes.
  ++m_queryGeneration;
  ProductIDs.clear();
  _EnabledProductEvents = false;
  Skus.reset();
  Purchases.reset();
  State = InventoryState::Null;
}

// The ids are taken by value, so passing ProductIDs itself, as the reloads do, is fine. With no
// ids nothing is asked and State stays as it was.
void AndroidGooglePlayIapManager::PrepareProducts(std::vector<std::string> product_ids) {
  ProductIDs = std::move(product_ids);
  if (ProductIDs.empty()) return;
  State = InventoryState::Receiving;
  // The purchases are forgotten during the query but Skus stay, so prices can still be read
  // meanwhile.
  Purchases.reset();
  const int generation = ++m_queryGeneration;
  platform::Store::QueryInventory(
      ProductIDs, [this, generation](std::optional<platform::Store::Inventory> inventory, const std::string& error) {
        // Only the newest query counts: if query 5 starts before query 4 has answered, the answer
        // to 4 finds generation 5 and is ignored.
        if (generation != m_queryGeneration || !_EnabledProductEvents) return;
        if (inventory) return OnDidQueryInventorySucceeded(inventory->purchases, inventory->products);
        OnDidQueryInventoryFailed(error);
      });
}

void AndroidGooglePlayIapManager::OnDidQueryInventorySucceeded(std::vector<Purchase> purchases,
                                                               std::vector<platform::Store::Product> skus) {
  Skus = std::move(skus);
  Purchases = std::move(purchases);
  // Set after the data, because waiting tasks go on once State leaves Receiving and then read both
  // lists.
  State = InventoryState::Available;
}

void AndroidGooglePlayIapManager::OnDidQueryInventoryFailed(const std::string& error) {
  Debug::Log("OnDidQueryInventoryFailed: " + error);
  Skus.reset();
  Purchases.reset();
  // WaitForProductsAndRequestPaymentInternal takes this state as the sign to query once more.
  State = InventoryState::FailedToReceive;
}

void AndroidGooglePlayIapManager::EnableTransactionEvents() {
  if (_EnabledTransactionEvents) return;
  // Reads the inventory afresh unless a query is already running, whose answer will do.
  if (State != InventoryState::Receiving) PrepareProducts(ProductIDs);
  _EnabledTransactionEvents = true;
}

void AndroidGooglePlayIapManager::DisableTransactionEvents() { _EnabledTransactionEvents = false; }

// Refunded and cancelled purchases are left out. The result is also empty while no inventory is
// loaded, so empty does not prove that nothing is held.
std::vector<std::string> AndroidGooglePlayIapManager::UnconsumedPurchases() const {
  std::vector<std::string> ids;
  for (const Purchase& purchase : Purchases.value_or(std::vector<Purchase>{})) {
    if (purchase.purchase_state == kPurchased) ids.push_back(purchase.product_id);
  }
  return ids;
}

// An empty string means either that no inventory has arrived or that the store does not list the
// product.
std::string AndroidGooglePlayIapManager::GetSkuPrice(const std::string& product_id) const {
  if (!Skus) return {};
  const auto found = std::ranges::find(*Skus, product_id, &platform::Store::Product::product_id);
  return found == Skus->end() ? std::string() : found->price;
}

// Waiting for the inventory, sending held purchases again, and paying

platform::Task AndroidGooglePlayIapManager::WaitForProducts(IapErrorCallback on_error) {
  // No product id means that nothing is bought; the quantity of 1 is there to pass the check
  // further down.
  return WaitForProductsAndRequestPaymentInternal(std::nullopt, 1, {}, std::move(on_error), false);
}

platform::Task AndroidGooglePlayIapManager::WaitForProductsWithoutRecovery(IapErrorCallback on_error) {
  return WaitForProductsAndRequestPaymentInternal(std::nullopt, 1, {}, std::move(on_error), true);
}

platform::Task AndroidGooglePlayIapManager::WaitForProductsAndRequestPayment(std::string product_id, int quantity,
                                                                             std::optional<std::string>,
                                                                             std::string request_data,
                                                                             IapErrorCallback on_error) {
  return WaitForProductsAndRequestPaymentInternal(std::move(product_id), quantity, std::move(request_data),
                                                  std::move(on_error), false);
}

// Makes at most two passes. The first replays what the store holds and queries again; the second
// only checks the outcome. With one paid purchase held, pass 0 replays it and, if it was consumed,
// pass 1 finds nothing and the payment may start. If it is still held, unconsumed stays true and
// the call ends with an error without opening the sheet.
platform::Task AndroidGooglePlayIapManager::WaitForProductsAndRequestPaymentInternal(
    std::optional<std::string> product_id, int quantity, std::string request_data, IapErrorCallback on_error,
    bool without_recovery) {
  bool unconsumed = false;
  IapError recovery = IapError::None;
  for (int pass = 0;; ++pass) {
    if (!CanMakePayments()) {
      recovery = IapError::ClientInvalid;
      break;
    }
    // A failed query is tried again once in each pass. If no query was ever made, the wait below
    // ends at once and the next line leaves the loop.
    if (State == InventoryState::FailedToReceive) PrepareProducts(ProductIDs);
    co_await platform::Until([this] { return State != InventoryState::Receiving; });
    if (State != InventoryState::Available) break;
    if (without_recovery) break;
    // A copy, because the replay erases from and adds to Purchases while the loop runs.
    const std::vector<Purchase> held = Purchases.value_or(std::vector<Purchase>{});
    // Only the first pass can tell that there was nothing to recover; in the second an empty list
    // means the replay worked.
    if (pass == 0 && held.empty() && m_recoveryState == RecoveryState::RUNNING)
      m_recoveryState = RecoveryState::NOTHING;
    unconsumed = std::ranges::any_of(held, [](const Purchase& purchase) {
      return purchase.purchase_state == kPurchased || purchase.purchase_state == kRefunded;
    });
    if (pass > 0 || !unconsumed) break;

    // One replay for each purchase token, each waiting for its result.
    std::set<std::string> tokens;
    for (const Purchase& purchase : held) {
      // A token that appears twice in the inventory is delivered once.
      if (!tokens.insert(purchase.purchase_token).second) continue;
      // Invalid marks that no answer has come yet. The value is shared with the callback, which
      // may be called long after this function is suspended.
      auto result = std::make_shared<IapError>(IapError::Invalid);
      OnDidPurchaseSucceededWithErrorCallback(purchase, Callback([result](IapError error) { *result = error; }));
      co_await platform::Until([result] { return *result != IapError::Invalid; });
      // A cancelled purchase does not hold up the others. Any other error ends the replay, though
      // the inventory is still queried again below.
      if (*result != IapError::None && *result != IapError::PaymentCancelled) {
        recovery = *result;
        break;
      }
    }
    // Asks the store again, so the second pass judges by what it really holds and not by the local
    // list.
    PrepareProducts(ProductIDs);
  }

  IapError error = IapError::None;
  if (State != InventoryState::Available || unconsumed || recovery != IapError::None) {
    // The caller gets Unknown for all of these cases; the exact recovery error is not passed on.
    error = IapError::Unknown;
  } else if (quantity != 1) {
    error = IapError::PaymentInvalid;
  } else if (product_id) {
    // Buy is not awaited: the task ends while the sheet may still be open, and the outcome arrives
    // through the Purchased or PurchaseFailed event. on_error covers only what goes wrong before
    // this point.
    platform::Store::Buy(*product_id, request_data,
                         [this](std::optional<Purchase> purchase, const std::string& failure, int response) {
                           if (!_EnabledTransactionEvents) return;
                           if (purchase) return OnDidPurchaseSucceededWithErrorCallback(*purchase, DoNothing);
                           OnDidPurchaseFailedWithErrorCallback(failure, DoNothing, response == kUserCancelled,
                                                                response == kServiceUnavailable);
                         });
  }
  if (error != IapError::None && on_error) (*on_error)(error);
  // Only a running recovery is closed here, so NOTHING from the first pass stays.
  if (m_recoveryState == RecoveryState::RUNNING) {
    m_recoveryState = recovery == IapError::None ? RecoveryState::DONE : RecoveryState::ERROR;
  }
}

void AndroidGooglePlayIapManager::OnDidPurchaseSucceededWithErrorCallback(const Purchase& purchase,
                                                                          IapErrorCallback error_callback) {
  // A purchase can arrive while the list is empty or being queried again. It is entered before any
  // event is raised, because FinishTransaction looks it up by its token; an older entry for the
  // same product is replaced.
  if (!Purchases) Purchases.emplace();
  std::erase_if(*Purchases, [&](const Purchase& held) { return held.product_id == purchase.product_id; });
  Purchases->push_back(purchase);
  PurchasedEventArgs e;
  e.BundleID = purchase.package_name;
  // The purchase token serves as the transaction id, and it is what a listener has to give to
  // FinishTransaction.
  e.TransactionID = purchase.purchase_token;
  // The store gives milliseconds since 1970: 86400000 becomes 2 January 1970.
  e.PurchasedDate = platform::DateTime(1970, 1, 1) + platform::TimeSpan::FromMilliseconds(purchase.purchase_time);
  e.ProductID = purchase.product_id;
  e.Quantity = 1;
  e.RequestData = purchase.developer_payload;
  e.TransactionReceipt = purchase.signature;
  e.SignedPurchaseJson = purchase.original_json;
  e.FinalErrorCallback = error_callback;
  if (purchase.purchase_state == kPurchased) return OnPurchased(e);
  if (purchase.purchase_state == kRefunded) {
    // A refunded purchase is consumed here and not reported as bought. FinishTransaction answers
    // in one of two ways: an error returned at once, with the callback not called, or None and a
    // later callback. Passing on the returned error covers the first way.
    const IapError finished = FinishTransaction(
        purchase.purchase_token, [error_callback](const std::string&, IapError result) { (*error_callback)(result); });
    if (finished != IapError::None) (*error_callback)(finished);
    return;
  }
  OnDidPurchaseFailedWithErrorCallback("Purchase canceled by the user", error_callback);
}

void AndroidGooglePlayIapManager::OnDidPurchaseFailedWithErrorCallback(const std::string& error,
                                                                       IapErrorCallback error_callback, bool cancelled,
                                                                       bool unanswered) {
  // Cancelled and Unanswered let a listener tell a closed sheet and an unreachable store from
  // other failures.
  PurchaseFailedEventArgs e;
  e.Error = error;
  e.Cancelled = cancelled;
  e.Unanswered = unanswered;
  e.FinalErrorCallback = std::move(error_callback);
  OnPurchaseFailed(e);
}

IapError AndroidGooglePlayIapManager::RequestReceipt(const std::string& transaction_id,
                                                     ReceiptRefreshedCallback on_refreshed) {
  // Asks the store nothing: the callback runs before this returns, with no receipt. It is called
  // unchecked, so it must be set.
  on_refreshed(transaction_id, false, std::nullopt, IapError::None);
  return IapError::None;
}

// None as the return value means that consuming has started and on_finished will get the result;
// any other value is final and on_finished is not called.
IapError AndroidGooglePlayIapManager::FinishTransaction(const std::string& transaction_id,
                                                        TransactionFinishedCallback on_finished) {
  if (!Purchases) return IapError::TransactionNotFound;
  const auto found = std::ranges::find(*Purchases, transaction_id, &Purchase::purchase_token);
  if (found == Purchases->end()) return IapError::TransactionNotFound;
  // Copied before the entry is erased, as the callback still needs its state. Erasing first also
  // makes a second call for the same token end in TransactionNotFound instead of consuming twice.
  const Purchase purchase = *found;
  Purchases->erase(found);
  // Nothing was paid, so the entry is dropped from the list without asking the store.
  if (purchase.purchase_state == kCancelled) return IapError::PaymentCancelled;
  if (purchase.purchase_state < 0 || purchase.purchase_state > kRefunded) return IapError::PaymentInvalid;
  m_pendingConsume = transaction_id;
  platform::Store::Consume(purchase.product_id, [this, purchase, transaction_id, on_finished](
                                                    std::optional<Purchase> consumed, const std::string&) {
    // An answer that names another purchase is ignored. A failure carries no purchase and so
    // passes this test, ending as PaymentInvalid.
    if (consumed && consumed->purchase_token != transaction_id) return;
    m_pendingConsume.clear();
    IapError result = IapError::PaymentInvalid;
    // Consuming a refunded purchase works too but reports PaymentRefunded, so the listener can
    // tell it from a paid one.
    if (consumed) result = purchase.purchase_state == kPurchased ? IapError::None : IapError::PaymentRefunded;
    if (on_finished) on_finished(transaction_id, result);
  });
  return IapError::None;
}
