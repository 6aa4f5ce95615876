/*
 * Holds the default frame rate, 30, and the game screen's size, 1334 by 750.
 */
#pragma once

#include "platform/base/enum.h"

class CommonParam {
 public:
  MEMBER_ENUM(RESOLUTION, HIGH_SPEC, NORMAL_SPEC);

  static constexpr int DEFAULT_FRAME_RATE = 30;
  static constexpr float GAME_SCREEN_WIDTH = 1334;
  static constexpr float GAME_SCREEN_HEIGHT = 750;
};
