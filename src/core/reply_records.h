// Small records that the replies of several features share.
#pragma once

#include <string>

#include "platform/base/fields.h"

// One footballer absorbed into another.
struct AbsorbResult {
  int footballer_id = 0;
  int before_level = 0;
  int after_level = 0;
  int before_experience = 0;
  int after_experience = 0;
  int become_presentable = 0;
  int become_tradable = 0;

  RECORD(AbsorbResult, FIELDS(footballer_id, before_level, after_level, before_experience, after_experience,
                              become_presentable, become_tradable))
};

// How far the club has got towards one achievement, in the unit of its goal.
struct AchievementStatus {
  int achievement_id = 0;
  int value = 0;

  RECORD(AchievementStatus, FIELDS(achievement_id, value))
};

struct AdStatus {
  int ad_type = 0;  // An AD_TYPE.
  int cnt = 0;
  std::string last_watch_time;

  RECORD(AdStatus, FIELDS(ad_type, cnt, last_watch_time))
};

struct Experience {
  int user_footballer_id = 0;
  int experience = 0;

  RECORD(Experience, FIELDS(user_footballer_id, experience))
};

// An occupied study-abroad slot.
struct UserAbroad {
  static constexpr int ABROAD_PASS_ID = 41;  // The item that pays for a stay.

  int abroad_slot = 0;  // From 1.
  int user_footballer_id = 0;
  int abroad_training_id = 0;
  std::string abroad_end_time;  // UTC.
  bool ad_available = false;

  RECORD(UserAbroad, FIELDS(abroad_slot, user_footballer_id, abroad_training_id, abroad_end_time, ad_available))
};
