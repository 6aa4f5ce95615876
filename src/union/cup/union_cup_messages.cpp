/*
 * Builds the union cup requests: each constructor hands its command and callback to Message and
 * adds its parameters under the names sent to the server. The replies are read by the Read methods
 * in the header.
 */
#include "union/cup/union_cup_messages.h"

#include "api/command.h"

namespace Network {

MessageGetGuildCupInfo::MessageGetGuildCupInfo(Callback callback)
    : Message(Command::GetGuildCupInfo, std::move(callback)) {}

MessageGetGuildCupMatchOpponent::MessageGetGuildCupMatchOpponent(Callback callback, int nowPlayDay)
    : Message(Command::GetGuildCupMatchOpponent, std::move(callback)) {
  Param("now_play_day", nowPlayDay);
}

// The id is also kept in the message, since the reply is read without one and the receiver may
// need to know which cup the rows belong to.
MessageGetGuildCupRanks::MessageGetGuildCupRanks(Callback callback, int guildCupScheduleId)
    : Message(Command::GetGuildCupRanks, std::move(callback)), m_guildCupScheduleId(guildCupScheduleId) {
  Param("guild_cup_schedule_id", guildCupScheduleId);
}

MessageGetGuildCupHelpers::MessageGetGuildCupHelpers(Callback callback, int now_play_day, std::optional<int> limit,
                                                     std::string transaction_key)
    : Message(Command::GetGuildCupHelpers, std::move(callback)) {
  Param("now_play_day", now_play_day);
  Param("limit", limit);
  Param("transaction_key", transaction_key);
}

// The reply to this draw reads no transaction_key, unlike that of the first draw, so a caller that
// needs the key later must keep it.
MessageChangeGuildCupMatchOpponent::MessageChangeGuildCupMatchOpponent(Callback callback, int now_play_day,
                                                                       std::string transaction_key)
    : Message(Command::ChangeGuildCupMatchOpponent, std::move(callback)) {
  Param("now_play_day", now_play_day);
  Param("transaction_key", transaction_key);
}

// guildId may be empty, but the schedule id is required.
MessageGetGuildCupResults::MessageGetGuildCupResults(Callback callback, std::optional<int> guildId,
                                                     int guildCupScheduleId)
    : Message(Command::GetGuildCupResults, std::move(callback)) {
  Param("guild_id", guildId);
  Param("guild_cup_schedule_id", guildCupScheduleId);
}

}  // namespace Network
