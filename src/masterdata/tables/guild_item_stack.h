#pragma once

#include "platform/base/fields.h"

// How many of a union item a union holds.
struct GuildItemStack {
  int guild_item_id = 0;
  int category = 0;
  int cnt = 0;

  RECORD(GuildItemStack, FIELDS(guild_item_id, category, cnt))
};
