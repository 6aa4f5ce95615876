/*
 * Builds the requests that use up an item and reads the replies to them. Each constructor hands
 * its command and callback to the base Message and then adds the parameters under their wire
 * names. For the footballer items, Read takes the footballers first and the teams second, and
 * returns false if a required part can't be read. The exp ticket reads nothing from a normal
 * reply; it overrides the network callback to take a maintenance time out of one particular
 * refusal.
 */
#include "shop/item_use_messages.h"

#include "api/command.h"
#include "core/game_state_manager.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/date_time.h"
#include "platform/base/json.h"

namespace Network {

MessageUseItem::MessageUseItem(Callback callback, int item_id)
    : Message(Command::UseItem, std::move(callback)), ItemId(item_id) {
  Param("item_id", item_id);
}

MessageUseItemFootballerGiveSkill::MessageUseItemFootballerGiveSkill(Callback callback, int64_t user_footballer_id,
                                                                     int item_id, int skill_slot_number,
                                                                     CallbackErrorDialog on_error_dialog)
    : Message(Command::GetUseItemFootballerGiveSkill, std::move(callback), std::move(on_error_dialog)),
      m_request(cRequestGiveSkill{user_footballer_id, item_id, skill_slot_number}) {
  // The parameters are read back from m_request, so the stored request and the one sent can't
  // differ.
  Param("user_footballer_id", m_request->mUserFootballerId);
  Param("item_id", m_request->mItemId);
  Param("normal_skill_slot_number", m_request->mSkillSlotNumber);
}

bool MessageUseItemFootballerGiveSkill::Read(const Json& data) {
  // Both parts are required, and the teams aren't read if the footballers fail.
  return GetOwnFootballers(data, mUserFootballers) && GetUserTeams(data, mUserTeam);
}

MessageUseItemFootballerDelSkill::MessageUseItemFootballerDelSkill(Callback callback, int64_t user_footballer_id,
                                                                   int item_id, int skill_ball_type, int slot,
                                                                   CallbackErrorDialog on_error_dialog)
    : Message(Command::UseItemFootballerDelSkill, std::move(callback), std::move(on_error_dialog)),
      m_userFootballerId(user_footballer_id),
      m_itemId(item_id),
      m_skillBallType(skill_ball_type),
      m_slot(slot) {
  Param("user_footballer_id", m_userFootballerId);
  Param("item_id", m_itemId);
  Param("skill_ball_type", m_skillBallType);
  Param("normal_skill_slot_number", m_slot);
}

// The shared reader runs the after-set-up step, which the squad's master links need.
bool MessageUseItemFootballerDelSkill::Read(const Json& data) {
  if (!GetOwnFootballers(data, mUserFootballers)) return false;
  // Three cases: a missing key fails the read, an explicit null passes and leaves mUserTeams
  // without a value, and anything else is read as teams.
  const Json* teams = data.Find("user_teams");
  if (!teams) return false;
  if (teams->IsNull()) return true;
  // The optional must hold a value before it is dereferenced for the reader to fill.
  mUserTeams.emplace();
  return GetUserTeams(data, *mUserTeams);
}

MessageUseExpTicket::MessageUseExpTicket(Callback callback, int item_id, std::optional<int> rewriting,
                                         std::optional<int> forcing)
    : Message(Command::UseExpTicket, std::move(callback)), ItemId(item_id), Rewriting(rewriting), Forcing(forcing) {
  Param("item_id", item_id);
  Param("is_rewriting", rewriting);
  Param("is_forcing", forcing);
}

// Nothing in the body is needed, so any content is accepted.
bool MessageUseExpTicket::Read(const Json&) { return true; }

// For this one status the result says whether the start time was found in the data; every other
// status takes the base class's path.
bool MessageUseExpTicket::CallbackNetworkContent(bool success, const Json& data, StatusCode status) {
  if (status == StatusCode::ITEM_NOT_USE_BEFORE_MAINTENANCE)
    return GetData(data, "maintenance_start_at", m_maintenanceStartAt);
  return Message::CallbackNetworkContent(success, data, status);
}

// Minutes until the maintenance starts, counted from the game's clock for time zone type 0. A text
// that can't be parsed gives 0.
int MessageUseExpTicket::GetMaintenanceStartAt() const {
  platform::DateTime start;
  if (!platform::DateTime::TryParse(m_maintenanceStartAt, start)) return 0;
  // The added 1 makes a start that is 30 seconds away read as 1 minute and not 0.
  return (start - GameStateManager::GetTimeZoneTypeTime(0)).Minutes() + 1;
}

// The whole id: one above 2^31 would name another footballer if it were cut to 32 bits.
MessageUseItemFootballerStatusReset::MessageUseItemFootballerStatusReset(Callback callback, int64_t user_footballer_id,
                                                                         int item_id)
    : Message(Command::UseItemFootballerStatusReset, std::move(callback)) {
  Param("user_footballer_id", user_footballer_id);
  Param("item_id", item_id);
}

bool MessageUseItemFootballerStatusReset::Read(const Json& data) {
  // Succeeds only if both the footballers and the teams can be read.
  return GetOwnFootballers(data, mUserFootballers) && GetUserTeams(data, mUserTeams);
}

}  // namespace Network
