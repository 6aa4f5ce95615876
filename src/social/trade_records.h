// The records of trades between two clubs, as the trade requests carry them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/other_user.h"
#include "model/owned_footballer_data.h"
#include "platform/base/fields.h"

// One item stack offered in a trade.
struct UserTradeItem {
  int trade_type = 0;
  int item_id = 0;
  int item_count = 0;

  RECORD(UserTradeItem, FIELDS(trade_type, item_id, item_count))
};

// One footballer of the present box offered in a trade.
struct UserBoxTradeFootballer {
  int trade_type = 0;
  int user_box_id = 0;
  int target_type = 0;
  int target_value = 0;
  int cnt = 0;

  RECORD(UserBoxTradeFootballer, FIELDS(trade_type, user_box_id, target_type, target_value, cnt))
};

// A trade between the proposer ("from") and the receiver ("to"). `other_user` is the other side as the requesting club
// sees it, and `user_footballers` are the requesting club's own footballers in it; `other_user_footballers`, which
// a server may leave out, are the footballers that the other side offers, as they are (level, growth, skills).
struct Trade {
  int id = 0;
  int advance = 0;  // "TRADE_ADVANCE_PROPOSE" while the receiver has not replied.
  int alive = 0;
  int from_user_id = 0;
  std::optional<int> from_user_notify;
  std::optional<int> from_user_footballer_id1, from_pc_footballer_id1;
  std::optional<int> from_user_footballer_id2, from_pc_footballer_id2;
  std::optional<int> from_user_footballer_id3, from_pc_footballer_id3;
  std::vector<UserTradeItem> from_user_trade_items;
  std::vector<UserBoxTradeFootballer> from_user_box_trade_footballers;
  int to_user_id = 0;
  int to_user_viewed = 0;
  std::optional<int> to_user_notify;
  std::optional<int> to_user_footballer_id1, to_pc_footballer_id1;
  std::optional<int> to_user_footballer_id2, to_pc_footballer_id2;
  std::optional<int> to_user_footballer_id3, to_pc_footballer_id3;
  std::vector<UserTradeItem> to_user_trade_items;
  std::vector<UserBoxTradeFootballer> to_user_box_trade_footballers;
  std::shared_ptr<OtherUser> other_user;
  std::vector<std::shared_ptr<OwnedFootballerData>> user_footballers;
  std::vector<std::shared_ptr<OwnedFootballerData>> other_user_footballers;

  RECORD(Trade,
         FIELDS(id, advance, alive, from_user_id, from_user_notify, from_user_footballer_id1, from_pc_footballer_id1,
                from_user_footballer_id2, from_pc_footballer_id2, from_user_footballer_id3, from_pc_footballer_id3,
                from_user_trade_items, from_user_box_trade_footballers, to_user_id, to_user_viewed, to_user_notify,
                to_user_footballer_id1, to_pc_footballer_id1, to_user_footballer_id2, to_pc_footballer_id2,
                to_user_footballer_id3, to_pc_footballer_id3, to_user_trade_items, to_user_box_trade_footballers,
                other_user, user_footballers),
         OPTIONAL(other_user_footballers))
};

// A notice to show once about the club's trades; `type` is one of the "TRADE_NOTIFY_TYPE_" constants.
struct TradeNotify {
  int id = 0;
  int alive = 0;
  int type = 0;
  std::string target_club_name;

  RECORD(TradeNotify, FIELDS(id, alive, type, target_club_name))
};

// Whether a club is trading, and since when.
struct TradeStatus {
  int alive = 0;
  std::string created_at;

  RECORD(TradeStatus, FIELDS(alive, created_at))
};

struct TradeOtherUser {
  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<TradeStatus> status;

  RECORD(TradeOtherUser, FIELDS(other_user, status))
};

// A friendship as the server keeps it.
struct Friend {
  std::shared_ptr<OtherUser> other_user;
  std::string propose_time;

  RECORD(Friend, FIELDS(other_user, propose_time))
};
