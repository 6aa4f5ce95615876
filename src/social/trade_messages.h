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
  explicit MessageGetTrade(Callback callback, std::optional<int> target_user_id = std::nullopt)
      : Message(Command::GetTrade, std::move(callback)) {
    Param("target_user_id", target_user_id);
  }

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
  MessageSendGift(Callback callback, int to_user_id, int item_id, std::optional<int> count = std::nullopt)
      : Message(Command::SendGift, std::move(callback)), ToUserId(to_user_id), ItemId(item_id) {
    Param("to_user_id", to_user_id);
    Param("item_id", item_id);
    Param("cnt", count);
  }

  const int ToUserId;
  const int ItemId;
};

}  // namespace Network
