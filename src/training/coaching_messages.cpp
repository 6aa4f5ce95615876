/*
 * Builds the request that spends coach items on one footballer, and reads the footballer's new
 * record from the answer.
 */
#include "api/command.h"
#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "platform/base/json_mapper.h"
#include "training/training_messages.h"

namespace Network {

MessageUseCoach::MessageUseCoach(Callback callback, int user_footballer_id,
                                 const std::optional<std::vector<UserTicket>>& item_ids,
                                 const std::vector<MasterVersion>& master_versions)
    : Message(Command::UseCoach, std::move(callback)),
      m_userFootballerId(user_footballer_id),
      m_itemIds(item_ids),
      m_masterVersions(master_versions) {
  Param("user_footballer_id", user_footballer_id);
  // Three cases stay distinct on the wire: no list sends a null value, an empty list an empty
  // string, and a filled one its JSON as text.
  if (!item_ids) {
    Param("item_ids", Json());
  } else if (item_ids->empty()) {
    Param("item_ids", std::string());
  } else {
    Param("item_ids", platform::ToJson(*item_ids).Dump());
  }
  Param("master_versions", master_versions);
}

bool MessageUseCoach::Read(const Json& data) {
  if (!GetData(data, "user_footballer", mUserFootballer) || !mUserFootballer) return false;
  // The owner is set from the local user id, whatever the answer held.
  mUserFootballer->user_id = GameStateManager::mUserId;
  return true;
}

}  // namespace Network
