#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"

// Features open in stages as the club grows.
class UnlockContentStageManager {
 public:
  MEMBER_ENUM(UnlockStage, INITIAL = 1, STAGE_2, STAGE_3, STAGE_4, STAGE_5, FINAL);

  static bool IsLocked(UnlockStage stage);
  // What the club needs for that stage. Nothing when the table has no row for it.
  static std::optional<std::string> GetUnlockConditionText(UnlockStage stage);
  // The text keys of the features that those stages open.
  static std::vector<std::string> GetUnlockContentNames(int min_stage, int max_stage);
};
