#pragma once

#include <cstdint>
#include <string>

#include "platform/base/fields.h"

struct LoginData {
  std::string session_id;

  RECORD(LoginData, FIELDS(session_id))
};

// An account's club in one division.
struct DivisionUser {
  int user_id = 0;
  int division_id = 0;
  int emblem_item_id = 0;
  std::string club_name;
  std::string short_club_name;
  int level = 0;
  int nationality_id = 0;
  int hometown_id = 0;
  int tutorial_status = 0;
  int language_id = 0;
  int region_id = 0;
  int64_t invitation_id = 0;
  std::string push_notification;
  std::string played_at;

  RECORD(DivisionUser,
         FIELDS(user_id, division_id, emblem_item_id, club_name, short_club_name, level, nationality_id, hometown_id,
                tutorial_status, language_id, region_id, invitation_id, push_notification, played_at))
};

// A social network to ask about.
struct UserSpData {
  int sns_type = 0;

  RECORD(UserSpData, FIELDS(sns_type))
};

// Whether the account is linked to a social network.
struct UserSocials {
  int sns_type = 0;
  int alive = 0;
};
