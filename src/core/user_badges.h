#pragma once

#include "platform/base/fields.h"

// The counters and flags behind the menus' badges.
struct UserBadges {
  int user_notice_cnt = 0;
  int schedule_flag = 0;
  int is_cup_open = 0;
  int is_cup_entry_open = 0;
  int is_regulation_cup_open = 0;
  int is_regulation_cup_entry_open = 0;
  int is_beginner_cup_open = 0;
  int is_challenge_cup_open = 0;
  int is_guild_cup_open = 0;
  int user_box_cnt = 0;
  int achievement_cnt = 0;
  int is_cup_award = 0;
  int is_regulation_cup_award = 0;
  int is_challenge_cup_award = 0;
  int is_beginner_cup_award = 0;
  int max_games_beginner_cup = 0;
  int not_play_career_mode = 0;
  int is_active_achievement = 0;
  int is_trade = 0;
  int arena_class = 0;

  RECORD(UserBadges, FIELDS(user_notice_cnt, schedule_flag, is_cup_open, is_cup_entry_open, is_regulation_cup_open,
                            is_regulation_cup_entry_open, is_beginner_cup_open, is_challenge_cup_open,
                            is_guild_cup_open, user_box_cnt, achievement_cnt, is_cup_award, is_regulation_cup_award,
                            is_challenge_cup_award, is_beginner_cup_award, max_games_beginner_cup, not_play_career_mode,
                            is_active_achievement, is_trade, arena_class))
};
