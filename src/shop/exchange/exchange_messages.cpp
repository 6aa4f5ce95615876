#include "shop/exchange/exchange_messages.h"

#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"

namespace Network {
namespace {

// Present, and null or a list of which every element maps.
template <class T>
bool ReadList(const Json& data, std::string_view key, std::optional<std::vector<T>>& list) {
  list.reset();
  if (!data.Has(key)) return false;
  if (data[key].IsNull()) return true;
  std::vector<T> read;
  if (!JsonUtility::GetData(data, key, read)) return false;
  list = std::move(read);
  return true;
}

bool ReadExchangeReply(const Json& data, ExchangeReply& reply) {
  std::optional<std::vector<TeamData>> teams;
  std::optional<std::vector<OwnedFootballerData>> footballers;
  if (!ReadList(data, "exchange_results", reply.mExchangeResults) || !ReadList(data, "user_teams", teams) ||
      !ReadList(data, "user_footballers", footballers) || !ReadList(data, "user_item_stacks", reply.mUserItemStacks))
    return false;
  reply.mUserTeams.reset();
  if (teams) {
    reply.mUserTeams.emplace();
    for (TeamData& team : *teams) {
      auto shared = std::make_shared<TeamData>(std::move(team));
      shared->SetIsUser(true);
      reply.mUserTeams->push_back(std::move(shared));
    }
  }
  reply.mUserFootballers.clear();
  for (OwnedFootballerData& footballer : footballers.value_or(std::vector<OwnedFootballerData>{})) {
    auto shared = std::make_shared<OwnedFootballerData>(std::move(footballer));
    shared->user_id = GameStateManager::mUserId;
    shared->AfterSetup();
    reply.mUserFootballers.push_back(std::move(shared));
  }
  return true;
}

}  // namespace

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
    for (const auto& footballer : mUserFootballers) squad[footballer->id] = footballer;
    GameStateManager::OwnedFootballerDataReSetup(squad);
    if (TeamManager::IsExistInstance() && TeamManager::FindPlayerTeam())
      TeamManager::GetInstance()->AddPlayerReserves(mUserFootballers);
  }
  GameStateManager::UpdateTeamData(mUserTeams.value_or(TeamDataList{}));
  ApplyItemStacks(mUserItemStacks);
}

bool MessageGetUserExchanges::Read(const Json& data) {
  return ReadList(data, "user_exchange_medals", mUserExchangeMedals) &&
         ReadList(data, "user_item_stacks", mUserItemStacks);
}

MessageExchangeMedalItem::MessageExchangeMedalItem(Callback callback, int exchange_medal_id, int count)
    : Message(Command::ExchangeMedalItem, std::move(callback)), m_exchangeMedalId(exchange_medal_id), m_count(count) {
  Param("exchange_medal_id", exchange_medal_id);
  Param("count", count);
}

bool MessageExchangeMedalItem::Read(const Json& data) {
  return ReadList(data, "user_exchange_medals", mUserExchangeMedals) && ReadExchangeReply(data, *this);
}

MessageGetExchangeHistories::MessageGetExchangeHistories(Callback callback, int page)
    : Message(Command::GetExchangeHistories, std::move(callback)), m_page(page) {
  Param("page", page);
}

bool MessageGetExchangeHistories::Read(const Json& data) {
  return GetData(data, "now_page", mNowPage) && GetData(data, "max_page", mMaxPage) &&
         GetData(data, "count_per_page", mCountPerPage) &&
         ReadList(data, "user_exchange_histories", mUserExchangeHistories);
}

bool MessageGetUserExchangeTickets::Read(const Json& data) {
  return ReadList(data, "user_exchange_tickets", mUserExchangeTickets) &&
         ReadList(data, "user_item_stacks", mUserItemStacks);
}

MessageExchangeTicketItem::MessageExchangeTicketItem(Callback callback, int exchange_ticket_id, int count)
    : Message(Command::ExchangeTicketItem, std::move(callback)),
      m_exchangeTicketId(exchange_ticket_id),
      m_count(count) {
  Param("exchange_ticket_id", exchange_ticket_id);
  Param("count", count);
}

bool MessageExchangeTicketItem::Read(const Json& data) {
  return ReadList(data, "user_exchange_tickets", mUserExchangeTickets) && ReadExchangeReply(data, *this);
}

}  // namespace Network
