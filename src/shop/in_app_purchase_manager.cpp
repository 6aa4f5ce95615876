/*
 * Carries a purchase from the player's choice to the server's credit, and handles again the
 * purchases that the store still holds. StartPurchase records a request; OnStep takes it once the
 * store is ready, gets a payload from the server through the message queue and starts the payment.
 * The store answers by events: OnPurchased sends the receipt to the server, and OnPurchaseMoney
 * has the store use the purchase up once the server holds it. Recovery takes the same path, told
 * apart by its callback. What the player is still to be told lives in the save data.
 */
#include "shop/in_app_purchase_manager.h"

#include <algorithm>

#include "api/message_queue.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/user_badges.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "home/unanswered_deals.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/tables/shop_tables.h"
#include "masterdata/text_data.h"
#include "platform/base/settings.h"
#include "platform/base/text.h"
#include "platform/device/store.h"
#include "platform/render/text_layout.h"

REGISTER_COMPONENT(InAppPurchaseManager);

namespace {

using IapError = IapManager::IapError;
using StatusCode = Network::StatusCode;

AndroidGooglePlayIapManager& Store() { return AndroidGooglePlayIapManager::Get(); }

// The store's public key, which the deployment supplies.
std::string StorePublicKey() { return platform::Settings::Get("store_public_key", ""); }

}  // namespace

// The products

bool InAppPurchaseManager::CreateProductIDs() {
  mStatusCode = StatusCode::SUCCESS;
  mErrorType = ERROR_TYPE::E_OK;
  const auto& user = GameStateManager::mUserData.mValue();
  IapShopItemDataManager::LoadIfEmpty();
  // Without user data the list is made for division 0.
  const auto products = IapShopItemDataManager::MakeList(4, user ? user->division_id : 0);
  if (products.empty()) {
    mErrorType = ERROR_TYPE::E_CREATE_PRODUCT_IDS;
    return false;
  }
  // The three lists are set together, and only once there are products: after the early return
  // above they stay unset, so the next Initialize tries again.
  mProductIDs.emplace();
  m_productIDsNotForSale.emplace();
  mProductDataArray.emplace();
  for (const auto& product : products) {
    if (product->IsNotForSale()) {
      m_productIDsNotForSale->push_back(product->product_type);
    } else {
      mProductDataArray->push_back(product);
      mProductIDs->push_back(product->product_type);
    }
  }
  return true;
}

// True means that the work was started, not that it is done; mIsInitialized tells that. A
// reinitialization must not clear the flag here: its task begins with Shutdown, which waits for
// the flag to be true, and the flag is set only after that task ends, so both would wait forever.
bool InAppPurchaseManager::Initialize(bool reinitialize, bool prepare_not_for_sale) {
  if (!reinitialize) mIsInitialized = false;
  if ((!mProductIDs || !mProductDataArray) && !CreateProductIDs()) return false;
  if (!mProductIDs || mProductIDs->empty()) {
    mErrorType = ERROR_TYPE::E_CREATE_PRODUCT_IDS;
    return false;
  }
  // Either list can be read here, because CreateProductIDs sets them together and Shutdown drops
  // them together.
  mIapInitializer = StartTask(InitializeTask(
      reinitialize, prepare_not_for_sale ? *m_productIDsNotForSale : *mProductIDs, prepare_not_for_sale));
  StartTask(WaitForInitialized(mIapInitializer));
  return true;
}

// The ids are taken by value, as the task outlives the call that starts it. When the products not
// for sale are prepared, the purchase events are not switched on, and while they are off OnStep
// starts no payment.
Task InAppPurchaseManager::InitializeTask(bool reinitialize, std::vector<std::string> product_ids,
                                          bool prepare_not_for_sale) {
  if (reinitialize) co_await Shutdown(true);
  co_await Store().InitInAppBillingAndWaitForDone(StorePublicKey());
  Store().EnableProductEvents();
  Store().PrepareProducts(std::move(product_ids));
  if (!prepare_not_for_sale) InitializeTransactionEvent();
}

// The flag says that the steps have run, not that the store bills; CanMakePayments answers that
// separately.
Task InAppPurchaseManager::WaitForInitialized(platform::TaskHandle initializer) {
  co_await initializer;
  mIsInitialized = true;
}

