#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/status_code.h"
#include "core/singleton.h"
#include "shop/iap_manager.h"
#include "shop/purchase_messages.h"

struct IapShopItemAdditionsData;
struct IapShopItemData;
namespace Network {
class Message;
class MessageQueue;
}  // namespace Network

// Runs every purchase of premium coins through the store: a payload from the server, the store's payment, the server's
// crediting of the store's signed purchase, then the store's consumption of it. It also sends again the purchases that
// the store holds but the server never credited. Screens start a purchase or a recovery and poll the outcome.
class InAppPurchaseManager : public KeloSingletonBehaviour<InAppPurchaseManager> {
 public:
  MEMBER_ENUM(ERROR_TYPE, E_OK = 0, E_CREATE_PRODUCT_IDS = 1000, E_CREATE_API, E_CREATE_PAYLOAD, E_PURCHASE_MONEY,
              E_PURCHASE_MONEY_RESULT, E_PURCHASE_FAILED, E_PURCHASE_DEFERRED, E_RECOVERY, E_ERRORDIALOG_NOT_DISP,
              E_ERRORDIALOG_NOT_DISP_CLOSE, E_UNKNOWN);
  MEMBER_ENUM(RecoveryState, NONE, RUNNING, DONE, NOTHING, ERROR);
  using ErrorCode = IapManager::IapError;
  using Additions = std::vector<std::shared_ptr<const IapShopItemAdditionsData>>;

  static Ref<InAppPurchaseManager> GetInstance() { return Instance(); }

  // False, with E_CREATE_PRODUCT_IDS, when nothing is on sale.
  bool Initialize(bool reinitialize, bool prepare_not_for_sale);
  bool Reinitialize() { return Initialize(true, false); }
  void InitializeTransactionEvent();
  void FinalizeTransactionEvent();
  // Lets go of the store once it is set up.
  void Finish();

  // Always true; a purchase already asked for sets E_CREATE_API.
  bool StartPurchase(int id, Additions additions);
  bool IsExecute() const { return mRequestIapProcess || mRunningBuyProcess; }
  ERROR_TYPE GetError() const { return mErrorType; }
  void ResetError() { mErrorType = ERROR_TYPE::E_OK; }
  Network::StatusCode GetStatusCode() const { return mStatusCode; }
  void ResetStatusCode() { mStatusCode = Network::StatusCode::SUCCESS; }
  std::string GetErrorString() const;
  // The last purchase ended with the player's Cancel on the store's sheet (its error is still E_UNKNOWN).
  bool IsCancelled() const { return mCancelled; }
  // It ended with the store's silence after Confirm: what the store may have charged is delivered at the next look.
  bool IsUnanswered() const { return mUnanswered; }
  const std::optional<std::vector<IapShopItemAddition>>& GetAdditions() const { return mIapShopItemAdditions; }
  bool IsNotForSale(const std::string& product_id) const;
  bool CanMakePayments() const;
  bool IsInventoryStateEnd() const;
  std::string GetSkuPrice(const std::string& product_id) const;
  std::vector<std::string> UnconsumedProductIds() const;

  void StartRecovery();
  void FinishRecovery();
  RecoveryState GetRecoveryState() const;
  bool IsRecovery() const { return GetRecoveryState() == RecoveryState::RUNNING; }
  bool HasRemainingRecoveryApiCalls() const {
    return GetRecoveryState() == RecoveryState::DONE && m_remainingRecoveryApiCalls > 0;
  }
  // What recoveries delivered that the player has not yet been told of, in words for him in the language he reads now:
  // the purchases paid for earlier that the server credits only now, and those it had credited while no answer could
  // reach the game. They are kept in the save from the server's answer, before the store uses them up, until the
  // message that tells them has been in sight (`ForgetToldWhenSeen`). Empty when there is nothing to tell.
  std::string RecoveredText() const;
  // Forgets what `RecoveredText` told once `window`, its message, has been in sight or is put away.
  static void ForgetToldWhenSeen(const Ref<platform::Node>& window);
  // The title notes whether the store holds a purchase of a product on sale at the start, so that the log-in
  // delivers it and tells of it before the game goes on.
  void NoteHeldAtStart(bool held) { m_heldAtStart = held; }
  // Delivers the purchase noted at the start, once, and gives what the player is to be told of it: nothing when
  // nothing was held, or nothing came that he was not told of.
  Task DeliverHeldAtStart(std::shared_ptr<std::string> told);
  // The shop has thanked the player for the purchase that the server just credited: it is no longer told at a start.
  void Thanked();
  // Tells whether the store holds a promo code's purchase; no purchase is sent.
  Task WaitForProductsWithoutRecovery(std::function<void(ErrorCode)> callback);

  void OnStep() override;
  void OnDestroy() override;

 private:
  bool CreateProductIDs();
  Task InitializeTask(bool reinitialize, std::vector<std::string> product_ids, bool prepare_not_for_sale);
  Task WaitForInitialized(platform::TaskHandle initializer);
  Task Shutdown(bool reinitialize);
  Task RecoveryTask();
  bool OnPayload(Network::Message& message);
  bool OnPurchaseMoney(Network::Message& message, const IapManager::PaymentTransactionEventArgs& e, bool replay,
                       bool untold_before);
  // Notes (or forgets) a purchase whose receipt is on its way to the server; says whether it was noted before.
  static bool MarkUntold(const std::string& transaction_id, bool untold);
  void OnPurchased(const IapManager::PurchasedEventArgs& e);
  void OnPurchaseFailed(const IapManager::PurchaseFailedEventArgs& e);
  void OnPurchaseDeferred(const IapManager::PurchaseDeferredEventArgs& e);
  void FinishErrorTransaction(const IapManager::PaymentTransactionEventArgs& e);
  void Enqueue(std::shared_ptr<Network::Message> message);

  std::optional<std::vector<std::string>> mProductIDs;
  std::optional<std::vector<std::string>> m_productIDsNotForSale;
  std::optional<std::vector<std::shared_ptr<const IapShopItemData>>> mProductDataArray;
  int mSelectId = 0;
  bool mRequestIapProcess = false;
  bool mRunningBuyProcess = false;
  Additions m_iapShopItemAdditionIds;
  Network::StatusCode mStatusCode = Network::StatusCode::SUCCESS;
  ERROR_TYPE mErrorType = ERROR_TYPE::E_OK;
  Ref<Network::MessageQueue> mApiMessageQueue;
  bool mIsInitialized = false;
  int m_remainingRecoveryApiCalls = 0;
  struct Recovered {
    std::string product_id;
    bool credited_now = false;  // Else the server had credited it already, and its answer never reached the game.
  };
  std::vector<Recovered> m_recovered;  // What a recovery without a save (no club yet) found to tell.
  void KeepToTell(const std::string& product_id, bool credited_now);
  bool m_heldAtStart = false;
  std::string m_awaitingThanks;  // The transaction of the purchase just credited, whose thank-you is to show.
  bool mCancelled = false;
  bool mUnanswered = false;
  std::optional<std::vector<IapShopItemAddition>> mIapShopItemAdditions;
  platform::TaskHandle mIapInitializer;

  COMPONENT(InAppPurchaseManager)
};

// The flag of a promo code that was redeemed in the store, kept by the phone.
class PromoCodeRedemptionReceiver {
 public:
  static bool IsRedeemed();
  static void SetRedeemed(bool redeemed);
};
