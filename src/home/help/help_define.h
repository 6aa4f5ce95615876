#pragma once

#include <cstdint>

struct HelpDefine {
  // The id of a "help_menus" row, which is also its page: `HelpID{12}`.
  enum class HelpID : int32_t { top = 0, help_10 = 10, help_154 = 154 };

  static constexpr int LARGE_CATEGORY = 1;
  static constexpr int MIDDLE_CATEGORY = 2;
  static constexpr int SMALL_CATEGORY = 3;
  static constexpr HelpID kDefaultPage = HelpID::help_10;
  static constexpr HelpID kVersionPage = HelpID::help_154;
};