// Each half checks its own state, so a second call changes nothing. The handlers are set before
// the events are switched on, so that the first event already finds them.
void InAppPurchaseManager::InitializeTransactionEvent() {
  if (!mApiMessageQueue) {
    const Ref<Node> queue = Node::Create("MessageQueue");
    queue->SetParent(node());
    mApiMessageQueue = queue->Add<Network::MessageQueue>();
    mApiMessageQueue->Run();
  }
  AndroidGooglePlayIapManager& store = Store();
  if (!store.EnabledTransactionEvents()) {
    store.Purchased = Bind(&InAppPurchaseManager::OnPurchased);
    store.PurchaseFailed = Bind(&InAppPurchaseManager::OnPurchaseFailed);
    store.PurchaseDeferred = Bind(&InAppPurchaseManager::OnPurchaseDeferred);
    store.EnableTransactionEvents();
  }
}

// The reverse of InitializeTransactionEvent: events go off before their handlers are cleared.
// Shutdown and OnDestroy may both get here, and the second call finds nothing left to do.
void InAppPurchaseManager::FinalizeTransactionEvent() {
  if (mApiMessageQueue) {
    mApiMessageQueue->Stop();
    mApiMessageQueue->node()->Destroy();
    mApiMessageQueue = nullptr;
  }
  AndroidGooglePlayIapManager& store = Store();
  if (store.EnabledTransactionEvents()) {
    store.DisableTransactionEvents();
    store.Purchased = nullptr;
    store.PurchaseFailed = nullptr;
    store.PurchaseDeferred = nullptr;
  }
}

void InAppPurchaseManager::Finish() { StartTask(Shutdown(false)); }

// Waits for a running initialization to end, so that nothing is torn down halfway. The product
// lists survive a reinitialization; a final shutdown drops them, and the next Initialize then
// reads the table again.
Task InAppPurchaseManager::Shutdown(bool reinitialize) {
  co_await platform::Until([this] { return mIsInitialized; });
  FinalizeTransactionEvent();
  Store().DisableProductEvents();
  if (!reinitialize) {
    mProductIDs.reset();
    m_productIDsNotForSale.reset();
    mProductDataArray.reset();
  }
  mIsInitialized = false;
}

void InAppPurchaseManager::OnDestroy() { FinalizeTransactionEvent(); }

// Before the lists are made, and after a final shutdown, the answer is false for every product.
bool InAppPurchaseManager::IsNotForSale(const std::string& product_id) const {
  return m_productIDsNotForSale && std::ranges::count(*m_productIDsNotForSale, product_id) > 0;
}

bool InAppPurchaseManager::CanMakePayments() const { return Store().CanMakePayments(); }

bool InAppPurchaseManager::IsInventoryStateEnd() const { return Store().IsInventoryStateEnd(); }

std::string InAppPurchaseManager::GetSkuPrice(const std::string& product_id) const {
  return Store().GetSkuPrice(product_id);
}

std::vector<std::string> InAppPurchaseManager::UnconsumedProductIds() const { return Store().UnconsumedPurchases(); }

std::string InAppPurchaseManager::GetErrorString() const {
  // A failed request's status code goes before the local error type. With status SUCCESS and
  // E_PURCHASE_FAILED, for example, the number shown is that of E_PURCHASE_FAILED.
  const int number = mStatusCode != StatusCode::SUCCESS ? static_cast<int>(mStatusCode) : static_cast<int>(mErrorType);
  // The store's silence is no failure to verify: the charge may yet be made, and is then delivered.
  const bool unanswered = mUnanswered && mStatusCode == StatusCode::SUCCESS;
  return Utility::StringFormat(TextDataManager::Change(unanswered ? "MSG_BILLING_UNANSWERED" : "MSG_ERROR_89"), number);
}

// A purchase

