/*
 * Tells a computer opponent from a user's team, counting from 1.
 */
#pragma once

#include "platform/base/enum.h"

ENUM(OpponentType, NpcTeam = 1, UserTeam);
