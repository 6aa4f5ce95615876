// The kits of other clubs and of unions, as the server sends them.
#pragma once

#include "platform/base/fields.h"

struct UniformItems {
  int shirt_item_id = 0;
  int pants_item_id = 0;
  int socks_item_id = 0;
  int shoes_item_id = 0;
  int gloves_item_id = 0;

  bool operator==(const UniformItems&) const = default;
  RECORD(UniformItems, FIELDS(shirt_item_id, pants_item_id, socks_item_id, shoes_item_id, gloves_item_id))
};

struct FieldUniformItems : UniformItems {
  RECORD(FieldUniformItems)
};

struct KeeperUniformItems : UniformItems {
  RECORD(KeeperUniformItems)
};

struct GuildUniformItems {
  int shirt_guild_item_id = 0;
  int pants_guild_item_id = 0;
  int socks_guild_item_id = 0;
  int shoes_guild_item_id = 0;
  int gloves_guild_item_id = 0;

  bool operator==(const GuildUniformItems&) const = default;
  RECORD(GuildUniformItems, FIELDS(shirt_guild_item_id, pants_guild_item_id, socks_guild_item_id, shoes_guild_item_id,
                                   gloves_guild_item_id))
};

struct FieldGuildUniformItems : GuildUniformItems {
  RECORD(FieldGuildUniformItems)
};

struct KeeperGuildUniformItems : GuildUniformItems {
  RECORD(KeeperGuildUniformItems)
};