bool InAppPurchaseManager::StartPurchase(int id, Additions additions) {
  if (mRequestIapProcess) {
    mErrorType = ERROR_TYPE::E_CREATE_API;
    return true;
  }
  // The two flags end at different times: mRequestIapProcess falls when OnStep takes the request,
  // mRunningBuyProcess stays up until the purchase has been credited, refused, failed or deferred.
  mRequestIapProcess = mRunningBuyProcess = true;
  mSelectId = id;
  m_iapShopItemAdditionIds = std::move(additions);
  mStatusCode = StatusCode::SUCCESS;
  mErrorType = ERROR_TYPE::E_OK;
  mCancelled = mUnanswered = false;
  return true;
}

// With no queue, before the purchase events are set up or after they are torn down, the message is
// dropped.
void InAppPurchaseManager::Enqueue(std::shared_ptr<Network::Message> message) {
  if (mApiMessageQueue) mApiMessageQueue->Enqueue(std::move(message));
}

void InAppPurchaseManager::OnStep() {
  // A request made too early is not lost: its flag stays up and is looked at again at the next
  // step.
  if (!mIsInitialized || !Store().EnabledTransactionEvents() || !mRequestIapProcess) return;
  std::shared_ptr<const IapShopItemData> product;
  for (const auto& row : mProductDataArray.value_or(std::vector<std::shared_ptr<const IapShopItemData>>{})) {
    if (row->id == mSelectId) product = row;
  }
  // Cleared before anything is sent, or the next step would ask for a second payload and start a
  // second payment.
  mRequestIapProcess = false;
  if (!product || !CanMakePayments()) {
    mRunningBuyProcess = false;
    mErrorType = ERROR_TYPE::E_UNKNOWN;
    return;
  }
  // The payload must come first, since the payment carries it. The callback given to the store
  // reports errors; a purchase that succeeds arrives through OnPurchased instead.
  Enqueue(std::make_shared<Network::MessageCreatePayload>(
      Bind([this, product](Network::Message& message) {
        mStatusCode = message.mStatusCode;
        if (!message.mIsSuccess) return OnPayload(message);
        const std::string payload = message.As<Network::MessageCreatePayload>()->mPayload;
        StartTask(Store().WaitForProductsAndRequestPayment(product->product_type, 1, std::nullopt, payload,
                                                           IapManager::Callback(Bind([this](IapError) {
                                                             mRunningBuyProcess = false;
                                                             mErrorType = ERROR_TYPE::E_CREATE_API;
                                                           }))));
        return true;
      }),
      product->id, m_iapShopItemAdditionIds));
}

// A failed payload: nothing is paid, and the request's own dialog tells why.
bool InAppPurchaseManager::OnPayload(Network::Message& message) {
  mRequestIapProcess = mRunningBuyProcess = false;
  message.checkCallbackStatus();
  mErrorType = message.mStatusCallback == Network::Message::StatusCallback::RETURN_TOP_MENU
                   ? ERROR_TYPE::E_ERRORDIALOG_NOT_DISP_CLOSE
                   : ERROR_TYPE::E_ERRORDIALOG_NOT_DISP;
  return false;
}

void InAppPurchaseManager::OnPurchased(const IapManager::PurchasedEventArgs& e) {
  const bool replay = e.FinalErrorCallback != IapManager::DoNothing;
  // The event is captured by value, because the receipt and the server's answer can come after the
  // event itself is gone.
  Store().RequestReceipt(e.TransactionID, [this, e, replay](const std::string& transaction_id, bool use_app_receipt,
                                                            const std::optional<std::string>& app_receipt, IapError) {
    const std::optional<std::string> receipt = use_app_receipt ? app_receipt : e.TransactionReceipt;
    if (!receipt || transaction_id.empty() || e.ProductID.empty()) {
      FinishErrorTransaction(e);
      mRunningBuyProcess = false;
      mErrorType = ERROR_TYPE::E_UNKNOWN;
      if (replay) (*e.FinalErrorCallback)(IapError::Unknown);
      return;
    }
    // Counted up for live and replayed purchases alike, and down again at the end of
    // OnPurchaseMoney.
    ++m_remainingRecoveryApiCalls;
    // A mark left by an earlier run is a receipt whose answer never reached the game.
    const bool untold_before = MarkUntold(e.TransactionID, true);
    // Sent after the mark has been saved: if the game closes before the answer arrives, the next
    // replay finds the mark and can tell the player.
    Enqueue(std::make_shared<Network::MessagePurchaseMoneyGoogleplay>(
        Bind([this, e, replay, untold_before](Network::Message& message) {
          return OnPurchaseMoney(message, e, replay, untold_before);
        }),
        *receipt, e.SignedPurchaseJson));
  });
}

