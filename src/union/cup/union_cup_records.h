#pragma once

#include <memory>
#include <optional>

#include "core/other_user.h"
#include "model/owned_footballer_data.h"

#include "platform/base/fields.h"

// The user's own standing in the running union cup.
struct UserGuildCupResult {
  int guild_cup_schedule_id = 0;
  int total_point = 0;
  std::optional<int> week_max_point;
  int match_count = 0;

  RECORD(UserGuildCupResult, FIELDS(guild_cup_schedule_id, total_point, week_max_point, match_count))
};

// The union's standing in the running union cup.
struct GuildCupResult {
  int guild_cup_schedule_id = 0;
  int total_point = 0;
  std::optional<int> ranking;

  RECORD(GuildCupResult, FIELDS(guild_cup_schedule_id, total_point, ranking))
};

// The union-cup points of one match, by what earned them.
struct ResultGetPoint {
  int win_point = 0;
  int score_point = 0;
  int level_bonus_point = 0;
  int total_point = 0;

  RECORD(ResultGetPoint, FIELDS(win_point, score_point, level_bonus_point, total_point))
};

// A footballer that a member of the union lends.
struct GuildHelper {
  std::shared_ptr<OtherUser> other_user;
  std::shared_ptr<OwnedFootballerData> user_footballer;

  RECORD(GuildHelper, FIELDS(other_user, user_footballer))
};
