#pragma once

#include <memory>
#include <vector>

#include "core/item_stack.h"
#include "core/scene_base.h"

struct OtherUser;

class TradeUtil {
 public:
  // Whether the user has logged in on enough days to trade. It can say so itself when not.
  static bool CheckMyTotalLoginDay(bool show_dialog);
  // The same for another club; false for none.
  static bool CheckTotalLoginDay(const std::shared_ptr<OtherUser>& other_user, bool show_dialog);
  // Whether a trade may be proposed to that club: same publisher and division, no running trade, enough login days.
  static bool IsCanTrade(const std::shared_ptr<OtherUser>& other_user);
};

class TradeScene : public SceneBaseInMenuCommon {
 public:
  enum class OPEN_TYPE { FROM_TOP, FROM_OTHER_SCENE };

  static inline OPEN_TYPE mOpenType = OPEN_TYPE::FROM_TOP;
};