// Sorts the answer by origin. A replay that succeeds is told as delivered now; a replay answered
// ALREADY_PURCHASED is told as credited earlier, if it was marked untold or unthanked; a live
// purchase that the server holds waits for the shop's thanks.
bool InAppPurchaseManager::OnPurchaseMoney(Network::Message& message, const IapManager::PaymentTransactionEventArgs& e,
                                           bool replay, bool untold_before) {
  const auto reply = message.As<Network::MessagePurchaseMoneyGoogleplay>();
  // Emptied on failure, so that the additions of an earlier purchase are not shown for this one.
  mIapShopItemAdditions = message.mIsSuccess && reply ? reply->mIapShopItemAdditions : std::nullopt;
  const IapManager::IapErrorCallback final_callback = e.FinalErrorCallback;
  // A purchase that the server credits only now was paid for at an earlier visit, and the player was never told; so
  // was one that the server credited while the game was away, before its answer could reach the game: a live
  // purchase's or an earlier recovery's. An answer that never came (the server could not be reached) leaves the
  // purchase untold.
  const int status = static_cast<int>(message.mStatusCode);
  // A refusal counts as an answer too. A failed message whose status is 0 or below does not, and
  // the mark then stays for the next replay.
  const bool answered = message.mIsSuccess || (status > 0 && status < static_cast<int>(StatusCode::NON));
  // A purchase credited while the player buys it is told by the shop's thank-you; until that shows, the next start
  // tells it, as the game may close first.
  const auto data = SaveDataManager::Data();
  // The erase both asks and clears; a live purchase is entered again below.
  const bool unthanked = data && data->m_UnthankedPurchases.erase(e.TransactionID) > 0;
  // What is to be told is kept in the same save that forgets the purchase's mark, before the store uses it up: a game
  // closed at any moment after tells it at the next start, once, as nothing delivers it again.
  const bool tell =
      replay && answered &&
      (message.mIsSuccess || ((untold_before || unthanked) && message.mStatusCode == StatusCode::ALREADY_PURCHASED));
  // Must come before MarkUntold: this changes the data in memory only, and MarkUntold writes it
  // out. The other way round, a game closed between the two would have forgotten the mark with
  // nothing kept to tell.
  if (tell) KeepToTell(e.ProductID, message.mIsSuccess);
  if (answered) MarkUntold(e.TransactionID, false);
  if (!replay && data && (message.mIsSuccess || message.mStatusCode == StatusCode::ALREADY_PURCHASED)) {
    data->m_UnthankedPurchases[e.TransactionID] = e.ProductID;
    m_awaitingThanks = e.TransactionID;
  }
  // MarkUntold's save came too early for the unthanked entry, so it is written here, still before
  // the store is asked to use the purchase up.
  if (unthanked || tell || !m_awaitingThanks.empty()) SaveDataManager::Save();
  // ALREADY_PURCHASED counts as credited; otherwise the store would go on holding the purchase and
  // it would be sent again each time.
  if (message.mIsSuccess || message.mStatusCode == StatusCode::ALREADY_PURCHASED) {
    // Only a purchase that the server holds is used up at the store.
    const IapError finished = Store().FinishTransaction(
        e.TransactionID, [final_callback](const std::string&, IapError result) { (*final_callback)(result); });
    if (finished != IapError::None) (*final_callback)(finished);
  } else {
    // The purchase is not finished here, so the store keeps it and a later recovery can send it
    // again.
    mErrorType = ERROR_TYPE::E_PURCHASE_MONEY;
    if (replay) {
      (*final_callback)(IapError::Unknown);
    } else if (message.mStatusCode == StatusCode::INVALID_REQUEST_BODY) {
      (*final_callback)(IapError::Invalid);
    }
    mRequestIapProcess = false;
  }
  // A purchase sent again while a new one waits for the store does not end the new one.
  if (!replay) mRunningBuyProcess = false;
  mStatusCode = message.mStatusCode;
  if (reply && reply->mUserBadges) GameStateManager::mUserBadge = reply->mUserBadges;
  // Counted down last, so that whoever sees zero finds the error, status and badges already set.
  --m_remainingRecoveryApiCalls;
  return true;
}

