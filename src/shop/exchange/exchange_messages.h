#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "api/exchange_records.h"
#include "api/message.h"
#include "core/award_item.h"
#include "core/item_stack.h"
#include "core/session_types.h"

namespace Network {

// What an exchange's reply holds beside its offers. A list that the reply holds as null is left empty.
struct ExchangeReply {
  std::optional<std::vector<ExchangeResult>> mExchangeResults;
  std::optional<TeamDataList> mUserTeams;
  // Always a list; empty for null.
  std::vector<std::shared_ptr<OwnedFootballerData>> mUserFootballers;
  std::optional<std::vector<UserItemStack>> mUserItemStacks;

  // Replaces the session's footballers, decks and items with those the reply really carries.
  void Apply() const;
  static void ApplyItemStacks(const std::optional<std::vector<UserItemStack>>& stacks);
};

// An exchange: its offers, and what the exchange delivered and changed.
class ExchangeMessage : public Message, public ExchangeReply {
 protected:
  using Message::Message;
  bool ReadExchange(const Json& data);
};

class MessageGetUserExchanges : public Message {
 public:
  explicit MessageGetUserExchanges(Callback callback);

  std::optional<std::vector<UserExchangeMedal>> mUserExchangeMedals;
  std::optional<std::vector<UserItemStack>> mUserItemStacks;

 private:
  bool Read(const Json& data) override;
};

class MessageExchangeMedalItem : public ExchangeMessage {
 public:
  MessageExchangeMedalItem(Callback callback, int exchange_medal_id, int count);

  const int m_exchangeMedalId, m_count;
  std::optional<std::vector<UserExchangeMedal>> mUserExchangeMedals;

 private:
  bool Read(const Json& data) override;
};

// No screen sends it: the server's page of past exchanges.
class MessageGetExchangeHistories : public Message {
 public:
  MessageGetExchangeHistories(Callback callback, int page);

  const int m_page;
  int mNowPage = 0, mMaxPage = 0, mCountPerPage = 0;
  std::optional<std::vector<UserExchangeHistory>> mUserExchangeHistories;

 private:
  bool Read(const Json& data) override;
};

class MessageGetUserExchangeTickets : public Message {
 public:
  explicit MessageGetUserExchangeTickets(Callback callback);

  std::optional<std::vector<UserExchangeTickets>> mUserExchangeTickets;
  std::optional<std::vector<UserItemStack>> mUserItemStacks;

 private:
  bool Read(const Json& data) override;
};

class MessageExchangeTicketItem : public ExchangeMessage {
 public:
  MessageExchangeTicketItem(Callback callback, int exchange_ticket_id, int count);

  const int m_exchangeTicketId, m_count;
  std::optional<std::vector<UserExchangeTickets>> mUserExchangeTickets;

 private:
  bool Read(const Json& data) override;
};

}  // namespace Network
