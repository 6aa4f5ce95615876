#pragma once

#include <memory>

#include "platform/base/fields.h"
#include "union/guild.h"

// One row of a union cup's ranking of unions.
struct GuildRanking {
  std::shared_ptr<Guild> guild;
  int total_guild_get_point = 0;
  int ranking = 0;

  RECORD(GuildRanking, FIELDS(guild, total_guild_get_point, ranking))
};
