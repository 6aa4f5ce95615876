/*
 * Describes another user's club as a plain record whose members are mapped by name through the
 * field list at its end. The uniforms and the helper footballer are held by shared pointers, so
 * copies of the record share them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/uniform_items.h"
#include "platform/base/fields.h"

// Declarations are enough here, because a shared pointer member does not need the complete type.
struct OwnedFootballerData;
struct UserData;

// Another user's club, as lists show it. Mapping it needs "model/owned_footballer_data.h" too.
struct OtherUser {
  std::shared_ptr<UserData> GetConvertUserData() const;

  int user_id = 0;
  int division_id = 0;
  int emblem_item_id = 0;
  std::string club_name;
  std::string short_club_name;
  int level = 0;
  int nationality_id = 0;
  int hometown_id = 0;
  int club_phrase_id = 0;
  int nickname_id = 0;
  // Null until something sets it, like the other shared pointers here.
  std::shared_ptr<FieldUniformItems> field_uniform_items;
  std::shared_ptr<KeeperUniformItems> keeper_uniform_items;
  // Starts as 0 and not as empty, so an empty value was put there later; check it before reading.
  std::optional<int> friend_count = 0;
  int friend_inviting_count = 0;
  int friend_invited_count = 0;
  int tutorial_status = 0;
  int helper_pc_footballer_id = 0;
  std::shared_ptr<OwnedFootballerData> helper_user_footballer;
  // 64 bits wide, unlike the other ids here, so it must not pass through an int.
  int64_t invitation_id = 0;
  int language_id = 0;
  int friendship = 0;  // 3 for a friend; the other values are states of a request.
  std::string friend_chat_room_no;
  int teacher_disciple = 0;
  int level_supporter_cnt = 0;
  int trade_alive = 0;
  std::string trade_created_at;
  std::string played_at;
  int total_login_day = 0;
  int guild_id = 0;
  std::string guild_name;
  int guild_point = 0;
  int guild_emblem_guild_item_id = 0;
  int guild_nationality_id = 0;
  int client_edition = 0;

  // A new member has to be added to this list as well, or the mapping passes over it.
  RECORD(OtherUser,
         FIELDS(user_id, division_id, emblem_item_id, club_name, short_club_name, level, nationality_id, hometown_id,
                club_phrase_id, nickname_id, field_uniform_items, keeper_uniform_items, friend_count,
                friend_inviting_count, friend_invited_count, tutorial_status, helper_pc_footballer_id,
                helper_user_footballer, invitation_id, language_id, friendship, friend_chat_room_no, teacher_disciple,
                level_supporter_cnt, trade_alive, trade_created_at, played_at, total_login_day, guild_id, guild_name,
                guild_point, guild_emblem_guild_item_id, guild_nationality_id, client_edition))
};
