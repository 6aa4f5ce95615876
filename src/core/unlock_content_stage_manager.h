#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"

struct UserData;

// Features open in stages as the club grows.
class UnlockContentStageManager {
 public:
  MEMBER_ENUM(UnlockStage, INITIAL = 1, STAGE_2, STAGE_3, STAGE_4, STAGE_5, FINAL);

  static bool IsLocked(UnlockStage stage);
  // What the club needs for that stage. Nothing when the table has no row for it.
  static std::optional<std::string> GetUnlockConditionText(UnlockStage stage);
  // Whether the club, as a reply tells it, is below what opens the stage, as the server judges it: by its level, and
  // by the stage it has reached where the stage also asks for a team power.
  static bool IsBelow(UnlockStage stage, const UserData& club);
  // The text keys of the features that those stages open.
  static std::vector<std::string> GetUnlockContentNames(int min_stage, int max_stage);
};
