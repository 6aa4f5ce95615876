#include "formation/team_messages.h"

#include <string>
#include <utility>

#include "model/team_data.h"
#include "modes/cup/cup_records.h"

namespace Network {

MessageSaveUserTeam::MessageSaveUserTeam(Callback callback, std::optional<int> deck_type, int deck_num,
                                         const std::shared_ptr<TeamData>& deck, int cup_type,
                                         std::optional<int> target_schedule_value)
    : Message(Command::SaveUserTeam, std::move(callback)) {
  Param("cup_type", deck ? cup_type : 0);
  Param("deck_num", deck ? deck_num : 0);
  if (!deck) return;
  Param("target_schedule_value", target_schedule_value);
  if (deck_type != 0) Param("deck_type", deck_type);
  Param("deck_name", deck->deck_name);
  Param("formation_id", deck->formation_id);

  const Json fields = platform::ToJson(*deck);
  const auto add_if_set = [&](const std::string& key) {
    if (!fields[key].IsNull()) Param(key, fields[key]);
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

bool MessageSaveUserTeam::Read(const Json& data) {
  return GetListData(data, "get_campaign_items", mGetCampaignItems) && GetUserTeams(data, mUserTeams);
}

}  // namespace Network
