#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/uniform_items.h"
#include "platform/base/fields.h"

// A union as the server sends it: its leaders, look, kit and members.
struct Guild {
  int guild_id = 0;
  int master_user_id = 0;
  std::string master_club_name, master_short_club_name;
  int sub_master1_user_id = 0;  // 0 while the slot is empty.
  std::string sub_master1_club_name, sub_master1_short_club_name;
  int sub_master2_user_id = 0;
  std::string sub_master2_club_name, sub_master2_short_club_name;
  int nationality_id = 0;
  int language_id = 0;  // 0 takes any language.
  int division_id = 0;
  std::shared_ptr<FieldGuildUniformItems> field_guild_uniform_items;
  std::shared_ptr<KeeperGuildUniformItems> keeper_guild_uniform_items;
  int guild_member_count = 0;
  int guild_emblem_guild_item_id = 0;
  std::string guild_name;
  int guild_stance_id = 0;
  std::string guild_comment;
  int64_t guild_search_no = 0;

  RECORD(Guild, FIELDS(guild_id, master_user_id, master_club_name, master_short_club_name, sub_master1_user_id,
                       sub_master1_club_name, sub_master1_short_club_name, sub_master2_user_id, sub_master2_club_name,
                       sub_master2_short_club_name, nationality_id, language_id, division_id, field_guild_uniform_items,
                       keeper_guild_uniform_items, guild_member_count, guild_emblem_guild_item_id, guild_name,
                       guild_stance_id, guild_comment, guild_search_no))
};
