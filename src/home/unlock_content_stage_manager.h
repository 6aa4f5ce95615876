#pragma once

#include "platform/base/enum.h"

// Features open in stages as the club grows.
class UnlockContentStageManager {
 public:
  MEMBER_ENUM(UnlockStage, INITIAL = 1, STAGE_2, STAGE_3, STAGE_4, STAGE_5, FINAL);

  static bool IsLocked(UnlockStage stage);
};
