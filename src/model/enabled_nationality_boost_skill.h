#pragma once

#include <memory>

#include "model/owned_footballer_data.h"
#include "platform/scene/ref.h"

class Player;

// A nationality boost in force. Team calls it Team::EnabledNationalityBoostSkill.
struct EnabledNationalityBoostSkill {
  std::shared_ptr<NationalityBoostSkillData> nationalityBoostSkill;
  OwnedFootballerID ownedFootballerID;  // Who brings it.
  Ref<Player> player;                   // Empty outside a built team.
  bool isPlayerTeam = false;
  bool enable = true;
  int duplicateCnt = 0;
};
