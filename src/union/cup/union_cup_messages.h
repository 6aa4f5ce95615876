#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "api/union_cup_records.h"
#include "core/uniform_items.h"
#include "model/opponent_data.h"
#include "union/cup/union_cup_ranking.h"
#include "union/guild.h"

namespace Network {

// The user's union and its standing in the running cup, and a finished cup whose outcome waits. Also read when the
// user is in no union or not entered.
class MessageGetGuildCupInfo : public Message {
 public:
  explicit MessageGetGuildCupInfo(Callback callback);

  std::shared_ptr<Guild> mGuild;
  std::shared_ptr<UserGuildCupResult> mCurrentUserGuildCupResult;
  std::shared_ptr<GuildCupResult> mCurrentGuildCupResult;
  std::shared_ptr<FinishedGuildCupResult> mFinishedGuildCupResult;
  std::optional<int> mCurrentGuildCupScheduleId;

 private:
  bool CallbackNetworkContent(bool success, const Json& data, StatusCode status) override {
    if (success) return Read(data);
    if (data.IsObject() && (status == StatusCode::GUILD_CUP_NOT_JOIN || status == StatusCode::GUILD_NOT_BELONG)) {
      GetData(data, "guild", mGuild);
      GetData(data, "finished_guild_cup_result", mFinishedGuildCupResult);
    }
    return false;
  }
  bool Read(const Json& data) override {
    return GetData(data, "guild", mGuild) &&
           GetData(data, "current_user_guild_cup_result", mCurrentUserGuildCupResult) &&
           GetData(data, "current_guild_cup_result", mCurrentGuildCupResult) &&
           GetData(data, "finished_guild_cup_result", mFinishedGuildCupResult) &&
           GetData(data, "current_guild_cup_schedule_id", mCurrentGuildCupScheduleId);
  }
};

// Draws a club of another union for the present play day, and opens its match.
class MessageGetGuildCupMatchOpponent : public Message {
 public:
  MessageGetGuildCupMatchOpponent(Callback callback, int nowPlayDay);

  std::shared_ptr<Opponent> mOpponent;
  std::optional<int> mOpponentGuildRanking;
  std::optional<int> mOpponentWeekMaxPoint;
  std::string mTransactionKey;

 private:
  bool Read(const Json& data) override {
    return GetData(data, "opponent", mOpponent) && GetData(data, "opponent_guild_ranking", mOpponentGuildRanking) &&
           GetData(data, "opponent_week_max_point", mOpponentWeekMaxPoint) &&
           GetData(data, "transaction_key", mTransactionKey);
  }
};

// The ranking of the unions in one cup.
class MessageGetGuildCupRanks : public Message {
 public:
  MessageGetGuildCupRanks(Callback callback, int guildCupScheduleId);

  int mGuildCupScheduleId() const { return m_guildCupScheduleId; }
  std::optional<std::vector<std::shared_ptr<GuildRanking>>> mGuildRankings;

 private:
  bool Read(const Json& data) override {
    if (!IsKeyData(data, "guild_rankings")) return false;
    if (data["guild_rankings"].IsNull()) return true;
    std::vector<std::shared_ptr<GuildRanking>> rows;
    if (!GetListData(data, "guild_rankings", rows)) return false;
    mGuildRankings = std::move(rows);
    return true;
  }

  int m_guildCupScheduleId = 0;
};

// The footballers that union members lend for a union-cup match, and both unions' kits.
class MessageGetGuildCupHelpers : public Message {
 public:
  MessageGetGuildCupHelpers(Callback callback, int now_play_day, std::optional<int> limit, std::string transaction_key);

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
  MessageChangeGuildCupMatchOpponent(Callback callback, int now_play_day, std::string transaction_key);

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
  MessageGetGuildCupResults(Callback callback, std::optional<int> guildId, int guildCupScheduleId);

  std::shared_ptr<GuildCupResult> mGuildCupResult;

 private:
  bool Read(const Json& data) override { return GetData(data, "guild_cup_result", mGuildCupResult); }
};

}  // namespace Network
