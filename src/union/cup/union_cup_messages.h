#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "api/union_cup_records.h"
#include "core/uniform_items.h"
#include "model/opponent_data.h"

namespace Network {

// The footballers that union members lend for a union-cup match, and both unions' kits.
class MessageGetGuildCupHelpers : public Message {
 public:
  MessageGetGuildCupHelpers(Callback callback, int now_play_day, std::optional<int> limit, std::string transaction_key)
      : Message(Command::GetGuildCupHelpers, std::move(callback)) {
    Param("now_play_day", now_play_day);
    Param("limit", limit);
    Param("transaction_key", transaction_key);
  }

  std::vector<std::shared_ptr<GuildHelper>> mHelpers;
  std::shared_ptr<FieldGuildUniformItems> mOpponentFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mOpponentKeeperGuildUniformItems;
  std::shared_ptr<FieldGuildUniformItems> mFieldGuildUniformItems;
  std::shared_ptr<KeeperGuildUniformItems> mKeeperGuildUniformItems;

 private:
  bool Read(const Json& data) override {
    return GetListData(data, "helpers", mHelpers) &&
           GetData(data, "opponent_field_guild_uniform_items", mOpponentFieldGuildUniformItems) &&
           GetData(data, "opponent_keeper_guild_uniform_items", mOpponentKeeperGuildUniformItems) &&
           GetData(data, "field_guild_uniform_items", mFieldGuildUniformItems) &&
           GetData(data, "keeper_guild_uniform_items", mKeeperGuildUniformItems);
  }
};

// Draws another opponent for the present play day, for union points.
class MessageChangeGuildCupMatchOpponent : public Message {
 public:
  MessageChangeGuildCupMatchOpponent(Callback callback, int now_play_day, std::string transaction_key)
      : Message(Command::ChangeGuildCupMatchOpponent, std::move(callback)) {
    Param("now_play_day", now_play_day);
    Param("transaction_key", transaction_key);
  }

  std::shared_ptr<Opponent> mOpponent;
  std::optional<int> mOpponentGuildRanking;
  std::optional<int> mOpponentWeekMaxPoint;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "opponent", mOpponent) && GetData(data, "opponent_guild_ranking", mOpponentGuildRanking) &&
           GetData(data, "opponent_week_max_point", mOpponentWeekMaxPoint);
  }
};

// A union's result in one union cup; the user's own union without an id.
class MessageGetGuildCupResults : public Message {
 public:
  MessageGetGuildCupResults(Callback callback, std::optional<int> guildId, int guildCupScheduleId)
      : Message(Command::GetGuildCupResults, std::move(callback)) {
    Param("guild_id", guildId);
    Param("guild_cup_schedule_id", guildCupScheduleId);
  }

  std::shared_ptr<GuildCupResult> mGuildCupResult;

 private:
  bool Read(const Json& data) override { return GetData(data, "guild_cup_result", mGuildCupResult); }
};

}  // namespace Network
