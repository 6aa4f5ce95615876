#pragma once

#include "platform/base/fields.h"

// A computer club of a league, and the strength that it plays at there.
struct OfficialGameNpcClubId {
  int npc_club_id = 0;
  int required_flag = 0;
  int club_power = 0;
  int club_level = 0;
  int skill1_level = 0;
  int skill2_level = 0;
  int skill3_level = 0;
  int setplay_skill_level = 0;

  RECORD(OfficialGameNpcClubId, FIELDS(npc_club_id, required_flag, club_power, club_level, skill1_level, skill2_level,
                                       skill3_level, setplay_skill_level))
};
