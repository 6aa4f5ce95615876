#pragma once

#include <string>

#include "core/award_item.h"

// One entry of an award dialog.
struct AwardParam : AwardItem {
  int is_new_footballer = 0;
};

// Travels from a screen, through the award views, into the profile window and the item dialog.
struct AwardSubInfo {
  enum class Type { DEFAULT, CHECKED, NUM };

  Type m_Type = Type::DEFAULT;
  std::string m_InfoText;
  int m_Cnt = 0;
};

ENUM(TARGET_TYPE, NONE, FOOTBALLER, ITEM, STATUS_FOOTBALLER, NICKNAMES, FORMATIONS);

inline TARGET_TYPE TargetTypeOf(const AwardItem& award) { return static_cast<TARGET_TYPE>(award.target_type); }

inline bool IsFootballerAward(const AwardItem& award) {
  return TargetTypeOf(award) == TARGET_TYPE::FOOTBALLER || TargetTypeOf(award) == TARGET_TYPE::STATUS_FOOTBALLER;
}
