/*
 * Builds the request that saves a deck and reads its reply. The constructor turns the deck into
 * parameters and notes in m_complete whether each starter's place is filled; SendContent uses that
 * note to hold back an incomplete deck. Replies pass through CallbackNetworkContent to Read, which
 * fills the result lists.
 */
#include "formation/team_messages.h"

#include <string>
#include <utility>

#include "api/command.h"
#include "api/cup_records.h"
#include "core/debug.h"
#include "model/team_data.h"

namespace Network {

MessageSaveUserTeam::MessageSaveUserTeam(Callback callback, std::optional<int> deck_type, int deck_num,
                                         const std::shared_ptr<TeamData>& deck, int cup_type,
                                         std::optional<int> target_schedule_value)
    : Message(Command::SaveUserTeam, std::move(callback)) {
  Param("cup_type", deck ? cup_type : 0);
  if (!deck) {
    Param("deck_num", 0);
    return;
  }
  Param("target_schedule_value", target_schedule_value);
  // An empty optional compares unequal to 0, so just an explicit 0 is left out here.
  if (deck_type != 0) Param("deck_type", deck_type);
  if (!deck->deck_name.empty()) Param("deck_name", deck->deck_name);
  Param("deck_num", deck_num);
  Param("formation_id", deck->formation_id);

  const Json fields = platform::ToJson(*deck);
  // The keeper and the field slots decide this; an empty bench slot does not matter.
  m_complete = !fields["user_footballer_id_keeper"].IsNull();
  for (int slot = 1; slot <= TeamDefine::FIELD_PLAYER_NUM; ++slot)
    m_complete = m_complete && !fields["user_footballer_id" + std::to_string(slot)].IsNull();
  // Owned ids travel in 32 bits here.
  const auto add_if_set = [&](const std::string& key) {
    // Keeps the low 32 bits, so 3000000000 goes out as -1294967296.
    if (!fields[key].IsNull()) Param(key, static_cast<int>(static_cast<uint32_t>(fields[key].AsInt64())));
  };
  for (int slot = 1; slot <= TeamDefine::FIELD_PLAYER_NUM; ++slot)
    add_if_set("user_footballer_id" + std::to_string(slot));
  add_if_set("user_footballer_id_keeper");
  for (int slot = 1; slot <= TeamDefine::SUB_PLAYER_NUM; ++slot)
    add_if_set("user_footballer_id_bench" + std::to_string(slot));
  for (const char* role : {"role_kicker_fk_short_num", "role_kicker_fk_long_num", "role_kicker_ck_left_num",
                           "role_kicker_ck_right_num", "role_kicker_pk_num", "role_captain_num"}) {
    add_if_set(role);
  }
  Param("grouping_eleven_footballer_ability", deck->GetTotalTeamPower());
}

bool MessageSaveUserTeam::SendContent(std::string& url, Json& data) {
  if (!m_complete) {
    Debug::Log("A deck without its eleven starters is not saved.");
    return false;
  }
  return Message::SendContent(url, data);
}

// A cup regulation violation is read like a success, so that mRegulationCheck gets filled; other
// failures return false before Read.
bool MessageSaveUserTeam::CallbackNetworkContent(bool success, const Json& data, StatusCode status) {
  return (success || status == StatusCode::CUP_REGULATION_VIOLATION) && Read(data);
}

// Stops at the first list that fails, leaving those after it unread.
bool MessageSaveUserTeam::Read(const Json& data) {
  return GetListData(data, "get_campaign_items", mGetCampaignItems) &&
         GetListData(data, "regulation_check", mRegulationCheck) && GetUserTeams(data, mUserTeams);
}

}  // namespace Network
