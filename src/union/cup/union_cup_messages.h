#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/message.h"
#include "core/uniform_items.h"
#include "union/cup/union_cup_records.h"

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

}  // namespace Network
