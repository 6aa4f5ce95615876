#pragma once

#include "platform/base/fields.h"

// The seventeen ability points that a footballer's records and tables share, in the order that they are read and
// written. A record declares them with ABILITY_POINT_MEMBERS and lists them with ABILITY_POINT_FIELDS, both where the
// points stand among its other fields.
#define ABILITY_POINT_MEMBERS    \
  int ability_finish = 0;        \
  int ability_heading = 0;       \
  int ability_control = 0;       \
  int ability_assist = 0;        \
  int ability_vision = 0;        \
  int ability_deffense = 0;      \
  int ability_tackle = 0;        \
  int ability_kick_power = 0;    \
  int ability_kick_accuracy = 0; \
  int ability_speed = 0;         \
  int ability_toughness = 0;     \
  int ability_stamina = 0;       \
  int ability_saving = 0;        \
  int ability_jump = 0;          \
  int ability_positioning = 0;   \
  int ability_reaction = 0;      \
  int ability_coaching = 0

#define ABILITY_POINT_FIELDS                                                                                           \
  FIELDS(ability_finish, ability_heading, ability_control, ability_assist, ability_vision, ability_deffense,           \
         ability_tackle, ability_kick_power, ability_kick_accuracy, ability_speed, ability_toughness, ability_stamina, \
         ability_saving, ability_jump, ability_positioning, ability_reaction, ability_coaching)
