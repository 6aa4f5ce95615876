/*
 * Builds the awakening request from a footballer's id and the items to spend, and reads the reply.
 */
#include "squad/profile/growth/growth_messages.h"

#include "api/command.h"
#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "platform/base/json.h"

namespace Network {

MessageAwakening::MessageAwakening(Callback callback, int userFootballerId, std::vector<ItemCount> itemIds)
    : Message(Command::Awakening, std::move(callback)),
      m_userFootballerId(userFootballerId),
      m_itemIds(std::move(itemIds)) {
  Param("user_footballer_id", m_userFootballerId);
  Json consumed = Json::Array();
  // Reads the member, since the parameter was moved from; items 7 and 9, taken 3 and 1 times,
  // become [[7,3],[9,1]].
  for (const auto& [item_id, count] : m_itemIds) consumed.Add(Json(std::vector<int>{item_id, count}));
  Param("consumed_items", consumed);
}

bool MessageAwakening::Read(const Json& data) {
  if (!GetData(data, "user_footballer", m_OwnedFootballer) || !m_OwnedFootballer) return false;
  // The owner's id is filled in from the local game state.
  m_OwnedFootballer->user_id = GameStateManager::mUserId;
  return GetData(data, "items", m_UserItemStacks);
}

}  // namespace Network
