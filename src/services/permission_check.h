#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"

class PermissionCheck : public SingletonBehaviour<PermissionCheck> {
 public:
  struct PermissionRequirement {
    enum class ASK_AGAIN { NEXT_TIME, UNTIL_GRANTED, UNTIL_GRANTED_AND_RESORT_TO_SETTINGS_SCREEN };

    std::string Permission;
    std::string RationaleMessageID;
    ASK_AGAIN AskAgain = ASK_AGAIN::NEXT_TIME;
  };
  using OnFinished = std::function<void(bool all_granted, bool dont_ask_again)>;

  static std::vector<PermissionRequirement> PermissionsRequiredOnLaunch();
  void RequirePermissions(std::vector<PermissionRequirement> requirements, OnFinished on_finished);
};
