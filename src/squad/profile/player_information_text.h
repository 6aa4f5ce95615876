/*
 * Names the rows a status view can show; values run on from INVALID at -1, so FP_KICK_POWER is 0
 * and ALL comes last.
 */
#pragma once

#include "platform/base/enum.h"

// One row of a status view.
class PlayerInformationText {
 public:
  MEMBER_ENUM(StatusLabel, INVALID = -1, FP_KICK_POWER, FP_KICK_ACCURACY, FP_HEADER, FP_SPEED, FP_AGILTY, FP_ASSIST,
              FP_CONTROL, FP_VISION, FP_TACKLE, GK_JUMP, GK_SAVING, GK_POSITIONING, GK_REACTION, GK_COARCHING, MENTAL,
              CAPTAINCY, TOUGHNESS, STAMINA, DEFENSE, LEVEL, EXP, SKILL1, SKILL2, SKILL3, SETPLAY_SKILL, PASSIVE_SKILL,
              ALL);
};
