/*
 * Constants for places, roles, tags and deck numbers, which the code that loads and edits teams
 * shares.
 */
#pragma once

#include "platform/base/enum.h"
#include "platform/base/math.h"

struct TeamDefine {
  MEMBER_ENUM(TEAM, PLAYER, OPPOSE, OTHER);

  static constexpr int DECK_NUM = 5;
  static constexpr int MIN_BASIC_DECK_NUM = 1;
  static constexpr int MIN_ARENA_DECK_NUM = 101;
  static constexpr int MAX_ARENA_DECK_NUM = 105;
  static constexpr int ARENA_DECK_FLAG_MAIN = 1;
  static constexpr int ARENA_DECK_FLAG_SUB = 2;

  static constexpr int FIELD_PLAYER_NUM = 10;
  static constexpr int SUB_PLAYER_NUM = 7;
  // The keeper, ten field players and seven substitutes: 1 + 10 + 7.
  static constexpr int PITCH_PLAYER_NUM = 18;
  static constexpr int NO_MEMBER_ID = 0;

  // The combined member index: field players, bench, reserves, club house.
  static constexpr int INDEX_START_BENCH = 10;
  // 10 + 7, so the bench covers 10 to 16. Member numbers, which start with the keeper at 0, run
  // one higher: the first substitute is member 11 with index 10.
  static constexpr int INDEX_START_RESERVER = 17;

  static constexpr int MAX_TEAM_ROLE = 6;
  static constexpr int ROLE_NONE = -1;
  static constexpr int ROLE_GK_POSITION_ID = 11;

  static constexpr const char* FIELD_PLAYER_TAG = "Field Player";
  static constexpr const char* GOALKEEPER_TAG = "Goal Keeper";

  static constexpr platform::Color BONUS_COLOR{1, 241 / 255.f, 0, 1};
  static constexpr platform::Color COLOR_ADD_POINT{1, 1, 1, 1};
};
