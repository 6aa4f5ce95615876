/*
 * Builds the request bodies for the daily mini-game, study abroad and bonus points. Each
 * constructor passes its command and callback to Message, then adds the body's fields by key. The
 * replies are taken up by the Read overrides of the same classes, so a message object carries the
 * request out and holds the answer for its callback.
 */
#include "training/training_messages.h"

#include "api/command.h"

namespace Network {

// Adds no fields of its own; besides the callback, the version list is the one input.
MessageGetDailyTraining::MessageGetDailyTraining(Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetDailyTraining, std::move(callback), nullptr, std::move(version_list)) {}

MessageStartDailyTraining::MessageStartDailyTraining(Callback callback, int daily_training_game_type,
                                                     const std::vector<MasterVersion>& versions,
                                                     const std::vector<int>& campaign_schedule_ids,
                                                     std::vector<std::string> version_list)
    : Message(Command::StartDailyTraining, std::move(callback), nullptr, std::move(version_list)) {
  Param("daily_training_game_type", daily_training_game_type);
  Param("master_versions", versions);
  Param("campaign_schedule_ids", campaign_schedule_ids);
}

// The body names its key transaction_key, the same name under which MessageStartDailyTraining
// reads its reply. The check versions arrive as ready-made Json and are passed on unchanged,
// unlike the MasterVersion lists of the other requests.
MessageSaveDailyTraining::MessageSaveDailyTraining(Callback callback, const std::string& transaction_key,
                                                   int daily_training_game_type,
                                                   const std::vector<DailyTrainingResult>& results,
                                                   const Json& check_master_versions)
    : Message(Command::SaveDailyTraining, std::move(callback)) {
  Param("transaction_key", transaction_key);
  Param("daily_training_game_type", daily_training_game_type);
  Param("daily_training_results", results);
  Param("check_master_versions", check_master_versions);
}

MessageGetAbroadTraining::MessageGetAbroadTraining(Callback callback, std::vector<std::string> version_list)
    : Message(Command::GetAbroadTraining, std::move(callback), nullptr, std::move(version_list)) {}

MessageUseAbroadTicket::MessageUseAbroadTicket(Callback callback, int user_footballer_id, int abroad_slot,
                                               int abroad_training_id,
                                               const std::vector<MasterVersion>& master_versions,
                                               const std::optional<std::vector<int>>& campaign_schedule_ids)
    : Message(Command::UseAbroadTicket, std::move(callback)) {
  Param("user_footballer_id", user_footballer_id);
  Param("abroad_slot", abroad_slot);
  Param("abroad_training_id", abroad_training_id);
  Param("master_versions", master_versions);
  // The list is optional here, unlike in MessageStartDailyTraining, so it is turned into Json
  // first; passing no list is a different input from passing an empty one.
  Param("campaign_schedule_ids", Json(campaign_schedule_ids));
}

MessageGetAbroadFootballer::MessageGetAbroadFootballer(Callback callback, int abroad_slot)
    : Message(Command::GetAbroadFootballer, std::move(callback)) {
  Param("abroad_slot", abroad_slot);
}

// The footballer's id is kept on the message as well as sent, so it can still be read from the
// object when the reply is in.
MessageAssignBonusPoints::MessageAssignBonusPoints(Callback callback, int user_footballer_id,
                                                   const std::array<std::optional<int>, kAbilities>& points)
    : Message(Command::AssignBonusPoints, std::move(callback)), m_userFootballerId(user_footballer_id) {
  Param("user_footballer_id", user_footballer_id);
  for (size_t i = 0; i < points.size(); ++i) {
    // The test is whether a value is present, not whether it is above 0: an entry holding 0 is
    // sent as 0, and an empty one leaves its key out. Positions in points must match kKeys, so
    // points[2] = 3 goes out as ability_control 3; reordering either array alone would credit the
    // wrong ability.
    if (points[i]) Param(kKeys[i], *points[i]);
  }
}

}  // namespace Network
