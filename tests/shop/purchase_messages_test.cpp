/*
 * Queues a canned JSON reply, makes the call, then checks the parsed result or the request body
 * that was recorded. The reply has to be queued before its call, and replies.sent.back() is the
 * latest request, so a body check must come before the next call. The store kit checks at the end
 * use no replies and work on plain values.
 */
#include "shop/purchase_messages.h"

#include <gtest/gtest.h>

#include "shop/item_use_messages.h"
#include "shop/store_kit.h"
#include "tests/support/game_test.h"
#include "tests/support/prepared_replies.h"

namespace Network {
namespace {

class PurchaseMessagesTest : public GameTest {};

TEST_F(PurchaseMessagesTest, TheStatusMessageBreaksItsLinesAndANullStatusMeansClosed) {
  PreparedReplies replies;
  // In a raw string the doubled backslashes reach the JSON as they are, so the decoded message
  // holds a typed-out \r\n and \n, not real line breaks. The first pair must become one newline,
  // not two.
  replies.Add(R"({"status": null, "message": "Closed\\r\\nfor now\\nsorry"})");
  const auto status = Call<MessageCheckPurchaseStatus>(TakeResult);
  ASSERT_TRUE(status->mIsSuccess);
  EXPECT_EQ(status->mStatus, 0);
  EXPECT_EQ(status->mMessage, "Closed\nfor now\nsorry");
  // Null is tolerated for the status only; a null message fails the whole reply.
  replies.Add(R"({"status": 1, "message": null})");
  EXPECT_FALSE(Call<MessageCheckPurchaseStatus>(TakeResult)->mIsSuccess);
}

TEST_F(PurchaseMessagesTest, ThePurchaseReplyMustNameItsBonusesButMayLeaveThemNull) {
  PreparedReplies replies;
  replies.Add(R"({"iap_shop_item_additions": null})");
  const auto credited = Call<MessagePurchaseMoneyGoogleplay>(TakeResult, "c2ln", "{\"a\": 1}");
  EXPECT_TRUE(credited->mIsSuccess);
  EXPECT_FALSE(credited->mIapShopItemAdditions);
  // The reply leaves the badges out altogether, and that alone does not fail it.
  EXPECT_FALSE(credited->mUserBadges);
  // The store's text travels as it was signed.
  EXPECT_EQ(replies.sent.back().body["signed_purchase"].AsString(), "{\"a\": 1}");
  replies.Add("{}");
  EXPECT_FALSE(Call<MessagePurchaseMoneyGoogleplay>(TakeResult, "c2ln", "{}")->mIsSuccess);

  replies.Add(R"({"payload": "p"})");
  Call<MessageCreatePayload>(TakeResult, 3, std::vector<std::shared_ptr<const IapShopItemAdditionsData>>{});
  // An empty list drops the key from the request instead of sending an empty array.
  EXPECT_FALSE(replies.sent.back().body.Has("iap_shop_item_addition_ids"));
}

TEST_F(PurchaseMessagesTest, AStatusResetNamesTheWholeFootballerId) {
  PreparedReplies replies;
  replies.Add(R"({"user_footballers": [], "user_teams": []})");
  // The id is beyond 32 bits: cut to that width it would arrive as 705032827.
  Call<MessageUseItemFootballerStatusReset>(TakeResult, int64_t{5'000'000'123}, 51);
  EXPECT_EQ(replies.sent.back().body["user_footballer_id"].AsInt64(), 5'000'000'123);
}

}  // namespace
}  // namespace Network

namespace Halvane::Kpx::InAppPurchase {
namespace {

// Without a native store kit every identifier is the same empty pair, so that pair reads as success.
TEST(StoreKit, AnErrorMapsByItsDomainAndCode) {
  EXPECT_EQ(ToIapError(NSError{}), IapManager::IapError::None);
  EXPECT_EQ(ToIapError(NSError{.Domain = "SKErrorDomain", .Code = 2}), IapManager::IapError::Unknown);
  // A tick count below zero must still give a date in 1970, not in the year before.
  KPXStoreKitTransaction transaction{.TransactionDateTicks = -5};
  EXPECT_EQ(transaction.TransactionDate().Year(), 1970);
  DummyIapManager dummy;
  EXPECT_FALSE(dummy.CanMakePayments());
  EXPECT_EQ(dummy.FinishTransaction("t", nullptr), IapManager::IapError::PaymentNotAllowed);
}

}  // namespace
}  // namespace Halvane::Kpx::InAppPurchase
