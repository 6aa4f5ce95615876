#pragma once

#include <functional>
#include <string>

#include "masterdata/tables/tutorial_tables.h"
#include "platform/base/enum.h"

// The short guides of one topic each: shown once by themselves when a feature first opens, and again from help.
class SimpleTutorialManager {
 public:
  using Mode = SimpleTutorialManagerMode;
  using Callback = std::function<void(Mode)>;

  // Shows the guide unless it has been seen, and marks it seen once it closes. False when it was seen.
  static bool CheckShow(Mode mode, Callback callback);
  // Shows it whatever was seen; the callback comes once it closes. Nothing at all for MAX.
  static void Show(Mode mode, Callback callback);
  static bool IsEnable(Mode mode);
  static std::string ToFlagName(Mode mode);
  static SimpleTutorial::Define::SimpleTutorialGroup ToGroupID(Mode mode);
};
