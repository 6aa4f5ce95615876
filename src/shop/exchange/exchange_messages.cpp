/*
 * Builds the requests for the exchange lists, the medal and ticket exchanges and the history
 * pages, and reads each reply into the message's own fields. A constructor picks the command and
 * adds the parameters it needs; `Read` later fills the fields and reports through its bool whether
 * that worked. The two exchange messages read their own offer list and leave the rest to
 * `ReadExchange`. Reading changes nothing in the session: the handler has to call `Apply` or
 * `ApplyItemStacks` for that.
 */
#include "shop/exchange/exchange_messages.h"

#include "api/command.h"
#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"

namespace Network {

MessageGetUserExchanges::MessageGetUserExchanges(Callback callback)
    : Message(Command::GetUserExchanges, std::move(callback)) {}

MessageGetUserExchangeTickets::MessageGetUserExchangeTickets(Callback callback)
    : Message(Command::GetUserExchangeTickets, std::move(callback)) {}

// Static, so that replies which carry only item stacks can use it too. Null changes nothing, while
// an empty list is still handed on as an empty list.
void ExchangeReply::ApplyItemStacks(const std::optional<std::vector<UserItemStack>>& stacks) {
  if (!stacks) return;
  ItemStackList list;
  for (const UserItemStack& stack : *stacks)
    list.push_back(std::make_shared<ItemStack>(stack.item_id, stack.category, stack.cnt));
  GameStateManager::mItemStack.UpdateData(list, std::nullopt);
}

void ExchangeReply::Apply() const {
  // A reply without footballers keeps the session's: an empty squad is never the club's whole set.
  if (!mUserFootballers.empty()) {
    OwnedFootballerMap squad;
    // Keyed by footballer id, so if an id came twice the later entry would stay.
    for (const auto& footballer : mUserFootballers) squad[footballer->id] = footballer;
    GameStateManager::OwnedFootballerDataReSetup(squad);
    // The instance is checked before the player's team is looked up; without either, the session's
    // squad is still replaced and just the reserves are left alone.
    if (TeamManager::IsExistInstance() && TeamManager::FindPlayerTeam())
      TeamManager::GetInstance()->AddPlayerReserves(mUserFootballers);
  }
  GameStateManager::UpdateTeamData(mUserTeams.value_or(TeamDataList{}));
  ApplyItemStacks(mUserItemStacks);
}

// The first read that returns false ends the chain, so after a failure some fields may be filled
// and others not; use them only when this returned true.
bool ExchangeMessage::ReadExchange(const Json& data) {
  ExchangeReply& reply = *this;
  std::optional<std::vector<std::shared_ptr<OwnedFootballerData>>> footballers;
  if (!GetOptionalListData(data, "exchange_results", reply.mExchangeResults) ||
      !GetOptionalUserTeams(data, reply.mUserTeams) || !GetOptionalOwnedFootballers(data, footballers) ||
      !GetOptionalListData(data, "user_item_stacks", reply.mUserItemStacks))
    return false;
  // Null becomes an empty list here, so `Apply` can test for emptiness alone.
  reply.mUserFootballers = footballers.value_or(std::vector<std::shared_ptr<OwnedFootballerData>>{});
  return true;
}

bool MessageGetUserExchanges::Read(const Json& data) {
  return GetOptionalListData(data, "user_exchange_medals", mUserExchangeMedals) &&
         GetOptionalListData(data, "user_item_stacks", mUserItemStacks);
}

MessageExchangeMedalItem::MessageExchangeMedalItem(Callback callback, int exchange_medal_id, int count)
    : ExchangeMessage(Command::ExchangeMedalItem, std::move(callback)),
      m_exchangeMedalId(exchange_medal_id),
      m_count(count) {
  Param("exchange_medal_id", exchange_medal_id);
  Param("count", count);
}

bool MessageExchangeMedalItem::Read(const Json& data) {
  // The offers are read first, and if that fails the exchange's results are not read at all.
  return GetOptionalListData(data, "user_exchange_medals", mUserExchangeMedals) && ReadExchange(data);
}

MessageGetExchangeHistories::MessageGetExchangeHistories(Callback callback, int page)
    : Message(Command::GetExchangeHistories, std::move(callback)), m_page(page) {
  Param("page", page);
}

bool MessageGetExchangeHistories::Read(const Json& data) {
  return GetData(data, "now_page", mNowPage) && GetData(data, "max_page", mMaxPage) &&
         GetData(data, "count_per_page", mCountPerPage) &&
         GetOptionalListData(data, "user_exchange_histories", mUserExchangeHistories);
}

bool MessageGetUserExchangeTickets::Read(const Json& data) {
  return GetOptionalListData(data, "user_exchange_tickets", mUserExchangeTickets) &&
         GetOptionalListData(data, "user_item_stacks", mUserItemStacks);
}

MessageExchangeTicketItem::MessageExchangeTicketItem(Callback callback, int exchange_ticket_id, int count)
    : ExchangeMessage(Command::ExchangeTicketItem, std::move(callback)),
      m_exchangeTicketId(exchange_ticket_id),
      m_count(count) {
  Param("exchange_ticket_id", exchange_ticket_id);
  Param("count", count);
}

bool MessageExchangeTicketItem::Read(const Json& data) {
  return GetOptionalListData(data, "user_exchange_tickets", mUserExchangeTickets) && ReadExchange(data);
}

}  // namespace Network
