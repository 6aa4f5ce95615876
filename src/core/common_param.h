#pragma once

#include "platform/base/enum.h"

class CommonParam {
 public:
  MEMBER_ENUM(RESOLUTION, HIGH_SPEC, NORMAL_SPEC);

  static constexpr int DEFAULT_FRAME_RATE = 30;
  static constexpr float GAME_SCREEN_WIDTH = 1334;
  static constexpr float GAME_SCREEN_HEIGHT = 750;

  // The game always starts in its root scene, whichever scene asks.
  static bool IsAppRootStart(auto... /*scene*/) { return true; }
};