// Returns whether the mark was there before the call. The first receipt of a purchase gets false
// and leaves a mark; after a restart without an answer, its replay gets true. Without save data or
// an id it returns false and marks nothing.
bool InAppPurchaseManager::MarkUntold(const std::string& transaction_id, bool untold) {
  const auto data = SaveDataManager::Data();
  if (!data || transaction_id.empty()) return false;
  std::vector<std::string>& list = data->m_UntoldPurchases;
  const auto found = std::ranges::find(list, transaction_id);
  const bool was = found != list.end();
  // Saves a needless write, and also keeps duplicates out and the erase below from being given the
  // end of the list.
  if (was == untold) return was;
  if (untold) {
    list.push_back(transaction_id);
  } else {
    list.erase(found);
  }
  SaveDataManager::Save();
  return was;
}

void InAppPurchaseManager::Thanked() {
  const auto data = SaveDataManager::Data();
  // Taken and cleared in one step, so a second call finds an empty id and does nothing.
  const std::string transaction = std::exchange(m_awaitingThanks, {});
  if (!data || transaction.empty() || data->m_UnthankedPurchases.erase(transaction) == 0) return;
  SaveDataManager::Save();
}

void InAppPurchaseManager::OnPurchaseFailed(const IapManager::PurchaseFailedEventArgs& e) {
  mRunningBuyProcess = false;
  mCancelled = e.Cancelled;
  mUnanswered = e.Unanswered;
  // Set before FinishErrorTransaction, which replaces it with E_UNKNOWN when the event has no
  // transaction id or the store refuses to finish.
  mErrorType = ERROR_TYPE::E_PURCHASE_FAILED;
  FinishErrorTransaction(e);
}

void InAppPurchaseManager::FinishErrorTransaction(const IapManager::PaymentTransactionEventArgs& e) {
  // The lambda below holds its own share of the callback, which thus lives until the store
  // answers, even if the event is gone by then.
  const IapManager::IapErrorCallback final_callback = e.FinalErrorCallback;
  if (e.TransactionID.empty()) {
    if (final_callback) (*final_callback)(IapError::TransactionNotFound);
    mErrorType = ERROR_TYPE::E_UNKNOWN;
    return;
  }
  const IapError result =
      Store().FinishTransaction(e.TransactionID, [final_callback](const std::string&, IapError error) {
        if (final_callback) (*final_callback)(error);
      });
  if (result != IapError::None) mErrorType = ERROR_TYPE::E_UNKNOWN;
}

// Nothing is sent to the server and nothing is finished at the store; only the shop's waiting
// ends.
void InAppPurchaseManager::OnPurchaseDeferred(const IapManager::PurchaseDeferredEventArgs& e) {
  if (e.FinalErrorCallback) (*e.FinalErrorCallback)(IapError::PaymentDeferred);
  mErrorType = ERROR_TYPE::E_PURCHASE_DEFERRED;
  mRunningBuyProcess = false;
}

// Recovery

void InAppPurchaseManager::StartRecovery() { StartTask(RecoveryTask()); }

Task InAppPurchaseManager::RecoveryTask() {
  mErrorType = ERROR_TYPE::E_OK;
  mStatusCode = StatusCode::SUCCESS;
  m_remainingRecoveryApiCalls = 0;
  m_recovered.clear();
  // Set before the wait, so that GetRecoveryState already says RUNNING while the initialization is
  // still under way.
  Store().InitRecovery();
  co_await platform::Until([this] { return mIsInitialized; });
  co_await Store().WaitForProducts(
      IapManager::Callback(Bind([this](IapError) { mErrorType = ERROR_TYPE::E_RECOVERY; })));
  // An error set by any handler during the wait, such as E_PURCHASE_MONEY, also keeps the redeemed
  // mark, so a later recovery can clear it.
  if (mErrorType == ERROR_TYPE::E_OK) PromoCodeRedemptionReceiver::SetRedeemed(false);
}

