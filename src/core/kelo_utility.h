#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/award_item.h"
#include "ui/dialogs/award_panel.h"
#include "ui/dialogs/award_param.h"

class Player;

// Small helpers of the menus and the reward screens.
class KeloUtility {
 public:
  // Whether the tables know the item or the footballer. Other kinds of reward are never valid, and have no name.
  static bool IsValidAwardItem(const AwardItem& award);
  static std::string GetAwardItemName(const AwardItem& award);
  static bool IsValidAwardItem(const std::shared_ptr<AwardItem>& award) { return award && IsValidAwardItem(*award); }
  static std::string GetAwardItemName(const std::shared_ptr<AwardItem>& award) {
    return award ? GetAwardItemName(*award) : "";
  }

  // One award dialog entry for each reward, in order.
  static std::vector<AwardParam> GetItemParams(const std::vector<AwardItem>& awards);

  // An owner that is not known counts as user 0.
  static bool IsSamePlayer(int user_id, int64_t owned_footballer_id, const Ref<Player>& player);

  static bool IsLockedCup();
  static bool IsLockedUnion();
  static bool IsLockedArena();
  static bool IsLockedAbroad();
  static bool IsLockedEventArea();
};
