// Requests about trades between clubs.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/message.h"
#include "core/item_stack.h"
#include "core/session_types.h"
#include "social/trade_records.h"

namespace Network {

// The club's trade situation: its running trade, or with `target_user_id` the one with that club. Every key of the
// reply must be there; "trade", "trade_notify" and the lists may be null.
class MessageGetTrade : public Message {
 public:
  explicit MessageGetTrade(Callback callback, std::optional<int> target_user_id = std::nullopt);

  std::shared_ptr<Trade> mTrade;
  std::vector<std::shared_ptr<Friend>> mFriends;
  std::shared_ptr<TradeNotify> mTradeNotify;
  OwnedFootballerMap mUserFootballers;
  std::vector<UserItemStack> mUserItemStacks;  // The club's trade tickets.

 private:
  bool Read(const Json& data) override {
    for (const char* key : {"trade", "friends", "trade_notify", "user_footballers", "user_item_stacks"})
      if (!IsKeyData(data, key)) return false;
    return GetData(data, "trade", mTrade) && GetListData(data, "friends", mFriends) &&
           GetData(data, "trade_notify", mTradeNotify) && GetOwnedFootballerData(data, mUserFootballers) &&
           GetData(data, "user_item_stacks", mUserItemStacks);
  }
};

// Gives a friend some of the club's items. Nothing is read from the reply.
class MessageSendGift : public Message {
 public:
  MessageSendGift(Callback callback, int to_user_id, int item_id, std::optional<int> count = std::nullopt);

  const int ToUserId;
  const int ItemId;
};

}  // namespace Network

namespace Network {

// What one side offers: up to three owned footballers (only the first three are sent), items and box entries. A list
// that is not given sends no key; an empty one sends an empty array.
struct TradeOffer {
  std::vector<int> footballer_ids;
  std::optional<std::vector<UserTradeItem>> items;
  std::optional<std::vector<UserBoxTradeFootballer>> box_footballers;
};

// A request that carries one side's offer.
class TradeOfferMessage : public Message {
 protected:
  using Message::Message;
  void WriteOffer(const TradeOffer& offer) {
    static constexpr const char* kKeys[] = {"user_footballer_id1", "user_footballer_id2", "user_footballer_id3"};
    for (size_t i = 0; i < offer.footballer_ids.size() && i < 3; ++i) Param(kKeys[i], offer.footballer_ids[i]);
    Param("user_trade_item_list", offer.items);
    Param("user_box_trade_footballer_list", offer.box_footballers);
  }
};

// Proposes a trade to a friend.
class MessageProposeTrade : public TradeOfferMessage {
 public:
  MessageProposeTrade(Callback callback, int to_user_id, const TradeOffer& offer);

  std::shared_ptr<Trade> mTrade;
  OwnedFootballerMap mUserFootballers;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "trade") && GetData(data, "trade", mTrade) && GetOwnedFootballerData(data, mUserFootballers);
  }
};

// The receiver's reply with his offer, or, with the trade id alone, the proposer's conclusion.
class MessageAcceptTrade : public TradeOfferMessage {
 public:
  MessageAcceptTrade(Callback callback, int trade_id, const TradeOffer& offer = {});

  std::shared_ptr<Trade> mTrade;
  std::vector<std::shared_ptr<Friend>> mFriends;
  OwnedFootballerMap mUserFootballers;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "trade") && IsKeyData(data, "friends") && GetData(data, "trade", mTrade) &&
           GetListData(data, "friends", mFriends) && GetOwnedFootballerData(data, mUserFootballers);
  }
};

class MessageCancelTrade : public Message {
 public:
  MessageCancelTrade(Callback callback, int trade_id);

  std::vector<std::shared_ptr<Friend>> mFriends;
  OwnedFootballerMap mUserFootballers;

 private:
  bool Read(const Json& data) override {
    return IsKeyData(data, "friends") && GetListData(data, "friends", mFriends) &&
           GetOwnedFootballerData(data, mUserFootballers);
  }
};

}  // namespace Network
