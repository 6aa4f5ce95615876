/*
 * Plain data for one news entry, in which the type, the read flag and the date as text stand
 * beside optional references to a user, guild, footballer or cup.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/base/fields.h"

// One entry of the club's news.
struct UserNotice {
  int id = 0;
  int notice_type = 0;
  // An empty optional keeps a missing value apart from a real 0; the names have only the empty
  // string for that.
  std::optional<int> target_user_id;
  std::string target_club_name;
  std::optional<int> target_guild_id;
  std::string target_guild_name;
  std::optional<int> target_type;
  std::optional<int> target_value;
  std::optional<int> target_user_footballer_id;
  std::string target_user_footballer_name;
  std::optional<int> cup_type;
  std::optional<int> cup_schedule_value;
  std::optional<int> cup_phase_value;
  int read_flag = 0;
  std::string display_date;

  RECORD(UserNotice, FIELDS(id, notice_type, target_user_id, target_club_name, target_guild_id, target_guild_name,
                            target_type, target_value, target_user_footballer_id, target_user_footballer_name, cup_type,
                            cup_schedule_value, cup_phase_value, read_flag, display_date))
};