void InAppPurchaseManager::FinishRecovery() { Store().FinishRecovery(); }

namespace {

// A product that the player buys in the shop; a gift that a code redeemed brings is told as the code is.
std::shared_ptr<const IapShopItemData> ProductOnSale(const std::string& product_id) {
  IapShopItemDataManager::LoadIfEmpty();
  return IapShopItemDataManager::First(
      [&](const IapShopItemData& item) { return item.product_type == product_id && !item.IsNotForSale(); });
}

}  // namespace

void InAppPurchaseManager::KeepToTell(const std::string& product_id, bool credited_now) {
  if (!ProductOnSale(product_id)) return;
  const auto data = SaveDataManager::Data();
  // Without save data the product is kept in memory, until the next recovery clears the list. With
  // it, nothing is written here: OnPurchaseMoney does the saving.
  if (!data) return m_recovered.push_back({product_id, credited_now});
  (credited_now ? data->m_Untold.delivered : data->m_Untold.credited_earlier).push_back(product_id);
}

void InAppPurchaseManager::ForgetToldWhenSeen(const Ref<platform::Node>& window) {
  // These are the two lists that RecoveredText reads; a list added there has to be named here too.
  UnansweredDeals::ForgetWhenSeen(window, {&SaveData::Untold::delivered, &SaveData::Untold::credited_earlier});
}

std::string InAppPurchaseManager::RecoveredText() const {
  // Works on a copy and clears nothing, so the text can be asked for repeatedly.
  std::vector<Recovered> recovered = m_recovered;
  if (const auto data = SaveDataManager::Data()) {
    for (const std::string& product : data->m_Untold.delivered) recovered.push_back({product, true});
    for (const std::string& product : data->m_Untold.credited_earlier) recovered.push_back({product, false});
  }
  // The products' names are read as the table holds them now, in the language now read.
  std::vector<std::string> now, earlier;
  for (const Recovered& one : recovered) {
    if (const auto row = ProductOnSale(one.product_id))
      (one.credited_now ? now : earlier).push_back(platform::KeptWhole(row->name));
  }
  // One line for each group that has products: one delivered now and two credited earlier make two
  // lines, the second naming both. With nothing to tell, the text is empty.
  std::vector<std::string> lines;
  if (!now.empty())
    lines.push_back(
        Utility::StringFormat(TextDataManager::Change("MSG_BILLING_RESTORE_04"), platform::Join(now, ", ")));
  if (!earlier.empty())
    lines.push_back(
        Utility::StringFormat(TextDataManager::Change("MSG_BILLING_RESTORE_05"), platform::Join(earlier, ", ")));
  return platform::Join(lines, "\n");
}

InAppPurchaseManager::RecoveryState InAppPurchaseManager::GetRecoveryState() const {
  using Layer = AndroidGooglePlayIapManager::RecoveryState;
  switch (Store().GetRecoveryState()) {
    case Layer::NONE:
      return RecoveryState::NONE;
    case Layer::RUNNING:
      return RecoveryState::RUNNING;
    case Layer::DONE:
      return RecoveryState::DONE;
    case Layer::NOTHING:
      return RecoveryState::NOTHING;
    // Takes in ERROR and any state that is added to the store's side without a case here.
    default:
      return RecoveryState::ERROR;
  }
}

Task InAppPurchaseManager::WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback) {
  mErrorType = ERROR_TYPE::E_OK;
  mStatusCode = StatusCode::SUCCESS;
  co_await platform::Until([this] { return mIsInitialized; });
  // Shared with the callback, which the store may hold longer than this task runs. It stays None
  // if no error is reported, and the error goes to the caller without touching mErrorType.
  const auto result = std::make_shared<IapError>(IapError::None);
  co_await Store().WaitForProductsWithoutRecovery(IapManager::Callback([result](IapError error) { *result = error; }));
  callback(*result);
}

bool PromoCodeRedemptionReceiver::IsRedeemed() { return platform::Store::IsPromoRedeemed(); }

void PromoCodeRedemptionReceiver::SetRedeemed(bool redeemed) { platform::Store::SetPromoRedeemed(redeemed); }
