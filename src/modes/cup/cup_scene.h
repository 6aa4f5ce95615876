#pragma once

#include <string>

#include "api/cup_define.h"

class CupScene {
 public:
  static constexpr int FINAL_PHASE_WORLD = 2;
  static constexpr int FINAL_PHASE_IN_COUNTRY = 4;

  // Empty for an unknown type.
  static std::string GetCampaignName(CUP_CAMPAIGN_TYPE type, int hurdle);
};
